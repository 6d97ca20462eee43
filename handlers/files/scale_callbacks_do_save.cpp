// SAVE in its forms with the question asked before a file is replaced, SAVE/PITCH, REMOVE and
// RENAME.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/character_utilities.hpp"
#include "foundation/control_c.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/files/scale_callbacks_file_walks.hpp"
#include "handlers/files/scale_callbacks_files.hpp"
#include "handlers/files/scale_import.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_file.hpp"

namespace Scale_Callbacks {

namespace {

using Array_Editable_Attributed_Bounded::Existing_File_Choice;

constexpr size_t File_Answer_Capacity = 160;
constexpr size_t Description_Capacity = 200;

bool Exists(const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(Os_Command::Host_Path(name)), error);
}

std::string Simple_Name(const std::string& name) {
    return std::string(File_Name_Utilities::Simple_Name(Text_View(name)).Chars());
}

// Name with every "%i" (any case) replaced by the ITERATE counter; Replaced tells whether any was.
std::string Replace_Counter(const std::string& name, bool& replaced) {
    replaced = String_Utilities::Index_Pattern("%i", Text_View(name), false) != 0;
    if (!replaced) return name;
    const std::string counter = String_Utilities::Trim(' ', Text_View(Int_Utilities::Image(Scale_Desktop::Iteration_Counter))).Str();
    return String_Utilities::Replace_Pattern("%i", counter, Text_View(name), false);
}

// The lines of a text file (LF or CR LF); OPEN_ERROR when it cannot be read.
std::vector<std::string> Read_Lines(const std::string& name) {
    std::ifstream in(Os_Command::Host_Path(name), std::ios::binary);
    if (!in) throw Persist_Exceptions::OPEN_ERROR(Raise_Point("scale_callbacks", 4210));
    std::vector<std::string> lines;
    for (std::string line; Line_Reader::Get_Line(in, line, name);) lines.push_back(std::move(line));
    if (in.bad()) throw Persist_Exceptions::OPEN_ERROR(Raise_Point("scale_callbacks", 4216));
    return lines;
}

// A scale or mapping file copied to Target with a first comment line naming Target: it takes
// the place of a first line that is a comment, and is put before any other first line (a
// description, a count), which the file still needs.
void Copy_Renamed(const std::string& input, const std::string& target) {
    std::vector<std::string> lines = Read_Lines(input);
    const std::string first = "! " + Simple_Name(target);
    if (!lines.empty() && !lines.front().empty() && lines.front().front() == '!')
        lines.front() = first;
    else
        lines.insert(lines.begin(), first);
    Scale_Import::Write_Lines(target, lines);
}

// The file a SAVE of Name writes, for its messages: the name with the default extension of its
// kind (a cents list takes the name as it is).
std::string Saved_File(const std::string& name, bool cents, bool csv, bool excel) {
    if (cents) return name;
    return File_Name_Utilities::Add_Default_Extension(Text_View(name), csv ? "csv" : excel ? "xls" : "orv");
}

// A name that REMOVE may delete: an existing entry that is not a directory (REMOVE deletes
// files, never directories).
bool Is_Removable(const std::string& name) { return Exists(name) && !Os_Command::Is_Directory(name); }

}  // namespace

Existing_File_Choice Ask_File_Exists(const std::string&) {
    for (;;) {
        const std::string answer =
            Scale_Win_Interface::Get_Line("File exists. Replace/Other name/Cancel ", false, File_Answer_Capacity);
        switch (answer.empty() ? '\0' : Character_Utilities::Upper(answer[0])) {
            case 'C': return {Existing_File_Choice::Action::Cancel, {}};
            case 'R': return {Existing_File_Choice::Action::Replace, {}};
            case 'O': {
                std::string other = Scale_Win_Interface::Get_Line("Give filename: ", false, File_Answer_Capacity);
                Scale_Desktop::Set_Last_File_Name(other);
                return {Existing_File_Choice::Action::Other_Name, std::move(other)};
            }
            default: break;
        }
        Refuse_Answer(3621);
    }
}

void Save_Scale_Checked(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description) {
    try {
        Scale_Bounded::Save_Asking(s, Text_View(name), Text_View(Text_Characters::First(description, Description_Capacity)),
                                   Ask_File_Exists, "scale_callbacks:3619");
    } catch (const Scale_Bounded::Psc::WRONG_NAME& e) {
        throw Persist_Exceptions::OPEN_ERROR(e.Message());
    }
}

