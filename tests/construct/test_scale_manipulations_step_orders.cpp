// New orders of the steps of a scale and of its generator chain.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/scale_intervals.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "foundation/random_numbers.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

Scale Pythagorean() { return Scale_Text::Pythagorean_Chromatic(); }

// Sorting removes the order, so two scales give the same text exactly when they show the same
// steps, repeats included.
std::string Sorted_Steps(const Scale& s) {
    Scale_Bounded::Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    Scale_Bounded::Sort_Pitches(steps);
    return Show(steps);
}

}  // namespace

TEST(PermuteRandom, KeepsTheStepsAndThePeriod) {
    // A fixed seed makes the sequence of permutations repeatable.
    Random_Numbers::Reset_With_Seed(5);
    Scale s = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    const std::string steps = Sorted_Steps(s);
    // Collected over five runs, since one permutation may give the old scale back. The steps are
    // 9/8 10/9 16/15 9/8 10/9 9/8 16/15, so exchanging equal ones changes nothing.
    bool changed = false;
    for (int k = 0; k < 5; ++k) {
        Permute_Random(s);
        EXPECT_EQ(Sorted_Steps(s), steps);
        // The period is the product of the steps, which does not depend on their order.
        EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "2/1");
        changed = changed || Show(s) != "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1";
    }
    EXPECT_TRUE(changed);
}

TEST(PermuteEgalize, TakesTheStepNearestTheEqualDivision) {
    Scale s = Make("9/8 5/4 2/1");  // steps 9/8 10/9 8/5; 9/8 * 8/5 lies nearest 2/3 octave
    // Degree 1 aims at 400 cents, where 9/8 at 203.9 is nearer than 10/9 at 182.4 or 8/5 at 813.7.
    // Degree 2 aims at 800, where 9/5 at 1017.6 beats 5/4 at 386.3.
    Permute_Egalize(s);
    EXPECT_EQ(Show(s), "1/1 9/8 9/5 2/1");
    // The steps 3/2 and 4/3 lie equally far from half an octave, 101.955 cents on either side.
    // Neither order is nearer, and the scale stays.
    Scale short_scale = Make("3/2 2/1");
    Permute_Egalize(short_scale);
    EXPECT_EQ(Show(short_scale), "1/1 3/2 2/1");
}

