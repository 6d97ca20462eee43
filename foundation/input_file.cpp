#include "foundation/input_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/errors.hpp"

namespace Input_File {

Stream::Stream(const std::string& name) {
    do {
        fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    open_ = fd_ >= 0;
}

Stream::Stream(std::string_view text, In_Memory) : open_(true), at_end_(true), data_(text.data()), end_(text.size()) {}

Stream::~Stream() {
    if (fd_ >= 0) ::close(fd_);
}

bool Stream::Fill() {
    if (fd_ < 0 || at_end_) return false;
    ssize_t count;
    do {
        count = ::read(fd_, bytes_, sizeof bytes_);
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw DEVICE_ERROR();
    next_ = 0;
    end_ = static_cast<size_t>(count);
    at_end_ = count == 0;
    return count > 0;
}

bool Stream::Read_Line(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (next_ == end_ && !Fill()) return any;
        any = true;
        const char* const start = data_ + next_;
        const void* const lf = std::memchr(start, '\n', end_ - next_);
        if (lf != nullptr) {
            const size_t length = static_cast<size_t>(static_cast<const char*>(lf) - start);
            line.append(start, length);
            next_ += length + 1;
            return true;
        }
        line.append(start, end_ - next_);
        next_ = end_;
    }
}

}  // namespace Input_File
