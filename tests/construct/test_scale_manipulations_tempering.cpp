// Tempering by prime sizes and vals, and the projections that temper commas out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "model/scale_math.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

Pitch P(const std::string& text) { return Pitches::Value(text); }

Pitch_Array Commas(const std::string& text) { return Scale_Text::List(text); }

double Cents(const Scale& s, int32_t d) { return 1200.0 * Scale_Bounded::Octaves_Of(s, d); }

// The tempered sizes in cents of the primes 2, 3, 5 ... that a projection gives: the scale of
// those primes, projected.
std::vector<double> Prime_Cents(const std::string& primes, const std::function<void(Scale&)>& project) {
    // The text need not hold primes: with 5/4 3/2 2/1 the result is the tempered size of those
    // intervals, in the order of the degrees.
    Scale s = Make(primes);
    project(s);
    std::vector<double> cents;
    for (int32_t d = 1; d <= s.Count(); ++d) cents.push_back(Cents(s, d));
    return cents;
}

void Expect_Cents(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 0.001) {
    // ASSERT leaves only this helper, which is enough to keep the loop from reading past the
    // shorter list. The calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t k = 0; k < actual.size(); ++k) EXPECT_NEAR(actual[k], expected[k], tolerance) << "entry " << k;
}

const Pitch Unison = Pitches::Unison;

}  // namespace

// ---- Apply_Prime_Sizes ---------------------------------------------------------------------------

TEST(ApplyPrimeSizes, ExactDegreesRetunedRealOnesAndOtherPrimesKept) {
    Scale s = Make("9/8 7/6 5/4 350.0 2/1");
    // Sizes are in octaves. With 3 at 1.58 instead of about 1.58496, 9/8 becomes 2 * 1.58 - 3 =
    // 0.16 octaves, that is 192 cents instead of 203.9.
    Apply_Prime_Sizes(s, Indexed_Vector<int32_t>(1, {2, 3}), Indexed_Vector<double>(1, {1.0, 1.58}));
    // 9/8: the prime 3 squared; 7/6: 7 stays just, 3 once; 5/4 has no retuned prime that changes.
    EXPECT_NEAR(Cents(s, 1), 1200.0 * (2 * 1.58 - 3), 1.0e-9);
    EXPECT_NEAR(Cents(s, 2), 1200.0 * (Scale_Math::Log2(7) - 1 - 1.58), 1.0e-9);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 3)), "5/4");
    // A pitch given in cents has no prime factors, so there is nothing in it to re-tune.
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 4)), "350.000");
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 5)), "2/1");
}

TEST(ApplyPrimeSizes, SizeZeroDividesThePrimeOutAndKeepsTheDegreeExact) {
    Scale s = Make("5/4 15/8 2/1");
    // A prime of size 0 counts as the ratio 1, so it can be cancelled without leaving the
    // rationals: 5/4 becomes 1/4 and 15/8 becomes 3/8.
    Apply_Prime_Sizes(s, Indexed_Vector<int32_t>(1, {2, 5}), Indexed_Vector<double>(1, {1.0, 0.0}));
    EXPECT_EQ(Show(s), "1/1 1/4 3/8 2/1");
}

TEST(ApplyPrimeSizes, BadListsAndFailuresLeaveTheScaleUnchanged) {
    Scale s = Make("9/8 2/1");
    EXPECT_THROW(Apply_Prime_Sizes(s, Indexed_Vector<int32_t>(1, {2, 3}), Indexed_Vector<double>(1, {1.0})),
                 CONSTRAINT_ERROR);
    // Both lists have 193 entries, so a difference in length cannot be what is refused here.
    EXPECT_THROW(Apply_Prime_Sizes(s, Indexed_Vector<int32_t>(1, 193, 2), Indexed_Vector<double>(1, 193, 1.0)),
                 CONSTRAINT_ERROR);
    // 2/1 is re-tuned first; then 9/8 would need some 4000 octaves, beyond the reals.
    Scale t = Make("2/1 9/8");
    // 9/8 comes to 2 * 2000 - 3 * 2 = 3994 octaves, while a double ends just below 2 to the power
    // 1024. The type of the exception is left open.
    EXPECT_ANY_THROW(Apply_Prime_Sizes(t, Indexed_Vector<int32_t>(1, {2, 3}), Indexed_Vector<double>(1, {2.0, 2000.0})));
    // The new size of 2/1, two octaves, must not show although it was worked out before the
    // failure.
    EXPECT_EQ(Show(t), "1/1 2/1 9/8");
}

