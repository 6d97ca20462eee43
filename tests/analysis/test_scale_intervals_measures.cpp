// The measures of a scale's interval structure: diversity, class gaps, recognition efficiency,
// gravity centre, most common triad, inversional symmetry and limited transpositions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/scale_intervals_helpers.hpp"
#include "analysis/scale_intervals_measures.hpp"
#include "foundation/control_c.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/random_numbers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Intervals;
using Interval_Test::Class_Table;
using Interval_Test::Stop_At_The_Next_Check;
using Scale_Text::Equal_Division;
using Scale_Text::Make;

namespace {

const char* Pythagorean = "9/8 81/64 4/3 3/2 27/16 243/128 2/1";
const char* Just_Chromatic = "16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1";

// The scale of 12 equal steps made of the given step pattern.
Scale_Bounded::Scale Pattern_Of_12(const std::vector<int>& steps) {
    std::string degrees;
    int sum = 0;
    for (int step : steps) {
        sum += step;
        degrees += sum == 12 ? std::string("2/1") : std::to_string(100 * sum) + ".0 ";
    }
    return Make(degrees);
}

// The efficiency by its definition: every order of hearing the intervals from each start degree,
// each ended at the first interval after which no other start degree could have given them all.
double Literal_Position_Efficiency(const Scale_Bounded::Scale& s, int32_t positions) {
    const int32_t n = s.Count();
    Indexed_Matrix<double> m(0, n - 1, 1, n - 1);
    Interval_Matrix(s, m);
    auto row_holds = [&](int32_t k, double size) {
        for (int32_t l = 1; l < n; ++l)
            if (std::abs(m(k, l) - size) < 1.0e-7) return true;
        return false;
    };
    auto factorial = [](int32_t k) {
        double f = 1.0;
        for (int32_t i = 2; i <= k; ++i) f *= i;
        return f;
    };
    double total = 0.0;
    std::vector<bool> used(static_cast<size_t>(n), false);
    for (int32_t start = 0; start < positions; ++start) {
        // Candidates: the other start degrees whose rows hold every interval heard so far.
        auto walk = [&](auto& self, std::vector<int32_t> candidates, int32_t depth) -> void {
            for (int32_t j = 1; j < n; ++j) {
                if (used[static_cast<size_t>(j)]) continue;
                std::vector<int32_t> left;
                for (int32_t k : candidates)
                    if (row_holds(k, m(start, j))) left.push_back(k);
                if (left.empty()) {
                    total += (depth + 1) * factorial(n - 1 - (depth + 1));
                    continue;
                }
                used[static_cast<size_t>(j)] = true;
                self(self, left, depth + 1);
                used[static_cast<size_t>(j)] = false;
            }
        };
        std::vector<int32_t> others;
        for (int32_t k = 0; k < positions; ++k)
            if (k != start) others.push_back(k);
        walk(walk, others, 0);
    }
    return total / positions / factorial(n) + 1.0 / n;
}

using ScaleIntervalsMeasuresStop = Interval_Test::Stop_Test;

}  // namespace

TEST(ScaleIntervalsMeasures, Diversity) {
    const Scale_Bounded::Scale twelve = Equal_Division(12);
    const std::vector<Interval_Class> table = Class_Table(twelve);
    ASSERT_EQ(table.size(), 11u);
    EXPECT_NEAR(Scale_Diversity(twelve, table, 11), 1.0, 1.0e-12);
    // Only the step: the gaps 1/12 and 11/12.
    EXPECT_NEAR(Scale_Diversity(twelve, table, 1), -std::log2(122.0 / 144.0) / std::log2(12.0), 1.0e-12);
    EXPECT_EQ(Scale_Diversity(twelve, table, 0), 0.0);
    EXPECT_THROW(Scale_Diversity(twelve, table, 12), CONSTRAINT_ERROR);
    EXPECT_EQ(Scale_Diversity(Scale_Bounded::Scale(4), table, 11), 0.0);
    EXPECT_EQ(Scale_Diversity(Make("2/1"), table, 1), 0.0);
}

