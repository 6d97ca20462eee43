/*
 * Moves a scale K places forward, or back for a negative K, through the permutations of its step
 * sizes and rebuilds it from the result.
 */
#include "analysis/scale_permutation.hpp"
#include "construct/scale_manipulations.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

void Permute_Scale(Scale_Bounded::Scale& s, int32_t k) {
    if (k == 0) return;
    Scale_Bounded::Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    try {
        // Widened first, since negating the lowest int32_t would overflow.
        for (int64_t i = 0; i < (k > 0 ? int64_t{k} : -int64_t{k}); ++i) {
            if (k > 0) {
                Scale_Permutation::Next_Permutation(steps);
            } else {
                Scale_Permutation::Previous_Permutation(steps);
            }
        }
    } catch (const Scale_Permutation::NO_MORE_PERMUTATIONS&) {
        throw NO_MORE_PERMUTATIONS(Raise_Point("scale_manipulations", 3105));
    }
    // Reached only when every move succeeded.
    Scale_Utilities::Set_From_Steps(std::move(steps), s);
}

}  // namespace Scale_Manipulations
