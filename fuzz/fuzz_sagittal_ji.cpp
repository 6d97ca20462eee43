// Fuzz target for the Sagittal symbol files of just intonation: the input becomes "sag_ji1.par"
// of a temporary home directory, which Read_Saj_Symbols reads; it fails only with its file
// error, and every symbol read is looked at. The other JI files ("sag_12r.par" and the rest)
// are read by the same reader.
// Fuzz seeds: data/sag_ji1.par data/sag_12r.par fuzz/seeds/sagittal_ji
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        (void)Fuzz_Home::Home();
        Pitch_Notations::Initialize();
        return true;
    }();
    (void)started;
    Fuzz_Home::Write("sag_ji1.par", data, size);
    Fuzz_Support::Try(
        [] {
            Pitch_Notations::Read_Saj_Symbols("sag_ji1.par");
            for (int k = 1; k <= Pitch_Notations::Saj_Count(); ++k) (void)Pitch_Notations::Saj_Symbol_Text(k);
        },
        {"PITCH_NOTATIONS.SAG_FILE_ERROR"});
    return 0;
}