TEST(ScaleIntervalsMeasures, ClassGapStability) {
    // No class overlaps another: the gaps are the twelve steps.
    const Gap_Record twelve = Class_Gap_Stability(Equal_Division(12));
    EXPECT_NEAR(twelve.Stability, 1.0, 1.0e-12);
    EXPECT_EQ(twelve.Impropriety, 0.0);
    // Pythagorean diatonic: six limmas between the classes, and the augmented fourth overlaps
    // the diminished fifth by the Pythagorean comma.
    const Gap_Record pythagorean = Class_Gap_Stability(Make(Pythagorean));
    EXPECT_NEAR(pythagorean.Stability, 6.0 * std::log2(256.0 / 243.0), 1.0e-12);
    EXPECT_NEAR(pythagorean.Impropriety, std::log2(531441.0 / 524288.0), 1.0e-12);
    // The order of the degrees does not matter.
    const Gap_Record unsorted = Class_Gap_Stability(Make("3/2 9/8 27/16 4/3 81/64 243/128 2/1"));
    EXPECT_NEAR(unsorted.Stability, pythagorean.Stability, 1.0e-12);
    EXPECT_NEAR(unsorted.Impropriety, pythagorean.Impropriety, 1.0e-12);
    const Gap_Record one = Class_Gap_Stability(Make("2/1"));
    EXPECT_EQ(one.Stability, 0.0);
    EXPECT_EQ(one.Impropriety, 0.0);
}

TEST(ScaleIntervalsMeasures, PositionEfficiency) {
    for (int32_t positions : {1, 2}) {
        EXPECT_EQ(Position_Efficiency(Make(Just_Chromatic), positions), 1.0);
        EXPECT_EQ(Position_Efficiency(Equal_Division(13), positions), 1.0);
    }
    // Every size is in every row: nothing is ever recognised.
    EXPECT_NEAR(Position_Efficiency(Equal_Division(12), 12), 1.0 / 12, 1.0e-15);
    // Each interval of 5/4 3/2 2/1 is heard from one degree only: every first interval tells.
    EXPECT_NEAR(Position_Efficiency(Make("5/4 3/2 2/1"), 3), 2.0 / 3, 1.0e-15);
    EXPECT_THROW(Position_Efficiency(Equal_Division(13), 3), ARGUMENT_ERROR);
    EXPECT_THROW(Position_Efficiency(Scale_Bounded::Scale(4), 3), ARGUMENT_ERROR);
    EXPECT_THROW(Position_Efficiency(Make(Pythagorean), 8), ARGUMENT_ERROR);
    EXPECT_THROW(Position_Efficiency(Make(Pythagorean), 0), ARGUMENT_ERROR);
}

TEST(ScaleIntervalsMeasures, PositionEfficiencyCountsEveryOrderOfHearing) {
    std::vector<Scale_Bounded::Scale> scales;
    for (const char* text : {Pythagorean, "9/8 5/4 4/3 3/2 5/3 15/8 2/1", "9/8 5/4 3/2 5/3 2/1", "200.0 400.0 500.0 2/1"})
        scales.push_back(Make(text));
    scales.push_back(Pattern_Of_12({2, 1, 2, 2, 1, 2, 2}));
    // Steps of 2 to 4 semitones, so that some intervals recur and some do not.
    Random_Numbers::Generator random;
    random.Reset_With_Seed(37);
    for (int trial = 0; trial < 6; ++trial) {
        std::vector<int> steps;
        int sum = 0;
        while (sum < 10) {
            steps.push_back(static_cast<int>(random.Random_Integer(2, 4)));
            sum += steps.back();
        }
        steps.back() += 12 - sum;
        scales.push_back(Pattern_Of_12(steps));
    }
    for (const Scale_Bounded::Scale& s : scales)
        for (int32_t positions = 3; positions <= s.Count(); ++positions)
            EXPECT_EQ(Position_Efficiency(s, positions), Literal_Position_Efficiency(s, positions))
                << Scale_Text::Show(s) << ", positions " << positions;
}

