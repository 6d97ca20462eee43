// The mode catalogue "modenam.par": the input becomes the file of a temporary home directory,
// which the catalogue reads and every entry of which is looked at.
// Fuzz seeds: fuzz/seeds/modenam tests/data/modes tests/data/modes/bad
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/modes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("modenam.par", data, size);
    Modes::Initialize();
    try {
        const int32_t count = Modes::Count();
        for (int32_t n = 1; n <= count; ++n) {
            (void)Modes::Mode_Line_Image(n, true);
            (void)Modes::Mode_Properties(n);
            (void)Modes::Name_Resembles(n, "dorian");
        }
        Modes::Step_Array out(1, Modes::Max_Mode_Size());
        (void)Modes::Find_Mode("dor*", 12, out);
    } catch (const Orvel_Error& e) {
        // A malformed entry, step sums beyond the 32-bit range, an image with its sum longer
        // than Steps_Image allows (a mode of one step of ten digits), or a name looked up in a
        // catalogue that gives no entries.
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA", "CONSTRAINT_ERROR", "MODES.OVERFLOW",
                                        "MODES.NO_CATALOGUE"});
    }
    return 0;
}
