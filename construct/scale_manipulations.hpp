// Manipulations of a scale that keep the multiset of its steps and change their order.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Manipulations {

// The permutations of the steps ran out.
ORVEL_ERROR(NO_MORE_PERMUTATIONS, "SCALE_MANIPULATIONS.NO_MORE_PERMUTATIONS");

// Replaces the steps of S by the arrangement K places further in the lexicographic order of
// step sizes (K < 0: back), and rebuilds S from them; K = 0 does nothing. When the arrangements
// run out on the way, NO_MORE_PERMUTATIONS "scale_manipulations:3105" and S is unchanged.
void Permute_Scale(Scale_Bounded::Scale& s, int32_t k);

}  // namespace Scale_Manipulations
