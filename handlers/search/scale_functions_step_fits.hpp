// The fits of a scale by numbers that FIT, FIT/MINIMAX, FIT/ARITHMETIC and FIT/LINEAR list:
// equal temperaments of any step size (the degrees mapped to whole step counts), arithmetic
// sequences of frequency ratios, and fundamentals of which the degrees are nearly harmonics.
//
// Each is a command handler taking the parameter texts as typed; each writes one output unit and
// changes no scale (FIT/LINEAR with a maximum deviation sets pitch memory 0). A range or overflow
// failure of the arithmetic is Math_Exceptions::COMPUTE_ERROR; a scale that cannot be fitted
// (a unison or descending degree for FIT, no degree above 1/1 for FIT/ARITHMETIC) is
// Scale_Functions::ARGUMENT_ERROR. The stop key ends each search ("Cancelled").
#pragma once

#include <string_view>

namespace Scale_Functions {

// FIT [maximum deviation] [scale] and FIT/MINIMAX: the least-squares step of the mapping
// "degree k is k steps" ("linear LS approximation:", and with Minimax "linear MM
// approximation:"), "scale is equal tempered" when it fits within 1e-9, else every
// non-decreasing mapping of coprime step counts that improves on the best so far, or with a
// maximum deviation (a pitch, "5.0" is 5 cents) every one within it: the mapping, the "LS " (and
// "MM ") line and the catalogue name of its step pattern. A one-note scale writes the one line
// "linear approximation: ... Dev: 0.0 cents".
void Show_Fit_Approximations(std::string_view P1, std::string_view P2, bool Minimax);

// FIT/ARITHMETIC [scale]: for common differences d = 1, 2, ... the sequences (a + k d) / a
// nearest to the frequency ratios of degrees 1 .. n, each new best by the sum of squares
// (" 4+1*n  RMS diff: ...") and by the largest deviation (" 4+1*n  Max. dev: ..."). A scale
// that is not an arithmetic sequence first writes "Scale is not an arithmetic sequence" and
// stops once the improvements become small.
void Show_Series_Approximations(std::string_view P1);

// FIT/LINEAR [maximum deviation] [scale]: the multipliers g (1 <= g < 15000) that bring g times
// every ratio (1/1 included) nearest to whole numbers, each one reducing the largest deviation:
// "1 / g  Max. dev: ... cents". With a maximum deviation only those within it are written, and
// pitch memory 0 becomes 1/round (g) of the first one written (unchanged when none is).
void Show_Fit_Lin_Approximations(std::string_view P1, std::string_view P2);

}  // namespace Scale_Functions
