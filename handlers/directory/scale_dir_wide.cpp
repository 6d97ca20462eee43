// DIRECTORY/WIDE: the names of the files of a mask in columns of 20 characters.
#include <string>

#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "handlers/directory/scale_dir_line.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Dir {

// Collects the entries of a mask into cells of 20 characters, directories included and shown in
// brackets. Each callback result comes from the cell line, so output that is declined also stops
// the walk.
void List_Wide(std::string_view mask) {
    const Output_Routine output = Scale_Callbacks::Put_Output_Line;
    Cell_Line line(Scale_Win_Interface::Line_Width(), 20, output);
    bool any = false, go_on = true;
    For_Each_File(
        File_Pattern(mask, "orv"),
        [&](const std::string& name) {
            std::string entry(File_Name_Utilities::Simple_Name(Text_View(name)).Chars());
            if (Os_Command::Is_Directory(name)) {
                if (entry == ".") return true;
                entry = "[" + entry + "]";
            }
            any = true;
            go_on = line.Add(entry);
            return go_on;
        },
        true);
    // Finish stands before the test of any so that it runs for a filled listing too; after a
    // declined line neither it nor the message is reached.
    if (go_on && line.Finish() && !any) output("no files found");
}

}  // namespace Scale_Dir
