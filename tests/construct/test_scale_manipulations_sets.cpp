// Scales as sets of pitches: union, common and uncommon degrees, extension over further periods,
// and a second scale as the model of the first.
#include <gtest/gtest.h>

#include "construct/scale_manipulations.hpp"
#include "model/scale_utilities.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using Scale_Bounded::Scale;
using Scale_Text::Make;
using Scale_Text::Show;

TEST(MergeScales, UnionSortedWithoutDuplicates) {
    Scale s = Make("9/8 5/4 3/2 2/1");
    Scale_Manipulations::Merge_Scales(s, s);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 3/2 2/1");
    // The largest pitch of either scale becomes the period.
    s = Make("9/8 3/2 2/1");
    Scale_Manipulations::Merge_Scales(s, Make("5/4 3/1"));
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 3/2 2/1 3/1");
    // Of a real and an exact 3/2 the exact one stays.
    s = Make("3/2 2/1");
    Scale_Bounded::Set_Pitch(s, 1, Pitches::To_Float_Pitch(Scale_Bounded::Pitch_Of(s, 1)));
    ASSERT_EQ(Show(s), "1/1 701.955 2/1");
    Scale_Manipulations::Merge_Scales(s, Make("3/2"));
    EXPECT_EQ(Show(s), "1/1 3/2 2/1");
    // Beyond the capacity: nothing changes.
    Scale small(3);
    Scale_Bounded::Copy(Make("9/8 5/4 2/1"), small);
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Merge_Scales(small, Make("4/3")), Scale_Bounded::OVERFLOW, "scale_bounded:205");
    EXPECT_EQ(Show(small), "1/1 9/8 5/4 2/1");
}

TEST(KeepAndRemoveCommon, DegreesSharedOrNot) {
    Scale s = Make("9/8 5/4 3/2 2/1");
    Scale_Manipulations::Keep_Common(s, Make("5/4 2/1 3/1"));
    EXPECT_EQ(Show(s), "1/1 5/4 2/1");
    // Nothing in common: the scale empties.
    s = Make("9/8 5/4 3/2 2/1");
    Scale_Manipulations::Keep_Common(s, Make("7/4 3/1"));
    EXPECT_EQ(s.Count(), 0);
    // Removing 2/1 makes the highest remaining degree the period.
    s = Make("9/8 5/4 3/2 2/1");
    Scale_Manipulations::Remove_Common(s, Make("5/4 2/1"));
    EXPECT_EQ(Show(s), "1/1 9/8 3/2");
    // The same pitch within the tolerance counts as shared.
    s = Make("9/8 5/4 3/2 2/1");
    Scale_Manipulations::Remove_Common(s, Make("701.955"));
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
    Scale_Manipulations::Remove_Common(s, s);
    EXPECT_EQ(s.Count(), 0);
}

TEST(ExtendScale, FurtherPeriodsOrFewerDegrees) {
    Scale s = Make("9/8 5/4 2/1");
    Scale_Manipulations::Extend_Scale(s, 6);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1 9/4 5/2 4/1");
    Scale_Manipulations::Extend_Scale(s, 6);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1 9/4 5/2 4/1");
    Scale_Manipulations::Extend_Scale(s, 2);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4");
    // A rotated scale keeps its first degrees as they read.
    s = Make("9/8 5/4 2/1");
    Scale_Bounded::Rotate(s, 1);  // 10/9 16/9 2/1
    Scale_Manipulations::Extend_Scale(s, 2);
    EXPECT_EQ(Show(s), "1/1 10/9 16/9");
    Scale small(3);
    Scale_Bounded::Copy(Make("9/8 5/4 2/1"), small);
    EXPECT_THROW(Scale_Manipulations::Extend_Scale(small, 4), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(small), "1/1 9/8 5/4 2/1");
}

TEST(SelectNearest, TheDegreesNearestToTheModel) {
    const Scale equal = Make("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 1200.0");
    // 150.0 lies halfway and takes the upper degree; 149.5 and 340.0 the nearest.
    Scale s = equal;
    Scale_Manipulations::Select_Nearest(s, Make("150.0 340.0 1200.0"));
    EXPECT_EQ(Show(s), "1/1 200.000 300.000 1200.000");
    s = equal;
    Scale_Manipulations::Select_Nearest(s, Make("149.5 1200.0"));
    EXPECT_EQ(Show(s), "1/1 100.000 1200.000");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Select_Nearest(s, Make("")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:1098");
    Scale empty = Make("");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Select_Nearest(empty, Make("3/2")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_utilities:301");
}

TEST(ReplaceByModel, NearestDegreesTakeTheModelPitches) {
    Scale s = Make("200.0 390.0 550.0 700.0 1200.0");
    // 550.0 is nearest to no model degree and stays.
    Scale_Manipulations::Replace_By_Model(s, Make("9/8 5/4 3/2 2/1"));
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 550.000 3/2 2/1");
    // 190.0 is the nearest model degree of no degree of S, so the degree nearest to it (200.0)
    // stays; 9/8 goes to the degree nearest to it, 205.0.
    s = Make("200.0 205.0 300.0 1200.0");
    Scale_Manipulations::Replace_By_Model(s, Make("190.0 9/8 2/1"));
    EXPECT_EQ(Show(s), "1/1 200.000 9/8 300.000 2/1");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Replace_By_Model(s, Make("")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_utilities:301");
}

TEST(DeleteByModel, DeletesTheNearestDegreesButNeverThePeriod) {
    Scale s = Make("9/8 5/4 4/3 3/2 2/1");
    Scale_Manipulations::Delete_By_Model(s, Make("200.0 700.0 1200.0"));
    EXPECT_EQ(Show(s), "1/1 5/4 4/3 2/1");
    s = Make("9/8 5/4 2/1");
    Scale_Manipulations::Delete_By_Model(s, Make("1100.0 2400.0"));
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
    Scale_Manipulations::Delete_By_Model(s, Make(""));
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
    Scale empty = Make("");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Delete_By_Model(empty, Make("3/2")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_utilities:301");
}
