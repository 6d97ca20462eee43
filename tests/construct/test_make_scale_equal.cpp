/*
 * Fills scales by equal steps of ratio, frequency or string length, by steps that change both
 * sides of a fraction, and by solving a system of difference tones, then checks the degrees read
 * back. One scale serves several calls in a test, and the length is compared each time where a
 * full list is expected. Exact degrees are compared as fractions with Identical, real ones in
 * cents or linear ratio within a tolerance. Refused calls are told apart by exception type:
 * ARGUMENT_ERROR for bad values, OVERFLOW for more degrees than the capacity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "construct/make_scale.hpp"
#include "support/pitch_print.hpp"

using namespace Make_Scale;
using Pitches::From_Fraction;

namespace {

Pitch Q(int32_t n, int32_t d = 1) { return From_Fraction(n, d); }

double Cents(const Scale& s, int32_t k) { return 1200.0 * Scale_Bounded::Octaves_Of(s, k); }

// The list starts at degree 1, so 1/1 is left out and entry k is degree k + 1. A wrong length ends
// only this helper, before a degree beyond the scale is read; the calling test goes on.
void Expect_Exact(const Scale& s, std::vector<Pitch> degrees) {
    ASSERT_EQ(Scale_Bounded::Length(s), static_cast<int32_t>(degrees.size()));
    for (size_t k = 0; k < degrees.size(); ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, static_cast<int32_t>(k) + 1);
        EXPECT_TRUE(Pitches::Identical(p, degrees[k])) << "degree " << k + 1 << ": " << testing::PrintToString(p);
    }
}

}  // namespace

TEST(MakeScaleEqualDivision, TwelveOfTheOctaveIsRealWithAnExactPeriod) {
    Scale s(100);
    Equal_Division(s, 12, 12, Pitches::Octave);
    ASSERT_EQ(Scale_Bounded::Length(s), 12);
    for (int k = 1; k < 12; ++k) {
        EXPECT_FALSE(Scale_Bounded::Pitch_Of(s, k).Is_Rational()) << k;
        EXPECT_NEAR(Cents(s, k), 100.0 * k, 1e-9);
    }
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Period(s), Pitches::Octave));
}

TEST(MakeScaleEqualDivision, DegreesAtRootsOfTheIntervalAreExact) {
    Scale s(100);
    // Degree k is 3 ** (k / 13), so 13 gives 3 and 26 gives 9, while 12 has no fraction.
    Equal_Division(s, 13, 26, Q(3));
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(s, 13), Q(3)));
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(s, 26), Q(9)));
    EXPECT_FALSE(Scale_Bounded::Pitch_Of(s, 12).Is_Rational());

    // A degree can be exact inside the interval too: 4 ** (5 / 10) is 2.
    Equal_Division(s, 10, 10, Q(4));
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(s, 5), Q(2)));
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(s, 10), Q(4)));

    // Degree k is 4 ** (k / 12), or 2 ** (k / 6): degrees 6, 12, 18 and 24 are 2, 4, 8 and 16.
    Equal_Division(s, 12, 24, Q(4));
    for (int k : {6, 12, 18, 24})
        EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(s, k), Q(1 << (k / 6)))) << k;
}

TEST(MakeScaleEqualDivision, ARealIntervalGivesNoExactDegree) {
    Scale s(100);
    Equal_Division(s, 5, 5, Pitches::From_Octaves(0.75));
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Scale_Bounded::Pitch_Of(s, k).Is_Rational());
    EXPECT_NEAR(Cents(s, 5), 900.0, 1e-9);
}

TEST(MakeScaleEqualDivision, ACountAboveTheCapacityChangesNothing) {
    Scale s(5);
    // Three degrees go in first, so that the refused call has something to leave alone.
    Equal_Division(s, 3, 3, Pitches::Octave);
    EXPECT_THROW(Equal_Division(s, 12, 12, Pitches::Octave), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Scale_Bounded::Length(s), 3);
}

TEST(MakeScaleEqualDivision, RealNumberOfDivisions) {
    Scale s(100);
    // A step is 1200 / 12.5 = 96 cents; thirteen of them pass the octave, so the period is real.
    Equal_Division_Real(s, 12.5, 13, Pitches::Octave);
    ASSERT_EQ(Scale_Bounded::Length(s), 13);
    EXPECT_NEAR(Cents(s, 1), 96.0, 1e-9);
    EXPECT_NEAR(Cents(s, 13), 1248.0, 1e-9);
    EXPECT_FALSE(Scale_Bounded::Period(s).Is_Rational());
    // The division count is tested before the capacity.
    Scale small(2);
    // Both calls ask for 50 degrees where 2 fit, so the exception type shows which check comes
    // first.
    EXPECT_THROW(Equal_Division_Real(small, 0.0, 50, Pitches::Octave), ARGUMENT_ERROR);
    EXPECT_THROW(Equal_Division_Real(small, 2.0, 50, Pitches::Octave), Scale_Bounded::OVERFLOW);
}

TEST(MakeScaleEqualDivision, MeasuredDivisionsByFrequencyAndByLength) {
    Scale s(20);
    Measured_Division(s, 4, Pitches::Octave, true, false);
    Expect_Exact(s, {Q(5, 4), Q(3, 2), Q(7, 4), Q(2)});
    // By length the string shrinks evenly from 1 to 1/2: 7/8, 6/8, 5/8, 4/8, whose inverses are
    // these pitches.
    Measured_Division(s, 4, Pitches::Octave, false, false);
    Expect_Exact(s, {Q(8, 7), Q(4, 3), Q(8, 5), Q(2)});
    Measured_Division(s, 1, Q(3), true, false);
    Expect_Exact(s, {Q(3)});
    Measured_Division(s, 3, Q(8), false, true);
    Expect_Exact(s, {Q(2), Q(4), Q(8)});
}

TEST(MakeScaleEqualDivision, RangeDivisionFromAGivenLowPitch) {
    Scale s(20);
    // The low pitch is itself degree 1, so three degrees make two steps.
    Range_Division(s, 3, Q(3, 2), Q(2), false, true, false);
    Expect_Exact(s, {Q(3, 2), Q(7, 4), Q(2)});
    // The middle length is the mean of 2/3 and 1/2, 7/12, hence 12/7.
    Range_Division(s, 3, Q(3, 2), Q(2), false, false, false);
    Expect_Exact(s, {Q(3, 2), Q(12, 7), Q(2)});
    Range_Division(s, 3, Q(1), Q(4), false, false, true);
    ASSERT_EQ(Scale_Bounded::Length(s), 3);
    EXPECT_NEAR(Cents(s, 2), 1200.0, 1e-9);
    // Without a low pitch the steps start at 1/1.
    Range_Division(s, 4, Q(3, 2), Pitches::Octave, true, true, false);
    Expect_Exact(s, {Q(5, 4), Q(3, 2), Q(7, 4), Q(2)});
}

TEST(MakeScaleEqualDivision, FractionalDivisionEndsOnTheInterval) {
    Scale s(20);
    // 12 steps of 2/1 with the steps 7 and -5: degree k = (204 + 7k) / (204 - 5k).
    Fractional_Division(s, 12, Pitches::Octave, 7.0, -5.0);
    ASSERT_EQ(Scale_Bounded::Length(s), 12);
    // The start 204 solves (x + 12 * 7) / (x - 12 * 5) = 2, so degree 12 is 288/144.
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(s, 1), Q(211, 199)));
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Period(s), Pitches::Octave));
    EXPECT_THROW(Fractional_Division(s, 12, Pitches::From_Octaves(0.5), 7.0, -5.0), ARGUMENT_ERROR);
    EXPECT_THROW(Fractional_Division(s, 12, Pitches::Unison, 7.0, -5.0), ARGUMENT_ERROR);
}

TEST(MakeScaleDifferential, SolvesTheSystemOfDifferenceTones) {
    Scale s(20);
    const double error = Differential_Equal_Temperament(s, 12, Pitches::Octave, 1, -49, 0);
    ASSERT_EQ(Scale_Bounded::Length(s), 12);
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Period(s), Pitches::Octave));
    EXPECT_FALSE(Scale_Bounded::Pitch_Of(s, 1).Is_Rational());
    // Every equation but the left-out one holds: the difference of degrees G + 50 and G + 49
    // is degree G.
    for (int32_t g = 1; g < 12; ++g) {
        // Degrees above 12 repeat at the octave: for g = 1, degrees 51 and 50 are 16 times degrees
        // 3 and 2.
        const double x = Scale_Bounded::Linear_Of(s, g + 50) - Scale_Bounded::Linear_Of(s, g + 49);
        EXPECT_NEAR(x, Scale_Bounded::Linear_Of(s, g), 1e-9) << g;
    }
    EXPECT_LT(std::fabs(error), 0.1);
}

TEST(MakeScaleDifferential, SearchKeepsTheSmallestError) {
    Scale s(20), one(20);
    const double best = Differential_Equal_Temperament(s, 7, Q(3, 2), 2, -36, -1);
    // The search result must be no worse than each single target that solves; targets that throw
    // or give 1.0e20 or more are passed over.
    for (int32_t t = 6; t <= 20; ++t) {
        try {
            const double e = Solve_Differential(one, 7, Q(3, 2), 2, -36, t);
            if (e < 1.0e20) {
                EXPECT_LE(std::fabs(best), std::fabs(e) + 1e-12) << t;
            }
        } catch (const Orvel_Error&) {
        }
    }
}

TEST(MakeScaleDifferential, Refusals) {
    Scale s(20);
    // Each call departs in one respect from the arguments solved above (12, 2/1, 1, -49, 0), which
    // ties the exception to that change.
    EXPECT_THROW(Differential_Equal_Temperament(s, 12, Pitches::Octave, 3, 3, 0), ARGUMENT_ERROR) << "singular";
    EXPECT_THROW(Differential_Equal_Temperament(s, 12, Pitches::Octave, 1, -49, -2), ARGUMENT_ERROR);
    EXPECT_THROW(Differential_Equal_Temperament(s, 1, Pitches::Octave, 1, -49, 0), ARGUMENT_ERROR);
    EXPECT_THROW(Differential_Equal_Temperament(s, 12, Pitches::Unison, 1, -49, 0), ARGUMENT_ERROR);
    EXPECT_THROW(Differential_Equal_Temperament(s, 30, Pitches::Octave, 1, -49, 0), Scale_Bounded::OVERFLOW);
}
