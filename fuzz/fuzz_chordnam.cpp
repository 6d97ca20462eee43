// The chord catalogue "chordnam.par": the input becomes the file of a temporary home directory,
// which the catalogue reads; every entry is looked at and searched for.
// Fuzz seeds: tests/data/chords tests/data/chords/bad fuzz/seeds/chordnam
#include <cstddef>
#include <cstdint>

#include "analysis/chords.hpp"
#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("chordnam.par", data, size);
    Chords::Initialize();
    try {
        const int32_t count = Chords::Count();
        Chords::Pitch_Array out(1, Chords::Max_Chord_Size());
        for (int32_t n = 1; n <= count; ++n) {
            (void)Chords::Chord_Line(n);
            (void)Chords::Chord_Name(n);
            (void)Chords::Chord_Size(n);
            (void)Chords::Chord_Span(n);
            (void)Chords::Chord_Prime_Limit(n);
            (void)Chords::Sorted_Entry(n);
            try {
                (void)Chords::Chord_Image(n);
            } catch (const CONSTRAINT_ERROR&) {
                // An image beyond 512 characters.
            }
            const int32_t last = Chords::Get_Chord_Pitches(n, out);
            Chords::Pitch_Array tones(1, last);
            for (int32_t j = 1; j <= last; ++j) tones(j) = out(j);
            if (Chords::Find_Chord(tones) == 0) __builtin_trap();  // every entry finds itself or an equal one
        }
        (void)Chords::Find_By_Name("maj*", 0, out);
    } catch (const Orvel_Error& e) {
        // A malformed entry or directive; nothing else fails.
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA"});
    }
    return 0;
}
