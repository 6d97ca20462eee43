#include "foundation/replacement_files.hpp"

#include <unistd.h>

#include <cerrno>

#include "foundation/errors.hpp"

namespace Replacement_Files {

namespace {

[[noreturn]] void Open_Failed(int point) { throw Persist_Exceptions::OPEN_ERROR(Raise_Point("replacement_files", point)); }
[[noreturn]] void Disk_Failed(int point) { throw Persist_Exceptions::DISK_ERROR(Raise_Point("replacement_files", point)); }

// Whether an error number says that the name itself was refused (rather than the permission, the
// device or the space).
bool Is_Name_Error(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EISDIR || error == ELOOP;
}

[[noreturn]] void Failed(int error, int point) {
    if (Is_Name_Error(error)) Open_Failed(point);
    Disk_Failed(point);
}

}  // namespace

void Replacement_File::Open(const std::string& target) {
    if (file_ != nullptr) Disk_Failed(1);
    if (target.empty() || target.back() == '/') Open_Failed(2);
    Safe_File::Replacement replacement;
    if (const int error = Safe_File::Begin(target, replacement)) Failed(error, 3);
    std::FILE* file = ::fdopen(replacement.fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        Safe_File::Abandon(replacement);
        ::close(replacement.fd);
        Failed(error, 7);
    }
    file_ = file;
    target_ = target;
    replacement_ = std::move(replacement);
    failed_ = false;
}

void Replacement_File::Write(const void* data, size_t count) {
    if (file_ == nullptr) Disk_Failed(10);
    if (count > 0 && std::fwrite(data, 1, count, file_) != count) {
        failed_ = true;
        Disk_Failed(11);
    }
}

void Replacement_File::Put(unsigned char byte) {
    if (file_ == nullptr) Disk_Failed(12);
    if (std::fputc(byte, file_) == EOF) {
        failed_ = true;
        Disk_Failed(13);
    }
}

void Replacement_File::Commit() {
    if (file_ == nullptr) Disk_Failed(20);
    std::FILE* file = file_;
    file_ = nullptr;
    bool written = !failed_ && std::fflush(file) == 0 && Safe_File::Flush(replacement_) == 0;
    written = written && Safe_File::Rename(replacement_) == 0;
    // Closing the file releases the lock, after the rename.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        Safe_File::Abandon(replacement_);
        Disk_Failed(21);
    }
}

void Replacement_File::Discard() noexcept {
    if (file_ == nullptr) return;
    Safe_File::Abandon(replacement_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace Replacement_Files
