/*
 * Works on whole scales through the degree operations of Scale_Bounded and holds no state between
 * calls. Changes to the step pattern follow one path: the scale is taken apart into steps, the
 * steps are rearranged, and their running products are written back as degrees. Period changes
 * instead reduce each degree in place, then sort and drop near-duplicates before the period is
 * checked. Comparisons and searches work on sizes in octaves, while ratio substitution and the
 * lattice table work on prime exponents of exact pitches. Typed lists pass through a token
 * scanner, and the errors of their item readers become errors of this unit.
 */
#include "model/scale_utilities.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/checked.hpp"
#include "foundation/long_float_utilities.hpp"
#include "model/exchange.hpp"
#include "model/integer_literal.hpp"
#include "model/scale_math.hpp"

namespace Scale_Utilities {

using namespace Scale_Bounded;

namespace {

// The number becomes part of the raise point that the header documents for callers, such as
// "scale_utilities:63", so it must stay as it is when the code around a call moves.
[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point("scale_utilities", point)); }

// The prime factorisation of an exact ratio, ascending primes with signed exponents.
struct Factorisation {
    // Only the first count entries of both arrays mean anything; entry k of one belongs to entry k
    // of the other.
    int32_t count = 0;
    std::array<int32_t, Lattice_Capacity> primes{};
    std::array<int32_t, Lattice_Capacity> exponents{};

    explicit Factorisation(const Rational_Math_Lib::Rational& r) {
        count = Scale_Math::Factorize_Ratio(r.Numerator, r.Denominator, primes, exponents);
    }
    // A prime that does not occur has exponent 0, so callers need no separate test for its
    // presence.
    int32_t Exponent_Of(int32_t prime) const {
        for (int32_t k = 0; k < count; ++k)
            if (primes[static_cast<size_t>(k)] == prime) return exponents[static_cast<size_t>(k)];
        return 0;
    }
};

// Rebuilds S from its steps after Change has rearranged them (indexed from 1).
template <class Change>
void Rearrange_Steps(Scale& s, Change change) {
    // With fewer than two steps there is nothing to rearrange, and S is left exactly as it was,
    // not even rebuilt from its steps.
    if (s.Count() < 2) return;
    Pitch_Array steps = Step_Sizes(s);
    change(steps);
    Set_From_Steps(std::move(steps), s);
}

// The sizes of equal degrees 1 .. the smaller count of two scales, minus each other.
std::vector<double> Differences(const Scale& s1, const Scale& s2) {
    const int32_t m = std::min(s1.Count(), s2.Count());
    std::vector<double> d(static_cast<size_t>(m));
    for (int32_t i = 1; i <= m; ++i) d[static_cast<size_t>(i - 1)] = Octaves_Of(s1, i) - Octaves_Of(s2, i);
    return d;
}

// The deviations of degrees 1 .. Count - 1 from the equal division of the period.
std::vector<double> Equal_Division_Errors(const Scale& s) {
    const int32_t n = s.Count();
    std::vector<double> e;
    if (n < 2) return e;
    const double period = Period_Octaves(s);
    // With 12 degrees and a period of 1 octave, degree 7 is expected at 7/12 = 0.58333; a 3/2
    // there measures 0.58496 and gives an error of about +0.0016.
    for (int32_t i = 1; i < n; ++i) e.push_back(Octaves_Of(s, i) - i * period / n);
    return e;
}

// An empty list gives 0.0, so the maximum over an empty scale is 0.0, where the mean and the root
// mean square raise an error.
double Max_Abs(const std::vector<double>& v) {
    double m = 0.0;
    for (double x : v) m = std::max(m, std::abs(x));
    return m;
}

double Sum_Abs(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += std::abs(x);
    return sum;
}

double Sum_Squares(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += x * x;
    return sum;
}

// Row R gets a 0 at column J (1-based); the columns from J move one to the right and the last
// falls off.
void Insert_Zero(Lattice_Row& row, int32_t j) {
    // Source and target overlap, and the move goes right, so copying must start from the end. With
    // J = 2 a row a, b, c, ... becomes a, 0, b, c, ...
    std::copy_backward(row.begin() + (j - 1), row.end() - 1, row.end());
    row[static_cast<size_t>(j - 1)] = 0;
}

[[noreturn]] void Lattice_Overflow() { throw OVERFLOW(Raise_Point("scale_utilities", 597)); }

}  // namespace

// ---- Steps and rebuilding -----------------------------------------------------------------------

