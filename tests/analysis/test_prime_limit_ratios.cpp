// The prime-limit ratio search against a literal odometer over the same exponent vectors: the
// same best ratio (ties to the first vector in odometer order), the same exponent of the last
// prime, for targets above and below 1/1, exact and not, with and without exponent limits (ranges
// that leave out 0 included) and with a limited power of two. The 29-limit search looks at no
// more than a ten-thousandth of the vectors the odometer turns through, and the stop key ends it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "analysis/prime_limit_ratios.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"

namespace {

using Prime_Limit_Ratios::Best_Ratio;
using Prime_Limit_Ratios::Exponent_Range;

// The walk as the command was first written: every vector, e(2) fastest, each digit from its
// lower limit up; a strictly nearer ratio replaces the best.
Best_Ratio Literal(double t, double r, const std::vector<Exponent_Range>& primes, int32_t two_limit) {
    const size_t q = primes.size();
    std::vector<int32_t> low(q), high(q), e(q);
    std::vector<double> logs(q);
    for (size_t i = 0; i < q; ++i) {
        logs[i] = std::log2(static_cast<double>(primes[i].Prime));
        const int32_t most = static_cast<int32_t>(std::floor(31.0 / logs[i]));
        low[i] = std::max(-most, primes[i].Lower);
        high[i] = std::min(most, primes[i].Upper);
        if (low[i] > high[i]) return {};
        e[i] = low[i];
    }
    Best_Ratio best;
    best.Distance = std::numeric_limits<double>::infinity();
    while (true) {
        double n = 0.0, m = 0.0;
        int64_t a = 1, c = 1;
        bool fits = true;
        for (size_t i = 0; i < q; ++i) {
            if (e[i] > 0) n += e[i] * logs[i];
            if (e[i] < 0) m += e[i] * logs[i];
            for (int32_t j = 0; j < std::abs(e[i]) && fits; ++j) {
                int64_t& part = e[i] > 0 ? a : c;
                part *= primes[i].Prime;
                fits = part <= 2147483647;
            }
        }
        if (fits && m > -31.0 && n < 31.0) {
            const double k = std::round(t - n - m);
            if (std::fabs(k) <= two_limit && std::fabs(k) < 31.0) {
                if (k > 0)
                    a <<= static_cast<int>(k);
                else
                    c <<= static_cast<int>(-k);
                if (a <= 2147483647 && c <= 2147483647) {
                    const double d = std::fabs(static_cast<double>(a) / static_cast<double>(c) - r);
                    if (d < best.Distance) {
                        best.Found = true;
                        best.Distance = d;
                        best.Numerator = static_cast<int32_t>(a);
                        best.Denominator = static_cast<int32_t>(c);
                        best.Limit_Exponent = q == 0 ? 0 : e[q - 1];
                    }
                }
            }
        }
        size_t i = 0;
        while (i < q && e[i] == high[i]) e[i] = low[i], ++i;
        if (i == q) break;
        ++e[i];
    }
    return best;
}

struct Target {
    const char* name;
    double t;
};

const Target Targets[] = {
    {"700 cents", 700.0 / 1200.0},    {"5/4", std::log2(1.25)},         {"3/2", std::log2(1.5)},
    {"1.0135", std::log2(1.0135)},    {"below 1/1", -0.4137},           {"2.7 octaves", 2.7},
    {"a unison", 0.0},                {"an octave below", -1.0},
};

struct Limits {
    const char* name;
    std::vector<Exponent_Range> primes;
    int32_t two_limit;
};

const std::vector<Limits> Limit_Cases = {
    {"none", {}, 31},
    {"5-limit", {{3, -100, 100}, {5, -100, 100}}, 31},
    {"7-limit", {{3, -100, 100}, {5, -100, 100}, {7, -100, 100}}, 31},
    {"11-limit", {{3, -100, 100}, {5, -100, 100}, {7, -100, 100}, {11, -100, 100}}, 31},
    {"small box", {{3, -2, 3}, {5, -1, 1}, {7, -1, 2}, {11, -1, 1}}, 31},
    {"every prime forced up", {{3, 1, 4}, {5, 1, 2}, {7, 1, 1}}, 31},
    {"every prime forced down", {{3, -4, -1}, {5, -2, -2}}, 31},
    {"a prime left out", {{3, -5, 5}, {5, 0, 0}, {7, -3, 3}}, 31},
    {"two within 2", {{3, -6, 6}, {5, -3, 3}}, 2},
    {"no two", {{3, -19, 19}, {5, -13, 13}}, 0},
    {"no allowed exponent", {{3, 2, 1}}, 31},
};

TEST(PrimeLimitRatios, AgreesWithTheLiteralOdometer) {
    for (const Limits& l : Limit_Cases) {
        for (const Target& target : Targets) {
            const double r = std::exp2(target.t);
            const Best_Ratio fast = Prime_Limit_Ratios::Search(target.t, r, l.primes, l.two_limit);
            const Best_Ratio slow = Literal(target.t, r, l.primes, l.two_limit);
            const std::string where = std::string(l.name) + ", " + target.name;
            ASSERT_EQ(fast.Found, slow.Found) << where;
            if (!slow.Found) continue;
            EXPECT_EQ(fast.Numerator, slow.Numerator) << where;
            EXPECT_EQ(fast.Denominator, slow.Denominator) << where;
            EXPECT_EQ(fast.Distance, slow.Distance) << where;
            EXPECT_EQ(fast.Limit_Exponent, slow.Limit_Exponent) << where;
        }
    }
}

TEST(PrimeLimitRatios, EquallyNearRatiosKeepTheFirstInOdometerOrder) {
    // Without 3 in the numerator, 4/3 and 5/3 lie equally near 3/2 (1/6 below and above); the
    // odometer turns e(5) slowest, so 4/3 (e(5) = 0) comes before 5/3 (e(5) = 1).
    const std::vector<Exponent_Range> primes{{3, -1, 0}, {5, 0, 1}};
    const double r = 1.5;
    ASSERT_EQ(std::fabs(4.0 / 3.0 - r), std::fabs(5.0 / 3.0 - r));
    const Best_Ratio fast = Prime_Limit_Ratios::Search(std::log2(r), r, primes, 31);
    const Best_Ratio slow = Literal(std::log2(r), r, primes, 31);
    ASSERT_TRUE(slow.Found);
    EXPECT_EQ(slow.Numerator, 4);
    EXPECT_EQ(fast.Numerator, 4);
    EXPECT_EQ(fast.Denominator, 3);
    EXPECT_EQ(fast.Limit_Exponent, 0);
}

TEST(PrimeLimitRatios, TheTwentyNineLimitLooksAtFewCandidates) {
    std::vector<Exponent_Range> primes;
    for (int32_t p : {3, 5, 7, 11, 13, 17, 19, 23, 29}) primes.push_back({p, -100, 100});
    const double t = 700.0 / 1200.0;
    const Best_Ratio best = Prime_Limit_Ratios::Search(t, std::exp2(t), primes, 31);
    ASSERT_TRUE(best.Found);
    EXPECT_EQ(best.Numerator, 16823807);
    EXPECT_EQ(best.Denominator, 11228544);
    EXPECT_EQ(best.Limit_Exponent, 0);  // no 29 in it
    EXPECT_GT(best.Visited, 0);
    EXPECT_LE(best.Visited, 27000000);  // the odometer turns through some 2.7e11 vectors
}

TEST(PrimeLimitRatios, StopEndsTheSearch) {
    std::vector<Exponent_Range> primes;
    for (int32_t p : {3, 5, 7, 11, 13, 17, 19, 23, 29}) primes.push_back({p, -100, 100});
    int pumps = 0;
    Control_C::Set_Event_Pump([&pumps] {
        if (++pumps == 3) Control_C::Request_Break();
    });
    Control_C::Enable();
    EXPECT_THROW(Prime_Limit_Ratios::Search(0.5, std::exp2(0.5), primes, 31), Control_C::Control_C);
    Control_C::Disable();
    Control_C::Set_Event_Pump(nullptr);
    EXPECT_EQ(pumps, 3);
}

}  // namespace
