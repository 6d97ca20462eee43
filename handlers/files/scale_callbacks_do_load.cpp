// LOAD in its forms (one file, the files of a wildcard name, of a list file or of a zip archive)
// and TYPE.
#include <cstdio>
#include <memory>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/file_access.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"
#include "foundation/zip_archive.hpp"
#include "handlers/files/scale_callbacks_file_walks.hpp"
#include "handlers/files/scale_callbacks_files.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/files/scale_callbacks_zip.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/array_editable_attributed_bounded.hpp"
#include "model/scale_file.hpp"

namespace Scale_Callbacks {

namespace {

// Reads a scale file into S; returns its description.
std::string Load_File(const std::string& name, Scale_Bounded::Scale& s) {
    Text desc = Scale_Bounded::Description_Buffer();
    const int last = Scale_Bounded::Load(name, s, desc);
    return desc.chars.substr(0, static_cast<size_t>(last - desc.First() + 1));
}

// ", line N" for the pitch line of the last file read that its reader refused; empty when the
// refusal lay elsewhere (the header, the count of pitch lines).
std::string Refused_Line_Text() {
    const int32_t line = Array_Editable_Attributed_Bounded::Refused_Line();
    return line > 0 ? ", line " + std::to_string(line) : std::string();
}

std::string Simple_Name(const std::string& name) {
    return std::string(File_Name_Utilities::Simple_Name(Text_View(name)).Chars());
}

// Writes the simple name and the description of a scale just stored, with the break check after
// each line; False (reported as "Cancelled") when the user stopped it there.
bool Show_Loaded(const std::string& name, const std::string& description) {
    try {
        Put_Text_Line(Simple_Name(name));
        Control_C::Check_Break();
        Put_Text_Line(description);
        Control_C::Check_Break();
    } catch (const Control_C::Control_C&) {
        Report_Cancelled();
        return false;
    } catch (const Scale_Win_Interface::Cancelled&) {
        Report_Cancelled();
        return false;
    }
    return true;
}

// One multi-file load: the files of a wildcard name or of a list file into successive memories.
class Multi_Load {
public:
    Multi_Load(int32_t first_slot, int32_t size_filter, bool wildcard_mode, bool no_output)
        : load_slot_(first_slot), size_filter_(size_filter), wildcard_mode_(wildcard_mode), no_output_(no_output) {}

    // One file; True to go on with the next.
    bool Load_Next(const std::string& file_name) {
        if (load_slot_ > Scale_Desktop::Scale_Count()) {
            Report_Error("No more scale memories");
            return false;
        }
        Control_C::Check_Break_Sometimes();
        Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
        std::string description;
        try {
            description = Load_File(file_name, work);
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            Scale_Win_Interface::Put(file_name + " not found in " + Os_Command::Current_Directory());
            return true;
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            Scale_Win_Interface::Put("Error in file format of " + file_name + Refused_Line_Text());
            had_error_ = true;
            return true;
        } catch (const Scale_Bounded::OVERFLOW&) {
            Scale_Win_Interface::Put(file_name + ": scale too large");
            had_error_ = true;
            return true;
        } catch (const Line_Reader::Line_Too_Long& e) {
            Scale_Win_Interface::Put(e.Message());
            had_error_ = true;
            return true;
        }
        if (size_filter_ > 0 && Scale_Bounded::Length(work) != size_filter_) return true;
        Scale_Bounded::Copy(work, Scale_Desktop::Slot(load_slot_));
        Scale_Desktop::Set_Description(load_slot_, description);
        Scale_Desktop::Set_Last_File_Name(file_name);
        ++load_slot_;
        loaded_ = true;
        if (!no_output_ && !Show_Loaded(file_name, description)) return false;
        // Without /ALL a wildcard name loads only the first matching file.
        return !wildcard_mode_;
    }

    bool Loaded() const { return loaded_; }
    bool Had_Error() const { return had_error_; }

private:
    int32_t load_slot_;
    int32_t size_filter_;
    bool wildcard_mode_;
    bool no_output_;
    bool loaded_ = false;
    bool had_error_ = false;
};

void Load_Single(const std::string& file, const std::string& pattern, int32_t slot, bool no_output) {
    const std::string description = Load_File(file, Scale_Desktop::Slot(slot));
    Scale_Desktop::Set_Description(slot, description);
    Scale_Desktop::Set_Last_File_Name(pattern);
    if (no_output) return;
    if (Scale_Desktop::Load_Show_Name) Put_Text_Line(Simple_Name(pattern));
    Put_Text_Line(description);
}

void Load_Several(const std::string& pattern, std::string_view size, int32_t slot, bool all, bool wildcard_mode,
                  bool no_output) {
    int32_t size_filter = 0;
    if (all && !size.empty()) {
        size_filter = Scale_Desktop::Degree_Number(size);
        // A negative note count would select nothing sensible: refused before anything loads.
        if (size_filter < 0) throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks", 2745));
    }
    if (File_Name_Utilities::Has_Extension(Text_View(pattern), "zip", false)) {
        Do_Load_Zip(pattern, slot, size_filter, no_output);
        return;
    }
    Multi_Load load(slot, size_filter, wildcard_mode, no_output);
    Scale_Dir::For_Each_File(pattern, [&](const std::string& name) { return load.Load_Next(name); });
    if (load.Had_Error())
        Report_Error("Error loading ", pattern);
    else if (!load.Loaded() && !all)
        Report_Error("Scale file not found", ": " + pattern);
}

// One LOAD/ALL of an archive: its entries are read in memory, one after the other, never
// through a file of their own.
class Zip_Load {
public:
    Zip_Load(Zip_Archive::Archive& archive, int32_t first_slot, int32_t size_filter, bool no_output)
        : archive_(archive), load_slot_(first_slot), size_filter_(size_filter), no_output_(no_output) {
        callbacks_.progress = &Zip_Feedback;
        callbacks_.entry_info = &Ignore_Zip_Entry_Data;
        callbacks_.password = &Ask_Zip_Password;
    }

