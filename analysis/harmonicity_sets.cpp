// The harmonicity and lattice measures of a set of exact pitches, the genus and diamond tests,
// and the collection and counting of the primes of a set.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/harmonicity_internal.hpp"
#include "foundation/control_c.hpp"
#include "foundation/checked.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/shell_sort.hpp"
#include "model/scale_math.hpp"

namespace Harmonicity {

namespace {

using Internal::Argument_Error;
using Rational_Math_Lib::Rational;
using Scale_Bounded::Pitch_Array;

constexpr const char* Unit = "harmonicity-sets";

Rational Exact(const Pitch_Array& pitches, int32_t i, int point) {
    return Internal::Exact_Value(pitches(i), Unit, point);
}

[[noreturn]] void Compute_Error(int point) { throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, point)); }

// The least common multiple of a term of every pitch (1 for none); COMPUTE_ERROR when it
// overflows.
template <class Term>
int32_t Lcm_Of(const Pitch_Array& pitches, int point, Term term) {
    int32_t lcm = 1;
    // Folds the terms one by one: 2, 3 and 4 take the multiple from 1 through 2 and 6 to 12.
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i) lcm = Scale_Math::Lcm(lcm, term(Exact(pitches, i, point)));
    return lcm;
}

// The sum of a measure of one ratio over the pitches; 0.0 for none.
double Sum_Of(const Pitch_Array& pitches, double (*measure)(int32_t, int32_t), int point) {
    double sum = 0.0;
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i) {
        const Rational r = Exact(pitches, i, point);
        sum += measure(r.Numerator, r.Denominator);
    }
    return sum;
}

// The exponents of F(1 .. 192) in the exact pitch n/d (positive in n, negative in d), over the
// primes up to the highest one that occurs.
struct Exponent_Vector {
    std::vector<int32_t> exponent;  // exponent [i - 1] of F(i)
};

// Trailing zeros are cut off, so vectors differ in length and 1/1 gives an empty one; readers must
// take a missing element as 0. For 5/4 the vector is -2, 0, 1.
Exponent_Vector Fixed_Exponents(Rational r) {
    Indexed_Vector<int32_t> top(1, Fixed_Count), bottom(1, Fixed_Count);
    Factorize_Fixed(r.Numerator, top);
    Factorize_Fixed(r.Denominator, bottom);
    Exponent_Vector v;
    int32_t highest = 0;
    for (int32_t i = 1; i <= Fixed_Count; ++i)
        if (top(i) != 0 || bottom(i) != 0) highest = i;
    v.exponent.resize(static_cast<size_t>(highest));
    for (int32_t i = 1; i <= highest; ++i) v.exponent[static_cast<size_t>(i - 1)] = top(i) - bottom(i);
    return v;
}

}  // namespace

// Numerators and denominators keep separate maxima, which are added only at the end. This measures
// each prime's reach with 1/1 taken as part of the set: 3/2 and 4/3 give 2 + 1 = 3 for the prime 2
// and 1 + 1 = 2 for the prime 3. No pitches give zeros.
void Prime_Exponent_Spans(const Pitch_Array& pitches, Indexed_Vector<int32_t>& spans) {
    Indexed_Vector<int32_t> top_max(1, Fixed_Count, 0), bottom_max(1, Fixed_Count, 0);
    Indexed_Vector<int32_t> e(1, Fixed_Count);
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) {
        const Rational r = Exact(pitches, k, 78);
        Factorize_Fixed(r.Numerator, e);
        for (int32_t i = 1; i <= Fixed_Count; ++i) top_max(i) = std::max(top_max(i), e(i));
        Factorize_Fixed(r.Denominator, e);
        for (int32_t i = 1; i <= Fixed_Count; ++i) bottom_max(i) = std::max(bottom_max(i), e(i));
    }
    for (int32_t i = spans.First(); i <= spans.Last(); ++i)
        spans(i) = i >= 1 && i <= Fixed_Count ? top_max(i) + bottom_max(i) : 0;
}

