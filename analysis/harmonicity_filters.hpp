// Prime limits and the Euler-Fokker genus test of sets of exact pitches, over the fixed table of
// the first 192 primes (2 .. 1163). The directory listings use them to select rational scales
// and complete genera. HARMONICITY.ARGUMENT_ERROR is the module's (harmonicity.hpp).
#pragma once

#include <array>
#include <cstdint>

#include "analysis/harmonicity.hpp"
#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/scale_bounded.hpp"

namespace Harmonicity {

// A number has a prime factor beyond the table in use.
ORVEL_ERROR(PRIME_ERROR, "HARMONICITY.PRIME_ERROR");

constexpr int Fixed_Prime_Count = 192;

// F(i), the i-th prime, for i = 1 .. 192; ARGUMENT_ERROR for another i.
int32_t Fixed_Prime(int i);

// Exponents(i - 1) := the exponent of F(i) in A (A >= 1); PRIME_ERROR when A has a prime factor
// beyond F(192), ARGUMENT_ERROR for A < 1.
using Prime_Exponents = std::array<int32_t, Fixed_Prime_Count>;
void Factorize_Fixed(int32_t a, Prime_Exponents& exponents);

// The largest prime factor of N / D (1 for 1/1); ARGUMENT_ERROR for a negative term.
int32_t Ratio_Prime_Limit(int32_t numerator, int32_t denominator);
// The largest Ratio_Prime_Limit over the exact pitches (real ones skipped); 1 when none is exact.
int32_t Pitches_Prime_Limit(const Scale_Bounded::Pitch_Array& pitches);

// Spans(i - 1) := the largest exponent of F(i) in any numerator plus the largest in any
// denominator. ARGUMENT_ERROR for a real pitch, PRIME_ERROR for a prime beyond F(192).
Prime_Exponents Prime_Exponent_Spans(const Scale_Bounded::Pitch_Array& pitches);

// Whether the pitches form a complete Euler-Fokker genus: at least as many pitches other than
// 1/1 as the genus of their spans has tones besides 1/1 (the product of span + 1 over the primes,
// minus 1). Then the genus is written into the front of Text, one item per prime with a span,
// " 3^2 5^1" (cut to Text's length), and the result is the index of the last character written;
// otherwise, and when the genus is too large to count, 0. Errors as Prime_Exponent_Spans.
int Genus_Test(const Scale_Bounded::Pitch_Array& pitches, Text& text);

}  // namespace Harmonicity