TEST(PermuteMatch, FindsTheOrderNearestTheReference) {
    Scale s = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    const Scale copy = s;
    Permute_Match(s, copy, false);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");

    Scale t = Make("9/8 5/4 2/1");
    // An exact fit exists: the steps 10/9, 8/5 and 9/8 add up to 10/9, 16/9 and 2/1.
    Permute_Match(t, Make("10/9 16/9 2/1"), false);
    EXPECT_EQ(Show(t), "1/1 10/9 16/9 2/1");
    Scale u = Make("9/8 5/4 2/1");
    Permute_Match(u, Make("8/5"), true);  // degree 1 on 8/5, then 16/9 nearer it than 9/5
    EXPECT_EQ(Show(u), "1/1 8/5 16/9 2/1");
    EXPECT_ORVEL_ERROR(Permute_Match(u, Scale(10), false), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:4019");
    EXPECT_EQ(Show(u), "1/1 8/5 16/9 2/1");
}

TEST(PermuteMatch, IsCancellableAndThenLeavesTheScale) {
    Scale s = Make("16/15 9/8 6/5 5/4 4/3 7/5 3/2 8/5 5/3 16/9 15/8 2/1");
    // The break is requested before the search begins, so the test depends on neither timing nor a
    // second thread. EXPECT_THROW continues after a failure, so Disable is reached in either case
    // and the handling does not stay on for later tests.
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(Permute_Match(s, Make("700.0 1200.0"), false), Control_C::Control_C);
    Control_C::Disable();
    EXPECT_EQ(Show(s), "1/1 16/15 9/8 6/5 5/4 4/3 7/5 3/2 8/5 5/3 16/9 15/8 2/1");
}

TEST(PermuteAttribute, LeastSumOfTheAttribute) {
    // 10/9 and then 9/8 put degrees 1 and 2 at 182.4 and 386.3 cents, a sum of 568.7. Starting
    // with 9/8 gives 590.2.
    Scale s = Make("9/8 5/4 2/1");
    // The sum of the sizes of degrees 1 and 2 is least with the smallest steps first.
    Permute_Attribute(s, [](const Pitches::Pitch& p) { return Pitches::Log2_Of(p); });
    EXPECT_EQ(Show(s), "1/1 10/9 5/4 2/1");
    // An arrangement with an undefined value does not count: only those with 8/5 first do.
    Scale t = Make("9/8 5/4 2/1");
    // 9/8 and 10/9 lie below 6/5, so either one as degree 1 makes the arrangement undefined. After
    // 8/5, the step 10/9 leads to 16/9, which is lower than 9/5.
    Permute_Attribute(t, [](const Pitches::Pitch& p) {
        return Pitches::Less(p, Pitches::From_Fraction(6, 5)) ? Undefined_Attribute : Pitches::Log2_Of(p);
    });
    EXPECT_EQ(Show(t), "1/1 8/5 16/9 2/1");
    // Undefined everywhere: no arrangement counts and the scale stays.
    Scale u = Make("8/5 9/5 2/1");
    Permute_Attribute(u, [](const Pitches::Pitch&) { return Undefined_Attribute; });
    EXPECT_EQ(Show(u), "1/1 8/5 9/5 2/1");
}

TEST(PermuteGenerator, RotatesTheIntervalsOfTheChain) {
    Scale s = Make("9/8 5/4 2/1");
    // With a generator of one degree the chain is the steps themselves, 9/8 10/9 8/5. Starting at
    // interval 1 it reads 10/9 8/5 9/8, which gives 10/9, 16/9 and 2/1.
    Permute_Generator(s, 1, 1);
    EXPECT_EQ(Show(s), "1/1 10/9 16/9 2/1");
    Scale twelve = Pythagorean();
    const std::string before = Show(twelve);
    // Going by 2 through 12 degrees returns to the start after 6, so the chain would miss half of
    // the scale. A generator of 7 reaches all twelve.
    EXPECT_ORVEL_ERROR(Permute_Generator(twelve, 2, 1), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3119");
    EXPECT_EQ(Show(twelve), before);
    Scale one = Make("2/1");
    EXPECT_ORVEL_ERROR(Permute_Generator(one, 1, 1), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3119");
    // Starting from interval 0 rebuilds the scale as it was.
    Permute_Generator(twelve, 7, 0);
    EXPECT_EQ(Show(twelve), before);
}

TEST(ModulateGenerator, MovesTheOddIntervalAlongTheChain) {
    Scale et = Make("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1");
    // Each interval of 7 degrees is 700 cents here, so no odd one exists that could be moved.
    EXPECT_ORVEL_ERROR(Modulate_Generator(et, 7, 1), NO_GOOD_INTERVAL, "scale_manipulations:3195");
    EXPECT_ORVEL_ERROR(Modulate_Generator(et, 2, 1), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3189");

    Scale s = Pythagorean();
    const std::string before = Show(s);
    Modulate_Generator(s, 7, 0);
    EXPECT_EQ(Show(s), before);
    Modulate_Generator(s, 7, 1);
    EXPECT_NE(Show(s), before);
    // Still eleven pure fifths and one wolf, now one place further along the chain.
    std::vector<Scale_Intervals::Interval_Class> table(13);
    ASSERT_EQ(Scale_Intervals::Make_Interval_Classes(s, 7, table), 2);
    // The wolf is seven octaves less eleven pure fifths: 8400 - 7721.5 = 678.5 cents.
    EXPECT_EQ(table[0].Count, 1);
    EXPECT_EQ(table[1].Count, 11);
    EXPECT_EQ(Scale_Text::Image(table[1].Size), "3/2");
    // Moving back by one restores the identical text, so the exact ratios survive both moves.
    Modulate_Generator(s, 7, -1);
    EXPECT_EQ(Show(s), before);
}

TEST(ExchangeSteps, ExchangesTwoStepsKeepingExactRatios) {
    Scale s = Make("9/8 5/4 2/1");
    // Steps 9/8 and 10/9 change places. Only the degree between them moves, since their product
    // 5/4 is the same in either order.
    Exchange_Steps(s, 1, 2);
    EXPECT_EQ(Show(s), "1/1 10/9 5/4 2/1");
    EXPECT_TRUE(Scale_Bounded::Is_Rational(s));
    EXPECT_ORVEL_ERROR(Exchange_Steps(s, 1, 4), Scale_Bounded::POSITION_ERROR, "scale_manipulations:55");
    // Steps count from 1. Step 0 raises a different exception from step 4, which lies past the
    // end.
    EXPECT_THROW(Exchange_Steps(s, 0, 1), CONSTRAINT_ERROR);
    EXPECT_EQ(Show(s), "1/1 10/9 5/4 2/1");
}
