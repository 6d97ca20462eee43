// Whether a scale lies within an equal division of its interval of equivalence, and the
// smallest such division.
#pragma once

#include <cstdint>

#include "model/scale_bounded.hpp"

namespace Scale_Compare {

struct Equal_Division {
    bool Found = false;
    int32_t N = 1;  // the number of divisions, when Found
};

// The smallest N of 1 .. Limit (Limit >= 1) for which every degree 1 .. n - 1 lies on a step
// of the N equal divisions of the period, up to twice the period, within 5.0e-6 octave (0.05 /
// Limit octave for a Limit of 10000 or more). Not found for an empty scale, for a period smaller
// than 0.02 octave, and when no N up to Limit serves. COMPUTE_ERROR of Scale_Math when a degree
// divided by the step cannot be rounded to a 32-bit integer.
Equal_Division Equal_Division_Of(const Scale_Bounded::Scale& s, int32_t limit);

}  // namespace Scale_Compare