// The result runs over 1 .. Fixed_Count, the range that the set measures below index without a
// further check.
Indexed_Vector<int32_t> Prime_Exponent_Spans(const Pitch_Array& pitches) {
    Indexed_Vector<int32_t> spans(1, Fixed_Count);
    Prime_Exponent_Spans(pitches, spans);
    return spans;
}

int32_t Genus_Gradus(const Pitch_Array& pitches) {
    // Taken outside the try, so its errors pass unchanged; only an overflow of the sum becomes a
    // COMPUTE_ERROR.
    const Indexed_Vector<int32_t> spans = Prime_Exponent_Spans(pitches);
    try {
        int32_t g = 1;
        for (int32_t i = 1; i <= Fixed_Count; ++i)
            g = Checked::Add(g, Checked::Mul(Nth_Prime(i) - 1, spans(i)));
        return g;
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(103);
    }
}

double Exponens_Consonantiae(const Pitch_Array& pitches) {
    const Indexed_Vector<int32_t> spans = Prime_Exponent_Spans(pitches);
    double product = 1.0;
    // The product is kept in double because it soon outgrows 32 bits; the spans 3 and 2 of the
    // primes 2 and 3 give 8 * 9 = 72.
    for (int32_t i = 1; i <= Fixed_Count; ++i)
        if (spans(i) != 0) product *= std::pow(static_cast<double>(Nth_Prime(i)), spans(i));
    return product;
}

double Scale_Harmonicity(const Pitch_Array& pitches) {
    const Indexed_Vector<int32_t> spans = Prime_Exponent_Spans(pitches);
    double f = Harmonicity_Coefficient(0);
    // The spans end at Fixed_Count and the coefficients at Prime_Count(), so the shorter of the
    // two bounds the loop.
    for (int32_t i = 1; i <= std::min(Prime_Count(), Fixed_Count); ++i)
        if (spans(i) != 0) f += spans(i) * Harmonicity_Coefficient(i);
    // A zero sum is an error here, while Weighted_Harmonicity answers it with Largest_Real.
    if (f == 0.0) Argument_Error(Unit, 123);
    return 1.0 / f;
}

double Average_Harmonicity(const Pitch_Array& pitches) {
    double sum = 0.0;
    int32_t count = 0;
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) {
        const Rational r = Exact(pitches, k, 131);
        // A unison has no weighted exponents, so its value rests on Harmonicity_Coefficient(0)
        // alone and could be Largest_Real, which would swamp the mean.
        if (r.Numerator == r.Denominator) continue;
        // Without the absolute value, ratios weighted towards the denominator would cancel the
        // others.
        sum += std::fabs(Weighted_Harmonicity(r.Numerator, r.Denominator));
        ++count;
    }
    // An empty array and one of unisons alone have no mean.
    if (count == 0) Argument_Error(Unit, 137);
    return sum / count;
}

double Specific_Harmonicity(const Pitch_Array& pitches) {
    try {
        const int32_t count = pitches.Length();
        double total = 0.0;
        // Element 0 is an implied 1/1 and elements 1 .. count are the pitches, so each pitch is
        // also measured against 1/1.
        auto element = [&](int32_t e) { return e == 0 ? Pitches::Unison : pitches(pitches.First() + e - 1); };
        for (int32_t a = 0; a <= count; ++a) {
            const Pitches::Pitch low = element(a);
            for (int32_t b = a + 1; b <= count; ++b) {
                // Against element 0 the pitch is its own interval and needs no division.
                const Pitches::Pitch interval = a == 0 ? element(b) : Pitches::Divide(element(b), low);
                const Rational r = Internal::Exact_Value(interval, Unit, 152);
                if (r.Numerator == 1 && r.Denominator == 1) continue;
                total += std::fabs(1.0 / Weighted_Harmonicity(r.Numerator, r.Denominator));
            }
        }
        if (total == 0.0) Argument_Error(Unit, 157);
        const int32_t elements = Checked::Add(count, 1);
        // The square of the number of elements over the summed inverse harmonicities: three
        // pitches make 4 elements and 6 intervals, so the result is 16 / total. Overflows here and
        // in the intervals leave as ARGUMENT_ERROR.
        return Checked::Mul(elements, elements) / total;
    } catch (const CONSTRAINT_ERROR&) {
        Argument_Error(Unit, 161);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Argument_Error(Unit, 163);
    }
}

