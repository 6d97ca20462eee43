#include "foundation/input_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ios>

namespace Input_File {

Stream::Stream(const std::string& name) : stream_(&buffer_) {
    do {
        buffer_.fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    } while (buffer_.fd < 0 && errno == EINTR);
    if (buffer_.fd < 0) stream_.setstate(std::ios::failbit);
}

Stream::~Stream() {
    if (buffer_.fd >= 0) ::close(buffer_.fd);
}

Stream::Buffer::int_type Stream::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (fd < 0) return traits_type::eof();
    ssize_t count;
    do {
        count = ::read(fd, bytes, sizeof bytes);
    } while (count < 0 && errno == EINTR);
    // The stream turns an exception of its buffer into its badbit.
    if (count < 0) throw std::ios_base::failure("read failed");
    if (count == 0) return traits_type::eof();
    setg(bytes, bytes, bytes + count);
    return traits_type::to_int_type(*gptr());
}

}  // namespace Input_File
