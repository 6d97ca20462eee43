// The file through which a fuzz target hands its input to a reader that takes a file name: made
// once with mkstemps, in memory (/dev/shm) where the machine has it, and rewritten for every input.
// A reader that completes names with a default extension is given a file with its extension.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Fuzz_Input_File {

// The file's name; the file is removed when the program ends.
struct Scratch_File {
    std::string name;
    explicit Scratch_File(const std::string& extension = {}) {
        std::string pattern = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/orvel-fuzz-XXXXXX" : "/tmp/orvel-fuzz-XXXXXX";
        if (!extension.empty()) pattern += "." + extension;
        const int fd = ::mkstemps(pattern.data(), extension.empty() ? 0 : static_cast<int>(extension.size() + 1));
        if (fd < 0) return;
        ::close(fd);
        name = pattern;
    }
    ~Scratch_File() {
        if (!name.empty()) ::unlink(name.c_str());
    }
};

// Writes the bytes as the whole of file Name; false when that fails. Written with the system's
// calls: a stdio or file stream would take a buffer (and a FILE) from the allocator for every
// input, and the input is written at once anyway.
inline bool Write_File(const std::string& name, const uint8_t* data, size_t size) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = true;
    for (size_t done = 0; written && done < size;) {
        const ssize_t count = ::write(fd, data + done, size - done);
        if (count > 0)
            done += static_cast<size_t>(count);
        else if (count < 0 && errno == EINTR)
            continue;
        else
            written = false;
    }
    return ::close(fd) == 0 && written;
}

// Writes the input into the file and returns its name; the empty text when that fails.
inline std::string Write(const uint8_t* data, size_t size, const Scratch_File& scratch) {
    const std::string& name = scratch.name;
    if (name.empty()) return name;
    return Write_File(name, data, size) ? name : std::string();
}

inline std::string Write(const uint8_t* data, size_t size) {
    static const Scratch_File scratch;
    return Write(data, size, scratch);
}

// The same with a file named with Extension ("orv"), made once per target.
inline std::string Write_With_Extension(const uint8_t* data, size_t size, const char* extension) {
    static const Scratch_File scratch(extension);
    return Write(data, size, scratch);
}

}  // namespace Fuzz_Input_File
