// A fixture for tests that run command files: a fresh working directory and home directory, the
// console captured, the command-file stack connected, and ECHO served by a recorder. ECHO with
// the text "fail" reports an error, "cancel" is cancelled, "break" asks for a break.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/keyboard_input.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "settings/scale_home.hpp"
#include "support/capture_back_end.hpp"
#include "settings_fixture.hpp"

namespace cmdfile_test {

using settings_test::Environment_Setting;
using settings_test::Temporary_Directory;
using settings_test::Write_File;

class CommandFileTest : public ::testing::Test {
protected:
    CommandFileTest() : orvel_home_("ORVEL_HOME", home_.Path()) {}

    void SetUp() override {
        old_directory_ = std::filesystem::current_path();
        std::filesystem::current_path(work_.Path());
        Scale_Home::Initialize();
        Keyboard_Input::Initialize();
        Scale_Callbacks::Register_All_Handlers();
        Serve_Echo();
        Scale_Callbacks::Stop_On_Error = true;
        // The outcome of the last command an earlier test of the program ran.
        Scale_Callbacks::Command_Failed = Scale_Callbacks::Command_Warned = Scale_Callbacks::Command_Cancelled = false;
    }

    void TearDown() override {
        Keyboard_Input::Initialize();
        Scale_User_Command::Cancel_Prompt();
        Scale_Callbacks::Stop_On_Error = true;
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
        std::filesystem::current_path(old_directory_);
        orvel_home_.Set(std::nullopt);
        Scale_Home::Initialize();
    }

    void Serve_Echo() {
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Echo_Line", [this](const Command_Registry::Handler_Arguments& a) {
            const std::string& text = a.Text(0);
            echoed.push_back(text);
            depths.push_back(Keyboard_Input::Depth());
            if (text == "fail") Scale_Callbacks::Report_Error("Echo failed");
            if (text == "cancel") throw Control_C::Control_C();
            if (text == "break") Control_C::Request_Break();
        });
    }

    // Writes a file of the working directory (or, with a directory, anywhere).
    void Write(const std::string& name, const std::string& text) { Write_File(work_.File(name), text); }
    void Write_Home(const std::string& name, const std::string& text) { Write_File(home_.File(name), text); }

    // Runs a line as typed.
    void Execute(const std::string& line) {
        capture.Advance(std::chrono::seconds(1));  // an old error may be cleared
        Scale_Callbacks::Execute_Command_String(line);
    }

    Scale_Win_Interface::Capture_Back_End capture;
    Command_Registry::Scoped_Registry registry;
    std::vector<std::string> echoed;
    std::vector<int> depths;  // the command-file depth at each echo
    Temporary_Directory work_;
    Temporary_Directory home_;

private:
    Environment_Setting orvel_home_;
    std::filesystem::path old_directory_;
};

}  // namespace cmdfile_test
