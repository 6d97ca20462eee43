/*
 * Answers yes-or-no and counting questions about the interval pattern of a scale by measuring its
 * degrees and steps. Several tests read Class_Table, whose entries run from the smallest size to
 * the largest, so its front is the minimum. The constant-structure and sum-free tests sort pitches
 * by plain ratio to find near candidates quickly and leave the decision to Pitches::Equal.
 * Failures of the arithmetic that are caught here leave as ARGUMENT_ERROR with a raise point, or
 * as (0, 0) from Two_Step_Counts. Nothing is kept between calls.
 */
#include "analysis/scale_intervals_structure.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "model/scale_math_fractions.hpp"

namespace Scale_Intervals {

using namespace Scale_Bounded;

namespace {

constexpr const char* Unit = "scale_intervals-structure";

[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point(Unit, point)); }

// The table of class K over all degrees.
std::vector<Interval_Class> Class_Table(const Scale& s, int32_t k) {
    std::vector<Interval_Class> table(static_cast<size_t>(std::max(s.Count(), 2)));
    // Make_Interval_Classes returns the number of entries it wrote; cutting the table to it makes
    // size () the number of different sizes in the class.
    table.resize(static_cast<size_t>(Make_Interval_Classes(s, k, table)));
    return table;
}

// Pitches made from real ratios compare with the tolerance.
Pitch Real(double x) { return Pitch::Make_Real(x); }

// A pitch and where it came from, for the tests that sort many pitches by ratio.
struct Sized {
    Pitch size;
    // The class number in Is_Constant_Structure, the array index in Is_Sum_Free.
    int32_t tag;
};

// Compares ratios exactly: equality within a tolerance is not transitive, and std::sort needs a
// strict weak ordering. The tag settles ties, so the result does not depend on the input order.
bool By_Ratio(const Sized& a, const Sized& b) {
    return a.size.Ratio() < b.size.Ratio() || (a.size.Ratio() == b.size.Ratio() && a.tag < b.tag);
}

// The upper end of the ratios that can equal a pitch of ratio X (Pitches::Equal allows a relative
// difference of 1.0e-7).
double Equal_Window(double x) { return x * (1.0 + 2.5e-7) + 1.0e-300; }

}  // namespace

bool Is_Equal_Stepped(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return true;
    const Pitch first = Interval(s, 0, 1);
    // Runs to n, so that the step from the last note up to the period is compared as well.
    for (int32_t d = 2; d <= n; ++d)
        if (!Pitches::Equal(Interval(s, d - 1, d), first)) return false;
    return true;
}

Well_Temperament Is_Well_Temperament(const Scale& s) {
    Well_Temperament result;
    if (s.Count() != 12 || !Pitches::Equal(Pitch_Of(s, 12), Pitches::Octave)) return result;
    const std::vector<Interval_Class> fifths = Class_Table(s, 7);
    result.Fifth_Sizes = static_cast<int32_t>(fifths.size());
    result.Well = true;
    const Pitch pure_fifth = Real(1.5), narrowest_fifth = Real(1.48599428914), pure_third = Real(1.25);
    // A fifth within the tolerance of 3/2 passes, even when its stored ratio lies slightly above;
    // the thirds below get the same allowance at 5/4.
    for (const Interval_Class& c : fifths)
        if ((Pitches::Less(pure_fifth, c.Size) && !Pitches::Equal(pure_fifth, c.Size)) ||
            Pitches::Less(c.Size, narrowest_fifth))
            result.Well = false;
    const std::vector<Interval_Class> thirds = Class_Table(s, 4);
    for (const Interval_Class& c : thirds)
        if (Pitches::Less(c.Size, pure_third) && !Pitches::Equal(c.Size, pure_third)) result.Well = false;

    // From the smallest third, up and down the circle of fifths while the thirds do not shrink.
    const Pitch smallest = thirds.front().Size;
    int32_t t = 0;
    while (t < 11 && !Pitches::Equal(Interval(s, t, t + 4), smallest)) ++t;
    // Counts the thirds met from degree t in steps of 7 degrees until one is smaller than the one
    // before. 7 and 12 have no common factor, so 12 steps visit each of the 12 notes once; the
    // degrees run on into other periods.
    auto walk = [&s, t, &smallest](int32_t direction) {
        int32_t count = 0;
        int32_t u = t;
        Pitch current = smallest;
        while (count < 12) {
            const Pitch third = Interval(s, u, u + 4);
            if (Pitches::Less(third, current)) break;
            ++count;
            current = third;
            u += 7 * direction;
        }
        return count;
    };
    // Both walks count the starting third, so a sum of 12 stands for 11 different places on the
    // circle. In equal temperament each walk reaches 12 and the sum is 24.
    result.Monotonic_Thirds = walk(1) + walk(-1) > 11;
    return result;
}

