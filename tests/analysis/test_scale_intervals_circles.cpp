// The walk of the best approximations of an interval through the degrees of a scale.
#include <gtest/gtest.h>

#include <string>

#include "analysis/scale_intervals_circles.hpp"
#include "support/scale_text.hpp"

namespace {

// N equal steps of the octave, in cents.
Scale_Bounded::Scale Equal(int n) {
    std::string degrees;
    for (int d = 1; d < n; ++d) degrees += std::to_string(1200.0 * d / n) + " ";
    return Scale_Text::Make(degrees + "2/1");
}

}  // namespace

TEST(ScaleIntervalsCircles, BestIntervalsFormACircle) {
    const Pitches::Pitch fifth = Pitches::From_Float(1.5);
    // 0 7 2 9 ... 5 and back to 0.
    EXPECT_TRUE(Scale_Intervals::Best_Intervals_Form_Circle(Equal(12), fifth).Closed);
    // In 10 equal steps the best fifth spans 6: 0 6 2 8 4 0 closes after five degrees.
    const Scale_Intervals::Circle_Walk ten = Scale_Intervals::Best_Intervals_Form_Circle(Equal(10), fifth);
    EXPECT_FALSE(ten.Closed);
    EXPECT_EQ(ten.Degree, 0);
    EXPECT_TRUE(Scale_Intervals::Best_Intervals_Form_Circle(Equal(7), fifth).Closed);
    // The Pythagorean heptatonic: C G D A E B, and the best fifth above B is G again (degree 4).
    const Scale_Intervals::Circle_Walk pythagorean = Scale_Intervals::Best_Intervals_Form_Circle(
        Scale_Text::Make("9/8 81/64 4/3 3/2 27/16 243/128 2/1"), fifth);
    EXPECT_FALSE(pythagorean.Closed);
    EXPECT_EQ(pythagorean.Degree, 4);
    // Major thirds in 12: 0 4 8 0.
    EXPECT_FALSE(Scale_Intervals::Best_Intervals_Form_Circle(Equal(12), Pitches::From_Float(1.25)).Closed);
    EXPECT_FALSE(Scale_Intervals::Best_Intervals_Form_Circle(Scale_Text::Make("2/1"), fifth).Closed);
}
