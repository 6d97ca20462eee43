// The console's front end in the GTK program: the main window's output view, status line,
// command entry and prompt mode, the Command History buffer, the busy timer and the event pump.
// Installed by the main procedure before the modules start; until the main window exists its
// output goes nowhere and questions are cancelled.
//
// A question (the pager, a command's question) waits in a loop nested in the main loop: the
// entry's normal handlers are replaced by the wait's own (Enter answers; F5 or Break without Alt,
// and Stop, cancel; other keys navigate), the main window is modal, and the menus and tool
// buttons except Stop are insensitive. Quitting the program while a question waits cancels it.
//
// The output view holds at most Output_Line_Bound lines and Output_Character_Bound characters:
// when output passes either bound, the oldest lines are dropped at once, down to nine tenths of
// it, and the view's first line says how many lines were dropped since it was last cleared
// ("Earlier lines dropped: 10000 (the output view keeps at most 100000 lines)"). The toolkit's
// text view cannot lay out millions of lines (at about three and a half million it draws nothing
// any more), and every line kept costs memory. What the view holds is what Save window text and
// "Edit with @edit" write and what "Lines:" counts; FILE copies every line of output, the pager
// counts every line it shows.
#pragma once

#include <glibmm/main.h>

#include <optional>
#include <string>

#include "interpreter/console_front_end.hpp"
#include "sound/relay_engine.hpp"

namespace Main_Window_Front_End {

inline constexpr int Output_Line_Bound = 100000;
inline constexpr int Output_Character_Bound = 10000000;

class Front_End final : public Scale_Win_Interface::Front_End {
public:
    void Append_Output(std::string_view text, bool red) override;
    void Clear_Output() override;
    void Scroll_To_End() override;
    Scale_Win_Interface::View_Metrics Measure_Output() override;
    void Process_Pending_Events() override;
    void Start_Busy_Timer(std::function<void()> on_tick) override;
    void Stop_Busy_Timer() override;
    bool Relaying() override { return Relay_Dialog_Pkg::Callbacks::Running(); }
    Scale_Win_Interface::Clock_Time Now() override;
    void Set_Waiting(bool on) override;
    void Set_Command_Line(std::string_view text) override;
    std::optional<std::string> Wait_For_Answer() override;
    void Quit() override;
    void Show_Status(std::string_view text, Scale_Win_Interface::Status_Colours colours) override;
    void Show_Error_Image(bool shown) override;
    // A held notice stays until the user's next key or button press in any of the program's
    // windows after the event during which it came (the key or click that caused it counts
    // not); that press releases it (Scale_Win_Interface::Release_Notice).
    void Hold_Status(bool held) override;
    void Add_Command_Line(std::string_view text) override;
    void Show_Busy_Notice(bool shown) override;

    bool Busy_Notice_Shown() const { return busy_notice_; }
    // Other bounds of the output view for a test (0 for the constants'); lines dropped already
    // stay dropped.
    void Set_Output_Bounds(int lines, int characters);
    // The lines dropped from the output view since it was last cleared.
    long long Dropped_Lines() const { return dropped_lines_; }
    // True while a question waits for its answer.
    bool Waiting_For_Answer() const { return static_cast<bool>(answer_loop_); }

private:
    // Drops the oldest lines of the output view when it holds more than its bounds.
    void Keep_Output_Bounded();

    sigc::connection busy_timer_;
    int line_bound_ = Output_Line_Bound;
    int character_bound_ = Output_Character_Bound;
    long long dropped_lines_ = 0;
    const void* dropped_from_ = nullptr;  // the buffer the count is of
    bool busy_notice_ = false;
    Glib::RefPtr<Glib::MainLoop> answer_loop_;
    bool answer_cancelled_ = false;
    // What Show_Status last set, and in which main window: its text as the tooltip, and whether
    // in the error colours.
    const void* status_window_ = nullptr;
    bool status_error_ = false;
    std::string status_tooltip_;
};

// The program's one front end, installed as the console's front end.
Front_End& Install();
// The installed front end (Install must have run).
Front_End& Installed();

}  // namespace Main_Window_Front_End
