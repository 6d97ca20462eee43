// Reducing a scale to the degrees of a mode: the mode is a step pattern of the scale's own
// degrees, named by a pattern of the mode catalogue ("Major", "*dorian*") or written as a step
// list ("2 2 1 2 2 2 1", "[5] 2 2 1 2 2 2 1"). Part of the generators of Make_Scale.
#pragma once

#include <cstdint>
#include <string_view>

#include "construct/make_scale.hpp"

namespace Make_Scale {

// Keeps the degrees of S that the mode's running step sums reach (taken modulo the note count N,
// a sum of N being degree N), after S has been rotated to the mode's starting degree; with
// Complement keeps the other degrees instead, followed by S's period. Returns how many modes of
// the catalogue matched the pattern with N steps in all (1 for a step list).
// MODE_NOT_FOUND when no mode matches (or the step list is empty); ILLEGAL_PATTERN for a pattern
// or step list the catalogue refuses; WRONG_MODE_SIZE when the steps do not add up to N or are
// more than a step array holds. S is unchanged on every failure.
int32_t Mark_Mode_Degrees(Scale& s, std::string_view pattern, bool complement);

}  // namespace Make_Scale
