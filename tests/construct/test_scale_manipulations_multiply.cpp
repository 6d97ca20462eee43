// Multiplying, stretching and exponentiating the sizes of a scale, and the fitted forms.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

double Cents(const Scale& s, int32_t d) { return 1200.0 * Scale_Bounded::Octaves_Of(s, d); }

// An equal division of the octave into n steps. The length is set first because the pitches are
// then written by index. The cast keeps i / n from being an integer division, which would give 0
// for all degrees below n. The last degree is written again as the exact octave, so that the
// period prints as 2/1 and not as a real number.
Scale Equal(int32_t n) {
    Scale s(1200);
    Scale_Bounded::Set_Length(s, n);
    for (int32_t i = 1; i <= n; ++i) Scale_Bounded::Set_Pitch(s, i, Pitches::From_Octaves(static_cast<double>(i) / n));
    Scale_Bounded::Set_Pitch(s, n, Pitches::Octave);
    return s;
}

// The ratio of the beat rates of the exact intervals a/b and c/d at the degrees K1 and K2.
double Beat_Ratio(const Scale& s, int32_t k1, double a, double b, int32_t k2, double c, double d) {
    // An interval near a/b beats between partial b of the upper tone and partial a of the lower,
    // at b * x - a times the base frequency, which cancels in the quotient. The sign tells wide
    // from narrow: in twelve equal steps the fifth gives 2 * 1.4983 - 3 = -0.0034 and the third 4
    // * 1.2599 - 5 = +0.0397. The second interval must not be pure, or the divisor is zero.
    return (b * Scale_Bounded::Linear_Of(s, k1) - a) / (d * Scale_Bounded::Linear_Of(s, k2) - c);
}

}  // namespace

TEST(MultiplyAll, UnisonDoublingAndTheExactPower) {
    Scale s = Make("700.0 3/2 2/1");
    Multiply_All(s, Pitches::Unison);
    EXPECT_EQ(Show(s), "1/1 700.000 3/2 2/1");
    // The factor's ratio is used as a plain number that multiplies the logarithmic sizes, not as
    // an interval to add: 2/1 doubles 700 cents to 1400. For a rational pitch a whole factor is a
    // power, so 3/2 becomes 9/4 and stays rational.
    Multiply_All(s, Pitches::Octave);
    EXPECT_NEAR(Cents(s, 1), 1400.0, 1.0e-9);
    EXPECT_EQ(Show(s, 2, 3), "9/4 4/1");
    EXPECT_TRUE(Scale_Bounded::Pitch_Of(s, 2).Is_Rational());
}

TEST(MultiplyAll, SizesScaledByTheFactorsRatio) {
    Scale s = Make("400.0 1200.0");
    Multiply_All(s, Pitches::Value("3/2"));
    EXPECT_NEAR(Cents(s, 1), 600.0, 1.0e-9);
    EXPECT_NEAR(Cents(s, 2), 1800.0, 1.0e-9);
}

TEST(StretchScale, DegreeIGrowsByXToTheIOverN) {
    Scale s = Equal(12);
    const Scale before = s;
    // The growth depends on the degree's number and not on its size: degree 6 gains half of 3/2 in
    // logarithmic terms, and degree 12 gains all of it, 2 * 1.5 = 3.
    Stretch_Scale(s, Pitches::Value("3/2"));
    for (int32_t i = 1; i <= 12; ++i)
        EXPECT_NEAR(Scale_Bounded::Linear_Of(s, i), Scale_Bounded::Linear_Of(before, i) * std::pow(1.5, i / 12.0),
                    1.0e-12)
            << i;
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 12), 3.0, 1.0e-12);
    Scale t = Make("9/8 2/1");
    Stretch_Scale(t, Pitches::Unison);
    EXPECT_EQ(Show(t), "1/1 9/8 2/1");
}

