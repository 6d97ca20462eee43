// Equal divisions of an interval: by logarithmic size (with exact degrees where the interval
// allows), by a real number of parts, and by equal amounts of frequency or of string length.
#include <cmath>
#include <cstdlib>

#include "construct/make_scale.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/rational_math_lib.hpp"
#include "model/factor_pitch.hpp"
#include "model/factors.hpp"
#include "model/scale_math.hpp"

namespace Make_Scale {

namespace {

using Factors::Factor;

void Check_Capacity(const Scale& s, int32_t count, int point) {
    if (count > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point("make_scale", point));
}

// Degree k of a linear division from Start to Stop in Steps equal parts of the measure: the
// frequency itself, or its reciprocal (the string length) when By_Length.
Pitch Linear_Step(Factor start, Factor stop, int32_t steps, int32_t k, bool by_length) {
    using Factors::From_Integer;
    if (by_length) {
        start = Factors::One / start;
        stop = Factors::One / stop;
    }
    Factor value = start + From_Integer(k) * (stop - start) / From_Integer(steps);
    if (by_length) value = Factors::One / value;
    return Factor_Pitch::To_Pitch(value);
}

}  // namespace

// The count is independent of the divisions, so the scale may stop short of the interval or run
// past it. Every degree is first computed from logarithms; for a rational interval, those that are
// exact ratios are then overwritten.
void Equal_Division(Scale& s, int32_t divisions, int32_t count, const Pitch& interval) {
    Check_Capacity(s, count, 41);
    const double step = Pitches::Log2_Of(interval) / divisions;
    Scale_Bounded::Clear(s);
    for (int32_t i = 1; i <= count; ++i) Scale_Bounded::Append(s, Pitches::From_Octaves(i * step));
    if (!interval.Is_Rational() || divisions == 0) return;

    // Interval = B ** n; the degrees at multiples of Divisions / gcd (n, Divisions) are the
    // exact powers of B ** (n / gcd).
    const Rational_Math_Lib::Rational r = interval.Exact();
    if (r.Numerator < 1) return;
    const Scale_Math::Ratio_Root_Result root = Scale_Math::Ratio_Root(r.Numerator, r.Denominator);
    // For 9/4 in 4 divisions the root is 3/2 with power 2, so g = 2, the factor is 3/2 and the
    // stride is 2: degree 2 becomes 3/2 and degree 4 becomes 9/4.
    const int32_t g = Integer_Math::Gcd(root.Power, std::abs(divisions));
    const Pitch factor = Pitches::Power(Pitches::From_Rational(root.Root), root.Power / g);
    const int64_t stride = int64_t{std::abs(divisions)} / g;
    Pitch accumulated = Pitches::Unison;
    // The 64-bit counter keeps the last addition from wrapping when count is near the 32-bit
    // limit.
    for (int64_t m = stride; m <= count; m += stride) {
        if (m > INT32_MAX) throw CONSTRAINT_ERROR();
        accumulated = accumulated * factor;
        Scale_Bounded::Set_Pitch(s, static_cast<int32_t>(m), accumulated);
    }
}

// With a fractional number of parts the interval need not be a degree: 2/1 in 12.5 parts has steps
// of 0.08 octave, so degree 12 lies at 0.96 and degree 13 at 1.04.
void Equal_Division_Real(Scale& s, double divisions, int32_t count, const Pitch& interval) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(divisions > 0.0)) throw ARGUMENT_ERROR(Raise_Point("make_scale", 71));
    Check_Capacity(s, count, 73);
    try {
        const double step = Pitches::Log2_Of(interval) / divisions;
        Scale_Bounded::Clear(s);
        for (int32_t i = 1; i <= count; ++i) Scale_Bounded::Append(s, Pitches::From_Octaves(i * step));
    } catch (const Scale_Bounded::OVERFLOW&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("make_scale", 80));
    }
}