// Multiplying all the pitches by this number makes them whole; Vogel_Average and Wille_K rest on
// that. For 5/4 and 3/2 it is 4, which gives 5 and 6.
int32_t Denominators_Lcm(const Pitch_Array& pitches) {
    return Lcm_Of(pitches, 170, [](Rational r) { return r.Denominator; });
}

int32_t Numerators_Lcm(const Pitch_Array& pitches) {
    return Lcm_Of(pitches, 174, [](Rational r) { return r.Numerator; });
}

int32_t Largest_Denominator(const Pitch_Array& pitches) {
    int32_t largest = 1;
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i)
        largest = std::max(largest, Exact(pitches, i, 184).Denominator);
    return largest;
}

int32_t Mersenne_Lcm(const Pitch_Array& pitches) {
    return Lcm_Of(pitches, 185, [](Rational r) {
        int32_t sum;
        // The sum is tested before it is used, since a wrapped value would give a false multiple.
        // For 3/2 and 5/3 the sums 5 and 8 give 40.
        if (__builtin_add_overflow(r.Numerator, r.Denominator, &sum)) Compute_Error(187);
        return sum;
    });
}

double Mann_Sum(const Pitch_Array& pitches) { return Sum_Of(pitches, Mann_Distance, 172); }

double Expressibility_Sum(const Pitch_Array& pitches) { return Sum_Of(pitches, Expressibility, 174); }

double Tenney_Sum(const Pitch_Array& pitches) { return Sum_Of(pitches, Tenney_Distance, 176); }

double Vogel_Average(const Pitch_Array& pitches) {
    const int32_t l = Denominators_Lcm(pitches);
    // An empty array would divide by a length of 0 below; the multiple taken before this is 1 for
    // it.
    if (pitches.Is_Empty()) Argument_Error(Unit, 228);
    double sum = 0.0;
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i) {
        const Rational r = Exact(pitches, i, 231);
        // l is a multiple of each denominator, so the division is exact, and doing it first keeps
        // the product small. For 5/4 and 3/2 the whole numbers 5 and 6 have the values 5 and 4,
        // with a mean of 4.5.
        sum += Vogel_Value(Checked::Mul(l / r.Denominator, r.Numerator));
    }
    return sum / pitches.Length();
}

int32_t Wille_K(const Pitch_Array& pitches) {
    const int32_t l = Denominators_Lcm(pitches);
    int32_t c = 1;
    try {
        for (int32_t i = pitches.First(); i <= pitches.Last(); ++i) {
            const Rational r = Exact(pitches, i, 242);
            if (r.Numerator == 1 && r.Denominator == 1) continue;
            // The pitch as a whole number over the common denominator, without its factors 2. Each
            // half is made odd before they are multiplied, which leaves less to overflow.
            c = std::max(c, Checked::Mul(Odd_Part(l / r.Denominator), Odd_Part(r.Numerator)));
        }
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(247);
    }
    // c starts at 1 and is otherwise a product of odd parts, so it is odd and the halving is
    // exact. For 5/4 and 3/2 the products are 5 and 3, and the result is (5 - 1) / 2 = 2.
    return (c - 1) / 2;
}

int32_t Wilson_Sum(const Pitch_Array& pitches) {
    const Indexed_Vector<int32_t> spans = Prime_Exponent_Spans(pitches);
    int32_t sum = 0;
    // Starting at 2 leaves out the prime 2, so octaves cost nothing: the span 2 of the prime 3 in
    // 3/2 and 4/3 gives 6.
    for (int32_t i = 2; i <= Fixed_Count; ++i) sum = Checked::Add(sum, Checked::Mul(Nth_Prime(i), spans(i)));
    return sum;
}

