// The computing pieces of the listings and comparisons: attribute sums over the averaged ranges,
// deviation figures, means of degrees, the exponent-vector test and the two sorts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "handlers/common/scale_callbacks_computations.hpp"
#include "support/scale_text.hpp"

namespace {

using namespace Scale_Callbacks;

}  // namespace

// Each value is k + 1, so degrees 0 to 4 carry 1 to 5 and each range has its own total: 15 for
// all, 10 without degree 4, 14 without degree 0, 9 for degrees 1 to 3. Small whole numbers add
// exactly in a double, so EXPECT_EQ needs no tolerance.
TEST(ComputationPieces, AttributeSumsOverTheFourRanges) {
    Attribute_Sums sums(4);
    for (int32_t k = 0; k <= 4; ++k) Add_To_Attribute_Sums(sums, k + 1.0, k);
    EXPECT_EQ(sums.All, 15.0);
    EXPECT_EQ(sums.Without_Last, 10.0);
    EXPECT_EQ(sums.Without_First, 14.0);
    EXPECT_EQ(sums.Inner, 9.0);
    Add_To_Attribute_Sums(sums, 100.0, -1);
    Add_To_Attribute_Sums(sums, 100.0, 5);
    EXPECT_EQ(sums.All, 15.0) << "degrees outside 0 .. n count nowhere";

    // With n = 0 the one degree is both first and last, so its value enters All and drops out of
    // every range that leaves off an end.
    Attribute_Sums one(0);
    Add_To_Attribute_Sums(one, 7.0, 0);
    EXPECT_EQ(one.All, 7.0);
    EXPECT_EQ(one.Without_Last + one.Without_First + one.Inner, 0.0) << "the other ranges of a scale of no steps are empty";
}

TEST(ComputationPieces, CompareDeviations) {
    Scale_Bounded::Scale s(10);
    Scale_Bounded::Pitch_Array sizes(1, 3);
    for (int32_t i = 1; i <= 3; ++i) sizes(i) = Pitches::From_Octaves(0.25 * i);
    Scale_Bounded::Set_From_Array(sizes, s);
    // The differences are 0.01, 0.02 and 0.02 in size, with mixed signs. Their absolute values
    // average to 0.05 / 3, where signed ones would partly cancel to 0.01 / 3; their squares add up
    // to 0.0009.
    const std::array<double, 3> reference = {0.25 + 0.01, 0.5 - 0.02, 0.75 + 0.02};
    const Deviations d = Compare_Deviations(reference, s);
    EXPECT_NEAR(d.Largest, 0.02, 1e-12);
    EXPECT_NEAR(d.Mean, 0.05 / 3.0, 1e-12);
    EXPECT_NEAR(d.Root_Mean_Square, std::sqrt(0.0009 / 3.0), 1e-12);
    EXPECT_NEAR(d.Mean, 0.0166667, 1e-7);
    EXPECT_NEAR(d.Root_Mean_Square, 0.0173205, 1e-7);

    const Deviations none = Compare_Deviations({}, s);
    EXPECT_EQ(none.Largest, 0.0);
    EXPECT_EQ(none.Mean, 0.0) << "no reference sizes: no division by zero";
    EXPECT_EQ(none.Root_Mean_Square, 0.0);
}

// Between 1/1 and 4/1 the arithmetic mean is (1 + 4) / 2 = 5/2, the geometric mean is the square
// root of 4, and Ratio holds the harmonic mean, 2 / (1 + 1/4) = 8/5. A result that is merely close
// fails Identical.
TEST(ComputationPieces, MeansStayExact) {
    const Scale_Bounded::Scale s = Scale_Text::Make("4/1");
    const Means m = Mean_Values(s, 0, 1, Pitches::From_Integer(4));
    EXPECT_TRUE(Pitches::Identical(m.Arithmetic, Pitches::From_Fraction(5, 2)));
    EXPECT_TRUE(Pitches::Identical(m.Geometric, Pitches::From_Integer(2)));
    EXPECT_TRUE(Pitches::Identical(m.Ratio, Pitches::From_Fraction(8, 5)));

    const Scale_Bounded::Scale fifths = Scale_Text::Make("9/8 5/4 3/2 2/1");
    const Means one = Mean_Values(fifths, 3, 3, Pitches::Octave);
    EXPECT_TRUE(Pitches::Identical(one.Arithmetic, Pitches::From_Fraction(3, 2)));
    EXPECT_NEAR(Pitches::Ratio_Of(one.Ratio), 1.5, 1e-12) << "a single degree is its own mean";
    // A range that runs backwards is refused, not averaged as an empty one.
    EXPECT_THROW(Mean_Values(fifths, 3, 2, Pitches::Octave), CONSTRAINT_ERROR);
}

