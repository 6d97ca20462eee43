// SHOW COMBINATION and its forms: ways of building a target interval X from a scale or from X's
// own prime factors.
//
// - SHOW COMBINATION lists every pitch Q of the scale and power P^e (e = -10 .. 10, e /= 0) of
//   another pitch P with X = Q x P^e.
// - SHOW/INTERVAL COMBINATION counts how many of each step size of the scale add up to X
//   (Scale_Intervals::Find_Combination); "No solution" is a notice that does not stop a command
//   file.
// - SHOW/SMALLER and SHOW/BRIDGE COMBINATION split an exact X into two factors whose prime
//   exponents lie between those of 1/1 and X (with /BRIDGE the highest prime used once), then
//   give the pair of least complexity. They take no scale. MATH_EXCEPTIONS.ARGUMENT_ERROR for a
//   negative size factor, a unison or a real X.
// - SHOW/SUBSET COMBINATION lists every set of the scale's steps, each used at most once, whose
//   sizes add up to X: a meet-in-the-middle search over the two halves of the steps. More than
//   Max_Subset_Steps steps are refused with "Too many intervals given".
// Nothing changes a scale or a setting.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "handlers/common/scale_callbacks_frame.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Functions {

// The most steps the subset search takes: its half table of 2^20 sums fits in memory, the 2^30
// of 60 steps would not.
inline constexpr int32_t Max_Subset_Steps = 40;

// The pitch-and-power lines of X over degrees 1 .. n of S (S not empty).
void Show_Combination(const Scale_Callbacks::Output_Procedure& output, const Pitches::Pitch& x,
                      const Scale_Bounded::Scale& s);
// The factor pairs of the exact X with the size factor F, then the simplest difference.
// MATH_EXCEPTIONS.ARGUMENT_ERROR for F < 0, a unison or a real X.
void Show_Combination_Pairs(const Scale_Callbacks::Output_Procedure& output, const Pitches::Pitch& x, double f,
                            bool bridge);
// The sets of steps of S that add up to X; nothing for fewer than two notes.
// MATH_EXCEPTIONS.ARGUMENT_ERROR for more than Max_Subset_Steps notes.
void Show_Combination_Subsets(const Scale_Callbacks::Output_Procedure& output, const Pitches::Pitch& x,
                              const Scale_Bounded::Scale& s);

}  // namespace Scale_Functions

namespace Scale_Callbacks {

void Do_Show_Combination(std::string_view P1, std::string_view P2);
void Do_Show_Combination_Interval(std::string_view P1, std::string_view P2);
void Do_Show_Combination_Smaller(std::string_view P1, std::string_view P2, bool Bridge);
void Do_Show_Combination_Subset(std::string_view P1, std::string_view P2);

// Registers the four handlers with the dispatch table.
void Register_Combination_Show_Handlers();

}  // namespace Scale_Callbacks
