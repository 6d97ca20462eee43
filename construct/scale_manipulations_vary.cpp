// Random variation of the degrees or steps of a scale, and the prime, odd and divisibility limits
// that turn exact degrees real or delete them.
#include <cmath>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/random_numbers.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

using Scale_Bounded::Pitch_Of;
using Scale_Bounded::Set_Pitch;

// The most draws for one degree of a constrained variation.
constexpr int Constrained_Attempts = 2000;

// One random factor of the kind for the amount V.
Pitch Random_Factor(const Pitch& v, Vary_Kind kind) {
    // V sets the spread in the logarithmic domain, since each kind draws an exponent for it. With
    // draws from 0 to 1, Uniform stays between 1/V and V, while the other two kinds have no such
    // bound.
    switch (kind) {
        case Vary_Kind::Uniform:
            return Pitches::Power_Float(v, (Random_Numbers::Uniform() - 0.5) * 2.0);
        case Vary_Kind::Gaussian:
            return Pitches::Power_Float(v, Random_Numbers::Normal());
        case Vary_Kind::Exponential: {
            // The first draw gives a size of one sign only, as the logarithm of a number up to 1
            // is not positive; the second draw picks the direction.
            const Pitch e = Pitches::Power_Float(v, -Scale_Math::Ln(Random_Numbers::Uniform()));
            return Random_Numbers::Uniform() > 0.5 ? Pitches::Reciprocal(e) : e;
        }
    }
    throw CONSTRAINT_ERROR();
}

}  // namespace

// Varies degrees 1 .. n - 1 and leaves the period. When constrained, each step from the already
// varied degree below may differ from its original size by at most the factor V: for V = 1.02 a
// step of 1.125 may end between about 1.103 and 1.1475.
void Vary_Degrees(Scale& s, const Pitch& v, Vary_Kind kind, bool constrained) {
    if (Pitches::Is_Unison(v)) return;
    Scale work = s;
    const int32_t n = work.Count();
    // The original steps are taken before any degree moves, because the test below compares
    // against them.
    const Pitch_Array steps = constrained ? Scale_Utilities::Step_Intervals(work, -1) : Pitch_Array();
    const Pitch bound = Pitches::Ascending(v);
    for (int32_t i = 1; i <= n - 1; ++i) {
        Pitch x = Pitch_Of(work, i);
        // The first degree stands on the unmoved base, and a uniform factor never exceeds V, so a
        // single draw already meets the bound.
        const bool at_once = !constrained || (i == 1 && kind == Vary_Kind::Uniform);
        for (int attempt = 1; attempt <= Constrained_Attempts; ++attempt) {
            // Every draw moves the candidate of the previous one further.
            x = Pitches::Multiply(x, Random_Factor(v, kind));
            if (at_once) break;
            const Pitch q = Pitches::Divide(Pitches::Divide(x, Pitch_Of(work, i - 1)), steps(i));
            if (Pitches::Less_Equal(Pitches::Ascending(q), bound)) break;
        }
        // After the last permitted attempt the candidate is stored as it stands, so the loop ends
        // for every V.
        Set_Pitch(work, i, x);
    }
    s = std::move(work);
}

void Vary_Steps(Scale& s, const Pitch& v, Vary_Kind kind) {
    if (Pitches::Is_Unison(v)) return;
    Scale work = s;
    Pitch_Array steps = Scale_Utilities::Step_Sizes(work);
    // The last step is varied too, so the period can move here, unlike in Vary_Degrees.
    for (int32_t i = steps.First(); i <= steps.Last(); ++i) steps(i) = Pitches::Multiply(steps(i), Random_Factor(v, kind));
    Scale_Utilities::Set_From_Steps(std::move(steps), work);
    s = std::move(work);
}

