// A front end for the benchmarks that run commands as typed: it shows nothing, answers
// nothing, and counts the bytes of output it is given (and keeps them where Kept is set).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "interpreter/console_front_end.hpp"

namespace Bench {

class Null_Front_End final : public Scale_Win_Interface::Front_End {
public:
    void Append_Output(std::string_view text, bool) override {
        bytes += text.size();
        if (kept != nullptr) kept->append(text);
    }
    void Clear_Output() override {}
    void Scroll_To_End() override {}
    Scale_Win_Interface::View_Metrics Measure_Output() override { return {800, 600, 10, 20}; }
    void Process_Pending_Events() override {}
    void Start_Busy_Timer(std::function<void()>) override {}
    void Stop_Busy_Timer() override {}
    bool Relaying() override { return false; }
    Scale_Win_Interface::Clock_Time Now() override { return {}; }
    void Set_Waiting(bool) override {}
    void Set_Command_Line(std::string_view) override {}
    std::optional<std::string> Wait_For_Answer() override { return std::nullopt; }
    void Quit() override {}
    void Show_Status(std::string_view, Scale_Win_Interface::Status_Colours) override {}
    void Show_Error_Image(bool) override {}
    void Add_Command_Line(std::string_view) override {}
    void Show_Busy_Notice(bool) override {}

    size_t bytes = 0;
    std::string* kept = nullptr;
};

}  // namespace Bench
