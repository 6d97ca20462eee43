// Lets GoogleTest print pitches in failure messages: an exact pitch as "N/D", a real one as
// "real R" with all its digits.
#pragma once

#include <iomanip>
#include <ostream>

#include "model/pitches.hpp"

namespace Pitches {
inline void PrintTo(const Pitch& p, std::ostream* os) {
    if (p.Is_Rational())
        *os << p.Exact().Numerator << "/" << p.Exact().Denominator;
    else
        *os << "real " << std::setprecision(17) << p.Ratio();
}
}  // namespace Pitches
