// Shifting pitches by intervals, frequency and length differences and onto a target; SHIFT/KEY.
#include <gtest/gtest.h>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

// Degrees from the given one upwards are multiplied by the interval: 9/8, 5/4 and 2/1 times 3/2
// give 27/16, 15/8 and 3/1, while degrees below the start keep their pitch.
TEST(ShiftPitches, FromDegreeOneZeroAndTwo) {
    Scale s = Make("9/8 5/4 2/1");
    Shift_Pitches(s, Pitches::Value("3/2"), 1);
    EXPECT_EQ(Show(s), "1/1 27/16 15/8 3/1");

    Scale t = Make("9/8 5/4 2/1");
    // From degree 0 the old base is shifted too and becomes degree 1 at 3/2. A new 1/1 stays in
    // front, so the scale grows from three degrees to four.
    Shift_Pitches(t, Pitches::Value("3/2"), 0);
    EXPECT_EQ(Show(t), "1/1 3/2 27/16 15/8 3/1");

    Scale u = Make("9/8 5/4 2/1");
    Shift_Pitches(u, Pitches::Value("3/2"), 2);
    EXPECT_EQ(Show(u), "1/1 9/8 15/8 3/1");
    Shift_Pitches(u, Pitches::Value("3/2"), 4);  // beyond the count: nothing
    EXPECT_EQ(Show(u), "1/1 9/8 15/8 3/1");
}

TEST(ShiftFrequenciesAndLengths, AddToTheRatioOrItsReciprocal) {
    Scale s = Make("3/2");
    Shift_Frequencies(s, Factors::One, 1);
    EXPECT_EQ(Show(s), "1/1 5/2");
    Scale t = Make("3/2");
    // The sum is taken on the length, which is the reciprocal ratio: 2/3 + 1 = 5/3, turned back
    // into the pitch 3/5.
    Shift_Lengths(t, Factors::One, 1);
    EXPECT_EQ(Show(t), "1/1 3/5");
    // From degree 0 the base moves too: (3/2 + 1) / (1 + 1).
    Scale u = Make("3/2");
    Shift_Frequencies(u, Factors::One, 0);
    EXPECT_EQ(Show(u), "1/1 5/4");
    Scale z = Make("3/2");
    Shift_Frequencies(z, Factors::Zero, 1);
    EXPECT_EQ(Show(z), "1/1 3/2");
}

TEST(ShiftFrequenciesAndLengths, MinusOneAndBelowRefusedUnchanged) {
    Scale s = Make("3/2 2/1");
    // Refused although 3/2 - 1 and 2/1 - 1 are both still positive ratios.
    EXPECT_ORVEL_ERROR(Shift_Frequencies(s, Factors::From_Integer(-1), 1), Math_Exceptions::COMPUTE_ERROR,
                       "scale_manipulations:1359");
    EXPECT_ORVEL_ERROR(Shift_Lengths(s, Factors::From_Integer(-2), 1), Math_Exceptions::COMPUTE_ERROR,
                       "scale_manipulations:1335");
    // -1/2 makes the length of 2/1 zero: the failure comes after 3/2 is done.
    EXPECT_ORVEL_ERROR(Shift_Lengths(s, Factors::From_Long_Float(-0.5), 1), Math_Exceptions::COMPUTE_ERROR,
                       "scale_manipulations:1335");
    // The finished 3/2, with length 2/3 - 1/2 = 1/6, must not be stored once the next degree
    // fails.
    EXPECT_EQ(Show(s), "1/1 3/2 2/1");
}

TEST(ShiftKey, RebasesOnTheDegreeAndInsertsTheOldBase) {
    Scale s = Make("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1");
    // Degree 4 at 400 cents becomes 1/1 and the others drop by 400: 100 goes to -300 and 2/1 to
    // 800. The old base enters at -400 in place of the degree that was used up, so the count stays
    // 12.
    Shift_Key(s, 4);
    ASSERT_EQ(s.Count(), 12);
    EXPECT_EQ(Show(s, 0, 5), "1/1 -400.000 -300.000 -200.000 -100.000 100.000");
    EXPECT_EQ(Show(s, 12, 12), "800.000");
    Scale t = Make("9/8 5/4 2/1");
    Shift_Key(t, 0);
    EXPECT_EQ(Show(t), "1/1 9/8 5/4 2/1");
    EXPECT_THROW(Shift_Key(t, 4), Scale_Bounded::POSITION_ERROR);
}

TEST(ShiftMatchAndMinimax, AgainstItselfUnchangedOtherwiseTowardsTheTarget) {
    const Scale target = Make("9/8 5/4 2/1");
    Scale s = target;
    Shift_Minimax(s, target, 1);
    Shift_Match(s, target, 1);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");

    // Degrees 2 .. 3 lie 10 and 20 cents above the target: the match moves them 15 cents down,
    // the minimax as well (the middle of the two deviations).
    for (const bool minimax : {false, true}) {
        // 5/4 is 386.3137 cents, so the deviations are 10 and 20. With two values the mean and the
        // midpoint are both 15, hence one expectation for both methods.
        Scale m = Make("9/8 396.3137 1220.0");
        if (minimax)
            Shift_Minimax(m, target, 2);
        else
            Shift_Match(m, target, 2);
        EXPECT_NEAR(1200.0 * Scale_Bounded::Octaves_Of(m, 2), 381.3137, 1.0e-3) << minimax;
        EXPECT_NEAR(1200.0 * Scale_Bounded::Octaves_Of(m, 3), 1205.0, 1.0e-3) << minimax;
        EXPECT_EQ(Show(m, 1, 1), "9/8");
    }
    Scale empty(10);
    Scale any = Make("9/8 2/1");
    EXPECT_THROW(Shift_Match(any, empty, 1), Scale_Utilities::ARGUMENT_ERROR);
}
