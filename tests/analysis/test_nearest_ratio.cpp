// The staged nearest-ratio search: the primes a limit uses, the stages (2/1 first, then exact
// hits that end the search), a maximum difference of 0 against one that refuses every stage, the
// best over small exponent ranges against a plain walk over all their vectors, a range that holds
// no exponent, the refused arguments, and a break that ends a long armed search with no result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/nearest_ratio.hpp"
#include "foundation/control_c.hpp"
#include "settings/scale_parameters.hpp"

namespace {

using Nearest_Ratio::Prime_Range;
using Rational_Math_Lib::Rational;

class NearestRatio : public ::testing::Test {
protected:
    void SetUp() override {
        Scale_Parameters::Initialize();
        Harmonicity::Initialize();  // ten primes, 2 .. 29, exponents -31 .. 31
    }
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
        Harmonicity::Initialize();
    }
};

TEST_F(NearestRatio, TheLimitUsesThePrimesUpToTheNextPrime) {
    struct Case {
        int32_t limit;
        int32_t primes;
    };
    for (const Case c : {Case{2, 1}, {3, 2}, {4, 3}, {7, 4}, {8, 5}, {11, 5}, {12, 6}, {29, 10},
                         // 31 is beyond the table of ten primes: all of it.
                         {30, 10}, {1000, 10}, {std::numeric_limits<int32_t>::max(), 10}})
        EXPECT_EQ(Nearest_Ratio::Primes_For_Limit(c.limit), c.primes) << c.limit;
    for (const int32_t limit : {1, 0, -3}) EXPECT_THROW(Nearest_Ratio::Primes_For_Limit(limit), Nearest_Ratio::ARGUMENT_ERROR);
}

TEST_F(NearestRatio, StagesFindTheExactRatiosOfTheLimit) {
    struct Case {
        double target;
        int32_t limit;
        double max_diff;
        Rational ratio;
    };
    const Case cases[] = {
        // Stage 1 gives 2/1, stage 2 3/2 exactly, whatever the maximum difference.
        {1.5, 3, 0.0, {3, 2}},
        {1.5, 3, 1.0e-12, {3, 2}},
        {1.5, 2, 0.0, {2, 1}},
        {0.3, 2, 0.0, {1, 4}},
        {1.75, 11, 0.0, {7, 4}},
        {1.75, 11, 1.0e-12, {7, 4}},
        // A limit of 8 reaches 11.
        {11.0 / 8.0, 8, 1.0e-12, {11, 8}},
        {81.0 / 80.0, 5, 1.0e-12, {81, 80}},
    };
    for (const Case& c : cases) {
        const std::optional<Rational> found = Nearest_Ratio::Search_Within_Limit(c.target, c.limit, c.max_diff);
        ASSERT_TRUE(found.has_value()) << c.target << " limit " << c.limit;
        EXPECT_EQ(*found, c.ratio) << c.target << " limit " << c.limit;
    }
    // Without 11 the ratio 11/8 is only approached.
    const std::optional<Rational> seven = Nearest_Ratio::Search_Within_Limit(11.0 / 8.0, 7, 0.0);
    ASSERT_TRUE(seven.has_value());
    EXPECT_NE(*seven, (Rational{11, 8}));
    EXPECT_LT(std::fabs(static_cast<double>(seven->Numerator) / seven->Denominator - 11.0 / 8.0), 1.0e-4);
}

// Every vector of the ranges, with its power of two, the nearest kept (the first of equals).
Rational Walk_All(double target, const std::vector<Prime_Range>& odd) {
    Rational best{};
    double nearest = 1.0e9;
    std::vector<int32_t> e;
    for (const Prime_Range& r : odd) e.push_back(r.Lower);
    while (true) {
        int64_t n = 1, d = 1;
        double size = 0.0;
        for (size_t k = 0; k < odd.size(); ++k) {
            for (int32_t i = 0; i < std::abs(e[k]); ++i) (e[k] > 0 ? n : d) *= odd[k].Prime;
            size += e[k] * std::log2(static_cast<double>(odd[k].Prime));
        }
        const int64_t t = static_cast<int64_t>(std::round(std::log2(target) - size));
        (t >= 0 ? n : d) <<= std::abs(t);
        const double difference = std::fabs(static_cast<double>(n) / static_cast<double>(d) - target);
        if (difference < nearest) {
            nearest = difference;
            best = Rational_Math_Lib::Make(static_cast<int32_t>(n), static_cast<int32_t>(d));
        }
        size_t k = 0;
        while (k < e.size() && e[k] == odd[k].Upper) {
            e[k] = odd[k].Lower;
            ++k;
        }
        if (k == e.size()) return best;
        ++e[k];
    }
}

