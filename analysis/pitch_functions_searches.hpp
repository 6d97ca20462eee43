// Pitch functions, part four: two searches over ratios. Superparticular_Division writes an exact
// interval as a product of a given number of superparticular steps (n + 1)/n, as evenly as the
// steps allow; Simplest_Mapped_Ratio finds the ratio of fewest prime factors within a prime limit
// that an equal division maps to a given number of steps (with 0 steps: the simplest comma the
// division tempers out).
//
// Both searches check for a stop once per candidate (Control_C::Check_Break_Sometimes), and the
// stop passes to the caller.
#pragma once

#include <cstdint>

#include "foundation/rational_math_lib.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Pitch_Functions {

// Writes into R (1 .. N) the division of the exact interval P into N superparticular steps,
// largest first, whose smallest step is the largest possible (the most even one) among those with
// denominators up to a limit that grows with P and N; a superparticular P is divided
// arithmetically ((D + 1)/D ... (D + N)/(D + N - 1) with D = d N). Returns False, R unchanged,
// when there is no such division. ARGUMENT_ERROR "pitch_functions:191" for P up to 1/1 (and the
// error of Pitches::Rational_Value for a real P); COMPUTE_ERROR "pitch_functions:221" for an
// overflow or an R that does not hold 1 .. N.
bool Superparticular_Division(const Pitches::Pitch& p, int32_t n, Scale_Bounded::Pitch_Array& r);

// The ratio of least complexity (the sum of the magnitudes of its prime exponents, 2 included;
// the smaller ratio on a tie) among those whose primes are at most the smallest prime >= Limit,
// whose exponents are coprime, whose size lies within a window of the Steps-th step of the
// division of the period Period (a ratio, 2.0 for the octave) into Divisions steps, and which the
// division maps (prime by prime, each to its nearest number of steps) to exactly Steps steps.
// Numerator and denominator stay below 2**31 and the power of two at most 2**30. 2/1 when no
// ratio qualifies (callers treat a whole-number result as none). ARGUMENT_ERROR
// "pitch_functions:2071 instantiated at pitch_functions:2272" for a Limit below 2; a Limit
// beyond the prime table uses the whole table.
Rational_Math_Lib::Rational Simplest_Mapped_Ratio(double divisions, int32_t limit, double period, int32_t steps);

}  // namespace Pitch_Functions
