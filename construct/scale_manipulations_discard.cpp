// Removing degrees by rule: the less harmonic of pitches that lie close together or a given
// interval apart, the upper ends of steps that are not superparticular, degrees by comparison
// with a pitch, by kind or by the primes of numerator and denominator; and the two searches for
// the most even scale, by deleting one degree or by choosing the interval of equivalence.
#include <cmath>
#include <span>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/rational_math_lib.hpp"

namespace Scale_Manipulations {

namespace {

// |HARMON| of an exact pitch; 0 for a real one.
double Harmonicity_Of(const Pitch& p) {
    if (!Pitches::Is_Rational(p)) return 0.0;
    const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
    return std::abs(Harmonicity::Weighted_Harmonicity(r.Numerator, r.Denominator));
}

// Deletes the flagged degrees 1 .. count (Flag [d] for degree d) from the top down.
void Delete_Flagged(Scale& s, const std::vector<bool>& flag) {
    for (int32_t d = s.Count(); d >= 1; --d)
        if (flag[static_cast<size_t>(d)]) Scale_Bounded::Delete(s, d);
}

// Deletes every degree Lo .. Hi that Doomed picks, the decisions taken before any deletion.
template <typename Predicate>
void Delete_Where(Scale& s, int32_t lo, int32_t hi, Predicate doomed) {
    std::vector<bool> flag(static_cast<size_t>(s.Count()) + 1, false);
    for (int32_t d = lo; d <= hi; ++d) flag[static_cast<size_t>(d)] = doomed(Scale_Bounded::Pitch_Of(s, d));
    Delete_Flagged(s, flag);
}

// The mean deviation of the interval classes of S (m degrees) from the equal division of a period
// of P octaves, Table a scratch table of at least m entries.
double Unevenness(const Scale& s, double p, std::vector<Scale_Intervals::Interval_Class>& table) {
    const int32_t m = s.Count();
    double total = 0.0;
    for (int32_t k = 1; k <= m - 1; ++k) {
        const int32_t entries = Scale_Intervals::Make_Interval_Classes(s, k, table);
        const double equal = k * p / m;
        for (int32_t e = 0; e < entries; ++e) {
            const Scale_Intervals::Interval_Class& c = table[static_cast<size_t>(e)];
            total += c.Count * std::abs(Pitches::Log2_Of(c.Size) - equal);
        }
    }
    return total / (static_cast<double>(m - 1) * m);
}

}  // namespace

void Discard_Pitches(Scale& s, const Pitch& x) {
    Scale_Bounded::Sort(s);
    const int32_t n = s.Count();
    std::vector<bool> flag(static_cast<size_t>(n) + 1, false);
    int32_t q = 0;
    while (q < n) {
        int32_t end = q + 1;
        while (end <= n && !Pitches::Less(x, Scale_Bounded::Interval(s, q, end))) ++end;
        if (end - q > 1) {
            std::vector<double> h(static_cast<size_t>(end - q));
            double highest = 0.0;
            for (int32_t d = q; d < end; ++d) {
                h[static_cast<size_t>(d - q)] = Harmonicity_Of(Scale_Bounded::Pitch_Of(s, d));
                highest = std::max(highest, h[static_cast<size_t>(d - q)]);
            }
            for (int32_t d = q; d < end; ++d)
                flag[static_cast<size_t>(d)] =
                    highest - h[static_cast<size_t>(d - q)] > 1.0e-10 || (highest == 0.0 && d > q);
        }
        q = end;
    }
    Delete_Flagged(s, flag);
}

void Discard_Equal(Scale& s, const Pitch& x) {
    Scale_Utilities::Remove_Duplicates(s, 1.0e-10);
    const int32_t n = s.Count();
    std::vector<bool> flag(static_cast<size_t>(n) + 1, false);
    for (int32_t e = 0; e < n; ++e) {
        for (int32_t j = e + 1; j < n; ++j) {
            const Pitch interval = Scale_Bounded::Interval(s, e, j);
            if (Pitches::Equal(interval, x)) {
                const double lower = Harmonicity_Of(Scale_Bounded::Pitch_Of(s, e));
                const double upper = Harmonicity_Of(Scale_Bounded::Pitch_Of(s, j));
                flag[static_cast<size_t>(upper <= lower ? j : e)] = true;
                break;
            }
            if (Pitches::Greater(interval, x)) break;
        }
    }
    Delete_Flagged(s, flag);
}

void Discard_Ranking(Scale& s, int32_t r) {
    const Pitch_Array steps = Scale_Utilities::Step_Intervals(s, -1);
    Scale sizes(std::max(steps.Length(), 1));
    Scale_Bounded::Set_From_Array(steps, sizes);
    Scale_Utilities::Remove_Duplicates(sizes, 1.0e-10);
    if (r < 1 || sizes.Count() < r) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 3570));
    Discard_Pitches(s, Scale_Bounded::Pitch_Of(sizes, r));
}

