// Reads the synthesizer models from a file of the test's choice (the empty name: no file, the
// catalogue with its defaults only); when the test ends, the catalogue, the key values and the
// tuning program are set back to their state without a file.
#pragma once

#include <string>

#include "orvel_build_paths.h"
#include "tuning/tuning_standards.hpp"

class Synth_Par_File {
public:
    explicit Synth_Par_File(const std::string& file_name) {
        Tuning_Standards::Read_Synth_Par_From(file_name.empty() ? Missing() : file_name);
    }
    ~Synth_Par_File() {
        Tuning_Standards::Read_Synth_Par_From(Missing());
        Tuning_Standards::Preset = 0;
    }
    Synth_Par_File(const Synth_Par_File&) = delete;
    Synth_Par_File& operator=(const Synth_Par_File&) = delete;

    // The "synth.par" that ships with the program.
    static std::string Shipped() { return ORVEL_SOURCE_DIR "/data/synth.par"; }
    // A file that does not exist.
    static std::string Missing() { return ORVEL_TEST_DATA_DIR "/synth/no such file.par"; }
};
