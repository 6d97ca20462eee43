// Reordering and regularising scales: removing a step, exchanging primes, sidebands, sorting,
// degrees read as steps, the pull towards the equal division, the proportional rational scale
// and the step patterns of SAMPLE.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;
using Scale_Text::Equal_Division;
using Scale_Text::Make;
using Scale_Text::Show;
namespace SM = Scale_Manipulations;

TEST(DeleteStep, RemovesOneStepAndRebuilds) {
    Scale s = Make("9/8 5/4 3/2 2/1");
    SM::Delete_Step(s, 1);
    EXPECT_EQ(Show(s), "1/1 10/9 4/3 16/9");
    // The last step: the degree below the old period becomes the period.
    s = Make("9/8 5/4 3/2 2/1");
    SM::Delete_Step(s, 4);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 3/2");
    // A step beyond the count changes nothing.
    EXPECT_ORVEL_ERROR(SM::Delete_Step(s, 4), Scale_Bounded::POSITION_ERROR, "scale_manipulations:69");
    EXPECT_THROW(SM::Delete_Step(s, 0), CONSTRAINT_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 3/2");
}

TEST(FlipPrimes, ExchangesTheExponentsOfTwoPrimes) {
    Scale s = Make("5/4 3/2 9/8 2/1");
    SM::Flip_Primes(s, 3, 5);
    EXPECT_EQ(Show(s), "1/1 3/4 5/2 25/8 2/1");
    // Real degrees stay; flipping back restores the exact ones.
    s = Make("5/4 700.0 15/8 2/1");
    SM::Flip_Primes(s, 5, 3);
    EXPECT_EQ(Show(s), "1/1 3/4 700.000 15/8 2/1");
    SM::Flip_Primes(s, 2, 3);
    EXPECT_EQ(Show(s), "1/1 2/9 700.000 10/27 3/1");
    for (const int bad : {4, 1, 0, -3}) {
        Scale t = Make("5/4 3/2 2/1");
        EXPECT_ORVEL_ERROR(SM::Flip_Primes(t, 3, bad), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:477");
        EXPECT_EQ(Show(t), "1/1 5/4 3/2 2/1");
    }
    // A ratio beyond 32 bits is refused and the scale kept.
    s = Make("1162261467/1048576 2/1");
    EXPECT_THROW(SM::Flip_Primes(s, 2, 3), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(Show(s), "1/1 1162261467/1048576 2/1");
}

TEST(AddSidebands, FrequencyDistancesAboveAndBelow) {
    Scale s = Make("3/2");
    SM::Add_Sidebands(s, Pitches::Unison, 1, 1);
    EXPECT_EQ(Show(s), "1/1 1/2 3/2 5/2");
    // Two below, none above; a sideband at 0 or the unison is left out, duplicates stay.
    s = Make("3/2 2/1");
    SM::Add_Sidebands(s, Pitches::From_Fraction(1, 2), 2, 0);
    EXPECT_EQ(Show(s), "1/1 1/2 3/2 3/2 2/1");
    // A real modulator is read back as a decimal: 1.25 is 5/4, the sidebands exact.
    s = Make("3/2");
    SM::Add_Sidebands(s, Pitches::To_Float_Pitch(Pitches::From_Fraction(5, 4)), 0, 1);
    EXPECT_EQ(Show(s), "1/1 3/2 11/4");
    // A real degree gives real sidebands; nothing for no sideband.
    s = Make("700.0");
    SM::Add_Sidebands(s, Pitches::Unison, 0, 1);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_FALSE(Scale_Bounded::Pitch_Of(s, 2).Is_Rational());
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 2), std::exp2(700.0 / 1200.0) + 1.0, 1e-12);
    s = Make("3/2 2/1");
    SM::Add_Sidebands(s, Pitches::Unison, 0, 0);
    EXPECT_EQ(Show(s), "1/1 3/2 2/1");
    // No room: the scale is kept.
    Scale small(3);
    Scale_Bounded::Copy(Make("3/2 2/1"), small);
    EXPECT_THROW(SM::Add_Sidebands(small, Pitches::Unison, 1, 1), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(small), "1/1 3/2 2/1");
}

TEST(SortSteps, AscendingSteps) {
    Scale s = Make("9/8 6/5 3/2 2/1");
    SM::Sort_Steps(s);
    EXPECT_EQ(Show(s), "1/1 16/15 6/5 3/2 2/1");
}

TEST(SortByAttribute, PlainSortValueSortAndRefusals) {
    // CENTS is the plain sort and never asks for values.
    Scale s = Make("3/2 9/8 2/1 5/4");
    SM::Sort_By_Attribute(s, Attribute::CENTS, [](const Pitches::Pitch&) -> double { throw CONSTRAINT_ERROR(); });
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 3/2 2/1");
    // Another attribute sorts by its values, equal values keeping their order, the period moving.
    s = Make("9/8 5/4 3/2 7/4 2/1");
    SM::Sort_By_Attribute(s, Attribute::DENOMINATOR,
                          [](const Pitches::Pitch& p) { return static_cast<double>(p.Exact().Denominator); });
    EXPECT_EQ(Show(s), "1/1 2/1 3/2 5/4 7/4 9/8");
    for (const Attribute a : {Attribute::PRIMES, Attribute::NONE, Attribute::SEP_PRIMES, Attribute::VECTOR}) {
        Scale t = Make("3/2 9/8 2/1");
        EXPECT_ORVEL_ERROR(SM::Sort_By_Attribute(t, a, [](const Pitches::Pitch&) { return 0.0; }),
                           Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1509");
        EXPECT_EQ(Show(t), "1/1 3/2 9/8 2/1");
    }
    // A harmonicity failure while computing is the same refusal.
    s = Make("3/2 9/8 2/1");
    EXPECT_ORVEL_ERROR(SM::Sort_By_Attribute(s, Attribute::HARMON,
                                             [](const Pitches::Pitch&) -> double { throw Harmonicity::ARGUMENT_ERROR(); }),
                       Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1509");
    EXPECT_EQ(Show(s), "1/1 3/2 9/8 2/1");
    EXPECT_THROW(SM::Sort_By_Attribute(s, Attribute::DIFF_ET, [](const Pitches::Pitch&) { return 0.0; }),
                 CONSTRAINT_ERROR);
}

TEST(Erect, DegreesAsStepsOrIncrements) {
    Scale s = Make("9/8 10/9 16/15");
    SM::Erect(s, false);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 4/3");
    // As frequency increments: 1 + 1/4, then + 1/4, then + 1/2.
    s = Make("1/4 1/4 1/2");
    SM::Erect(s, true);
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
}

TEST(Egalize, TowardsTheEqualDivision) {
    Scale s = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    const Scale just = s;
    SM::Egalize(s, 1.0);
    EXPECT_EQ(Show(s), Show(just));
    SM::Egalize(s, 0.0);
    for (int32_t i = 1; i <= 6; ++i) EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, i), i / 7.0, 1e-12);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "2/1");
    // Halfway, and beyond the original (F = 2 doubles the deviation).
    s = just;
    SM::Egalize(s, 0.5);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, 2), (2 / 7.0 + std::log2(1.25)) / 2, 1e-12);
    s = just;
    SM::Egalize(s, 2.0);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, 2), 2 * std::log2(1.25) - 2 / 7.0, 1e-12);
    // The period of the scale, not the octave.
    s = Make("5/4 3/1");
    SM::Egalize(s, 0.0);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, 1), std::log2(3.0) / 2, 1e-12);
}

