// Random variation of scales, prime and odd limits, and deleting by factors.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/scale_manipulations.hpp"
#include "foundation/random_numbers.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

// The octave is written as a ratio and the other degrees in cents, so the text of degree 12 shows
// at once whether it was touched.
const char* const Twelve = "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1";

}  // namespace

TEST(Vary, UnisonAmountAndZeroWidthChangeNothing) {
    for (const Vary_Kind kind : {Vary_Kind::Uniform, Vary_Kind::Gaussian, Vary_Kind::Exponential}) {
        Scale s = Make(Twelve);
        Vary_Degrees(s, Pitches::Unison, kind, false);
        Vary_Degrees(s, Pitches::Unison, kind, true);
        Vary_Steps(s, Pitches::Unison, kind);
        // The linear form takes a plain number as its width, so its neutral value is 0.0 where the
        // other two take the unison.
        Vary_Linear(s, 0.0, kind);
        EXPECT_EQ(Show(s), Show(Make(Twelve)));
    }
}

TEST(Vary, TheLastDegreeStaysExceptInTheStepForm) {
    // With a fixed seed the checks for a difference below cannot fail by chance on some runs only.
    Random_Numbers::Reset_With_Seed(17);
    const Pitch v = Pitches::Value("50.0");
    for (const Vary_Kind kind : {Vary_Kind::Uniform, Vary_Kind::Gaussian, Vary_Kind::Exponential}) {
        Scale a = Make(Twelve);
        Vary_Degrees(a, v, kind, false);
        EXPECT_EQ(Show(a, 12, 12), "2/1");
        EXPECT_NE(Show(a), Show(Make(Twelve)));
        Scale b = Make(Twelve);
        Vary_Linear(b, 0.01, kind);
        EXPECT_EQ(Show(b, 12, 12), "2/1");
        EXPECT_NE(Show(b), Show(Make(Twelve)));
        Scale c = Make(Twelve);
        Vary_Steps(c, v, kind);
        // Every step is varied and the degrees are their running sums, so the changes reach the
        // last degree too.
        EXPECT_NE(Show(c, 12, 12), "2/1");
    }
}

TEST(Vary, UniformFactorsWithinTheAmountConstrainedStepsWithinIt) {
    Random_Numbers::Reset_With_Seed(4);
    const double v_cents = 30.0;
    const Pitch v = Pitches::Value("30.0");
    const Scale before = Make(Twelve);
    for (int run = 0; run < 20; ++run) {
        Scale s = before;
        Vary_Degrees(s, v, Vary_Kind::Uniform, false);
        Scale c = before;
        // Odd runs use Gaussian and even runs Uniform, as the constrained form must hold its bound
        // for both.
        Vary_Degrees(c, v, run % 2 ? Vary_Kind::Gaussian : Vary_Kind::Uniform, true);
        for (int32_t i = 1; i <= 11; ++i) {
            const double moved = 1200.0 * (Scale_Bounded::Octaves_Of(s, i) - Scale_Bounded::Octaves_Of(before, i));
            EXPECT_LE(std::fabs(moved), v_cents + 1.0e-9) << i;
            const double step = 1200.0 * (Scale_Bounded::Octaves_Of(c, i) - Scale_Bounded::Octaves_Of(c, i - 1));
            // Free variation can bring two neighbours up to 60 cents closer or further apart. The
            // constrained form holds each step itself within 70 to 130 cents, with a small margin
            // for rounding.
            EXPECT_LE(std::fabs(step - 100.0), v_cents * (1.0 + 1.0e-6)) << i;
        }
    }
}

TEST(Vary, LinearFailureLeavesTheScaleUnchanged) {
    // A Gaussian width of 1.7e308 overflows the ratio sooner or later; nothing is kept of it.
    Random_Numbers::Reset_With_Seed(2);
    Scale s = Make(Twelve);
    bool failed = false;
    for (int run = 0; run < 20 && !failed; ++run) {
        try {
            Vary_Linear(s, 1.7e308, Vary_Kind::Gaussian);
            // A run that succeeds has changed the scale, so it is reset. The failing call then
            // starts from the known scale and the last comparison is meaningful.
            s = Make(Twelve);
        } catch (const CONSTRAINT_ERROR&) {
            failed = true;
        }
    }
    // Without this check the test would also pass if no run had ever overflowed.
    EXPECT_TRUE(failed);
    EXPECT_EQ(Show(s), Show(Make(Twelve)));
}

TEST(Limit, PrimeOddAndDivisibilityLimits) {
    Scale s = Make("9/8 7/4 2/1");
    // 7 exceeds the prime limit 5, so 7/4 is replaced by the same size in cents.
    // Delete_Beyond_Limit below removes the degree instead.
    Limit_Pitches(s, 5, false, false);
    EXPECT_EQ(Show(s), "1/1 9/8 968.826 2/1");

    Scale d = Make("9/8 7/4 2/1");
    Delete_Beyond_Limit(d, 5, false, false);
    EXPECT_EQ(Show(d), "1/1 9/8 2/1");

    Scale o = Make("9/8 5/4 2/1");
    // The odd limit looks at whole odd factors: the 9 of 9/8 exceeds 5 although its only odd prime
    // is 3.
    Limit_Pitches(o, 5, true, false);
    EXPECT_EQ(Show(o), "1/1 203.910 5/4 2/1");

    Scale one = Make("9/8 700.0 2/1");
    // With limit 1 even the prime 2 is too large, so the octave too becomes a real pitch.
    Limit_Pitches(one, 1, false, false);
    EXPECT_EQ(Show(one), "1/1 203.910 700.000 1200.000");
    EXPECT_FALSE(Scale_Bounded::Pitch_Of(one, 3).Is_Rational());

    Scale e = Make("9/8 5/4 4/3 2/1");
    Delete_Beyond_Limit(e, 3, false, true);  // 3 divides 9/8 and 4/3
    EXPECT_EQ(Show(e), "1/1 5/4 2/1");
    // A pitch in cents has no factors and passes even the lowest limit.
    EXPECT_FALSE(Exceeds_Limit(Pitches::Value("701.0"), 1, false, false));
}

TEST(DeleteFactor, DenominatorAndEitherOrientation) {
    Scale s = Make("5/4 3/2 7/4 2/1");
    // Only denominators count here: 5/4 and 7/4 go, while the 2 under 3/2 is not divisible by 4.
    Delete_Factor(s, {4, 1}, true);
    EXPECT_EQ(Show(s), "1/1 3/2 2/1");

    Scale t = Make("9/8 5/4 4/3 3/2 2/1");
    // Now either side counts, so 4/3 goes for its denominator and 9/8 and 3/2 for their
    // numerators.
    Delete_Factor(t, {3, 1}, false);
    EXPECT_EQ(Show(t), "1/1 5/4 2/1");

    Scale all = Make("5/4 700.0 3/2");
    // -1 divides every whole number, so each ratio goes and only the pitch in cents is left.
    Delete_Factor(all, {-1, 1}, true);
    EXPECT_EQ(Show(all), "1/1 700.000");

    Scale z = Make("5/4 3/2");
    // Division by 0 is refused before any degree is deleted.
    EXPECT_THROW(Delete_Factor(z, {0, 1}, true), CONSTRAINT_ERROR);
    EXPECT_EQ(Show(z), "1/1 5/4 3/2");
}
