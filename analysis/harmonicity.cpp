#include "analysis/harmonicity.hpp"

#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"

namespace Harmonicity {

namespace {

// The exact value of P; a real pitch is this module's argument error.
Rational_Math_Lib::Rational Exact_Value(const Pitches::Pitch& p, int point) {
    if (!p.Is_Rational()) throw ARGUMENT_ERROR(Raise_Point("harmonicity", point));
    return p.Exact();
}

}  // namespace

bool Ratio_Within_Limit(int32_t Numerator, int32_t Denominator, int32_t Limit) {
    return Integer_Math::Is_Ratio_Within_Prime_Limit(Numerator, Denominator, Limit);
}

int32_t Denominators_Lcm(const Scale_Bounded::Pitch_Array& pitches) {
    int32_t lcm = 1;
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i)
        lcm = Scale_Math::Lcm(lcm, Exact_Value(pitches(i), 233).Denominator);
    return lcm;
}

int32_t Numerators_Lcm(const Scale_Bounded::Pitch_Array& pitches) {
    int32_t lcm = 1;
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i)
        lcm = Scale_Math::Lcm(lcm, Exact_Value(pitches(i), 241).Numerator);
    return lcm;
}

}  // namespace Harmonicity