// ---- Project_Val ---------------------------------------------------------------------------------

TEST(ProjectVal, TwelveToneValOnTheMajorTriad) {
    Scale s = Make("5/4 3/2 2/1");
    // An entry is the number of steps for its prime, and 12 steps to the octave make one step 100
    // cents. 5/4 takes 28 - 2 * 12 = 4 steps and 3/2 takes 19 - 12 = 7. 2/1 takes all 12 and stays
    // rational.
    Project_Val(s, "12 19 28", Pitches::Octave);
    EXPECT_EQ(Show(s), "1/1 400.000 700.000 2/1");
    EXPECT_TRUE(Scale_Bounded::Pitch_Of(s, 3).Is_Rational());

    // An entry 0 divides its prime out: 5/4 becomes the exact 1/4.
    s = Make("5/4 3/2 2/1");
    // Entries may be separated by a tab or by several blanks.
    Project_Val(s, "12\t19  0", Pitches::Octave);
    EXPECT_EQ(Show(s), "1/1 1/4 700.000 2/1");
}

TEST(ProjectVal, ThePeriodsPrimeTakesThePeriodsSize) {
    // 3/1 is the val's second prime: every entry is scaled by log2 (3) / 30 and 3/1 stays exact.
    Scale s = Make("2/1 3/1");
    Project_Val(s, "19 30 44", P("3/1"));
    const double unit = Scale_Math::Log2(3.0) / 30.0;
    // 19 steps of log2 (3) / 30 make about 1204.57 cents, so here the octave gives way to keep 3/1
    // pure.
    EXPECT_NEAR(Cents(s, 1), 1200.0 * 19 * unit, 1.0e-9);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 2)), "3/1");
    // A period that is no prime of the val scales by the entry of 2; entries may be ratios.
    s = Make("2/1 3/2");
    Project_Val(s, "19/2 15", P("3/2"));
    // The entry of 2 is laid on the size of the period, so 2/1 itself shrinks to 701.955 cents.
    // 3/2 then takes 15 - 9.5 = 5.5 steps, about 406.4 cents.
    const double by_two = Scale_Math::Log2(1.5) / 9.5;
    EXPECT_NEAR(Cents(s, 1), 1200.0 * 9.5 * by_two, 1.0e-9);
    EXPECT_NEAR(Cents(s, 2), 1200.0 * (15 - 9.5) * by_two, 1.0e-9);
}

TEST(ProjectVal, NothingToDoAndRealPitchesUntouched) {
    // An empty or blank val is no error. A lone 12 gives 2 its own size back and says nothing
    // about 3, so 9/8 stays exact too.
    for (const char* val : {"", "  ", "12"}) {
        Scale s = Make("9/8 2/1");
        Project_Val(s, val, Pitches::Octave);
        EXPECT_EQ(Show(s), "1/1 9/8 2/1") << val;
    }
    // The val is a valid one, but pitches in cents hold no primes for it to act on, even when they
    // lie close to simple ratios.
    Scale s = Make("203.0 701.0 1200.0");
    Project_Val(s, "12 19", Pitches::Octave);
    EXPECT_EQ(Show(s), "1/1 203.000 701.000 1200.000");
}

TEST(ProjectVal, Errors) {
    std::string long_val;
    for (int k = 0; k < 193; ++k) long_val += "1 ";
    struct Case {
        std::string val;
        const char* period;
        const char* message;
    };
    // The entry that fixes the step size is a divisor: the first one for the period 2/1, the
    // second for 3/1. A 0 there is refused, while elsewhere it only divides its prime out. An
    // unreadable entry and a zero denominator report the same message.
    const Case cases[] = {
        {long_val, "2/1", "scale_manipulations:748"},
        {"0 19 28", "2/1", "scale_manipulations:767"},
        {"12 0 28", "3/1", "scale_manipulations:767"},
        {"12 x 28", "2/1", "scale_manipulations:776"},
        {"12 19/0", "2/1", "scale_manipulations:776"},
    };
    for (const Case& c : cases) {
        Scale s = Make("9/8 2/1");
        EXPECT_ORVEL_ERROR(Project_Val(s, c.val, P(c.period)), Scale_Utilities::ARGUMENT_ERROR, c.message);
        EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    }
}