// When logarithmic is set, by_frequency has no effect.
void Measured_Division(Scale& s, int32_t count, const Pitch& interval, bool by_frequency, bool logarithmic) {
    Check_Capacity(s, count, 88);
    Scale_Bounded::Clear(s);
    if (logarithmic) {
        Equal_Division(s, count, count, interval);
        return;
    }
    const Factor top = Factor_Pitch::To_Factor(interval);
    for (int32_t k = 1; k < count; ++k)
        Scale_Bounded::Append(s, Linear_Step(Factors::One, top, count, k, !by_frequency));
    // The top degree is stored as given instead of being recomputed, so it carries no rounding.
    Scale_Bounded::Append(s, interval);
}

// From unison, low is ignored and 1/1 .. high is cut into n parts. Otherwise n counts the tones
// with both ends included, which makes n - 1 parts: 3/2 to 2/1 with n = 3 by frequency gives 3/2,
// 7/4, 2/1. With n = 1 only high remains.
void Range_Division(Scale& s, int32_t n, const Pitch& low, const Pitch& high, bool from_unison, bool frequency,
                    bool logarithmic) {
    if (from_unison) {
        Measured_Division(s, n, high, frequency, logarithmic);
        return;
    }
    Check_Capacity(s, n, 106);
    Scale_Bounded::Clear(s);
    if (n > 1) Scale_Bounded::Append(s, low);
    const double low_octaves = Pitches::Log2_Of(low);
    const double span = Pitches::Log2_Of(high) - low_octaves;
    // The body runs only for n of 3 or more, so the divisor n - 1 is never zero.
    for (int32_t k = 1; k < n - 1; ++k) {
        if (logarithmic)
            Scale_Bounded::Append(s, Pitches::From_Octaves(low_octaves + k * span / (n - 1)));
        else
            Scale_Bounded::Append(s, Linear_Step(Factor_Pitch::To_Factor(low), Factor_Pitch::To_Factor(high), n - 1, k,
                                                 !frequency));
    }
    Scale_Bounded::Append(s, high);
}

// Degree k is (j + floor (k * a)) / (j + floor (k * b)), and the search looks for a whole j that
// makes the scale end on the interval. For 2/1 with count 4, a = 1 and b = 0, j = 4 gives 5/4,
// 6/4, 7/4, 8/4.
void Fractional_Division(Scale& s, int32_t count, const Pitch& interval, double a, double b) {
    if (!interval.Is_Rational()) throw ARGUMENT_ERROR(Raise_Point("make_scale", 125));
    const int64_t n = interval.Exact().Numerator, d = interval.Exact().Denominator;
    const int64_t h = std::llabs(n - d);
    // 1/1 has no difference between its terms, and h is a divisor below.
    if (h == 0) throw ARGUMENT_ERROR(Raise_Point("make_scale", 128));
    try {
        const int64_t ta = static_cast<int64_t>(std::trunc(count * a));
        const int64_t tb = static_cast<int64_t>(std::trunc(count * b));
        const int64_t w = std::llabs(ta - tb);
        // Solves (j + ta) / (j + tb) = n / d for j, working from the smaller term. The integer
        // division may round, so the loop also tries the h values after this start.
        const int64_t j0 = d >= n ? n * w / h - ta : d * w / h - tb;
        Scale local(count);
        for (int64_t j = j0; j <= j0 + h; ++j) {
            Scale_Bounded::Clear(local);
            for (int32_t k = 1; k <= count; ++k) {
                const int64_t num = j + static_cast<int64_t>(std::floor(k * a));
                const int64_t den = j + static_cast<int64_t>(std::floor(k * b));
                // Checked before the casts, which would otherwise silently change a value too
                // large for 32 bits.
                if (num > INT32_MAX || num < INT32_MIN || den > INT32_MAX || den < INT32_MIN)
                    throw CONSTRAINT_ERROR();
                Scale_Bounded::Append(local, Pitches::From_Fraction(static_cast<int32_t>(num),
                                                                    static_cast<int32_t>(den)));
            }
            // The output is written only on a match, so a search that finds none leaves s
            // untouched.
            if (Pitches::Equal(Scale_Bounded::Period(local), interval)) {
                Scale_Bounded::Copy(local, s);
                return;
            }
        }
    } catch (const Scale_Bounded::OVERFLOW&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("make_scale", 152));
    }
    throw ARGUMENT_ERROR(Raise_Point("make_scale", 154));
}

}  // namespace Make_Scale
