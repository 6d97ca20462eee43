// Conversions between pitches and the exact-or-real factors of the scale generators.
#pragma once

#include "model/factors.hpp"
#include "model/pitches.hpp"

namespace Factor_Pitch {

// An exact factor gives the exact pitch of its ratio (ARGUMENT_ERROR "pitches:57" when
// negative); a real factor gives Pitches::From_Float of its value (snapped), CONSTRAINT_ERROR for
// a value that is negative, infinite or NaN.
Pitches::Pitch To_Pitch(const Factors::Factor& f);
// An exact pitch gives the exact factor of its ratio, a real pitch the real factor of its ratio
// (within 2**-50 of 1: the exact One).
Factors::Factor To_Factor(const Pitches::Pitch& p);

}  // namespace Factor_Pitch
