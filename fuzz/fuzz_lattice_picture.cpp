// The lattice pictures of LATTICE/LOAD: the input becomes the picture file, read into a scale of
// a small capacity with exact factors and with real ones. The reader may fail only with the
// named errors its header lists (a binary file, a control character in a line, is
// INVALID_FILE_DATA).
// Fuzz seeds: tests/data/lattices tests/data/lattices/bad
#include <cstddef>
#include <cstdint>

#include "construct/make_scale.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz_Input_File::Scratch_File scratch;
    const std::string name = Fuzz_Input_File::Write(data, size, scratch);
    if (name.empty()) return 0;
    Scale_Bounded::Scale s(200);
    for (const Pitches::Pitch& vertical : {Pitches::From_Fraction(5, 4), Pitches::From_Octaves(0.3)}) {
        try {
            Make_Scale::Lattice_Picture(s, name, Pitches::From_Fraction(3, 2), vertical);
        } catch (const Orvel_Error& e) {
            // The reader's own errors (a binary line, a text without a tone), the line reader's and
            // the pitch arithmetic's.
            Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.OPEN_ERROR", "PERSIST_EXCEPTIONS.INVALID_FILE_DATA",
                                            "SCALE_BOUNDED.OVERFLOW", "DEVICE_ERROR",
                                            "CONSTRAINT_ERROR", "LINE_READER.LINE_TOO_LONG",
                                            "MATH_EXCEPTIONS.COMPUTE_ERROR"});
        }
    }
    return 0;
}
