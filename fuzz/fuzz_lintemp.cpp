// The temperament catalogue "lintemp.par": the input becomes the file of a temporary home
// directory, which the catalogue reads; every entry and the order by name are looked at.
#include <cstddef>
#include <cstdint>

#include "analysis/lintemps.hpp"
#include "fuzz/fuzz_home.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("lintemp.par", data, size);
    Lintemps::Reset();
    try {
        const int32_t count = Lintemps::Count();
        for (int32_t n = 1; n <= count; ++n) {
            (void)Lintemps::Get_Generator(n);
            (void)Lintemps::Entry_Name(Lintemps::Sorted_Entry(n));
        }
    } catch (const Orvel_Error&) {
    }
    return 0;
}
