// Multiplying, stretching and exponentiating the sizes of a scale, with the fitted forms that
// choose the factor from a target scale (least squares, minimax) or from a ratio of beat rates.
#include <cmath>
#include <limits>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/linear_programming.hpp"
#include "model/pitch_functions_roots.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

using Scale_Bounded::Octaves_Of;
using Scale_Bounded::Pitch_Of;
using Scale_Bounded::Set_Pitch;

// A multiplier of the sizes must be a finite number not below 0.
Pitch Multiplier(double m) {
    // The isfinite test is what catches NaN, for which m < 0.0 is false. Zero passes.
    if (!std::isfinite(m) || m < 0.0) throw CONSTRAINT_ERROR();
    return Pitches::From_Float(m);
}

// Power_All with the multiplier M unless it is the unison.
void Multiply_By(Scale& s, double m) {
    // Built before the unison test, so a bad M is refused even where nothing would be multiplied.
    const Pitch f = Multiplier(m);
    if (!Pitches::Is_Unison(f)) Power_All(s, f);
}

// Whether a degree of size Own takes part in a fit towards a target of size Target.
bool Takes_Part(double target, double own, double d) { return d == 0.0 || std::fabs(target - own) <= d + 1.0e-10; }

// The size of the degree of T nearest to P.
double Nearest_Size(const Scale& t, const Pitch& p) { return Octaves_Of(t, Scale_Utilities::Nearest_Degree(t, p)); }

// The root of c0 + c1 x**e1 + c2 x**e2 from Start.
Pitch Beat_Root(double c0, double c1, double e1, double c2, double e2, double start) {
    // The constant term sits at index 0 and has no exponent, which is why the exponents start at
    // 1.
    Indexed_Vector<double> coefficients(0, 2, 0.0);
    Indexed_Vector<double> exponents(1, 2, 0.0);
    coefficients(0) = c0;
    coefficients(1) = c1;
    coefficients(2) = c2;
    exponents(1) = e1;
    exponents(2) = e2;
    return Pitch_Functions::Polynomial_Root(coefficients, exponents, start);
}

struct Beat_Setting {
    Rational_Math_Lib::Rational i1, i2;
    int32_t k1, k2;  // the degrees nearest to the two intervals, in any period
};

// SORTED must already be in ascending order, and k1 and k2 index that copy, not the caller's
// scale. A real interval has no numerator and denominator, so Rational_Value raises
// ARGUMENT_ERROR, which both callers translate.
Beat_Setting Beat_Degrees(const Scale& sorted, const Pitch& i1, const Pitch& i2) {
    Beat_Setting b{Pitches::Rational_Value(i1), Pitches::Rational_Value(i2), 0, 0};
    b.k1 = Scale_Utilities::Nearest_Degree_Any_Period(sorted, i1).Degree;
    b.k2 = Scale_Utilities::Nearest_Degree_Any_Period(sorted, i2).Degree;
    return b;
}

}  // namespace

// Raises each pitch to the power F, which multiplies its size in octaves by F: 3/2 with F = 2
// becomes 9/4. The work is done on a normalized copy, so S is unchanged if a step throws.
void Power_All(Scale& s, const Pitch& f) {
    Scale work = s;
    Scale_Bounded::Normalize(work);
    for (int32_t i = 1; i <= work.Count(); ++i) Set_Pitch(work, i, Pitches::Power_Pitch(Pitch_Of(work, i), f));
    s = std::move(work);
}

// Multiplies degree i by X to the power k/n, where k = FIRST + i - 1. With FIRST = 1 and n = 12,
// degree 6 gets the square root of X and degree 12 the whole of X.
void Stretch_All(Scale& s, const Pitch& x, int32_t first) {
    Scale work = s;
    Scale_Bounded::Normalize(work);
    const int32_t n = work.Count();
    int32_t k = first;
    // The sum is formed in 64 bits so that it cannot overflow before To_32 narrows it. The step
    // also runs after the last degree, so FIRST + n itself has to fit.
    for (int32_t i = 1; i <= n; ++i, k = Checked::To_32(int64_t{k} + 1)) {
        const Pitch growth = Pitches::Power_Pitch(x, Pitches::From_Fraction(k, n));
        Set_Pitch(work, i, Pitches::Multiply(growth, Pitch_Of(work, i)));
    }
    s = std::move(work);
}

