// Harmonicity measures of sets of exact pitches. Every measure takes an array of pitches; a real
// pitch where an exact one is needed is HARMONICITY.ARGUMENT_ERROR.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "model/scale_bounded.hpp"

namespace Harmonicity {

ORVEL_ERROR(ARGUMENT_ERROR, "HARMONICITY.ARGUMENT_ERROR");

// The least common multiple of the denominators of the pitches (the fundamental of the set); 1
// for an empty array. COMPUTE_ERROR of Scale_Math::Lcm when it overflows.
int32_t Denominators_Lcm(const Scale_Bounded::Pitch_Array& pitches);

}  // namespace Harmonicity