bool Is_Temperament_Ordinaire(const Scale& s) {
    if (s.Count() != 12) return false;
    Pitch f[12];
    f[0] = Interval(s, -7, 0);
    // The chain of fifths climbs through the periods without being reduced: f[1] runs from degree
    // 0 to 7, f[2] from 7 to 14 and f[11] from 70 to 77.
    for (int32_t m = 1; m <= 11; ++m) f[m] = Interval(s, 7 * (m - 1), 7 * m);
    // 2/1200 of an octave, since the differences below are taken between base-2 logarithms.
    const double two_cents = 0.0016666666666666668;
    for (int32_t m = 1; m <= 4; ++m) {
        // The fifth of 12 equal steps has the ratio 1.4983 and fails here, so equal temperament is
        // refused at the first fifth.
        if (f[m].Ratio() > 1.4969) return false;
        if (m >= 2 && !Pitches::Equal(f[m], f[1])) return false;
    }
    const double f7 = Pitches::Log2_Of(f[7]), f8 = Pitches::Log2_Of(f[8]);
    if (f7 > 0.5867 || f8 > 0.5867 || std::fabs(f8 - f7) > two_cents) return false;
    // The logarithm of the quotient is the difference of the two sizes in octaves.
    if (std::fabs(Pitches::Log2_Of(f[10] / f[11])) > two_cents) return false;
    return f[9].Ratio() >= 1.49999 && f[10].Ratio() >= 1.49999;
}

bool Is_Proper(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return true;
    std::vector<Interval_Class> lower(static_cast<size_t>(n));
    std::vector<Interval_Class> upper(static_cast<size_t>(n));
    int32_t lower_count = Make_Interval_Classes(s, 1, lower);
    for (int32_t k = 2; k <= n; ++k) {
        const int32_t upper_count = Make_Interval_Classes(s, k, upper);
        // Front is the smallest size of class k, and the entry at lower_count - 1 the largest of
        // class k - 1. In the major scale of 12 equal steps, classes 3 and 4 meet at 6 steps each,
        // which passes because the comparison is strict.
        if (Pitches::Less(upper.front().Size, lower[static_cast<size_t>(lower_count - 1)].Size)) return false;
        // The table of class k serves as the lower one in the next round. Both vectors keep n
        // entries, so whatever lies past the count is left over from earlier classes and must not
        // be read.
        lower.swap(upper);
        lower_count = upper_count;
    }
    return true;
}

bool Is_Constant_Structure(const Scale& s) {
    const int32_t n = s.Count();
    if (n < 3) return true;
    // The highest degree read is d + k = (n - 1) + (n - 1) = 2n - 2, so two periods of pitches
    // cover every interval.
    std::vector<Pitch> p(static_cast<size_t>(2 * n));
    for (int32_t d = 0; d < 2 * n; ++d) p[static_cast<size_t>(d)] = Pitch_Of(s, d);

    // The sizes of every class, each size of a class once, then all of them in the order of
    // their ratios: a size met in two classes has a neighbour within the tolerance of another
    // class.
    std::vector<Sized> sizes;
    std::vector<Sized> one_class(static_cast<size_t>(n));
    for (int32_t k = 1; k < n; ++k) {
        for (int32_t d = 0; d < n; ++d)
            one_class[static_cast<size_t>(d)] = {Pitches::Divide(p[static_cast<size_t>(d + k)], p[static_cast<size_t>(d)]), k};
        std::sort(one_class.begin(), one_class.end(), By_Ratio);
        // Marks where this class begins in the list. Without it, a size equal to the last one of
        // class k - 1 would be dropped as a duplicate, and the very coincidence the test looks for
        // would be lost.
        size_t kept = sizes.size();
        for (const Sized& v : one_class) {
            if (sizes.size() > kept && Pitches::Equal(sizes.back().size, v.size)) continue;
            sizes.push_back(v);
        }
        Control_C::Check_Break_Sometimes();
    }
    std::sort(sizes.begin(), sizes.end(), By_Ratio);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const double top = Equal_Window(sizes[i].size.Ratio());
        // The window is wider than the tolerance and only picks candidates. In the major scale of
        // 12 equal steps, the size of 6 steps carries the tags 3 and 4, so the answer is false.
        for (size_t j = i + 1; j < sizes.size() && sizes[j].size.Ratio() <= top; ++j) {
            if (sizes[j].tag != sizes[i].tag && Pitches::Equal(sizes[i].size, sizes[j].size)) return false;
        }
        if (i % 1024 == 0) Control_C::Check_Break_Sometimes();
    }
    return true;
}

