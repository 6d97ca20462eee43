// Insertion into steps, replacement and exchange of steps, unfolding of the generator chain and
// collapsing a scale into its intervals.
#include <gtest/gtest.h>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Pitches::Value;
using Scale_Text::Image;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

Scale Pythagorean() { return Scale_Text::Pythagorean_Chromatic(); }

}  // namespace

// Table-driven: a row holds the starting degrees, one insertion call and the printed result. Show
// prints degree 0 too, so the expected text opens with 1/1 although the degrees leave it out.
TEST(Insert, IntoChosenSteps) {
    struct Case {
        const char* name;
        const char* degrees;
        // A plain function pointer is enough because the lambdas in the table capture nothing; a
        // row that captured a local variable would not convert to it.
        void (*insert)(Scale&);
        const char* expected;
    };
    // The expected pitches follow by hand from the steps. In "largest" the steps are 5/4, 16/15
    // and 3/2, so 9/8 goes on top of 4/3 and gives 3/2. A mediant adds numerators and
    // denominators: 1/1 and 5/4 give 6/5. With the threshold 5/4 the step 6/5 is passed over, but
    // the step of exactly 5/4 is still divided. The inverse split measures from the upper end of a
    // step: 2/1 less 9/8 is 16/9. "Before a position" puts 7/4 ahead of 5/4, the first degree
    // above 9/8, and leaves the scale unsorted.
    const Case cases[] = {
        {"largest", "5/4 4/3 2/1", [](Scale& s) { Insert_Largest(s, Value("9/8")); }, "1/1 5/4 4/3 3/2 2/1"},
        {"largest, two equal", "3/2 9/4", [](Scale& s) { Insert_Largest(s, Value("9/8")); }, "1/1 9/8 3/2 27/16 9/4"},
        {"mediant", "5/4 3/2 2/1", [](Scale& s) { Insert_Mediants(s, Value("1/1"), false); },
         "1/1 6/5 5/4 4/3 3/2 5/3 2/1"},
        {"mediant above a threshold", "5/4 3/2 2/1", [](Scale& s) { Insert_Mediants(s, Value("5/4"), false); },
         "1/1 6/5 5/4 3/2 5/3 2/1"},
        {"mediant passes real steps", "5/4 700.0 2/1", [](Scale& s) { Insert_Mediants(s, Value("1/1"), false); },
         "1/1 6/5 5/4 700.000 2/1"},
        {"split", "5/4 2/1", [](Scale& s) { Insert_Split(s, Value("9/8"), false); }, "1/1 9/8 5/4 45/32 2/1"},
        {"inverse split", "5/4 2/1", [](Scale& s) { Insert_Split(s, Value("9/8"), true); }, "1/1 10/9 5/4 16/9 2/1"},
        {"before, sorted", "5/4 2/1", [](Scale& s) { Insert_Before(s, Value("3/2"), Value("3/2")); },
         "1/1 5/4 3/2 2/1"},
        {"before a position", "5/4 2/1", [](Scale& s) { Insert_Before(s, Value("7/4"), Value("9/8")); },
         "1/1 7/4 5/4 2/1"},
        // Steps 9/8 10/9 6/5 4/3: the second-largest size is 6/5, and only 4/3 is larger.
        {"ranking 1", "9/8 5/4 3/2 2/1", [](Scale& s) { Insert_Ranking(s, 1, false); }, "1/1 9/8 5/4 3/2 9/5 2/1"},
        {"ranking 2", "9/8 5/4 3/2 2/1", [](Scale& s) { Insert_Ranking(s, 2, true); },
         "1/1 9/8 5/4 4/3 3/2 16/9 2/1"},
        {"ranking beyond the sizes", "9/8 5/4 3/2 2/1", [](Scale& s) { Insert_Ranking(s, 4, false); },
         "1/1 9/8 5/4 3/2 2/1"},
    };
    for (const Case& c : cases) {
        Scale s = Make(c.degrees);
        c.insert(s);
        EXPECT_EQ(Show(s), c.expected) << c.name;
    }
    Scale empty(10);
    EXPECT_ORVEL_ERROR(Insert_Largest(empty, Value("9/8")), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3280");
}

TEST(Insert, AFullScaleKeepsTheInsertionsMadeSoFar) {
    Scale s = Make("5/4 2/1", 3);
    // There is room for one more degree. The result shows the work going from the top step down:
    // 5/4 * 9/8 = 45/32 takes the last place, and 9/8 in the lowest step then overflows. The first
    // insertion is not undone.
    EXPECT_THROW(Insert_Split(s, Value("9/8"), false), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), "1/1 5/4 45/32 2/1");
}

