/*
 * Binds the permutation templates to pitch arrays; the two stepping functions also supply the
 * comparison and the exception type for the end of the sequence.
 */
#include "analysis/scale_permutation.hpp"

#include "analysis/permutation.hpp"

namespace Scale_Permutation {

void Next_Permutation(Pitch_Array& a) {
    Permutation::Next_Permutation<NO_MORE_PERMUTATIONS>(a, Pitches::Less_Equal);
}

void Previous_Permutation(Pitch_Array& a) {
    // Takes the opposite comparison to Next_Permutation, which walks the same order backwards.
    Permutation::Previous_Permutation<NO_MORE_PERMUTATIONS>(a, Pitches::Greater_Equal);
}

void Random_Permutation(Pitch_Array& a) { Permutation::Random_Permutation(a); }

int32_t Random_Selection(Pitch_Array& a, int32_t count) { return Permutation::Random_Selection(a, count); }

void Rotate(Pitch_Array& a, int32_t amount) { Permutation::Rotate(a, amount); }

}  // namespace Scale_Permutation
