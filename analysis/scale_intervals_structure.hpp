// Structural predicates of a scale built on its interval-class tables (an interval of class k
// runs from a degree d to degree d + k): propriety, constant structure, and the sum-free test
// of a list of pitches. Nothing is changed.
#pragma once

#include "model/scale_bounded.hpp"

namespace Scale_Intervals {

// True for at most one note; else no size of class k (k = 2 .. n, class n being the period) is
// less than the largest size of class k - 1. Equal sizes in neighbouring classes are allowed.
bool Is_Proper(const Scale_Bounded::Scale& s);

// True when no interval size occurs in two interval classes (classes 1 .. n - 1 over all
// degrees); true without a test below 3 and above 150 notes.
bool Is_Constant_Structure(const Scale_Bounded::Scale& s);

// Over the pitches A (indices 1 .. N): false as soon as a product A(i) * A(i + g), for
// g = 1 .. N / 2 and i = g .. N - g, is an element of A; true otherwise (and for N < 2). So all
// the intervals of a sum-free scale are different from its pitches.
bool Is_Sum_Free(const Scale_Bounded::Pitch_Array& a);

}  // namespace Scale_Intervals
