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
// flushing fails, or when a full disk refuses even the temporary file.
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

// The steps of a replacement, for the writers that stream their file (Replacement_Files, the
// workbook file) and raise errors of their own: each step answers 0 or the system's error number.
struct Replacement {
    int fd = -1;            // the temporary file, open for writing and locked; the caller closes it
    std::string temporary;  // its name
    std::string target;     // the file replaced: a symbolic link followed
    std::string directory;  // the directory of both
    unsigned mode = 0;      // the permissions the replaced file keeps or the new one gets
};

// Checks the target (EISDIR for a directory, EINVAL for another file that is not regular, the
// reason of access() for one that is write-protected), removes the stale temporaries of its
// directory, and creates and locks the temporary file. Nothing is left behind on a failure.
int Begin(const std::string& name, Replacement& replacement);
// Gives the temporary file its permissions and flushes it to the disk; the caller has written
// everything to the descriptor by then.
int Flush(const Replacement& replacement);
// Renames the temporary file over the target and flushes the directory. On a failure the
// temporary file is removed. The descriptor stays open (closing it releases the lock).
int Rename(Replacement& replacement);
// Removes the temporary file; never fails. The descriptor stays open.
void Abandon(Replacement& replacement) noexcept;

// The file that a save of Name writes: the target of a symbolic link (followed to its end), Name
// itself otherwise. Open_Error when a link cannot be followed.
std::string Replaced_File(const std::string& name);

}  // namespace Safe_File
