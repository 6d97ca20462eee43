// Farey approximation of scales, the rotation best written by Farey fractions, and the
// extensions by Stern-Brocot neighbours and by chord notes.
#include <gtest/gtest.h>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::List;
using Scale_Text::Make;
using Scale_Text::Show;

TEST(FareyScale, EachDegreeBecomesItsNearestFractionOfTheOrder) {
    struct Case {
        const char* degrees;
        int32_t n, limit;
        bool floats_only;
        const char* expected;
    };
    const Case cases[] = {
        // 6/4 has the same error as 3/2 and is tried first; reduced it is 3/2.
        {"700.0 2/1", 5, 1, false, "1/1 3/2 2/1"},
        {"700.0 2/1", 1, 1, false, "1/1 1/1 2/1"},
        // Denominators 12, 9 and 8 give numerators beyond the 3-limit; 6 gives 8/6.
        {"5/4 2/1", 12, 3, false, "1/1 4/3 2/1"},
        {"7/4 700.0 2/1", 3, 1, false, "1/1 5/3 3/2 2/1"},
        {"7/4 700.0 2/1", 3, 1, true, "1/1 7/4 3/2 2/1"},
    };
    for (const Case& c : cases) {
        Scale s = Make(c.degrees);
        Farey_Scale(s, c.n, c.limit, c.floats_only);
        EXPECT_EQ(Show(s), c.expected) << c.degrees << " order " << c.n;
    }
}

TEST(FareyScale, NoFractionWithinTheLimitIsAComputeErrorAndLeavesTheScale) {
    Scale s = Make("5/4 5/2");
    EXPECT_ORVEL_ERROR(Farey_Scale(s, 12, 2, false), Math_Exceptions::COMPUTE_ERROR, "scale_manipulations:2755");
    EXPECT_EQ(Show(s), "1/1 5/4 5/2");
    // By beats the neighbours of the rounded numerator are tried too; none of 5, 6, 7 is a power of 2.
    Scale t = Make("6/1");
    EXPECT_ORVEL_ERROR(Farey_Beats_Scale(t, 1, 2, false), Math_Exceptions::COMPUTE_ERROR, "scale_manipulations:2811");
    EXPECT_EQ(Show(t), "1/1 6/1");
    // A numerator beyond 32 bits is a range error, translated the same way.
    EXPECT_ORVEL_ERROR(Farey_Nearest(1.0e12, 10, 1), Math_Exceptions::COMPUTE_ERROR, "scale_manipulations:2755");
}

TEST(FareyBeats, MeasuresTheErrorOfTheNumerator) {
    const Rational_Math_Lib::Rational r = Farey_Beats_Nearest(1.498307, 5, 1);
    EXPECT_EQ(r.Numerator, 3);
    EXPECT_EQ(r.Denominator, 2);
    // For 5/2 with the 2-limit the candidate 2/1 (numerator off by 0.5) is the best.
    const Rational_Math_Lib::Rational q = Farey_Beats_Nearest(2.5, 12, 2);
    EXPECT_EQ(q.Numerator, 2);
    EXPECT_EQ(q.Denominator, 1);
    Scale s = Make("9/8 700.0 2/1");
    Farey_Beats_Scale(s, 8, 1, true);
    EXPECT_EQ(Show(s), "1/1 9/8 3/2 2/1");
}

TEST(FareyLogarithmic, SizesBecomeFractionsOfTheUnit) {
    Scale s = Make("9/8 3/2 2/1");
    Farey_Logarithmic(s, 12, 1.0);
    // log2 (9/8) = 0.16993 is nearest 2/12; log2 (3/2) = 0.58496 nearest 7/12; 2/1 stays.
    EXPECT_EQ(Show(s), "1/1 200.000 700.000 2/1");
}

TEST(FareyCommon, OneDenominatorForTheWholeScale) {
    Scale a = Make("5/4 3/2 2/1");
    Farey_Common_Leastsquare(a, 3);
    EXPECT_EQ(Show(a), "1/1 4/3 5/3 2/1");
    Scale b = Make("5/4 3/2 2/1");
    Farey_Common_Minimax(b, 3);
    EXPECT_EQ(Show(b), "1/1 4/3 5/3 2/1");
    Scale c = Make("5/4 3/2 2/1");
    Farey_Common_Leastsquare(c, 4);
    EXPECT_EQ(Show(c), "1/1 5/4 3/2 2/1");
    Scale d = Make("5/4 3/2 2/1");
    Farey_Common_Minimax(d, 4);
    EXPECT_EQ(Show(d), "1/1 5/4 3/2 2/1");
}

TEST(FareyFindKey, CountsTheDegreesWithFractionsPerRotation) {
    const Farey_Key empty = Farey_Find_Key(Scale(10), 8);
    EXPECT_EQ(empty.Count, 0);
    EXPECT_EQ(empty.Rotation, 0);
    EXPECT_EQ(empty.Denominator, 1);
    EXPECT_EQ(empty.Count_Unrotated, 0);

    // From degree 1 on 10/9 and 16/9 need denominators beyond 8.
    const Farey_Key just = Farey_Find_Key(Make("9/8 2/1"), 8);
    EXPECT_EQ(just.Rotation, 0);
    EXPECT_EQ(just.Denominator, 8);
    EXPECT_EQ(just.Count, 2);
    EXPECT_EQ(just.Count_Unrotated, 2);
    const Farey_Key real = Farey_Find_Key(Make("9/8 5/4 2/1"), 8);
    EXPECT_EQ(real.Rotation, 2);
    EXPECT_EQ(real.Count_Unrotated, 3);

    // From degree 1 on the scale reads 1/1 10/9 16/9 2/1 (denominator 9 passes order 8), from
    // degree 2 on 1/1 8/5 9/5 2/1 (largest denominator 5): that rotation wins.
    const Farey_Key rotated = Farey_Find_Key(Make("9/8 5/4 2/1"), 9);
    EXPECT_EQ(rotated.Rotation, 2);
    EXPECT_EQ(rotated.Denominator, 5);
    EXPECT_EQ(rotated.Count, 3);
    EXPECT_EQ(rotated.Count_Unrotated, 3);
}

TEST(Extend, BySternBrocotNeighboursOfTheExactDegrees) {
    Scale s = Make("3/2 2/1");
    Extend_Children(s);  // 4/3 and 5/3 from 3/2; 3/2 again from 2/1
    EXPECT_EQ(Show(s), "1/1 4/3 3/2 5/3 2/1");
    Scale p = Make("5/3 2/1");
    Extend_Parents(p);  // 3/2 and 2/1 from 5/3; 1/1 from 2/1
    EXPECT_EQ(Show(p), "1/1 3/2 5/3 2/1");
    Scale r = Make("700.0 2/1");
    Extend_Children(r);  // the real degree adds nothing
    EXPECT_EQ(Show(r), "1/1 700.000 3/2 2/1");
}

TEST(Extend, ChordNotesWhereEnoughOfTheChordIsPresent) {
    Scale s = Make("5/4 2/1");
    Extend_Chord(s, List("5/4 3/2"), 1);
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
    Scale t = Make("5/4 2/1");
    Extend_Chord(t, List("5/4 3/2"), 2);
    EXPECT_EQ(Show(t), "1/1 5/4 2/1");
    EXPECT_ORVEL_ERROR(Extend_Chord(t, List("5/4 3/2"), 3), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:3018");
    EXPECT_EQ(Show(t), "1/1 5/4 2/1");
}
