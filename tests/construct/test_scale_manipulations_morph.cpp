// Morphing between scales and the fraction that egalizes.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

TEST(MorphScales, FractionsZeroOneAndTiny) {
    const Scale target = Make("6/5 3/2 2/1");
    Scale s(100);
    Scale_Bounded::Set_From_Array(Scale_Text::List("5/4 700.0 2/1"), s);
    Scale_Bounded::Rotate(s, 1);  // a pending rotation: only normalising applies it
    const std::string rotated = Show(s);
    // A fraction of zero returns before normalising, so the rotation stays pending.
    Morph_Scales(s, target, 0.0, Morph_Kind::Arithmetic);
    EXPECT_EQ(s.Shift(), 1);
    // The tiny fraction is not zero, so the rotation is applied and the shift drops to 0, yet the
    // pitches are not recomputed: the printed scale still matches, with its exact ratios.
    Morph_Scales(s, target, 1.0e-11, Morph_Kind::Logarithmic);
    EXPECT_EQ(s.Shift(), 0);
    EXPECT_EQ(Show(s), rotated);

    Scale t = Make("5/4 700.0 2/1");
    // At fraction one the target's own pitches are taken, so the real 700.0 gives way to an exact
    // 3/2.
    Morph_Scales(t, target, 1.0, Morph_Kind::Rms);
    EXPECT_EQ(Show(t), "1/1 6/5 3/2 2/1");
}

TEST(MorphScales, TheFiveMeansAtOneHalf) {
    struct Case {
        Morph_Kind kind;
        double expected;
    };
    // The five means of these values run from about 1.5768 (Rhsm) to 1.5877 (Contraharmonic) and
    // lie at least 0.002 apart, so the narrow tolerance below tells a mixed-up kind from the right
    // one.
    const double a = 1.5, b = 5.0 / 3.0;
    const Case cases[] = {
        {Morph_Kind::Logarithmic, std::sqrt(a * b)},
        {Morph_Kind::Arithmetic, 1.5833333333333333},
        {Morph_Kind::Contraharmonic, (a * a + b * b) / (a + b)},
        {Morph_Kind::Rms, std::sqrt((a * a + b * b) / 2)},
        {Morph_Kind::Rhsm, std::sqrt(2 * a * a * b * b / (a * a + b * b))},
    };
    for (const Case& c : cases) {
        Scale s = Make("3/2 2/1");
        Morph_Scales(s, Make("5/3 2/1"), 0.5, c.kind);
        EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 1), c.expected, 1.0e-12) << static_cast<int>(c.kind);
        EXPECT_EQ(Show(s, 2, 2), "2/1");  // equal degrees stay exact
    }
    // Extrapolation keeps the ratio positive: |(-2) 2 + 3 * 1| = 1.
    Scale s = Make("2/1");
    // The weights are 1 - 3 = -2 for the scale and 3 for the target. The sum is -1, which has no
    // logarithm and could not be a pitch without the absolute value.
    Morph_Scales(s, Make("1/1"), 3.0, Morph_Kind::Arithmetic);
    EXPECT_DOUBLE_EQ(Scale_Bounded::Linear_Of(s, 1), 1.0);
}

TEST(MorphScales, OverflowIsAnErrorWithTheScaleUnchanged) {
    for (const Morph_Kind kind : {Morph_Kind::Logarithmic, Morph_Kind::Arithmetic, Morph_Kind::Rms}) {
        Scale s = Make("9/8 3/2 2/1");
        // For the arithmetic kind the first two degrees still give finite sums, since 1.0e308 *
        // 5/3 is below the largest double of about 1.8e308. The third, 1.0e308 * 4, is not, so
        // results already found for lower degrees must not reach the scale.
        EXPECT_ORVEL_ERROR(Morph_Scales(s, Make("5/4 5/3 4/1"), 1.0e308, kind), Math_Exceptions::COMPUTE_ERROR,
                           "scale_manipulations:2810");
        EXPECT_EQ(Show(s), "1/1 9/8 3/2 2/1");
    }
}

TEST(MorphEgalize, OppositeDeviationsMeetInTheMiddle) {
    Scale s = Make("450.0 750.0 1200.0");
    // Against equal steps of 400 cents the scale deviates by +50 and -50, the target by -50 and
    // +50. The fraction one half cancels both, giving 400 and 800.
    Morph_Egalize(s, Make("350.0 850.0 1200.0"));
    EXPECT_NEAR(1200.0 * Scale_Bounded::Octaves_Of(s, 1), 400.0, 1.0e-9);
    EXPECT_NEAR(1200.0 * Scale_Bounded::Octaves_Of(s, 2), 800.0, 1.0e-9);

    // Alike deviations (0/0) and a one-degree scale leave the scale.
    Scale same = Make("450.0 750.0 1200.0");
    Morph_Egalize(same, Make("450.0 750.0 1200.0"));
    EXPECT_EQ(Show(same), "1/1 450.000 750.000 1200.000");
    Scale one = Make("3/2");
    Morph_Egalize(one, Make("5/4"));
    EXPECT_EQ(Show(one), "1/1 3/2");
}
