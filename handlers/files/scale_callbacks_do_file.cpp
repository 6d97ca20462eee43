// FILE: the copy of the output view into a file.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/files/scale_callbacks_files.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

// Opens the output file under the given name, with the time report put in for "%date"; a failed
// open is reported here and goes no further.
void Do_File(std::string_view Name) {
    const std::string name = Scale_File_Name(Name, false);
    std::string file = name;
    if (String_Utilities::Index_Pattern("%date", Text_View(name)) != 0) {
        file = String_Utilities::Replace_Pattern("%date", Scale_Desktop::Time_Report(false, false), Text_View(name));
        // Runs over the whole name, only after a replacement: "a 12:30" becomes "a_12-30".
        String_Utilities::Translate_In_Place(" :", "_-", file);
    }
    try {
        Scale_Win_Interface::Open_Output_File(file);
    } catch (const Scale_Win_Interface::Open_Error&) {
        // Shows the name with "%date" still unreplaced.
        Report_Error("Error creating ", name);
    }
}

}  // namespace Scale_Callbacks
