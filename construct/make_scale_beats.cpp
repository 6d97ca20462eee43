// Chains of a just generator whose members are tempered to beat at prescribed rates: rate by
// rate along the chain, or in given proportions of one common rate that is solved together with
// the chain so that the circle closes.
#include <cmath>

#include "construct/make_scale.hpp"
#include "foundation/checked.hpp"
#include "model/scale_math.hpp"
#include "model/scale_matrix.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

using Scale_Bounded::Append;

constexpr const char* Unit = "make_scale-beats";

[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point(Unit, point)); }

bool Bad_Period(const Pitch& period) { return Pitches::Is_Unison(period) || period.Ratio() < 1.0; }

// A real ratio as a pitch: a negative, infinite or undefined value is a range failure.
Pitch Real_Pitch(double x) {
    if (!(x >= 0.0) || !std::isfinite(x)) throw CONSTRAINT_ERROR();
    return Pitches::From_Float(x);
}

}  // namespace

void Beating_Temperament(Scale& s, int32_t size, const Pitch& period, const Pitch& generator,
                         std::span<const double> beats, int32_t down) {
    if (size > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 34));
    if (down >= size || !generator.Is_Rational() || Bad_Period(period) ||
        static_cast<int64_t>(beats.size()) != int64_t{size} - 1)
        Argument_Error(37);
    const Rational_Math_Lib::Rational r = generator.Exact();
    if (r.Numerator < 0) throw CONSTRAINT_ERROR();
    const double n = r.Numerator, d = r.Denominator;
    Scale_Bounded::Clear(s);
    // Downwards from the period: the new lower pitch x of A beats d A - n x.
    Pitch a = period;
    for (int32_t j = down; j >= 1; --j) {
        while (Pitches::Less(a / generator, Pitches::Unison)) a = a * period;
        const double beat = beats[static_cast<size_t>(j - 1)];
        const Pitch step = beat == 0.0 ? generator : Real_Pitch(n / (d - beat / a.Ratio()));
        a = a / step;
        while (Pitches::Less(a, Pitches::Unison)) a = a * period;
        Append(s, a);
    }
    // Upwards from 1/1: the new upper pitch g of A beats d g - n A.
    a = Pitches::Unison;
    for (int32_t j = down + 1; j <= size - 1; ++j) {
        const double beat = beats[static_cast<size_t>(j - 1)];
        const Pitch step = beat == 0.0 ? generator : Real_Pitch(beat / (d * a.Ratio()) + n / d);
        a = a * step;
        while (Pitches::Greater(a, period)) a = a / period;
        Append(s, a);
    }
    Append(s, period);
    Scale_Bounded::Sort(s);
}

void Equal_Beating_Temperament(Scale& s, int32_t size, const Pitch& period, const Pitch& generator,
                               std::span<const double> beats, const Pitch& closing) {
    const int32_t count = size;
    if (count > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 66));
    if (count < 2 || !generator.Is_Rational() || Bad_Period(period) || static_cast<int64_t>(beats.size()) != count)
        Argument_Error(68);
    const Rational_Math_Lib::Rational r = generator.Exact();
    if (r.Numerator < 0) throw CONSTRAINT_ERROR();
    const double n = r.Numerator, d = r.Denominator;

    // The generator that closes the circle on Closing after a whole number of periods.
    const double lp = Pitches::Log2_Of(period);
    const double lx = Pitches::Log2_Of(closing);
    const double lg = Pitches::Log2_Of(generator);
    const int32_t periods = Checked::Round((lg * count - lx) / lp);
    const double g0 = std::exp2((periods * lp + lx) / count);

    // Unknowns 1 .. count - 1: the chain pitches x0 .. x(count - 2) above 1/1, not reduced;
    // unknown count: the beat unit c. Row r + 1: n x(r - 1) - d x(r) = Beats (r) P**K c (x(-1) = 1),
    // the last row closing the chain on Closing P**K; K counts the periods that bring the lower
    // pitch of the generator into the period.
    Scale_Matrix::Real_Matrix a(1, count, 1, count, 0.0);
    Scale_Matrix::Real_Vector b(1, count, 0.0);
    const double p = period.Ratio();
    double walk = 1.0;
    double reduction = 1.0;  // P ** K
    for (int32_t row = 1; row <= count; ++row) {
        a(row, row) = -d;
        a(row, count) = -beats[static_cast<size_t>(row - 1)] * reduction;
        if (row >= 2) a(row, row - 1) = n;
        walk *= g0;
        while (std::log2(walk) > lp - 1.0e-5) {
            walk /= p;
            reduction *= p;
        }
    }
    b(1) = -n;
    b(count) = d * closing.Ratio() * reduction;

    Scale_Matrix::Real_Vector y;
    try {
        Scale_Matrix::Pivot_Vector pivots(1, count, 0);
        Scale_Matrix::Lu_Decompose(a, pivots);
        y = Scale_Matrix::Lu_Solve(a, pivots, b);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Argument_Error(109);  // a singular system
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 111));
    }
    Scale_Bounded::Clear(s);
    for (int32_t k = 1; k <= count - 1; ++k) Append(s, Real_Pitch(y(k)));
    if (!Pitches::Is_Unison(closing)) Append(s, closing);
    Append(s, period);
    Scale_Utilities::Set_Period(s, period);
}

}  // namespace Make_Scale
