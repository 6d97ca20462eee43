// Scales of harmonics and of related series: runs of harmonics over a lower bound (and the
// subharmonic runs), series of square roots, the resonances of a room, ratios of root-mean-square
// harmonics, and the search for a scale of harmonics whose differences are its own harmonics.
#include <algorithm>
#include <cmath>
#include <vector>

#include "construct/make_scale.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/rational_math_lib.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

using Pitches::Unison;
using Scale_Bounded::Append;

constexpr const char* Unit = "make_scale-harmonic";
constexpr double Duplicate_Tolerance = 1.0e-10;

[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point(Unit, point)); }

// The whole part of a pitch's ratio; exact for an exact pitch. CONSTRAINT_ERROR beyond 32 bits.
int32_t Whole_Part(const Pitch& x) {
    if (x.Is_Rational()) return Rational_Math_Lib::Floor(x.Exact());
    const double f = std::floor(x.Ratio());
    if (!Checked::Fits_Integer(f)) throw CONSTRAINT_ERROR();
    return static_cast<int32_t>(f);
}

}  // namespace

void Harmonic_Division(Scale& s, const Pitch& bound_1, const Pitch& step, const Pitch& bound_2, bool logarithmic,
                       bool arithmetic) {
    if ((bound_1 < Unison && bound_2 < Unison) || (step < Unison && !arithmetic)) Argument_Error(39);
    Pitch lo = Pitches::Min(bound_1, bound_2);
    const Pitch hi = Pitches::Max(bound_1, bound_2);
    if (logarithmic && Pitches::Identical(lo, Unison)) lo = Pitches::Octave;
    const double l = Pitches::Log2_Of(lo);
    // Below 1/1 the logarithms of the harmonics would give ratios of 0 and below.
    if (logarithmic && l < 0.0) Argument_Error(45);

    Scale_Bounded::Clear(s);
    Pitch x = lo;
    for (int32_t count = 0; count < INT32_MAX; ++count) {
        x = x + step;
        if (x > hi) break;
        const int32_t m = Whole_Part(x);
        if (m < 1) throw CONSTRAINT_ERROR();
        if (logarithmic)
            Append(s, Pitches::From_Float(std::log2(static_cast<double>(m)) / l));
        else if (arithmetic)
            Append(s, x / lo);
        else
            Append(s, Pitches::From_Integer(m) / lo);
    }
    if (bound_1 < bound_2) Scale_Utilities::Invert(s);
}

void Surd_Division(Scale& s, const Pitch& bound_1, const Pitch& bound_2, const Pitch& offset) {
    const bool below_1 = bound_1 < Unison, below_2 = bound_2 < Unison, below_offset = offset < Unison;
    if ((below_2 && below_offset) || (below_1 && below_2 != below_offset)) Argument_Error(66);
    const Pitch lo = Pitches::Min(bound_1, bound_2);
    const Pitch hi = Pitches::Max(bound_1, bound_2);
    const Pitch den = Pitches::Sqrt(lo) + offset;
    Scale_Bounded::Clear(s);
    Pitch x = lo;
    for (int32_t count = 0; count < INT32_MAX; ++count) {
        x = x + Unison;
        if (x > hi) break;
        Append(s, (Pitches::Sqrt(x) + offset) / den);
    }
}

void Room_Modes(Scale& s, int32_t kinds, int32_t order, const Pitch& d1, const Pitch& d2, const Pitch& d3) {
    if (d1.Ratio() == 0.0 || d2.Ratio() == 0.0 || d3.Ratio() == 0.0) Argument_Error(80);
    const auto inverse_square = [](const Pitch& d) { return Pitches::Reciprocal(d * d); };
    const Pitch r1 = inverse_square(d1), r2 = inverse_square(d2), r3 = inverse_square(d3);
    Scale_Bounded::Clear(s);
    for (int32_t i = 1; i <= order; ++i) {
        const Pitch f = Pitches::From_Integer(Checked::Mul(172, i));
        if ((kinds & 1) != 0) {
            Append(s, f / d1);
            Append(s, f / d2);
            Append(s, f / d3);
        }
        if ((kinds & 2) != 0) {
            Append(s, f * Pitches::Sqrt(r2 + r1));
            Append(s, f * Pitches::Sqrt(r3 + r1));
            Append(s, f * Pitches::Sqrt(r3 + r2));
        }
        if ((kinds & 4) != 0) Append(s, f * Pitches::Sqrt(r3 + r2 + r1));
    }
    Scale_Utilities::Remove_Duplicates(s, Duplicate_Tolerance);
}