// ---- Project_Top ---------------------------------------------------------------------------------

TEST(ProjectTop, MeantoneInTheThreeModes) {
    const Pitch_Array syntonic = Commas("81/80");
    auto top = [&](Top_Mode mode, const Pitch& kept) {
        // The comma list is captured by reference because it lives until the end of the test. The
        // kept ratio is copied, as the returned function outlives the parameter it came from.
        return [&syntonic, mode, kept](Scale& s) { Project_Top(s, syntonic, kept, mode); };
    };
    // 81/80 is 3^4 / (2^4 * 5), so it vanishes when 4 * (1899.2629 - 1201.6985) equals 2790.2576.
    // The errors +1.6985, -2.6921 and +3.9439 cents are all 1.6985 per octave of the prime's size.
    Expect_Cents(Prime_Cents("2/1 3/1 5/1", top(Top_Mode::Top, Unison)), {1201.6985, 1899.2629, 2790.2576});
    // The same tuning read through intervals: 3/2 is 1899.2629 - 1201.6985 = 697.5644 cents.
    Expect_Cents(Prime_Cents("5/4 3/2 2/1", top(Top_Mode::Top, Unison)), {386.8605, 697.5644, 1201.6985});
    // Minimax gives each prime the same error in cents. The comma of 21.506 cents holds nine prime
    // factors, so each moves by 21.506 / 9 = 2.3896, with 3 going down and 2 and 5 going up.
    Expect_Cents(Prime_Cents("2/1 3/1 5/1", top(Top_Mode::Minimax, Unison)), {1202.3896, 1899.5654, 2788.7033});
    // With a pure octave the fifths and thirds carry the tempering.
    const std::vector<double> pure = Prime_Cents("2/1 3/1 5/1", top(Top_Mode::Top, Pitches::Octave));
    // Compared without a tolerance: the kept octave must come out as exactly 1200.
    EXPECT_EQ(pure[0], 1200.0);
    EXPECT_NEAR(4 * pure[1] - 4 * pure[0] - pure[2], 0.0, 1.0e-9);
    // MSR: the errors of 2/1, 3/2 and 5/4; the comma vanishes all the same.
    const std::vector<double> msr = Prime_Cents("2/1 3/1 5/1", top(Top_Mode::Msr, Unison));
    EXPECT_NEAR(4 * msr[1] - 4 * msr[0] - msr[2], 0.0, 1.0e-9);
}

TEST(ProjectTop, RealPitchesAndOtherPrimesKept) {
    Scale s = Make("7/4 7/6 350.0 2/1");
    Project_Top(s, Commas("81/80"), Unison, Top_Mode::Top);
    // The comma holds only 2, 3 and 5, so 7 keeps its just size. 7/4 moves by its two tempered
    // octaves alone: 3368.826 - 2403.397 = 965.429 cents.
    EXPECT_NEAR(Cents(s, 1), 1200.0 * Scale_Math::Log2(7) - 2 * 1201.6985, 0.001);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 3)), "350.000");
    Scale t = Make("9/8 2/1");
    // The bounds 1 and 0 make an empty list, so there is no comma to temper out.
    Project_Top(t, Pitch_Array(1, 0), Unison, Top_Mode::Top);
    EXPECT_EQ(Show(t), "1/1 9/8 2/1");
}

