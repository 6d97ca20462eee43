// Differential coherence of a scale: whether the difference tones of the intervals of one class
// fall on degrees of the scale.
#pragma once

#include <cstdint>
#include <vector>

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

// The same for every class of one scale: the scale is sorted once, its pitches over two periods
// and the sizes of its degrees are taken once, and a difference tone's nearest degree is found by
// bisection among those sizes (where the degrees of the sorted scale rise from 1/1).
class Coherence_Test {
public:
    explicit Coherence_Test(const Scale_Bounded::Scale& s);
    Coherence Of_Class(int32_t class_k) const;

private:
    bool Pair_Passes(int32_t d, int32_t class_k) const;
    Pitches::Pitch Degree(int32_t d) const;
    bool On_A_Degree(const Pitches::Pitch& p) const;

    Scale_Bounded::Scale sorted_;
    int32_t n_;
    bool valid_;                     // the period is at least 1/1
    std::vector<Pitches::Pitch> pitches_;  // degrees 0 .. 2n - 2 of the sorted scale
    std::vector<double> octaves_;    // the sizes of degrees 0 .. n in octaves
    bool rising_ = false;            // no degree below 1/1: the sizes rise through all periods
};

}  // namespace Scale_Intervals
