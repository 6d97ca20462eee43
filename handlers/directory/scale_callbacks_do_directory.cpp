// The DIRECTORY command family and CD.
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/directory/scale_callbacks_directory.hpp"
#include "handlers/files/scale_callbacks_file_walks.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "handlers/directory/scale_dir_line.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/glob_pattern.hpp"
#include "model/integer_literal.hpp"
#include "model/scale_file.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Dir::Scale_Property;

// Turns the text parameters of the directory commands into a file pattern, filters and a width,
// and hands these to Scale_Dir, which walks the files and writes the lines. Parameters are
// unquoted and numbers checked before In_Output_Unit opens the output, so a bad parameter leaves
// no half-written listing. The listings stop early when a line is refused or the command is
// cancelled. Changing the directory works apart from this: it acts on the process's working
// directory and on the remembered previous one.
constexpr size_t Max_Mask_Length = 512;

std::string Unquoted(std::string_view text) { return String_Utilities::Strip_Quotes(Text_View(text)).Str(); }

[[noreturn]] void Parameter_Error(int point) { throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks", point)); }

// An empty result means "not a number", which is how Do_Dir tells a note count such as "7" from a
// mask such as "a*.orv".
std::optional<int32_t> Integer_Literal_Of(const std::string& text) {
    try {
        return Integer_Literal::Value(Text_View(text));
    } catch (const CONSTRAINT_ERROR&) {
        return std::nullopt;
    }
}

int32_t Count_Parameter(const std::string& text) {
    const int32_t n = Scale_Desktop::Degree_Number(Text_View(text));
    if (n < 0) Parameter_Error(1501);
    return n;
}

// Runs a listing in one output unit; the list-file failures become their error lines.
template <class Listing>
void In_Output_Unit(std::string_view mask, Listing listing) {
    // A return inside the listing leaves only the lambda, so End_Output still follows it, as it
    // does after the two list errors caught here. The mask serves just to name the list file in
    // the second message.
    Scale_Win_Interface::Begin_Output(true);
    try {
        listing();
    } catch (const Scale_Dir::Result_List_Error& e) {
        Report_Error("List file not found: ", e.Message());
    } catch (const Scale_Dir::LIST_ERROR&) {
        Report_Error("List file not found: ", Scale_Dir::List_File_Name(Text_View(mask)));
    }
    Scale_Win_Interface::End_Output();
}

// The entries "size: count" of every size counted, in cells of 13 columns.
void Put_Size_Table(const std::vector<int32_t>& histogram) {
    Scale_Dir::Cell_Line line(Scale_Win_Interface::Line_Width(), 13, Put_Output_Line);
    for (size_t n = 1; n < histogram.size(); ++n) {
        // Sizes that no file has get no cell. A refused cell ends the table at once, without
        // Finish.
        if (histogram[n] == 0) continue;
        if (!line.Add(Int_Utilities::Image(static_cast<int32_t>(n)) + ":" + Int_Utilities::Image(histogram[n]))) return;
    }
    line.Finish();
}

}  // namespace

