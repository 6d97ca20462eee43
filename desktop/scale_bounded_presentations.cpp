/*
 * Presents a scale as a chord of whole numbers, finds the degree that bears a note name, and keeps
 * the line width, read from the settings on first use.
 */
#include "desktop/scale_bounded_presentations.hpp"

#include <sstream>

#include "analysis/harmonicity.hpp"
#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Bounded::Presentations {

namespace {
int32_t line_length = 0;
}  // namespace

void Initialize() { line_length = Scale_Parameters::Max_Line_Length(); }

int32_t Line_Length() {
    // 0 marks a width not read yet.
    if (line_length == 0) Initialize();
    return line_length;
}

std::string Chord_Image(const Scale& s) {
    try {
        const Pitch_Array degrees = To_Array(s);
        // The common multiple itself stands for degree 0: with 5/4 and 3/2 it is 4, and the loop
        // adds 5 * (4 / 4) = 5 and 3 * (4 / 2) = 6.
        const int32_t lcm = Harmonicity::Denominators_Lcm(degrees);
        std::string image = Int_Utilities::Image(lcm);
        for (int32_t i = degrees.First(); i <= degrees.Last(); ++i) {
            const Rational_Math_Lib::Rational r = degrees(i).Exact();
            std::string term = Int_Utilities::Image(Checked::Mul(r.Numerator, lcm / r.Denominator));
            // The image starts with a blank, which becomes the separator.
            term[0] = ':';
            image += term;
        }
        return image;
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }
    return {};
}

int32_t Degree_Of_Name(Text_View name, const Scale& s, const Pitch& offset, double tolerance,
                       Pitch_Notations::Notation_Code system) {
    for (int32_t d = 0; d <= s.Count(); ++d) {
        // A note name may hold several words; each is compared alone.
        std::istringstream words(Pitch_Notations::Note_Name(Pitch_Of(s, d), system, offset, tolerance));
        for (std::string word; words >> word;)
            if (String_Utilities::Equal(word, name, false)) return d;
    }
    // Reached only when no word matched, so a plain name wins over a full one.
    for (int32_t d = -s.Count(); d <= 2 * s.Count(); ++d) {
        const std::string full = Pitch_Notations::Pitch_Name(Pitch_Of(s, d), system, offset, tolerance);
        if (String_Utilities::Equal(String_Utilities::Trim(' ', Text_View(full)), name, false)) return d;
    }
    throw NOT_FOUND(Raise_Point("scale_bounded-presentations", 494));
}

}  // namespace Scale_Bounded::Presentations
