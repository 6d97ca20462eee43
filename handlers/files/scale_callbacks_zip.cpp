// The archive callbacks and IMPORT/ZIP.
#include "handlers/files/scale_callbacks_zip.hpp"

#include <filesystem>

#include "foundation/file_access.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/files/scale_callbacks_files.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

constexpr size_t Password_Capacity = 80;

// Strips the quotes around a typed name and returns a string of its own, so the result does not
// depend on the lifetime of the argument.
std::string Unquoted(std::string_view text) { return String_Utilities::Strip_Quotes(Text_View(text)).Str(); }

}  // namespace

bool Zip_Feedback() { return Control_C::Break_Requested(); }

Zip_Archive::Overwrite Overwrite_All_Conflicts(const std::string&) { return Zip_Archive::Overwrite::Yes_To_All; }

// Running the pending events after each name keeps the interface responding during a long
// extraction.
void Show_Zip_Entry_Name(const Zip_Archive::Entry& entry) {
    Scale_Win_Interface::Put_Line(entry.name);
    Scale_Win_Interface::Process_Pending_Events();
}

void Ignore_Zip_Entry_Data(const Zip_Archive::Entry&) {}

std::optional<std::string> Ask_Zip_Password(const Zip_Archive::Entry&) {
    return Scale_Win_Interface::Get_Line("Enter zip-file password: ", false, Password_Capacity);
}

void Refuse_Zip_Entry(const Zip_Archive::Entry& entry) {
    Scale_Win_Interface::Put("Unsafe zip entry not unpacked: " + entry.name);
}

// The order of the tests decides the message: a file that exists but cannot be read would also
// pass the existence test and be called no zip archive.
void Report_Archive_Not_Opened(const std::string& archive) {
    // With an error_code the existence test does not throw on a file system error; it yields
    // false, and the report is then "File not found".
    std::error_code error;
    if (File_Access::Unreadable(archive))
        Report_Error("File cannot be read: ", archive);
    else if (std::filesystem::exists(Os_Command::Host_Path(archive), error))
        Report_Error("Not a zip archive: ", archive);
    else
        Report_Error("File not found");
}

// Checks the target, opens the output unit, then lets Extract_All drive the callbacks above. Each
// failure caught here becomes one error report, and control falls through to End_Output, so the
// unit is closed after success and after these failures alike.
void Do_Import_Zip(std::string_view Archive, std::string_view Target) {
    const std::string target = Unquoted(Target);
    const std::string archive = File_Name_Utilities::Add_Default_Extension(Text_View(Unquoted(Archive)), "zip");
    // The archive is looked for in the target directory. The working directory itself is never
    // changed, so that it is the same after the command whatever happens.
    if (!target.empty() && !Os_Command::Is_Directory(target)) {
        // This return comes before Begin_Output, so there is no output unit to close.
        Report_Error("Directory not found", ": " + target);
        return;
    }
    Scale_Win_Interface::Begin_Output(true);
    // With target "scales" and archive "old", the extension is added first and the path then names
    // "old.zip" within "scales". An empty target leaves the name relative to the working
    // directory.
    const std::string path = target.empty() ? archive : File_Name_Utilities::Compose(Text_View(target), Text_View(archive));
    try {
        Zip_Archive::Archive zip(path);
        Zip_Archive::Callbacks callbacks;
        // The callbacks must be set before Extract_All, which receives them as one structure.
        callbacks.progress = &Zip_Feedback;
        callbacks.existing_file = &Overwrite_All_Conflicts;
        callbacks.entry_info = &Show_Zip_Entry_Name;
        callbacks.password = &Ask_Zip_Password;
        callbacks.refused = &Refuse_Zip_Entry;
        zip.Extract_All(target, callbacks);
        // Reached only when Extract_All returns normally; an exception skips the archive's
        // comment.
        Scale_Win_Interface::Put_Line(zip.Comment());
    } catch (const Zip_Archive::ARCHIVE_OPEN_ERROR&) {
        Report_Archive_Not_Opened(path);
    } catch (const Zip_Archive::WRONG_PASSWORD&) {
        Report_Error("Wrong password");
    } catch (const Zip_Archive::USER_ABORT&) {
        Report_Cancelled();
    } catch (const Control_C::Control_C&) {
        Report_Cancelled();
    } catch (const Scale_Win_Interface::Cancelled&) {
        Report_Cancelled();
    } catch (const Zip_Archive::ENTRY_ERROR&) {
        Report_Error("Error in file format");
    } catch (const Zip_Archive::WRITE_ERROR&) {
        Report_Error("Error in file format");
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