void Do_Dir(std::string_view P1, std::string_view P2, std::string_view P3, bool Name_Only, bool Save_List,
            bool Mapping, int Property) {
    const auto property = static_cast<Scale_Property>(Property);
    const std::string p1 = Unquoted(P1), p2 = Unquoted(P2), p3 = Unquoted(P3);
    Scale_Dir::Listing listing;
    listing.Filter.Property = property;
    bool p1_is_count = false;
    if (property == Scale_Property::WELL_TEMP) {
        // Only twelve-note scales can pass: no number is read.
    } else if (Save_List && !p3.empty()) {
        // An explicit count goes before a number in P1. With Save_List P2 is the result file, so
        // the count moves to P3; when that is empty, P1 may still be the count.
        listing.Filter.Count = Count_Parameter(p3);
    } else if (!Save_List && !p2.empty()) {
        listing.Filter.Count = Count_Parameter(p2);
        if (property == Scale_Property::MODE && !p3.empty()) listing.Filter.Count2 = Count_Parameter(p3);
    } else if (const std::optional<int32_t> count = Integer_Literal_Of(p1)) {
        if (*count < 0) Parameter_Error(1515);
        listing.Filter.Count = *count;
        p1_is_count = true;
    }

    std::string mask = p1;
    if (Mapping) {
        // A count in P1 is no file name, so "7" lists "*.kbm" with the count filter set to 7. A
        // directory is joined with "*.kbm", and other text gets the extension when it has none.
        if (p1.empty() || p1_is_count)
            mask = "*.kbm";
        else if (Os_Command::Is_Directory(p1))
            mask = File_Name_Utilities::Compose(Text_View(p1), "*.kbm");
        else
            mask = File_Name_Utilities::Add_Default_Extension(Text_View(p1), "kbm");
    }
    // Tested after the mapping forms are built, so the limit covers the joined "*.kbm" as well.
    if (!Text_Characters::Fits(mask, Max_Mask_Length)) Parameter_Error(1530);
    // A mask that is a number was taken as the note count: the listing is of all scale files.
    listing.Pattern = Integer_Literal_Of(mask) ? std::string("*.orv") : Scale_Dir::File_Pattern(Text_View(mask), "orv");
    listing.Width = Scale_Win_Interface::Line_Width();
    listing.Name_Only = Name_Only;
    listing.Save_List = Save_List;
    if (Save_List) listing.List_Name = p2;
    // Keeps the mask beside the pattern made from it: for "7" the mask text stays "7" while the
    // pattern is "*.orv".
    listing.Mask_Text = mask;
    In_Output_Unit(listing.Pattern, [&] { Scale_Dir::List_Directory(listing, Put_Output_Line); });
}

void Do_Dir_Description(std::string_view Text, std::string_view Mask) {
    const std::optional<Glob_Pattern::Pattern> search = Glob_Pattern::Compile("*" + Unquoted(Text) + "*");
    if (!search) {
        Report_Error("Illegal pattern");
        return;
    }
    const std::string pattern = Scale_Dir::File_Pattern(Text_View(Unquoted(Mask)), "orv");
    In_Output_Unit(pattern, [&] {
        Put_Output_Line(Scale_Dir::Header_Line);
        // A cancelled search may have stopped before its first match, so it must not claim that
        // there are no files.
        if (!Scale_Dir::List_Descriptions(pattern, Scale_Win_Interface::Line_Width(), *search) && !Command_Cancelled)
            Put_Output_Line("no files found");
    });
}

void Do_Dir_Wide(std::string_view Mask) {
    const std::string mask = Unquoted(Mask);
    In_Output_Unit(Scale_Dir::File_Pattern(Text_View(mask), "orv"), [&] { Scale_Dir::List_Wide(mask); });
}

void Count_Scale_Size(const std::string& file, std::vector<int32_t>& histogram) {
    Control_C::Check_Break();
    Text description(std::string(1, ' '));
    const int32_t n = Scale_Bounded::Read_Info(file, description).Count;
    // A count of 0, or one beyond the last entry, is dropped without an error.
    if (n >= 1 && static_cast<size_t>(n) < histogram.size()) ++histogram[static_cast<size_t>(n)];
}

void Do_Dir_Size(std::string_view P1, std::string_view P2) {
    std::string mask;
    int32_t size = 0;
    // With both parameters P1 is the mask and P2 the size; P1 alone is the size. With neither,
    // size stays 0 and selects the full table.
    if (!P2.empty()) {
        mask = Unquoted(P1);
        if (!Text_Characters::Fits(mask, Max_Mask_Length)) Parameter_Error(1580);
        size = Count_Parameter(Unquoted(P2));
    } else if (!P1.empty()) {
        size = Count_Parameter(Unquoted(P1));
    }
    const int32_t top = Scale_Desktop::Max_Scale_Size();
    // One entry more than the largest size lets a file of n notes use index n directly; entry 0
    // stays unused.
    std::vector<int32_t> histogram(static_cast<size_t>(top) + 1, 0);
    int32_t read_errors = 0;
    const std::string pattern = Scale_Dir::File_Pattern(Text_View(mask), "orv");
    In_Output_Unit(pattern, [&] {
        Scale_Dir::For_Each_File(pattern, [&](const std::string& name) {
            // Returning true means go on with the next file, so directories and unreadable files
            // do not end the walk.
            if (Os_Command::Is_Directory(name)) return true;
            try {
                Count_Scale_Size(name, histogram);
            } catch (const Persist_Exceptions::OPEN_ERROR&) {
                ++read_errors;
            } catch (const Persist_Exceptions::DISK_ERROR&) {
                ++read_errors;
            }
            return true;
        });
        if (size >= 1 && size <= top) {
            if (!Put_Output_Line(Int_Utilities::Image(size) + ":" + Int_Utilities::Image(histogram[static_cast<size_t>(size)])))
                return;
        } else {
            Put_Size_Table(histogram);
            if (Command_Cancelled) return;
        }
        if (read_errors != 0) Put_Output_Line("Files with a read error:" + Int_Utilities::Image(read_errors));
    });
}

