// The prime-limit ratio search: smooth numbers listed once, denominators matched to numerators
// through their sorted sizes.
#include "analysis/prime_limit_ratios.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "foundation/control_c.hpp"

namespace Prime_Limit_Ratios {

namespace {

constexpr int64_t Below = int64_t{1} << 31;  // numerators and denominators stay below this

struct Smooth {
    uint32_t Value;
    double Size;  // the sum of exponent * log2 (prime), in ascending order of the primes
};

// Every product of the primes with exponents Low (i) .. High (i) below 2^31, with its size.
std::vector<Smooth> Smooth_Numbers(const std::vector<int32_t>& primes, const std::vector<double>& logs,
                                   const std::vector<int32_t>& low, const std::vector<int32_t>& high) {
    std::vector<Smooth> out;
    struct Frame {
        size_t Index;
        int64_t Value;
        double Size;
    };
    std::vector<Frame> stack{{0, 1, 0.0}};
    while (!stack.empty()) {
        const Frame f = stack.back();
        stack.pop_back();
        if (f.Index == primes.size()) {
            out.push_back({static_cast<uint32_t>(f.Value), f.Size});
            Control_C::Check_Break_Sometimes();
            continue;
        }
        int64_t v = f.Value;
        int32_t e = 0;
        for (; e < low[f.Index]; ++e) {
            v *= primes[f.Index];
            if (v >= Below) break;
        }
        if (v >= Below) continue;
        for (; e <= high[f.Index]; ++e) {
            stack.push_back({f.Index + 1, v, e == 0 ? f.Size : f.Size + e * logs[f.Index]});
            v *= primes[f.Index];
            if (v >= Below) break;
        }
    }
    return out;
}

int32_t Exponent_Of(uint32_t n, int32_t p) {
    int32_t e = 0;
    while (n % static_cast<uint32_t>(p) == 0) {
        n /= static_cast<uint32_t>(p);
        ++e;
    }
    return e;
}

// True when the vector of A / C comes before that of B / D in odometer order: the exponent of
// the last prime decides first, then the one before it, and so on, the smaller one first.
bool Odometer_Before(uint32_t a, uint32_t c, uint32_t b, uint32_t d, const std::vector<int32_t>& primes) {
    for (size_t i = primes.size(); i-- > 0;) {
        const int32_t e1 = Exponent_Of(a, primes[i]) - Exponent_Of(c, primes[i]);
        const int32_t e2 = Exponent_Of(b, primes[i]) - Exponent_Of(d, primes[i]);
        if (e1 != e2) return e1 < e2;
    }
    return false;
}

}  // namespace

Best_Ratio Search(double t, double r, const std::vector<Exponent_Range>& odd_primes, int32_t two_limit) {
    std::vector<int32_t> primes, num_low, num_high, den_low, den_high;
    std::vector<double> logs;
    for (const Exponent_Range& p : odd_primes) {
        const double l = std::log2(static_cast<double>(p.Prime));
        const int32_t most = static_cast<int32_t>(std::floor(31.0 / l));
        const int32_t lower = std::max(-most, p.Lower), upper = std::min(most, p.Upper);
        if (lower > upper) return {};  // no exponent is allowed: no vector at all
        primes.push_back(p.Prime);
        logs.push_back(l);
        // The numerator takes the positive exponents, the denominator the negative ones; a range
        // that leaves out 0 forces the prime into one of them.
        num_low.push_back(std::max(lower, 0));
        num_high.push_back(std::max(upper, 0));
        den_low.push_back(std::max(-upper, 0));
        den_high.push_back(std::max(-lower, 0));
    }
    const std::vector<Smooth> numerators = Smooth_Numbers(primes, logs, num_low, num_high);
    // The denominators in ascending order of the fractional part of their size: a ratio A 2^k / C
    // is near the target exactly when that part lies near the one of size (A) - t.
    std::vector<Smooth> denominators = Smooth_Numbers(primes, logs, den_low, den_high);
    auto fraction = [](double x) { return x - std::floor(x); };
    std::vector<double> keys(denominators.size());
    {
        std::vector<size_t> order(denominators.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::vector<double> f(denominators.size());
        for (size_t i = 0; i < f.size(); ++i) f[i] = fraction(denominators[i].Size);
        std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return f[x] < f[y]; });
        std::vector<Smooth> sorted(denominators.size());
        for (size_t i = 0; i < order.size(); ++i) {
            sorted[i] = denominators[order[i]];
            keys[i] = f[order[i]];
        }
        denominators.swap(sorted);
    }

    Best_Ratio best;
    best.Distance = std::numeric_limits<double>::infinity();
    const int32_t k_limit = std::min(two_limit, 30);
    uint32_t best_a = 0, best_c = 0;  // the odd parts of the best
    // The widest size difference from an exact ratio that can still be as near as the best.
    auto reach = [&]() {
        if (!best.Found) return 0.5;
        const double q = 1.0 - best.Distance * (1.0 + 1.0e-9) / r;
        if (q <= 0.0) return 0.5;
        return std::min(0.5, -std::log2(q) + 1.0e-12);
    };
    const size_t count = denominators.size();
    if (count == 0) return best;
    for (const Smooth& a : numerators) {
        ++best.Visited;  // its place among the denominators is looked up
        double width = reach();
        const double centre = fraction(a.Size - t);
        // Looks at the denominator at position I; False when it lies beyond the reach.
        auto look = [&](size_t i) {
            double gap = std::fabs(keys[i] - centre);
            gap = std::min(gap, 1.0 - gap);
            if (gap > width) return false;
            const Smooth& c = denominators[i];
            ++best.Visited;
            Control_C::Check_Break_Sometimes();
            if (std::gcd(a.Value, c.Value) != 1) return true;
            const double kd = std::round((t - a.Size) + c.Size);
            if (std::fabs(kd) > k_limit) return true;
            const int32_t k = static_cast<int32_t>(kd);
            int64_t num = a.Value, den = c.Value;
            if (k > 0)
                num <<= k;
            else
                den <<= -k;
            if (num >= Below || den >= Below) return true;
            const double d = std::fabs(static_cast<double>(num) / static_cast<double>(den) - r);
            const bool better = !best.Found || d < best.Distance ||
                                (d == best.Distance && Odometer_Before(a.Value, c.Value, best_a, best_c, primes));
            if (better) {
                best.Found = true;
                best.Distance = d;
                best.Numerator = static_cast<int32_t>(num);
                best.Denominator = static_cast<int32_t>(den);
                best_a = a.Value;
                best_c = c.Value;
                width = reach();
            }
            return true;
        };
        const size_t start =
            static_cast<size_t>(std::lower_bound(keys.begin(), keys.end(), centre) - keys.begin()) % count;
        // Outwards from the start, each way round the circle, until the reach or the other way's
        // last position.
        size_t up = 0;
        for (; up < count && look((start + up) % count); ++up) {
        }
        for (size_t down = 1; down < count - std::min(up, count - 1) && look((start + count - down) % count); ++down) {
        }
    }
    if (best.Found && !primes.empty())
        best.Limit_Exponent = Exponent_Of(best_a, primes.back()) - Exponent_Of(best_c, primes.back());
    return best;
}

}  // namespace Prime_Limit_Ratios
