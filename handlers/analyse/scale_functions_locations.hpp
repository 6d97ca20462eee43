// The location reports of SHOW LOCATIONS: where a set of intervals lies in a scale.
//
// Show_Interval_Location takes every degree of one period as a root, looks for the degrees that
// lie within Tolerance (octaves) of each interval above it (up to 6 candidates each,
// Scale_Intervals::Interval_Locations), lists every combination of candidates as a location line
// and ends with totals: locations, coverage, deviations and, for a scale of one generator, the
// stretch of the generator chain that the last location needs. With Subset a root counts when
// some of the intervals are found; with Total only the first two totals are written.
//
// Show_Location_Difference lists, for each degree and interval class, the degree nearest to the
// difference tone of the two degrees, when it lies within Max_Difference.
//
// Show_Location_Range lists every pair of degrees whose interval lies in [A, B].
//
// All write through the output procedure and end at once when it answers False. Nothing is
// written for an empty scale or an empty interval set (the difference listing writes its header).
#pragma once

#include <cstdint>
#include <vector>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

// Intervals holds the intervals as degrees 1 .. m. Names adds a line of note names (Notation,
// Offset, Name_Tolerance) under every location.
struct Location_Options {
    bool Subset = false;
    bool Total = false;
    bool Names = false;
    Pitch Offset = Pitches::Unison;
    double Name_Tolerance = 1.0 / 3.0;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
};
void Show_Interval_Location(const Output_Procedure& output, const Scale& s, const Scale& intervals,
                            const Location_Options& options);

// The location tolerance in octaves: Tolerance x |P| / (2 n), or Tolerance / (2 n) for a period
// not above 1.0e-5 octave. N must be above 0.
double Location_Tolerance(const Scale& s, double tolerance);

// Classes are interval classes (degree distances); Max_Difference in octaves.
void Show_Location_Difference(const Output_Procedure& output, const Scale& s, const std::vector<int32_t>& classes,
                              double max_difference);

// A and B in octaves; Names as for Show_Interval_Location.
void Show_Location_Range(const Output_Procedure& output, const Scale& s, const Pitch& a, const Pitch& b,
                         const Location_Options& options);

}  // namespace Scale_Functions