int32_t Rectangular_Diameter(const Pitch_Array& pitches) {
    const Indexed_Vector<int32_t> spans = Prime_Exponent_Spans(pitches);
    int32_t sum = 0;
    // The same odd primes as in Wilson_Sum, but each unit of span counts 1 whatever the prime, so
    // 3/2 and 4/3 give 2.
    for (int32_t i = 2; i <= Fixed_Count; ++i) sum = Checked::Add(sum, spans(i));
    return sum;
}

// The largest lattice distance between two of the given pitches. 1/1 is not added, so an empty
// array or a single pitch gives 0.
int32_t Triangular_Diameter(const Pitch_Array& pitches) {
    std::vector<Exponent_Vector> vectors;
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) vectors.push_back(Fixed_Exponents(Exact(pitches, k, 268)));
    int32_t diameter = 0;
    for (size_t j = 0; j < vectors.size(); ++j) {
        for (size_t k = j + 1; k < vectors.size(); ++k) {
            const std::vector<int32_t>& a = vectors[j].exponent;
            const std::vector<int32_t>& b = vectors[k].exponent;
            int32_t up = 0, down = 0;
            for (size_t i = 1; i < std::max(a.size(), b.size()); ++i) {  // from the prime 3
                // From 5/4 to 3/2 the prime 3 rises by 1 and the prime 5 falls by 1. That makes up
                // = 1 and down = 1, a distance of 1, since opposite moves share a step.
                const int32_t d = Checked::Sub(i < b.size() ? b[i] : 0, i < a.size() ? a[i] : 0);
                if (d > 0) up = Checked::Add(up, d);
                else down = Checked::Sub(down, d);
            }
            diameter = std::max({diameter, up, down});
        }
    }
    return diameter;
}

// Sums the straight-line distances of the pitches from 1/1 and from each other. For 3/2 and 5/4
// without the prime 2 the points are (1) and (0, 1), and the result is 1 + 1 + sqrt(2), about
// 3.41.
double Lattice_Compactness(const Pitch_Array& pitches, bool with_two) {
    const int32_t n = Prime_Count();
    const int32_t s = with_two ? 1 : 2;
    // The exponents of P(s .. N), up to the highest prime that occurs in any pitch.
    std::vector<std::vector<int32_t>> vectors;
    size_t width = 0;
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) {
        // A copy that is not const, because Divide_Out reduces the terms in place.
        Rational r = Exact(pitches, k, 291);
        if (r.Numerator < 1) throw CONSTRAINT_ERROR();
        if (s == 2) {  // the prime 2 plays no part
            // The loop below starts at the prime 3 and ends once both terms are 1; a factor 2 left
            // in either would keep it running through the whole prime table.
            Integer_Math::Divide_Out(r.Numerator, 2);
            Integer_Math::Divide_Out(r.Denominator, 2);
        }
        std::vector<int32_t> v;
        for (int32_t i = s; i <= n && (r.Numerator > 1 || r.Denominator > 1); ++i) {
            const int32_t p = Nth_Prime(i);
            v.push_back(Integer_Math::Divide_Out(r.Numerator, p) - Integer_Math::Divide_Out(r.Denominator, p));
        }
        width = std::max(width, v.size());
        vectors.push_back(std::move(v));
    }
    // The vectors stop at the last prime of their own pitch; reading past the end as 0.0 lets them
    // be compared over the common width.
    auto at = [](const std::vector<int32_t>& v, size_t i) { return i < v.size() ? static_cast<double>(v[i]) : 0.0; };
    double result = 0.0;
    for (size_t j = 0; j < vectors.size(); ++j) {
        double length = 0.0;
        for (size_t i = 0; i < width; ++i) length += at(vectors[j], i) * at(vectors[j], i);
        // The distance of the pitch from 1/1, whose exponents are all 0.
        result += std::sqrt(length);
        for (size_t k = j + 1; k < vectors.size(); ++k) {
            double distance = 0.0;
            for (size_t i = 0; i < width; ++i) {
                const double d = at(vectors[k], i) - at(vectors[j], i);
                distance += d * d;
            }
            result += std::sqrt(distance);
        }
    }
    return result;
}

