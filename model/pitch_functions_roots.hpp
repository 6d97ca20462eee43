// Pitch functions, part two: the pitch at which a polynomial vanishes. Integer_Polynomial_Root
// takes the coefficients of a polynomial with integer powers in the ratio (or in the size in
// octaves); Polynomial_Root a sum of real powers of the ratio. Both search a 1000-wide interval
// with the safeguarded Newton iteration of Roots::Find and, when that interval has no sign change
// or cannot be evaluated, halve it towards its lower end, 32 tries in all.
//
// PITCH_FUNCTIONS.NO_ROOT reports that no root was found. No cancellation check is made: the
// work is bounded (32 tries of at most 100 iterations).
#pragma once

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "model/pitches.hpp"

namespace Pitch_Functions {

ORVEL_ERROR(NO_ROOT, "PITCH_FUNCTIONS.NO_ROOT");

// The root of p (x) = sum of c (k) x**k over k = First .. Last of Coefficients (powers below
// First absent), searched in Start .. Start + 1000; for a Start of 0.0 in 0 .. 1000, or with
// Octaves in -128 .. 872. With Octaves the root is a size in octaves and the result 2**root;
// otherwise the root is the ratio. NO_ROOT "pitch_functions:1497" when no root was found;
// COMPUTE_ERROR when the last interval could not be evaluated; CONSTRAINT_ERROR for a negative
// ratio and for Coefficients with a negative first index or none.
Pitches::Pitch Integer_Polynomial_Root(const Indexed_Vector<double>& coefficients, double start, bool octaves);

// The root in Start .. Start + 1000 of q (x) = c (0) + sum of c (i) x**e (i) over i = 1 .. N,
// Coefficients indexed 0 .. N and Exponents 1 .. N (ARGUMENT_ERROR "pitch_functions:1530" when
// their last indices differ or Coefficients does not hold the index 0). NO_ROOT
// "pitch_functions:1547" when no root was found; COMPUTE_ERROR "pitch_functions:1549" for a
// negative root; ARGUMENT_ERROR "pitch_functions:1551" for a negative x raised to a power that is
// not whole; COMPUTE_ERROR when the last interval could not be evaluated.
Pitches::Pitch Polynomial_Root(const Indexed_Vector<double>& coefficients, const Indexed_Vector<double>& exponents,
                               double start);

}  // namespace Pitch_Functions
