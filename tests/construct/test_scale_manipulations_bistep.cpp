// Scales of two step sizes: the least-squares fit, the factor form and the search over patterns.
#include <gtest/gtest.h>

#include <string>

#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using Scale_Bounded::Scale;
using Scale_Text::Make;
using Scale_Text::Show;
namespace SM = Scale_Manipulations;

namespace {

const char* const Pythagorean_Major = "9/8 81/64 4/3 3/2 27/16 243/128 2/1";
const char* const Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

double Step_Cents(const Scale& s, int32_t i) {
    return 1200.0 * (Scale_Bounded::Octaves_Of(s, i) - Scale_Bounded::Octaves_Of(s, i - 1));
}

}  // namespace

TEST(Bistep, FactorSetsTheRatioOfTheTwoSizes) {
    Scale s = Make(Pythagorean_Major);
    SM::Bistep_Factor(s, 2.0);
    EXPECT_EQ(Show(s), "1/1 200.000 400.000 500.000 700.000 900.000 1100.000 2/1");
    s = Make(Pythagorean_Major);
    SM::Bistep_Factor(s, 1.0);
    EXPECT_EQ(Show(s), "1/1 171.429 342.857 514.286 685.714 857.143 1028.571 2/1");
    // The first step the smaller one: the larger kind is still the one multiplied.
    s = Make("256/243 32/27 4/3");
    SM::Bistep_Factor(s, 3.0);
    EXPECT_EQ(Show(s), "1/1 71.149 284.597 4/3");
    Scale one = Make("3/2");
    SM::Bistep_Factor(one, 2.0);
    EXPECT_EQ(Show(one), "1/1 3/2");
}

TEST(Bistep, ScalesThatAreNotOfTwoStepSizes) {
    struct Case {
        const char* scale;
        const char* fit;
        const char* factor;
    };
    const Case cases[] = {
        {Just_Major, "scale_manipulations:3813", "scale_manipulations:3899"},
        {"100.0 200.0 300.0 400.0", "scale_manipulations:3817", "scale_manipulations:3903"},
        {"9/8 9/8 2/1", "scale_manipulations:3803", "scale_manipulations:3889"},
    };
    for (const Case& c : cases) {
        Scale s = Make(c.scale);
        const std::string before = Show(s);
        EXPECT_ORVEL_ERROR(SM::Bistep_Fit(s, Make(Just_Major), false), Scale_Utilities::ARGUMENT_ERROR, c.fit);
        EXPECT_ORVEL_ERROR(SM::Bistep_Factor(s, 2.0), Scale_Utilities::ARGUMENT_ERROR, c.factor);
        EXPECT_EQ(Show(s), before);
    }
}

TEST(Bistep, FitKeepsThePatternAndTakesExactReferencePitches) {
    // The 12-equal major fitted to the Pythagorean major: the whole tone becomes 9/8 exactly, and
    // every fitted degree within 1.0e-6 octave takes the reference's ratio.
    Scale s = Make("200.0 400.0 500.0 700.0 900.0 1100.0 2/1");
    SM::Bistep_Fit(s, Make(Pythagorean_Major), false);
    EXPECT_EQ(Show(s), "1/1 9/8 81/64 4/3 3/2 27/16 243/128 2/1");
    // Fitted to the just major: a meantone, its tone between 9/8 and 10/9, the period kept.
    s = Make(Pythagorean_Major);
    SM::Bistep_Fit(s, Make(Just_Major), false);
    EXPECT_GT(Step_Cents(s, 1), 182.404);
    EXPECT_LT(Step_Cents(s, 1), 203.910);
    EXPECT_NEAR(Step_Cents(s, 1) * 5 + Step_Cents(s, 3) * 2, 1200.0, 1.0e-9);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 7)), "2/1");
}

TEST(Bistep, UniqueFitWithoutAUsableDegree) {
    // Both degrees are nearest to the reference's 2/1; with Unique only the period counts for it.
    Scale s = Make("1190.0 2/1");
    EXPECT_ORVEL_ERROR(SM::Bistep_Fit(s, Make("2/1"), true), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:3850");
    EXPECT_EQ(Show(s), "1/1 1190.000 2/1");
    SM::Bistep_Fit(s, Make("2/1"), false);
    EXPECT_EQ(Show(s), "1/1 2/1 2/1");
}

TEST(Bistep, PermutationSearchFindsThePattern) {
    const Scale pythagorean = Make(Pythagorean_Major);
    for (int32_t c : {2, 5}) {
        for (bool absolute : {false, true}) {
            Scale t = Make("");
            SM::Best_Two_Interval_Permutation(t, pythagorean, c, absolute);
            EXPECT_EQ(Show(t), "1/1 9/8 81/64 4/3 3/2 27/16 243/128 2/1") << c << absolute;
        }
    }
    // The just major with two fitted steps: the semitones 3 and 7 of a meantone.
    Scale t = Make("");
    SM::Best_Two_Interval_Permutation(t, Make(Just_Major), 2, false);
    ASSERT_EQ(t.Count(), 7);
    EXPECT_NEAR(Step_Cents(t, 3), Step_Cents(t, 7), 1.0e-9);
    EXPECT_LT(Step_Cents(t, 3), 120.0);
    EXPECT_NEAR(Step_Cents(t, 1), Step_Cents(t, 6), 1.0e-9);
    EXPECT_GT(Step_Cents(t, 1), 182.404);
}

TEST(Bistep, PermutationArgumentsAndCancellation) {
    Scale t = Make("5/4 2/1");
    SM::Best_Two_Interval_Permutation(t, Make("3/2 2/1"), 1, false);
    EXPECT_EQ(Show(t), "1/1 3/2 2/1");
    for (int32_t c : {7, 8, 0}) {
        EXPECT_ORVEL_ERROR(SM::Best_Two_Interval_Permutation(t, Make(Just_Major), c, false),
                           Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3941");
    }
    EXPECT_EQ(Show(t), "1/1 3/2 2/1");

    // 30 steps, 15 of each: 155 million patterns; a stop request ends the search.
    std::string degrees;
    for (int32_t k = 1; k <= 30; ++k) degrees += std::to_string(k * 40 + (k % 3)) + ".0 ";
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(SM::Best_Two_Interval_Permutation(t, Make(degrees), 15, false), Control_C::Control_C);
    Control_C::Disable();
    EXPECT_EQ(Show(t), "1/1 3/2 2/1");
}