void Multiply_All(Scale& s, const Pitch& f) {
    if (!Pitches::Is_Unison(f)) Power_All(s, f);
}

void Multiply_To_Period(Scale& s, const Pitch& p) {
    try {
        Scale work = s;
        // Sizes scale linearly, so the multiplier is the wanted period over the present one, both
        // in octaves: going from 2/1 to 4/1 gives 2.
        Multiply_By(work, Pitches::Log2_Of(p) / Scale_Bounded::Period_Octaves(work));
        // The multiplier went through floating point, so the last degree is overwritten with P
        // itself to make the period exact.
        Set_Pitch(work, work.Count(), p);
        s = std::move(work);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 192));
    }
}

void Stretch_Scale(Scale& s, const Pitch& x) {
    if (!Pitches::Is_Unison(x)) Stretch_All(s, x, 1);
}

void Stretch_To_Period(Scale& s, const Pitch& p) {
    Scale work = s;
    const Pitch x = Pitches::Divide(p, Scale_Bounded::Period(work));
    // When the period already equals P this is skipped, and with it the normalization inside
    // Stretch_All.
    if (!Pitches::Is_Unison(x)) Stretch_All(work, x, 1);
    Set_Pitch(work, work.Count(), p);
    s = std::move(work);
}

void Multiply_Match(Scale& s, const Scale& t, const Pitch& d) {
    try {
        // A unison D gives the tolerance 0, which Takes_Part reads as no limit, not as an exact
        // match.
        const double tolerance = Pitches::Log2_Of(d);
        double sxy = 0.0, sxx = 0.0;
        for (int32_t i = 1; i <= s.Count(); ++i) {
            const Pitch own = Pitch_Of(s, i);
            const double c = Pitches::Log2_Of(own);
            const double y = Nearest_Size(t, own);
            if (!Takes_Part(y, c, tolerance)) continue;
            sxy += y * c;
            sxx += c * c;
        }
        // Zero when no degree takes part or those that do are all unisons; no multiplier can then
        // be fitted and S stays as it is.
        if (sxx == 0.0) return;
        Multiply_By(s, sxy / sxx);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 932));
    }
}

// Pairs degrees by index, not by nearness as Multiply_Match does. The model is y - h = x * i / n,
// matching what Stretch_All does from 1, and both sums of the least squares quotient carry a
// common factor n. For n = 2 and differences 0.1 and 0.2 octaves, 0.5 / 2.5 gives a stretch of
// 0.2.
void Stretch_Match(Scale& s, const Scale& t, const Pitch& d) {
    try {
        const double tolerance = Pitches::Log2_Of(d);
        const int32_t n = s.Count();
        double numerator = 0.0, denominator = 0.0;
        for (int32_t i = 1; i <= n; ++i) {
            const double y = Octaves_Of(t, i);
            const double h = Octaves_Of(s, i);
            if (!Takes_Part(y, h, tolerance)) continue;
            numerator += (y - h) * i;
            // The cast comes first so that neither the product overflows 32 bits nor the division
            // truncates.
            denominator += static_cast<double>(i) * i / n;
        }
        if (denominator == 0.0) return;
        const Pitch x = Pitches::From_Octaves(numerator / denominator);
        if (!Pitches::Is_Unison(x)) Stretch_All(s, x, 1);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 1028));
    }
}