bool Is_Trivalent(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return false;
    // Classes above n / 2 need no test: an interval of class n - k is the period divided by one of
    // class k, so both have equally many sizes. For 7 notes, classes 1 to 3 decide.
    for (int32_t k = 1; k <= n / 2; ++k)
        if (Class_Table(s, k).size() != 3) return false;
    return true;
}

bool Is_Sum_Free(const Pitch_Array& a) {
    const int32_t n = a.Length();
    if (n < 2) return true;
    // The pitches by ratio, to look the products up.
    std::vector<Sized> sorted;
    for (int32_t i = a.First(); i <= a.Last(); ++i) sorted.push_back({a(i), i});
    std::sort(sorted.begin(), sorted.end(), By_Ratio);
    auto contains = [&sorted](const Pitch& x) {
        // The search starts as far below the product as Equal_Window reaches above it, so a pitch
        // that equals it within the tolerance is found on either side.
        const double low = x.Ratio() * (1.0 - 2.5e-7);
        auto it = std::lower_bound(sorted.begin(), sorted.end(), low,
                                   [](const Sized& e, double value) { return e.size.Ratio() < value; });
        for (; it != sorted.end() && it->size.Ratio() <= Equal_Window(x.Ratio()); ++it)
            if (Pitches::Equal(x, it->size)) return true;
        return false;
    };
    for (int32_t i = a.First(); i <= a.Last(); ++i) {
        // Multiplication commutes, so each pair is tried once; a pitch is not multiplied by
        // itself. With 6/5, 5/4 and 3/2 in the array, 6/5 * 5/4 = 3/2 gives false.
        for (int32_t j = i + 1; j <= a.Last(); ++j)
            if (contains(Pitches::Multiply(a(i), a(j)))) return false;
        Control_C::Check_Break_Sometimes();
    }
    return true;
}

Monotony Step_Monotony(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return {};
    Monotony m{true, true, true};
    bool all_equal = true;
    Pitch previous = Interval(s, 0, 1);
    for (int32_t d = 1; d <= n - 1; ++d) {
        const Pitch next = Interval(s, d, d + 1);
        const bool greater = Pitches::Greater(next, previous);
        const bool less = Pitches::Less(next, previous);
        if (greater) m.Decreasing = false;
        if (less) m.Increasing = false;
        if (!greater && !less) m.Strict = false;
        else all_equal = false;
        previous = next;
    }
    // Equal steps clear neither flag in the loop, so both are cleared here. Steps of 9/8, 9/8,
    // 16/15 keep Decreasing, but lose Increasing and Strict.
    if (all_equal) m.Decreasing = m.Increasing = false;
    return m;
}

bool Steps_Superparticular(const Scale& s, int32_t k) {
    const int32_t n = s.Count();
    if (n == 0) return false;
    if (!Scale_Bounded::Is_Rational(s)) Argument_Error(207);
    try {
        Scale sorted(s.Max());
        Copy(s, sorted);
        // Sorting is done on the copy, so the caller's scale keeps its order while the steps are
        // taken between neighbouring pitches.
        Sort(sorted);
        for (int32_t d = 1; d <= n; ++d)
            if (!Rational_Math_Lib::Is_Superparticular(Pitches::Rational_Value(Interval(sorted, d - 1, d)), k))
                return false;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Argument_Error(215);
    }
    return true;
}

