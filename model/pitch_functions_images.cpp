/*
 * Builds listing texts by combining the image functions of the pitch and scale modules.
 */
#include "model/pitch_functions_images.hpp"

#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Pitch_Functions {

std::string Pitch_Image(const Pitches::Pitch& p, int decimals) {
    std::string text = Pitches::Image(p, true, decimals);
    // A real pitch already shows cents, so only an exact one gets them added.
    if (p.Is_Rational()) text += "," + Scale_Math::Cents_Image(Pitches::Log2_Of(p), 4, true);
    return text;
}

std::string Log_Fraction_Image(double x) {
    // An empty result means no ratio was found, not an error.
    const Scale_Math::Ratio_Found found = Scale_Math::Ratio_Within(x, 999, 1.0e-6, Rational_Math_Lib::Rational{0, 1});
    return found.Found ? Scale_Math::Rational_Image(found.Ratio) : std::string();
}

}  // namespace Pitch_Functions
