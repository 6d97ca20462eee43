// The pitches that beat at a given rate with one degree of a scale, computed while the user
// types in the Show Beats dialog: for each just interval n/d and the pitch P of the degree, the
// upper pitch U = (P x n + B) / d, whose d-th harmonic beats with the n-th harmonic of P at the
// rate B, and the lower pitch L = (P x d - B) / n, whose n-th harmonic beats with the d-th
// harmonic of P. B is the rate in units of the base frequency; a negative rate gives pitches
// flatter than just.
//
// Both lines begin with the cents of P (1 decimal) and ": ", then the cents of each U (or L)
// with 8 decimals and the unit, separated by single blanks: "0.0: 701.95500087 cents". A line is
// never cut: the dialog appends the upper values to the scale, and a value cut short would be
// another pitch.
//
// No GUI: the dialog shows the outcome and its message (English, the dialog translates it).
// Compute raises nothing for what a user can type: a text that does not read, an interval that
// is no ratio, a pitch that is not positive or not finite give Illegal, an overflow of exact
// arithmetic Computation_Error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/scale_bounded.hpp"

namespace Beating_Pitches {

// How the typed rate is read: Hertz over the base frequency, times the pitch of the degree, or
// percent of that pitch.
enum class Rate_Unit { Hertz, Relative, Percent };

enum class Outcome {
    Lines,              // both lines computed
    No_Intervals,       // no intervals typed
    No_Rate,            // intervals typed, no beat frequency
    Illegal,            // a text that does not read, or a pitch that cannot be
    Computation_Error,  // exact arithmetic overflowed
};

struct Result {
    Outcome outcome = Outcome::No_Intervals;
    std::string degree;              // the cents of P, "0.0"
    std::vector<std::string> upper;  // the cents of each U, "701.95500087 cents"
    std::vector<std::string> lower;  // the cents of each L, "-701.95500087 cents"

    // "<degree>: <upper values>"; "<degree>: <lower values>".
    std::string Upper_Line() const;
    std::string Lower_Line() const;
    // The upper values without their unit, separated by single blanks ("701.95500087 386.31371386"):
    // what APPEND/LINE takes. Without the degree's cents, which would read as the root of a chord.
    std::string Upper_Values() const;
    // The message of an outcome other than Lines (English): "Please enter just interval(s) in
    // Parameter", "Enter a beat frequency", "Illegal beat frequency or intervals", "Computation
    // error"; empty for Lines.
    std::string_view Message() const;
};

// The nearest integer, halves away from zero, kept within the 32-bit range.
int32_t Nearest_Degree(double value);

// The lines for degree Degree of S (any degree: whole periods are added or removed; an empty
// scale gives 1/1), the intervals as typed (blanks, commas and colons separate; "4:5:6" gives
// 5/4 and 3/2; pitch memories "$0" read), the rate as typed (a ratio or a decimal number) in the
// unit, and the base frequency in Hz. A blank intervals text is No_Intervals, then a blank rate
// No_Rate.
Result Compute(const Scale_Bounded::Scale& s, int32_t degree, std::string_view intervals, std::string_view rate,
               Rate_Unit unit, double base_frequency);

}  // namespace Beating_Pitches