// Places the pitches on a circle on which the last pitch is one full turn, and returns the length
// of their mean vector. Pitches that fall on one point give 1, and evenly spaced ones cancel to
// nearly 0. Real pitches are accepted too, as only logarithms are used.
double Gravity_Centre(const Pitch_Array& pitches) {
    if (pitches.Is_Empty()) Argument_Error(Unit, 323);
    const double c = Pitches::Log2_Of(pitches(pitches.Last()));
    // A last pitch of 1/1 has the logarithm 0 and gives no circle to divide by.
    if (c == 0.0 || !std::isfinite(c)) Argument_Error(Unit, 325);
    double sum_cos = 0.0, sum_sin = 0.0;
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) {
        const double angle = 2.0 * std::numbers::pi * Pitches::Log2_Of(pitches(k)) / c;
        sum_cos += std::cos(angle);
        sum_sin += std::sin(angle);
    }
    return std::sqrt(sum_cos * sum_cos + sum_sin * sum_sin) / pitches.Length();
}

Odd_Limit_Record Scale_Odd_Limits(const Pitch_Array& pitches) {
    Odd_Limit_Record record{1, 1, 1, 1, false};
    if (pitches.Is_Empty()) return record;
    // Clears the interval limits and sets the flag but leaves Highest_Odd_Part alone, so that must
    // be stored before this is called.
    auto not_exact = [&record]() {
        record.Odd_Numerator = 0;
        record.Odd_Denominator = 0;
        record.Odd_Limit = 0;
        record.Not_Exact = true;
        return record;
    };
    int32_t numerator = 1, denominator = 1;
    // Both passes feed the same two maxima, so the final limits cover the pitches as well as the
    // intervals between them.
    auto take = [&](const Pitches::Pitch& p) {
        const Odd_Parts_Result o = Odd_Parts(p.Exact().Numerator, p.Exact().Denominator);
        numerator = std::max(numerator, o.Numerator);
        denominator = std::max(denominator, o.Denominator);
    };
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) {
        if (!pitches(k).Is_Rational()) {
            // Covers only the pitches before the first real one.
            record.Highest_Odd_Part = std::max(numerator, denominator);
            return not_exact();
        }
        take(pitches(k));
    }
    // Must be stored before the interval pass raises the maxima any further.
    record.Highest_Odd_Part = std::max(numerator, denominator);
    // The pitches and, one period up, the pitches times the period.
    const int32_t count = pitches.Length();
    std::vector<Pitches::Pitch> doubled;
    doubled.reserve(static_cast<size_t>(2 * count));
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) doubled.push_back(pitches(k));
    const Pitches::Pitch period = pitches(pitches.Last());
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) doubled.push_back(Pitches::Multiply(pitches(k), period));
    for (int32_t t = 0; t < count; ++t) {
        // From each pitch the next count - 1 pitches are taken, running on into the upper period,
        // so the intervals across the period are included. For 3/2 and 2/1 the doubled list is
        // 3/2, 2, 3, 4 and the intervals are 4/3 and 3/2. Both odd parts reach 3.
        for (int32_t i = t + 1; i < t + count; ++i) {
            const Pitches::Pitch interval = Pitches::Divide(doubled[static_cast<size_t>(i)], doubled[static_cast<size_t>(t)]);
            if (!interval.Is_Rational()) return not_exact();
            take(interval);
        }
    }
    record.Odd_Numerator = numerator;
    record.Odd_Denominator = denominator;
    record.Odd_Limit = std::max(numerator, denominator);
    return record;
}

