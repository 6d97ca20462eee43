/*
 * Decides whether a scale has a given structure by measuring intervals between its degrees and
 * comparing them with fixed limits, exact ratios or one another. Trivalence and well-temperament
 * work from tables of the different sizes in an interval class, and the temperament ordinaire test
 * from single fifths. The step and segment tests need exact ratios and take them through one
 * helper that rejects real pitches. The tests share no state and can be called in any order.
 */
#include "analysis/scale_intervals_filters.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "foundation/rational_math_lib.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Interval;
using Scale_Bounded::Length;
using Scale_Bounded::Pitch_Of;

// The table of class K over all degrees; room for n sizes.
std::vector<Interval_Class> Class_Table(const Scale& s, int32_t k) {
    std::vector<Interval_Class> table(static_cast<size_t>(std::max<int32_t>(Length(s), 1)));
    // Trimmed to the number of entries written, so that callers can read size() as the number of
    // different sizes.
    table.resize(static_cast<size_t>(Make_Interval_Classes(s, k, table)));
    return table;
}

// The exact value of a pitch; a real one is this module's argument error.
Rational_Math_Lib::Rational Exact(const Pitch& p, int point) {
    if (!p.Is_Rational()) throw ARGUMENT_ERROR(Raise_Point("scale_intervals", point));
    return p.Exact();
}

constexpr double Two_Cents = 0.0016666666666666668;  // octaves

}  // namespace

bool Is_Trivalent(const Scale& s) {
    const int32_t n = Length(s);
    if (n <= 1) return false;
    // Classes above n / 2 need no test: an interval of class n - k is the period less one of class
    // k, so both classes have equally many sizes. For seven notes, classes 1 .. 3 settle 4 .. 6.
    for (int32_t k = 1; k <= n / 2; ++k)
        if (Class_Table(s, k).size() != 3) return false;
    return true;
}

Well_Temperament Is_Well_Temperament(const Scale& s) {
    if (Length(s) != 12 || !Pitches::Equal(Pitch_Of(s, 12), Pitches::Octave)) return {};
    Well_Temperament result;
    const Pitch pure_fifth = Pitch::Make_Real(1.5);
    const Pitch narrowest_fifth = Pitch::Make_Real(1.48599428914);  // four sevenths of an octave
    const Pitch pure_third = Pitch::Make_Real(1.25);
    const std::vector<Interval_Class> fifths = Class_Table(s, 7);
    result.Fifth_Sizes = static_cast<int32_t>(fifths.size());
    result.Well = true;
    for (const Interval_Class& c : fifths)
        if ((Pitches::Less(pure_fifth, c.Size) && !Pitches::Equal(pure_fifth, c.Size)) ||
            Pitches::Less(c.Size, narrowest_fifth))
            result.Well = false;
    const std::vector<Interval_Class> thirds = Class_Table(s, 4);
    for (const Interval_Class& c : thirds)
        if (Pitches::Less(c.Size, pure_third) && !Pitches::Equal(c.Size, pure_third)) result.Well = false;

    // Along the circle of fifths from the smallest third, up and down.
    const Pitch smallest = thirds.front().Size;
    // The search stops at 11 without testing it, so t is a valid degree even if no third compares
    // equal.
    int32_t t = 0;
    while (t < 11 && !Pitches::Equal(Interval(s, t, t + 4), smallest)) ++t;
    // Each third is compared with the one before it, not with the smallest, and an equal one does
    // not end the walk. U runs outside 0 .. 11, where Interval takes degrees of other periods.
    auto walk = [&](int32_t direction) {
        int32_t count = 0;
        Pitch current = smallest;
        for (int32_t u = t; count < 12; u += direction) {
            const Pitch third = Interval(s, u, u + 4);
            if (Pitches::Less(third, current)) break;
            ++count;
            current = third;
        }
        return count;
    };
    // Both walks count the starting third. With all thirds equal each walk runs to its limit,
    // giving 12 + 12 = 24.
    result.Monotonic_Thirds = walk(7) + walk(-7) > 11;
    return result;
}

bool Is_Temperament_Ordinaire(const Scale& s) {
    if (Length(s) != 12) return false;
    std::vector<Pitch> f(12);
    // The twelve entries are consecutive fifths, f[0] from degree -7 to 0 and f[11] from 70 to 77.
    // They span 84 degrees, so together they make seven periods, and the untested f[0], f[5] and
    // f[6] take up what the others leave.
    f[0] = Interval(s, -7, 0);
    for (int32_t m = 1; m <= 11; ++m) f[static_cast<size_t>(m)] = Interval(s, 7 * (m - 1), 7 * m);
    const auto ratio = [&](int m) { return f[static_cast<size_t>(m)].Ratio(); };
    const auto octaves = [&](int m) { return Pitches::Log2_Of(f[static_cast<size_t>(m)]); };
    // Each fifth is compared with f[1] rather than its neighbour, so small differences cannot add
    // up along the chain.
    for (int m = 1; m <= 4; ++m) {
        if (ratio(m) > 1.4969) return false;
        if (m > 1 && !Pitches::Equal(f[static_cast<size_t>(m)], f[1])) return false;
    }
    if (octaves(7) > 0.5867 || octaves(8) > 0.5867 || std::abs(octaves(8) - octaves(7)) > Two_Cents) return false;
    if (std::abs(octaves(10) - octaves(11)) > Two_Cents) return false;
    return ratio(9) >= 1.49999 && ratio(10) >= 1.49999;
}

