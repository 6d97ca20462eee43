// Whether a scale's best approximations of an interval form a closed circle through all its
// degrees (the directory listings' test for circulating scales). Nothing is changed.
#pragma once

#include <cstdint>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Intervals {

struct Circle_Walk {
    bool Closed = false;
    int32_t Degree = 0;  // the degree (0 .. n - 1) at which the walk stopped
};
// From degree 0, repeatedly to the degree (in any period, reduced to 0 .. n - 1) nearest in size
// to the current pitch times V: closed when the walk meets every degree once and its n-th step
// returns to degree 0. False for fewer than two notes.
Circle_Walk Best_Intervals_Form_Circle(const Scale_Bounded::Scale& s, const Pitches::Pitch& v);

}  // namespace Scale_Intervals
