/*
 * Tests the fitting of step sizes to targets measured in octaves, by least squares, minimax and
 * search, with one step size or two. Parallel lists carry targets, step counts and weights, and an
 * entry's error is the gap between its target and its step count times the step. Expected values
 * come from closed formulas or from errors recomputed out of the returned steps. Minimax results
 * report their objective as minus the largest error, so the checks flip its sign before comparing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/scale_math_fitting.hpp"
#include "support/error_matchers.hpp"

using namespace Scale_Math;
using Math_Exceptions::ARGUMENT_ERROR;

namespace {

// Builds the place text an expected error must carry: Point(1084) gives "scale_math:1084". The
// number tells apart checks that raise the same kind of error.
std::string Point(int n) { return "scale_math:" + std::to_string(n); }

// So far above the targets used here that none of them moves by a period, which leaves them as
// written.
constexpr double No_Period = 1.0e20;
const double Octave = 1.0;
const double Twelfth = std::log2(3.0);
const double Seventeenth = std::log2(5.0);

}  // namespace

TEST(ScaleMathLeastSquares, StepOfTwelveNineteenTwentyEight) {
    const std::vector<double> t{Octave, Twelfth, Seventeenth};
    const std::vector<int32_t> d{12, 19, 28};
    const std::vector<double> w{1, 1, 1};
    const Least_Squares_Result r = Least_Squares_Fit(No_Period, t, d, w);
    // One-step least squares with weights 1: the sum of count times target over the sum of squared
    // counts, here 1289. The octave target is 1, so its term is just 12.
    const double step = (12 + 19 * Twelfth + 28 * Seventeenth) / (144 + 361 + 784);
    EXPECT_NEAR(r.Step, step, 1.0e-16);
    double squares = 0.0, largest = 0.0;
    for (size_t i = 0; i < 3; ++i) {
        const double e = t[i] - step * d[i];
        squares += e * e;
        // The comparison is by size but the value kept is signed, because Largest_Error reports
        // the sign of target minus fitted size.
        if (std::fabs(e) > std::fabs(largest)) largest = e;
    }
    EXPECT_NEAR(r.RMS_Error, std::sqrt(squares / 3), 1.0e-15);
    EXPECT_NEAR(r.Weighted_RMS_Error, r.RMS_Error, 1.0e-15);
    EXPECT_NEAR(r.Largest_Error, largest, 1.0e-15);

    // An entry of weight 0 changes nothing.
    const Least_Squares_Result same = Least_Squares_Fit(No_Period, std::vector<double>{Octave, Twelfth, Seventeenth, 9.0},
                                                        std::vector<int32_t>{12, 19, 28, 5}, std::vector<double>{1, 1, 1, 0});
    // Exact equality is meant. The RMS stays the same too, so an entry of weight 0 must not count
    // in the divisor: it remains 3, not 4.
    EXPECT_EQ(same.Step, r.Step);
    EXPECT_EQ(same.RMS_Error, r.RMS_Error);
    EXPECT_EQ(same.Largest_Error, r.Largest_Error);
}

TEST(ScaleMathLeastSquares, WeightsAndPeriodReduction) {
    // Period 1: the second target moves up by floor (6 * 0.25) periods, the third (no steps) to
    // its nearest period: -0.1.
    const Least_Squares_Result r = Least_Squares_Fit(1.0, std::vector<double>{0.25, 0.5, 0.9},
                                                     std::vector<int32_t>{1, 6, 0}, std::vector<double>{1, 1, 1});
    // With the second target at 1.5 the sums are (1 * 0.25 + 6 * 1.5) / (1 + 36) = 9.25 / 37 =
    // 0.25, so the first two entries fit exactly.
    EXPECT_NEAR(r.Step, 0.25, 1.0e-15);
    EXPECT_NEAR(r.Largest_Error, -0.1, 1.0e-15);
    // The entry without steps cannot influence the step, yet its error of -0.1 still enters the
    // RMS, and it is counted among the 3.
    EXPECT_NEAR(r.RMS_Error, std::sqrt(0.01 / 3), 1.0e-15);

    // Weights pull the step towards the heavier entry.
    const Least_Squares_Result heavy = Least_Squares_Fit(No_Period, std::vector<double>{1.0, 1.1},
                                                         std::vector<int32_t>{1, 1}, std::vector<double>{1, 3});
    // Weights enter squared: weight 3 counts 9 times, giving 10.9 / 10 = 1.09 and errors of -0.09
    // and 0.01.
    EXPECT_NEAR(heavy.Step, (1.0 + 9 * 1.1) / 10, 1.0e-15);
    // The weighted squares are divided by the number of entries, 2, not by the sum of the weights.
    EXPECT_NEAR(heavy.Weighted_RMS_Error, std::sqrt((0.09 * 0.09 + 9 * 0.01 * 0.01) / 2), 1.0e-15);
}

TEST(ScaleMathLeastSquares, Failures) {
    const std::vector<double> t{1.0, 2.0};
    // Weights of 0 here, and step counts of 0 in the next check, both make the sum of weighted
    // squared counts 0, which leaves no step to divide out.
    EXPECT_ORVEL_ERROR(Least_Squares_Fit(No_Period, t, std::vector<int32_t>{1, 2}, std::vector<double>{0, 0}),
                       ARGUMENT_ERROR, Point(1084));
    EXPECT_ORVEL_ERROR(Least_Squares_Fit(No_Period, t, std::vector<int32_t>{0, 0}, std::vector<double>{1, 1}),
                       ARGUMENT_ERROR, Point(1084));
    // Empty lists are caught by the same check as lists of unequal length, before the zero sum
    // could be noticed.
    EXPECT_ORVEL_ERROR(Least_Squares_Fit(No_Period, {}, {}, {}), ARGUMENT_ERROR, Point(1103));
    EXPECT_ORVEL_ERROR(Least_Squares_Fit(No_Period, t, std::vector<int32_t>{1}, std::vector<double>{1, 1}),
                       ARGUMENT_ERROR, Point(1103));
    EXPECT_ORVEL_ERROR(Least_Squares_Fit(No_Period, t, std::vector<int32_t>{1, 2}, std::vector<double>{1}),
                       ARGUMENT_ERROR, Point(1103));
}

TEST(ScaleMathMinimax, OneStep) {
    const double fifth = 0.5849625007211562;
    const Minimax_Step_Result exact = Minimax_Step_Fit(No_Period, std::vector<double>{fifth},
                                                       std::vector<int32_t>{7}, std::vector<double>{1});
    EXPECT_NEAR(exact.Step, fifth / 7, 1.0e-16);
    EXPECT_NEAR(exact.Objective, 0.0, 1.0e-15);

    // Octave and twelfth in 12 and 19 steps: the errors are opposite and equal at the optimum.
    const std::vector<double> t{Octave, Twelfth};
    const std::vector<int32_t> d{12, 19};
    const Minimax_Step_Result r = Minimax_Step_Fit(No_Period, t, d, std::vector<double>{1, 1});
    // Setting 12 * step - 1 equal to log2(3) - 19 * step gives step = (1 + log2(3)) / 31, about
    // 0.083386, with an error of about 0.00063 on either side.
    const double step = (Octave + Twelfth) / 31;
    EXPECT_NEAR(r.Step, step, 1.0e-15);
    EXPECT_NEAR(r.Objective, -(12 * step - Octave), 1.0e-15);
    // Both errors have the same size, so their RMS equals the largest one.
    EXPECT_NEAR(r.RMS_Error, 12 * step - Octave, 1.0e-15);
    // Empty input raises CONSTRAINT_ERROR here, unlike the ARGUMENT_ERROR of the least squares
    // fit.
    EXPECT_THROW(Minimax_Step_Fit(No_Period, {}, {}, {}), CONSTRAINT_ERROR);

    // The exact search agrees.
    const Fit_Search_Result s = Fit_Search(t, d);
    EXPECT_NEAR(s.Step, step, 1.0e-15);
    // The search reports the largest error as a positive number, where the minimax objective is
    // negative.
    EXPECT_NEAR(s.Largest_Error, 12 * step - Octave, 1.0e-15);
}

// A generator and the common commas reached by the step counts of large divisions: tableaus of
// entries of some hundreds, whose rounding once left a zero sum of the artificials above the
// solver's tolerance ("no solution") or a rounding noise that looked like a way to lower it (a
// range error). The step found is the minimax one: the largest error is the objective's, and no
// step nearby does better.
TEST(ScaleMathMinimax, LargeStepCountsOfCommasKeepTheirSolution) {
    const std::vector<double> commas = {81.0 / 80,          531441.0 / 524288, 32805.0 / 32768, 128.0 / 125,
                                        648.0 / 625,        2048.0 / 2025,     225.0 / 224,     3125.0 / 3072,
                                        250.0 / 243,        15625.0 / 15552,   1029.0 / 1024,   64.0 / 63};
    struct Case {
        double generator;
        std::vector<int32_t> steps;  // the generator's first
    };
    const Case cases[] = {
        {1.5, {1, 147, 147, -135, -164, -17, -82, 94, -123, 159}},                   // in 364 steps
        {1.25, {1, 25, -28, -53, 50, 75, 78, -159, -134, -56, -159, -159, -81}},  // in 396 steps
    };
    for (const Case& c : cases) {
        // The generator stands first with weight 0: it places the other targets but adds no error
        // of its own, so the error loop below starts at 1.
        std::vector<double> t{std::log2(c.generator)}, w{0.0};
        for (size_t i = 1; i < c.steps.size(); ++i) {
            // Entry i takes comma i - 1, since entry 0 is the generator. A case may use fewer
            // commas than the table holds; the first uses nine.
            t.push_back(std::log2(commas[i - 1]));
            w.push_back(1.0);
        }
        const Minimax_Step_Result r = Minimax_Step_Fit(Octave, t, c.steps, w);
        // The targets moved by whole octaves to where their step counts put them.
        auto largest_error = [&](double step) {
            double largest = 0.0;
            for (size_t i = 1; i < t.size(); ++i) {
                // For the generator 3/2, 147 steps give floor(147 * 0.58496) = floor(85.99) = 85
                // octaves to add. Negative counts round down as well: -135 steps give -78.97,
                // hence -79.
                const double g = t[i] + std::floor(c.steps[i] * t[0]);
                largest = std::fmax(largest, std::fabs(g - c.steps[i] * step));
            }
            return largest;
        };
        EXPECT_NEAR(largest_error(r.Step), -r.Objective, 1.0e-12) << c.generator;
        // The largest error is a convex function of the step, so being no worse than both
        // neighbours makes this the overall minimum. The counts are 17 or more in size, so a move
        // of 1e-9 shifts each error by at least 1.7e-8, well above the slack of 1e-12.
        for (const double d : {1.0e-9, -1.0e-9}) EXPECT_GE(largest_error(r.Step + d), -r.Objective - 1.0e-12);
    }
}

TEST(ScaleMathMinimax, FitSearchStartsFromTheStepOfTheFirstEntry) {
    // One entry: its own step, exactly.
    const Fit_Search_Result one = Fit_Search(std::vector<double>{1.0}, std::vector<int32_t>{12});
    EXPECT_DOUBLE_EQ(one.Step, 1.0 / 12);
    EXPECT_EQ(one.Largest_Error, 0.0);
    // Empty lists and lists of unequal length are refused at the same place.
    EXPECT_ORVEL_ERROR(Fit_Search({}, {}), ARGUMENT_ERROR, Point(1216));
    EXPECT_ORVEL_ERROR(Fit_Search(std::vector<double>{1.0, 2.0}, std::vector<int32_t>{12}), ARGUMENT_ERROR, Point(1216));
}

TEST(ScaleMathMinimax, TwoSteps) {
    // Octaves and fifths: 2/1 = (1, 0), 3/1 = (1, 1), 5/1 = (0, 4); the first entry takes no part.
    std::vector<double> t{0.3, Octave, Twelfth, Seventeenth};
    const std::vector<int32_t> d1{0, 1, 1, 0};
    const std::vector<int32_t> d2{0, 0, 1, 4};
    const std::vector<double> w{1, 1, 1, 1};
    // The last three targets cannot all be met: four fifths miss 5/1 by 4 * 0.58496 - 2.32193 =
    // 0.01792. The optimum shares this out in nine parts, so the largest error is about 0.00199.
    const Minimax_Fit_Result r = Minimax_Fit(t, d1, d2, w);
    EXPECT_LT(r.Objective, 0.0);
    double largest = 0.0;
    for (size_t i = 1; i < t.size(); ++i) largest = std::fmax(largest, std::fabs(d1[i] * r.First + d2[i] * r.Second - t[i]));
    EXPECT_NEAR(largest, -r.Objective, 1.0e-12);
    // Even a wild first target, with its weight still 1, must leave the result identical to the
    // last bit.
    t[0] = 5.0;
    const Minimax_Fit_Result same = Minimax_Fit(t, d1, d2, w);
    EXPECT_EQ(same.First, r.First);
    EXPECT_EQ(same.Second, r.Second);
    EXPECT_EQ(same.Objective, r.Objective);

    // Only one entry counts steps of the first size: it is met exactly.
    const Minimax_Fit_Result octave = Minimax_Fit(std::vector<double>{0.0, Octave, Seventeenth},
                                                  std::vector<int32_t>{0, 1, 0}, std::vector<int32_t>{0, 0, 4},
                                                  std::vector<double>{1, 1, 1});
    EXPECT_NEAR(octave.First, 1.0, 1.0e-15);
    EXPECT_NEAR(octave.Second, Seventeenth / 4, 1.0e-15);
    EXPECT_NEAR(octave.Objective, 0.0, 1.0e-15);
    // Four targets against two weights: unequal lengths raise CONSTRAINT_ERROR.
    EXPECT_THROW(Minimax_Fit(t, d1, d2, std::vector<double>{1, 1}), CONSTRAINT_ERROR);
}

TEST(ScaleMathLeastSquares, TwoSteps) {
    const std::vector<double> t{Octave, Twelfth, Seventeenth};
    const std::vector<int32_t> d1{1, 1, 0};
    const std::vector<int32_t> d2{0, 1, 4};
    const std::vector<double> w{2, 1, 1};
    const Least_Squares_Two_Result r = Least_Squares_Fit_Two(t, d1, d2, w);
    // The normal equations solved by Cramer's rule.
    double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
    for (size_t i = 0; i < 3; ++i) {
        // The squared weight goes into each sum, so the octave with weight 2 counts four times.
        // The sums become a11 = 5, a12 = 1 and a22 = 17.
        const double w2 = w[i] * w[i];
        a11 += w2 * d1[i] * d1[i];
        a12 += w2 * d1[i] * d2[i];
        a22 += w2 * d2[i] * d2[i];
        b1 += w2 * d1[i] * t[i];
        b2 += w2 * d2[i] * t[i];
    }
    // Here 5 * 17 - 1 = 84, which gives a first step of about 1.00085 and a second of about
    // 0.58070.
    const double det = a11 * a22 - a12 * a12;
    EXPECT_NEAR(r.First, (b1 * a22 - a12 * b2) / det, 1.0e-14);
    EXPECT_NEAR(r.Second, (a11 * b2 - a12 * b1) / det, 1.0e-14);
    double largest = 0.0, squares = 0.0;
    for (size_t i = 0; i < 3; ++i) {
        const double e = std::fabs(d1[i] * r.First + d2[i] * r.Second - t[i]);
        largest = std::fmax(largest, e);
        squares += w[i] * w[i] * e * e;
    }
    EXPECT_NEAR(r.Largest_Error, largest, 1.0e-14);
    // As with one step, the divisor is the number of entries, not a sum of weights.
    EXPECT_NEAR(r.Weighted_RMS_Error, std::sqrt(squares / 3), 1.0e-14);

    // Equal step counts make the normal equations singular; so does having no entries.
    EXPECT_ORVEL_ERROR(Least_Squares_Fit_Two(t, d1, d1, w), ARGUMENT_ERROR, Point(1362));
    EXPECT_ORVEL_ERROR(Least_Squares_Fit_Two({}, {}, {}, {}), ARGUMENT_ERROR, Point(1362));
    EXPECT_ORVEL_ERROR(Least_Squares_Fit_Two(t, d1, std::vector<int32_t>{0}, w), ARGUMENT_ERROR, Point(1362));
}

TEST(ScaleMathEqualStep, Fit) {
    // The value at index i is taken as i steps, so the first index matters: (0.25 + 2 * 0.5 + 3 *
    // 0.75) / 14 = 0.25.
    const Equal_Step_Result r = Equal_Step_Fit(Indexed_Vector<double>(1, {0.25, 0.5, 0.75}));
    EXPECT_DOUBLE_EQ(r.Step, 0.25);
    EXPECT_DOUBLE_EQ(r.RMS_Error, 0.0);
    const Equal_Step_Result shifted = Equal_Step_Fit(Indexed_Vector<double>(0, {0.1, 0.3, 0.5}));
    // Starting at index 0, the value 0.1 is multiplied by 0 and drops out, which leaves 1.3 / 5 =
    // 0.26. The fit has no free offset.
    EXPECT_NEAR(shifted.Step, (0.3 + 2 * 0.5) / 5, 1.0e-15);
    const Equal_Step_Result empty = Equal_Step_Fit(Indexed_Vector<double>());
    // No values is not an error here: both results are NaN, so a caller has to test for it.
    EXPECT_TRUE(std::isnan(empty.Step));
    EXPECT_TRUE(std::isnan(empty.RMS_Error));
    // 46341 squared is 2147488281, just above the 32-bit maximum of 2147483647, while 46340
    // squared would still fit.
    EXPECT_ORVEL_ERROR(Equal_Step_Fit(Indexed_Vector<double>(46341, {1.0})), ARGUMENT_ERROR, Point(1381));
}
