// Quantising a scale onto a grid: equal steps to the octave, the powers of a pitch, or the whole
// multiples of a pitch. The logarithmic grids use the rounding rules of the equal divisions.
#include <cmath>
#include <limits>

#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/long_float_utilities.hpp"
#include "model/scale_math.hpp"

namespace Scale_Manipulations {

namespace {

// The grid steps to the octave of the powers of P; CONSTRAINT_ERROR for P at or below 1/1.
double Steps_Of(const Pitch& p) {
    const double x = 1.0 / Pitches::Log2_Of(p);
    if (!(x > 0.0 && x <= std::numeric_limits<double>::max())) throw CONSTRAINT_ERROR();
    return x;
}

// The degrees of S, on the grid of the powers of the exact P, written as those exact powers.
void To_Exact_Powers(Scale& s, const Pitch& p, double x) {
    Scale_Bounded::Normalize(s);
    for (int32_t i = 1; i <= s.Count(); ++i) {
        const int32_t n = Checked::Round(Scale_Bounded::Octaves_Of(s, i) * x);
        Scale_Bounded::Set_Pitch(s, i, Pitches::Power(p, n));
    }
}

}  // namespace

void Quantize(Scale& s, double x, Quantize_Kind kind) {
    const Rounding_Context c{x, 1.0 / x, Long_Float_Utilities::Is_Integral(x), true, s.Count()};
    switch (kind) {
        case Quantize_Kind::Ceiling:
            Ceiling_To_Division(s, c);
            return;
        case Quantize_Kind::Best:
            if (s.Count() >= 2)
                Best_Fit_To_Division(s, c);
            else
                Round_To_Division(s, c);
            return;
        case Quantize_Kind::Round:
            Round_To_Division(s, c);
            return;
        case Quantize_Kind::Truncate:
            Truncate_To_Division(s, c);
            return;
    }
}

bool Quantize_Consistent(Scale& s, double x) {
    Rounding_Context c{x, 1.0 / x, false, true, s.Count()};
    Map_By_Patent_Val(s, c);
    return c.Consistent;
}

void Quantize_Pitch(Scale& s, const Pitch& p, Quantize_Kind kind) {
    const double x = Steps_Of(p);
    Scale work = s;
    Quantize(work, x, kind);
    if (p.Is_Rational()) To_Exact_Powers(work, p, x);
    s = std::move(work);
}

bool Quantize_Pitch_Consistent(Scale& s, const Pitch& p) {
    const double x = Steps_Of(p);
    Scale work = s;
    Rounding_Context c{x, Pitches::Log2_Of(p), false, true, work.Count()};
    Map_By_Patent_Val(work, c);
    if (p.Is_Rational()) To_Exact_Powers(work, p, x);
    s = std::move(work);
    return c.Consistent;
}

void Quantize_Linear(Scale& s, const Pitch& p, Quantize_Kind kind) {
    if (kind == Quantize_Kind::Best) throw CONSTRAINT_ERROR();
    Scale work = s;
    Scale_Bounded::Normalize(work);
    for (int32_t i = 1; i <= work.Count(); ++i) {
        const double x = Pitches::Divide(Scale_Bounded::Pitch_Of(work, i), p).Ratio();
        double v = x;
        if (kind == Quantize_Kind::Truncate) v = x - 0.5;
        if (kind == Quantize_Kind::Ceiling) v = std::ceil(x);
        if (!(v > -0.5 && v < 2147483647.5)) throw CONSTRAINT_ERROR();
        const int32_t n = Checked::Round(v);
        if (n > 0) Scale_Bounded::Set_Pitch(work, i, Pitches::Multiply_Integer(n, p));
    }
    s = std::move(work);
}

}  // namespace Scale_Manipulations
