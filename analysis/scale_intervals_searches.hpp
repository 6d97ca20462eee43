// Searches for an interval in a scale: from a degree up or down to the first degree that
// realises it, every degree that realises it within a tolerance, the degree nearest to it, and
// the degrees reached by multiplying a degree's pitch by a list of intervals. Sizes are in
// octaves (Scale_Bounded::Octaves_Of); degrees are any integers. The degree or step number
// -2147483648 (No_Steps) means none.
//
// The searches over several periods look N degrees each way from the start degree D, with
// N = n * min (R, 25) for a scale of n notes, R = |T| / |P| + 1.5 rounded (halves away from zero),
// T the target's size (the size of D plus that of the interval) and P the period's; N = 3 n when
// |P| <= 1.0e-9. The walking searches call Control_C::Check_Break_Sometimes at every degree.
#pragma once

#include <cstdint>

#include "analysis/scale_intervals.hpp"
#include "foundation/indexed_array.hpp"

namespace Scale_Intervals {

inline constexpr int32_t No_Steps = INT32_MIN;

struct Search_Result {
    int32_t Steps = No_Steps;
    double Deviation = 0.0;  // octaves; 0 for a deviation of at most 1.0e-9
};

// Walks from degree D up (V >= 1/1) or down (V < 1/1) to the first degree within Tol of the
// target; Steps counts the degrees walked (positive also downwards), Deviation is the degree's
// size minus the target's (upwards) or the target's minus the degree's (downwards). The walk
// gives up, with (No_Steps, 0), at the first degree beyond the target by more than Tol, and,
// when the period does not rise (at most 1.0e-9 octave), after N degrees.
Search_Result Find_Interval_From(const Scale& s, const Pitch& v, int32_t d, double tol);

// Every degree D + i, i = 0 .. N and then -1 .. -N, whose size lies within Tol of the target:
// Steps (1 ..) := i and Deviations (1 ..) := target minus size (0 within 1.0e-9), until the lists
// are full; returns the number written. CONSTRAINT_ERROR unless both lists have one range
// starting at 1.
int32_t Interval_Locations(const Scale& s, const Pitch& v, int32_t d, double tol, Indexed_Vector<int32_t>& steps,
                           Indexed_Vector<double>& deviations);

// The degree D + i nearest to the target, i = 0 .. N, then, when none of those lies within Tol,
// i = -1 .. -N (on equal distances the later one); an exact hit (1.0e-9) ends the search. The
// deviation is target minus size. Nothing within Tol: (No_Steps, the best deviation).
Search_Result Steps_To_Nearest(const Scale& s, const Pitch& v, int32_t d, double tol);

// Out (i) := the degree of Pitch_Of (S, B) * Products (i), counted from B, among degrees 0 .. 4n
// (Scale_Utilities::Degree_Of), or No_Steps. ARGUMENT_ERROR "scale_intervals:1190" unless both
// arrays have the same length.
void Degrees_Of_Products(const Scale& s, int32_t b, const Scale_Bounded::Pitch_Array& products,
                         Indexed_Vector<int32_t>& out);

}  // namespace Scale_Intervals
