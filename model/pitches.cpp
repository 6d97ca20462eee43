#include "model/pitches.hpp"

#include <cmath>
#include <limits>

#include "foundation/checked.hpp"
#include "foundation/long_float_utilities.hpp"
#include "model/scale_math.hpp"

namespace Pitches {

namespace RML = Rational_Math_Lib;
using Math_Exceptions::ARGUMENT_ERROR;
using Math_Exceptions::COMPUTE_ERROR;

namespace {

constexpr double Unison_Distance = 8.881784197001252e-16;  // 2**-50, strict
constexpr double Relative_Tolerance = 1.0e-7;

[[noreturn]] void Compute_Error(int point) { throw COMPUTE_ERROR(Raise_Point("pitches", point)); }

// True when X may be the ratio of a pitch.
bool In_Range(double x) { return Is_Ratio_Of_Pitch(x); }

// The snapped real result of an operation, or its error when X is no pitch ratio.
Pitch Real_Result(double x, int point) {
    if (!In_Range(x)) Compute_Error(point);
    return From_Float(x);
}

// What happens to an ARGUMENT_ERROR of the exact step of a binary operation.
enum class Argument_Errors { Pass, Convert };

// The common scheme of the binary operations: exact while both operands are exact (falling back
// to the real computation when the exact integers overflow), real otherwise. Any other failure
// is COMPUTE_ERROR with the operation's message; an ARGUMENT_ERROR of the exact step passes or
// is converted as the operation says.
template <class Exact, class Real>
Pitch Exact_Or_Real(bool exact_operands, Exact exact, Real real, int point, Argument_Errors arguments) {
    if (exact_operands) {
        try {
            return From_Rational(exact());
        } catch (const COMPUTE_ERROR&) {
            // The exact integers overflowed: compute on the ratios below.
        } catch (const ARGUMENT_ERROR&) {
            if (arguments == Argument_Errors::Pass) throw;
            Compute_Error(point);
        } catch (const CONSTRAINT_ERROR&) {
            Compute_Error(point);
        }
    }
    return Real_Result(real(), point);
}

// P ** N by repeated squaring of the ratio; for a negative N the reciprocal of P ** abs (N).
double Real_Power(double p, int32_t n) {
    uint32_t bits = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    double result = 1.0;
    double square = p;
    while (bits != 0) {
        if (bits & 1u) result *= square;
        bits >>= 1;
        if (bits != 0) square *= square;
    }
    return n < 0 ? 1.0 / result : result;
}

// X ** E by the real power function; a NaN stands for a failure.
double Real_Power_Float(double x, double e) {
    const double result = std::pow(x, e);
    return std::isfinite(result) ? result : std::numeric_limits<double>::quiet_NaN();
}

// True when P lies beyond the period on the side away from unison.
bool Beyond(const Pitch& p, const Pitch& period, bool period_above) {
    return period_above ? Less(period, p) : Less(p, period);
}

// P with all but the last few whole periods divided out at once, by logarithms, when it lies
// many periods away: a real pitch would otherwise take one division per period.
Pitch Skip_Periods(const Pitch& p, const Pitch& period) {
    const double size = Log2_Of(p);
    const double period_size = Log2_Of(period);
    const double periods = std::floor(size / period_size) - 2.0;
    if (!(periods > 64.0)) return p;
    return From_Float(std::exp2(size - periods * period_size));
}

}  // namespace

// ---- Construction and access ------------------------------------------------------------------

Pitch From_Rational(Rational r) {
    if (RML::Is_Negative(r)) throw ARGUMENT_ERROR(Raise_Point("pitches", 57));
    return Pitch::Make_Exact(r);
}

Pitch From_Integer(int32_t n) {
    if (n < 0) throw CONSTRAINT_ERROR();
    return Pitch::Make_Exact(RML::To_Rational(n));
}

Pitch From_Fraction(int32_t n, int32_t d) { return From_Rational(RML::Make(n, d)); }

Pitch To_Float_Pitch(const Pitch& p) { return Pitch::Make_Real(p.Ratio()); }

Rational Rational_Value(const Pitch& p) {
    if (!p.Is_Rational()) throw ARGUMENT_ERROR(Raise_Point("pitches", 37));
    return p.Exact();
}

bool Identical(const Pitch& p, const Pitch& q) {
    if (p.Is_Rational() != q.Is_Rational() || p.Ratio() != q.Ratio()) return false;
    return !p.Is_Rational() || p.Exact() == q.Exact();
}

bool Is_Unison(const Pitch& p) {
    if (p.Is_Rational() && p.Exact() == Rational{1, 1}) return true;
    return std::fabs(p.Ratio() - 1.0) < Unison_Distance;
}

// A positive ratio passes every check of Scale_Math::Log2, whose value is the library's.
Pitch From_Octaves(double x) {
    if (std::isnan(x)) Compute_Error(316);
    if (std::fabs(x) < 3.0e-26) return Unison;
    const double ratio = Scale_Math::Exp2(x);
    if (!In_Range(ratio)) Compute_Error(316);
    return Pitch::Make_Real(ratio);
}

// ---- Arithmetic ---------------------------------------------------------------------------------

Pitch Multiply(const Pitch& p, const Pitch& q) {
    return Exact_Or_Real(
        p.Is_Rational() && q.Is_Rational(), [&] { return RML::Multiply(p.Exact(), q.Exact()); },
        [&] { return p.Ratio() * q.Ratio(); }, 87, Argument_Errors::Pass);
}

Pitch Multiply_Integer(int32_t n, const Pitch& p) {
    if (n < 0) throw CONSTRAINT_ERROR();
    return Exact_Or_Real(
        p.Is_Rational(), [&] { return RML::Multiply_Integer(n, p.Exact()); },
        [&] { return static_cast<double>(n) * p.Ratio(); }, 102, Argument_Errors::Pass);
}

namespace {

// Divide's general path, kept out of line so that the division by the unison pays nothing for
// its frame.
[[gnu::noinline]] Pitch Divide_Any(const Pitch& p, const Pitch& q) {
    return Exact_Or_Real(
        p.Is_Rational() && q.Is_Rational(), [&] { return RML::Divide(p.Exact(), q.Exact()); },
        [&] { return p.Ratio() / q.Ratio(); }, 116, Argument_Errors::Convert);
}

}  // namespace

Pitch Divide(const Pitch& p, const Pitch& q) {
    // By the exact unison (the base of most scales, divided out of every degree read): the
    // results that the general path gives for it, without its arithmetic.
    if (q.Is_Rational() && q.Exact().Numerator == 1 && q.Exact().Denominator == 1) {
        if (!p.Is_Rational()) return Real_Result(p.Ratio(), 116);
        // An exact pitch is made only by Pitch::Make_Exact: P is already what From_Rational gives.
        if (p.Exact().Numerator > 0) return p;
    }
    return Divide_Any(p, q);
}

Pitch Divide_Integer(const Pitch& p, int32_t n) {
    return Exact_Or_Real(
        p.Is_Rational(), [&] { return RML::Divide_By_Integer(p.Exact(), n); },
        [&] { return p.Ratio() / static_cast<double>(n); }, 131, Argument_Errors::Convert);
}

Pitch Power(const Pitch& p, int32_t n) {
    // An exact power beyond the 32-bit range goes to the real one without the exact one's
    // exceptions (a lattice of high powers meets it at most of its points); the rest as before.
    if (p.Is_Rational() && !(n < 0 && p.Exact().Numerator == 0)) {
        const std::optional<Rational> exact = RML::Try_Power(p.Exact(), n);
        return Exact_Or_Real(
            exact.has_value(), [&] { return *exact; }, [&] { return Real_Power(p.Ratio(), n); }, 149,
            Argument_Errors::Convert);
    }
    return Exact_Or_Real(
        p.Is_Rational(), [&] { return RML::Power(p.Exact(), n); }, [&] { return Real_Power(p.Ratio(), n); },
        149, Argument_Errors::Convert);
}

Pitch Power_Pitch(const Pitch& p, const Pitch& q) {
    if (p.Is_Rational() && q.Is_Rational()) {
        try {
            const Rational r = RML::Rational_Power(p.Exact(), q.Exact().Numerator, q.Exact().Denominator);
            if (!RML::Is_Negative(r)) return Pitch::Make_Exact(r);
        } catch (const COMPUTE_ERROR&) {
            // No exact power: continue with an integral or real exponent.
        } catch (const ARGUMENT_ERROR&) {
        } catch (const CONSTRAINT_ERROR&) {
            Compute_Error(173);
        }
    }
    const double e = q.Ratio();
    if (e < Unison_Distance) return Unison;
    if (Long_Float_Utilities::Is_Integral(e)) return Power(p, Checked::Round(e));
    return Real_Result(Real_Power_Float(p.Ratio(), e), 173);
}

Pitch Power_Float(const Pitch& p, double e) {
    if (std::fabs(e) < Unison_Distance) return Unison;
    if (Long_Float_Utilities::Is_Integral(e)) return Power(p, Checked::Round(e));
    return Real_Result(Real_Power_Float(p.Ratio(), e), 190);
}

Pitch Add(const Pitch& p, const Pitch& q) {
    return Exact_Or_Real(
        p.Is_Rational() && q.Is_Rational(), [&] { return RML::Add(p.Exact(), q.Exact()); },
        [&] { return p.Ratio() + q.Ratio(); }, 202, Argument_Errors::Pass);
}

Pitch Absolute_Difference(const Pitch& p, const Pitch& q) {
    return Exact_Or_Real(
        p.Is_Rational() && q.Is_Rational(),
        [&] { return RML::Absolute(RML::Subtract(p.Exact(), q.Exact())); },
        [&] { return std::fabs(p.Ratio() - q.Ratio()); }, 216, Argument_Errors::Pass);
}

Pitch Reciprocal(const Pitch& p) {
    if (p.Ratio() == 0.0) Compute_Error(294);
    if (p.Is_Rational()) return Pitch::Make_Exact(RML::Reciprocal(p.Exact()));
    return Real_Result(1.0 / p.Ratio(), 294);
}

Pitch Ascending(const Pitch& p) { return p.Ratio() < 1.0 ? Reciprocal(p) : p; }

Pitch Sqrt(const Pitch& p) {
    if (p.Is_Rational()) {
        const auto n = Scale_Math::Integer_Sqrt(p.Exact().Numerator);
        const auto d = Scale_Math::Integer_Sqrt(p.Exact().Denominator);
        if (n.Exact && d.Exact) return Pitch::Make_Exact(RML::Make(n.Root, d.Root));
    }
    return From_Float(std::sqrt(p.Ratio()));
}

Pitch Arithmetic_Mean(const Pitch& p, const Pitch& q) {
    return Exact_Or_Real(
        p.Is_Rational() && q.Is_Rational(),
        [&] { return RML::Divide_By_Integer(RML::Add(p.Exact(), q.Exact()), 2); },
        [&] { return (p.Ratio() + q.Ratio()) * 0.5; }, 345, Argument_Errors::Pass);
}

Pitch Geometric_Mean(const Pitch& p, const Pitch& q) { return Sqrt(Multiply(p, q)); }

Pitch Harmonic_Mean(const Pitch& p, const Pitch& q) {
    return Exact_Or_Real(
        p.Is_Rational() && q.Is_Rational(),
        [&] {
            return RML::Divide(RML::Multiply(RML::Multiply_Integer(2, p.Exact()), q.Exact()),
                               RML::Add(p.Exact(), q.Exact()));
        },
        [&] { return (p.Ratio() + p.Ratio()) * q.Ratio() / (q.Ratio() + p.Ratio()); }, 366,
        Argument_Errors::Pass);
}

Pitch Quadratic_Mean(const Pitch& p, const Pitch& q) {
    if (Equal(p, q)) return p;
    return Sqrt(Divide(Add(Multiply(p, p), Multiply(q, q)), Octave));
}

Pitch Mediant(const Pitch& p, const Pitch& q) {
    if (!p.Is_Rational() || !q.Is_Rational()) throw ARGUMENT_ERROR(Raise_Point("pitches", 385));
    try {
        return Pitch::Make_Exact(RML::Mediant(p.Exact(), q.Exact()));
    } catch (const COMPUTE_ERROR&) {
        const double sum_n = static_cast<double>(p.Exact().Numerator) + static_cast<double>(q.Exact().Numerator);
        const double sum_d = static_cast<double>(p.Exact().Denominator) + static_cast<double>(q.Exact().Denominator);
        return From_Float(sum_n / sum_d);
    }
}

Pitch Max(const Pitch& p, const Pitch& q) { return Less(q, p) ? p : q; }
Pitch Min(const Pitch& p, const Pitch& q) { return Less(p, q) ? p : q; }

Pitch Reduce(const Pitch& p, const Pitch& period) {
    const bool period_above = Less(Unison, period);
    if (p.Ratio() == 0.0 || (!period_above && !Less(period, Unison)))
        throw ARGUMENT_ERROR(Raise_Point("pitches", 235));
    // Exact divisions overflow into real ones after a few dozen steps at most; from then on the
    // remaining whole periods are counted by logarithms, so that the loop ends after a few more
    // divisions however far the pitch lies.
    Pitch r = p;
    bool skipped = false;
    while (Beyond(r, period, period_above)) {
        if (!skipped && !(r.Is_Rational() && period.Is_Rational())) {
            skipped = true;
            r = Skip_Periods(r, period);
            continue;
        }
        r = Divide(r, period);
    }
    return r;
}

Pitch Reduce_Either_Side(const Pitch& p, const Pitch& period) {
    const bool below = Less(p, Unison);
    const bool period_below = Less(period, Unison);
    try {
        if (below == period_below) return Reduce(p, period);
        const Pitch inverse = Reciprocal(period);
        return Multiply(Reduce(p, inverse), period);
    } catch (const ARGUMENT_ERROR&) {
        Compute_Error(258);
    }
}

Pitch Round_To_Multiple(const Pitch& p, const Pitch& q) {
    if (Identical(q, Unison)) throw ARGUMENT_ERROR(Raise_Point("pitches", 265));
    const double s = Log2_Of(p) / Log2_Of(q);
    if (!Checked::Fits_Integer(s)) Compute_Error(270);
    return Power(q, Checked::Round(s));
}

Pitch Truncate_To_Multiple(const Pitch& p, const Pitch& q) {
    if (Identical(q, Unison)) throw ARGUMENT_ERROR(Raise_Point("pitches", 277));
    return Power(q, Scale_Math::Truncate(Log2_Of(p) / Log2_Of(q)));
}

// ---- Comparisons ------------------------------------------------------------------------------

bool Equal(const Pitch& p, const Pitch& q) {
    if (p.Is_Rational() && q.Is_Rational()) return p.Exact() == q.Exact();
    return std::fabs(p.Ratio() - q.Ratio()) < q.Ratio() * Relative_Tolerance;
}

bool Less(const Pitch& p, const Pitch& q) {
    if (p.Is_Rational() && q.Is_Rational()) return RML::Less(p.Exact(), q.Exact());
    const double a = p.Ratio(), b = q.Ratio();
    return b > a && std::fabs(a - b) >= b * Relative_Tolerance;
}

bool Less_Equal(const Pitch& p, const Pitch& q) {
    if (p.Is_Rational() && q.Is_Rational()) return RML::Less_Or_Equal(p.Exact(), q.Exact());
    const double a = p.Ratio(), b = q.Ratio();
    return b > a || std::fabs(a - b) < b * Relative_Tolerance;
}

bool Greater(const Pitch& p, const Pitch& q) {
    if (p.Is_Rational() && q.Is_Rational()) return RML::Less(q.Exact(), p.Exact());
    const double a = p.Ratio(), b = q.Ratio();
    return a > b && std::fabs(b - a) >= a * Relative_Tolerance;
}

bool Greater_Equal(const Pitch& p, const Pitch& q) { return !Less(p, q); }

}  // namespace Pitches
