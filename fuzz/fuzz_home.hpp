// A home directory of the fuzz target's own (made once with mkdtemp, in memory (/dev/shm) where
// the machine has it, named by ORVEL_HOME and removed when the program ends), and a data file in
// it rewritten with every input, for readers that take their file from the home directory. In
// memory, a reader that writes its file back safely (written, synced, renamed) costs no disk.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/scale_home.hpp"

namespace Fuzz_Home {

struct Directory {
    std::string path;
    Directory() {
        path = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/orvel-fuzz-home-XXXXXX" : "/tmp/orvel-fuzz-home-XXXXXX";
        if (::mkdtemp(path.data()) == nullptr) abort();
        setenv("ORVEL_HOME", path.c_str(), 1);
        Scale_Home::Initialize();
    }
    ~Directory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The home directory; made on the first call.
inline const std::string& Home() {
    static const Directory home;
    return home.path;
}

// Writes the input as the home directory's file Name.
inline void Write(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream(Home() + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace Fuzz_Home
