// Pitch functions, part six: the usual text of a pitch in listings (an exact ratio with its size
// in cents, a real pitch as its cents) and the text of a size as a simple fraction. Pure
// functions; they never fail.
#pragma once

#include <string>

#include "model/pitches.hpp"

namespace Pitch_Functions {

// Pitches::Image (P, with unit, Decimals), and for an exact pitch "," and its cents with four
// decimals and the unit: " 3/2, 701.9550 cents" for 3/2; " 701.955 cents" for a real 701.955
// cents with 3 decimals.
std::string Pitch_Image(const Pitches::Pitch& p, int decimals);
// The ratio with denominator at most 999 within 1.0e-6 of X, as " 7/12" for 7/12 (the blank of
// Scale_Math::Rational_Image); empty when there is none.
std::string Log_Fraction_Image(double x);

}  // namespace Pitch_Functions