Pitch_Array Step_Sizes(const Scale& s) {
    Pitch_Array steps(1, s.Count());
    for (int32_t k = 1; k <= s.Count(); ++k) steps(k) = Interval(s, k - 1, k);
    return steps;
}

void Set_From_Steps(Pitch_Array steps, Scale& s) {
    // Works in place and must run upward: steps(k - 1) already holds the product of all steps
    // before k. Steps 9/8, 10/9, 6/5 become degrees 9/8, 5/4, 3/2.
    for (int32_t k = steps.First() + 1; k <= steps.Last(); ++k) steps(k) = Pitches::Multiply(steps(k), steps(k - 1));
    if (!steps.Is_Empty()) {
        Pitch& period = steps(steps.Last());
        // The range is tested before rounding, so a whole number too large for an integer stays a
        // real period instead of failing the conversion.
        if (!period.Is_Rational() && Long_Float_Utilities::Is_Integral(period.Ratio()) &&
            Checked::Fits_Integer(period.Ratio()))
            period = Pitches::From_Integer(Checked::Round(period.Ratio()));
    }
    Set_From_Array(steps, s);
}

void Invert(Scale& s) {
    // Reciprocals run in the opposite direction, hence the reversal. For 5/4, 3/2, 2/1 the result
    // is 4/3, 8/5, 2/1: degree 1 is 2 / (3/2) and degree 2 is 2 / (5/4).
    Reverse_Order(s);
    Invert_Pitches(s);
}

void Invert_Between(Scale& s, int32_t d1, int32_t d2) {
    const int32_t low = std::min(d1, d2);
    const int32_t high = std::max(d1, d2);
    if (high > s.Count() || low < 0) Argument_Error(63);
    if (low == high) return;
    Rearrange_Steps(s, [&](Pitch_Array& steps) {
        // Step k leads from degree k - 1 to degree k, so the steps between the two degrees are low
        // + 1 to high. For degrees 1 and 4 these are steps 2, 3 and 4, and only 2 and 4 change
        // places. Their product does not change, so the degrees outside the range keep their size.
        for (int32_t a = low + 1, b = high; a < b; ++a, --b) Swap_Pitches(steps(a), steps(b));
    });
}

void Mirror_Steps(Scale& s, int32_t k) {
    if (k > s.Count() || k < 0) Argument_Error(80);
    const int32_t n = s.Count();
    Rearrange_Steps(s, [&](Pitch_Array& steps) {
        // Wraps any position onto 1 .. n. A C++ remainder can be negative, so n is added before
        // the second one: with n = 5, position 0 becomes 5 and position 6 becomes 1. The 64-bit
        // argument keeps K + 1 + d from overflowing.
        auto step = [&](int64_t p) { return static_cast<int32_t>(((p - 1) % n + n) % n + 1); };
        for (int32_t d = 1; d <= n / 2; ++d) {
            const int32_t a = step(int64_t{k} + 1 + d);
            const int32_t b = step(int64_t{k} + 1 - d);
            // For an even n the last d reaches the same step from both sides: with n = 4 and K =
            // 1, d = 2 gives step 4 twice.
            if (a != b) Swap_Pitches(steps(a), steps(b));
        }
    });
}

void Reverse_Step_Groups(Scale& s, int32_t g) {
    if (g > s.Count()) Argument_Error(99);
    // Groups of one step have nothing to reverse; this also keeps zero and negative sizes away
    // from the division below.
    if (g < 2) return;
    // The division drops the remainder: with 7 steps and G = 3, steps 1 to 3 and 4 to 6 are
    // reversed and step 7 stays.
    const int32_t groups = s.Count() / g;
    Rearrange_Steps(s, [&](Pitch_Array& steps) {
        for (int32_t group = 0; group < groups; ++group)
            for (int32_t a = group * g + 1, b = (group + 1) * g; a < b; ++a, --b) Swap_Pitches(steps(a), steps(b));
    });
}

// ---- Period and duplicates ----------------------------------------------------------------------

void Reduce_Degrees(Scale& s, const Pitch& period, bool plain) {
    Normalize(s);
    for (int32_t i = 1; i <= s.Count(); ++i) {
        const Pitch degree = Pitch_Of(s, i);
        Set_Pitch(s, i, plain ? Pitches::Reduce(degree, period) : Pitches::Reduce_Either_Side(degree, period));
    }
}

