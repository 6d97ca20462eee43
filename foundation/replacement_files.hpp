// A file that replaces its target only when it is complete, the streaming form of Safe_File (whose
// steps it takes: the same temporary files, locks and flushes). Open creates a temporary file in
// the target's directory; writes go there; Commit flushes it and renames it over the target,
// so a reader never sees a half-written file and a failed or abandoned write leaves the old file
// as it was. Discard, and the destructor of a file still open, remove the temporary file.
//
// The target keeps the permissions of the file it replaces; a new file gets those the umask
// leaves. A target that is a symbolic link is followed: the file it names is replaced and the
// link stays.
//
// Raises Persist_Exceptions::OPEN_ERROR when the file system rejects the target's name (no such
// directory, a directory of that name, an invalid name) and DISK_ERROR for every other failure
// (no permission, a full disk, a file already open); a failure of the system carries its reason
// (Failure_Reason).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "foundation/safe_file.hpp"

namespace Replacement_Files {

class Replacement_File {
public:
    Replacement_File() = default;
    ~Replacement_File() { Discard(); }
    Replacement_File(const Replacement_File&) = delete;
    Replacement_File& operator=(const Replacement_File&) = delete;

    // Creates the temporary file beside Target.
    void Open(const std::string& target);
    bool Is_Open() const noexcept { return file_ != nullptr; }
    // Appends bytes; DISK_ERROR when the file is not open or the write fails.
    void Write(const void* data, size_t count);
    void Put(unsigned char byte);
    // Writes bytes over those at Offset (a header filled in at the end), then goes on at the end.
    void Write_At(long offset, const void* data, size_t count);
    // Closes the file and renames it over the target; DISK_ERROR when that fails or the file is
    // not open, and the temporary file is removed. The file is closed in every case.
    void Commit();
    // Closes and removes the temporary file when one is open; never raises.
    void Discard() noexcept;
    // The target as given to Open.
    const std::string& Target() const noexcept { return target_; }

private:
    std::FILE* file_ = nullptr;
    std::string target_;                   // as given
    Safe_File::Replacement replacement_;  // the temporary file and the file it replaces
    int failed_ = 0;                       // the error number of a failed write
};

}  // namespace Replacement_Files