// Minimises the largest deviation instead of the sum of squares, for the multiplier or, with
// STRETCH, for the stretch. Both forms pair each degree with its nearest target degree, and that
// pairing is fixed before the fit.
void Fit_Minimax(Scale& s, const Scale& t, const Pitch& d, bool stretch) {
    const double tolerance = Pitches::Log2_Of(d);
    const int32_t n = s.Count();
    std::vector<double> y(static_cast<size_t>(n) + 1, 0.0);
    std::vector<int32_t> taking_part;
    for (int32_t i = 1; i <= n; ++i) {
        y[static_cast<size_t>(i)] = Nearest_Size(t, Pitch_Of(s, i));
        if (Takes_Part(y[static_cast<size_t>(i)], Octaves_Of(s, i), tolerance)) taking_part.push_back(i);
    }
    if (taking_part.empty()) return;

    // Columns v (the multiplier, or the stretch in octaves) and t (the largest deviation):
    // t >= |a v - b| for every degree taking part. The stretch may be negative: it is the
    // difference of column 1 and column 3, as the solver's variables are non-negative. (Offsetting
    // it by a large constant instead costs the precision that makes an exact fit, every row
    // tight, look infeasible.)
    const int32_t rows = 2 * static_cast<int32_t>(taking_part.size());
    const int32_t columns = stretch ? 3 : 2;
    LP::Matrix a(1, rows, 1, columns, 0.0);
    LP::Relation_Vector relation(1, rows, LP::Relation::Greater);
    LP::Vector b(1, rows, 0.0);
    int32_t row = 0;
    for (const int32_t i : taking_part) {
        const double o = Octaves_Of(s, i);
        const double yi = y[static_cast<size_t>(i)];
        // A stretch adds v * i / n octaves to the present size o, so o moves to the right-hand
        // side; a multiplier scales o itself.
        const double coefficient = stretch ? static_cast<double>(i) / n : o;
        const double right = stretch ? yi - o : yi;
        // Two rows bound one degree from both sides. For o = 0.5 and y = 0.6 they are 0.5 v + t >=
        // 0.6 and 0.5 v - t <= 0.6, together |0.5 v - 0.6| <= t.
        for (const double sign : {1.0, -1.0}) {
            ++row;
            a(row, 1) = coefficient;
            a(row, 2) = sign;
            if (stretch) a(row, 3) = -coefficient;
            if (sign < 0.0) relation(row) = LP::Relation::Less;
            b(row) = right;
        }
    }
    LP::Vector c(1, columns, 0.0);
    // The objective is -t, so its maximum is the smallest possible largest deviation.
    c(2) = -1.0;
    LP::Vector x(1, columns, 0.0);
    try {
        LP::Solve_Once(c, a, relation, b, x);
    } catch (const LP::NO_SOLUTION&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 1003));
    } catch (const LP::UNBOUNDED_SIMPLEX&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 1003));
    }
    if (!stretch) {
        if (x(1) != 1.0) Multiply_By(s, x(1));
        return;
    }
    // Puts the signed stretch back together from its two non-negative parts.
    const double stretch_octaves = x(1) - x(3);
    if (stretch_octaves == 0.0) return;
    const Pitch growth = Pitches::From_Octaves(stretch_octaves);
    if (!Pitches::Is_Unison(growth)) Stretch_All(s, growth, 1);
}

// Multiplying keeps every size in proportion to the period, so a degree that is the fraction e of
// the period becomes x**e when the period becomes x. That leaves x as the single unknown. The
// sorted copy serves only to find the degrees; S itself receives the multiplier.
void Multiply_Relbeats(Scale& s, const Pitch& i1, const Pitch& i2, double r) {
    try {
        const double f = Scale_Bounded::Period_Octaves(s);
        Scale sorted = s;
        Scale_Bounded::Sort(sorted);
        const Beat_Setting bs = Beat_Degrees(sorted, i1, i2);
        const double e1 = Octaves_Of(sorted, bs.k1) / f;
        const double e2 = Octaves_Of(sorted, bs.k2) / f;
        const double a = bs.i1.Numerator, b = bs.i1.Denominator;
        const double c = bs.i2.Numerator, d = bs.i2.Denominator;
        // The beat rate b x**e1 - a of I1 equals R times the beat rate d x**e2 - c of I2, x being
        // the new period.
        Pitch x;
        // The root search depends on its start, so a failed one is retried 0.1 higher until the
        // start passes f + 5. Only NO_ROOT leads to a retry; other errors leave the loop.
        for (double start = 0.75 * f;; start += 0.1) {
            if (start > f + 5.0) throw NO_SOLUTION(Raise_Point("scale_manipulations", 231));
            try {
                x = Beat_Root(r * c - a, b, e1, -r * d, e2, start);
                break;
            } catch (const Pitch_Functions::NO_ROOT&) {
            }
        }
        const double g = Pitches::Log2_Of(x);
        // A new period of 1/1 or below would need a multiplier that is not positive.
        if (g <= 0.0) throw NO_SOLUTION(Raise_Point("scale_manipulations", 237));
        Multiply_By(s, g / f);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 242));
    }
}

