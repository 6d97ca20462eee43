// Harmonic and subharmonic divisions, surd series, room modes, root-mean-square harmonics and
// the search for differentially coherent scales of harmonics.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/make_scale.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"

using namespace Make_Scale;
using Scale_Text::Show;

namespace {

Pitch Q(int32_t n, int32_t d = 1) { return Pitches::From_Fraction(n, d); }

}  // namespace

TEST(MakeScaleHarmonic, HarmonicsOverTheLowerBoundAndTheirInversion) {
    Scale s(100);
    Harmonic_Division(s, Q(16), Q(1), Q(8), false, false);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 11/8 3/2 13/8 7/4 15/8 2/1");
    // The bounds the other way round give the subharmonic series.
    Harmonic_Division(s, Q(8), Q(1), Q(16), false, false);
    EXPECT_EQ(Show(s), "1/1 16/15 8/7 16/13 4/3 16/11 8/5 16/9 2/1");
    // Every second harmonic.
    Harmonic_Division(s, Q(16), Q(2), Q(8), false, false);
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 7/4 2/1");
}

TEST(MakeScaleHarmonic, ArithmeticStepsKeepTheirFractions) {
    Scale s(100);
    Harmonic_Division(s, Q(3), Q(1, 2), Q(1), false, true);
    EXPECT_EQ(Show(s), "1/1 3/2 2/1 5/2 3/1");
}

TEST(MakeScaleHarmonic, LogarithmicFromTheUnisonUsesTheOctave) {
    Scale s(100);
    Harmonic_Division(s, Q(8), Q(1), Q(1), true, false);
    ASSERT_EQ(Scale_Bounded::Length(s), 6);
    for (int32_t k = 1; k <= 6; ++k) {
        EXPECT_FALSE(Scale_Bounded::Pitch_Of(s, k).Is_Rational());
        EXPECT_NEAR(Scale_Bounded::Linear_Of(s, k), std::log2(k + 2.0), 1.0e-12) << k;
    }
    Harmonic_Division(s, Q(9), Q(1), Q(3), true, false);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 6), 2.0, 1.0e-12);
}

TEST(MakeScaleHarmonic, HarmonicDivisionArgumentErrors) {
    Scale s = Scale_Text::Make("9/8 2/1", 100);
    EXPECT_THROW(Harmonic_Division(s, Q(1, 2), Q(1), Q(2, 3), false, false), ARGUMENT_ERROR);
    EXPECT_THROW(Harmonic_Division(s, Q(8), Q(1, 2), Q(16), false, false), ARGUMENT_ERROR);
    // Logarithms of harmonics over a bound below 1/1 would be ratios of 0 and below.
    EXPECT_THROW(Harmonic_Division(s, Q(1, 2), Q(1), Q(4), true, false), ARGUMENT_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
}

TEST(MakeScaleHarmonic, SurdSeries) {
    Scale s(100);
    Surd_Division(s, Q(1), Q(4), Q(0));
    EXPECT_EQ(Show(s), "1/1 600.000 950.978 2/1");
    Surd_Division(s, Q(4), Q(9), Q(1));
    // (sqrt (X) + 1) / 3 for X = 5 .. 9: the last is exact.
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "4/3");
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 1), (std::sqrt(5.0) + 1.0) / 3.0, 1.0e-12);
    // Two of the three parameters below 1/1.
    EXPECT_THROW(Surd_Division(s, Q(4), Q(1, 2), Q(0)), ARGUMENT_ERROR);
    EXPECT_THROW(Surd_Division(s, Q(1, 2), Q(1, 2), Q(3)), ARGUMENT_ERROR);
    EXPECT_THROW(Surd_Division(s, Q(1, 2), Q(4), Q(0)), ARGUMENT_ERROR);
    Surd_Division(s, Q(1, 4), Q(4), Q(3));
    EXPECT_EQ(Scale_Bounded::Length(s), 3);
}

