// Shared by the bodies of Harmonicity (not for other modules): the raise points and the prime
// factorisation of one ratio.
#pragma once

#include <cstdint>

#include "analysis/harmonicity.hpp"
#include "model/pitches.hpp"

namespace Harmonicity::Internal {

[[noreturn]] void Argument_Error(const char* unit, int point);
[[noreturn]] void Prime_Error(const char* unit, int point);

// The exact value of P; a real pitch is HARMONICITY.ARGUMENT_ERROR of the given point.
Rational_Math_Lib::Rational Exact_Value(const Pitches::Pitch& p, const char* unit, int point);

// The distinct primes of n d in ascending order with their exponents (positive in n, negative
// in d). A ratio of two 32-bit integers has at most 15 distinct primes.
struct Ratio_Factors {
    static constexpr int Capacity = 24;
    int32_t Count = 0;
    int32_t Prime[Capacity] = {};
    int32_t Exponent[Capacity] = {};
};
// CONSTRAINT_ERROR for a negative n or d (0 counts as no factor).
Ratio_Factors Factorize(int32_t n, int32_t d);

}  // namespace Harmonicity::Internal
