#include "foundation/safe_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "foundation/os_command.hpp"

namespace Safe_File {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail_Open(int error) {
    if (error == ENAMETOOLONG) throw Name_Too_Long(std::strerror(error));
    // A full disk refuses the temporary file too: that is a failed write, not a refused name.
    if (error == ENOSPC || error == EDQUOT) throw Write_Error(std::strerror(error));
    throw Open_Error(std::strerror(error));
}

// Closes a descriptor when it is left.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Close() {
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

bool Write_All(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

mode_t New_File_Mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Removes the temporary files of our naming in Directory that no save holds any more: a regular
// file of ours that can be locked is one whose writer ended without renaming it.
void Remove_Stale_Temporaries(const std::string& directory) {
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return;
    const uid_t me = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view simple(entry->d_name);
        if (simple.size() != Temporary_Prefix.size() + 6 || simple.substr(0, Temporary_Prefix.size()) != Temporary_Prefix)
            continue;
        const std::string path = directory + "/" + std::string(simple);
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == me &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// Whether the open file FD is the one that Name names.
bool Still_Named(int fd, const std::string& name) {
    struct stat open_file, named;
    return ::fstat(fd, &open_file) == 0 && ::stat(name.c_str(), &named) == 0 && open_file.st_dev == named.st_dev &&
           open_file.st_ino == named.st_ino;
}

// How often a save makes a temporary file that others keep removing before it gives up.
constexpr int Temporary_Attempts = 16;

}  // namespace

std::string Replaced_File(const std::string& given) {
    const std::string name = Os_Command::Host_Path(given);
    struct stat link;
    if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(fs::path(name), ec);
    if (ec) Fail_Open(ec.value());
    return target.string();
}

int Begin(const std::string& given, Replacement& replacement) {
    if (given.empty()) return ENOENT;
    const std::string name = Os_Command::Host_Path(given);
    std::string target = name;
    struct stat link;
    if (::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        target = fs::weakly_canonical(fs::path(name), ec).string();
        if (ec) return ec.value();
    }
    mode_t mode = New_File_Mode();
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return EISDIR;
        if (!S_ISREG(info.st_mode)) return EINVAL;
        if (::access(target.c_str(), W_OK) != 0) return errno;
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return errno;
    }
    std::string directory = fs::path(target).parent_path().string();
    if (directory.empty()) directory = ".";
    Remove_Stale_Temporaries(directory);

    std::string temporary;
    int fd = -1;
    // A save beside this one (another thread or program) may find the new file between its
    // making and its lock, take it for a killed save's and remove it; a file that no longer
    // bears its name once locked is given up, and another one made.
    for (int attempt = 1; fd < 0; ++attempt) {
        if (attempt > Temporary_Attempts) return EBUSY;
        temporary = directory + "/" + std::string(Temporary_Prefix) + "XXXXXX";
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) return errno;
        // The lock tells a later save that this file is being written; it is held until the rename.
        ::flock(fd, LOCK_EX);
        if (!Still_Named(fd, temporary)) {
            ::close(fd);
            fd = -1;
        }
    }
    replacement.fd = fd;
    replacement.temporary = std::move(temporary);
    replacement.target = std::move(target);
    replacement.directory = std::move(directory);
    replacement.mode = mode;
    return 0;
}

int Flush(const Replacement& replacement) {
    if (::fchmod(replacement.fd, replacement.mode) != 0 || ::fsync(replacement.fd) != 0) return errno;
    return 0;
}

int Rename(Replacement& replacement) {
    if (::rename(replacement.temporary.c_str(), replacement.target.c_str()) != 0) {
        const int error = errno;
        Abandon(replacement);
        return error;
    }
    replacement.temporary.clear();
    // The rename itself reaches the disk with the directory.
    const int directory_fd = ::open(replacement.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_fd >= 0) {
        ::fsync(directory_fd);
        ::close(directory_fd);
    }
    return 0;
}

void Abandon(Replacement& replacement) noexcept {
    if (!replacement.temporary.empty()) ::unlink(replacement.temporary.c_str());
    replacement.temporary.clear();
}

void Replace(const std::string& name, std::string_view text) {
    Replacement replacement;
    if (const int error = Begin(name, replacement)) Fail_Open(error);
    Descriptor fd(replacement.fd);
    if (!Write_All(fd.Get(), text)) {
        const int error = errno;
        Abandon(replacement);
        throw Write_Error(std::strerror(error));
    }
    if (const int error = Flush(replacement)) {
        Abandon(replacement);
        throw Write_Error(std::strerror(error));
    }
    if (const int error = Rename(replacement)) Fail_Open(error);
}

}  // namespace Safe_File