bool Steps_Superparticular(const Scale& s, int32_t k) {
    const int32_t n = Length(s);
    // Without this an empty scale would skip the loop and pass.
    if (n == 0) return false;
    Scale sorted(s.Max());
    Scale_Bounded::Copy(s, sorted);
    Scale_Bounded::Sort(sorted);
    try {
        for (int32_t d = 1; d <= n; ++d) {
            if (!Rational_Math_Lib::Is_Superparticular(Exact(Interval(sorted, d - 1, d), 61), k)) return false;
        }
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        // A failure of the rational arithmetic is raised again as this module's own error, so
        // callers need not know the library's.
        throw ARGUMENT_ERROR(Raise_Point("scale_intervals", 63));
    }
    return true;
}

Harmonic_Segment Longest_Harmonic_Segment(const Scale& s, bool subharmonic) {
    const int32_t n = Length(s);
    try {
        const Scale_Bounded::Pitch_Array degrees = Scale_Bounded::To_Array(s);
        const int32_t unit = subharmonic ? Harmonicity::Numerators_Lcm(degrees) : Harmonicity::Denominators_Lcm(degrees);
        Harmonic_Segment best, run;
        // Degree 0 is 1/1, so its multiple is the unit itself. For 5/4, 3/2, 7/4, 2/1 the unit is
        // 4 and the multiples run 4, 5, 6, 7, 8, which gives the segment (0, 4).
        int32_t previous_h = unit;
        int32_t previous_g = 0;
        for (int32_t i = 1; i <= 2 * n - 1; ++i) {
            if (run.Length > n) break;
            const Rational_Math_Lib::Rational x = Exact(Pitch_Of(s, i), 71);
            const Rational_Math_Lib::Rational multiple =
                subharmonic ? Rational_Math_Lib::Divide_Integer_By(unit, x) : Rational_Math_Lib::Multiply_Integer(unit, x);
            // A degree that is no whole multiple of the unit (the subharmonic numbers of the
            // second period are halves) continues no run: the walk ends with what it found.
            if (!Rational_Math_Lib::Is_Integer(multiple) || multiple.Numerator <= 0) break;
            const int32_t h = multiple.Numerator;
            int32_t g;
            // The builtin reports overflow instead of leaving the signed subtraction undefined.
            if (__builtin_sub_overflow(h, previous_h, &g)) throw ARGUMENT_ERROR(Raise_Point("scale_intervals", 76));
            // The second condition fails only at i = 1, where no earlier difference exists, so the
            // first step extends the initial run. A later change restarts at degree i - 1 with
            // length 0; the next equal step sets 2, which includes the step that opened the run.
            if (g != previous_g && run.Start + 1 < i) {
                run = {i - 1, 0};
            } else {
                run.Length = i - run.Start;
            }
            // Equal differences are not enough: 10, 12, 14 are 5, 6, 7 times 2, but 5, 7, 9 are no
            // multiples of their difference 2. Testing g != 0 first keeps the remainder from
            // dividing by zero.
            if (run.Length > best.Length && g != 0 && h % std::abs(g) == 0 && (subharmonic ? g < 0 : g > 0)) best = run;
            previous_h = h;
            previous_g = g;
        }
        return best;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
    // Reached only through the empty handlers above, which turn three kinds of failure into one
    // error.
    throw ARGUMENT_ERROR(Raise_Point("scale_intervals", 88));
}

Circle_Walk Best_Intervals_Form_Circle(const Scale& s, const Pitch& v) {
    const int32_t n = Length(s);
    if (n < 2) return {};
    auto next = [&](const Pitch& x) {
        // The nearest degree may lie in another period, even below 0, so it is folded into 0 .. n
        // - 1 before it indexes visited.
        const int32_t d = Scale_Utilities::Nearest_Degree_Any_Period(s, Pitches::Multiply(x, v)).Degree % n;
        return d < 0 ? d + n : d;
    };
    std::vector<bool> visited(static_cast<size_t>(n), false);
    visited[0] = true;
    int32_t d = next(Pitches::Unison);
    for (int32_t flagged = 0; flagged < n - 1; ++flagged) {
        if (visited[static_cast<size_t>(d)]) return {false, d};
        visited[static_cast<size_t>(d)] = true;
        d = next(Pitch_Of(s, d));
    }
    // All degrees have been met by now, so the walk closes only if this last step lands on 0.
    return {d == 0, d};
}

}  // namespace Scale_Intervals
