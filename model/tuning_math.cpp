#include "model/tuning_math.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <set>
#include <unordered_map>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/shell_sort.hpp"
#include "model/modes.hpp"
#include "model/scale_math.hpp"

namespace Tuning_Math {

namespace {

// The nearest number of steps of size X in the size S.
int32_t Steps(double s, double x) { return Scale_Math::Rounded_Quotient(s, x); }

double Log2(int32_t n) { return Scale_Math::Log2(static_cast<double>(n)); }

// A step count that must not be negative.
int32_t Natural(int32_t steps) {
    if (steps < 0) throw CONSTRAINT_ERROR();
    return steps;
}

// The ratios whose approximation Best_Subgroup_Image ranks; the first 8 are the integers.
constexpr int32_t Subgroup_Count = 25;
constexpr int32_t Subgroup_Integer_Count = 8;
constexpr struct {
    int32_t n;
    int32_t d;
} Subgroup[Subgroup_Count] = {
    {2, 1},  {3, 1},  {5, 1},   {7, 1},   {9, 1},   {11, 1},  {13, 1},  {15, 1},  {5, 3},
    {7, 3},  {7, 5},  {9, 5},   {9, 7},   {11, 3},  {11, 5},  {11, 7},  {11, 9},  {13, 3},
    {13, 5}, {13, 7}, {13, 9},  {13, 11}, {15, 7},  {15, 11}, {15, 13},
};

// The worst approximation up to the integer limit N, with the ratio to the second-nearest
// approximation when wanted. Every quotient b/d with 1 <= d < b <= N is visited, b ascending
// and d descending; a later ratio replaces the worst only when worse by more than 1.0e-10.
Approximation_Summary Worst_Up_To(double x, int32_t n, bool with_error_ratio) {
    Approximation_Summary summary;
    double best = -1.0;
    for (int32_t b = 2; b <= n; ++b) {
        for (int32_t d = b - 1; d >= 1; --d) {
            const double g = Scale_Math::Log2(static_cast<double>(b) / static_cast<double>(d));
            const int32_t l = Natural(Steps(g, x));
            const double m = l * x - g;
            if (std::fabs(m) - best > 1.0e-10) {
                summary.Worst_Error = m;
                best = std::fabs(m);
                summary.Worst_Steps = l;
                summary.Worst_Ratio = Rational_Math_Lib::Make(b, d);
            }
            if (!with_error_ratio) continue;
            const int32_t h = Natural(Scale_Math::Second_Nearest_Quotient(g, x));
            const double r = std::fabs(m / (h * x - g));
            if (r > summary.Max_Error_Ratio && h != l) summary.Max_Error_Ratio = r;
        }
    }
    return summary;
}

}  // namespace

Propriety Step_Propriety(const Degree_List& v) {
    if (v.First() != 1 || v.Is_Empty()) throw CONSTRAINT_ERROR();
    const int32_t n = v.Last();
    if (n - 1 < 2) return {true, true};
    // Largest and smallest interval of each span k = 1 .. n - 1 over the n starting degrees
    // (start n stands for degree 0 of the next period).
    std::vector<int32_t> largest(static_cast<size_t>(n), INT32_MIN);
    std::vector<int32_t> smallest(static_cast<size_t>(n), INT32_MAX);
    for (int32_t k = 1; k <= n - 1; ++k) {
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t interval = j + k <= n ? Checked::Sub(v(j + k), v(j))
                                                : Checked::Sub(Checked::Add(v(j + k - n), v(n)), v(j));
            largest[k] = std::max(largest[k], interval);
            smallest[k] = std::min(smallest[k], interval);
        }
    }
    bool strict = true;
    for (int32_t k = 1; k <= n - 2; ++k) {
        if (smallest[k + 1] < largest[k]) return {false, false};
        if (smallest[k + 1] == largest[k]) strict = false;
    }
    return {true, strict};
}

Size_Range Generator_Range(int32_t a, double p, int32_t b) {
    if (p <= 0.0 || a == 1 || b >= a || Integer_Math::Gcd(b, a) != 1)
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("tuning_math", 83));
    // E: the inverse of B modulo A.
    int32_t e = 1;
    while (Checked::Mod(Checked::Mul(e, b), a) != 1) e = Checked::Add(e, 1);
    const double centre = static_cast<double>(b) * p / static_cast<double>(a);
    return {centre - p / static_cast<double>(Checked::Mul(a, e)),
            centre + p / static_cast<double>(Checked::Mul(a, Checked::Sub(a, e)))};
}

