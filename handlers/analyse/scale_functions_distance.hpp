// The reports that measure the current scale against something outside it:
//
// Show_Distance locates a pitch X among the degrees of a scale, taken as an interval above degree
// K: the nearest lower and higher degree with their distances (cents, TU, MTU), the difference
// frequencies against the degree's frequency, the beats of the coinciding partials of exact
// ratios, the nearest intervals of the scale's interval classes and how many X fit a period.
//
// Show_Et_Diff compares every degree 1 .. n with the nearest step of an equal division of a period
// (with Consistent, exact ratios are mapped prime by prime) and sums up the differences.
//
// Show_Tempering lists how a scale tempers given intervals on each of its degrees: the deviation
// of the scale pitch nearest to degree x interval from the pure interval, with column totals, or
// with Total the per-degree sums, averages and RMS values and their extremes.
//
// All write through the output procedure and end at once when it answers False.
#pragma once

#include <cstdint>
#include <string_view>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

// ARGUMENT_ERROR for an empty scale.
void Show_Distance(const Output_Procedure& output, const Scale& s, const Pitch& x, int32_t k, double base_frequency);

// Steps equal divisions of the pitch Period; nothing for an empty scale. ARGUMENT_ERROR for a
// period not above 1/1 or fewer than one step.
void Show_Et_Diff(const Output_Procedure& output, const Scale& s, double steps, const Pitch& period, bool consistent,
                  bool index);

struct Tempering_Listing {
    bool Index = true;
    int32_t First = 0;  // a negative first degree adds rows below degree 0 and drops the summary
    bool Units = false;
    bool Total = false;
    bool Comma_Parts = false;
};
// Intervals holds the intervals as degrees 1 .. m (m >= 1); nothing for an empty scale.
void Show_Tempering(const Output_Procedure& output, const Scale& s, const Scale& intervals, const Tempering_Listing& listing);

}  // namespace Scale_Functions
