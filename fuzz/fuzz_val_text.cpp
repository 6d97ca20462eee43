// Fuzz target for the typed val of the tempering by a val: every line of the input is read as a
// val ("12 19 28", entries ratios or decimal numbers) and tempers a small just scale, for the
// periods 2/1, 3/1 and 3/2. A val either re-tunes the scale to finite sizes or fails with an
// error the header lists, and a failure leaves the scale as it was.
// Fuzz seeds: fuzz/seeds/val_text
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "construct/scale_manipulations.hpp"
#include "foundation/text.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

using Fuzz_Support::Check;

Scale_Bounded::Scale Just_Scale() {
    Scale_Bounded::Scale s(16);
    for (const char* degree : {"9/8", "5/4", "4/3", "3/2", "7/4", "15/8", "2/1", "3/1"})
        Scale_Bounded::Append(s, Pitches::Value(degree));
    return s;
}

bool Same(const Scale_Bounded::Scale& a, const Scale_Bounded::Scale& b) {
    if (a.Count() != b.Count()) return false;
    for (int32_t d = 0; d <= a.Count(); ++d)
        if (!Pitches::Identical(Scale_Bounded::Pitch_Of(a, d), Scale_Bounded::Pitch_Of(b, d))) return false;
    return true;
}

void Read(std::string_view line) {
    static const Scale_Bounded::Scale original = Just_Scale();
    for (const char* period : {"2/1", "3/1", "3/2"}) {
        Scale_Bounded::Scale s = original;
        try {
            Scale_Manipulations::Project_Val(s, Text_View(line), Pitches::Value(period));
        } catch (const Orvel_Error& e) {
            Fuzz_Support::Expect_Listed(
                e, {"SCALE_UTILITIES.ARGUMENT_ERROR", "MATH_EXCEPTIONS.COMPUTE_ERROR", "CONSTRAINT_ERROR"});
            Check(Same(s, original), "a failed val leaves the scale unchanged");
            continue;
        }
        Check(s.Count() == original.Count(), "a val keeps the count");
        for (int32_t d = 1; d <= s.Count(); ++d)
            Check(std::isfinite(Scale_Bounded::Octaves_Of(s, d)), "a tempered degree has a finite size");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Support::For_Each_Line(data, size, Read);
    return 0;
}