void Remove_Duplicates(Scale& s, double tolerance) {
    Sort(s);
    int32_t i = 1;
    while (i <= s.Count()) {
        // The tolerance applies to the linear ratio, not to octaves. Degree 1 is compared with
        // degree 0, so a degree that coincides with the base goes too.
        if (std::abs(Linear_Of(s, i) - Linear_Of(s, i - 1)) < tolerance) {
            // After either deletion i is not advanced, because the next degree has moved into
            // position i and must be compared with the one that was kept.
            if (i > 1 && Pitch_Of(s, i).Is_Rational())
                Delete(s, i - 1);
            else
                Delete(s, i);
        } else {
            ++i;
        }
    }
}

void Set_Period(Scale& s, const Pitch& period) {
    // Reduction can leave the degrees out of order. Remove_Duplicates sorts them first, so the
    // period compared afterwards is that of a sorted scale.
    Reduce_Degrees(s, period, false);
    Remove_Duplicates(s, 1.0e-10);
    if (!Pitches::Equal(Period(s), period)) Append(s, period);
}

void Delete_Unselected(Scale& s, const Selection& keep) {
    if (keep.Last() < s.Count()) Argument_Error(234);
    // Running downward keeps the numbers of the degrees still to be visited valid after a
    // deletion. Entries for numbers outside 0 .. Count are skipped, and degrees below First are
    // kept.
    for (int32_t i = keep.Last(); i >= keep.First; --i) {
        if (!keep.Keep[static_cast<size_t>(i - keep.First)] && i >= 0 && i <= s.Count()) Delete(s, i);
    }
}

void Substitute_Ratio(Scale& s, const Pitch& r, const Pitch& t, bool append) {
    if (!append && Pitches::Equal(r, t)) return;
    // Must come before Normalize: a real R raises here, while S is still untouched.
    const Factorisation of_r(Pitches::Rational_Value(r));
    if (of_r.count == 0) return;
    Normalize(s);
    // The count is fixed before the loop, so degrees appended on the way are not examined
    // themselves.
    const int32_t n = s.Count();
    for (int32_t i = 1; i <= n; ++i) {
        const Pitch degree = Pitch_Of(s, i);
        if (!degree.Is_Rational() || degree.Exact().Numerator == 0) continue;
        const Factorisation of_degree(degree.Exact());
        int32_t k = 0;
        bool contains = true;
        for (int32_t j = 0; j < of_r.count && contains; ++j) {
            const int32_t e = of_r.exponents[static_cast<size_t>(j)];
            const int32_t b = of_degree.Exponent_Of(of_r.primes[static_cast<size_t>(j)]);
            // The first prime of R fixes k and the others must agree, so k = 0 can stand for "not
            // yet fixed". For R = 3/2 (exponents -1 and 1), 45/4 has -2 for 2 and 2 for 3, giving
            // k = 2; 9/8 has -3 and 2, which disagree. Primes of the degree that R lacks, like the
            // 5 in 45/4, do not matter.
            if (b == 0 || b % e != 0 || (k != 0 && b != e * k))
                contains = false;
            else if (k == 0)
                k = b / e;
        }
        if (!contains) continue;
        // Takes R**k out, then puts T in k times, or divides by it when k is negative. With R =
        // 3/2 and T = 8/5, 45/4 becomes 5 and then 64/5.
        Pitch changed = Pitches::Multiply(degree, Pitches::Power(r, -k));
        for (int32_t m = 0; m < std::abs(k); ++m) changed = k > 0 ? Pitches::Multiply(changed, t) : Pitches::Divide(changed, t);
        if (append)
            Append(s, changed);
        else
            Set_Pitch(s, i, changed);
    }
}

// ---- Properties and searches --------------------------------------------------------------------

bool Is_Ascending(const Scale& s) {
    for (int32_t k = 1; k <= s.Count(); ++k)
        if (Pitches::Less(Interval(s, k - 1, k), Pitches::Unison)) return false;
    return true;
}

Pitch Largest_Pitch(const Scale& s) {
    Pitch largest = Pitches::Unison;
    for (int32_t k = 1; k <= s.Count(); ++k) {
        const Pitch p = Pitch_Of(s, k);
        if (Pitches::Less(largest, p)) largest = p;
    }
    return largest;
}

void Fill_Step_Intervals(const Scale& s, int32_t k, Pitch_Array& intervals) {
    // The interval is measured from the lower degree number to the higher in both cases: element 3
    // spans degrees 3 to 5 for K = 2 and 1 to 3 for K = -2.
    for (int32_t i = intervals.First(); i <= intervals.Last(); ++i)
        intervals(i) = k >= 0 ? Interval(s, i, Checked::Add(i, k)) : Interval(s, Checked::Add(i, k), i);
}

