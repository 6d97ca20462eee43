/*
 * Both directions branch on exactness, so that an exact ratio crosses without rounding.
 */
#include "model/factor_pitch.hpp"

#include <limits>

namespace Factor_Pitch {

Pitches::Pitch To_Pitch(const Factors::Factor& f) {
    if (f.Exact) return Pitches::From_Rational(f.Ratio);
    // Negating the range test also rejects NaN, which fails both comparisons.
    if (!(f.Value >= 0.0 && f.Value <= std::numeric_limits<double>::max())) throw CONSTRAINT_ERROR();
    return Pitches::From_Float(f.Value);
}

Factors::Factor To_Factor(const Pitches::Pitch& p) {
    if (p.Is_Rational()) return Factors::From_Ratio(p.Exact());
    return Factors::From_Long_Float(p.Ratio());
}

}  // namespace Factor_Pitch