TEST(ProjectTop, Errors) {
    Scale s = Make("5/4 3/2 2/1");
    // One ratio cannot both vanish and stay pure, so the request contradicts itself.
    EXPECT_ORVEL_ERROR(Project_Top(s, Commas("81/80"), P("81/80"), Top_Mode::Top), NO_SOLUTION,
                       "scale_manipulations-project_top:96");
    // 21.5 is a size in cents without prime factors and cannot serve as a comma, even next to a
    // valid one.
    EXPECT_ORVEL_ERROR(Project_Top(s, Commas("81/80 21.5"), Unison, Top_Mode::Top), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations-project_top:94");
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
}

// ---- Project_Equal_Errors ------------------------------------------------------------------------

TEST(ProjectEqualErrors, PlainMeantoneSharesTheCommaEqually) {
    // With nothing kept and no weights, the comma is spread evenly over its nine prime factors,
    // which gives the same sizes as the Minimax mode of Project_Top.
    auto plain = [](Scale& s) { Project_Equal_Errors(s, Commas("81/80"), Unison, false, false); };
    Expect_Cents(Prime_Cents("2/1 3/1 5/1", plain), {1202.3896, 1899.5654, 2788.7033});
    // A scale holding the neutral kept ratio's prime: 101 stays just.
    Expect_Cents(Prime_Cents("101/1", plain), {1200.0 * Scale_Math::Log2(101)}, 1.0e-9);

    // With the octave kept, 3 and 5 share the comma: the fifth flat by as much as the third is
    // sharp, weighted by the harmonicity weights or the primes' sizes.
    for (bool weighted : {false, true})
        for (bool logarithmic : {false, true}) {
            const std::vector<double> c = Prime_Cents("2/1 3/1 5/1", [&](Scale& s) {
                Project_Equal_Errors(s, Commas("81/80"), Pitches::Octave, weighted, logarithmic);
            });
            EXPECT_NEAR(c[0], 1200.0, 1.0e-9);
            EXPECT_NEAR(4 * c[1] - 4 * c[0] - c[2], 0.0, 1.0e-9);
            // The shares differ with the weighting, so only their direction is checked: 3 has to
            // fall and 5 to rise for the comma to close.
            EXPECT_LT(c[1], 1200.0 * Scale_Math::Log2(3));
            EXPECT_GT(c[2], 1200.0 * Scale_Math::Log2(5));
        }
    // Plain: equal and opposite errors, 21.506 / 5 cents each.
    const std::vector<double> c = Prime_Cents("3/1 5/1", [](Scale& s) {
        Project_Equal_Errors(s, Commas("81/80"), Pitches::Octave, false, false);
    });
    Expect_Cents(c, {1901.955 - 4.3013, 2786.3137 + 4.3013});
}

TEST(ProjectEqualErrors, NoCommaChangesNoOrdinaryScale) {
    Scale s = Make("9/8 5/4 2/1");
    Project_Equal_Errors(s, Pitch_Array(1, 0), Unison, false, false);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
}

TEST(ProjectEqualErrors, Errors) {
    Scale s = Make("5/4 3/2 2/1");
    EXPECT_ORVEL_ERROR(Project_Equal_Errors(s, Commas("81/80 21.5"), Unison, false, false),
                       Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:860");
    // Three commas and the kept ratio over three primes: more ratios than primes.
    EXPECT_ORVEL_ERROR(Project_Equal_Errors(s, Commas("81/80 128/125 3/2"), Pitches::Octave, false, false),
                       Math_Exceptions::COMPUTE_ERROR, "scale_manipulations:864");
    // The comma itself kept: the system is singular.
    EXPECT_ORVEL_ERROR(Project_Equal_Errors(s, Commas("81/80"), P("81/80"), false, false), NO_SOLUTION,
                       "scale_manipulations:862");
    // One comparison covers all three refusals above, since each worked on the same scale.
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
}

// ---- Project_Pseudoinverse -----------------------------------------------------------------------

TEST(ProjectPseudoinverse, FrobeniusAndTenneyEuclideanTunings) {
    auto frobenius = [](const char* commas) {
        return [commas](Scale& s) { Project_Pseudoinverse(s, Commas(commas), Unison, false); };
    };
    auto rms_top = [](const char* commas) {
        return [commas](Scale& s) { Project_Pseudoinverse(s, Commas(commas), Unison, true); };
    };
    // Unweighted, the errors follow the comma's exponents 4, 4 and 1. The unit is 21.506 / (16 +
    // 16 + 1) = 0.6517 cents, so 2 rises and 3 falls by 2.6068 while 5 rises by 0.6517.
    Expect_Cents(Prime_Cents("2/1 3/1 5/1", frobenius("81/80")), {1202.6068, 1899.3482, 2786.9654});
    // Weighted, each exponent is also multiplied by the square of the prime's size in octaves. The
    // unit is 21.506 / (16 + 16 * 2.512 + 5.391) = 0.3492 cents, which moves 2 by 1.397, 3 by
    // 3.509 and 5 by 1.883.
    Expect_Cents(Prime_Cents("2/1 3/1 5/1", rms_top("81/80")), {1201.3969, 1898.4460, 2788.1964});
    Expect_Cents(Prime_Cents("2/1 3/1 5/1 7/1", rms_top("81/80 126/125")),
                 {1201.2422, 1898.4580, 2788.8634, 3368.4321});
    // Every comma maps to 0.
    const std::vector<double> c = Prime_Cents("2/1 3/1 5/1 7/1", frobenius("81/80 126/125"));
    EXPECT_NEAR(4 * c[1] - 4 * c[0] - c[2], 0.0, 1.0e-9);
    // 126/125 is 2 * 3^2 * 7 / 5^3, written here as a sum of the tempered sizes.
    EXPECT_NEAR(c[0] + 2 * c[1] + c[3] - 3 * c[2], 0.0, 1.0e-9);
}

TEST(ProjectPseudoinverse, KeptRatioAndAsManyCommasAsPrimes) {
    const std::vector<double> c = Prime_Cents("2/1 3/1 5/1", [](Scale& s) {
        Project_Pseudoinverse(s, Commas("81/80"), Pitches::Octave, true);
    });
    EXPECT_NEAR(c[0], 1200.0, 1.0e-9);
    EXPECT_NEAR(4 * c[1] - 4 * c[0] - c[2], 0.0, 1.0e-9);
    // Two independent commas of two primes leave no generator: both primes get the size 0 and
    // are divided out of the exact pitches.
    Scale s = Make("9/8 3/2 7/4 2/1");
    Project_Pseudoinverse(s, Commas("9/8 32/27"), Unison, false);
    // 7/4 keeps only its 7. The other degrees all fall on 1/1 but are not merged, so the count
    // stays four.
    EXPECT_EQ(Show(s), "1/1 1/1 1/1 7/1 1/1");
    Scale t = Make("9/8 2/1");
    Project_Pseudoinverse(t, Pitch_Array(1, 0), Unison, false);
    EXPECT_EQ(Show(t), "1/1 9/8 2/1");
}

TEST(ProjectPseudoinverse, Errors) {
    Scale s = Make("5/4 3/2 2/1");
    // Four commas are more than the three primes 2, 3 and 5 can take.
    EXPECT_ORVEL_ERROR(Project_Pseudoinverse(s, Commas("81/80 128/125 2048/2025 3/2"), Unison, false),
                       Math_Exceptions::COMPUTE_ERROR, "scale_manipulations-project_pseudoinverse:91");
    // 6561/6400 is 81/80 squared, so the second comma adds no condition of its own and the two are
    // not independent.
    EXPECT_ORVEL_ERROR(Project_Pseudoinverse(s, Commas("81/80 6561/6400"), Unison, false),
                       Math_Exceptions::COMPUTE_ERROR, "scale_manipulations-project_pseudoinverse:91");
    EXPECT_ORVEL_ERROR(Project_Pseudoinverse(s, Commas("81/80 21.5"), Unison, false), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations-project_pseudoinverse:87");
    // A kept pitch in cents ends as NO_SOLUTION, unlike a comma in cents, which is an argument
    // error.
    EXPECT_ORVEL_ERROR(Project_Pseudoinverse(s, Commas("81/80"), P("386.0"), false), NO_SOLUTION,
                       "scale_manipulations-project_pseudoinverse:89");
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
}

// ---- Project_Match and Project_Minimax -----------------------------------------------------------

TEST(ProjectMatch, TheScaleItselfAsTargetChangesNothing) {
    const Scale original = Make("9/8 5/4 4/3 3/2 27/16 15/8 2/1");
    // The two functions share one signature, so a single loop can call either through a pointer.
    for (auto project : {Project_Match, Project_Minimax}) {
        Scale s = original;
        project(s, original, P("3/1"));
        EXPECT_EQ(Show(s), Show(original));
    }
}

TEST(ProjectMatch, ThePrimeMovesTowardsTheTarget) {
    // The Pythagorean scale against 12 equal steps: the fifth goes to (or near) 700 cents.
    const Scale target = Make("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 1200.0");
    Scale s = Make("9/8 81/64 4/3 3/2 27/16 243/128 2/1");
    // With 3/1 at 1900 cents all six degrees that hold a 3 fall on the target at once: 9/8 on 200,
    // 81/64 on 400, 4/3 on 500, 3/2 on 700, 27/16 on 900 and 243/128 on 1100.
    Project_Minimax(s, target, P("3/1"));
    EXPECT_NEAR(Cents(s, 4), 700.0, 0.5);
    // The period holds no 3, so it stays exact.
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 7)), "2/1");
    // Minimax: the largest deviation over the degrees is as small as one size of 3 allows.
    double worst = 0.0;
    for (int32_t d = 1; d <= 6; ++d) worst = std::max(worst, std::fabs(Cents(s, d) - Cents(target, Scale_Utilities::Nearest_Degree(target, Scale_Bounded::Pitch_Of(s, d)))));
    EXPECT_LT(worst, 1.0);

    Scale m = Make("3/2 2/1");
    Project_Match(m, Make("690.0 1200.0"), P("3/1"));
    // One degree alone decides the size here: 3 becomes 690 + 1200 = 1890 cents.
    EXPECT_NEAR(Cents(m, 1), 690.0, 1.0e-6);
    // A degree with 3 squared weighs four times: 9/8 to 190 cents and 3/2 to 700 cents.
    Scale w = Make("9/8 3/2 2/1");
    Project_Match(w, Make("190.0 700.0 1200.0"), P("3/1"));
    const double l3 = 1200.0 * Scale_Math::Log2(3.0);
    // Setting the derivative of (2x - 3790)^2 + (x - 1900)^2 to zero gives x = (7580 + 1900) / 5 =
    // 1896. 9/8 then lies at 192 cents and 3/2 at 696, a compromise between the two wishes.
    const double x = ((190.0 + 3600.0) * 2 + (700.0 + 1200.0)) / 5.0;  // least-squares size of 3
    EXPECT_NEAR(Cents(w, 1), 2 * x - 3600.0, 1.0e-6);
    EXPECT_NEAR(Cents(w, 2), x - 1200.0, 1.0e-6);
    EXPECT_GT(l3, x);
}