void Discard_Smallest(Scale& s) { Discard_Pitches(s, Scale_Intervals::Smallest_Interval_Pitch(s)); }

void Discard_Non_Superparticular(Scale& s) {
    const Pitch_Array steps = Scale_Utilities::Step_Intervals(s, -1);
    Delete_Where(s, 1, s.Count(), [&, d = 0](const Pitch&) mutable {
        const Pitch& step = steps(++d);
        return Pitches::Is_Rational(step) && !Rational_Math_Lib::Is_Superparticular(Pitches::Rational_Value(step), 1);
    });
}

void Delete_Greater(Scale& s, const Pitch& x) {
    Delete_Where(s, 1, s.Count(), [&](const Pitch& p) { return Pitches::Less(x, p); });
}

void Delete_Smaller(Scale& s, const Pitch& x) {
    Delete_Where(s, 1, s.Count(), [&](const Pitch& p) { return Pitches::Less(p, x); });
}

void Delete_Equal(Scale& s, const Pitch& x) {
    Delete_Where(s, 1, s.Count(), [&](const Pitch& p) { return Pitches::Equal(p, x); });
}

void Delete_Floats(Scale& s) {
    Delete_Where(s, 1, s.Count(), [](const Pitch& p) { return !Pitches::Is_Rational(p); });
}

void Delete_By_Limit(Scale& s, bool odd, bool over) {
    if (s.Count() <= 1) return;
    auto value = [odd](int32_t a) { return odd ? Harmonicity::Odd_Part_Or_One(a) : Harmonicity::Largest_Prime_Factor(a); };
    Delete_Where(s, 1, s.Count() - 1, [&](const Pitch& p) {
        if (!Pitches::Is_Rational(p)) return false;
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
        const int32_t numerator = value(r.Numerator);
        const int32_t denominator = value(r.Denominator);
        return over ? denominator < numerator : numerator < denominator;
    });
}

int32_t Best_Deletion_For_Egalize(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 2) return 0;
    const double p = Scale_Bounded::Period_Octaves(s);
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(n) + 1);
    const double base = Unevenness(s, p, table);
    double best = 1.0e20;
    int32_t result = 0;
    Scale without = s;
    for (int32_t j = 1; j <= n - 1; ++j) {
        Scale_Bounded::Copy(s, without);
        Scale_Bounded::Delete(without, j);
        const double u = Unevenness(without, p, table);
        if (u < best && u < base) {
            best = u;
            result = j;
        }
    }
    return base > best ? result : 0;
}

int32_t Best_Period_For_Egalize(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return 0;
    double best = 1.0e10;
    int32_t result = 0;
    Scale t(s.Max() + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const Pitch x = Scale_Bounded::Pitch_Of(s, i);
        if (!Pitches::Greater(x, Pitches::Unison)) continue;
        Scale_Bounded::Copy(s, t);
        Scale_Utilities::Set_Period(t, x);
        const double measure = Scale_Utilities::Equal_Division_Rms(t) * n / Pitches::Log2_Of(x);
        if (measure < best) {
            best = measure;
            result = i;
        }
    }
    return result;
}

}  // namespace Scale_Manipulations
