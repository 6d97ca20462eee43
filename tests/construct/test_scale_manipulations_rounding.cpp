// Rounding the pitches of a scale to an equal division, and the KEY deviation.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

Rounding_Context Grid(double steps, bool keep_octaves = false, int32_t count = 0) {
    return Rounding_Context{steps, 1.0 / steps, keep_octaves, true, count};
}

double Cents(const Scale& s, int32_t d) { return 1200.0 * Scale_Bounded::Octaves_Of(s, d); }

}  // namespace

TEST(RoundToDivision, FifthToSevenHundredCentsAndOctavesKeptOnRequest) {
    Scale s = Make("3/2 2/1");
    Round_To_Division(s, Grid(12.0, true));
    EXPECT_FALSE(Scale_Bounded::Pitch_Of(s, 1).Is_Rational());
    EXPECT_NEAR(Cents(s, 1), 700.0, 1.0e-9);
    EXPECT_EQ(Show(s), "1/1 700.000 2/1");

    Scale t = Make("3/2 2/1");
    Round_To_Division(t, Grid(12.0, false));
    EXPECT_FALSE(Scale_Bounded::Pitch_Of(t, 2).Is_Rational());
    EXPECT_EQ(Show(t), "1/1 700.000 1200.000");
}

// The three rules on sizes above and below 1/1: toward and away from 1/1 mirror each other.
TEST(RoundToDivision, TheThreeRulesAboveAndBelowTheUnison) {
    struct Case {
        void (*rule)(Scale&, const Rounding_Context&);
        const char* expected;
    };
    const Case cases[] = {
        {Round_To_Division, "1/1 -100.000 100.000 100.000 1200.000"},
        {Truncate_To_Division, "1/1 1/1 1/1 100.000 1200.000"},
        {Ceiling_To_Division, "1/1 -100.000 100.000 200.000 1200.000"},
    };
    for (const Case& c : cases) {
        Scale s = Make("-60.0 60.0 140.0 2/1");
        c.rule(s, Grid(12.0));
        EXPECT_EQ(Show(s), c.expected);
    }
    Scale s = Make("-160.0 2/1");
    Truncate_To_Division(s, Grid(12.0));
    EXPECT_EQ(Show(s), "1/1 -100.000 1200.000");
    s = Make("-160.0 2/1");
    Ceiling_To_Division(s, Grid(12.0));
    EXPECT_EQ(Show(s), "1/1 -200.000 1200.000");
    // Truncation to the unison leaves the exact 1/1.
    s = Make("-60.0 2/1");
    Truncate_To_Division(s, Grid(12.0));
    EXPECT_TRUE(Scale_Bounded::Pitch_Of(s, 1).Is_Rational());
}

TEST(RoundToDivision, PendingRotationIsAppliedFirst) {
    Scale s = Make("9/8 5/4 2/1");
    Scale_Bounded::Rotate(s, 1);  // 1/1 10/9 16/9 2/1
    Round_To_Division(s, Grid(12.0, true));
    EXPECT_EQ(s.Shift(), 0);
    EXPECT_EQ(Show(s), "1/1 200.000 1000.000 2/1");
}

TEST(RoundToDivision, AStepCountBeyondThirtyTwoBitsLeavesTheScaleUnchanged) {
    for (auto rule : {Round_To_Division, Truncate_To_Division, Ceiling_To_Division}) {
        // 9/8 and 3/2 fit, 4/1 (4.0e9 steps) does not.
        Scale s = Make("9/8 3/2 4/1");
        EXPECT_ANY_THROW(rule(s, Grid(2.0e9)));
        EXPECT_EQ(Show(s), "1/1 9/8 3/2 4/1");
    }
    Scale s = Make("9/8 3/2 3/1");
    Rounding_Context c = Grid(2.0e9);
    EXPECT_ANY_THROW(Map_By_Patent_Val(s, c));
    EXPECT_EQ(Show(s), "1/1 9/8 3/2 3/1");
    EXPECT_TRUE(c.Consistent);
}

