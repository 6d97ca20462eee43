// DIRECTORY/STEPS_SHOW: the scale files whose steps have exactly two sizes.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "handlers/directory/scale_dir_line.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_file.hpp"

namespace Scale_Dir {

// Walks the files matching the mask, loads each into one reused work scale and prints a line for
// those that pass the step counts. A count of 0 for small or large leaves that size unconstrained.
// The callback returns true to pass over a file or go on, and false once the output declines more
// lines.
void List_Two_Step_Files(std::string_view mask, int32_t small, int32_t large, int width) {
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    // At least two entries, because the filter below reads table[0] and table[1] even if the scale
    // capacity is smaller.
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(std::max(work.Max(), 2)));
    bool header_written = false;
    const Output_Routine output = Scale_Callbacks::Put_Output_Line;
    For_Each_File(File_Pattern(mask, "orv"), [&](const std::string& name) {
        if (Os_Command::Is_Directory(name)) return true;
        Text description = Scale_Bounded::Description_Buffer();
        int last;
        try {
            // The name as walked: a list file's names already have their extension.
            last = Scale_Bounded::Load_Exact(name, work, description);
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            Scale_Win_Interface::Put("Error in file format of " + name);
            return true;
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            // A file that cannot be opened ends the whole listing, whereas one with a bad format
            // is reported and passed over.
            throw FILE_ERROR(Raise_Point("scale_dir", 401));
        }
        const int32_t n = Scale_Bounded::Length(work);
        // With both counts given the size is settled before any intervals are computed: 5 and 2
        // let only scales of 7 notes through.
        if (small != 0 && large != 0 && n != small + large) return true;
        if (Scale_Intervals::Make_Interval_Classes(work, 1, table) != 2) return true;
        if ((small != 0 && table[0].Count != small) || (large != 0 && table[1].Count != large)) return true;
        if (!header_written) {
            // Set before the write, so a header that the output declines is not followed by "no
            // files found".
            header_written = true;
            if (!output(Header_Line)) return false;
        }
        Listing_Line line(width, output);
        line.Set_Length(line.Put(1, std::string(File_Name_Utilities::Simple_Name(Text_View(name)).Chars())));
        line.Long_Name_Step();
        if (!line.Go_On()) return false;
        if (Scale_Intervals::Has_Myhill_Property(work).Myhill) line.Put(line.Length() + 3, "M");
        line.Size(n);
        // The first 36 columns are kept from the description: a width of 80 leaves it 44
        // characters, and 36 or less drops it. A negative last counts as 0, since the cast would
        // turn it into a huge length.
        if (width > 36)
            line.Text_Read(Text_Characters::First(std::string_view(description.chars).substr(0, static_cast<size_t>(std::max(last, 0))),
                                                  static_cast<size_t>(width - 36)));
        return line.Output().Go_On;
    });
    if (!header_written) output("no files found");
}

}  // namespace Scale_Dir
