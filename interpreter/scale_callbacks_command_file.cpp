#include "interpreter/scale_callbacks_command_file.hpp"

#include <unistd.h>

#include <string>

#include "foundation/file_access.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "interpreter/command_codes.hpp"
#include "interpreter/keyboard_input.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

// Holds the command file opened last and closes it when the runner is left, whatever the way.
class Open_Command_File_Guard {
public:
    Open_Command_File_Guard() = default;
    ~Open_Command_File_Guard() { Scale_Win_Interface::Close_Command_File(); }
    Open_Command_File_Guard(const Open_Command_File_Guard&) = delete;
    Open_Command_File_Guard& operator=(const Open_Command_File_Guard&) = delete;
};

void Open(const std::string& file_name) {
    if (!File_Name_Utilities::Directory_Part(file_name).Is_Empty()) {
        Scale_Win_Interface::Open_Command_File(file_name);
        return;
    }
    try {
        Scale_Win_Interface::Open_Command_File(file_name);
    } catch (const Scale_Win_Interface::Open_Error&) {
        Scale_Win_Interface::Open_Command_File(Scale_Home::Home_File(file_name));
    }
}

// The place of the line read last, for the message of a line that is no command.
std::string Where_In_File() {
    if (Keyboard_Input::Depth() == 0) return {};
    return "line " + std::to_string(Keyboard_Input::Current_Line()) + " of " + File_Access::Shown(Keyboard_Input::Current_File());
}

// A stop noticed while a line was read (or asked for) ends this file and, through the cancelled
// command that ran it, every file that called it: each of them leaves its loop on the flag.
void Stop_Every_File() { Report_Cancelled(); }

}  // namespace

void Execute_Command_File(const std::string& File_Name, std::string_view Parameters) {
    Open(File_Name);
    Open_Command_File_Guard guard;
    try {
        for (;;) {
            const Command_Code code = Scale_User_Command::Read_Next_Command(Text_View(Parameters));
            if (code == Command_Code::EMPTY_COMMAND) break;
            Process_File_Line(code, Where_In_File());
            if ((Command_Failed && Stop_On_Error) || Command_Cancelled) break;
            Scale_Win_Interface::Resume_Command_File();
        }
    } catch (const Scale_Win_Interface::End_Of_File&) {
    } catch (const Control_C::Control_C&) {
        Stop_Every_File();
    } catch (const Scale_Win_Interface::Cancelled&) {
        Stop_Every_File();
    }
}

void Run_Startup_File() {
    const std::string name = Scale_Home::User_File_For_Reading("startup.cmd");
    try {
        Execute_Command_File(name, "");
    } catch (const Scale_Win_Interface::Open_Error&) {
        // A missing start-up file is no fault; one that is there says why it did not run.
        if (::access(name.c_str(), F_OK) == 0) Scale_Win_Interface::Put("File cannot be read: " + name);
    }
}

void Do_Cmd_File(std::string_view File_Name, std::string_view Parameters) {
    const std::string name =
        File_Name_Utilities::Add_Default_Extension(String_Utilities::Strip_Quotes(Text_View(File_Name)), "cmd");
    try {
        Execute_Command_File(name, Parameters);
    } catch (const Scale_Win_Interface::Open_Error&) {
        static_assert(Keyboard_Input::Max_Depth == 10, "the message names the depth");
        if (Keyboard_Input::Depth() >= Keyboard_Input::Max_Depth) {
            Report_Error("Command files nested too deep (at most 10 open at once): ", name);
        } else {
            Report_Error(File_Access::Not_Opened("Command file not found: ", name), name);
        }
    }
}

}  // namespace Scale_Callbacks
