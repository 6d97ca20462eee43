// Random and sieved selection of degrees: random subsets, selection by probability, regular
// samples of degree numbers, residue-class sieves and the choice by convergents.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/random_numbers.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using Scale_Bounded::Scale;
using Scale_Text::Equal_Division;
using Scale_Text::Make;
using Scale_Text::Show;
namespace SM = Scale_Manipulations;

TEST(Sieve, ResidueClassesAndTheirComplements) {
    struct Case {
        std::vector<int32_t> list;
        bool complement;
        const char* degrees;
    };
    const Case cases[] = {
        {{2}, false, "2 4 6 8 10 12"},
        {{3, 1}, false, "1 4 7 10 12"},
        {{2, 0, 3, 1}, false, "1 2 4 6 7 8 10 12"},
        {{2}, true, "1 3 5 7 9 11 12"},
        {{3, 1}, true, "2 3 5 6 8 9 11 12"},
        {{5, -3}, false, "2 7 12"},
        // Nothing selected: the scale empties (the complement keeps it all).
        {{2, 15}, false, ""},
        {{2, 15}, true, "1 2 3 4 5 6 7 8 9 10 11 12"},
    };
    for (const Case& c : cases) {
        Scale s = Equal_Division(12);
        SM::Sieve(s, c.list, c.complement);
        EXPECT_EQ(Scale_Text::Division_Steps(s, 12), c.degrees) << c.list[0] << (c.complement ? " complement" : "");
    }
    Scale s = Equal_Division(12);
    SM::Sieve(s, {2, 15}, false);
    EXPECT_EQ(s.Count(), 0);
    // A modulus below 1 is refused before anything changes, wherever it stands in the list.
    for (const std::vector<int32_t>& bad : {std::vector<int32_t>{0}, std::vector<int32_t>{2, 1, -3}}) {
        Scale t = Equal_Division(12);
        EXPECT_ORVEL_ERROR(SM::Sieve(t, bad, false), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1825");
        EXPECT_EQ(t.Count(), 12);
    }
    // An empty list or a scale of one degree: nothing.
    s = Equal_Division(12);
    SM::Sieve(s, {}, false);
    EXPECT_EQ(s.Count(), 12);
    s = Make("3/2");
    SM::Sieve(s, {0}, false);
    EXPECT_EQ(Show(s), "1/1 3/2");
}

TEST(SampleSequence, DegreeNumbersOfALine) {
    Scale s = Equal_Division(12);
    SM::Sample_Sequence(s, 2.5, 0.0);
    EXPECT_EQ(Scale_Text::Division_Steps(s, 12), "2 5 7 10 12");
    s = Equal_Division(12);
    SM::Sample_Sequence(s, 2.0, 0.0);
    EXPECT_EQ(Scale_Text::Division_Steps(s, 12), "2 4 6 8 10 12");
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "2/1");
    // An offset; degree numbers beyond the count continue into the next period.
    s = Equal_Division(12);
    SM::Sample_Sequence(s, 5.0, 1.0);
    EXPECT_EQ(Scale_Text::Division_Steps(s, 12), "6 11 16");
    // A line that falls below 0 stops; one that stays below the count fills the scale.
    s = Make("9/8 5/4 2/1");
    SM::Sample_Sequence(s, -1.0, 2.0);
    EXPECT_EQ(Show(s), "1/1 9/8 1/1");
    Scale small(5);
    Scale_Bounded::Copy(Make("9/8 5/4 2/1"), small);
    SM::Sample_Sequence(small, 0.0, 1.0);
    EXPECT_EQ(Show(small), "1/1 9/8 9/8 9/8 9/8 9/8");
    s = Make("9/8 2/1");
    EXPECT_THROW(SM::Sample_Sequence(s, 1.0e10, 0.0), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
}

TEST(RandomSubset, SortedSubsetsOfTheDegrees) {
    Random_Numbers::Reset_With_Seed(44);
    const Scale twelve = Equal_Division(12);
    for (const int32_t k : {1, 3, 7, 11}) {
        Scale s = twelve;
        SM::Random_Subset(s, k);
        ASSERT_EQ(s.Count(), k);
        for (int32_t d = 1; d <= k; ++d) {
            EXPECT_TRUE(Scale_Bounded::Contains(Scale_Bounded::Pitch_Of(s, d), twelve)) << k;
            if (d > 1) {
                EXPECT_TRUE(Pitches::Less(Scale_Bounded::Pitch_Of(s, d - 1), Scale_Bounded::Pitch_Of(s, d)));
            }
        }
    }
    // Every degree is drawn now and then.
    std::vector<bool> seen(13, false);
    for (int round = 0; round < 200; ++round) {
        Scale s = twelve;
        SM::Random_Subset(s, 2);
        for (int32_t d = 1; d <= 2; ++d) seen[std::lround(Scale_Bounded::Octaves_Of(s, d) * 12.0)] = true;
    }
    for (int32_t d = 1; d <= 12; ++d) EXPECT_TRUE(seen[d]) << d;
    // All of them, sorted; none; a negative count.
    Scale s = Make("5/4 9/8 2/1 3/2");
    SM::Random_Subset(s, 9);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 3/2 2/1");
    SM::Random_Subset(s, 0);
    EXPECT_EQ(s.Count(), 0);
    s = Make("9/8 2/1");
    EXPECT_THROW(SM::Random_Subset(s, -1), CONSTRAINT_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
}

TEST(SieveRandom, EachDegreeByProbability) {
    Random_Numbers::Reset_With_Seed(7);
    Scale s = Equal_Division(12);
    SM::Sieve_Random(s, 1.0);
    EXPECT_EQ(s.Count(), 12);
    SM::Sieve_Random(s, 0.0);
    EXPECT_EQ(s.Count(), 0);
    // About half of 1200 degrees survive a probability of one half, and in order.
    Scale many = Equal_Division(1200, 1200);
    SM::Sieve_Random(many, 0.5);
    EXPECT_GT(many.Count(), 500);
    EXPECT_LT(many.Count(), 700);
    for (int32_t d = 2; d <= many.Count(); ++d)
        EXPECT_TRUE(Pitches::Less(Scale_Bounded::Pitch_Of(many, d - 1), Scale_Bounded::Pitch_Of(many, d)));
}

TEST(SelectConvergents, DenominatorsOfTheSizes) {
    const Scale just = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // Convergent denominators: 9/8 5 6 47, 5/4 3 28, 4/3 2 5 12, 3/2 2 5 12, 5/3 3 4 19, 15/8 10 11.
    Scale s = just;
    SM::Select_Convergents(s, 1.0, {12});
    EXPECT_EQ(Show(s), "1/1 4/3 3/2 2/1");
    s = just;
    SM::Select_Convergents(s, 0.0, {5, 3});
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 4/3 3/2 5/3 2/1");
    // The denominator 1 never counts; the period always stays.
    s = just;
    SM::Select_Convergents(s, 1.0, {1});
    EXPECT_EQ(Show(s), "1/1 2/1");
    // Sizes in another unit: in octaves 3/2 has the convergent 1/2, in fifths it is 1 (no
    // convergent but 1/1) and 5/4 has 1/2.
    s = Make("5/4 3/2 2/1");
    SM::Select_Convergents(s, 1.0, {2});
    EXPECT_EQ(Show(s), "1/1 3/2 2/1");
    s = Make("5/4 3/2 2/1");
    SM::Select_Convergents(s, 1.5, {2});
    EXPECT_EQ(Show(s), "1/1 5/4 2/1");
    s = Make("3/2");
    SM::Select_Convergents(s, 1.0, {2});
    EXPECT_EQ(Show(s), "1/1 3/2");
}