    // One entry; False ends the walk.
    bool Load_Entry(const Zip_Archive::Entry& entry) {
        if (load_slot_ > Scale_Desktop::Scale_Count()) {
            Report_Error("No more scale memories");
            return false;
        }
        if (entry.directory || !File_Name_Utilities::Has_Extension(Text_View(entry.key), "orv", false)) {
            Control_C::Check_Break();
            return true;
        }
        Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
        std::string description;
        try {
            const std::string content = archive_.Read(entry, callbacks_, Largest_Entry);
            Text desc = Scale_Bounded::Description_Buffer();
            const int last = Scale_Bounded::Load_Text(content, work, desc);
            description = desc.chars.substr(0, static_cast<size_t>(last - desc.First() + 1));
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            return Put_Output_Line("Error in file format of " + entry.key + Refused_Line_Text());
        } catch (const Zip_Archive::ENTRY_ERROR&) {
            // Damaged data reads as a scale file in a wrong format: the walk goes on.
            return Put_Output_Line("Error in file format of " + entry.key);
        } catch (const Scale_Bounded::OVERFLOW&) {
            return Put_Output_Line(entry.key + ": scale too large");
        }
        if (size_filter_ > 0 && Scale_Bounded::Length(work) != size_filter_) return true;
        Scale_Bounded::Copy(work, Scale_Desktop::Slot(load_slot_));
        Scale_Desktop::Set_Description(load_slot_, description);
        ++load_slot_;
        found_ = true;
        return no_output_ || Show_Loaded(entry.key, description);
    }

    bool Found() const { return found_; }

private:
    // An entry longer than this is no scale file this program could hold.
    static constexpr size_t Largest_Entry = 64u << 20;

    Zip_Archive::Archive& archive_;
    Zip_Archive::Callbacks callbacks_;
    int32_t load_slot_;
    int32_t size_filter_;
    bool no_output_;
    bool found_ = false;
};

}  // namespace

void Do_Load_Zip(const std::string& archive, int32_t first_slot, int32_t size_filter, bool no_output) {
    Scale_Win_Interface::Begin_Output(true);
    try {
        Zip_Archive::Archive zip(archive);
        Zip_Load load(zip, first_slot, size_filter, no_output);
        bool ended = false;  // by a full set of memories or a cancellation, already reported
        for (const Zip_Archive::Entry& entry : zip.Index())
            if ((ended = !load.Load_Entry(entry))) break;
        if (!load.Found() && !ended) Report_Error("No scale files found in ", archive);
    } catch (const Zip_Archive::ARCHIVE_OPEN_ERROR&) {
        Report_Archive_Not_Opened(archive);
    } catch (const Zip_Archive::WRONG_PASSWORD&) {
        Report_Error("Cannot load from password protected archive");
    } catch (const Zip_Archive::USER_ABORT&) {
        Report_Cancelled();
    }
    Scale_Win_Interface::End_Output();
}

void Do_Load(std::string_view Name, std::string_view Memory, std::string_view Size, bool All, bool No_Output) {
    const std::string file = Scale_File_Name(Name, false);
    const std::string pattern = Scale_Dir::File_Pattern(file, "orv");
    const int32_t slot = Scale_Desktop::Checked_Scale_Number(Memory);
    const bool wildcard_mode = !All && File_Name_Utilities::Has_Wildcards(Text_View(file));
    Scale_Win_Interface::Begin_Output(true);
    try {
        if (!All && !wildcard_mode)
            Load_Single(file, pattern, slot, No_Output);
        else
            Load_Several(pattern, Size, slot, All, wildcard_mode, No_Output);
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Report_Error("Error in file format of ", file + Refused_Line_Text());
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        if (!file.empty() && file.front() == '@') Report_Error("List files can only be used with /ALL");
        if (File_Access::Unreadable(pattern))
            Report_Error("File cannot be read: ", pattern);
        else
            Report_Error("Scale file not found", ": " + pattern);
        Globals::Scale_Changed = false;
    } catch (const Scale_Bounded::OVERFLOW&) {
        Report_Error("Overflow in scale size");
    } catch (const Scale_Dir::LIST_ERROR&) {
        Report_Error("List file not found: ", Scale_Dir::List_File_Name(Name));
    }
    Scale_Win_Interface::End_Output();
}

void Do_Type_File(std::string_view Name) {
    const std::string file = Scale_File_Name(Name, false);
    Scale_Win_Interface::Begin_Output(true);
    try {
        if (!File_Name_Utilities::Has_Wildcards(Text_View(file)))
            Type_One_File(file, false);
        else if (!Type_Matching_Files(file))
            Report_Not_Opened("File not found: ", file);
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Report_Not_Opened("File not found: ", file);
    } catch (const Persist_Exceptions::DISK_ERROR& e) {
        // A folder of that name opens but cannot be read; another failure names its reason.
        if (File_Access::Unreadable(file))
            Report_Error("File cannot be read: ", File_Access::Shown(file));
        else
            Report_Error("Error reading ", File_Access::Shown(file) + Failure_Reason::Detail_Of(e));
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
