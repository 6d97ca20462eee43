// A home directory of the fuzz target's own (a scratch directory, fuzz_scratch_directory.hpp,
// named by ORVEL_HOME), and a data file in it rewritten with every input, for readers that take
// their file from the home directory.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_scratch_directory.hpp"
#include "settings/scale_home.hpp"

namespace Fuzz_Home {

struct Home_Directory : Fuzz_Scratch::Directory {
    Home_Directory() : Directory("orvel-fuzz-home") {
        setenv("ORVEL_HOME", path.c_str(), 1);
        Scale_Home::Initialize();
    }
};

// The home directory; made on the first call.
inline const std::string& Home() {
    static const Home_Directory home;
    return home.path;
}

// Writes the input as the home directory's file Name.
inline void Write(const std::string& name, const uint8_t* data, size_t size) {
    (void)Fuzz_Input_File::Write_File(Home() + "/" + name, data, size);
}

}  // namespace Fuzz_Home