Equal_Temperament_Pair ET_Pair(double period, double generator) {
    if (generator == 0.0) Argument_Error(221);
    try {
        const double r = std::fabs(generator / period);
        const int32_t periods = Checked::Round(1.0 / period);
        // For a generator of log2 (3/2) in a period of 1 octave, the denominators run 1, 1, 2, 5,
        // 12, 41, so D1 is 12 and D2 is 41.
        int32_t d1 = Scale_Math::Convergent_At_Limit(r, 10, false).Denominator;
        int32_t d2 = Scale_Math::Convergent_At_Limit(r, Checked::Add(d1, 1), false).Denominator;
        if (d2 == d1) {
            // The expansion ends at D1: the generator is a whole number of its steps, and the pair
            // is that of the two divisions that join in D1, the denominators of its parents in the
            // Stern-Brocot tree: the convergent before it and D1 less that one (5 and 7 for the
            // 7/12 of the diatonic scale of 12 steps).
            int32_t before = 0;
            // For 7/12 the walk passes 1, 1, 2, 5 and stops at 12, leaving 5 in before; the pair
            // becomes 5 and 12 - 5 = 7.
            Scale_Math::Walk_Convergents(r, false, [&before, d1](int32_t, int32_t q) {
                if (q >= d1) return false;
                before = q;
                return true;
            });
            d2 = std::max(before, d1 - before);
            d1 = std::min(before, d1 - before);
        }
        const Equal_Temperament_Pair pair{Checked::Mul(periods, d1), Checked::Mul(periods, d2)};
        // A period of 3 octaves ends here: 1/3 rounds to 0 periods, and both products are 0. A
        // negative period gives negative products.
        if (pair.First < 1 || pair.Second < 1) Argument_Error(228);
        return pair;
    } catch (const ARGUMENT_ERROR&) {
        // Handlers are tried in order, so this one must stand first to let point 228 pass on
        // unchanged.
        throw;
    } catch (const Orvel_Error&) {
        Argument_Error(232);
    }
}

Step_Counts Two_Step_Counts(double generator, double period, int32_t count) {
    // The plain upward chain of Count degrees from 1/1, each member reduced into the period (the
    // chain of the scale generators, built here because the generators build on this module).
    Pitch p, g;
    try {
        p = Pitches::From_Octaves(period);
        g = Pitches::From_Octaves(generator);
    } catch (const Orvel_Error&) {
        return {0, 0};
    }
    // Stands between the two try blocks, so that this error reaches the caller and is not turned
    // into (0, 0).
    if (count <= 0 || Pitches::Is_Unison(p) || p.Ratio() < 1.0) Argument_Error(244);
    try {
        Scale chain(count);
        Pitch a = Pitches::Unison;
        // Makes Count - 1 pitches; the period added afterwards fills the scale to its capacity.
        // The start 1/1 is degree 0 and is not appended. A generator of 7/12 octave with Count 7
        // gives 2, 4, 6, 7, 9, 11 and 12 twelfths once sorted, hence 2 small and 5 large steps.
        for (int32_t k = 1; k < count; ++k) {
            a = a * g;
            while (Pitches::Greater(a, p)) a = a / p;
            Append(chain, a);
        }
        Append(chain, p);
        Sort(chain);
        const std::vector<Interval_Class> steps = Class_Table(chain, 1);
        if (steps.size() != 2) return {0, 0};
        return {steps[0].Count, steps[1].Count};
    } catch (const Control_C::Control_C&) {
        // A cancelled run must stay a cancellation and not be reported as (0, 0).
        throw;
    } catch (const Orvel_Error&) {
        return {0, 0};
    }
}

bool Is_Addition_Chord(const Scale& s) {
    const int32_t n = s.Count();
    if (n < 2) return false;
    // The last sum tested is degree n, the period: 1/1, 3/2, 5/2, 4/1 passes, as 1 + 3/2 = 5/2 and
    // 3/2 + 5/2 = 4.
    for (int32_t d = 0; d <= n - 2; ++d)
        if (!Pitches::Equal(Pitch_Of(s, d + 2), Pitches::Add(Pitch_Of(s, d), Pitch_Of(s, d + 1)))) return false;
    return true;
}

