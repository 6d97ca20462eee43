// Propriety, constant structure and the sum-free test.
#include <gtest/gtest.h>

#include <string>

#include "analysis/scale_intervals_structure.hpp"
#include "model/scale_utilities.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Intervals;
using Scale_Text::Make;

namespace {

Scale_Bounded::Scale Equal(int n) {
    Scale_Bounded::Pitch_Array steps(1, n);
    for (int k = 1; k <= n; ++k) steps(k) = Pitches::From_Octaves(1.0 / n);
    Scale_Bounded::Scale s(1200);
    Scale_Utilities::Set_From_Steps(steps, s);
    return s;
}

}  // namespace

TEST(ScaleStructure, Propriety) {
    EXPECT_TRUE(Is_Proper(Equal(12)));
    EXPECT_TRUE(Is_Proper(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1")));  // just major
    // Pythagorean diatonic: the augmented fourth 729/512 exceeds the diminished fifth 1024/729.
    EXPECT_FALSE(Is_Proper(Make("9/8 81/64 4/3 3/2 27/16 243/128 2/1")));
    EXPECT_TRUE(Is_Proper(Make("3/2")));
    EXPECT_TRUE(Is_Proper(Make("")));
    // Equal sizes in neighbouring classes are allowed: steps 2 2 4 of 8 equal parts, where the
    // largest step and the smallest two-step interval are both 4 parts.
    EXPECT_TRUE(Is_Proper(Make("300.0 600.0 1200.0")));
    // A step of 3/2 is larger than the two-step interval 16/15 * 9/8.
    EXPECT_FALSE(Is_Proper(Make("16/15 6/5 9/5 2/1")));
}

TEST(ScaleStructure, ConstantStructure) {
    EXPECT_TRUE(Is_Constant_Structure(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1")));
    EXPECT_TRUE(Is_Constant_Structure(Equal(12)));
    // 4/3 is a step (3/2 to 2/1) and a two-step interval (1/1 to 4/3).
    EXPECT_FALSE(Is_Constant_Structure(Make("9/8 4/3 3/2 2/1")));
    // Below three and above 150 notes there is no test.
    EXPECT_TRUE(Is_Constant_Structure(Make("9/8 2/1")));
    Scale_Bounded::Scale big = Equal(151);
    EXPECT_TRUE(Is_Constant_Structure(big));
}

TEST(ScaleStructure, SumFree) {
    auto pitches = [](const std::string& text) { return Scale_Bounded::To_Array(Make(text)); };
    EXPECT_TRUE(Is_Sum_Free(pitches("3/2")));
    EXPECT_TRUE(Is_Sum_Free(pitches("")));
    EXPECT_TRUE(Is_Sum_Free(pitches("5/4 3/2 7/4")));
    // 9/8 * 4/3 = 3/2 is in the list (positions 1 and 2, distance 1).
    EXPECT_FALSE(Is_Sum_Free(pitches("9/8 4/3 3/2")));
    // A pair whose first position lies below the distance is not tried: 9/8 * 4/3 with g = 2.
    EXPECT_TRUE(Is_Sum_Free(pitches("9/8 7/4 4/3 3/2")));
}