void Do_Dir_Steps_Show(std::string_view Small, std::string_view Large, std::string_view Mask) {
    // Both numbers are read before the output unit opens; 0 stands for no restriction on that step
    // count.
    const int32_t small = Small.empty() ? 0 : Scale_Desktop::Natural_Parameter(Text_View(Small));
    const int32_t large = Large.empty() ? 0 : Scale_Desktop::Natural_Parameter(Text_View(Large));
    const std::string mask = Unquoted(Mask);
    In_Output_Unit(Scale_Dir::File_Pattern(Text_View(mask), "orv"), [&] {
        Scale_Dir::List_Two_Step_Files(mask, small, large, Scale_Win_Interface::Line_Width());
    });
}

void Do_Dir_Create(std::string_view Directory) {
    const std::string directory = Unquoted(Directory);
    if (directory.empty()) return;
    // mkdir makes only the last level, so a missing parent fails, as does a name that already
    // exists. The process's umask narrows the 0777.
    if (::mkdir(Os_Command::Host_Path(directory).c_str(), 0777) != 0) Report_Error("Directory could not be created");
}

void Do_Change_Dir(std::string_view Directory) {
    const std::string parameter = Unquoted(Directory);
    // Taken before any change, since after a successful chdir it could no longer be asked for.
    const std::string old = Os_Command::Current_Directory();
    if (!parameter.empty()) {
        std::string target;
        const bool wildcards = File_Name_Utilities::Has_Wildcards(Text_View(parameter));
        if (wildcards) {
            try {
                if (!Change_To_Matching_Directory(parameter)) {
                    // Returns without showing the working directory, unlike the "Directory not
                    // found" cases, which go on to show it.
                    Report_Error("No match for ", parameter);
                    return;
                }
            } catch (const Os_Command::NO_SUCCESS&) {
                Report_Error("Directory not found");
            }
        } else if (parameter == "-") {
            // The previous directory, left in place until the change succeeds.
            target = Scale_Home::Swap_Previous_Directory(old);
            // The swap stores its argument and returns what was stored. In /a with /b remembered,
            // the first call yields /b and this one puts /b back; if chdir fails, "-" still means
            // /b, and if it succeeds, /a is stored below.
            Scale_Home::Swap_Previous_Directory(target);
        } else if (parameter == "^") {
            target = Scale_Home::Home_Directory();
        } else {
            target = parameter;
        }
        if (wildcards) {
            // Changed, or reported, by the wildcard match.
        } else if (::chdir(Os_Command::Host_Path(target).c_str()) == 0) {
            Scale_Home::Swap_Previous_Directory(old);
            Globals::Directory_Changed = true;
        } else {
            Report_Error("Directory not found");
        }
    }
    Scale_Win_Interface::Begin_Output(true);
    Put_Text_Line(Os_Command::Current_Directory());
    Scale_Win_Interface::End_Output();
}

// Count_Scale_Size is left out because it is a helper of Do_Dir_Size and no command of its own.
void Register_Directory_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Dir", &Do_Dir);
    Register_Routine("Scale_Callbacks.Do_Dir_Description", &Do_Dir_Description);
    Register_Routine("Scale_Callbacks.Do_Dir_Wide", &Do_Dir_Wide);
    Register_Routine("Scale_Callbacks.Do_Dir_Size", &Do_Dir_Size);
    Register_Routine("Scale_Callbacks.Do_Dir_Steps_Show", &Do_Dir_Steps_Show);
    Register_Routine("Scale_Callbacks.Do_Dir_Create", &Do_Dir_Create);
    Register_Routine("Scale_Callbacks.Do_Change_Dir", &Do_Change_Dir);
}

}  // namespace Scale_Callbacks
