// The beating pitches of the Show Beats dialog, computed without a window: the two lines for each
// unit and degree (degrees beyond the scale count whole periods), the prompts for what is not
// typed yet, the errors for what does not read, and the values that APPEND/LINE is given.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "handlers/analyse/beating_pitches.hpp"
#include "support/scale_text.hpp"

namespace {

using Beating_Pitches::Compute;
using Beating_Pitches::Outcome;
using Beating_Pitches::Rate_Unit;

constexpr double Base = 261.6255653005986;

class Beating_Pitches_Test : public ::testing::Test {
protected:
    void SetUp() override { Scale_Desktop::Initialize(); }
};

TEST_F(Beating_Pitches_Test, TheLinesOfEachUnitAndDegree) {
    const Scale_Bounded::Scale scale = Scale_Text::Make("9/8 5/4 2/1");
    const Scale_Bounded::Scale empty = Scale_Text::Make("");
    struct Case {
        const Scale_Bounded::Scale* scale;
        int32_t degree;
        const char* intervals;
        const char* rate;
        Rate_Unit unit;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        // The just interval itself at 0 Hz, above and below 1/1.
        {&empty, 0, "3/2", "0", Rate_Unit::Hertz, "0.0: 701.95500087 cents", "0.0: -701.95500087 cents"},
        {&scale, 0, "3/2", "0.0", Rate_Unit::Hertz, "0.0: 701.95500087 cents", "0.0: -701.95500087 cents"},
        // A negative rate: flatter than just above, and the lower pitch higher than just.
        {&empty, 0, "3/2", "-2", Rate_Unit::Hertz, "0.0: 697.53789038 cents", "0.0: -695.35039461 cents"},
        // A chord gives the intervals above its root, in order.
        {&empty, 0, "4:5:6", "0", Rate_Unit::Hertz, "0.0: 386.31371386 cents 701.95500087 cents",
         "0.0: -386.31371386 cents -701.95500087 cents"},
        // Degree 1 (9/8): one base frequency in Hertz is the rate 1; relative 1 and 100 percent are
        // the rate of the pitch, 1.125.
        {&scale, 1, "3/2", "261.6255653005986", Rate_Unit::Hertz, "203.9: 1355.13962033 cents", "203.9: -1515.64128700 cents"},
        {&scale, 1, "3/2", "1", Rate_Unit::Relative, "203.9: 1403.91000173 cents", "203.9: -1698.04499913 cents"},
        {&scale, 1, "3/2", "100", Rate_Unit::Percent, "203.9: 1403.91000173 cents", "203.9: -1698.04499913 cents"},
        {&scale, 1, "3/2", "1/1", Rate_Unit::Relative, "203.9: 1403.91000173 cents", "203.9: -1698.04499913 cents"},
        // Beyond the scale: whole periods.
        {&scale, 4, "3/2", "0", Rate_Unit::Hertz, "1403.9: 2105.86500260 cents", "1403.9: 701.95500087 cents"},
        {&scale, -1, "3/2", "0", Rate_Unit::Hertz, "-813.7: -111.73128527 cents", "-813.7: -1515.64128700 cents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.intervals) + " at " + std::to_string(c.degree) + " rate " + c.rate);
        const Beating_Pitches::Result result = Compute(*c.scale, c.degree, c.intervals, c.rate, c.unit, Base);
        ASSERT_EQ(result.outcome, Outcome::Lines);
        EXPECT_EQ(result.Upper_Line(), c.upper);
        EXPECT_EQ(result.Lower_Line(), c.lower);
        EXPECT_EQ(result.Message(), "");
    }
}

TEST_F(Beating_Pitches_Test, WhatIsNotTypedOrDoesNotReadGivesItsMessage) {
    const Scale_Bounded::Scale scale = Scale_Text::Make("9/8 5/4 2/1");
    struct Case {
        const char* intervals;
        const char* rate;
        Rate_Unit unit;
        Outcome outcome;
        const char* message;
    };
    const Case cases[] = {
        {"", "", Rate_Unit::Hertz, Outcome::No_Intervals, "Please enter just interval(s) in Parameter"},
        {"  ", "1", Rate_Unit::Hertz, Outcome::No_Intervals, "Please enter just interval(s) in Parameter"},
        {"3/2", "", Rate_Unit::Hertz, Outcome::No_Rate, "Enter a beat frequency"},
        {"3/2", " ", Rate_Unit::Percent, Outcome::No_Rate, "Enter a beat frequency"},
        // An interval in cents is no ratio.
        {"700.0", "0", Rate_Unit::Hertz, Outcome::Illegal, "Illegal beat frequency or intervals"},
        {"3/2 700.0", "0", Rate_Unit::Hertz, Outcome::Illegal, "Illegal beat frequency or intervals"},
        {"3/2 x", "0", Rate_Unit::Hertz, Outcome::Illegal, "Illegal beat frequency or intervals"},
        {"(3/2", "0", Rate_Unit::Hertz, Outcome::Illegal, "Illegal beat frequency or intervals"},
        {",", "0", Rate_Unit::Hertz, Outcome::Illegal, "Illegal beat frequency or intervals"},
        {"3/2", "fast", Rate_Unit::Hertz, Outcome::Illegal, "Illegal beat frequency or intervals"},
        {"3/2", "1/0", Rate_Unit::Hertz, Outcome::Illegal, "Illegal beat frequency or intervals"},
        // A rate so fast that the lower pitch would not be positive: (1 x 2 - 5) / 3.
        {"3/2", "5", Rate_Unit::Relative, Outcome::Illegal, "Illegal beat frequency or intervals"},
        // One beyond every finite pitch.
        {"3/2", "1e308", Rate_Unit::Relative, Outcome::Illegal, "Illegal beat frequency or intervals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.intervals + "' rate '" + c.rate + "'");
        const Beating_Pitches::Result result = Compute(scale, 0, c.intervals, c.rate, c.unit, Base);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.Message(), c.message);
        EXPECT_TRUE(result.upper.empty());
        EXPECT_TRUE(result.lower.empty());
    }
}

TEST_F(Beating_Pitches_Test, PitchMemoriesReadAsIntervals) {
    // Pitch memory 0 holds 3/2 at start.
    const Beating_Pitches::Result result = Compute(Scale_Text::Make(""), 0, "$0", "0", Rate_Unit::Hertz, Base);
    ASSERT_EQ(result.outcome, Outcome::Lines);
    EXPECT_EQ(result.Upper_Line(), "0.0: 701.95500087 cents");
}

TEST_F(Beating_Pitches_Test, TheUpperValuesGoWithoutTheDegreeAndTheUnit) {
    // On a 5-tone equal scale, 3/2 at degree 1 (240 cents): the values are those of the pitches
    // above 1/1, not of the interval above the degree.
    Scale_Bounded::Scale five = Scale_Text::Make("240.0 480.0 720.0 960.0 2/1");
    const Beating_Pitches::Result result = Compute(five, 1, "3/2 5/4", "0", Rate_Unit::Hertz, Base);
    ASSERT_EQ(result.outcome, Outcome::Lines);
    EXPECT_EQ(result.Upper_Line(), "240.0: 941.95500087 cents 626.31371386 cents");
    EXPECT_EQ(result.Upper_Values(), "941.95500087 626.31371386");
    // A negative value keeps its sign.
    const Beating_Pitches::Result lower = Compute(five, -5, "3/2", "0", Rate_Unit::Hertz, Base);
    EXPECT_EQ(lower.Upper_Values(), "-498.04499913");
}

TEST_F(Beating_Pitches_Test, ALongLineIsKeptWhole) {
    std::string intervals;
    for (int k = 2; k < 40; ++k) intervals += std::to_string(k + 1) + "/" + std::to_string(k) + " ";
    const Beating_Pitches::Result result = Compute(Scale_Text::Make(""), 0, intervals, "0", Rate_Unit::Hertz, Base);
    ASSERT_EQ(result.outcome, Outcome::Lines);
    EXPECT_EQ(result.upper.size(), 38u);
    EXPECT_GT(result.Upper_Line().size(), 256u);
    EXPECT_TRUE(result.Upper_Line().ends_with(" 43.83105123 cents")) << result.Upper_Line();  // 40/39
}

TEST_F(Beating_Pitches_Test, TheDegreeIsTheNearestIntegerHalvesAwayFromZero) {
    const struct {
        double value;
        int32_t degree;
    } cases[] = {{0.0, 0},
                 {2.5, 3},
                 {-2.5, -3},
                 {2.49, 2},
                 {-0.4, 0},
                 {1e12, std::numeric_limits<int32_t>::max()},
                 {-1e12, std::numeric_limits<int32_t>::min()}};
    for (const auto& c : cases) EXPECT_EQ(Beating_Pitches::Nearest_Degree(c.value), c.degree) << c.value;
}

}  // namespace
