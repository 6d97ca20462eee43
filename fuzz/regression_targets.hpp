// The fuzz targets as the regression runner (regression_main.cpp) knows them: each target's
// LLVMFuzzerTestOneInput compiled under a name of its own, and the table of them that the build
// writes (one row per fuzz/fuzz_*.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace Fuzz_Regression {

struct Target {
    const char* Name;  // the source's name without ".cpp": "fuzz_scale_file"
    int (*Entry)(const uint8_t* data, size_t size);
};

extern const Target Targets[];
extern const size_t Target_Count;

}  // namespace Fuzz_Regression
