// A fixture for command tests: the capture console, a registry with every handler, scale
// memories made afresh, the display switches at their start values, and a working directory of
// the test's own. Run executes command lines as typed; Output_Since and Errors_Since give what
// the lines printed in the output view and on the status line.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/pitch_notations.hpp"
#include "support/capture_back_end.hpp"
#include "support/temporary_directory.hpp"

class Command_Session : public ::testing::Test {
protected:
    Scale_Win_Interface::Capture_Back_End capture;
    Command_Registry::Scoped_Registry registry;
    Temporary_Directory work;

    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(work.Path());
        Scale_Desktop::Initialize();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
        Scale_Callbacks::Show_Index = Scale_Callbacks::Show_Unit = Scale_Callbacks::Show_Interval_Names = true;
        Scale_Callbacks::Register_All_Handlers();
        Scale_Win_Interface::Set_Separator("");
    }
    void TearDown() override {
        Scale_User_Command::Cancel_Prompt();
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
        std::filesystem::current_path(previous_);
    }

    // Runs the lines; returns the status-line texts they showed, in order.
    std::vector<std::string> Run(const std::vector<std::string>& lines) {
        const size_t before = capture.Status_History().size();
        output_mark_ = capture.Output().size();
        red_mark_ = capture.Red_Lines().size();
        for (const std::string& line : lines) {
            capture.Advance(std::chrono::seconds(5));
            Scale_Callbacks::Execute_Command_String(line);
        }
        const auto& history = capture.Status_History();
        return std::vector<std::string>(history.begin() + static_cast<long>(before), history.end());
    }
    std::vector<std::string> Run(const char* line) { return Run(std::vector<std::string>{line}); }
    // What the lines of the last Run wrote in the output view.
    std::string Output() const { return capture.Output().substr(output_mark_); }
    std::vector<std::string> Red() const {
        const auto all = capture.Red_Lines();
        return std::vector<std::string>(all.begin() + static_cast<long>(red_mark_), all.end());
    }

private:
    std::filesystem::path previous_;
    size_t output_mark_ = 0;
    size_t red_mark_ = 0;
};

using Lines = std::vector<std::string>;
