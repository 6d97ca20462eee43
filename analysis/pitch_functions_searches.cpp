#include "analysis/pitch_functions_searches.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "analysis/harmonicity.hpp"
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

// ---- Simplest mapped ratio ----------------------------------------------------------------------

// The exponent box of the odd primes 2 .. C (prime indices) with the running sums of the guard
// (sizes of the numerator and the denominator below 31 octaves), of the mapping and of the
// complexity. The primes are chosen from the largest down, so that a sub-box whose running sums
// already break the guard, or whose complexity already exceeds the best ratio found, is skipped
// whole: neither sum can come back, and the best ratio is the least by complexity and then by
// size whatever the order of the visit.
class Mapped_Search {
public:
    Mapped_Search(double divisions, int32_t count, double period, int32_t steps) : steps_(steps) {
        const double step = std::fabs(std::log2(period)) / divisions;
        target_ = steps * step;
        double t = period / 2.0;
        if (t == 0.0) t = step;
        lower_ = std::max(0.0, target_ - t);
        upper_ = lower_ + 2.0 * t;
        two_steps_ = Checked::Round(1.0 / step);
        for (int32_t i = 2; i <= count; ++i) {
            Prime_Data d;
            d.Prime = Harmonicity::Nth_Prime(i);
            d.Size = std::log2(static_cast<double>(d.Prime));
            d.Steps = Checked::Round(d.Size / step);
            d.Bound = static_cast<int32_t>(std::floor(31.0 / d.Size));
            primes_.push_back(d);
        }
        exponents_.assign(primes_.size(), 0);
    }

    Rational Run() {
        Visit(static_cast<int>(primes_.size()) - 1, 0.0, 0.0, 0, 0);
        return best_;
    }

private:
    struct Prime_Data {
        int32_t Prime;
        double Size;    // log2 of the prime
        int32_t Steps;  // its nearest number of steps
        int32_t Bound;  // the largest exponent magnitude whose power fits 31 octaves
    };

    // Chooses the exponent of odd prime J (and, below it, of the smaller ones).
    void Visit(int j, double pos, double neg, int64_t mapping, int64_t complexity) {
        if (j < 0) {
            Candidate(pos, neg, mapping, complexity);
            return;
        }
        const Prime_Data& d = primes_[static_cast<size_t>(j)];
        for (int32_t e = -d.Bound; e <= d.Bound; ++e) {
            Control_C::Check_Break_Sometimes();
            const double part = e * d.Size;
            if (e < 0 && neg + part <= -31.0) continue;  // the denominator already too large
            if (e > 0 && pos + part >= 31.0) break;     // and the numerator from here on
            const int64_t c = complexity + std::abs(e);
            if (c > best_complexity_) {
                if (e >= 0) break;
                continue;
            }
            exponents_[static_cast<size_t>(j)] = e;
            Visit(j - 1, e > 0 ? pos + part : pos, e < 0 ? neg + part : neg, mapping + int64_t{e} * d.Steps, c);
        }
        exponents_[static_cast<size_t>(j)] = 0;
    }

    void Candidate(double pos, double neg, int64_t mapping, int64_t complexity) {
        const double odd_size = pos + neg;
        const double two = std::round(target_ - odd_size);
        if (!(std::fabs(two) <= 30.0)) return;  // the power of two must fit 2**30
        const int32_t e1 = static_cast<int32_t>(two);
        const double size = odd_size + e1;
        if (size < lower_ || size > upper_) return;
        if (mapping + int64_t{e1} * two_steps_ != steps_) return;
        complexity += std::abs(e1);
        if (complexity > best_complexity_) return;
        int32_t g = std::abs(e1);
        for (int32_t e : exponents_) g = Integer_Math::Gcd(g, e);
        if (g != 1) return;
        Rational ratio;
        try {
            int32_t numerator = 1, denominator = 1;
            for (size_t k = 0; k < primes_.size(); ++k) {
                const int32_t e = exponents_[k];
                for (int32_t m = 0; m < std::abs(e); ++m)
                    (e > 0 ? numerator : denominator) = Checked::Mul(e > 0 ? numerator : denominator, primes_[k].Prime);
            }
            const int32_t power = int32_t{1} << std::abs(e1);
            (e1 > 0 ? numerator : denominator) = Checked::Mul(e1 > 0 ? numerator : denominator, power);
            ratio = Rational{numerator, denominator};
        } catch (const CONSTRAINT_ERROR&) {
            return;  // beyond 32 bits: not a candidate
        }
        if (complexity < best_complexity_ || RML::Less(ratio, best_)) {
            best_ = ratio;
            best_complexity_ = complexity;
        }
    }

    int32_t steps_;
    double target_ = 0.0, lower_ = 0.0, upper_ = 0.0;
    int32_t two_steps_ = 0;
    std::vector<Prime_Data> primes_;  // the odd primes, 3 first
    std::vector<int32_t> exponents_;  // their exponents in the vector being visited
    Rational best_{2, 1};
    int64_t best_complexity_ = INT32_MAX;
};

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
    int32_t count;
    try {
        count = Harmonicity::Prime_Index(Harmonicity::Next_Prime(limit));
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        count = Harmonicity::Prime_Count();
    }
    Mapped_Search search(divisions, count, period, steps);
    return search.Run();
}

}  // namespace Pitch_Functions
