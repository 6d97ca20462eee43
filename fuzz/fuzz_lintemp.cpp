// The temperament catalogue "lintemp.par": the input becomes the file of a temporary home
// directory, which the catalogue reads; every entry, its display
// line and its tests, the order by name, the search and the duplicate report are looked at.
#include <cstddef>
#include <cstdint>

#include "analysis/lintemps.hpp"
#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"

// Fuzz seeds: tests/data/lintemps tests/data/lintemps/bad fuzz/seeds/lintemp

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("lintemp.par", data, size);
    Lintemps::Reset();
    try {
        const int32_t count = Lintemps::Count();
        for (int32_t n = 1; n <= count; ++n) {
            (void)Lintemps::Get_Generator(n);
            (void)Lintemps::Entry_Name(Lintemps::Sorted_Entry(n));
            (void)Lintemps::Entry_Image(n, 300, true);
            (void)Lintemps::Has_Convergent_Divisions(12, 19, n);
            (void)Lintemps::Has_Step_Counts(5, 7, n);
        }
        (void)Lintemps::Find(Pitches::From_Fraction(3, 2), Pitches::Octave);
        (void)Lintemps::Duplicates_Text();
    } catch (const Orvel_Error& e) {
        // An entry that does not read, or the entry line beyond the catalogue's capacity.
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA", "LINTEMPS.OVERFLOW"});
    }
    return 0;
}
