#include "foundation/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/os_command.hpp"

namespace File_Access {

bool Unreadable(const std::string& given) {
    if (given.empty()) return false;
    const std::string name = Os_Command::Host_Path(given);
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) return errno == EACCES;
    if (S_ISDIR(status.st_mode)) return true;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

std::string Shown(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            shown += '^';
            shown += static_cast<char>(byte ^ 0x40);
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string_view Not_Opened(std::string_view missing, const std::string& name) {
    return Unreadable(name) ? "File cannot be read: " : missing;
}

bool Holds_Exactly(const std::string& given, std::string_view text) {
    const std::string name = Os_Command::Host_Path(given);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    if (error || size != text.size()) return false;
    std::ifstream in(name, std::ios::binary);
    std::string bytes(text.size(), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    return bytes == text && in.peek() == std::ifstream::traits_type::eof();
}

std::optional<std::string> Why_Not_Used(const std::string& name) {
    struct stat status {};
    if (::stat(Os_Command::Host_Path(name).c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return "File cannot be read: " + Shown(name);
    }
    if (S_ISDIR(status.st_mode)) return "File cannot be read: " + Shown(name);
    const int fd = ::open(Os_Command::Host_Path(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return "File cannot be read: " + Shown(name);
    ::close(fd);
    return "Error in file format of " + Shown(name);
}

std::string Why_Not_Read(const std::string& name) {
    if (std::optional<std::string> why = Why_Not_Used(name)) return std::move(*why);
    return "File not found: " + Shown(name);
}

}  // namespace File_Access