int32_t Genus_Test(const Pitch_Array& pitches, Text& target) {
    const Indexed_Vector<int32_t> spans = Prime_Exponent_Spans(pitches);
    int32_t tones = 1;
    for (int32_t i = 1; i <= Fixed_Count; ++i)
        if (__builtin_mul_overflow(tones, spans(i) + 1, &tones)) return 0;
    int32_t others = 0;
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k)
        if (!Pitches::Is_Unison(pitches(k))) ++others;
    // 3/1, 5/1 and 15/1 have a span of 1 for both 3 and 5, which implies 2 * 2 = 4 tones. The
    // three pitches and 1/1 supply them, and the text is " 3^1 5^1".
    if (others < tones - 1) return 0;
    Internal::Target_Writer out(target);
    for (int32_t i = 1; i <= Fixed_Count; ++i) {
        if (spans(i) == 0) continue;
        out.Put(Internal::Image(Nth_Prime(i)));
        out.Put("^");
        out.Put(std::to_string(spans(i)));
    }
    // When every pitch is a unison nothing is written, and this is the index before the target's
    // first.
    return out.Last();
}

// Looks for a group of odd identities whose ratios with each other are all in the scale, both ways
// round. Identities are the distinct odd numerators; the least linked are dropped until the rest
// are all linked together. For 5/4, 4/3, 3/2, 8/5, 5/3, 6/5 and 2/1 the identities 1, 3 and 5 all
// stay, and the text is " 1 3 5". The flag in the result is true when some pitch lies outside the
// diamond.
Diamond_Result Diamond_Test(const Pitch_Array& pitches, Text& target) {
    struct Odd_Ratio {
        bool exact;
        int32_t numerator;
        int32_t denominator;
    };
    std::vector<Odd_Ratio> odd;
    std::vector<int32_t> identities;
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) {
        const Pitches::Pitch& p = pitches(k);
        if (!p.Is_Rational()) {
            // Kept as an entry that matches no ratio, so that a real pitch counts as outside the
            // diamond at the end.
            odd.push_back({false, 0, 0});
            continue;
        }
        const Odd_Parts_Result o = Odd_Parts(p.Exact().Numerator, p.Exact().Denominator);
        odd.push_back({true, o.Numerator, o.Denominator});
        if (std::find(identities.begin(), identities.end(), o.Numerator) == identities.end())
            identities.push_back(o.Numerator);
    }
    Shell_Sort(identities.begin(), identities.end());
    auto has = [&odd](int32_t numerator, int32_t denominator) {
        return std::any_of(odd.begin(), odd.end(), [&](const Odd_Ratio& o) {
            return o.exact && o.numerator == numerator && o.denominator == denominator;
        });
    };
    // Two identities can share a factor: 9 and 15 must be looked up as 3/5.
    auto reduced = [](int32_t x, int32_t y) {
        const int32_t g = Integer_Math::Gcd(x, y);
        return std::pair<int32_t, int32_t>{x / g, y / g};
    };
    const size_t k = identities.size();
    std::vector<std::vector<bool>> linked(k, std::vector<bool>(k, false));
    // Each identity counts as linked to itself, so in a complete group of n every count is n.
    std::vector<int32_t> links(k, 1);
    std::vector<bool> present(k, true);
    for (size_t x = 0; x < k; ++x) {
        for (size_t y = x + 1; y < k; ++y) {
            const auto [a, b] = reduced(identities[x], identities[y]);
            if (has(b, a) && has(a, b)) {
                linked[x][y] = linked[y][x] = true;
                ++links[x];
                ++links[y];
            }
        }
    }
    size_t remaining = k;
    while (remaining > 0) {
        bool same = true;
        int32_t value = -1;
        size_t weakest = k;
        for (size_t x = 0; x < k; ++x) {
            if (!present[x]) continue;
            if (value < 0) value = links[x];
            else if (links[x] != value) same = false;
            // On a tie the later one is chosen, and as the identities are sorted, that is the
            // larger number.
            if (weakest == k || links[x] <= links[weakest]) weakest = x;
        }
        // Counts cover only identities still present, so none exceeds remaining; equal counts that
        // reach it mean that every pair is linked.
        if (same && value >= static_cast<int32_t>(remaining)) break;
        present[weakest] = false;
        --remaining;
        for (size_t y = 0; y < k; ++y)
            if (present[y] && linked[weakest][y]) --links[y];
    }
    // A single identity is always complete by itself and makes no diamond.
    if (remaining < 2) return {0, false};

    Internal::Target_Writer out(target);
    try {
        for (size_t x = 0; x < k; ++x)
            if (present[x]) out.Put(Internal::Image(identities[x]));
    } catch (const CONSTRAINT_ERROR&) {
        // The target is full: the identities that fitted stay in it, and the pitches are not
        // tested for membership.
        return {out.Last(), false};
    }
    // A pitch belongs to the diamond when it is an octave of 1/1 or the reduced ratio of two
    // remaining identities.
    bool contains = false;
    for (const Odd_Ratio& o : odd) {
        bool member = o.exact && o.numerator == 1 && o.denominator == 1;
        for (size_t x = 0; x < k && !member; ++x) {
            for (size_t y = 0; y < k && !member; ++y) {
                if (x == y || !present[x] || !present[y]) continue;
                const auto [a, b] = reduced(identities[x], identities[y]);
                member = o.exact && o.numerator == a && o.denominator == b;
            }
        }
        // One pitch that is no member is enough to set the flag.
        if (!member) contains = true;
    }
    return {out.Last(), contains};
}