TEST(ProjectMatch, NoDegreeWithThePrimeAndErrors) {
    const Scale target = Make("700.0 1200.0");
    Scale s = Make("5/4 2/1");
    Project_Match(s, target, P("3/1"));
    Project_Minimax(s, target, P("3/1"));
    EXPECT_EQ(Show(s), "1/1 5/4 2/1");
    // 4/1 is composite, 3/2 is no whole number and 1/1 is no prime. Both functions refuse them,
    // but with different exceptions.
    for (const char* prime : {"4/1", "3/2", "1/1"}) {
        EXPECT_ORVEL_ERROR(Project_Match(s, target, P(prime)), Math_Exceptions::COMPUTE_ERROR, "scale_manipulations:621");
        EXPECT_ORVEL_ERROR(Project_Minimax(s, target, P(prime)), Scale_Utilities::ARGUMENT_ERROR,
                           "scale_manipulations:644");
    }
    EXPECT_ORVEL_ERROR(Project_Match(s, target, P("700.0")), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:619");
    EXPECT_ORVEL_ERROR(Project_Minimax(s, target, P("700.0")), Math_Exceptions::ARGUMENT_ERROR, "pitches:37");
    EXPECT_EQ(Show(s), "1/1 5/4 2/1");
}

TEST(ProjectVal, ASizeBeyondTheRealsFailsAndTheScaleStays) {
    Scale s = Make("9/8 5/4 2/1");
    // One step is 1/12 octave, so 3 would be about 8e298 octaves. That number still fits a double,
    // but the ratio it stands for does not.
    EXPECT_THROW(Project_Val(s, "12 1e300 28", Pitches::Octave), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
    // Below the smallest real: 2 becomes 9120 / 30 * log2 (3), some 482 octaves, and 9/8 falls
    // some 1440 octaves below 1/1, which would be the ratio 0.
    EXPECT_THROW(Project_Val(s, "9120 30 28", Pitches::Value("3/1")), CONSTRAINT_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
}
