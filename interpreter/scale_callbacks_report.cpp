// The reporters, LEAVE and SET ONERROR.
#include <unistd.h>

#include "foundation/file_access.hpp"
#include "foundation/string_utilities.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

// Ends the open output unit and clears an old message from the status line.
void Prepare_Status_Line() {
    Scale_Win_Interface::End_Output();
    Scale_Win_Interface::Flush_Output();
}

}  // namespace

// Raises both flags: Command_Failed makes Process_Arguments stop when Stop_On_Error is set, and
// Command_Warned keeps Startup from showing the prompt line.
void Report_Error(std::string_view Message, std::string_view Detail) {
    Prepare_Status_Line();
    Scale_Win_Interface::Put_Error(Message, Detail);
    Command_Warned = true;
    Command_Failed = true;
}

void Report_No_Entries(const std::string& Path, std::string_view Missing, std::string_view Detail) {
    // A reason found for the path itself replaces both Missing and Detail; they are shown only
    // when there is none.
    if (const std::optional<std::string> why = File_Access::Why_Not_Used(Path))
        Report_Error(*why);
    else
        Report_Error(Missing, Detail);
}

void Report_Not_Opened(std::string_view Missing, const std::string& Name) {
    Report_Error(File_Access::Unreadable(Name) ? "File cannot be read: " : Missing, File_Access::Shown(Name));
}

// Command_Failed stays as it was, so a warning alone does not stop Process_Arguments, even with
// Stop_On_Error set.
void Report_Warning(std::string_view Message, std::string_view Detail) {
    Prepare_Status_Line();
    Scale_Win_Interface::Put_Message(Message, Detail);
    Command_Warned = true;
}

void Report_Cancelled() {
    Prepare_Status_Line();
    Scale_Win_Interface::Put_Message("Cancelled", "");
    Command_Warned = true;
    // Ends Process_Arguments whatever Stop_On_Error says, which is why Command_Failed need not be
    // raised here.
    Command_Cancelled = true;
}

void Do_Leave() {
    Scale_Win_Interface::Clear_Output();
    Scale_Win_Interface::Close_Output_File();
    if (chdir(Scale_Home::Initial_Directory().c_str()) != 0) {
        // The starting directory cannot be entered any more: the program ends where it is.
    }
    Scale_Win_Interface::Quit();
}

// Case is ignored, so "STOP" works. Any other word is reported as an error and leaves
// Stop_On_Error unchanged.
void Do_Set_Onerror(std::string_view Word) {
    if (String_Utilities::Equal(Word, "stop", false)) {
        Stop_On_Error = true;
    } else if (String_Utilities::Equal(Word, "cont", false)) {
        Stop_On_Error = false;
    } else {
        Report_Error("Illegal parameter");
    }
}

}  // namespace Scale_Callbacks