// The three ratios add up to about 6.4e9, more than 32 bits hold, and their product is near 1e28,
// more than 64 bits hold. The results are therefore compared with a tolerance, around the middle
// ratio.
TEST(ComputationPieces, MeansOfHugeRatiosFallBackToSizes) {
    const Scale_Bounded::Scale s = Scale_Text::Make("2147483647/1 2147483646/1 2147483645/1");
    const Means m = Mean_Values(s, 1, 3, Pitches::Octave);
    EXPECT_NEAR(Pitches::Log2_Of(m.Geometric), std::log2(2147483646.0), 1e-9);
    EXPECT_NEAR(Pitches::Ratio_Of(m.Arithmetic), 2147483646.0, 1.0);
    EXPECT_NEAR(Pitches::Ratio_Of(m.Ratio), 2147483646.0, 1.0);
}

TEST(ComputationPieces, TopPrimeOnce) {
    struct Case {
        std::vector<int32_t> e;
        bool once;
    };
    const Case cases[] = {
        {{-1, 1}, true},      // 3/2
        {{2, 0, -1}, true},   // 4/5
        {{0, 1}, false},      // 3/1: no lower prime
        {{1, 0, 2}, false},   // 50/1: the highest prime twice
        {{0, 0, 0}, false},
        {{1}, false},         // 2/1: no prime below the first
        {{3, -2, 0, -1, 0}, true},  // 72/7, trailing zeros ignored
    };
    // The last nonzero exponent decides: it must be 1 or -1 and have a nonzero one before it. In
    // {3, -2, 0, -1, 0} it is the -1 in fourth place, so true; in {1, 0, 2} it is 2, so false.
    for (const Case& c : cases) EXPECT_EQ(Top_Prime_Once(c.e), c.once) << ::testing::PrintToString(c.e);
    EXPECT_THROW(Top_Prime_Once(std::vector<int32_t>{}), CONSTRAINT_ERROR);
    // The length is checked whatever the exponents are: sixteen zeros are refused, fifteen are
    // taken.
    EXPECT_THROW(Top_Prime_Once(std::vector<int32_t>(16, 0)), CONSTRAINT_ERROR);
    EXPECT_NO_THROW(Top_Prime_Once(std::vector<int32_t>(15, 0)));
}

TEST(ComputationPieces, SortByAbsoluteRate) {
    // A sort by signed value would put -3 first; by size it comes last.
    std::vector<Beat_Entry> entries = {{1, 0, 0, -3.0}, {2, 0, 0, 1.0}, {3, 0, 0, -2.0}};
    Sort_By_Absolute_Rate(entries);
    EXPECT_EQ(entries[0].Rate, 1.0);
    EXPECT_EQ(entries[1].Rate, -2.0);
    EXPECT_EQ(entries[2].Rate, -3.0);
    EXPECT_EQ(entries[2].First, 1) << "entries move whole";

    std::mt19937 random(53);
    std::vector<Beat_Entry> many(500);
    // Whole rates from -1000 to 1000, the same on each run because the seed is fixed.
    for (Beat_Entry& e : many) e.Rate = static_cast<double>(random() % 2001) - 1000.0;
    Sort_By_Absolute_Rate(many);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end(),
                               [](const Beat_Entry& a, const Beat_Entry& b) { return std::fabs(a.Rate) < std::fabs(b.Rate); }));
}

TEST(ComputationPieces, SortByKey) {
    struct Presentation {
        double Key;
        uint32_t Members;
    };
    std::mt19937 random(1000);
    std::vector<Presentation> entries(1000);
    // The 1000 entries share at most 300 different keys, so ties are certain. Members keeps the
    // starting index, which tells entries of equal key apart after the sort.
    for (uint32_t i = 0; i < entries.size(); ++i) entries[i] = {static_cast<double>(random() % 300) / 7.0, i};
    std::vector<double> keys;
    for (const Presentation& p : entries) keys.push_back(p.Key);
    Sort_By_Key(std::span<Presentation>(entries));
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < entries.size(); ++i) ASSERT_EQ(entries[i].Key, keys[i]) << i;
    // A lost or doubled entry would leave some index unmarked, and the count below 1000.
    std::vector<bool> seen(entries.size());
    for (const Presentation& p : entries) seen[p.Members] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 1000) << "a permutation of the entries";
}