bool Is_Arithmetic_Sequence(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return false;
    // Degree 0 has the ratio 1, so a - 1 is the first difference, which the others must repeat:
    // 5/4, 3/2, 7/4, 2/1 grows by 0.25 each time.
    const double a = Linear_Of(s, 1);
    for (int32_t d = 2; d <= n; ++d)
        if (std::fabs(Linear_Of(s, d) - Linear_Of(s, d - 1) - (a - 1.0)) > 1.0e-9) return false;
    return true;
}

bool Is_Tetrachord_Species(const Scale& s) {
    if (s.Count() != 7 || !Pitches::Equal(Period(s), Real(2.0))) return false;
    const Pitch seventh = Interval(s, 6, 7);
    // The limits admit 9/8 (1.125) and the whole tone of 12 equal steps (1.1225), but not 10/9
    // (1.1111).
    if (Pitches::Less(seventh, Real(1.116)) || Pitches::Greater(seventh, Real(1.12502))) return false;
    for (int32_t d = 1; d <= 3; ++d)
        if (!Pitches::Equal(Interval(s, d - 1, d), Interval(s, d + 2, d + 3))) return false;
    return true;
}

int32_t Complements_Present(const Scale& s, const Pitch& p) {
    int32_t count = 0;
    // For 5/4, 8/5, 2/1 and P = 2/1 the complements are 2/1, 8/5 and 5/4, all present, so the
    // count is 3.
    for (int32_t d = 0; d < s.Count(); ++d)
        if (Contains(Pitches::Divide(p, Pitch_Of(s, d)), s)) ++count;
    return count;
}

Harmonic_Segment Longest_Harmonic_Segment(const Scale& s, bool subharmonic) {
    const int32_t n = s.Count();
    try {
        const Pitch_Array degrees = To_Array(s);
        const int32_t l = subharmonic ? Harmonicity::Numerators_Lcm(degrees) : Harmonicity::Denominators_Lcm(degrees);
        // The harmonic number of degree I over the fundamental; 0 when it is not a whole number
        // (in a further period the subharmonic numbers of an octave scale seldom are).
        auto harmonic = [&s, l, subharmonic](int32_t i) {
            const Rational_Math_Lib::Rational r = Pitches::Rational_Value(Pitch_Of(s, i));
            const Rational_Math_Lib::Rational h =
                subharmonic ? Rational_Math_Lib::Divide_Integer_By(l, r) : Rational_Math_Lib::Multiply_Integer(l, r);
            return h.Denominator == 1 && h.Numerator > 0 ? h.Numerator : 0;
        };
        Harmonic_Segment run, best;
        int32_t previous_difference = 0;
        // Degree 0 is 1/1 and thus has the number L itself. The scale 9/8, 5/4, 3/2, 2/1 has L = 8
        // and the numbers 8, 9, 10, 12, 16; its result is start 0, length 2.
        int32_t previous = l;
        for (int32_t i = 1; i <= 2 * n - 1; ++i) {
            if (run.Length > n) break;
            const int32_t h = harmonic(i);
            if (h == 0) break;  // no segment goes on through a pitch that is no harmonic
            const int32_t g = Checked::Sub(h, previous);
            if (g != previous_difference && run.Start + 1 < i) {
                // The difference changed, so a new run begins one degree back. Its length stays 0
                // until a second equal difference follows, which makes it 2.
                run = {i - 1, 0};
            } else {
                run.Length = i - run.Start;
            }
            // Numbers that are multiples of their difference are consecutive over a higher
            // fundamental: 18 and 20 are 9 and 10 times 2. The test for zero must precede the
            // remainder. Subharmonic numbers fall as the pitch rises, hence the negative
            // difference.
            if (run.Length > best.Length && g != 0 && h % Checked::Abs(g) == 0 && (subharmonic ? g < 0 : g > 0))
                best = run;
            previous_difference = g;
            previous = h;
        }
        return best;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Argument_Error(306);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Argument_Error(308);
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        Argument_Error(310);
    }
}

}  // namespace Scale_Intervals