TEST(BestFitToDivision, APeriodOffTheGridFailsAndTheScaleStays) {
    Scale s = Make("5/4 3/2 3/1");
    EXPECT_ORVEL_ERROR(Best_Fit_To_Division(s, Grid(12.0, false, 3)), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:2451");
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 3/1");
    EXPECT_THROW(Best_Fit_To_Division(s, Grid(12.0, false, 0)), CONSTRAINT_ERROR);
}

TEST(BestFitToDivision, DegreesGoToTheGridAndThePeriodStays) {
    Scale s = Make("5/4 3/2 2/1");
    Best_Fit_To_Division(s, Grid(12.0, false, 3));
    EXPECT_EQ(Show(s), "1/1 400.000 700.000 2/1");
    EXPECT_TRUE(Scale_Bounded::Pitch_Of(s, 3).Is_Rational());

    // A scale lying a third of a step above the grid: the search ends on the steps below, and
    // the interval of equivalence keeps its real pitch.
    s = Make("133.333 233.333 333.333 1200.0");
    Best_Fit_To_Division(s, Grid(12.0, false, 4));
    EXPECT_EQ(Show(s), "1/1 100.000 200.000 300.000 1200.000");

    // Exact octaves inside the scale stay with Keep_Octaves.
    s = Make("3/2 2/1 3/1 4/1");
    Best_Fit_To_Division(s, Grid(12.0, true, 4));
    EXPECT_EQ(Show(s), "1/1 700.000 2/1 1900.000 4/1");
}

TEST(MapByPatentVal, NearestStepOrTheValsStep) {
    // 45/32: 2 * 19 + 28 - 5 * 12 = 6 steps, its nearest step too.
    Scale s = Make("45/32 2/1");
    Rounding_Context c = Grid(12.0);
    Map_By_Patent_Val(s, c);
    EXPECT_EQ(Show(s), "1/1 600.000 2/1");
    EXPECT_TRUE(c.Consistent);

    // 13/11 lies nearest to 3 steps (289 cents), but its patent val gives 44 - 42 = 2.
    s = Make("13/11 45/32 2/1");
    c = Grid(12.0);
    Map_By_Patent_Val(s, c);
    EXPECT_EQ(Show(s), "1/1 200.000 600.000 2/1");
    EXPECT_FALSE(c.Consistent);

    // Real pitches go to their nearest step; exact octaves always stay.
    s = Make("290.0 4/1");
    c = Grid(12.0);
    Map_By_Patent_Val(s, c);
    EXPECT_EQ(Show(s), "1/1 300.000 4/1");
    EXPECT_TRUE(c.Consistent);
}

TEST(KeyDeviation, MeanForEqualCountsSumOtherwise) {
    const Scale r = Make("200.0 400.0 1200.0");
    const Scale t = Make("210.0 370.0 1200.0");
    // Equal counts: the mean of 10, 30 and 0 cents, or the root of the mean of their squares.
    EXPECT_NEAR(1200.0 * Key_Deviation({r, t, 3, 3, false}), 40.0 / 3, 1.0e-9);
    EXPECT_NEAR(1200.0 * Key_Deviation({r, t, 3, 3, true}), std::sqrt(1000.0 / 3), 1.0e-9);
    // Different counts: deviations from the nearest reference degree in any period, summed.
    const Scale u = Make("180.0 1390.0");
    EXPECT_NEAR(1200.0 * Key_Deviation({r, u, 3, 2, false}), 20.0 + 10.0, 1.0e-9);
    EXPECT_NEAR(1200.0 * 1200.0 * Key_Deviation({r, u, 3, 2, true}), 400.0 + 100.0, 1.0e-6);
    const Scale empty(10);
    EXPECT_THROW(Key_Deviation({empty, empty, 0, 0, false}), Scale_Utilities::ARGUMENT_ERROR);
}
