/*
 * Streams bytes through a stdio buffer into a temporary file that Safe_File creates, and lets
 * Commit put it in place of the target. An object goes from Open through any writes to Commit or
 * Discard, after which it can be opened again. A failed write is remembered in failed_, so a later
 * Commit removes the temporary file instead of renaming it.
 */
#include "foundation/replacement_files.hpp"

#include <unistd.h>

#include <cerrno>

#include "foundation/errors.hpp"
#include "foundation/failure_reason.hpp"

namespace Replacement_Files {

namespace {

[[noreturn]] void Open_Failed(int point) { throw Persist_Exceptions::OPEN_ERROR(Raise_Point("replacement_files", point)); }
[[noreturn]] void Disk_Failed(int point) { throw Persist_Exceptions::DISK_ERROR(Raise_Point("replacement_files", point)); }

// Whether an error number says that the name itself was refused (rather than the permission, the
// device or the space).
bool Is_Name_Error(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EISDIR || error == ELOOP;
}

// A failure for the system's reason, which the error carries.
[[noreturn]] void Failed(int error, int point) {
    const std::string message = Failure_Reason::Raise_Point_Because("replacement_files", point, error);
    if (Is_Name_Error(error)) throw Persist_Exceptions::OPEN_ERROR(message);
    throw Persist_Exceptions::DISK_ERROR(message);
}

}  // namespace

void Replacement_File::Open(const std::string& target) {
    // An open file has to be committed or discarded first; opening again would lose its stream.
    if (file_ != nullptr) Disk_Failed(1);
    if (target.empty() || target.back() == '/') Open_Failed(2);
    Safe_File::Replacement replacement;
    if (const int error = Safe_File::Begin(target, replacement)) Failed(error, 3);
    std::FILE* file = ::fdopen(replacement.fd, "wb");
    if (file == nullptr) {
        // Saved at once, since the cleanup calls may change errno.
        const int error = errno;
        Safe_File::Abandon(replacement);
        ::close(replacement.fd);
        Failed(error, 7);
    }
    // The members change only after each step has succeeded, so a failed Open leaves the object
    // closed.
    file_ = file;
    target_ = target;
    replacement_ = std::move(replacement);
    failed_ = 0;
}

void Replacement_File::Write(const void* data, size_t count) {
    if (file_ == nullptr) Disk_Failed(10);
    // Success may only mean that the bytes reached the buffer; a full disk can first show up in
    // Commit.
    if (count > 0 && std::fwrite(data, 1, count, file_) != count) {
        failed_ = errno != 0 ? errno : EIO;
        Failed(failed_, 11);
    }
}

void Replacement_File::Put(unsigned char byte) {
    if (file_ == nullptr) Disk_Failed(12);
    if (std::fputc(byte, file_) == EOF) {
        failed_ = errno != 0 ? errno : EIO;
        Failed(failed_, 13);
    }
}

void Replacement_File::Write_At(long offset, const void* data, size_t count) {
    if (file_ == nullptr) Disk_Failed(14);
    // The last seek returns to the end, so later writes append again instead of overwriting what
    // follows the patch.
    const bool written = std::fseek(file_, offset, SEEK_SET) == 0 && std::fwrite(data, 1, count, file_) == count &&
                         std::fseek(file_, 0, SEEK_END) == 0;
    if (!written) {
        failed_ = errno != 0 ? errno : EIO;
        Failed(failed_, 15);
    }
}

void Replacement_File::Commit() {
    if (file_ == nullptr) Disk_Failed(20);
    std::FILE* file = file_;
    // Cleared first, so the object counts as closed on every outcome and the destructor does
    // nothing more.
    file_ = nullptr;
    int error = failed_;
    // Empties the stdio buffer before Safe_File flushes the file, and both come before the rename.
    // The first error skips the steps after it and is the one reported.
    if (error == 0 && std::fflush(file) != 0) error = errno != 0 ? errno : EIO;
    if (error == 0) error = Safe_File::Flush(replacement_);
    if (error == 0) error = Safe_File::Rename(replacement_);
    // Closing the file releases the lock, after the rename.
    if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    if (error != 0) {
        Safe_File::Abandon(replacement_);
        throw Persist_Exceptions::DISK_ERROR(Failure_Reason::Raise_Point_Because("replacement_files", 21, error));
    }
}

void Replacement_File::Discard() noexcept {
    if (file_ == nullptr) return;
    // Removed before fclose, while the lock is still held.
    Safe_File::Abandon(replacement_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace Replacement_Files
