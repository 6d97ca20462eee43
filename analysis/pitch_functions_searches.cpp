#include "analysis/pitch_functions_searches.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "analysis/mapped_ratios.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"

namespace Pitch_Functions {

namespace {

namespace RML = Rational_Math_Lib;
using RML::Rational;

// ---- Superparticular division -------------------------------------------------------------------

// The search of a division: W (1 .. N) holds the steps chosen so far, W (N) the first (largest).
class Division_Search {
public:
    Division_Search(int32_t n, int32_t limit, Scale_Bounded::Pitch_Array& r)
        : n_(n), limit_(limit), w_(static_cast<size_t>(n) + 1, Rational{1, 1}), r_(r) {}

    // True when a division has been written into R.
    bool Found() const { return !(w_[1] == Rational{1, 1}); }

    // Finds the steps W (k) .. W (1) of X/Y, none larger than W (k + 1).
    void Search(Rational x, int32_t k) {
        try {
            if (k == 1) {
                if (RML::Is_Superparticular(x, 1) && (n_ == 1 || RML::Less_Or_Equal(x, w_[2]))) {
                    w_[1] = x;
                    for (int32_t i = 0; i < n_; ++i) r_(n_ - i) = Pitches::Pitch::Make_Exact(w_[static_cast<size_t>(i) + 1]);
                }
                return;
            }
            const double ratio = RML::To_Long_Float(x);
            const int32_t c0 = x.Denominator / (x.Numerator - x.Denominator);
            if (limit_ < Checked::Add(c0, 1)) return;
            for (int32_t c = c0 + 1; ratio <= std::pow(1.0 + 1.0 / c + Eps, k); c = Checked::Add(c, 1)) {
                const Rational step{Checked::Add(c, 1), c};
                if (!(k < n_ && 1.0 + 1.0 / c > RML::To_Long_Float(w_[static_cast<size_t>(k) + 1]) + Eps)) {
                    Control_C::Check_Break_Sometimes();
                    w_[static_cast<size_t>(k)] = step;
                    Search(RML::Divide(x, step), k - 1);
                }
                if (c == limit_) return;
            }
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            // A ratio beyond 32 bits abandons this level; the level above goes on.
        }
    }

private:
    static constexpr double Eps = 2.6645352591003757e-15;  // 3 * 2**-50

    int32_t n_;
    int32_t limit_;
    std::vector<Rational> w_;  // W (1 .. N); element 0 unused
    Scale_Bounded::Pitch_Array& r_;
};

// The denominator limit of a search for N steps of N/D: n N, for 4 or more steps
// n N / ((n - d) 9 / 10), at least 500 for 4 to 8 steps; 2147483647 on overflow.
int32_t Division_Limit(int32_t n, int32_t d, int32_t steps) {
    try {
        int32_t limit = Checked::Mul(n, steps);
        if (steps >= 4) {
            limit = Checked::Div(limit, Checked::Mul(Checked::Sub(n, d), 9) / 10);
            if (steps < 9) limit = std::max(limit, 500);
        }
        return limit;
    } catch (const CONSTRAINT_ERROR&) {
        return INT32_MAX;
    }
}

}  // namespace

bool Superparticular_Division(const Pitches::Pitch& p, int32_t n, Scale_Bounded::Pitch_Array& r) {
    const Rational x = Pitches::Rational_Value(p);
    if (RML::Less_Or_Equal(x, Rational{1, 1})) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 191));
    try {
        if (n < 1 || r.First() > 1 || r.Last() < n) throw CONSTRAINT_ERROR();
        if (RML::Is_Superparticular(x, 1)) {
            const int32_t d = Checked::Mul(x.Denominator, n);
            for (int32_t k = 1; k <= n; ++k)
                r(k) = Pitches::Pitch::Make_Exact(RML::Make(Checked::Add(d, k), Checked::Add(d, k - 1)));
            return true;
        }
        Division_Search search(n, Division_Limit(x.Numerator, x.Denominator, n), r);
        search.Search(x, n);
        return search.Found();
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("pitch_functions", 221));
    }
}

Rational Simplest_Mapped_Ratio(double divisions, int32_t limit, double period, int32_t steps) {
    if (limit < 2)
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 2071, "pitch_functions", 2272));
    const int32_t count = Mapped_Ratios::Prime_Count_For(limit);
    const double step = std::fabs(std::log2(period)) / divisions;
    double width = period / 2.0;
    if (width == 0.0) width = step;
    Mapped_Ratios::Box box(step, count, steps, width);
    // The walk skips every vector more complex than the best ratio so far: the best is the
    // least by complexity and then by size whatever the order of the visit.
    Rational best{2, 1};
    int64_t best_complexity = INT32_MAX;
    box.Walk(
        [&](double pos, double neg, int64_t mapping, int64_t complexity) {
            const std::optional<int32_t> e1 = box.Two_Exponent(pos + neg);
            if (!e1 || !box.Maps_To_Target(mapping, *e1)) return;
            complexity += std::abs(*e1);
            if (complexity > best_complexity || !box.Primitive(*e1)) return;
            const std::optional<Rational> ratio = box.Ratio(*e1);
            if (!ratio) return;  // beyond 32 bits: not a candidate
            if (complexity < best_complexity || RML::Less(*ratio, best)) {
                best = *ratio;
                best_complexity = complexity;
            }
        },
        best_complexity);
    return best;
}

}  // namespace Pitch_Functions
