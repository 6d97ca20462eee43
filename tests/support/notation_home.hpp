// Points the home directory at a directory of the test's choice and sets the notation module up
// afresh from it; when the test ends, the home directory and the module are set up again
// without it.
#pragma once

#include <stdlib.h>

#include <string>

#include "notation/pitch_notations.hpp"
#include "settings/scale_home.hpp"
#include "orvel_build_paths.h"

class Notation_Home {
public:
    explicit Notation_Home(const std::string& directory) {
        setenv("ORVEL_HOME", directory.c_str(), 1);
        Scale_Home::Initialize();
        Pitch_Notations::Initialize();
    }
    ~Notation_Home() {
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
        Pitch_Notations::Initialize();
    }
    Notation_Home(const Notation_Home&) = delete;
    Notation_Home& operator=(const Notation_Home&) = delete;

    // The data directory that ships with the program.
    static std::string Shipped() { return ORVEL_SOURCE_DIR "/data"; }
};