TEST_F(NearestRatio, AMaximumDifferenceOfZeroAcceptsEveryStagesBest) {
    const std::vector<Prime_Range> odd = {{3, -3, 3}, {5, -2, 2}, {7, -1, 1}};
    std::vector<Prime_Range> primes = {{2, -31, 31}};
    primes.insert(primes.end(), odd.begin(), odd.end());
    for (const double target : {1.2345, 3.14159265, 0.7071, 1.0 / 3.7}) {
        const std::optional<Rational> found = Nearest_Ratio::Search(target, primes, 0.0);
        ASSERT_TRUE(found.has_value()) << target;
        EXPECT_EQ(*found, Walk_All(target, odd)) << target;
        // A difference smaller than any stage's best accepts none of them.
        EXPECT_FALSE(Nearest_Ratio::Search(target, primes, 1.0e-12).has_value()) << target;
    }
    // Each stage is judged by itself: a difference between the bests of stages 3 and 4 refuses
    // the first and accepts the second.
    const double target = 1.2345;
    const std::vector<Prime_Range> to_five(odd.begin(), odd.begin() + 2);
    const Rational three = Walk_All(target, to_five);
    const Rational four = Walk_All(target, odd);
    const double three_difference = std::fabs(static_cast<double>(three.Numerator) / three.Denominator - target);
    const double four_difference = std::fabs(static_cast<double>(four.Numerator) / four.Denominator - target);
    ASSERT_LT(four_difference, three_difference);
    const double between = (three_difference + four_difference) / 2.0;
    EXPECT_EQ(Nearest_Ratio::Search(target, primes, between), four);
    EXPECT_FALSE(Nearest_Ratio::Search(target, {primes[0], primes[1], primes[2]}, between).has_value());
    EXPECT_EQ(Nearest_Ratio::Search(target, {primes[0], primes[1], primes[2]}, three_difference), three);
}

TEST_F(NearestRatio, ARangeAboveItsUpperBoundHoldsNoExponent) {
    // The lower limit 20 lies above floor (31 / log2 3) = 19: stage 2 has no candidate, 2/1 stays.
    EXPECT_EQ(Nearest_Ratio::Search(1.5, {{2, -31, 31}, {3, 20, 25}}, 0.0), (Rational{2, 1}));
    EXPECT_EQ(Nearest_Ratio::Search(1.5, {{2, -31, 31}, {3, 2, 1}}, 0.0), (Rational{2, 1}));
    // The same through the settings (SET EXPLIMIT keeps the larger value as the upper limit).
    Harmonicity::Set_Exponent_Limits(2, 20, 25);
    EXPECT_EQ(Nearest_Ratio::Search_Within_Limit(1.5, 3, 0.0), (Rational{2, 1}));
    // The power of two limited to 0: 1/1 serves a target nearer to it than to 2/1, and a
    // target nearer to 2/1 has no candidate at all.
    EXPECT_EQ(Nearest_Ratio::Search(1.2, {{2, 0, 0}}, 0.0), (Rational{1, 1}));
    EXPECT_FALSE(Nearest_Ratio::Search(1.9, {{2, 0, 0}}, 0.0).has_value());
}

TEST_F(NearestRatio, RefusedArgumentsSearchNothing) {
    for (const double target : {0.0, -1.5, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(Nearest_Ratio::Search_Within_Limit(target, 7, 0.0), Nearest_Ratio::ARGUMENT_ERROR) << target;
    EXPECT_THROW(Nearest_Ratio::Search_Within_Limit(1.5, 1, 0.0), Nearest_Ratio::ARGUMENT_ERROR);
    EXPECT_THROW(Nearest_Ratio::Search(1.5, {}, 0.0), Nearest_Ratio::ARGUMENT_ERROR);
    EXPECT_THROW(Nearest_Ratio::Search_Armed(1.5, 1, 0.0), Nearest_Ratio::ARGUMENT_ERROR);
    EXPECT_EQ(Control_C::Enable_Count(), 0);
}

TEST_F(NearestRatio, ABreakEndsALongArmedSearchWithNoResult) {
    int pumps = 0;
    Control_C::Set_Event_Pump([&pumps] {
        if (++pumps == 5) Control_C::Request_Break();
    });
    // All ten primes with their widest exponents: far too many vectors to finish.
    const Nearest_Ratio::Armed_Outcome stopped =
        Nearest_Ratio::Search_Armed(3.14159265358979, std::numeric_limits<int32_t>::max(), 0.0);
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_FALSE(stopped.Ratio.has_value());
    EXPECT_EQ(pumps, 5);
    EXPECT_EQ(Control_C::Enable_Count(), 0);
    // Undisturbed, the armed search ends normally.
    Control_C::Set_Event_Pump(nullptr);
    const Nearest_Ratio::Armed_Outcome found = Nearest_Ratio::Search_Armed(1.5, 3, 0.0);
    EXPECT_FALSE(found.Stopped);
    EXPECT_EQ(found.Ratio, (Rational{3, 2}));
}

}  // namespace