bool Consistent_Harmonics(int32_t n, int32_t a, double x) {
    const double log_n = Log2(n);
    const double log_a = Log2(a);
    const int32_t direct = Steps(log_n - log_a, x);
    for (int32_t m = a + 1; m <= n - 1; ++m) {
        const double log_m = Log2(m);
        if (Checked::Add(Steps(log_n - log_m, x), Steps(log_m - log_a, x)) != direct) return false;
    }
    return true;
}

bool Is_Consistent(int32_t n, double x) {
    for (int32_t a = 1; a <= n - 2; ++a) {
        if (!Consistent_Harmonics(n, a, x)) return false;
        Control_C::Check_Break_Sometimes();
    }
    return true;
}

int32_t Consistency_Limit(int32_t start, double x) {
    for (int32_t n = start; n < INT32_MAX; ++n)
        if (!Is_Consistent(n, x)) return n - 1;
    return INT32_MAX;
}

double Consistency_Boundary(int32_t a_limit, int32_t b_limit, double lo, double hi) {
    const int32_t start = std::min(a_limit, b_limit);
    if (start < 1) throw CONSTRAINT_ERROR();
    for (;;) {
        const double mid = (lo + hi) * 0.5;
        if (std::fabs(lo - hi) <= 8.881784197001252e-16) return mid;
        const int32_t limit = Consistency_Limit(start, mid);
        if (limit == a_limit)
            lo = mid;
        else if (limit == b_limit)
            hi = mid;
        else
            return mid;
    }
}

int32_t Unique_Limit(double x, int32_t a, bool with_complements) {
    const double period = a * x;
    // The sizes of the ratios listed so far, by their steps (all steps differ).
    std::unordered_map<int32_t, double> entries{{0, 0.0}};
    for (int32_t n = 2;; n = Checked::Add(n, 1)) {
        const bool test_complements =
            with_complements && !Long_Float_Utilities::Is_Integral(Log2(n) / period);
        for (int32_t i = 1; i <= n - 1; ++i) {
            if (Integer_Math::Gcd(n, i) != 1) continue;
            Control_C::Check_Break_Sometimes();
            const double s = Scale_Math::Log2(static_cast<double>(n) / static_cast<double>(i));
            const int32_t v = Steps(s, x);
            if (entries.contains(v)) return n - 1;
            entries.emplace(v, s);
            if (!test_complements) continue;
            // The complement in the period collides unless it is itself the listed ratio.
            const auto complement = entries.find(Checked::Sub(a, v));
            if (complement == entries.end()) continue;
            const double c = period - s;
            if (c == -1.0 || std::fabs(complement->second - c) > 1.0e-10) return n - 1;
        }
    }
}

Approximation_Summary Worst_Approximation(double x, int32_t n) { return Worst_Up_To(x, n, true); }

int32_t Half_Steps(double x, double e) { return Scale_Math::Floor(std::fabs(0.5 * x / e)); }

int32_t Consistency_Level(double x, int32_t n) { return Half_Steps(x, Worst_Up_To(x, n, false).Worst_Error); }

std::string Consistency_Level_Image(double x, int32_t n) {
    try {
        return " " + std::to_string(Consistency_Level(x, n));
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }
    return " inf.";
}

std::string Best_Subgroup_Image(double x, int32_t k, bool integers_only) {
    struct Candidate {
        double error;
        int32_t position;
    };
    const int32_t count = integers_only ? Subgroup_Integer_Count : Subgroup_Count;
    std::vector<Candidate> candidates;
    for (int32_t i = 0; i < count; ++i) {
        const double size = Scale_Math::Log2(static_cast<double>(Subgroup[i].n) / Subgroup[i].d);
        candidates.push_back({std::fabs(x * Steps(size, x) - size), i});
    }
    Shell_Sort(candidates, [](const Candidate& p, const Candidate& q) { return p.error < q.error; });
    if (k < 1 || k > count) throw CONSTRAINT_ERROR();
    std::string images;
    for (int32_t i = 0; i < k; ++i) {
        const auto& ratio = Subgroup[candidates[i].position];
        images += Rational_Math_Lib::Image(Rational_Math_Lib::Make(ratio.n, ratio.d));
    }
    if (images.size() > 80) images.resize(80);
    return images + ", error:" + Scale_Math::Cents_Image(candidates[k - 1].error, 4, true);
}

