// The calculator's units file "calcval.par": the input becomes the file of a temporary home
// directory, which the module reads; every entry is looked at.
// Fuzz seeds: data/calcval.par tests/data/calcval
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/calc_values.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("calcval.par", data, size);
    // Reading fails only by a failure of reading; every entry up to the count is found.
    Fuzz_Support::Try(
        [] {
            Calc_Values::Initialize();
            const int32_t count = Calc_Values::Count();
            if (count < 0 || count > Calc_Values::Max_Entries) abort();
            for (int32_t i = 1; i <= count; ++i) (void)Calc_Values::Message(i);
        },
        {"DEVICE_ERROR"});
    return 0;
}
