// Fuzz target for the scale-file reader: the input is read as a ".orv" file. It must load or fail
// with an error that the reader lists; a scale that loads must save (every pitch read can be
// written) and load back with the same count and the same exact pitches.
// Fuzz seeds: tests/data/scales tests/data/scales/bad
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/text.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/scale_file.hpp"

namespace {

using Fuzz_Support::Check;

constexpr int32_t Capacity = 500;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = Fuzz_Input_File::Write_With_Extension(data, size, "orv");
    if (name.empty()) return 0;
    Scale_Bounded::Scale scale(Capacity);
    Text description{std::string(200, ' ')};
    try {
        Scale_Bounded::Load(Text_View(name), scale, description);
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.OPEN_ERROR", "PERSIST_EXCEPTIONS.INVALID_FILE_DATA",
                                        "SCALE_BOUNDED.OVERFLOW", "LINE_READER.LINE_TOO_LONG"});
        return 0;
    }
    Check(scale.Count() >= 0 && scale.Count() <= Capacity, "the count lies inside the capacity");
    Scale_Bounded::Save(scale, Text_View("output.orv"), Text_View("fuzz"));
    Scale_Bounded::Scale again(Capacity);
    Scale_Bounded::Load(Text_View("output.orv"), again, description);
    Check(again.Count() == scale.Count(), "a saved scale loads back with its count");
    const Scale_Bounded::Pitch_Array first = Scale_Bounded::To_Array(scale);
    const Scale_Bounded::Pitch_Array second = Scale_Bounded::To_Array(again);
    for (int32_t d = 1; d <= first.Last(); ++d) {
        if (first(d).Is_Rational()) Check(second(d).Is_Rational() && first(d).Exact() == second(d).Exact(), "exact pitches load back");
    }
    return 0;
}