int32_t Diameter(int32_t n, double x, int32_t m) {
    const int32_t h = (m - 1) / 2;
    std::vector<int32_t> harmonic_steps;
    int32_t g = n;
    for (int32_t i = 1; i <= h; ++i) {
        const int32_t s = Steps(Log2(Checked::Add(Checked::Mul(2, i), 1)), x);
        if (s <= 0) throw CONSTRAINT_ERROR();
        harmonic_steps.push_back(s);
        g = Integer_Math::Gcd(g, s);
    }
    if (n == 0) return 1;
    if (g != 1) return 0;
    if (m == 3) return n / 2;

    // Pass by pass: the residues reached by one more harmonic step up from those reached, each
    // with its complement covered, and every difference of two reached residues with its
    // complement. Only what the last pass reached brings new residues and new differences, so
    // each pass works from those alone; the sets are those of walking every reached residue and
    // every pair again. The differences of a new residue p with every reached q, q - p and p - q
    // modulo N, are the reached set turned by -p and its mirror (N - q) turned by +p: as bits,
    // each set is kept twice over (bit q and bit q + N), and N bits from bit p of it are the set
    // turned by -p.
    const size_t words = (static_cast<size_t>(n) + 63) / 64;
    std::vector<uint64_t> reached(2 * words + 2, 0), mirrored(2 * words + 2, 0), covered(words, 0);
    const auto put = [&](std::vector<uint64_t>& bits, int32_t q) {
        bits[static_cast<size_t>(q) / 64] |= uint64_t{1} << (q % 64);
        const size_t twice = static_cast<size_t>(q) + static_cast<size_t>(n);
        bits[twice / 64] |= uint64_t{1} << (twice % 64);
    };
    const auto has = [](const std::vector<uint64_t>& bits, int32_t q) {
        return ((bits[static_cast<size_t>(q) / 64] >> (q % 64)) & 1) != 0;
    };
    const uint64_t last_word = n % 64 == 0 ? ~uint64_t{0} : (uint64_t{1} << (n % 64)) - 1;
    int32_t covered_count = 0;
    // Covered |= the N bits of Bits from bit P.
    const auto cover_turned = [&](const std::vector<uint64_t>& bits, size_t p) {
        const size_t first = p / 64, shift = p % 64;
        for (size_t w = 0; w < words; ++w) {
            uint64_t part = bits[first + w] >> shift;
            if (shift != 0) part |= bits[first + w + 1] << (64 - shift);
            if (w + 1 == words) part &= last_word;
            const uint64_t added = part & ~covered[w];
            if (added != 0) {
                covered[w] |= added;
                covered_count += std::popcount(added);
            }
        }
    };
    const auto cover = [&](int32_t r) {
        uint64_t& word = covered[static_cast<size_t>(r) / 64];
        const uint64_t bit = uint64_t{1} << (r % 64);
        if ((word & bit) == 0) {
            word |= bit;
            ++covered_count;
        }
    };
    put(reached, 0);
    put(mirrored, 0);
    cover(0);
    std::vector<int32_t> last{0};  // the residues the last pass reached (0 before the first)
    for (int32_t pass = 1;; pass = Checked::Add(pass, 1)) {
        std::vector<int32_t> found;
        for (int32_t p : last) {
            for (int32_t s : harmonic_steps) {
                const int32_t q = Checked::Mod(Checked::Add(p, Checked::Mod(s, n)), n);
                if (q == 0 || has(reached, q)) continue;
                put(reached, q);
                put(mirrored, n - q);
                found.push_back(q);
            }
        }
        for (int32_t p : found) {
            cover(p);
            cover(n - p);
        }
        // The pairs with 0 give P and N - P again, and P with itself 0: all covered already.
        for (int32_t p : found) {
            cover_turned(reached, static_cast<size_t>(p));
            cover_turned(mirrored, static_cast<size_t>(n - p));
            Control_C::Check_Break_Sometimes();
        }
        if (covered_count == n) return pass;
        // Harmonics whose steps share no factor with N reach every residue, and with them cover
        // every one, before the walk runs out of new residues.
        if (found.empty()) throw CONSTRAINT_ERROR();
        Control_C::Check_Break_Sometimes();
        last = std::move(found);
    }
}