TEST(ScaleIntervalsMeasures, TwoSizeEfficiency) {
    EXPECT_DOUBLE_EQ(Two_Size_Efficiency(7), 16.0 / 21.0);
    EXPECT_DOUBLE_EQ(Two_Size_Efficiency(1), 4.0 / 3.0);
    EXPECT_THROW(Two_Size_Efficiency(0), ARGUMENT_ERROR);
}

TEST(ScaleIntervalsMeasures, GravityCentreOffset) {
    for (int32_t n : {2, 5, 12, 31}) EXPECT_NEAR(Gravity_Centre_Offset(Equal_Division(n)), 0.0, 1.0e-12) << n;
    EXPECT_NEAR(Gravity_Centre_Offset(Make("2/1")), 1.0, 1.0e-15);
    // 3/2 2/1: the unit vectors at 2 pi log2 (3/2) and at 2 pi.
    const double a = 2.0 * M_PI * std::log2(1.5);
    EXPECT_NEAR(Gravity_Centre_Offset(Make("3/2 2/1")), std::hypot(1.0 + std::cos(a), std::sin(a)) / 2.0, 1.0e-12);
    EXPECT_THROW(Gravity_Centre_Offset(Scale_Bounded::Scale(4)), ARGUMENT_ERROR);
    EXPECT_THROW(Gravity_Centre_Offset(Make("3/2 1/1")), ARGUMENT_ERROR);
}

TEST(ScaleIntervalsMeasures, MostCommonTriad) {
    for (const char* few : {"2/1", "3/2 2/1", "5/4 3/2 2/1"}) {
        const Triad_Record none = Most_Common_Triad(Make(few));
        EXPECT_EQ(none.Amount, 0) << few;
        EXPECT_EQ(none.Lower, 0.0);
        EXPECT_EQ(none.Upper, 0.0);
    }
    // The major scale of 12 equal steps: the fourth and fifth (six each) are the two most common
    // sizes of the rows of C, D, E, G and A; the sus4 chord 0 5 7 is in those five rows.
    const Triad_Record major = Most_Common_Triad(Pattern_Of_12({2, 2, 1, 2, 2, 2, 1}));
    EXPECT_EQ(major.Amount, 5);
    EXPECT_NEAR(major.Lower, 5.0 / 12, 1.0e-12);
    EXPECT_NEAR(major.Upper, 7.0 / 12, 1.0e-12);
    // The degrees given out of order make the same triad.
    const Triad_Record unsorted = Most_Common_Triad(Make("400.0 200.0 500.0 700.0 1100.0 900.0 2/1"));
    EXPECT_EQ(unsorted.Amount, 5);
    EXPECT_NEAR(unsorted.Lower, 5.0 / 12, 1.0e-12);
    // Every row alike: the two smallest steps.
    const Triad_Record equal = Most_Common_Triad(Equal_Division(12));
    EXPECT_EQ(equal.Amount, 12);
    EXPECT_NEAR(equal.Lower, 1.0 / 12, 1.0e-12);
    EXPECT_NEAR(equal.Upper, 2.0 / 12, 1.0e-12);
}

TEST(ScaleIntervalsMeasures, InversionalSymmetry) {
    const Scale_Bounded::Scale dorian = Pattern_Of_12({2, 1, 2, 2, 2, 1, 2});
    std::vector<int32_t> axes(7, -1);
    ASSERT_EQ(Inversional_Symmetry(dorian, false, axes), 1);
    EXPECT_EQ(axes[0], 0);
    ASSERT_EQ(Inversional_Symmetry(dorian, true, axes), 1);
    EXPECT_EQ(axes[0], 3);
    // The Ionian mode mirrors about degree 1 (D) and about the interval from degree 4 to 5 (G-A).
    const Scale_Bounded::Scale ionian = Pattern_Of_12({2, 2, 1, 2, 2, 2, 1});
    EXPECT_EQ(Inversional_Symmetry(ionian, false, axes), 1);
    EXPECT_EQ(axes[0], 1);
    ASSERT_EQ(Inversional_Symmetry(ionian, true, axes), 1);
    EXPECT_EQ(axes[0], 4);
    // The whole-tone scale mirrors about every degree; steps that differ by 0.4 cent are within
    // the tolerance, by 2 cents not.
    EXPECT_EQ(Inversional_Symmetry(Equal_Division(6), false, axes), 6);
    EXPECT_EQ(Inversional_Symmetry(Make("200.2 400.0 600.0 800.0 1000.0 2/1"), false, axes), 6);
    EXPECT_LT(Inversional_Symmetry(Make("201.0 400.0 600.0 800.0 1000.0 2/1"), false, axes), 6);
    EXPECT_EQ(Inversional_Symmetry(Scale_Bounded::Scale(4), false, axes), 0);
    // A list too short for the axes found.
    std::vector<int32_t> short_list(5);
    EXPECT_THROW(Inversional_Symmetry(Equal_Division(6), false, short_list), CONSTRAINT_ERROR);
}