void Rms_Harmonics(Scale& s, int32_t first_n, int32_t last_n, int32_t first_m, int32_t last_m, double r) {
    if (r < 0.0) Argument_Error(102);
    Scale_Bounded::Clear(s);
    double reference = 0.0;
    for (int64_t n = first_n; n <= last_n; ++n) {
        for (int64_t m = first_m; m <= last_m; ++m) {
            const double v = static_cast<double>(m * m) * r + static_cast<double>(n * n);
            if (v == 0.0) continue;
            const double root = Scale_Math::Sqrt(v);
            if (reference == 0.0) {
                reference = root;
                continue;
            }
            const double q = root / reference;
            const int32_t whole = Checked::Round(q);
            if (std::fabs(q - whole) <= 1.0e-10)
                Append(s, Pitches::From_Integer(whole));
            else
                Append(s, Pitches::From_Float(q));
        }
    }
    Scale_Utilities::Remove_Duplicates(s, Duplicate_Tolerance);
}

int32_t Harmonic_Differential_Search(Scale& s, int32_t size, const Pitch& period, int32_t base, bool nearest,
                                     const Scale& reference, double max_difference) {
    const int32_t p = Checked::Round(period.Ratio());
    const int32_t top = Checked::Mul(p, base);
    if (size < 2 || int64_t{size} > int64_t{base} * (int64_t{p} - 1)) Argument_Error(129);
    if (size > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 130));

    // h (0) is Base and h (Size) the period's harmonic; h (1 .. Size - 1) are the search's.
    const auto count = static_cast<size_t>(size);
    const double log_base = std::log2(static_cast<double>(base));
    std::vector<double> target(count, 0.0);
    std::vector<int32_t> low(count, 0), high(count, 0);
    for (int32_t k = 1; k < size; ++k) {
        const auto i = static_cast<size_t>(k);
        target[i] = nearest ? log_base + Scale_Bounded::Octaves_Of(reference, k)
                            : log_base + k * std::log2(static_cast<double>(p)) / size;
        low[i] = base + k;
        high[i] = top - size + k;
        if (max_difference != 0.0) {
            low[i] = Scale_Math::Ceiling(std::exp2(target[i] - max_difference));
            high[i] = Scale_Math::Floor(std::exp2(target[i] + max_difference));
            if (low[i] > high[i]) Argument_Error(146);
        }
    }
    if (high[count - 1] >= top || low[1] <= base) Argument_Error(149);

    std::vector<int32_t> h(count + 1);
    h[0] = base;
    h[count] = top;
    // Harmonics Base < h1 < ... < h (Size - 1) from position K on, each at least its lower
    // bound; returns the first position above its upper bound, Size when every one fits.
    const auto restart = [&](size_t k) {
        size_t stuck = count;
        for (size_t j = k; j < count; ++j) {
            h[j] = std::max(low[j], h[j - 1] + 1);
            if (h[j] > high[j] && stuck == count) stuck = j;
        }
        return stuck;
    };
    // A difference brought up to Base by factors P, and whether it is Base or one of the
    // harmonics of the sequence (h (0 .. Size - 1) ascend).
    const auto is_member = [&](int64_t d) {
        while (d < base) d *= p;
        return d <= INT32_MAX && std::binary_search(h.begin(), h.end() - 1, static_cast<int32_t>(d));
    };

    int32_t passed = 0;
    double best = 1.0e25, bound = 1.0e25;
    std::vector<int32_t> kept;
    size_t stuck = restart(1);
    for (;;) {
        if (stuck == count) {
            Control_C::Check_Break_Sometimes();
            bool coherent = true;
            for (size_t k = 0; k < count && coherent; ++k) coherent = is_member(int64_t{h[k + 1]} - h[k]);
            if (coherent) {
                ++passed;
                double cost = 0.0;
                for (size_t k = 1; k < count && cost <= bound; ++k) {
                    const double e = std::log2(static_cast<double>(h[k])) - target[k];
                    cost += e * e;
                }
                if (cost <= bound) {
                    if (!nearest) {
                        int32_t x = 0;
                        for (size_t k = 0; k + 2 <= count; ++k)
                            if (is_member(int64_t{h[k + 2]} - h[k])) ++x;
                        cost -= 0.02 * x;
                    }
                    if (cost < best) {
                        best = cost;
                        kept = h;
                        bound = cost + 0.02 * (size - 1);
                    }
                }
            }
        }
        // The last position that can grow grows, and every later one restarts behind it. Behind
        // a position stuck above its bound nothing fits: a position before it must grow.
        size_t k = stuck - 1;
        while (k >= 1 && h[k] >= high[k]) --k;
        if (k == 0) break;
        ++h[k];
        stuck = restart(k + 1);
    }
    if (kept.empty()) throw NO_SOLUTION(Raise_Point(Unit, 210));

    Scale_Bounded::Clear(s);
    for (size_t k = 1; k <= count; ++k) Append(s, Pitches::From_Fraction(kept[k], base));
    return passed;
}

}  // namespace Make_Scale
