// The division search listing: which equal divisions n = 1 .. 200000 of a period have a whole
// number of steps close to a given interval, with the approximation and its error. The listing
// only writes lines, through the output procedure it is given, and stops at once when that
// answers False; every division runs the cheap cancellation check, whose stop passes to the
// caller (Control_C::Control_C).
#pragma once

#include <functional>
#include <string_view>

#include "model/pitches.hpp"

namespace Pitch_Functions {

// One finished line of the listing; the answer is whether to go on.
using Division_Output = std::function<bool(std::string_view line)>;

// The most divisions a search tries.
inline constexpr int32_t Max_Division = 200000;

// Lists the divisions of Period (a frequency ratio) for Interval:
//  - the unison gives only the line " any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents";
//  - else the header "Exact are multiples of" P / x " steps" and "division : steps,
//    approximation, difference" (x and P the sizes of interval and period in octaves), then
//    one line per division that qualifies: "(N0 n)" when the period is a whole fraction 1/N0 of
//    the octave, the division, " :", the steps, ",", the approximation in cents, ", diff. ", the
//    error in steps, " steps, " and in cents, "c.", and " =" with the smaller division when the
//    steps and the division share a factor.
// Tolerance: a size in octaves (0: half the interval, and only improvements qualify, a run of
// improvements with the same steps shortened to its first line, "..." and its last line, the
// search ending at an exact division, an error of at most 5e-10 of a step); with Relative a percentage of each division's step. All:
// every division with steps, none shortened, to the end. Math_Exceptions::ARGUMENT_ERROR for a
// period of 1/1; COMPUTE_ERROR for a step count beyond the 32-bit range.
void Show_Divisions(const Division_Output& output, const Pitches::Pitch& interval, double period, double tolerance,
                    bool all, bool relative);

}  // namespace Pitch_Functions
