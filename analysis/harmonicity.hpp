// Harmonicity of ratios and of sets of exact pitches. A set is an array of pitches; a real pitch
// where an exact one is needed is HARMONICITY.ARGUMENT_ERROR.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "model/scale_bounded.hpp"

namespace Harmonicity {

ORVEL_ERROR(ARGUMENT_ERROR, "HARMONICITY.ARGUMENT_ERROR");

// True when numerator and denominator are both products of primes not above Limit
// (Integer_Math::Is_Ratio_Within_Prime_Limit, which the layers below call directly).
bool Ratio_Within_Limit(int32_t Numerator, int32_t Denominator, int32_t Limit);

// The least common multiple of the denominators of the pitches (the fundamental of the set); 1
// for an empty array. COMPUTE_ERROR of Scale_Math::Lcm when it overflows.
int32_t Denominators_Lcm(const Scale_Bounded::Pitch_Array& pitches);
// The least common multiple of the numerators of the pitches (the guide tone of the set); 1 for
// an empty array. Errors as Denominators_Lcm.
int32_t Numerators_Lcm(const Scale_Bounded::Pitch_Array& pitches);

}  // namespace Harmonicity
