// A file opened for reading with the host's open and read through one buffer of its own, as a
// std::istream: what std::ifstream gives, without the C library's FILE and its allocations, for
// readers that open many small files (the scale files of a directory). A failed read sets the
// stream's badbit, as it does for std::ifstream.
#pragma once

#include <istream>
#include <streambuf>
#include <string>

namespace Input_File {

class Stream {
public:
    // Opens the named file; Is_Open tells whether that worked.
    explicit Stream(const std::string& name);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool Is_Open() const { return buffer_.fd >= 0; }
    std::istream& In() { return stream_; }

private:
    struct Buffer final : std::streambuf {
        int fd = -1;
        char bytes[8192];
        int_type underflow() override;
    };
    Buffer buffer_;
    std::istream stream_;
};

}  // namespace Input_File
