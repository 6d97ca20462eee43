// Morphing a scale part of the way towards a target scale by one of five means, and the
// fraction that brings the morph nearest to an equal division.
#include <cmath>
#include <limits>

#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"

namespace Scale_Manipulations {

namespace {

// The real pitch of a linear ratio V, which must be a finite number above 0.
Pitch Morphed(double v) {
    if (!(v > 0.0 && v <= std::numeric_limits<double>::max())) throw CONSTRAINT_ERROR();
    return Pitches::From_Float(v);
}

// Degree S moved the fraction F towards Q.
Pitch Morph_Pitch(const Pitch& s, const Pitch& q, double f, Morph_Kind kind) {
    const double a = s.Ratio(), b = q.Ratio();
    switch (kind) {
        case Morph_Kind::Logarithmic:
            return Pitches::From_Octaves((1.0 - f) * Pitches::Log2_Of(s) + f * Pitches::Log2_Of(q));
        case Morph_Kind::Arithmetic:
            return Morphed(std::fabs((1.0 - f) * a + f * b));
        case Morph_Kind::Contraharmonic:
            return Morphed(std::fabs(((1.0 - f) * a * a + f * b * b) / ((1.0 - f) * a + f * b)));
        case Morph_Kind::Rms:
            return Morphed(std::sqrt(std::fabs((1.0 - f) * a * a + f * b * b)));
        case Morph_Kind::Rhsm:
            return Morphed(std::sqrt(std::fabs(a * a * b * b / (f * b * b + (1.0 - f) * a * a))));
    }
    throw CONSTRAINT_ERROR();
}

}  // namespace

void Morph_Scales(Scale& s, const Scale& t, double f, Morph_Kind kind) {
    if (s.Count() == 0 || f == 0.0) return;
    try {
        Scale work = s;
        Scale_Bounded::Normalize(work);
        for (int32_t i = 1; i <= work.Count(); ++i) {
            const Pitch p = Scale_Bounded::Pitch_Of(work, i);
            const Pitch q = Scale_Bounded::Pitch_Of(t, i);
            if (Pitches::Equal(p, q) || std::fabs(f) < 1.0e-10) continue;
            Scale_Bounded::Set_Pitch(work, i, f == 1.0 ? q : Morph_Pitch(p, q, f, kind));
        }
        s = std::move(work);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 2810));
    }
}

void Morph_Egalize(Scale& s, const Scale& t) {
    const int32_t n = s.Count();
    if (n < 2) return;
    const double ps = Scale_Bounded::Octaves_Of(s, n);
    const double pt = Scale_Bounded::Octaves_Of(t, n);
    double numerator = 0.0, denominator = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        const double ds = Scale_Bounded::Octaves_Of(s, i) - ps * i / n;
        const double dt = Scale_Bounded::Octaves_Of(t, i) - pt * i / n;
        numerator += ds * (ds - dt);
        denominator += (ds - dt) * (ds - dt);
    }
    // Two scales that deviate alike from their equal divisions stay so whatever the fraction.
    if (denominator == 0.0) return;
    Morph_Scales(s, t, numerator / denominator, Morph_Kind::Logarithmic);
}

}  // namespace Scale_Manipulations
