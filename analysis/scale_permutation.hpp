// The permutation template over pitches: arrays of pitches stepped through their arrangements
// in the order of pitch sizes (Pitches::Less_Equal and Pitches::Greater_Equal, so that two real
// pitches within the pitch tolerance count as equal elements), shuffled, sampled and rotated.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Permutation {

using Scale_Bounded::Pitch_Array;

// The arrangements ran out.
ORVEL_ERROR(NO_MORE_PERMUTATIONS, "SCALE_PERMUTATION.NO_MORE_PERMUTATIONS");

// The next arrangement in ascending order; NO_MORE_PERMUTATIONS after the last (the array is
// unchanged) and for fewer than two pitches.
void Next_Permutation(Pitch_Array& a);
// The previous arrangement; NO_MORE_PERMUTATIONS after the first.
void Previous_Permutation(Pitch_Array& a);
// A uniformly random arrangement.
void Random_Permutation(Pitch_Array& a);
// Count pitches drawn at random moved to the front; the index of the last of them.
int32_t Random_Selection(Pitch_Array& a, int32_t count);
// A cyclic rotation by Amount places.
void Rotate(Pitch_Array& a, int32_t amount);

}  // namespace Scale_Permutation