int32_t Myhill_Subset_Count(int32_t n) {
    if (n < 3) return 0;
    int32_t count = 0;
    for (int32_t g = 1; g <= (n - 1) / 2; ++g) {
        if (Integer_Math::Gcd(n, g) != 1) continue;
        Control_C::Check_Break_Sometimes();
        // The chain's degrees between 0 and n, and how many of its steps have each size. A chain
        // of one generator (short of the whole division) has every interval class in exactly two
        // sizes exactly when its steps have two sizes, so the step sizes decide each set as the
        // test of every class would, in a fraction of the time.
        std::set<int32_t> degrees{0, n};
        std::vector<int32_t> of_size(static_cast<size_t>(n) + 1, 0);
        of_size[n] = 1;
        int32_t sizes = 1;
        int32_t steps = 1;
        int32_t within_two = 0;  // steps of 1 or 2 degrees
        auto change = [&](int32_t size, int32_t by) {
            if (by > 0 && of_size[size]++ == 0) ++sizes;
            if (by < 0 && --of_size[size] == 0) --sizes;
            steps += by;
            if (size <= 2) within_two += by;
        };
        // The chain goes on until a counted set has only steps of 1 and 2; it cannot pass the
        // unison again.
        for (int32_t p = g; p != 0; p = p + g >= n ? p + g - n : p + g) {
            const auto at = degrees.insert(p).first;
            const int32_t below = *std::prev(at);
            const int32_t above = *std::next(at);
            change(above - below, -1);
            change(p - below, 1);
            change(above - p, 1);
            if (sizes != 2) continue;
            count = Checked::Add(count, 1);
            if (within_two == steps) break;
        }
    }
    return count;
}

void Minimal_Generator_Spans(int32_t n, const Indexed_Vector<int32_t>& d, Indexed_Vector<int32_t>& generators,
                             Indexed_Vector<int32_t>& spans) {
    if (d.First() < 1) throw CONSTRAINT_ERROR();
    if (!generators.Same_Range(d) || !spans.Same_Range(d)) throw CONSTRAINT_ERROR();
    // Position (r): the number of generator steps that reach residue r; N for a degree the
    // chain never reaches (outside 0 .. N - 1).
    std::vector<int32_t> position(static_cast<size_t>(std::max(n, 0)));
    auto position_of = [&](int32_t degree) { return degree >= 0 && degree < n ? position[degree] : n; };
    for (int32_t k = d.First(); k <= d.Last(); ++k) {
        int32_t best = 0;
        generators(k) = 0;
        spans(k) = 0;
        for (int32_t g = 1; g <= n - 1; ++g) {
            if (Integer_Math::Gcd(g, n) != 1) continue;
            Control_C::Check_Break_Sometimes();
            for (int32_t s = 0, r = 0; s < n; ++s, r = (r + g) % n) position[r] = s;
            std::vector<int32_t> p;
            for (int32_t j = d.First(); j <= k; ++j) p.push_back(position_of(d(j)));
            Shell_Sort(p);
            int32_t gap = std::max(p.front(), n - p.back());
            for (size_t j = 1; j < p.size(); ++j) gap = std::max(gap, p[j] - p[j - 1]);
            if (gap > best) {
                best = gap;
                generators(k) = g;
                spans(k) = n - gap;
            }
        }
    }
}

String_Point Fret_Position(double l, double b, double c, double e, double k, double r) {
    const double dn = c - b;
    const double db = e - b;
    if (dn == 0.0 && db == 0.0) {
        const double sounding = l / r;
        return {l - sounding, sounding};
    }
    auto range_error = [] { throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("tuning_math", 2443)); };
    auto diverges = [] { throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("tuning_math", 2437)); };
    const double w = db != dn ? Scale_Math::Sqrt(l * l - (db - dn) * (db - dn)) : l;
    double t = std::fabs(dn);
    double previous = 1.0e9;
    const double tolerance = l * 1.0e-10;
    // Newton-like steps shrink when the iteration converges; a run this long does not.
    for (int iteration = 0; iteration < 10000; ++iteration) {
        const double c1 = Scale_Math::Sqrt(t * t + dn * dn);
        const double d = Scale_Math::Sqrt((w - t) * (w - t) + db * db);
        const double s = c1 + d;
        const double ratio = Scale_Math::Sqrt(l * s * (s + k - l)) / (Scale_Math::Sqrt(k) * d);
        const double delta = l * (ratio - r) / (r * r);
        if (!std::isfinite(delta)) range_error();
        if (std::fabs(delta) < tolerance) return {t, d};
        t -= delta;
        if (t > l || delta > previous) diverges();
        previous = std::fabs(delta);
    }
    diverges();
    return {};
}

}  // namespace Tuning_Math