// Here the unknown x is the stretch, not the period: degree k of ratio p becomes p * x**(k/n), as
// Stretch_All does from 1. The equation solved is b p1 x**(k1/n) - a = r (d p2 x**(k2/n) - c).
void Stretch_Relbeats(Scale& s, const Pitch& i1, const Pitch& i2, double r) {
    try {
        const int32_t n = s.Count();
        Scale sorted = s;
        Scale_Bounded::Sort(sorted);
        const Beat_Setting bs = Beat_Degrees(sorted, i1, i2);
        const double p1 = Scale_Bounded::Linear_Of(sorted, bs.k1);
        const double p2 = Scale_Bounded::Linear_Of(sorted, bs.k2);
        const double a = bs.i1.Numerator, b = bs.i1.Denominator;
        const double c = bs.i2.Numerator, d = bs.i2.Denominator;
        Pitch x;
        // Eight starts, 0.7 to 1.4, lie around 1, the value that means no stretch.
        double start = 0.7;
        for (int attempt = 1;; ++attempt, start += 0.1) {
            try {
                x = Beat_Root(r * c - a, b * p1, static_cast<double>(bs.k1) / n, -r * d * p2,
                              static_cast<double>(bs.k2) / n, start);
                break;
            } catch (const Pitch_Functions::NO_ROOT&) {
                if (attempt == 8) throw NO_SOLUTION(Raise_Point("scale_manipulations", 1067));
            }
        }
        if (!Pitches::Is_Unison(x)) Stretch_All(s, x, 1);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 1074));
    }
}

// Takes each size as a fraction r of the size of P and replaces it by r**A, which bends the scale
// between the unison and P. With P = 2/1 and A = 2, a degree of 0.5 octave moves to 0.25.
void Exponentiate(Scale& s, double a, const Pitch& p) {
    try {
        const double g = Pitches::Log2_Of(p);
        // Written as a negation so that NaN fails too; g is the divisor below.
        if (!(g > 0.0)) throw CONSTRAINT_ERROR();
        Scale work = s;
        Scale_Bounded::Normalize(work);
        for (int32_t i = 1; i <= work.Count(); ++i) {
            const double r = Pitches::Log2_Of(Pitch_Of(work, i)) / g;
            // The unison, P and its reciprocal are fixed points. Skipping them keeps their pitches
            // exact and keeps a zero base away from std::pow, where a negative A would give
            // infinity.
            if (r == 0.0 || std::fabs(r) == 1.0) continue;
            Pitch result;
            // A negative base with a fractional exponent gives NaN, so the power is taken of the
            // magnitude and the sign restored. For A = 0 the result is P or its reciprocal, used
            // directly without rounding.
            if (r > 0.0)
                result = a != 0.0 ? Pitches::From_Octaves(g * std::pow(r, a)) : p;
            else
                result = a != 0.0 ? Pitches::From_Octaves(-g * std::pow(-r, a)) : Pitches::Reciprocal(p);
            Set_Pitch(work, i, result);
        }
        s = std::move(work);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 1260));
    }
}

// Replaces the linear ratio v of each degree from FIRST on by the ratio log2(|v + C|) / g. With C
// = 1 and P = 2/1, 3/1 becomes log2(4) / 1 = 2/1.
void Exponentiate_Logarithmic(Scale& s, double c, const Pitch& p, int32_t first) {
    try {
        const double g = Pitches::Log2_Of(p);
        if (!(g > 0.0)) throw CONSTRAINT_ERROR();
        // The real pitch of ratio V, which must be a finite number not below 0.
        const auto ratio_pitch = [](double v) {
            // A sum |v + C| below 1 has a negative logarithm and is refused here.
            if (!std::isfinite(v) || v < 0.0) throw CONSTRAINT_ERROR();
            return Pitches::From_Float(v);
        };
        Scale work = s;
        for (int32_t i = std::max(first, 1); i <= work.Count(); ++i) {
            const double x = std::fabs(Scale_Bounded::Linear_Of(work, i) + c);
            Set_Pitch(work, i, ratio_pitch(Scale_Math::Log2(x) / g));
        }
        // Degree 0 stands for 1/1, hence 1 + C. The ratio 0 is allowed for other degrees but not
        // here, so FIRST = 0 with C = 0 is refused.
        if (first == 0) {
            const Pitch base = ratio_pitch(Scale_Math::Log2(1.0 + c) / g);
            if (base.Ratio() == 0.0) throw CONSTRAINT_ERROR();
            Set_Pitch(work, 0, base);
        }
        s = std::move(work);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 1287));
    }
}

}  // namespace Scale_Manipulations
