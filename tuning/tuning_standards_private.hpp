// The catalogue's state, shared by the queries and the reader of "synth.par".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tuning/tuning_standards.hpp"

namespace Tuning_Standards {

struct Catalogue_State {
    std::array<Synth_Model, Max_Synth_Models + 1> records;  // record 0 is model 0
    std::array<uint8_t, Template_Pool_Size + 1> pool{};     // positions 1 .. 512
    int32_t pool_last = 0;
    int count = 0;        // Synth_Model_Count
    bool loaded = false;  // Synth_Par_Loaded
    std::string file_name;  // the file last read (empty before any reading)
};

// The state before any file is read: record 0 with its defaults, every other record zero with
// an all-blank name, an empty pool, no models.
Catalogue_State Fresh_Catalogue();
// The one program-wide catalogue.
Catalogue_State& Catalogue();

}  // namespace Tuning_Standards