Pitch_Array Step_Intervals(const Scale& s, int32_t k) {
    Pitch_Array intervals(k >= 0 ? 0 : 1, s.Count());
    Fill_Step_Intervals(s, k, intervals);
    return intervals;
}

int32_t Nearest_Degree(const Scale& s, const Pitch& p) {
    if (s.Count() == 0) Argument_Error(301);
    const double x = Pitches::Log2_Of(p);
    double best = 1.0e10;
    int32_t result = 1;
    for (int32_t i = 1; i <= s.Count(); ++i) {
        const double d = std::abs(Octaves_Of(s, i) - x);
        if (best > d) {
            result = i;
            best = d;
        }
    }
    return result;
}

namespace {

// Nearest_Degree_Any_Period over the sizes that Octaves (a degree's size in octaves) gives.
template <typename Sizes>
Nearest_Result Nearest_Any_Period(const Scale& s, const Pitch& p, Sizes&& octaves) {
    const int32_t n = s.Count();
    const double x = Pitches::Log2_Of(p);
    int32_t k = 0;
    // Ties end the walk below only once risen is set. It starts as true for an empty scale, and is
    // set when the period cannot be used, because the distances might then never grow and the walk
    // would not stop at its limit.
    bool risen = n == 0;
    bool periods_known = n != 0;
    if (periods_known) {
        try {
            k = Scale_Math::Floor(x / Period_Octaves(s));
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            periods_known = false;
        }
    }
    if (!periods_known) {
        k = 0;
        risen = true;
    }
    // With 12 degrees to the octave and P = 5/1 (2.32 octaves), k is 2, the walk starts at degree
    // 24 and the limit is 72.
    const int32_t start = Checked::Mul(k, n);
    const int32_t limit = Checked::Mul(Checked::Add(k, 4), n);

    Nearest_Result result{start, 0.0};
    double best = 1.0e9;
    // The limit does not cut off a walk that is still getting closer: beyond it, the loop goes on
    // until a distance fails to improve. A tie never replaces the result, so the lowest of equally
    // near degrees wins.
    for (int32_t i = start;; i = Checked::Add(i, 1)) {
        const double d = octaves(i) - x;
        const double distance = std::abs(d);
        if (distance < best) {
            result = {i, d};
            best = distance;
        } else if (distance == best) {
            if (risen && i > limit) break;
        } else {
            if (i > limit) break;
            risen = true;
        }
    }
    return result;
}

}  // namespace

Nearest_Result Nearest_Degree_Any_Period(const Scale& s, const Pitch& p) {
    return Nearest_Any_Period(s, p, [&](int32_t i) { return Octaves_Of(s, i); });
}

double Degree_Octaves::operator()(int32_t d) {
    if (sizes_.empty()) first_ = d;
    if (d < first_) {
        // The table grows at the front for a degree below its first one, and the number of new
        // entries must be worked out before first_ changes. If it starts at 24 and degree 20 is
        // asked for, four empty entries go in front.
        sizes_.insert(sizes_.begin(), static_cast<size_t>(first_ - d), std::numeric_limits<double>::quiet_NaN());
        first_ = d;
    }
    const auto at = static_cast<size_t>(d - first_);
    if (at >= sizes_.size()) sizes_.resize(at + 1, std::numeric_limits<double>::quiet_NaN());
    // The reference may be taken only now, since the insertion and the resize above can move the
    // elements.
    double& size = sizes_[at];
    if (std::isnan(size)) size = Octaves_Of(s_, d);
    return size;
}

Nearest_Result Nearest_Degree_Any_Period(Degree_Octaves& sizes, const Pitch& p) {
    // The table is passed on by reference, so sizes worked out in this search are there for the
    // caller's next one.
    return Nearest_Any_Period(sizes.Of(), p, sizes);
}

Pitch Nearest_Pitch(const Scale& s, const Pitch& p) { return Pitch_Of(s, Nearest_Degree_Any_Period(s, p).Degree); }

int32_t Degree_Of(const Pitch& p, const Scale& s) {
    const int32_t last = Checked::Mul(4, s.Count());
    for (int32_t i = 0; i <= last; ++i)
        if (Pitches::Equal(p, Pitch_Of(s, i))) return i;
    return -1;
}

