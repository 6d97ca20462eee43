// Scale archives: LOAD/ALL of a zip archive (its ".orv" entries into successive memories, read
// in memory) and IMPORT/ZIP (the whole archive unpacked into a directory), with the callbacks
// that both hand to the archive reader. Unpacking writes only inside the target directory: an
// entry with an absolute name, a ".." part or the kind of a symbolic link is refused with a red
// line naming it. A password asked for an archive goes to the archive reader only: it is never
// written to the output view, its copy file or the command history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/zip_archive.hpp"

namespace Scale_Callbacks {

// The progress callback: True (stop) when a stop was requested; the request is consumed.
bool Zip_Feedback();
// The existing-file callback of IMPORT/ZIP: files of the same name are replaced without asking.
Zip_Archive::Overwrite Overwrite_All_Conflicts(const std::string& path);
// The entry callback of IMPORT/ZIP: the entry's name as a line, then pending events run.
void Show_Zip_Entry_Name(const Zip_Archive::Entry& entry);
// The entry callback of LOAD from an archive: nothing.
void Ignore_Zip_Entry_Data(const Zip_Archive::Entry& entry);
// The password callback: asks "Enter zip-file password: " (an answer of at most 80 characters).
std::optional<std::string> Ask_Zip_Password(const Zip_Archive::Entry& entry);
// The refusal callback of IMPORT/ZIP: a red line naming the entry that is not unpacked.
void Refuse_Zip_Entry(const Zip_Archive::Entry& entry);

// The error of an archive that did not open: "File not found" when there is no such file, else
// that it cannot be read or is no zip archive (an empty, text or damaged file), with its name.
void Report_Archive_Not_Opened(const std::string& archive);

// LOAD/ALL of an archive: its ".orv" entries, in ascending order of their upper-case names, into
// the memories from First_Slot on (Size_Filter above 0: only scales of that note count), each
// shown by its upper-case name and its description unless No_Output. Called by Do_Load.
void Do_Load_Zip(const std::string& archive, int32_t first_slot, int32_t size_filter, bool no_output);

}  // namespace Scale_Callbacks
