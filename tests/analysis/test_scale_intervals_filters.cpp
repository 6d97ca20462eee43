// The structural predicates by which the directory listings select scale files.
#include <gtest/gtest.h>

#include <string>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_filters.hpp"
#include "support/scale_text.hpp"

using Scale_Text::Make;

namespace {

// N equal steps of the octave, in cents.
Scale_Bounded::Scale Equal(int n) {
    std::string degrees;
    for (int d = 1; d < n; ++d) degrees += std::to_string(1200.0 * d / n) + " ";
    return Make(degrees + "2/1");
}

const std::string Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";
const std::string Pythagorean = "9/8 81/64 4/3 3/2 27/16 243/128 2/1";
// Four quarter-comma fifths from C, then 698, 698, 703, 703, 702, 702, 702 and 705.686 cents
// around the circle: a temperament ordinaire, no well-temperament (its last fifth is wide).
const std::string Ordinaire =
    "85.313713865 193.156856932 290.313713865 386.313713865 494.313713865 582.313713865 696.578428466 "
    "788.313713865 889.735285399 992.313713865 1084.313713865 2/1";

}  // namespace

TEST(ScaleIntervalsFilters, WellTemperamentAndTemperamentOrdinaire) {
    const Scale_Intervals::Well_Temperament et = Scale_Intervals::Is_Well_Temperament(Equal(12));
    EXPECT_TRUE(et.Well);
    EXPECT_EQ(et.Fifth_Sizes, 1);
    EXPECT_TRUE(et.Monotonic_Thirds);
    EXPECT_FALSE(Scale_Intervals::Is_Temperament_Ordinaire(Equal(12)));  // fifths above 1.4969

    EXPECT_FALSE(Scale_Intervals::Is_Well_Temperament(Make(Ordinaire)).Well);
    EXPECT_TRUE(Scale_Intervals::Is_Temperament_Ordinaire(Make(Ordinaire)));

    // Pythagorean twelve: eleven pure fifths and a wolf.
    const auto pythagorean12 =
        Make("256/243 9/8 32/27 81/64 4/3 729/512 3/2 128/81 27/16 16/9 243/128 2/1");
    const Scale_Intervals::Well_Temperament wolf = Scale_Intervals::Is_Well_Temperament(pythagorean12);
    EXPECT_FALSE(wolf.Well);
    EXPECT_EQ(wolf.Fifth_Sizes, 2);
    // Not twelve notes, or not the octave as period.
    EXPECT_EQ(Scale_Intervals::Is_Well_Temperament(Equal(19)).Fifth_Sizes, 0);
    EXPECT_FALSE(Scale_Intervals::Is_Well_Temperament(Make("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 "
                                                            "900.0 1000.0 1100.0 1201.0"))
                     .Well);
    EXPECT_FALSE(Scale_Intervals::Is_Temperament_Ordinaire(Make(Just_Major)));
}

TEST(ScaleIntervalsFilters, TrivalenceAndSuperparticularSteps) {
    EXPECT_TRUE(Scale_Intervals::Is_Trivalent(Make(Just_Major)));
    EXPECT_FALSE(Scale_Intervals::Is_Trivalent(Make(Pythagorean)));  // two sizes of step
    EXPECT_FALSE(Scale_Intervals::Is_Trivalent(Equal(12)));
    EXPECT_FALSE(Scale_Intervals::Is_Trivalent(Make("2/1")));

    EXPECT_TRUE(Scale_Intervals::Steps_Superparticular(Make(Just_Major), 1));
    EXPECT_FALSE(Scale_Intervals::Steps_Superparticular(Make(Pythagorean), 1));  // 256/243
    EXPECT_TRUE(Scale_Intervals::Steps_Superparticular(Make("5/3 7/3"), 2));      // 5/3 and 7/5: K = 2
    // The steps of a sorted copy count: 3/2 then 5/4 is 5/4, 6/5, 4/3.
    EXPECT_TRUE(Scale_Intervals::Steps_Superparticular(Make("3/2 5/4 2/1"), 1));
    EXPECT_FALSE(Scale_Intervals::Steps_Superparticular(Make(""), 1));
    EXPECT_THROW(Scale_Intervals::Steps_Superparticular(Equal(12), 1), Scale_Intervals::ARGUMENT_ERROR);
}

TEST(ScaleIntervalsFilters, HarmonicAndSubharmonicSegments) {
    const auto harmonics = Make("9/8 5/4 11/8 3/2 13/8 7/4 15/8 2/1");
    const Scale_Intervals::Harmonic_Segment up = Scale_Intervals::Longest_Harmonic_Segment(harmonics, false);
    EXPECT_EQ(up.Start, 0);
    EXPECT_EQ(up.Length, 8);
    EXPECT_LT(Scale_Intervals::Longest_Harmonic_Segment(harmonics, true).Length, 8);

    // Over the common numerator 16: 15 14 ... 8. The second period's numbers are halves, which
    // end the walk.
    const auto subharmonics = Make("16/15 8/7 16/13 4/3 16/11 8/5 16/9 2/1");
    const Scale_Intervals::Harmonic_Segment down = Scale_Intervals::Longest_Harmonic_Segment(subharmonics, true);
    EXPECT_EQ(down.Start, 0);
    EXPECT_EQ(down.Length, 8);
    EXPECT_LT(Scale_Intervals::Longest_Harmonic_Segment(subharmonics, false).Length, 8);

    // The just major scale holds the run 8:9:10 (1/1 9/8 5/4) and no longer one.
    EXPECT_EQ(Scale_Intervals::Longest_Harmonic_Segment(Make(Just_Major), false).Length, 2);
    EXPECT_THROW(Scale_Intervals::Longest_Harmonic_Segment(Equal(5), false), Scale_Intervals::ARGUMENT_ERROR);
}

TEST(ScaleIntervalsFilters, BestIntervalsFormACircle) {
    const Pitches::Pitch fifth = Pitches::From_Float(1.5);
    EXPECT_TRUE(Scale_Intervals::Best_Intervals_Form_Circle(Equal(12), fifth).Closed);
    // In 10 equal steps the best fifth spans 6: 0 6 2 8 4 0 closes after five degrees.
    const Scale_Intervals::Circle_Walk ten = Scale_Intervals::Best_Intervals_Form_Circle(Equal(10), fifth);
    EXPECT_FALSE(ten.Closed);
    EXPECT_EQ(ten.Degree, 0);
    EXPECT_TRUE(Scale_Intervals::Best_Intervals_Form_Circle(Equal(7), fifth).Closed);
    EXPECT_FALSE(Scale_Intervals::Best_Intervals_Form_Circle(Make("2/1"), fifth).Closed);
}