TEST(Replace, StepsOfAGivenSize) {
    Scale s = Make("5/4 4/3 2/1");
    // Replacing a step moves the degrees above it and keeps their steps. Here the top step 3/2
    // becomes 9/8, so the period shrinks from 2/1 to 4/3 * 9/8 = 3/2. In the next case 16/15
    // becomes 9/8 in the middle, and the last degree rises to 45/32 * 3/2 = 135/64.
    Replace_Largest(s, Value("9/8"));
    EXPECT_EQ(Show(s), "1/1 5/4 4/3 3/2");
    Scale t = Make("5/4 4/3 2/1");
    Replace_Smallest(t, Value("9/8"));
    EXPECT_EQ(Show(t), "1/1 5/4 45/32 135/64");
    Scale u = Make("9/8 5/4 45/32 2/1");  // steps 9/8 10/9 9/8 64/45
    // The two sizes trade places in one pass, giving steps 10/9 9/8 10/9 64/45. Two replacements
    // in a row would instead merge both sizes into one.
    Exchange_Equal_Steps(u, Value("9/8"), Value("10/9"));
    EXPECT_EQ(Show(u), "1/1 10/9 5/4 25/18 160/81");
    Scale v = Make("9/8 5/4 2/1");
    // The size sought comes first and the new one second. The scale does have a step of 9/8, so
    // swapped arguments would show up as a changed first degree.
    Replace_Step(v, Value("7/4"), Value("9/8"));  // no step of that size
    EXPECT_EQ(Show(v), "1/1 9/8 5/4 2/1");

    Scale empty(10);
    EXPECT_ORVEL_ERROR(Replace_Step(empty, Value("9/8"), Value("10/9")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:3364");
    EXPECT_ORVEL_ERROR(Replace_Largest(empty, Value("9/8")), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3423");
    EXPECT_ORVEL_ERROR(Replace_Smallest(empty, Value("9/8")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:3435");
    EXPECT_ORVEL_ERROR(Exchange_Equal_Steps(empty, Value("9/8"), Value("10/9")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:3404");
}

TEST(Uncycle, LaysOutTheGeneratorChain) {
    Scale s = Pythagorean();
    const Scale original = s;
    // Degree 7 is the fifth, and 7 has no common factor with 12, so steps of 7 reach all twelve
    // degrees before closing. The powers of 3/2 are not reduced: degree 2 becomes 9/4, above the
    // closing 2/1, so the result is not in ascending order.
    Uncycle(s, 7, 0);
    ASSERT_EQ(s.Count(), 12);
    for (int j = 0; j <= 11; ++j)
        EXPECT_EQ(Image(Scale_Bounded::Pitch_Of(s, j)), Image(Pitches::Power(Value("3/2"), j))) << j;
    EXPECT_EQ(Image(Scale_Bounded::Pitch_Of(s, 12)), "2/1");

    // The tonic at degree 5: below it the chain positions -7, -14, ..., read against the tonic;
    // the scale starts on the lowest of them (degree 0 reads 1/1) and keeps its period.
    Scale t = original;
    Uncycle(t, 7, 5);
    // Unfolding re-bases the scale on its lowest chain position, so pitches are compared as ratios
    // to the tonic's new pitch and not to 1/1.
    const auto from_tonic = [&t](int d) { return Image(Scale_Bounded::Pitch_Of(t, d) / Scale_Bounded::Pitch_Of(t, 5)); };
    // Degree d lies 7 * (d - 5) degrees from the tonic. For d = 4 that is -7, which is degree 5
    // one octave down; for d = 3 it is -14, degree 10 two octaves down; for d = 0 it is -35,
    // degree 1 three octaves down.
    EXPECT_EQ(from_tonic(4), Image(Scale_Bounded::Pitch_Of(original, 5) / Pitches::Octave));
    EXPECT_EQ(from_tonic(3), Image(Scale_Bounded::Pitch_Of(original, 10) / Value("4/1")));
    EXPECT_EQ(from_tonic(6), "3/2");
    EXPECT_EQ(from_tonic(0), Image(Scale_Bounded::Pitch_Of(original, 1) / Value("8/1")));
    EXPECT_EQ(Image(Scale_Bounded::Pitch_Of(t, 0)), "1/1");
    EXPECT_EQ(Image(Scale_Bounded::Pitch_Of(t, 12)), "2/1");
    EXPECT_EQ(Image(Scale_Bounded::Period(t)), "2/1");

    Scale u = original;
    // 2 divides 12, so a walk in steps of 2 would return to its start after six degrees. Below, 12
    // is refused as a tonic because the degrees of the chain run from 0 to 11.
    EXPECT_ORVEL_ERROR(Uncycle(u, 2, 0), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3453");
    EXPECT_ORVEL_ERROR(Uncycle(u, 7, 12), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3453");
    Scale empty(10);
    EXPECT_ORVEL_ERROR(Uncycle(empty, 1, 0), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3453");
    EXPECT_EQ(Show(u), Show(original));
}

TEST(Uncycle, NearestFollowsTheNearestDegree) {
    Scale s = Pythagorean();
    const Scale original = s;
    Uncycle_Nearest(s, Value("3/2"), 0);
    Scale t = original;
    Uncycle(t, 7, 0);
    EXPECT_EQ(Show(s), Show(t));
    Scale empty(10);
    // Unlike Uncycle, this form accepts an empty scale and leaves it empty.
    Uncycle_Nearest(empty, Value("3/2"), 0);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_ORVEL_ERROR(Uncycle_Nearest(s, Value("3/2"), 12), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:3487");
}

TEST(Collapse, IntervalsOfTheScaleAsAScale) {
    Scale s = Make("9/8 5/4 2/1");
    // The intervals stay in the order of the degrees and are not sorted: 9/8, then 5/4 over 9/8 =
    // 10/9, then 2/1 over 5/4 = 8/5.
    Collapse(s, 1);
    EXPECT_EQ(Show(s), "1/1 9/8 10/9 8/5");
    Scale t = Make("9/8 5/4 2/1");
    // For i = 1 the lower end is degree -1, one period down: 5/4 over 2/1 is 5/8, and 9/8 over 5/8
    // gives 9/5.
    Collapse(t, -2);  // from degree i - 2 up to degree i, i = 1 .. 3
    EXPECT_EQ(Show(t), "1/1 9/5 5/4 16/9");
    Scale u = Make("9/8 5/4 2/1");
    // The spans of one degree give 9/8 10/9 8/5, those of two give 5/4 16/9 9/5, and the full span
    // gives 2/1; the result is sorted.
    Collapse_All(u, 1200);
    EXPECT_EQ(Show(u), "1/1 10/9 9/8 5/4 8/5 16/9 9/5 2/1");
}