TEST(MakeScaleHarmonic, RoomModes) {
    Scale s(100);
    Room_Modes(s, 1, 1, Q(5), Q(4), Q(3));
    EXPECT_EQ(Show(s), "1/1 172/5 43/1 172/3");
    // Tangential modes: 172 sqrt (1/16 + 1/9) = 172 * 5/12.
    Room_Modes(s, 2, 1, Q(3), Q(4), Q(12));
    EXPECT_EQ(Scale_Bounded::Length(s), 3);
    EXPECT_TRUE(Scale_Bounded::Contains(Q(215, 3), s));
    // One oblique mode per order, twice as high at order 2.
    Room_Modes(s, 4, 2, Q(3), Q(4), Q(12));
    ASSERT_EQ(Scale_Bounded::Length(s), 2);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 2) / Scale_Bounded::Linear_Of(s, 1), 2.0, 1.0e-12);
    // The same mode twice is kept once.
    Room_Modes(s, 1, 1, Q(4), Q(4), Q(3));
    EXPECT_EQ(Show(s), "1/1 43/1 172/3");
    EXPECT_THROW(Room_Modes(s, 1, 1, Q(4), Q(0), Q(3)), ARGUMENT_ERROR);
}

TEST(MakeScaleHarmonic, RmsHarmonics) {
    Scale s(100);
    // sqrt (n**2) for n = 0 .. 3: 0 is skipped, 1 is the reference.
    Rms_Harmonics(s, 0, 3, 0, 0, 1.0);
    EXPECT_EQ(Show(s), "1/1 2/1 3/1");
    // sqrt (1 + 3 m**2): 1, 2, sqrt 13.
    Rms_Harmonics(s, 1, 1, 0, 2, 3.0);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 1)), "2/1");
    EXPECT_FALSE(Scale_Bounded::Period(s).Is_Rational());
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 2), std::sqrt(13.0), 1.0e-12);
    EXPECT_THROW(Rms_Harmonics(s, 1, 2, 1, 2, -1.0), ARGUMENT_ERROR);
}

TEST(MakeScaleHarmonic, DifferentialSearchFindsTheCoherentHarmonics) {
    Scale s(100);
    const Scale none(10);
    // 5 6, 5 7 and 6 7 over 4 all have differences that come back to 4; 5 6 lies nearest the
    // equal division and has two coherent two-step differences.
    EXPECT_EQ(Harmonic_Differential_Search(s, 3, Pitches::Octave, 4, false, none, 0.0), 3);
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
    // Nearest to the degrees of a reference scale.
    const Scale reference = Scale_Text::Make("5/4 7/4 2/1");
    EXPECT_EQ(Harmonic_Differential_Search(s, 3, Pitches::Octave, 4, true, reference, 0.0), 3);
    EXPECT_EQ(Show(s), "1/1 5/4 7/4 2/1");
    // Each harmonic within a tenth of an octave of its target: only 5 6 is left.
    EXPECT_EQ(Harmonic_Differential_Search(s, 3, Pitches::Octave, 4, false, none, 0.1), 1);
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
    // Harmonics of the tritave.
    EXPECT_GT(Harmonic_Differential_Search(s, 4, Q(3), 4, false, none, 0.0), 0);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "3/1");
}

TEST(MakeScaleHarmonic, DifferentialSearchFailures) {
    Scale s = Scale_Text::Make("9/8 2/1", 100);
    const Scale none(10);
    EXPECT_THROW(Harmonic_Differential_Search(s, 5, Pitches::Octave, 4, false, none, 0.0), ARGUMENT_ERROR);
    EXPECT_THROW(Harmonic_Differential_Search(s, 1, Pitches::Octave, 4, false, none, 0.0), ARGUMENT_ERROR);
    // A narrowed range that is empty, and one that reaches down to the base.
    EXPECT_THROW(Harmonic_Differential_Search(s, 3, Pitches::Octave, 4, false, none, 0.01), ARGUMENT_ERROR);
    EXPECT_THROW(Harmonic_Differential_Search(s, 2, Pitches::Octave, 4, false, none, 0.5), ARGUMENT_ERROR);
    // Over 7 no harmonic below 14 has both differences among 7 and itself.
    EXPECT_THROW(Harmonic_Differential_Search(s, 2, Pitches::Octave, 7, false, none, 0.0), NO_SOLUTION);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    Scale small(2);
    EXPECT_THROW(Harmonic_Differential_Search(small, 3, Pitches::Octave, 4, false, none, 0.0), Scale_Bounded::OVERFLOW);
}
