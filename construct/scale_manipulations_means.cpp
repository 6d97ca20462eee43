// New pitches as means of existing ones: a scale combined with its own mirror, steps divided
// into equal parts by a weighted mean of their ends, the mirror images of a scale in linear and
// reciprocal frequency, and the averages of every degree with the degrees at given distances.
// The arithmetic is that of Pitches, exact while the operands are exact and nothing overflows.
#include <utility>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "model/pitch_functions_means.hpp"
#include "model/scale_math.hpp"

namespace Scale_Manipulations {

using Pitches::Add;
using Pitches::Divide;
using Pitches::Multiply;
using Pitches::Multiply_Integer;

namespace {

[[noreturn]] void Argument_Error(int line) {
    throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", line));
}

Pitch Square(const Pitch& p) { return Multiply(p, p); }

// The M-th root of P: exact when P is the M-th power of a ratio, else real.
Pitch Root(const Pitch& p, int32_t m) {
    if (m == 1) return p;
    if (p.Is_Rational()) {
        const Rational_Math_Lib::Rational r = p.Exact();
        // Every power of 1/1 is 1/1, so it is answered before a root and power are sought.
        if (r.Numerator == r.Denominator) return Pitches::Unison;
        if (r.Numerator > 0) {
            const Scale_Math::Ratio_Root_Result root = Scale_Math::Ratio_Root(r.Numerator, r.Denominator);
            // Ratio_Root writes the ratio as a power of a simpler one. If 64/1 comes back as 2/1
            // to the power 6, the cube root is 2/1 squared = 4/1, exact; the fourth root falls
            // through to the real power, since 6 is not a multiple of 4.
            if (root.Power % m == 0) return Pitches::Power(Pitches::From_Rational(root.Root), root.Power / m);
        }
    }
    return Pitches::Power_Float(p, 1.0 / m);
}

// Whether the kind takes exactly two pitches, so that it divides only into halves.
bool Two_Pitches_Only(Mean_Kind kind) {
    // Double_Steps relies on this list to refuse any part count but 2. A new kind without a
    // weighted formula in Division_Point belongs here too, or it would end there in
    // CONSTRAINT_ERROR.
    switch (kind) {
        case Mean_Kind::Counter_Log:
        case Mean_Kind::Golden:
        case Mean_Kind::Logarithmic:
        case Mean_Kind::Mediant:
        case Mean_Kind::Sub1_Geometric:
        case Mean_Kind::Sub2_Geometric:
            return true;
        default:
            return false;
    }
}

// Point I of the division of Lo .. Hi into B parts by the mean of Kind.
Pitch Division_Point(Mean_Kind kind, const Pitch& lo, const Pitch& hi, int32_t i, int32_t b) {
    // Halves go to the plain two-pitch means, the only route for the kinds without a weighted
    // form. Epiden is kept out because its division follows Epimoric_Division even for two parts.
    if (b == 2 && kind != Mean_Kind::Epiden) return Two_Pitch_Mean(kind, lo, hi);
    const int32_t j = b - i;
    switch (kind) {
        case Mean_Kind::Geometric:
            return Root(Multiply(Pitches::Power(lo, j), Pitches::Power(hi, i)), b);
        case Mean_Kind::Harmonic:
            // The weights are crossed because the fraction was multiplied through by Lo times Hi.
            // From 1/1 to 2/1 in 4 parts the points are 8/7, 8/6 and 8/5.
            return Divide(Multiply_Integer(b, Multiply(lo, hi)), Add(Multiply_Integer(i, lo), Multiply_Integer(j, hi)));
        case Mean_Kind::Arithmetic:
            // From 1/1 to 2/1 in 4 parts, point 1 is (3 + 2) / 4 = 5/4.
            return Pitches::Divide_Integer(Add(Multiply_Integer(j, lo), Multiply_Integer(i, hi)), b);
        case Mean_Kind::Subc_Harmonic:
            return Divide(Add(Multiply_Integer(j, Square(lo)), Multiply_Integer(i, Square(hi))),
                          Add(Multiply_Integer(j, lo), Multiply_Integer(i, hi)));
        case Mean_Kind::Rms:
            return Pitches::Sqrt(
                Pitches::Divide_Integer(Add(Multiply_Integer(j, Square(lo)), Multiply_Integer(i, Square(hi))), b));
        case Mean_Kind::Rhsm:
            // The harmonic formula applied to the squares, with the root taken at the end.
            return Pitches::Sqrt(Divide(Multiply_Integer(b, Multiply(Square(lo), Square(hi))),
                                        Add(Multiply_Integer(i, Square(lo)), Multiply_Integer(j, Square(hi)))));
        case Mean_Kind::Epiden:
            return Epimoric_Division(lo, hi, i, b);
        default:
            throw CONSTRAINT_ERROR();
    }
}

}  // namespace

// First, Second and Insert are ways of combining two scales rather than means, and fall to the
// CONSTRAINT_ERROR at the end. Symmetrize handles them itself before calling here.
Pitch Two_Pitch_Mean(Mean_Kind kind, const Pitch& p, const Pitch& q) {
    switch (kind) {
        case Mean_Kind::Geometric: return Pitches::Geometric_Mean(p, q);
        case Mean_Kind::Harmonic: return Pitches::Harmonic_Mean(p, q);
        case Mean_Kind::Arithmetic: return Pitches::Arithmetic_Mean(p, q);
        case Mean_Kind::Subc_Harmonic: return Pitch_Functions::Contraharmonic_Mean(p, q);
        case Mean_Kind::Rms: return Pitches::Quadratic_Mean(p, q);
        case Mean_Kind::Rhsm: return Pitch_Functions::Root_Harmonic_Square_Mean(p, q);
        case Mean_Kind::Counter_Log: return Pitch_Functions::Cross_Weighted_Log_Mean(p, q);
        case Mean_Kind::Epiden: return Pitch_Functions::Harmonic_Distance_Mean(p, q);
        case Mean_Kind::Golden: return Pitch_Functions::Golden_Mediant(p, q);
        case Mean_Kind::Logarithmic: return Pitch_Functions::Weighted_Log_Mean(p, q);
        case Mean_Kind::Mediant: return Pitches::Mediant(p, q);
        case Mean_Kind::Sub1_Geometric: return Pitch_Functions::Quadratic_Mean_First(p, q);
        case Mean_Kind::Sub2_Geometric: return Pitch_Functions::Quadratic_Mean_Second(p, q);
        default: throw CONSTRAINT_ERROR();
    }
}

void Symmetrize(Scale& s, int32_t r, Mean_Kind kind) {
    const int32_t n = s.Count();
    if (n == 0) return;
    // The mirror is the scale reversed and inverted, then turned by R degrees. S and the mirror
    // are only read below; the result grows in T and replaces S at the end.
    Scale mirror = s;
    Scale_Bounded::Reverse_Order(mirror);
    Scale_Bounded::Invert_Pitches(mirror);
    Scale_Bounded::Rotate(mirror, r);
    Scale t(s.Max());
    if (kind == Mean_Kind::Insert) {
        t = s;
        Scale_Bounded::Normalize(t);
    } else {
        Scale_Bounded::Set_Length(t, n);
        // The loop stops before degree n, so the period of S is set here and is not averaged with
        // the mirror.
        Scale_Bounded::Set_Pitch(t, n, Scale_Bounded::Period(s));
    }
    // First and Second take one half of the degrees from each scale. With n = 7, degrees 1 to 3
    // come from one and 4 to 6 from the other; with n = 12, half is 5 and degree 6 belongs to
    // neither, so it becomes the geometric mean of both.
    const int32_t half = (n - 1) / 2;
    for (int32_t k = 1; k < n; ++k) {
        const Pitch x = Scale_Bounded::Pitch_Of(s, k);
        const Pitch m = Scale_Bounded::Pitch_Of(mirror, k);
        const bool middle = n % 2 == 0 && k == n / 2;
        switch (kind) {
            case Mean_Kind::Insert:
                // K - 1 mirror pitches are already in place, so degree k of S stands at 2k - 1 and
                // its mirror goes straight after it.
                Scale_Bounded::Insert(t, 2 * k, m);
                break;
            case Mean_Kind::First:
                Scale_Bounded::Set_Pitch(t, k, middle ? Pitches::Geometric_Mean(x, m) : k <= half ? x : m);
                break;
            case Mean_Kind::Second:
                Scale_Bounded::Set_Pitch(t, k, middle ? Pitches::Geometric_Mean(x, m) : k <= half ? m : x);
                break;
            default:
                Scale_Bounded::Set_Pitch(t, k, Two_Pitch_Mean(kind, x, m));
                break;
        }
    }
    s = std::move(t);
}

Pitch Epimoric_Division(const Pitch& lo, const Pitch& hi, int32_t i, int32_t b) {
    try {
        const bool lo_unison = Pitches::Is_Unison(lo), hi_unison = Pitches::Is_Unison(hi);
        // Both distances from 1/1 would be zero and have no reciprocal.
        if (lo_unison && hi_unison) return Pitches::Unison;
        auto distance = [](const Pitch& p) { return Pitches::Absolute_Difference(p, Pitches::Unison); };
        Pitch denominator;
        if (lo_unison || hi_unison) {
            const Pitch other = lo_unison ? hi : lo;
            // From 1/1 to 3/2 the reciprocal distance is 2. In 3 parts the denominators are 2 + 2
            // = 4 and 2 + 1 = 3, which gives the points 5/4 and 4/3.
            denominator = Add(Pitches::Reciprocal(distance(other)), Pitches::From_Integer(b - i));
        } else {
            // Averages the reciprocal distances from 1/1 with weights b - i and i. Halving 5/4 ..
            // 3/2 gives 2 + 1 = 3, so the point is 4/3.
            denominator = Add(Divide(Pitches::From_Integer(b - i), Multiply_Integer(b, distance(lo))),
                              Divide(Pitches::From_Integer(i), Multiply_Integer(b, distance(hi))));
        }
        return Add(Pitches::Unison, Pitches::Reciprocal(denominator));
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        Argument_Error(2152);
    }
}

// Start 0 divides at every degree; any other value divides only at degree start - 1. Span sets how
// many degrees lie between the ends that are averaged, while the new pitches go directly after the
// lower one. One part inserts nothing and merely normalizes the scale.
void Double_Steps(Scale& s, int32_t span, Mean_Kind kind, int32_t parts, int32_t start) {
    if (kind == Mean_Kind::First || kind == Mean_Kind::Second || kind == Mean_Kind::Insert) throw CONSTRAINT_ERROR();
    if (parts < 1 || start < 0) throw CONSTRAINT_ERROR();
    if (Two_Pitches_Only(kind) && parts != 2) Argument_Error(2244);
    const int32_t n = s.Count();
    if (n < 1) return;
    if (start > n) Argument_Error(2247);
    Scale t = s;
    Scale_Bounded::Normalize(t);
    auto divide = [&](int32_t h, int32_t q) {
        // The ends are read from S, which stays unchanged, since the degrees of T shift with each
        // insertion. Q is the place of degree h in T.
        const Pitch lo = Scale_Bounded::Pitch_Of(s, h);
        const Pitch hi = Scale_Bounded::Pitch_Of(s, Checked::Add(h, span));
        for (int32_t i = 1; i < parts; ++i) Scale_Bounded::Insert(t, q + i, Division_Point(kind, lo, hi, i, parts));
    };
    if (start == 0) {
        // Each step already divided takes up parts places. With 3 parts, degree 1 has moved to
        // place 3 and its new pitches go to 4 and 5.
        for (int32_t h = 0; h < n; ++h) divide(h, Checked::Mul(parts, h));
    } else {
        divide(start - 1, start - 1);
    }
    s = std::move(t);
}

namespace {

// Degrees 1 .. N - 1 of S as Mirror gives them from the degree N - i, the period kept.
template <typename Mirror>
void Invert_By(Scale& s, Mirror mirror) {
    const int32_t n = s.Count();
    if (n < 2) return;
    Pitch_Array a = Scale_Bounded::To_Array(s);
    const Pitch period = a(n);
    // Reading from S rather than from the array matters, because the array's lower degrees have
    // already been overwritten when the upper ones are computed. Taking the degrees backwards
    // keeps an ascending scale ascending.
    for (int32_t i = 1; i < n; ++i) a(i) = mirror(period, Scale_Bounded::Pitch_Of(s, n - i));
    Scale t(s.Max());
    Scale_Bounded::Set_From_Array(a, t);
    s = std::move(t);
}

}  // namespace

void Invert_Arithmetic(Scale& s) {
    Invert_By(s, [](const Pitch& period, const Pitch& d) {
        // With period 2/1 a degree d becomes 3 - d: 5/4, 3/2, 2/1 turns into 3/2, 7/4, 2/1.
        return Pitches::Absolute_Difference(Add(period, Pitches::Unison), d);
    });
}

void Invert_Harmonic(Scale& s) {
    Invert_By(s, [](const Pitch& period, const Pitch& d) {
        // The same reflection on reciprocals: with period 2/1, 3/2 gives 1 / (3/2 - 2/3) = 6/5 and
        // 5/4 gives 1 / (3/2 - 4/5) = 10/7.
        return Pitches::Reciprocal(Pitches::Absolute_Difference(Add(Pitches::Reciprocal(period), Pitches::Unison),
                                                                Pitches::Reciprocal(d)));
    });
}

void Average_Scale(Scale& s, const std::vector<int32_t>& distances, Mean_Kind kind) {
    if (kind != Mean_Kind::Geometric && kind != Mean_Kind::Arithmetic && kind != Mean_Kind::Rms &&
        kind != Mean_Kind::Subc_Harmonic && kind != Mean_Kind::Harmonic)
        throw CONSTRAINT_ERROR();
    const int32_t n = s.Count();
    if (n < 2) return;
    std::vector<int32_t> offsets{0};
    // Distances count from the previous member, not from the degree itself: 2, 2 gives the offsets
    // 0, 2, 4, so degree j is averaged with j + 2 and j + 4.
    for (const int32_t d : distances) offsets.push_back(Checked::Add(offsets.back(), d));
    const int32_t m = static_cast<int32_t>(offsets.size());
    std::vector<Pitch> v(static_cast<size_t>(n));
    for (int32_t j = 0; j < n; ++j) {
        Pitch product = Pitches::Unison, sum = Pitches::From_Integer(0), squares = Pitches::From_Integer(0);
        for (const int32_t c : offsets) {
            const Pitch y = Scale_Bounded::Pitch_Of(s, Checked::Add(j, c));
            product = Multiply(product, y);
            sum = Add(sum, y);
            squares = Add(squares, Square(y));
        }
        Pitch value;
        switch (kind) {
            case Mean_Kind::Geometric: value = Root(product, m); break;
            case Mean_Kind::Arithmetic: value = Pitches::Divide_Integer(sum, m); break;
            case Mean_Kind::Rms: value = Pitches::Sqrt(Pitches::Divide_Integer(squares, m)); break;
            case Mean_Kind::Subc_Harmonic: value = Divide(squares, sum); break;
            // Only Harmonic gets here, given the check at the top. The value is the squared
            // geometric mean over the arithmetic mean; for 1/1 and 2/1 that is 2 / (3/2) = 4/3.
            default: value = Divide(Root(Square(product), m), Pitches::Divide_Integer(sum, m)); break;
        }
        v[static_cast<size_t>(j)] = value;
    }
    Pitch_Array inner(1, n - 1);
    for (int32_t j = 1; j < n; ++j) inner(j) = v[static_cast<size_t>(j)];
    Scale t(s.Max());
    Scale_Bounded::Set_From_Array(inner, t);
    // Degree 0 receives its own average, which need not be 1/1. The period is then appended as it
    // was, bringing the count back to n.
    Scale_Bounded::Set_Pitch(t, 0, v[0]);
    Scale_Bounded::Append(t, Scale_Bounded::Period(s));
    Assume_Ratios(t, s, false);
    s = std::move(t);
}

}  // namespace Scale_Manipulations