TEST(MultiplyToPeriod, PresentPeriodResetsOnlyTheLastDegree) {
    Scale s = Make("9/8 700.0 2/1");
    Multiply_To_Period(s, Pitches::Octave);
    EXPECT_EQ(Show(s), "1/1 9/8 700.000 2/1");
    // The multiplier is the quotient of the period sizes, 2400 / 1200 = 2, which takes 700 cents
    // to 1400. The last degree is then set to the requested pitch itself and so prints as an exact
    // 4/1.
    Multiply_To_Period(s, Pitches::Value("4/1"));
    EXPECT_NEAR(Cents(s, 2), 1400.0, 1.0e-9);
    EXPECT_EQ(Show(s, 3, 3), "4/1");
    // A scale whose period has no size gives no multiplier.
    Scale flat = Make("9/8 1/1");
    EXPECT_ORVEL_ERROR(Multiply_To_Period(flat, Pitches::Octave), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:192");
    EXPECT_EQ(Show(flat), "1/1 9/8 1/1");
}

TEST(StretchToPeriod, StretchesToTheNewPeriodExactly) {
    Scale s = Equal(12);
    Stretch_To_Period(s, Pitches::Value("3/1"));
    EXPECT_EQ(Show(s, 12, 12), "3/1");
    // The whole stretch is 3/1 over 2/1 = 3/2, of which the middle degree receives the square
    // root, ending at the square root of 3.
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 6), std::sqrt(2.0) * std::pow(1.5, 0.5), 1.0e-12);
}

TEST(FittedMultiplyAndStretch, AgainstTheScaleItselfNothingChanges) {
    const Scale target = Make("200.0 500.0 700.0 1200.0");
    for (int form = 0; form < 4; ++form) {
        Scale s = target;
        // The unison passed as tolerance means no limit. In the next test degrees 10 cents and
        // more away still take part under it. The last argument of Fit_Minimax chooses between
        // multiplying (false) and stretching (true).
        if (form == 0) Multiply_Match(s, target, Pitches::Unison);
        if (form == 1) Stretch_Match(s, target, Pitches::Unison);
        if (form == 2) Fit_Minimax(s, target, Pitches::Unison, false);
        if (form == 3) Fit_Minimax(s, target, Pitches::Unison, true);
        EXPECT_EQ(Show(s), Show(target)) << form;
    }
}

TEST(FittedMultiplyAndStretch, FindTheFactorThatMadeTheScale) {
    const Scale target = Make("200.0 500.0 700.0 1200.0");
    // These are the target's sizes times 0.95, so a single factor of 1 / 0.95 fits all degrees
    // with no error left, and both ways of fitting have to find it.
    Scale s = Make("190.0 475.0 665.0 1140.0");
    Multiply_Match(s, target, Pitches::Unison);
    EXPECT_NEAR(Cents(s, 3), 700.0, 1.0e-6);
    s = Make("190.0 475.0 665.0 1140.0");
    Fit_Minimax(s, target, Pitches::Unison, false);
    EXPECT_NEAR(Cents(s, 4), 1200.0, 1.0e-6);

    // Stretched by 30 cents, the stretch of -30 cents brings it back.
    Scale stretched = target;
    // Spread over four degrees, the 30 cents give 207.5 515 722.5 1230.
    Stretch_Scale(stretched, Pitches::Value("30.0"));
    Scale m = stretched;
    Stretch_Match(m, target, Pitches::Unison);
    Scale x = stretched;
    Fit_Minimax(x, target, Pitches::Unison, true);
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_NEAR(Cents(m, i), Cents(target, i), 1.0e-6) << i;
        EXPECT_NEAR(Cents(x, i), Cents(target, i), 1.0e-6) << i;
    }
}

TEST(FittedMultiplyAndStretch, ToleranceLeavesFarDegreesOut) {
    // With a 10-cent tolerance degree 2 (500 cents from its nearest target degree) takes no
    // part: the fit is that of the scale without it.
    const Scale target = Make("200.0 1200.0");
    Scale s = Make("195.0 700.0 1190.0");
    // 195 is 5 cents from 200, and 1190 is 10 cents from 1200, right at the tolerance, and still
    // counts. Degree 3 is compared with degree 2 of the other scale because that one lacks the
    // 700.
    Multiply_Match(s, target, Pitches::Value("10.0"));
    Scale without = Make("195.0 1190.0");
    Multiply_Match(without, target, Pitches::Unison);
    EXPECT_NEAR(Cents(s, 1), Cents(without, 1), 1.0e-9);
    EXPECT_NEAR(Cents(s, 3), Cents(without, 2), 1.0e-9);
    // Guards against an empty success: if neither call changed its scale, the two comparisons
    // above would hold as well.
    EXPECT_GT(Cents(s, 1), 195.5);
    // No degree within the tolerance: nothing changes.
    Scale far = Make("700.0 1190.0");
    Multiply_Match(far, target, Pitches::Value("1.0"));
    EXPECT_EQ(Show(far), "1/1 700.000 1190.000");
}

