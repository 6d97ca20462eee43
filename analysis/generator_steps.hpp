// A pitch approximated in a linear temperament: a whole number of generator steps plus the whole
// number of periods (formal octaves) that brings it nearest to the pitch, and the search for the
// previous or next step count whose difference stays within a maximum difference. Sizes are in
// octaves (base-2 logarithms of frequency ratios). No GUI: the Find Linear Temperament
// Approximation window shows these results and moves its step count with Search.
#pragma once

#include <cstdint>

namespace Generator_Steps {

// The step counts a search may reach (those of the window's spin button).
inline constexpr int32_t Lowest_Steps = -1000000;
inline constexpr int32_t Highest_Steps = 1000000;

struct Result {
    double Approximation = 0.0;  // Periods * period + steps * generator
    int32_t Periods = 0;
    double Difference = 0.0;     // Approximation - target
};

// Steps generators of Generator plus the number of periods (T - Steps * Generator) / Period
// rounded, halves away from zero. CONSTRAINT_ERROR when that quotient is no 32-bit integer (a
// period of 0, a NaN, a count too large).
Result Compute(double target, int32_t steps, double generator, double period);

// The step count that "Previous" (Direction -1) or "Next" (Direction +1) goes to from Steps:
// the nearest count beyond Steps in that direction whose difference is at most Max_Diff in
// magnitude. With a Max_Diff of 0.0 (no limit) the count moves by one. A count whose periods do
// not fit 32 bits never qualifies. When no count up to the bound (Lowest or Highest) qualifies,
// or Steps is already at the bound, the answer is Steps: the count stays where it was.
int32_t Search(double target, int32_t steps, double generator, double period, double max_diff, int direction,
               int32_t lowest = Lowest_Steps, int32_t highest = Highest_Steps);

}  // namespace Generator_Steps
