// Permuting the steps of a scale.
#include <gtest/gtest.h>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using Scale_Manipulations::Permute_Scale;
using Scale_Text::Make;
using Scale_Text::Show;

// All calls work on one scale, so each count starts where the last call left off: from the third
// arrangement to the fourth, third, third, sixth and first.
TEST(PermuteScale, StepsToTheNextOrPreviousArrangementOfTheSteps) {
    Scale_Bounded::Scale s = Make("9/8 5/4 2/1");  // steps 9/8 10/9 8/5
    Permute_Scale(s, 1);
    // The steps are now 9/8 8/5 10/9. Multiplied up they give 9/8, 9/5 and 2/1, so the period is
    // the same in any arrangement.
    EXPECT_EQ(Show(s), "1/1 9/8 9/5 2/1");
    Permute_Scale(s, -1);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
    Permute_Scale(s, 0);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
    // In the order of sizes the arrangements run 10/9 9/8 8/5, 10/9 8/5 9/8, 9/8 10/9 8/5 (the
    // scale), 9/8 8/5 10/9, 8/5 10/9 9/8, 8/5 9/8 10/9.
    Permute_Scale(s, 3);
    EXPECT_EQ(Show(s), "1/1 8/5 9/5 2/1");
    Permute_Scale(s, -5);
    EXPECT_EQ(Show(s), "1/1 10/9 5/4 2/1");
}

TEST(PermuteScale, RunningOutLeavesTheScaleAsItWas) {
    Scale_Bounded::Scale s = Make("8/5 9/5 2/1");  // steps 8/5 9/8 10/9: the last arrangement
    // A plain try block, because the message is checked as well as the type.
    try {
        Permute_Scale(s, 1);
        ADD_FAILURE() << "no exception";
    } catch (const Scale_Manipulations::NO_MORE_PERMUTATIONS& e) {
        EXPECT_EQ(e.Message(), "scale_manipulations:3105");
    }
    EXPECT_EQ(Show(s), "1/1 8/5 9/5 2/1");
    Scale_Bounded::Scale t = Make("9/8 5/4 2/1");
    // Three arrangements follow this one and two precede it, so 6 and -3 run out partway and must
    // leave no partial move.
    EXPECT_THROW(Permute_Scale(t, 6), Scale_Manipulations::NO_MORE_PERMUTATIONS);
    EXPECT_EQ(Show(t), "1/1 9/8 5/4 2/1");
    EXPECT_THROW(Permute_Scale(t, -3), Scale_Manipulations::NO_MORE_PERMUTATIONS);
    EXPECT_EQ(Show(t), "1/1 9/8 5/4 2/1");
}
