// SPAWN and TIP: a program of the host started from an argument list, and one usage tip.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/os_command.hpp"
#include "foundation/random_numbers.hpp"
#include "handlers/general/scale_callbacks_calculate.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_tips.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

// The command line of a SPAWN parameter. A parameter wholly in double quotes holds a command line
// with blanks ("echo hi > out.txt"), unless the quoted text names a file: then it is a program
// path with blanks and no arguments.
std::string Command_Line(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
        text.substr(1, text.size() - 2).find('"') == std::string_view::npos) {
        const std::string inside(text.substr(1, text.size() - 2));
        std::error_code error;
        if (!std::filesystem::is_regular_file(inside, error)) return inside;
    }
    return std::string(text);
}

// The end of the message of a SPAWN whose program cannot be found, naming it: ": xdg-open was
// not found" (as Debian's smallest systems lack it); empty when the program is there (it ran and
// failed) or the line names none.
std::string Missing_Program(const std::string& command) {
    try {
        const std::string program = Os_Command::Split_Command_Line(command).program;
        if (!Os_Command::Find_Program(program)) return ": " + program + " was not found";
    } catch (const Os_Command::NO_SUCCESS&) {
    }
    return {};
}

}  // namespace

void Do_Spawn(std::string_view P1, bool Detached, bool Quiet) {
    const std::string command = Command_Line(P1);
    if (Quiet) {
        // The status is the host's verdict; SPAWN/QUIET reports nothing either way.
        static_cast<void>(Os_Command::Execute_Status(command));
        return;
    }
    try {
        if (Detached)
            Os_Command::Execute_Detached(command);
        else
            Os_Command::Execute(command);
    } catch (const Os_Command::NO_SUCCESS& e) {
        // A program that is not there is named as missing; one that ran and failed, with how it
        // ended ("timidity ended with status 1").
        const std::string missing = Missing_Program(command);
        Report_Error("Command could not be executed", missing.empty() && !e.Message().empty() ? ": " + e.Message() : missing);
    }
}

void Do_Tip(std::string_view P1) {
    int count = 0;
    try {
        count = Orvel_Tips::Count();
        if (count == 0) {
            Report_No_Entries(Scale_Home::Home_File("tips.par"), "tips.par ", "was not found");
            return;
        }
        int tip = 0;
        if (P1.empty()) {
            std::vector<bool>& shown = Scale_Desktop::Tips_Shown;
            if (shown.size() < static_cast<size_t>(count)) shown.resize(static_cast<size_t>(count), false);
            for (int draw = 0; draw < 10; ++draw) {
                tip = Random_Numbers::Random_Integer(1, count);
                if (!shown[static_cast<size_t>(tip - 1)]) break;
            }
        } else {
            const int32_t t = Scale_Desktop::Positive_Parameter(Text_View(P1));
            tip = static_cast<int>((static_cast<long>(t) - 1) % count) + 1;
        }
        const std::string message = Orvel_Tips::Get_Message(tip);
        std::vector<bool>& shown = Scale_Desktop::Tips_Shown;
        if (shown.size() < static_cast<size_t>(count)) shown.resize(static_cast<size_t>(count), false);
        shown[static_cast<size_t>(tip - 1)] = true;
        Scale_Win_Interface::Begin_Output(true);
        Put_Text_Line(message);
        Scale_Win_Interface::End_Output();
    } catch (const Orvel_Tips::FILE_ERROR&) {
        Report_Error("Error in file format of ", File_Access::Shown(Orvel_Tips::File_Name()));
    }
}

}  // namespace Scale_Callbacks