TEST(Relbeats, TheTwoIntervalsBeatInTheRatioAsked) {
    // A negative ratio asks for one interval wide and the other narrow, a positive one for both on
    // the same side of pure. At -1 they beat equally fast; at 2 the fifth beats twice as fast as
    // the third.
    for (const double r : {-1.0, -0.5, 2.0}) {
        Scale s = Equal(12);
        Multiply_Relbeats(s, Pitches::Value("3/2"), Pitches::Value("5/4"), r);
        EXPECT_NEAR(Beat_Ratio(s, 7, 3, 2, 4, 5, 4), r, 1.0e-6) << r;
        Scale t = Equal(12);
        Stretch_Relbeats(t, Pitches::Value("3/2"), Pitches::Value("5/4"), r);
        EXPECT_NEAR(Beat_Ratio(t, 7, 3, 2, 4, 5, 4), r, 1.0e-6) << r;
    }
}

TEST(Relbeats, ARealIntervalIsAnArgumentError) {
    Scale s = Equal(12);
    // A pitch given in cents has no numerator and denominator, so there are no partials whose
    // beats could be counted.
    EXPECT_ORVEL_ERROR(Multiply_Relbeats(s, Pitches::Value("701.0"), Pitches::Value("5/4"), -1.0),
                       Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:242");
    EXPECT_ORVEL_ERROR(Stretch_Relbeats(s, Pitches::Value("701.0"), Pitches::Value("5/4"), -1.0),
                       Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1074");
    EXPECT_EQ(Show(s), Show(Equal(12)));
}

TEST(Exponentiate, OneZeroAndTheBase) {
    const char* degrees = "-300.0 400.0 600.0 900.0 1200.0";
    Scale s = Make(degrees);
    Exponentiate(s, 1.0, Pitches::Value("600.0"));
    EXPECT_EQ(Show(s), Show(Make(degrees)));

    // A size becomes base * (|size| / base) ^ exponent with its sign restored. With exponent 0 the
    // power is 1, so all degrees land on 600 cents, and -300 lands on -600.
    Exponentiate(s, 0.0, Pitches::Value("600.0"));
    EXPECT_EQ(Show(s), "1/1 -600.000 600.000 600.000 600.000 600.000");

    // Squares of the sizes relative to 1200 cents, sign kept.
    Scale q = Make("-600.0 600.0 2/1 2400.0");
    // 600 is half the base, and its square is a quarter: 1200 / 4 = 300. 2400 gives 1200 * 4 =
    // 4800. The degree equal to the base keeps its exact 2/1.
    Exponentiate(q, 2.0, Pitches::Octave);
    EXPECT_EQ(Show(q), "1/1 -300.000 300.000 2/1 4800.000");
}

TEST(Exponentiate, BaseNotAboveTheUnisonAndOverflowLeaveTheScale) {
    Scale s = Make("600.0 2/1");
    // The unison has size zero, and the sizes are divided by the base's size.
    EXPECT_ORVEL_ERROR(Exponentiate(s, 2.0, Pitches::Unison), Math_Exceptions::COMPUTE_ERROR,
                       "scale_manipulations:1260");
    // Degree 1 is done before degree 2 overflows: the scale is left as it was.
    Scale big = Make("500.0 1200000.0");
    EXPECT_ORVEL_ERROR(Exponentiate(big, 3.0, Pitches::Value("3/2")), Math_Exceptions::COMPUTE_ERROR,
                       "scale_manipulations:1260");
    EXPECT_EQ(Show(big), Show(Make("500.0 1200000.0")));
}

TEST(ExponentiateLogarithmic, LogarithmsOfTheRatios) {
    Scale s = Make("3/1 7/1");
    // The new ratio is the base-2 logarithm of the old ratio plus 1: 3 + 1 = 4 gives 2, and 7 + 1
    // = 8 gives 3.
    Exponentiate_Logarithmic(s, 1.0, Pitches::Octave, 1);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 1), 2.0, 1.0e-12);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 2), 3.0, 1.0e-12);
    Scale t = Make("3/2 2/1");
    EXPECT_ORVEL_ERROR(Exponentiate_Logarithmic(t, -2.0, Pitches::Octave, 1), Math_Exceptions::COMPUTE_ERROR,
                       "scale_manipulations:1287");
    // A logarithm to the base 1/1 would divide by log 1 = 0.
    EXPECT_ORVEL_ERROR(Exponentiate_Logarithmic(t, 0.0, Pitches::Unison, 1), Math_Exceptions::COMPUTE_ERROR,
                       "scale_manipulations:1287");
    EXPECT_EQ(Show(t), "1/1 3/2 2/1");
}