TEST(ScaleIntervalsMeasures, LimitedTranspositions) {
    std::vector<int32_t> exact(12, 0), near(12, 0);
    const std::vector<int32_t> all = {1, 2, 3, 4, 5};
    for (bool inverse : {false, true}) {
        const Transposition_Record whole_tone = Limited_Transpositions(Equal_Division(6), inverse, exact, near);
        ASSERT_EQ(whole_tone.Exact_Count, 5);
        ASSERT_EQ(whole_tone.Near_Count, 5);
        EXPECT_EQ(std::vector<int32_t>(exact.begin(), exact.begin() + 5), all);
        EXPECT_EQ(std::vector<int32_t>(near.begin(), near.begin() + 5), all);
        EXPECT_LT(whole_tone.Largest, 1.0e-12);
    }
    // Messiaen's second mode repeats after every second degree.
    const Transposition_Record octatonic =
        Limited_Transpositions(Pattern_Of_12({1, 2, 1, 2, 1, 2, 1, 2}), false, exact, near);
    ASSERT_EQ(octatonic.Exact_Count, 3);
    EXPECT_EQ(std::vector<int32_t>(exact.begin(), exact.begin() + 3), (std::vector<int32_t>{2, 4, 6}));
    EXPECT_NEAR(octatonic.Largest, 1.0 / 12, 1.0e-12);
    // One degree a cent off: no exact repetition, but every rotation within the margin of
    // 1200 / 36 cents; the largest deviation, 2 cents, is met from that degree (599 against 601).
    const Transposition_Record off = Limited_Transpositions(Make("200.0 400.0 601.0 800.0 1000.0 2/1"), false, exact, near);
    EXPECT_EQ(off.Exact_Count, 0);
    EXPECT_EQ(off.Near_Count, 5);
    EXPECT_NEAR(off.Largest, 2.0 / 1200, 1.0e-9);
    // The major scale is its own inversion only as Phrygian: rotation 2 (E) of the inverse.
    const Transposition_Record major = Limited_Transpositions(Pattern_Of_12({2, 2, 1, 2, 2, 2, 1}), true, exact, near);
    ASSERT_EQ(major.Exact_Count, 1);
    EXPECT_EQ(exact[0], 2);
    const Transposition_Record empty = Limited_Transpositions(Scale_Bounded::Scale(4), false, exact, near);
    EXPECT_EQ(empty.Exact_Count, 0);
    EXPECT_EQ(empty.Largest, 0.0);
    std::vector<int32_t> short_list(4);
    EXPECT_THROW(Limited_Transpositions(Equal_Division(6), false, short_list, near), CONSTRAINT_ERROR);
}

TEST_F(ScaleIntervalsMeasuresStop, AStopArrivesAsTheCancellation) {
    std::vector<int32_t> exact(12), near(12);
    Stop_At_The_Next_Check();
    EXPECT_THROW(Limited_Transpositions(Equal_Division(12), false, exact, near), Control_C::Control_C);
    Control_C::Disable();
    Stop_At_The_Next_Check();
    EXPECT_THROW(Position_Efficiency(Make(Just_Chromatic), 12), Control_C::Control_C);
}
