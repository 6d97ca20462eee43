// A home directory of the fuzz target's own (made once with mkdtemp and named by ORVEL_HOME), and
// a data file in it rewritten with every input, for readers that take their file from the home
// directory.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "settings/scale_home.hpp"

namespace Fuzz_Home {

// The home directory; made on the first call.
inline const std::string& Home() {
    static const std::string home = [] {
        std::string pattern = "/tmp/orvel-fuzz-home-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) abort();
        setenv("ORVEL_HOME", pattern.c_str(), 1);
        Scale_Home::Initialize();
        return pattern;
    }();
    return home;
}

// Writes the input as the home directory's file Name.
inline void Write(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream(Home() + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace Fuzz_Home
