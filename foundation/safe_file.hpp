// The one writer that replaces a file (scale files, keyboard mappings, the settings file, the CSV
// and cents exports): the new text is written whole to a temporary file beside the target,
// flushed to the disk, and renamed over the target, and the directory is flushed after; a failed
// or killed write never destroys the old file. A symbolic link is followed, so that the file it
// names is replaced and the link stays; a replaced file keeps its permissions, a new one gets those
// that the umask allows. A target that exists but is not a regular file, or is write-protected, is
// not replaced.
//
// The temporary files are named ".orvel-save-" and six random characters. A save killed in the
// middle leaves one behind; the next save in that directory removes those of our naming that no
// save is writing any more (a save holds a lock on its file while it writes).
//
// Failures carry the system's reason as their message ("Permission denied"): Open_Error when the
// file cannot be created or replaced, Name_Too_Long when the name or a part of it is too long for
// the system (the callers pass it on, so that the user is told so), Write_Error when writing or
// flushing fails (a full disk).
#pragma once

#include <string>
#include <string_view>

#include "foundation/errors.hpp"

namespace Safe_File {

ORVEL_ERROR(Open_Error, "SAFE_FILE.OPEN_ERROR");
ORVEL_ERROR(Name_Too_Long, "SAFE_FILE.NAME_TOO_LONG");
ORVEL_ERROR(Write_Error, "SAFE_FILE.WRITE_ERROR");

// The beginning of the simple name of every temporary file of the writer.
inline constexpr std::string_view Temporary_Prefix = ".orvel-save-";

// Replaces the file Name by Text as described above.
void Replace(const std::string& name, std::string_view text);

// The file that a save of Name writes: the target of a symbolic link (followed to its end), Name
// itself otherwise. Open_Error when a link cannot be followed.
std::string Replaced_File(const std::string& name);

}  // namespace Safe_File