// Adds the random amount to the frequency ratio itself instead of multiplying by a factor: uniform
// with W = 0.01 takes 1.5 to somewhere from 1.49 to 1.51. The absolute value folds a negative
// result back above 0. An error leaves S unchanged, as only the copy was written.
void Vary_Linear(Scale& s, double w, Vary_Kind kind) {
    const int32_t n = s.Count();
    if (w == 0.0 || n < 2) return;
    Scale work = s;
    for (int32_t i = 1; i <= n - 1; ++i) {
        const double r = Scale_Bounded::Linear_Of(work, i);
        double x = 0.0;
        switch (kind) {
            case Vary_Kind::Uniform:
                x = std::fabs(r + (Random_Numbers::Uniform() - 0.5) * 2.0 * w);
                break;
            case Vary_Kind::Gaussian:
                x = std::fabs(r + Random_Numbers::Normal() * w);
                break;
            case Vary_Kind::Exponential: {
                const double e = Scale_Math::Ln(Random_Numbers::Uniform()) * w;
                x = Random_Numbers::Uniform() > 0.5 ? std::fabs(r + e) : std::fabs(r - e);
                break;
            }
        }
        // A ratio of 0 has no size: as an infinite one, it is no pitch of a scale.
        if (!std::isfinite(x) || x <= 0.0) throw CONSTRAINT_ERROR();
        Set_Pitch(work, i, Pitches::From_Float(x));
    }
    s = std::move(work);
}

// Divides takes precedence over Odd, and real pitches never exceed a limit. With A = 7, 9/8
// exceeds the odd limit, being 9, but not the prime limit, being 3.
bool Exceeds_Limit(const Pitch& p, int32_t a, bool odd, bool divides) {
    if (!p.Is_Rational()) return false;
    const int32_t n = p.Exact().Numerator, d = p.Exact().Denominator;
    if (divides) return Harmonicity::Divides_Either(a, n, d);
    if (odd) return a < Harmonicity::Ratio_Odd_Limit(n, d);
    // A prime limit of 1 catches every exact pitch, 1/1 included.
    if (a == 1) return true;
    return !Harmonicity::Ratio_Within_Limit(n, d, a);
}

void Limit_Pitches(Scale& s, int32_t a, bool odd, bool divides) {
    Scale work = s;
    Scale_Bounded::Normalize(work);
    // The period is tested as well, and the number of degrees stays the same.
    for (int32_t i = 1; i <= work.Count(); ++i) {
        const Pitch p = Pitch_Of(work, i);
        if (Exceeds_Limit(p, a, odd, divides)) Set_Pitch(work, i, Pitches::To_Float_Pitch(p));
    }
    s = std::move(work);
}

void Delete_Beyond_Limit(Scale& s, int32_t a, bool odd, bool divides) {
    Scale work = s;
    for (int32_t i = 1; i <= work.Count();) {
        if (Exceeds_Limit(Pitch_Of(work, i), a, odd, divides))
            Scale_Bounded::Delete(work, i);
        else
            ++i;
    }
    s = std::move(work);
}

void Delete_Factor(Scale& s, Rational_Math_Lib::Rational f, bool denominator_only) {
    const int32_t a = f.Numerator, b = f.Denominator;
    if (a == 0) throw CONSTRAINT_ERROR();
    Scale work = s;
    for (int32_t i = 1; i <= work.Count();) {
        const Pitch p = Pitch_Of(work, i);
        bool divisible = false;
        if (p.Is_Rational()) {
            const int32_t n = p.Exact().Numerator, d = p.Exact().Denominator;
            // With Denominator_Only just the numerator of F counts: 3 deletes 7/6 but keeps 3/2.
            // The test for -1 comes first because the remainder of the smallest integer by -1
            // overflows; a zero divisor was rejected above.
            divisible = denominator_only ? (a == -1 || d % a == 0) : Harmonicity::Ratio_Divisible(a, b, n, d);
        }
        if (divisible)
            Scale_Bounded::Delete(work, i);
        else
            ++i;
    }
    s = std::move(work);
}

}  // namespace Scale_Manipulations
