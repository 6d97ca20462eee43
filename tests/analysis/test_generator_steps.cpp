// Generator-step approximations: the periods rounded halves away from zero, the refused periods,
// and the Previous/Next search (5/4 by fifths within 5 cents, no limit, no count in range, the
// bounds).
#include "analysis/generator_steps.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/errors.hpp"

namespace {

const double Third = std::log2(1.25);
const double Fifth = std::log2(1.5);
constexpr double Cent = 1.0 / 1200.0;

TEST(Generator_Steps, ComputeRoundsThePeriodsToTheNearestWhole) {
    struct Case {
        double target;
        int32_t steps;
        int32_t periods;
        double difference_cents;
    };
    const Case cases[] = {
        {Third, 4, -2, 21.5063},   // the syntonic comma above 5/4
        {Third, 0, 0, -386.3137},  // 386 cents is nearer 0 than 1200
        {Third, -8, 5, -1.9537},
        {Third, 45, -26, 1.6613},
        {0.5, 0, 1, 600.0},        // half a period: away from zero
        {-0.5, 0, -1, -600.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const Generator_Steps::Result r = Generator_Steps::Compute(c.target, c.steps, Fifth, 1.0);
        EXPECT_EQ(r.Periods, c.periods);
        EXPECT_NEAR(r.Difference / Cent, c.difference_cents, 1e-4);
        EXPECT_DOUBLE_EQ(r.Approximation, r.Periods + c.steps * Fifth);
    }
    EXPECT_NEAR(Generator_Steps::Compute(Third, 4, Fifth, 1.0).Approximation / Cent, 407.8200, 1e-4);
}

TEST(Generator_Steps, ComputeRefusesPeriodsThatAreNoInteger) {
    EXPECT_THROW(Generator_Steps::Compute(Third, 4, Fifth, 0.0), CONSTRAINT_ERROR);
    EXPECT_THROW(Generator_Steps::Compute(0.0, 0, 0.0, 0.0), CONSTRAINT_ERROR);  // 0/0
    EXPECT_THROW(Generator_Steps::Compute(Third, 0, Fifth, 1e-10), CONSTRAINT_ERROR);
    EXPECT_NO_THROW(Generator_Steps::Compute(Third, 1000000, Fifth, 1.0));
}

TEST(Generator_Steps, SearchFindsTheNearestCountWithinTheDifference) {
    const double five = 5 * Cent;
    EXPECT_EQ(Generator_Steps::Search(Third, 0, Fifth, 1.0, five, -1), -8);
    EXPECT_EQ(Generator_Steps::Search(Third, 0, Fifth, 1.0, five, +1), 45);
    // From a count that qualifies the search goes on past it.
    EXPECT_EQ(Generator_Steps::Search(Third, -8, Fifth, 1.0, five, +1), 45);
    const int32_t next = Generator_Steps::Search(Third, 45, Fifth, 1.0, five, +1);
    EXPECT_GT(next, 45);
    EXPECT_LE(std::fabs(Generator_Steps::Compute(Third, next, Fifth, 1.0).Difference), five);
    for (int32_t n = 46; n < next; ++n)
        EXPECT_GT(std::fabs(Generator_Steps::Compute(Third, n, Fifth, 1.0).Difference), five) << n;
}

TEST(Generator_Steps, SearchWithoutALimitMovesByOne) {
    EXPECT_EQ(Generator_Steps::Search(Third, 0, Fifth, 1.0, 0.0, -1), -1);
    EXPECT_EQ(Generator_Steps::Search(Third, 7, Fifth, 1.0, 0.0, +1), 8);
    // Not past the bounds.
    EXPECT_EQ(Generator_Steps::Search(Third, Generator_Steps::Highest_Steps, Fifth, 1.0, 0.0, +1),
              Generator_Steps::Highest_Steps);
    EXPECT_EQ(Generator_Steps::Search(Third, Generator_Steps::Lowest_Steps, Fifth, 1.0, 0.0, -1),
              Generator_Steps::Lowest_Steps);
}

TEST(Generator_Steps, SearchKeepsTheCountWhenNoneQualifies) {
    // A generator of half the period reaches only 0 and 600 cents: 5/4 is never within 5 cents.
    EXPECT_EQ(Generator_Steps::Search(Third, 3, 0.5, 1.0, 5 * Cent, +1), 3);
    EXPECT_EQ(Generator_Steps::Search(Third, 3, 0.5, 1.0, 5 * Cent, -1), 3);
    // A period of 0: no count has a whole number of periods.
    EXPECT_EQ(Generator_Steps::Search(Third, 0, Fifth, 0.0, 5 * Cent, +1), 0);
    // Small bounds of the caller's own: 45 lies beyond 40.
    EXPECT_EQ(Generator_Steps::Search(Third, 0, Fifth, 1.0, 5 * Cent, +1, -40, 40), 0);
    EXPECT_EQ(Generator_Steps::Search(Third, 0, Fifth, 1.0, 5 * Cent, -1, -40, 40), -8);
}

}  // namespace
