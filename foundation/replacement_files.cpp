#include "foundation/replacement_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "foundation/errors.hpp"

namespace Replacement_Files {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Open_Failed(int point) { throw Persist_Exceptions::OPEN_ERROR(Raise_Point("replacement_files", point)); }
[[noreturn]] void Disk_Failed(int point) { throw Persist_Exceptions::DISK_ERROR(Raise_Point("replacement_files", point)); }

// Whether an error number says that the name itself was refused (rather than the permission, the
// device or the space).
bool Is_Name_Error(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EISDIR || error == ELOOP ||
           error == EINVAL;
}

[[noreturn]] void Failed(int error, int point) {
    if (Is_Name_Error(error)) Open_Failed(point);
    Disk_Failed(point);
}

mode_t New_File_Mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void Replacement_File::Open(const std::string& target) {
    if (file_ != nullptr) Disk_Failed(1);
    if (target.empty() || target.back() == '/') Open_Failed(2);
    std::string resolved = target;
    struct stat link {};
    if (::lstat(resolved.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        resolved = fs::weakly_canonical(fs::path(target), ec).string();
        if (ec) Open_Failed(3);
    }
    mode_t mode = New_File_Mode();
    struct stat info {};
    if (::stat(resolved.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) Open_Failed(4);
        if (!S_ISREG(info.st_mode) || ::access(resolved.c_str(), W_OK) != 0) Disk_Failed(5);
        mode = info.st_mode & 07777;
    }
    const fs::path directory = fs::path(resolved).parent_path();
    std::string temporary = (directory.empty() ? fs::path(".") : directory).string() + "/.orvel-new-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) Failed(errno, 6);
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        Failed(error, 7);
    }
    file_ = file;
    target_ = target;
    resolved_ = resolved;
    temporary_ = temporary;
    mode_ = mode;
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
    const int fd = ::fileno(file);
    bool written = !failed_ && std::fflush(file) == 0 && ::fchmod(fd, mode_) == 0 && ::fsync(fd) == 0;
    written = std::fclose(file) == 0 && written;
    written = written && ::rename(temporary_.c_str(), resolved_.c_str()) == 0;
    if (!written) {
        ::unlink(temporary_.c_str());
        Disk_Failed(21);
    }
}

void Replacement_File::Discard() noexcept {
    if (file_ == nullptr) return;
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(temporary_.c_str());
}

}  // namespace Replacement_Files