std::vector<Pitch> Degree_Of_Pitches(const Scale& s) {
    const int32_t last = Checked::Mul(4, s.Count());
    std::vector<Pitch> degrees;
    degrees.reserve(static_cast<size_t>(last) + 1);
    // Element i is degree i, starting from 0, so an index found in this vector can be returned as
    // a degree number.
    for (int32_t i = 0; i <= last; ++i) degrees.push_back(Pitch_Of(s, i));
    return degrees;
}

int32_t Degree_Of(const Pitch& p, const std::vector<Pitch>& degrees) {
    for (size_t i = 0; i < degrees.size(); ++i)
        if (Pitches::Equal(p, degrees[i])) return static_cast<int32_t>(i);
    return -1;
}

int32_t Position_Of_Asc(const Pitch& p, const Pitch_Array& a) {
    int32_t low = a.First();
    int32_t high = a.Last();
    while (low <= high) {
        const int32_t mid = low + (high - low) / 2;
        if (Pitches::Equal(p, a(mid))) return mid;
        if (Pitches::Less(p, a(mid))) {
            // Stopping at either end keeps low and high within the array's own index range.
            if (mid == a.First()) return -1;
            high = mid - 1;
        } else {
            if (mid == a.Last()) return -1;
            low = mid + 1;
        }
    }
    return -1;
}

// ---- Comparisons --------------------------------------------------------------------------------

double Mean_Deviation(const Scale& s1, const Scale& s2) {
    const std::vector<double> d = Differences(s1, s2);
    // Without common degrees there is no mean; the test keeps the division below from dividing by
    // zero.
    if (d.empty()) Argument_Error(392);
    return Sum_Abs(d) / static_cast<double>(d.size());
}

double Rms_Deviation(const Scale& s1, const Scale& s2) {
    const std::vector<double> d = Differences(s1, s2);
    if (d.empty()) Argument_Error(404);
    return Scale_Math::Sqrt(Sum_Squares(d) / static_cast<double>(d.size()));
}

double Max_Deviation(const Scale& s1, const Scale& s2) { return Max_Abs(Differences(s1, s2)); }

double Total_Deviation(const Scale& s1, const Scale& s2) { return Sum_Abs(Differences(s1, s2)); }

double Total_Relative_Deviation(const Scale& s1, const Scale& s2) {
    const int32_t m = std::min(s1.Count(), s2.Count());
    double sum = 0.0;
    for (int32_t i = 1; i <= m; ++i) {
        const double a = Octaves_Of(s1, i);
        const double b = Octaves_Of(s2, i);
        // Sizes either side of the unison may miss an exact 0 by rounding: such a sum counts
        // as 0 and its term is left out, not divided by.
        if (std::abs(a + b) > 1.0e-12 * std::max(std::abs(a), std::abs(b))) sum += std::abs(a - b) / (a + b);
    }
    return sum;
}

double Cubic_Deviation(const Scale& s1, const Scale& s2) {
    double sum = 0.0;
    for (double x : Differences(s1, s2)) sum += std::abs(x) * std::abs(x) * std::abs(x);
    // The cube root of the sum, not divided by the number of degrees: differences of 0.1 and 0.2
    // give 0.001 + 0.008 = 0.009, and so about 0.208.
    return Scale_Math::Power(sum, 0.3333333333333333);
}

double Equal_Division_Mean(const Scale& s) {
    if (s.Count() < 2) return 0.0;
    // Count - 1 errors are divided by Count: the last degree is the period itself, whose deviation
    // of 0 is counted but not listed.
    return Sum_Abs(Equal_Division_Errors(s)) / s.Count();
}

double Equal_Division_Rms(const Scale& s) {
    if (s.Count() < 2) return 0.0;
    return Scale_Math::Sqrt(Sum_Squares(Equal_Division_Errors(s)) / s.Count());
}

double Equal_Division_Max(const Scale& s) { return Max_Abs(Equal_Division_Errors(s)); }

// ---- Lattice table ------------------------------------------------------------------------------