TEST(EgalizeProportional, FrequencyIncrementsInProportion) {
    Scale s = Make("3/2 2/1");
    SM::Egalize_Proportional(s);
    EXPECT_EQ(Show(s), "1/1 7/5 2/1");
    // L = 4, w = 5 6 8, T = 15: (15 + 4) / 15, (19 + 5) / 15, 2/1.
    s = Make("5/4 3/2 2/1");
    SM::Egalize_Proportional(s);
    EXPECT_EQ(Show(s), "1/1 19/15 8/5 2/1");
    s = Make("5/4 700.0 2/1");
    EXPECT_ORVEL_ERROR(SM::Egalize_Proportional(s), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1695");
    s = Make("2000000000/1999999999 2000000001/1999999999 2/1");
    EXPECT_ORVEL_ERROR(SM::Egalize_Proportional(s), Math_Exceptions::COMPUTE_ERROR, "scale_manipulations:1697");
    EXPECT_EQ(Show(s), "1/1 2000000000/1999999999 2000000001/1999999999 2/1");
    s = Make("1/2147483647 1/2147483646 2/1");
    EXPECT_ORVEL_ERROR(SM::Egalize_Proportional(s), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1695");
}

TEST(SamplePattern, StepPatternsAndTheirComplements) {
    struct Case {
        std::vector<int32_t> pattern;
        bool complement;
        const char* degrees;
    };
    const Case cases[] = {
        {{2}, false, "2 4 6 8 10 12"},
        {{1, 2}, false, "1 3 4 6 7 9 10 12"},
        {{5}, false, "5 10 12"},
        {{3, -1}, false, "2 3 4 5 6 7 8 9 10 11 12"},
        {{20}, false, "12"},
        // The complement starts on its first degree, the period above it.
        {{2}, true, "2 4 6 8 10 12"},
        {{3}, true, "1 3 4 6 7 9 10 12"},
    };
    for (const Case& c : cases) {
        Scale s = Equal_Division(12);
        SM::Sample_Pattern(s, c.pattern, c.complement);
        EXPECT_EQ(Scale_Text::Division_Steps(s, 12), c.degrees) << c.pattern[0] << (c.complement ? " complement" : "");
    }
    // The complement of 2 keeps degrees 1 3 ... 11, now read from degree 1, and 13.
    Scale s = Equal_Division(12);
    SM::Sample_Pattern(s, {2}, true);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, 1), 2 / 12.0, 1e-12);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "2/1");
    // Patterns that never end, or meet a 0, are refused with the scale as it was.
    for (const std::vector<int32_t>& bad :
         {std::vector<int32_t>{1, -1}, std::vector<int32_t>{}, std::vector<int32_t>{-2}, std::vector<int32_t>{1, 0}}) {
        Scale t = Equal_Division(12);
        EXPECT_ORVEL_ERROR(SM::Sample_Pattern(t, bad, false), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1712");
        EXPECT_EQ(t.Count(), 12);
    }
    // A scale of one degree is left alone.
    s = Make("3/2");
    SM::Sample_Pattern(s, {0}, false);
    EXPECT_EQ(Show(s), "1/1 3/2");
}
