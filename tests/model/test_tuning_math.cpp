/*
 * Checks the tuning mathematics against fixed figures, and in two places by working the result out
 * again: the lattice diameter is walked by a plain loop, and the string position is put back into
 * the ratio it must sound. Step sizes are given as parts of an octave, so 1.0 / 12 is one of 12
 * equal steps. Refused arguments are checked by exception type and in places by a point text. The
 * tests stand alone, except that the last one changes the global break state and restores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "foundation/control_c.hpp"
#include "model/tuning_math.hpp"
#include "support/error_matchers.hpp"

using namespace Tuning_Math;
using Rational_Math_Lib::Make;

namespace {

Degree_List Degrees(std::initializer_list<int32_t> d) { return Degree_List(1, d); }

}  // namespace

TEST(TuningMathPropriety, RothenbergPropriety) {
    struct Case {
        // Semitones above the starting tone, which is left out itself; the last degree closes the
        // period, so {4, 12} has the two steps 4 and 8.
        Degree_List degrees;
        bool proper;
        bool strictly;
    };
    // A scale is proper when no interval over more degrees is smaller than one over fewer, and
    // strictly so when none is even equal. In {1, 2, 3, 12} two steps of 1 make 2, less than the
    // single step of 9, so it is improper.
    const Case cases[] = {
        {Degrees({2, 4, 5, 7, 9, 11, 12}), true, false},  // diatonic: the tritone spans 3 and 4 degrees
        {Degrees({2, 4, 7, 9, 12}), true, true},          // pentatonic
        {Degrees({2, 3, 5, 7, 8, 10, 12}), true, false},  // a rotation of the diatonic
        {Degrees({1, 2, 3, 12}), false, false},           // steps 1 1 1 9
        {Degrees({2, 4, 6, 8, 10, 12}), true, true},      // whole-tone
        {Degrees({3, 4, 7, 8, 11, 12}), true, true},      // augmented (3 1 3 1 3 1): no class overlaps
        {Degrees({2, 3, 5, 7, 8, 11, 12}), true, false},  // harmonic minor: the augmented second equals a third
        {Degrees({4, 12}), true, true},
        {Degrees({12}), true, true},
    };
    for (const Case& c : cases) {
        const Propriety p = Step_Propriety(c.degrees);
        EXPECT_EQ(p.Proper, c.proper) << c.degrees.Length() << " degrees";
        if (c.proper) {
            EXPECT_EQ(p.Strictly_Proper, c.strictly) << c.degrees.Length() << " degrees";
        }
    }
    EXPECT_THROW(Step_Propriety(Degree_List()), CONSTRAINT_ERROR);
    EXPECT_THROW(Step_Propriety(Degree_List(0, {2, 4, 12})), CONSTRAINT_ERROR);
}

TEST(TuningMathGenerators, GeneratorRange) {
    const Size_Range fifth = Generator_Range(12, 1.0, 7);
    EXPECT_NEAR(fifth.Low, 4.0 / 7.0, 1.0e-15);
    EXPECT_NEAR(fifth.High, 3.0 / 5.0, 1.0e-15);
    const Size_Range third = Generator_Range(19, 2.0, 6);  // 6 * 16 = 96 = 5 * 19 + 1: E = 16
    // With E = 16 the lower bound is 2 * 95/304 = 2 * 5/16; with 19 - 16 = 3 the upper one is 2 *
    // 19/57 = 2 * 1/3.
    EXPECT_NEAR(third.Low, 2.0 * (6.0 / 19 - 1.0 / (19 * 16)), 1.0e-15);
    EXPECT_NEAR(third.High, 2.0 * (6.0 / 19 + 1.0 / (19 * 3)), 1.0e-15);
    const std::string point = "tuning_math:83";
    // 6 shares a factor with 12, so no multiple of it leaves 1 modulo 12. The three other calls
    // are refused at the same point.
    EXPECT_ORVEL_ERROR(Generator_Range(12, 1.0, 6), Math_Exceptions::ARGUMENT_ERROR, point);
    EXPECT_ORVEL_ERROR(Generator_Range(1, 1.0, 0), Math_Exceptions::ARGUMENT_ERROR, point);
    EXPECT_ORVEL_ERROR(Generator_Range(12, 0.0, 7), Math_Exceptions::ARGUMENT_ERROR, point);
    EXPECT_ORVEL_ERROR(Generator_Range(12, 1.0, 12), Math_Exceptions::ARGUMENT_ERROR, point);
}

TEST(TuningMathConsistency, ConsistencyLimitsOfEqualDivisions) {
    const struct {
        int32_t division;
        int32_t limit;
    } cases[] = {{12, 10}, {19, 10}, {22, 12}, {31, 12}, {41, 16}, {53, 10}, {72, 18}};
    for (const auto& c : cases) {
        const double x = 1.0 / c.division;
        EXPECT_EQ(Consistency_Limit(1, x), c.limit) << c.division;
        EXPECT_TRUE(Is_Consistent(c.limit, x)) << c.division;
        EXPECT_FALSE(Is_Consistent(c.limit + 1, x)) << c.division;
    }
    EXPECT_TRUE(Is_Consistent(2, 1.0 / 7));
    // Neighbouring harmonics have none between them to detour through, so these pairs hold even
    // beyond 10, the limit of 12.
    for (int32_t n = 3; n <= 20; ++n) EXPECT_TRUE(Consistent_Harmonics(n, n - 1, 1.0 / 12));
    EXPECT_FALSE(Consistent_Harmonics(11, 8, 1.0 / 12));  // 11/8 direct is 6 steps, through 9 and 10 it is 5
}

TEST(TuningMathConsistency, BoundaryBetweenTwoLimits) {
    // Between 11.94 and 11.90 steps to the octave the limit falls from 10 to 6.
    const double lo = 1.0 / 11.94;
    const double hi = 1.0 / 11.90;
    ASSERT_EQ(Consistency_Limit(1, lo), 10);
    ASSERT_EQ(Consistency_Limit(1, hi), 6);
    const double boundary = Consistency_Boundary(10, 6, lo, hi);
    EXPECT_GT(boundary, lo);
    EXPECT_LT(boundary, hi);
    EXPECT_EQ(Consistency_Limit(1, boundary - 1.0e-12), 10);
    // Just above the boundary the limit must differ from 10, but it need not have reached 6 yet.
    EXPECT_NE(Consistency_Limit(1, boundary + 1.0e-12), 10);
    EXPECT_THROW(Consistency_Boundary(0, 10, lo, hi), CONSTRAINT_ERROR);
}

TEST(TuningMathConsistency, UniqueLimit) {
    // In 12 the limit stops at 6 because 7/6 (267 cents) and 6/5 (316 cents) both round to 3
    // steps. Complements can lower it further: in 19, 7/4 takes 15 steps, so its complement 8/7
    // takes 4, the same as 7/6.
    const struct {
        int32_t division;
        int32_t plain;
        int32_t with_complements;
    } cases[] = {{12, 6, 6}, {19, 7, 6}, {31, 9, 8}, {53, 11, 10}};
    for (const auto& c : cases) {
        const double x = 1.0 / c.division;
        EXPECT_EQ(Unique_Limit(x, c.division, false), c.plain) << c.division;
        EXPECT_EQ(Unique_Limit(x, c.division, true), c.with_complements) << c.division;
    }
}

TEST(TuningMathApproximation, WorstApproximationAndLevel) {
    const Approximation_Summary nine = Worst_Approximation(1.0 / 12, 9);
    EXPECT_EQ(nine.Worst_Ratio, Make(9, 7));
    EXPECT_EQ(nine.Worst_Steps, 4);
    // Errors are in octaves and signed as steps minus ratio: 400 cents less the 435.084 of 9/7
    // gives -35.084.
    EXPECT_NEAR(nine.Worst_Error * 1200.0, -35.084, 5.0e-4);
    EXPECT_GT(nine.Max_Error_Ratio, 0.0);
    EXPECT_LT(nine.Max_Error_Ratio, 1.0);  // the nearest steps are nearer than the second-nearest

    const Approximation_Summary five = Worst_Approximation(1.0 / 12, 5);
    EXPECT_EQ(five.Worst_Ratio, Make(5, 3));
    EXPECT_EQ(five.Worst_Steps, 9);
    EXPECT_NEAR(five.Worst_Error * 1200.0, 15.641, 5.0e-4);

    const Approximation_Summary none = Worst_Approximation(1.0 / 12, 1);
    EXPECT_EQ(none.Worst_Error, 0.0);
    EXPECT_EQ(none.Max_Error_Ratio, 0.0);

    // The level tells how often the worst error fits into half a step: 50 / 15.641 gives 3 for
    // limit 5, and 50 / 35.084 gives 1 for limit 9.
    EXPECT_EQ(Consistency_Level(1.0 / 12, 5), 3);
    EXPECT_EQ(Consistency_Level(1.0 / 12, 9), 1);
    EXPECT_EQ(Consistency_Level_Image(1.0 / 12, 5), " 3");
    EXPECT_EQ(Consistency_Level_Image(1.0 / 12, 1), " inf.");
    EXPECT_EQ(Consistency_Level_Image(1.0, 2), " inf.");  // 2/1 exact in 1 step: error 0
    EXPECT_EQ(Half_Steps(1.0 / 12, 1.0 / 100), 4);
    EXPECT_THROW(Half_Steps(1.0 / 12, 0.0), Math_Exceptions::COMPUTE_ERROR);
}

TEST(TuningMathApproximation, BestSubgroup) {
    // The error shown is that of the last member: 5/4 is 386.314 cents, 13.686 away from 400.
    EXPECT_EQ(Best_Subgroup_Image(1.0 / 12, 5, true), " 2 3 9 15 5, error: 13.6863 cents");
    // Among all 25 ratios 13/11 (289.2 cents, 10.8 off) comes before 15 and 5.
    EXPECT_EQ(Best_Subgroup_Image(1.0 / 12, 5, false), " 2 3 9 13/11 15, error: 11.7313 cents");
    // The images are cut after 80 characters.
    const std::string all = Best_Subgroup_Image(1.0 / 12, 25, false);
    EXPECT_EQ(all.find(", error:"), 80u);
    EXPECT_EQ(Best_Subgroup_Image(1.0 / 12, 1, true), " 2, error: 0.0000 cents");
    EXPECT_THROW(Best_Subgroup_Image(1.0 / 12, 9, true), CONSTRAINT_ERROR);
}

TEST(TuningMathLattice, Diameter) {
    const struct {
        int32_t division;
        int32_t by_limit[4];  // odd limits 3, 5, 7, 9
    } cases[] = {{12, {6, 2, 2, 2}}, {19, {9, 3, 2, 2}}, {31, {15, 4, 2, 2}}};
    // i stands for the odd limit 3 + 2 * i. At limit 3 a single generator goes round the circle
    // either way, so the values are half the division rounded down: 6, 9 and 15.
    for (const auto& c : cases)
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(Diameter(c.division, 1.0 / c.division, 3 + 2 * i), c.by_limit[i]) << c.division << " " << i;
    // Harmonics of 6 steps to the octave counted in 12: all even, they cannot generate it.
    EXPECT_EQ(Diameter(12, 1.0 / 6, 5), 0);
    EXPECT_THROW(Diameter(12, 4.0, 3), CONSTRAINT_ERROR);  // 3 maps to 0 steps
}

// The passes walked as written, every reached residue and every pair of them again each pass,
// against the routine for every division up to 160 and every odd limit up to 15, and for a few
// larger divisions.
TEST(TuningMathLattice, DiameterAsEveryPassWalksItWhole) {
    const auto walked = [](int32_t n, double x, int32_t m) {
        std::vector<int32_t> steps;
        // Starting from n makes g the common divisor of the division and its steps. Above 1 the
        // steps miss some residues, and without the return of 0 the passes below would not end.
        int32_t g = n;
        for (int32_t h = 3; h <= m; h += 2) {
            steps.push_back(static_cast<int32_t>(std::floor(std::log2(h) / x + 0.5)));
            g = std::gcd(g, steps.back());
        }
        if (g != 1) return 0;
        if (m == 3) return n / 2;
        std::set<int32_t> reached = {0}, covered = {0};
        for (int32_t pass = 1;; ++pass) {
            // Collected apart before insertion, so that a pass adds one step only; a residue
            // inserted during the walk could be extended again in the same pass.
            std::vector<int32_t> found;
            for (int32_t p : reached)
                for (int32_t s : steps) found.push_back((p + s) % n);
            for (int32_t p : found)
                if (p != 0) reached.insert(p), covered.insert(p), covered.insert(n - p);
            // Differences of two reached residues count in both directions round the circle. Zero
            // is left out because its differences were covered by the loop above.
            for (int32_t a : reached)
                for (int32_t c : reached)
                    if (a >= 1 && a < c) covered.insert(c - a), covered.insert(n - (c - a));
            if (static_cast<int32_t>(covered.size()) == n) return pass;
        }
    };
    for (int32_t n = 2; n <= 160; ++n)
        for (int32_t m = 3; m <= 15; m += 2) EXPECT_EQ(Diameter(n, 1.0 / n, m), walked(n, 1.0 / n, m)) << n << " " << m;
    // Divisions of several words of bits, and at their bounds.
    for (int32_t n : {191, 192, 193, 256, 257, 311, 449})
        for (int32_t m = 5; m <= 9; m += 2) EXPECT_EQ(Diameter(n, 1.0 / n, m), walked(n, 1.0 / n, m)) << n << " " << m;
}

TEST(TuningMathLattice, MyhillSubsets) {
    EXPECT_EQ(Myhill_Subset_Count(12), 14);
    EXPECT_EQ(Myhill_Subset_Count(1), 0);
    EXPECT_EQ(Myhill_Subset_Count(2), 0);
    EXPECT_EQ(Myhill_Subset_Count(3), 1);  // {0, 1}, steps 1 2
}

TEST(TuningMathLattice, MinimalGeneratorSpans) {
    // The steps of 3, 5, 7, 11 and 13 in 12 equal steps, reduced to the octave.
    const Indexed_Vector<int32_t> d(1, {7, 4, 10, 6, 8});
    Indexed_Vector<int32_t> generators(1, 5), spans(1, 5);
    Minimal_Generator_Spans(12, d, generators, spans);
    EXPECT_EQ(generators(1), 5);  // the fifth is one fourth down
    EXPECT_EQ(spans(1), 1);
    // A generator and its complement walk the same chain in opposite directions: 4 * 5 = 20 leaves
    // 8 modulo 12, which is 4 downwards, so 5 stands for the fifths too.
    EXPECT_EQ(generators(2), 5);  // 0 7 2 9 4: four fifths reach the major third
    EXPECT_EQ(spans(2), 4);
    for (int32_t k = 1; k <= 5; ++k) EXPECT_LE(spans(k), 11);
    Indexed_Vector<int32_t> wrong(1, 4);
    EXPECT_THROW(Minimal_Generator_Spans(12, d, wrong, spans), CONSTRAINT_ERROR);
    EXPECT_THROW(Minimal_Generator_Spans(12, Indexed_Vector<int32_t>(0, {7}), wrong, spans), CONSTRAINT_ERROR);
}

TEST(TuningMathString, FretPosition) {
    const String_Point flat = Fret_Position(100.0, 1.0, 1.0, 1.0, 1.0e5, 2.0);
    EXPECT_DOUBLE_EQ(flat.Distance, 50.0);
    EXPECT_DOUBLE_EQ(flat.Sounding_Length, 50.0);

    // A string raised above the frets: the stopping point is where the stretched, slanted
    // string sounds the octave.
    const double l = 650.0, b = 0.0, c = 0.5, e = 3.0, k = 1.0e5, r = 2.0;
    const String_Point p = Fret_Position(l, b, c, e, k, r);
    EXPECT_GT(p.Distance, 320.0);
    EXPECT_LT(p.Distance, 330.0);
    const double w = std::sqrt(l * l - (e - c) * (e - c));
    const double c1 = std::hypot(p.Distance, c - b);
    const double d = std::hypot(w - p.Distance, e - b);
    EXPECT_NEAR(d, p.Sounding_Length, 1.0e-9);
    const double s = c1 + d;
    // k brings in the stretch: were s equal to l, the expression would shrink to l / d, the plain
    // ratio of lengths.
    EXPECT_NEAR(std::sqrt(l * s * (s + k - l)) / (std::sqrt(k) * d), r, 1.0e-9);

    EXPECT_ORVEL_ERROR(Fret_Position(l, b, c, e, 0.0, r), Math_Exceptions::COMPUTE_ERROR, "tuning_math:2443");
    EXPECT_ORVEL_ERROR(Fret_Position(l, b, c, e, k, 1.0e6), Math_Exceptions::ARGUMENT_ERROR, "tuning_math:2437");
}

TEST(TuningMathCancellation, LongSearchesCanBeStopped) {
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(Consistency_Limit(1, 1.0e-7), Control_C::Control_C);
    // EXPECT_THROW goes on after a failure, so the break handling is switched off either way and
    // does not reach later tests.
    Control_C::Disable();
}