Lattice_Result Lattice_Table(const Pitch_Array& pitches, std::vector<Lattice_Row>& table, Prime_List& primes) {
    for (Lattice_Row& row : table) row.fill(0);
    Prime_List list{};
    int32_t prime_count = 0;
    bool all_rational = true;

    for (int32_t index = pitches.First(); index <= pitches.Last(); ++index) {
        const Pitch& p = pitches(index);
        if (!p.Is_Rational()) {
            all_rational = false;
            continue;
        }
        if (index < 1 || index > static_cast<int32_t>(table.size())) Lattice_Overflow();
        Lattice_Row& row = table[static_cast<size_t>(index - 1)];
        const Factorisation own(p.Exact());
        // The exponents are first packed to the left in the order of the pitch's own primes; the
        // loop below spreads them to the columns of the common list.
        for (int32_t k = 0; k < own.count; ++k) row[static_cast<size_t>(k)] = own.exponents[static_cast<size_t>(k)];

        // Columns before j already agree with the common list, and the exponents not yet placed
        // start at column j. For 5/4 and then 3/2, row 1 is -2, 1 over primes 2, 5. The 3 of the
        // second pitch goes in between, so the list becomes 2, 3, 5, row 1 becomes -2, 0, 1 and
        // row 2 is -1, 1, 0.
        int32_t j = 1;
        for (int32_t k = 0; k < own.count; ++k) {
            const int32_t q = own.primes[static_cast<size_t>(k)];
            while (j <= prime_count && list[static_cast<size_t>(j - 1)] < q) {
                Insert_Zero(row, j);
                ++j;
            }
            // A prime above all listed ones goes at the end; earlier rows already hold 0 in that
            // column and need no shift.
            if (j > prime_count) {
                if (prime_count == Lattice_Capacity) Lattice_Overflow();
                list[static_cast<size_t>(prime_count)] = q;
                ++prime_count;
            } else if (list[static_cast<size_t>(j - 1)] > q) {
                if (prime_count == Lattice_Capacity) Lattice_Overflow();
                std::copy_backward(list.begin() + (j - 1), list.begin() + prime_count, list.begin() + prime_count + 1);
                list[static_cast<size_t>(j - 1)] = q;
                ++prime_count;
                // Rows filled before this one must make room for the new prime too, or their
                // exponents would stand under the wrong primes. Later rows are still zero.
                for (int32_t earlier = 1; earlier < index && earlier <= static_cast<int32_t>(table.size()); ++earlier)
                    Insert_Zero(table[static_cast<size_t>(earlier - 1)], j);
            }
            ++j;
        }
    }
    // Assigned only at the end, so after an OVERFLOW the caller's prime list is unchanged,
    // although the table has been cleared and partly filled.
    primes = list;
    return {prime_count, all_rational};
}

// ---- Typed lists --------------------------------------------------------------------------------

namespace Detail {

std::vector<Text> List_Items(Text_View text) {
    // Parentheses count as separators here. Read_Pitch_List relies on this when it compares the
    // number of items in the whole text with the number inside the parentheses.
    static constexpr std::string_view Separators(" :,()\t\n\r");
    std::vector<Text> items;
    if (text.Is_Empty()) return items;
    String_Utilities::Token_Scanner scanner(text.Length());
    String_Utilities::Start(scanner, text);
    for (;;) {
        String_Utilities::Next_Quoted_Token(scanner, Separators, '|', '>');
        if (String_Utilities::Token_Length(scanner) == 0) break;
        items.push_back(String_Utilities::Token(scanner));
    }
    return items;
}

}  // namespace Detail

void Scale_From_Text(Text_View text, Scale& s, bool chord) {
    auto syntax_error = [] { throw Math_Exceptions::LEXICAL_ERROR(Raise_Point("scale_utilities", 736)); };
    try {
        Read_Pitch_List(
            text, s, chord, [](Text_View item) { return Pitches::Value(item); },
            [](Text_View item) { return Pitches::Value_Exact_Decimal(item); }, syntax_error);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        // Gives errors of the item readers the same raise point as errors in the list's structure,
        // so a caller sees one error for any list that does not read.
        syntax_error();
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        syntax_error();
    }
}

std::vector<int32_t> Integer_List_From_Text(Text_View text) {
    std::vector<int32_t> values;
    if (text.Is_Empty()) return values;
    String_Utilities::Token_Scanner scanner(text.Length());
    String_Utilities::Start(scanner, text);
    for (;;) {
        // Only the blank separates here, unlike in pitch lists, so a comma or tab stays part of
        // its token.
        String_Utilities::Next_Token_Char(scanner, ' ');
        if (String_Utilities::Token_Length(scanner) == 0) break;
        try {
            values.push_back(Integer_Literal::Value(String_Utilities::Token(scanner)));
        } catch (const CONSTRAINT_ERROR&) {
            // One bad token gives up the whole list; the values read before it are not returned.
            Argument_Error(755);
        }
    }
    return values;
}

}  // namespace Scale_Utilities
