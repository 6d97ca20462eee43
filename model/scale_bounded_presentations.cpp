/*
 * Writes a scale as a chord of whole numbers, such as 4:5:6:8, and keeps a line length taken from
 * the scale parameters.
 */
#include "model/scale_bounded_presentations.hpp"

#include "analysis/harmonicity.hpp"
#include "command/scale_parameters.hpp"
#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"

namespace Scale_Bounded::Presentations {

namespace {
// 0 means not fetched yet: Line_Length then calls Initialize, which can also be called again to
// refresh the value.
int32_t line_length = 0;
}  // namespace

void Initialize() { line_length = Scale_Parameters::Max_Line_Length(); }

int32_t Line_Length() {
    if (line_length == 0) Initialize();
    return line_length;
}

std::string Chord_Image(const Scale& s) {
    try {
        const Pitch_Array degrees = To_Array(s);
        const int32_t lcm = Harmonicity::Denominators_Lcm(degrees);
        // To_Array leaves out degree 0, so the common denominator itself stands for 1/1: 5/4, 3/2,
        // 2/1 give 4, then 5, 6, 8.
        std::string image = Int_Utilities::Image(lcm);
        for (int32_t i = degrees.First(); i <= degrees.Last(); ++i) {
            const Rational_Math_Lib::Rational r = degrees(i).Exact();
            std::string term = Int_Utilities::Image(Checked::Mul(r.Numerator, lcm / r.Denominator));
            // The colon overwrites the leading blank of the number's image.
            term[0] = ':';
            image += term;
        }
        return image;
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }
    // Reached only after one of the three errors above; other exceptions pass to the caller.
    return {};
}

}  // namespace Scale_Bounded::Presentations
