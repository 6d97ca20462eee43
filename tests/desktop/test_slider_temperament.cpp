// The computations of the temperament-by-sliders window: slider values of degree sizes in both
// display modes and back, the ranges, the chain's texts (pair of equal temperaments, steps,
// well-formedness), the order test, the deviation guard, and the reading of a scale slot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "desktop/slider_temperament.hpp"
#include "model/scale_math.hpp"
#include "support/scale_text.hpp"

namespace {

using namespace Slider_Temperament;
using Scale_Text::Make;
using Scale_Text::Show;

// Sizes in these tests are in octaves, so 0.585 here stands for 701.955 cents, and 1200 times a
// size gives its cents.
const double Fifth = std::log2(1.5);

class Slider_Temperament_Test : public ::testing::Test {
protected:
    // The notation is shared state. Setting it before each test keeps the expected note names,
    // such as "G" and "Abb", independent of whatever ran earlier.
    void SetUp() override {
        Scale_Desktop::Initialize();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
    }
    // Period and generator are pitch texts, so a ratio such as "3/2" and a cents value such as
    // "700.0" both work. The last argument counts the generators laid below 1/1; the rest of the
    // chain goes upward.
    static Scale_Bounded::Scale Chain(int32_t size, const char* period, int32_t degree, const char* generator, int32_t down) {
        Scale_Bounded::Scale s(1200);
        Build_Chain(s, size, Pitches::Value(period), degree, Pitches::Value(generator), down);
        return s;
    }
};

TEST_F(Slider_Temperament_Test, SliderValuesFollowTheModeAndStopAtTheRangeEnds) {
    struct Case {
        double x;
        int32_t i;
        double period;
        bool deviation;
        double value;
    };
    // Degree 7 of 12 has its equal-step place at 700 cents. A size of 0.75 is 900 cents, 200 too
    // high, and is held to 100; 0.40 is 480 cents, 220 too low, and is held to -100.
    const std::vector<Case> cases = {
        // Deviation from degree i's equal-step place, held to one step (100 cents) either way.
        {7.0 / 12.0, 7, 1.0, true, 0.0},
        {Fifth, 7, 1.0, true, 1200.0 * Fifth - 700.0},
        {0.75, 7, 1.0, true, 100.0},
        {0.40, 7, 1.0, true, -100.0},
        {8.0 / 12.0, 7, 1.0, true, 100.0},  // exactly on the bound: stays
        // Absolute sizes, held to 0 .. 1200 P.
        {Fifth, 7, 1.0, false, 1200.0 * Fifth},
        {1.5, 7, 1.0, false, 1200.0},
        {-0.1, 7, 1.0, false, 0.0},
        {0.0, 7, 1.0, false, 0.0},
        // A period below 1/1: the mirror image.
        {-0.3, 3, -1.0, false, -360.0},
        {-1.5, 3, -1.0, false, -1200.0},
        {0.2, 3, -1.0, false, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Slider_Value(c.x, c.i, c.period, 12, c.deviation), c.value, 1e-9) << c.x << " " << c.deviation;
        const double v = Slider_Value(c.x, c.i, c.period, 12, c.deviation);
        // Only a value short of the bound can be turned back. A held one has lost its size: 0.75
        // gives 100, which would come back as 800 cents, not 900. The limit of 99 keeps clear of
        // rounding at 100.
        if (std::fabs(v) < 99.0 && c.deviation) {
            EXPECT_NEAR(Slider_Size(v, c.i, c.period, 12, true), c.x, 1e-12);
        }
    }
    // The absolute mode is skipped by the round trip above, so its way back is checked here:
    // 701.955 / 1200 = 0.5849625.
    EXPECT_NEAR(Slider_Size(701.955, 7, 1.0, 12, false), 0.58496250, 1e-8);
}

TEST_F(Slider_Temperament_Test, RangesAreOneEqualStepOrTheWholePeriod) {
    // One step of 12 is 1200 / 12 = 100 cents. The lower bound stays below the upper one for a
    // negative period too, which gives -1200 to 0 and not 0 to -1200.
    const std::vector<std::tuple<double, bool, double, double>> cases = {
        {1.0, true, -100.0, 100.0}, {1.0, false, 0.0, 1200.0}, {-1.0, false, -1200.0, 0.0}, {-1.0, true, -100.0, 100.0}};
    for (const auto& [period, deviation, lower, upper] : cases) {
        const Range range = Slider_Range(period, 12, deviation);
        EXPECT_DOUBLE_EQ(range.Lower, lower) << period << deviation;
        EXPECT_DOUBLE_EQ(range.Upper, upper) << period << deviation;
    }
}

TEST_F(Slider_Temperament_Test, TheChainOfPureFifthsDescribesItself) {
    // Eleven fifths are stacked upward and brought back within the octave. Fifth number k lands on
    // degree 7k mod 12, so the seventh, 2187/2048, becomes degree 1.
    const Scale_Bounded::Scale twelve = Chain(12, "2/1", 7, "3/2", 0);
    EXPECT_EQ(Show(twelve), "1/1 2187/2048 9/8 19683/16384 81/64 177147/131072 729/512 3/2 6561/4096 27/16 59049/32768 243/128 2/1");
    EXPECT_TRUE(Degrees_In_Order(twelve, 1.0));
    // The two step sizes fill the octave: 7 x 90.225 + 5 x 113.685 = 1200 cents. When all steps
    // are equal, as in the chain of 100.0 below, the text has one size and no count.
    EXPECT_EQ(Steps_Text(twelve), "Steps:  256/243 & 2187/2048  7s+5L");
    EXPECT_EQ(Et_Pair_Text(1.0, Fifth), "ET pair: 12&41");
    EXPECT_EQ(Steps_Text(Chain(12, "2/1", 1, "100.0", 0)), "Step:  100.000");
    EXPECT_EQ(Number_Up_Text(11), "Number up: 11");
    EXPECT_EQ(Degree_Text(7, Pitches::Value("3/2")), "degree 7:  G    Abb");
    // A generator far from its equal-step place: the degrees no longer rise.
    EXPECT_FALSE(Degrees_In_Order(Chain(12, "2/1", 7, "800.0", 0), 1.0));
}

TEST_F(Slider_Temperament_Test, TheTonesTextNamesTheNearestWellFormedSize) {
    // The number after "gen" is the generator's place in the suggested size: 10/17 = 0.588 and 4/7
    // = 0.571 both lie near the fifth's 0.585.
    const std::vector<std::tuple<double, int32_t, std::string>> cases = {
        {Fifth, 12, "tones (well-formed)"},
        {Fifth, 13, "tones (next WF: 17, gen = 10)"},
        {Fifth, 7, "tones (well-formed)"},
        {Fifth, 6, "tones (next WF: 7, gen = 4)"},
        {std::log2(4.0 / 3.0), 12, "tones (well-formed)"},
        // Half the period ends the expansion at 1/2: the last well-formed size.
        {0.5, 5, "tones (last WF: 2, gen = 1)"},
        {0.5, 2, "tones (well-formed)"},
    };
    for (const auto& [ratio, size, text] : cases) EXPECT_EQ(Tones_Text(ratio, size), text) << ratio << " " << size;
    // The ratio is a fraction of the period. One above 1 or below 0 raises an exception and gives
    // no text.
    EXPECT_THROW(Tones_Text(1.2, 12), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(Tones_Text(-0.1, 12), Math_Exceptions::ARGUMENT_ERROR);
}

TEST_F(Slider_Temperament_Test, NoPairForAGeneratorTheRoutineRefuses) {
    // Unlike Tones_Text, the pair's text reports a generator it can't use by being empty, so a
    // caller needs no handler here.
    EXPECT_EQ(Et_Pair_Text(1.0, 0.0), "");
    EXPECT_EQ(Et_Pair_Text(1.0, 1.5), "");
}

TEST_F(Slider_Temperament_Test, TheDeviationGuardFindsADegreeAWholeStepAway) {
    // Each pure fifth adds 1.955 cents of deviation, so the eleventh is 21.5 cents away, well
    // inside the 100 of one step.
    EXPECT_FALSE(Leaves_Equal_Steps(Chain(12, "2/1", 7, "3/2", 0), 12, 1.0));
    EXPECT_FALSE(Leaves_Equal_Steps(Chain(12, "2/1", 7, "700.0", 3), 12, 1.0));
    // Here each generator adds 40 cents, so the third one is already 120 cents from its place.
    EXPECT_TRUE(Leaves_Equal_Steps(Chain(12, "2/1", 7, "740.0", 0), 12, 1.0));
}

TEST_F(Slider_Temperament_Test, ReadingAScaleGivesDegreeModeGeneratorAndDownCount) {
    struct Case {
        const char* name;
        const char* degrees;
        int32_t degree;
        bool deviation;
        const char* generator;
        int32_t down;
    };
    // In the D flat to F sharp row, six fourths below 1/1, five above and 1/1 itself make the
    // twelve notes. A scale without a single generator reads as degree 0, an empty text and the
    // absolute mode.
    const std::vector<Case> cases = {
        {"12-ET", "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1", 1, true, "100.00000", 0},
        {"Pythagorean D flat to F sharp",
         "256/243 9/8 32/27 81/64 4/3 729/512 3/2 128/81 27/16 16/9 243/128 2/1", 5, false, "4/3", 6},
        {"Lydian", "9/8 81/64 4/3 3/2 27/16 243/128 2/1", 3, false, "4/3", 5},
        {"no Myhill property", "9/8 5/4 4/3 3/2 5/3 15/8 2/1", 0, false, "", 0},
    };
    for (const Case& c : cases) {
        Scale_Bounded::Copy(Make(c.degrees), Scale_Desktop::Slot(0));
        const Scale_Reading reading = Read_Scale(0);
        EXPECT_EQ(reading.Size, Scale_Bounded::Length(Scale_Desktop::Slot(0))) << c.name;
        EXPECT_EQ(reading.Period_Text, "2/1") << c.name;
        EXPECT_EQ(reading.Degree, c.degree) << c.name;
        EXPECT_EQ(reading.Deviation, c.deviation) << c.name;
        EXPECT_EQ(reading.Generator_Text, c.generator) << c.name;
        EXPECT_EQ(reading.Down, c.down) << c.name;
        // Only the two chains of fourths are rebuilt. The last row has no generator to build from,
        // and the 12-ET row reads as degree 1.
        if (c.degree > 1) {
            // The reading rebuilds the same scale.
            const Scale_Bounded::Scale again = Chain(reading.Size, "2/1", reading.Degree, c.generator, reading.Down);
            EXPECT_EQ(Show(again), Show(Scale_Desktop::Slot(0))) << c.name;
        }
    }
}

}  // namespace