// Keeps the primes found so far distinct and ascending at the front of the array and returns their
// count; elements after them are left as they were. With 5/4 and then 3/2, the list 2, 5 becomes
// 2, 3, 5.
int32_t Collect_Primes(const Pitch_Array& pitches, Indexed_Vector<int32_t>& primes) {
    int32_t count = 0;
    for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) {
        const Rational r = Exact(pitches, k, 455);
        int32_t p[12], e[12];
        const int32_t found = Scale_Math::Factorize_Ratio(r.Numerator, r.Denominator, p, e);
        for (int32_t j = 0; j < found; ++j) {
            int32_t at = 1;
            while (at <= count && primes(primes.First() + at - 1) < p[j]) ++at;
            // Comes before the test for room, so a prime already listed raises no error in a full
            // array.
            if (at <= count && primes(primes.First() + at - 1) == p[j]) continue;
            // The larger primes move up by one to make room.
            if (count >= primes.Length()) throw CONSTRAINT_ERROR();
            // Runs from the top down, so that each element is copied before it is overwritten.
            for (int32_t m = count; m >= at; --m) primes(primes.First() + m) = primes(primes.First() + m - 1);
            primes(primes.First() + at - 1) = p[j];
            ++count;
        }
    }
    return count;
}

// Sorts the exact pitches by prime limit: with limits 3, 5, 7, the pitches 3/2, 5/4, 5/3 and 7/4
// give 1, 2, 1. A pitch whose limit is not listed is counted nowhere. Real pitches are passed over
// and make the result false, but the others are still counted.
bool Prime_Limit_Counts(const Pitch_Array& pitches, const Indexed_Vector<int32_t>& limits,
                        Indexed_Vector<int32_t>& counts) {
    // One index serves both arrays below, so their ranges must agree.
    if (!counts.Same_Range(limits)) throw CONSTRAINT_ERROR();
    std::fill(counts.Items().begin(), counts.Items().end(), 0);
    bool all_exact = true;
    try {
        for (int32_t k = pitches.First(); k <= pitches.Last(); ++k) {
            const Pitches::Pitch& p = pitches(k);
            if (!p.Is_Rational()) {
                all_exact = false;
                continue;
            }
            Control_C::Check_Break();
            const int32_t limit = Ratio_Prime_Limit(p.Exact().Numerator, p.Exact().Denominator);
            for (int32_t i = limits.First(); i <= limits.Last(); ++i) {
                if (limits(i) == limit) {
                    counts(i) = Checked::Add(counts(i), 1);
                    // Only the first match counts, so a limit listed twice gets its pitches once.
                    break;
                }
            }
        }
    } catch (const CONSTRAINT_ERROR&) {
        Argument_Error(Unit, 488);
    }
    return all_exact;
}

}  // namespace Harmonicity
