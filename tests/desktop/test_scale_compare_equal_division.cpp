// The smallest equal division of the period that holds every degree of a scale.
#include <gtest/gtest.h>

#include "desktop/scale_compare_equal_division.hpp"
#include "support/scale_text.hpp"

using Scale_Compare::Equal_Division_Of;
using Scale_Text::Make;

TEST(EqualDivisionOf, FindsTheSmallestDivision) {
    const auto twelve = Equal_Division_Of(
        Make("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1"), 2400);
    EXPECT_TRUE(twelve.Found);
    EXPECT_EQ(twelve.N, 12);
    // A mode of 12 equal steps lies in 12, a pentatonic of 240-cent steps in 5.
    EXPECT_EQ(Equal_Division_Of(Make("200.0 400.0 500.0 700.0 900.0 1100.0 2/1"), 2400).N, 12);
    EXPECT_EQ(Equal_Division_Of(Make("240.0 480.0 720.0 960.0 2/1"), 2400).N, 5);
    // Only the period: one division.
    const auto one = Equal_Division_Of(Make("3/1"), 2400);
    EXPECT_TRUE(one.Found);
    EXPECT_EQ(one.N, 1);
}

TEST(EqualDivisionOf, NotFound) {
    // Just intonation lies in no division within the limit; a limit below the division misses it.
    EXPECT_FALSE(Equal_Division_Of(Make("5/4 3/2 2/1"), 2400).Found);
    EXPECT_FALSE(Equal_Division_Of(Make("240.0 480.0 720.0 960.0 2/1"), 4).Found);
    // An empty scale, and a period under 0.02 octave (24 cents).
    EXPECT_FALSE(Equal_Division_Of(Make(""), 2400).Found);
    EXPECT_FALSE(Equal_Division_Of(Make("10.0 20.0"), 2400).Found);
}

TEST(EqualDivisionOf, ToleranceShrinksForLargeLimits) {
    // 4.0e-6 octave off 12 equal steps: within 5.0e-6 for a limit below 10000; with the limit
    // 20000 the tolerance is 2.5e-6 octave and 12 no longer serves.
    const auto s = Make("100.0048 2/1");
    EXPECT_EQ(Equal_Division_Of(s, 2400).N, 12);
    const auto fine = Equal_Division_Of(s, 20000);
    EXPECT_TRUE(!fine.Found || fine.N > 12);
}
