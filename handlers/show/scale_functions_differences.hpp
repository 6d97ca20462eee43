// The reports that compare two scales degree by degree, and a scale with its own modes:
//
// Show_Difference pairs degree k of A with degree k of B (k = 1 .. the larger count; a shorter
// scale continues into its next periods), lists the quotients A(k) / B(k) as a scale, then the
// totals, averages and highest difference in cents, the Minkowski order 3 and Canberra distances
// and how many notes differ in order and in any order. A limit above 1/1 keeps only the degrees
// that differ by at most that much; 1/1 keeps all.
//
// Show_Difference_Interval does the same for the intervals that span Steps degrees from each
// degree (Steps < 0: down to an earlier degree).
//
// Show_Difference_Freq gives the differences of equal degrees in Hertz, cycles per minute and
// percent; Show_Difference_Nearest compares each degree of A with the degree of B nearest in
// size and names the mode those degrees form in B. With Largest both list only the degrees that
// reach the largest difference and print no summary.
//
// Show_Transpositions compares an n-note scale with each of its modes on degrees 1 .. n-1: the
// degrees that differ in order, the pitches missing from the scale, the deviations and the
// autocorrelation of the step pattern, one line per mode, then two totals.
//
// All write through the output procedure and end at once when it answers False.
#pragma once

#include <cstdint>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

// SCALE_UTILITIES.ARGUMENT_ERROR is not raised here: an empty scale reads 1/1 on every degree.
void Show_Difference(const Output_Procedure& output, const Scale& a, const Scale& b, const Pitch& limit);
void Show_Difference_Interval(const Output_Procedure& output, const Scale& a, const Scale& b, int32_t steps);
// Limit in Hertz, 0.0 for none; ignored with Largest.
void Show_Difference_Freq(const Output_Procedure& output, const Scale& a, const Scale& b, bool largest, double base,
                          double limit);
// SCALE_UTILITIES.ARGUMENT_ERROR when B is empty and A is not.
void Show_Difference_Nearest(const Output_Procedure& output, const Scale& a, const Scale& b, const Pitch& limit,
                             double base, bool largest);

// Sorted: the modes by the number of differing degrees (Difference: by the sum of deviations),
// ties by key. With_Names ends each line with the note name of the key's degree.
void Show_Transpositions(const Output_Procedure& output, const Scale& s, bool sorted, bool difference,
                         double tolerance, bool with_names, Pitch_Notations::Notation_Code notation,
                         const Pitch& offset);

}  // namespace Scale_Functions