void Do_Save(std::string_view Name, std::string_view Memory, bool Keep_Text, bool Cents, bool Csv, bool Excel) {
    std::string name = Scale_File_Name(Name, false);
    const std::string previous = Scale_Desktop::Default_File_Name("");
    const int32_t memory = Scale_Desktop::Checked_Scale_Number(Memory);
    // A memory named that holds no scale would become a file without notes, in place of the file
    // of that name when one is there: refused before anything is asked or written.
    if (memory != 0 && Scale_Desktop::Length_Of(memory) == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 3601));
    if (!Keep_Text) {
        Scale_Win_Interface::Flush_Output();
        Scale_Win_Interface::Put_Message("Give description", "");
        const std::string description = Scale_Win_Interface::Get_Line(": ", false, Description_Capacity);
        Scale_Desktop::Set_Description(memory, description);
        Scale_Win_Interface::Clear_Command_Line();
    }
    bool counter_replaced = false;
    name = Replace_Counter(name, counter_replaced);
    if (!counter_replaced) Scale_Desktop::Set_Last_File_Name(name);
    const Scale_Bounded::Scale& scale = Scale_Desktop::Slot(memory);
    const std::string description = Scale_Desktop::Description_Of(memory);
    try {
        if (Cents) {
            Scale_Import::Save_Cents(scale, name, description, Ask_File_Exists);
        } else if (Csv) {
            Scale_Import::Save_Csv(scale, name, description);
        } else if (Excel) {
            Scale_Import::Save_Excel(scale, name, description);
        } else {
            if (!counter_replaced)
                Scale_Desktop::Set_Last_File_Name(File_Name_Utilities::Add_Default_Extension(Text_View(name), "orv"));
            Save_Scale_Checked(scale, name, description);
        }
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Scale_Desktop::Set_Last_File_Name(previous);
        Report_Error("Error reading or writing file ", File_Access::Shown(Saved_File(name, Cents, Csv, Excel)));
    } catch (const Persist_Exceptions::DISK_ERROR& e) {
        // Written in part (a full disk): the old file stays, and the report names it and the
        // reason.
        Scale_Desktop::Set_Last_File_Name(previous);
        Report_Error("Error reading or writing file ",
                     File_Access::Shown(Saved_File(name, Cents, Csv, Excel)) + Failure_Reason::Detail_Of(e));
    }
}

void Do_Save_Pitch(std::string_view Name, std::string_view First) {
    const std::string file = Scale_File_Name(Name, false);
    const int32_t first = Scale_Desktop::Pitch_Memory_Number(First);
    const int32_t last = Scale_Desktop::Pitches_Count();
    Scale_Bounded::Pitch_Array pitches(1, last - first + 1);
    for (int32_t m = first; m <= last; ++m) pitches(m - first + 1) = Scale_Desktop::Pitch_Memory(m);
    Scale_Bounded::Scale s(last + 1);
    Scale_Bounded::Set_From_Array(pitches, s);
    Scale_Win_Interface::Clear_Command_Line();
    try {
        Save_Scale_Checked(s, file, "Orvel saved pitch memories");
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Report_Error("Error reading or writing file ", File_Access::Shown(Saved_File(file, false, false, false)));
    } catch (const Persist_Exceptions::DISK_ERROR& e) {
        Report_Error("Error reading or writing file ", File_Access::Shown(Saved_File(file, false, false, false)) + Failure_Reason::Detail_Of(e));
    }
}

void Do_Remove(std::string_view Name, bool All) {
    const std::string file = Scale_File_Name(Name, false);
    const bool wildcards = File_Name_Utilities::Has_Wildcards(Text_View(file));
    if (All) {
        try {
            if (!Remove_Matching_Files(file)) Report_Warning("File not found");
        } catch (const Os_Command::NO_SUCCESS&) {
            Report_Error("File could not be removed");
        }
        return;
    }
    // A wildcard name is never taken literally: it would name files the user did not mean.
    if (wildcards || !Is_Removable(file)) {
        Report_Warning(wildcards ? "With wildcard use /all" : "File not found");
        return;
    }
    std::error_code error;
    const std::string full = std::filesystem::absolute(std::filesystem::path(file), error).string();
    if (::unlink(file.c_str()) != 0) {
        Report_Error("File could not be removed");
        return;
    }
    if (String_Utilities::Index_Pattern("%orv", Text_View(Name), false) != 0) {
        Scale_Win_Interface::Begin_Output(true);
        Scale_Win_Interface::Put_Line(full + " removed");
        Scale_Win_Interface::End_Output();
    }
}

void Do_Rename(std::string_view Old_Name, std::string_view New_Name) {
    const std::string old_name = Scale_File_Name(Old_Name, false);
    const std::string given = Scale_File_Name(New_Name, false);
    if (!Exists(old_name)) {
        Report_Warning("File not found");
        return;
    }
    const bool scale_or_map = File_Name_Utilities::Has_Extension(Text_View(old_name), "orv", false) ||
                              File_Name_Utilities::Has_Extension(Text_View(old_name), "kbm", false);
    try {
        if (!scale_or_map) {
            if (Exists(given)) {
                Report_Warning("File already exists: ", given);
                return;
            }
            if (std::rename(old_name.c_str(), given.c_str()) != 0) Report_Error("File could not be renamed");
            return;
        }
        const std::string target = Rename_Target_Name(old_name, New_Name);
        // Another file of the target's name is never replaced; the file itself may be (in place).
        std::error_code error;
        const bool same_file =
            std::filesystem::equivalent(std::filesystem::path(old_name), std::filesystem::path(target), error);
        if (!same_file && Exists(target)) {
            Report_Warning("File already exists: ", target);
            return;
        }
        Copy_Renamed(old_name, target);
        if (!same_file && ::unlink(old_name.c_str()) != 0) Report_Error("File could not be renamed");
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Report_Error("File could not be renamed");
    }
}

}  // namespace Scale_Callbacks
