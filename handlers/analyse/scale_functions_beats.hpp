// The reports of shifted pitches and of beating intervals.
//
// Show_Interval_Shifts lists, for each degree 0 .. n of a scale, the pitches that a list of shift
// pitches gives it (or the nearest scale pitches to them, or in beats mode the pitches that beat at
// a given rate with the degree), optionally reduced into the period or only where the result lies
// within the maximum difference of a scale pitch.
//
// Show_Beats tells how fast just intervals p/q beat when their upper note is the scale degree
// nearest to the just one: the beat q x u - p x l between the q-th partial of the upper note u and
// the p-th partial of the lower note l, in units of the base frequency. Show_Beats_Test looks for
// pairs of such beats of nearly the same rate, the tests of tuning by ear.
//
// All write through the output procedure and stop at once when it answers False. Intervals that
// are not ratios are refused with ARGUMENT_ERROR before any line is written.
#pragma once

#include <cstdint>
#include <vector>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

// The listing of shifted pitches.
struct Shift_Listing {
    bool Reduced = false;        // results reduced into the period (unless the period is 1/1)
    bool Index = true;           // degree labels
    bool Names = false;          // a line of note names under each row
    bool Nearest = false;        // the nearest pitch of the scale instead of the shifted one
    bool Present = false;        // only results within Max_Diff of a scale pitch
    double Max_Diff = 0.0;       // octaves
    double Beat = 0.0;           // beat rate over the base frequency; 0: no beats mode
    Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
};
// Shifts holds the shift pitches as degrees 1 .. m. ARGUMENT_ERROR in beats mode for a shift
// pitch that is not a ratio.
void Show_Interval_Shifts(const Output_Procedure& output, const Scale& s, const Scale& shifts, const Shift_Listing& listing);

// The forms of the beat table.
struct Beat_Listing {
    bool Index = true;
    int32_t First = 0;  // a negative first degree adds rows below degree 0 and drops the totals
    bool Relative = false;
    bool Metronome = false;
    bool Pbp = false;
    double Base_Frequency = 261.6255653005986;
};
// The beat table of the intervals (degrees 1 .. m of Intervals) over the degrees
// min (First, 0) .. n of S, with totals over the degrees 0 .. n - 1. ARGUMENT_ERROR for an
// interval that is not a ratio.
void Show_Beats(const Output_Procedure& output, const Scale& s, const Scale& intervals, const Beat_Listing& listing);

// The beat of interval P/Q played from degree J of S to the degree X nearest to its just upper
// note, in units of the base frequency: Q x u - P x l.
struct Degree_Beat {
    int32_t Upper = 0;  // X
    double Lower_Ratio = 1.0;
    double Upper_Ratio = 1.0;
    double Beat = 0.0;
};
Degree_Beat Beat_At(const Scale& s, int32_t j, const Pitch& interval);

// The equal-beating tests of the intervals on S: every beat between 0.1 and 16 Hz of the lower
// degrees -n .. 2n (upper degrees up to 2n), sorted by speed, and the neighbouring pairs within
// 2 percent of each other, two intervals that together make the period excepted. Note names come
// from Notation and Offset. "No tests found" when no pair is written. ARGUMENT_ERROR for an
// interval that is not a ratio.
void Show_Beats_Test(const Output_Procedure& output, const Scale& s, const Scale& intervals, double base_frequency,
                     Pitch_Notations::Notation_Code notation, const Pitch& offset);

// The candidate beats of the test, in the order found (for the tests of the collection).
struct Test_Beat {
    int32_t Lower = 0, Upper = 0, Interval = 0;
    double Beat = 0.0;  // Hz
};
std::vector<Test_Beat> Collect_Test_Beats(const Scale& s, const Scale& intervals, double base_frequency);

}  // namespace Scale_Functions
