// Means, symmetrizing and division of steps: DOUBLE's divisions, the epimoric division, the
// arithmetic and harmonic inversions, SYMMETRIZE and AVERAGE.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using Scale_Bounded::Scale;
using Scale_Text::Make;
using Scale_Text::Show;
namespace SM = Scale_Manipulations;
using SM::Mean_Kind;

TEST(DoubleSteps, DividesEveryStepOrOne) {
    struct Case {
        const char* scale;
        Mean_Kind kind;
        int32_t span, parts, start;
        const char* result;
    };
    const Case cases[] = {
        {"5/4 3/2 2/1", Mean_Kind::Arithmetic, 1, 2, 0, "1/1 9/8 5/4 11/8 3/2 7/4 2/1"},
        {"2/1", Mean_Kind::Arithmetic, 1, 3, 0, "1/1 4/3 5/3 2/1"},
        {"8/1", Mean_Kind::Geometric, 1, 3, 0, "1/1 2/1 4/1 8/1"},
        {"3/2", Mean_Kind::Epiden, 1, 3, 0, "1/1 5/4 4/3 3/2"},
        {"2/1", Mean_Kind::Epiden, 1, 2, 0, "1/1 3/2 2/1"},
        {"2/1", Mean_Kind::Harmonic, 1, 3, 0, "1/1 6/5 3/2 2/1"},
        {"2/1", Mean_Kind::Subc_Harmonic, 1, 2, 0, "1/1 5/3 2/1"},
        {"5/4 3/2 2/1", Mean_Kind::Mediant, 1, 2, 0, "1/1 6/5 5/4 4/3 3/2 5/3 2/1"},
        // Only the step from degree 1 to degree 2.
        {"9/8 5/4 3/2 2/1", Mean_Kind::Arithmetic, 1, 2, 2, "1/1 9/8 19/16 5/4 3/2 2/1"},
        // Over two degrees: the new pitches need not lie in order.
        {"5/4 2/1", Mean_Kind::Arithmetic, 2, 2, 0, "1/1 3/2 5/4 15/8 2/1"},
        // One part: nothing to insert.
        {"5/4 2/1", Mean_Kind::Arithmetic, 1, 1, 0, "1/1 5/4 2/1"},
    };
    for (const Case& c : cases) {
        Scale s = Make(c.scale);
        SM::Double_Steps(s, c.span, c.kind, c.parts, c.start);
        EXPECT_EQ(Show(s), c.result) << c.scale << " kind " << static_cast<int>(c.kind) << " parts " << c.parts;
    }
    // The geometric division of the octave in three: real cube roots.
    Scale s = Make("2/1");
    SM::Double_Steps(s, 1, Mean_Kind::Geometric, 3, 0);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, 1), 1.0 / 3, 1e-12);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, 2), 2.0 / 3, 1e-12);
    // The kinds of two pitches divide in halves only.
    for (const Mean_Kind kind : {Mean_Kind::Logarithmic, Mean_Kind::Sub1_Geometric, Mean_Kind::Mediant,
                                 Mean_Kind::Golden, Mean_Kind::Counter_Log, Mean_Kind::Sub2_Geometric}) {
        Scale t = Make("3/2 2/1");
        EXPECT_ORVEL_ERROR(SM::Double_Steps(t, 1, kind, 3, 0), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:2244");
        EXPECT_EQ(Show(t), "1/1 3/2 2/1");
    }
    s = Make("3/2 2/1");
    EXPECT_ORVEL_ERROR(SM::Double_Steps(s, 1, Mean_Kind::Arithmetic, 2, 3), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:2247");
    EXPECT_THROW(SM::Double_Steps(s, 1, Mean_Kind::Arithmetic, 0, 0), CONSTRAINT_ERROR);
    EXPECT_THROW(SM::Double_Steps(s, 1, Mean_Kind::Insert, 2, 0), CONSTRAINT_ERROR);
    // A mediant of a real pitch fails and the scale stays as it was.
    s = Make("5/4 700.0 2/1");
    EXPECT_THROW(SM::Double_Steps(s, 1, Mean_Kind::Mediant, 2, 0), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_EQ(Show(s), "1/1 5/4 700.000 2/1");
    Scale small(4);
    Scale_Bounded::Copy(Make("5/4 3/2 2/1"), small);
    EXPECT_THROW(SM::Double_Steps(small, 1, Mean_Kind::Arithmetic, 2, 0), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(small), "1/1 5/4 3/2 2/1");
}

TEST(EpimoricDivision, HarmonicInterpolationOfDistances) {
    const Pitches::Pitch unison = Pitches::Unison;
    EXPECT_EQ(Scale_Text::Image(SM::Epimoric_Division(unison, unison, 1, 2)), "1/1");
    // 5/4 and 3/2: distances 1/4 and 1/2, their harmonic mean 1/3.
    EXPECT_EQ(Scale_Text::Image(SM::Epimoric_Division(Pitches::From_Fraction(5, 4), Pitches::From_Fraction(3, 2), 1, 2)),
              "4/3");
    EXPECT_ORVEL_ERROR(SM::Epimoric_Division(unison, Pitches::Octave, 3, 2), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:2152");
}

TEST(InvertScale, MirroredInLinearAndReciprocalFrequency) {
    Scale s = Make("5/4 3/2 2/1");
    SM::Invert_Arithmetic(s);
    EXPECT_EQ(Show(s), "1/1 3/2 7/4 2/1");
    s = Make("5/4 3/2 2/1");
    SM::Invert_Harmonic(s);
    EXPECT_EQ(Show(s), "1/1 6/5 10/7 2/1");
    // The two mirrors undo themselves.
    SM::Invert_Harmonic(s);
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
    s = Make("3/2");
    SM::Invert_Arithmetic(s);
    EXPECT_EQ(Show(s), "1/1 3/2");
}

TEST(Symmetrize, ADegreeWithItsMirror) {
    Scale s = Make("9/8 5/4 2/1");
    SM::Symmetrize(s, 0, Mean_Kind::Arithmetic);
    EXPECT_EQ(Show(s), "1/1 109/80 109/72 2/1");
    // The mirror 8/5 16/9 interleaved, the halves, and the mirror rotated by one degree.
    s = Make("9/8 5/4 2/1");
    SM::Symmetrize(s, 0, Mean_Kind::Insert);
    EXPECT_EQ(Show(s), "1/1 9/8 8/5 5/4 16/9 2/1");
    s = Make("9/8 5/4 2/1");
    SM::Symmetrize(s, 0, Mean_Kind::First);
    EXPECT_EQ(Show(s), "1/1 9/8 16/9 2/1");
    s = Make("9/8 5/4 2/1");
    SM::Symmetrize(s, 0, Mean_Kind::Second);
    EXPECT_EQ(Show(s), "1/1 8/5 5/4 2/1");
    // An even count: the middle degree is the geometric mean of the degree and its mirror.
    s = Make("9/8 5/4 3/2 2/1");
    SM::Symmetrize(s, 0, Mean_Kind::First);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 1)), "9/8");
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 2), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 3)), "16/9");
    // Mirror 4/3 8/5 16/9 rotated by one: 6/5 4/3 3/2.
    s = Make("9/8 5/4 3/2 2/1");
    SM::Symmetrize(s, 1, Mean_Kind::Arithmetic);
    EXPECT_EQ(Show(s), "1/1 93/80 31/24 3/2 2/1");
    // The geometric mean makes the scale its own mirror.
    s = Make("9/8 5/4 3/2 2/1");
    SM::Symmetrize(s, 0, Mean_Kind::Geometric);
    Scale mirrored = s;
    Scale_Utilities::Invert(mirrored);
    for (int32_t k = 1; k <= 4; ++k)
        EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, k), Scale_Bounded::Octaves_Of(mirrored, k), 1e-12);
    // A mediant of a real pitch fails and the scale is kept; the empty scale stays empty.
    s = Make("9/8 700.0 2/1");
    EXPECT_THROW(SM::Symmetrize(s, 0, Mean_Kind::Mediant), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 700.000 2/1");
    Scale empty(10);
    SM::Symmetrize(empty, 0, Mean_Kind::Arithmetic);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(AverageScale, EveryDegreeWithItsNeighbours) {
    Scale s = Make("9/8 5/4 2/1");
    SM::Average_Scale(s, {1}, Mean_Kind::Arithmetic);
    EXPECT_EQ(Show(s), "1/1 19/17 26/17 2/1");
    // Harmonic: 18/17, 45/38, 20/13 re-based on 18/17.
    s = Make("9/8 5/4 2/1");
    SM::Average_Scale(s, {1}, Mean_Kind::Harmonic);
    EXPECT_EQ(Show(s), "1/1 85/76 170/117 2/1");
    // Geometric with exact roots: 3/2 and 3/1, the period 4/1 kept.
    s = Make("9/4 4/1");
    SM::Average_Scale(s, {1}, Mean_Kind::Geometric);
    EXPECT_EQ(Show(s), "1/1 2/1 4/1");
    // Two distances: three pitches each, periods continued (5/4 9/8 2/1 9/4 ...).
    s = Make("9/8 5/4 2/1");
    SM::Average_Scale(s, {1, 1}, Mean_Kind::Arithmetic);
    EXPECT_EQ(Show(s), "1/1 35/27 44/27 2/1");
    s = Make("3/2");
    SM::Average_Scale(s, {1}, Mean_Kind::Arithmetic);
    EXPECT_EQ(Show(s), "1/1 3/2");
    EXPECT_THROW(SM::Average_Scale(s, {1}, Mean_Kind::Mediant), CONSTRAINT_ERROR);
}
