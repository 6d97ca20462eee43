#include "foundation/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace File_Access {

bool Unreadable(const std::string& name) {
    if (name.empty()) return false;
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) return errno == EACCES;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

std::string_view Not_Opened(std::string_view missing, const std::string& name) {
    return Unreadable(name) ? "File cannot be read: " : missing;
}

}  // namespace File_Access
