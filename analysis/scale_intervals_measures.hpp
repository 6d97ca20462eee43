// The numeric measures of a scale's interval structure that the scale reports print: its
// diversity, the gaps and overlaps between its interval classes, how efficiently heard intervals
// tell the position in the scale, the balance of its degrees around the circle of the period, its
// most common triad, and its symmetries (inversional axes and limited transpositions). Nothing is
// changed; sizes are in octaves and two interval sizes are equal within 1.0e-7 octave.
//
// SCALE_INTERVALS.ARGUMENT_ERROR where a routine says so; a list too short for what is found is
// CONSTRAINT_ERROR. Position_Efficiency and Limited_Transpositions can be cancelled: the stop
// arrives as Control_C::Control_C, never translated.
#pragma once

#include <cstdint>
#include <span>

#include "analysis/scale_intervals.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Intervals {

// How evenly the first Count sizes of an ascending interval table (Make_Interval_Classes) fill
// the period: with f (i) the size of entry i as a fraction of the period, G = f (1)**2 + the sum
// of (f (i) - f (i - 1))**2 + (1 - f (Count))**2 and the result -log2 (G) / log2 (n). An equal
// division with its table of classes 1 .. n - 1 gives 1. 0 for fewer than two notes or a period
// of 0. CONSTRAINT_ERROR when Count exceeds the table.
double Scale_Diversity(const Scale& s, std::span<const Interval_Class> table, int32_t count);

struct Gap_Record {
    double Stability = 0.0;    // the gaps between the ranges of neighbouring classes
    double Impropriety = 0.0;  // their overlaps
};
// Over the sorted scale, with Low (k) and High (k) the smallest and largest size of class k
// (k = 1 .. n, High (0) = 0): each gap Low (k) - High (k - 1) where Low (k) lies above High (k - 1),
// else the overlap High (k - 1) - max (Low (k), the largest of High (0 .. k - 2)); both sums as
// fractions of the period. (0, 0) for at most one note; ARGUMENT_ERROR for any failure.
Gap_Record Class_Gap_Stability(const Scale& s);

// The efficiency of recognising the position in the scale from heard intervals, for the start
// degrees 0 .. Positions - 1: over every order of hearing the intervals from a start degree, the
// number heard until no other of those degrees could have given them all (a size "could have"
// come from a degree whose interval-matrix row holds it), weighted and normalised to
// Total / Positions / n! + 1 / n. Positions 1 or 2 give 1.0. ARGUMENT_ERROR for a scale of no note
// or more than 12 notes, or Positions outside 1 .. n. Cancellable.
double Position_Efficiency(const Scale& s, int32_t positions);

// (2 n + 2) / (3 n), the closed form of the efficiency of a scale of two step sizes.
// ARGUMENT_ERROR for n below 1.
double Two_Size_Efficiency(int32_t n);

// How far the mean of the unit vectors at the angles 2 pi Oct (d) / period (d = 1 .. n) lies from
// the centre: 0 for a balanced scale such as an equal division, 1 for the single step 1/1 2/1.
// ARGUMENT_ERROR for an empty scale or a unison period.
double Gravity_Centre_Offset(const Scale& s);

struct Triad_Record {
    int32_t Amount = 0;   // the rows of the interval matrix holding both sizes
    double Lower = 0.0;   // octaves above the root
    double Upper = 0.0;
};
// The triad (0, Lower, Upper) made of the two most frequent interval sizes of the rows of the
// sorted scale's interval matrix; (0, 0, 0) for fewer than four notes or when no one triad is the
// most common.
Triad_Record Most_Common_Triad(const Scale& s);

// The axes about which the steps of the scale mirror within 1/2400 octave: degrees j (Between
// false) or the intervals between degrees j and j + 1 (Between true), j = 0 .. n - 1, written to
// Axes in ascending order; returns their number. ARGUMENT_ERROR for a failure computing sizes.
int32_t Inversional_Symmetry(const Scale& s, bool between, std::span<int32_t> axes);

struct Transposition_Record {
    int32_t Exact_Count = 0;  // entries written to Exact
    int32_t Near_Count = 0;   // entries written to Near
    double Largest = 0.0;     // the largest deviation met, octaves
};
// The mode rotations k = 1 .. n - 1 that reproduce the scale (Inverse: its inversion): those
// within 1/6000 octave in every degree go to Exact, those within the margin period / (6 n) to
// Near. (0, 0, 0) for an empty scale. ARGUMENT_ERROR for a failure of the comparison;
// cancellable.
Transposition_Record Limited_Transpositions(const Scale& s, bool inverse, std::span<int32_t> exact,
                                            std::span<int32_t> near);

}  // namespace Scale_Intervals
