// Differential coherence of a scale: whether the difference tones of the intervals of one class
// fall on degrees of the scale.
#pragma once

#include <cstdint>

#include "model/scale_bounded.hpp"

namespace Scale_Intervals {

struct Coherence {
    bool Coherent = false;          // every degree passes with the class
    bool Coherent_But_One = false;  // all but one pass
    bool Combined = false;          // the count was reached with the next class's help
};

// The pairs of degrees d and d + Class of the sorted scale, d = 0 .. n - 1: a pair passes when
// its interval is superparticular, or when the frequency difference of its pitches is a degree
// of the scale in some period (within 1.0e-6 octave). When fewer than n - 1 pass, the failing
// degrees are tried with Class + 1 (Combined). All false for a period below 1/1.
Coherence Differential_Coherence(const Scale_Bounded::Scale& s, int32_t class_k);

}  // namespace Scale_Intervals
