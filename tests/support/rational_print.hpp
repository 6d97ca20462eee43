// Lets GoogleTest print rationals as "N/D" in failure messages.
#pragma once

#include <ostream>

#include "foundation/rational_math_lib.hpp"

namespace Rational_Math_Lib {
inline void PrintTo(const Rational& r, std::ostream* os) { *os << r.Numerator << "/" << r.Denominator; }
}  // namespace Rational_Math_Lib
