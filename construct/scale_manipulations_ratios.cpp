#include <optional>

#include "construct/scale_manipulations.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Pitch_Array;

// The highest power of the octave that a real pitch is recognised as.
constexpr int32_t Octave_Powers = 12;

// The exact ratio that the real pitch P is taken for, if any; A holds the reference pitches in
// ascending order, indexed from 1.
std::optional<Pitch> Exact_Ratio_For(const Pitch& p, const Pitch_Array& a, bool combination) {
    for (int32_t k = 1; k <= Octave_Powers; ++k) {
        const Pitch power = Pitches::Power(Pitches::Octave, k);
        if (Pitches::Equal(p, power)) return power;
    }
    const int32_t j = Scale_Utilities::Position_Of_Asc(p, a);
    if (j != -1 && a(j).Is_Rational()) return a(j);
    const int32_t m = a.Length();
    if (!combination || m == 0) return std::nullopt;

    // P = V * A(c): every pair once, with V not above the other factor, so the search ends at a
    // factor above P or when the cofactor lies below V.
    for (int32_t i = 1; i <= m; ++i) {
        const Pitch& v = a(i);
        if (Pitches::Less(p, v)) break;
        const int32_t c = Scale_Utilities::Position_Of_Asc(Pitches::Divide(p, v), a);
        if (c == -1) continue;
        if (c < i) break;
        if (v.Is_Rational() && a(c).Is_Rational()) return Pitches::Multiply(v, a(c));
    }
    // P = A(b) / W.
    for (int32_t i = 1; i <= m; ++i) {
        const Pitch& w = a(i);
        const int32_t b = Scale_Utilities::Position_Of_Asc(Pitches::Multiply(p, w), a);
        if (b != -1 && w.Is_Rational() && a(b).Is_Rational()) return Pitches::Divide(a(b), w);
    }
    return std::nullopt;
}

}  // namespace

void Assume_Ratios(Scale_Bounded::Scale& s, const Scale_Bounded::Scale& reference, bool combination) {
    Pitch_Array a = Scale_Bounded::To_Array(reference);
    Scale_Bounded::Sort_Pitches(a);
    Scale_Bounded::Scale result = s;
    for (int32_t i = 1; i <= result.Count(); ++i) {
        const Pitch p = Scale_Bounded::Pitch_Of(result, i);
        if (p.Is_Rational()) continue;
        if (const std::optional<Pitch> exact = Exact_Ratio_For(p, a, combination))
            Scale_Bounded::Set_Pitch(result, i, *exact);
    }
    Scale_Bounded::Copy(result, s);
}

}  // namespace Scale_Manipulations
