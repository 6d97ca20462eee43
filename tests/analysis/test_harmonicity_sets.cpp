/*
 * Checks the set measures of Harmonicity against values worked out by hand: spans of prime
 * exponents, harmonicities, common multiples, lattice distances, odd limits, genus and diamond
 * recognition, wedgies and vals. Scales are typed as text and become a Pitch_Array from index 1,
 * so the bounds 1 .. 0 make an empty scale. Routines that write text mostly run through a helper
 * that gives them a blank buffer and keeps what they report as written. The wedgies also get two
 * independent checks: minors recomputed as permutation sums, and a val that must map its commas to
 * 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "support/scale_text.hpp"

using namespace Harmonicity;
using Scale_Bounded::Pitch_Array;

namespace {

// The degrees 1 .. n of a scale typed as in a scale file.
Pitch_Array Pitches_Of(const std::string& degrees) { return Scale_Bounded::To_Array(Scale_Text::Make(degrees)); }

// The text a writing routine leaves in a fresh buffer of blanks, up to the last index it returns.
std::string Written(const std::function<int32_t(Text&)>& write, int length = 80) {
    Text buffer(std::string(static_cast<size_t>(length), ' '));
    const int32_t last = write(buffer);
    // The returned index counts from 1, so it equals the number of characters written; an index of
    // 0 gives the empty string.
    return buffer.chars.substr(0, static_cast<size_t>(last));
}

// Runs Initialize on both sides of a test, so that a test starts from the state Initialize leaves,
// whichever tests ran before it.
class Harmonicity_Sets_Test : public ::testing::Test {
protected:
    void SetUp() override { Harmonicity::Initialize(); }
    void TearDown() override { Harmonicity::Initialize(); }
};

}  // namespace

TEST_F(Harmonicity_Sets_Test, MeasuresOfTheSpans) {
    const Pitch_Array p = Pitches_Of("5/4 3/2");
    // The implied 1/1 belongs to the set: the exponents of 2 are 0, -2 and -1, a span of 2, where
    // 5/4 and 3/2 alone would give 1.
    const Indexed_Vector<int32_t> spans = Prime_Exponent_Spans(p);
    EXPECT_EQ(spans(1), 2);
    EXPECT_EQ(spans(2), 1);
    EXPECT_EQ(spans(3), 1);
    EXPECT_EQ(spans(4), 0);
    // The spans 2, 1, 1 of the primes 2, 3, 5 stand for 2^2 * 3 * 5 = 60. Euler's gradus of 60 is
    // 1 + 2*1 + 2 + 4 = 9, and 60 itself is the next result.
    EXPECT_EQ(Genus_Gradus(p), 9);
    EXPECT_EQ(Exponens_Consonantiae(p), 60.0);
    // The prime 2 does not count here: one 3 and one 5 give 3 + 5 = 8, and for the diameter the
    // spans 1 + 1 = 2.
    EXPECT_EQ(Wilson_Sum(p), 8);
    EXPECT_EQ(Rectangular_Diameter(p), 2);
    // The spans are weighed by 2(p-1)^2/p, which is 1 for 2, 8/3 for 3 and 6.4 for 5.
    EXPECT_DOUBLE_EQ(Scale_Harmonicity(p), 1.0 / (2.0 + 8.0 / 3.0 + 6.4));
    // A shorter range of spans; indices above 192 count as 0.
    Indexed_Vector<int32_t> some(1, 2);
    Prime_Exponent_Spans(p, some);
    EXPECT_EQ(some, (Indexed_Vector<int32_t>(1, {2, 1})));
    // 1163 is prime number 192, so its exponent shows at the middle index. The fill of -5 proves
    // that the zeros on both sides are written and not left over.
    Indexed_Vector<int32_t> beyond(191, 193, -5);
    Prime_Exponent_Spans(Pitches_Of("1163/1024"), beyond);
    EXPECT_EQ(beyond, (Indexed_Vector<int32_t>(191, {0, 1, 0})));
    EXPECT_THROW(Prime_Exponent_Spans(Pitches_Of("1171/1024")), PRIME_ERROR);
    // Only unisons: nothing to weigh.
    EXPECT_THROW(Scale_Harmonicity(Pitches_Of("1/1")), ARGUMENT_ERROR);
    // The bounds 1 .. 0 hold no pitch; the gradus of an empty set is that of 1.
    EXPECT_EQ(Genus_Gradus(Pitch_Array(1, 0)), 1);
}

TEST_F(Harmonicity_Sets_Test, HarmonicitiesOfASet) {
    const Pitch_Array p = Pitches_Of("5/4 3/2");
    // 9 over the sums of 1/harmonicity of 5/4, 3/2 and 6/5.
    EXPECT_NEAR(Specific_Harmonicity(p), 0.4066265, 1e-7);
    // 5/4 weighs 2*1 + 6.4 = 8.4, 3/2 weighs 1 + 8/3 = 11/3, and 6/5, the step between them, 1 +
    // 8/3 + 6.4 = 151/15.
    EXPECT_DOUBLE_EQ(Specific_Harmonicity(p), 9.0 / (8.4 + 11.0 / 3.0 + 151.0 / 15.0));
    // The mean is taken over the harmonicities, the reciprocals of the weights, and not over the
    // weights themselves.
    EXPECT_DOUBLE_EQ(Average_Harmonicity(p), (1.0 / 8.4 + 3.0 / 11.0) / 2.0);
    // Unisons are left out of the mean; a set of unisons alone has none.
    EXPECT_DOUBLE_EQ(Average_Harmonicity(Pitches_Of("1/1 5/4 1/1 3/2")), (1.0 / 8.4 + 3.0 / 11.0) / 2.0);
    EXPECT_THROW(Average_Harmonicity(Pitches_Of("1/1 1/1")), ARGUMENT_ERROR);
    EXPECT_THROW(Average_Harmonicity(Pitch_Array(1, 0)), ARGUMENT_ERROR);
    EXPECT_THROW(Specific_Harmonicity(Pitches_Of("1/1")), ARGUMENT_ERROR);
    EXPECT_THROW(Specific_Harmonicity(Pitch_Array(1, 0)), ARGUMENT_ERROR);
    // A prime beyond the table of weights.
    EXPECT_THROW(Average_Harmonicity(Pitches_Of("31/16")), PRIME_ERROR);
}

TEST_F(Harmonicity_Sets_Test, NumberMeasuresOfASet) {
    const Pitch_Array p = Pitches_Of("5/4 3/2");
    EXPECT_EQ(Denominators_Lcm(p), 4);
    EXPECT_EQ(Numerators_Lcm(p), 15);
    // With no pitches the common multiple stays at 1, its neutral value, while the sums further
    // down give 0.
    EXPECT_EQ(Numerators_Lcm(Pitch_Array(1, 0)), 1);
    EXPECT_EQ(Largest_Denominator(p), 4);
    EXPECT_EQ(Largest_Denominator(Pitch_Array(1, 0)), 1);
    EXPECT_EQ(Mersenne_Lcm(p), 45);
    // The numerator is the largest int32_t; a result that no longer fits must raise the error and
    // not wrap.
    EXPECT_THROW(Mersenne_Lcm(Pitches_Of("2147483647/2")), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_DOUBLE_EQ(Mann_Sum(p), 7.0);
    // Factors 2 are dropped before the logarithm, which leaves 5 of 5/4 and 3 of 3/2. The Tenney
    // sum keeps them and takes numerator times denominator: 20 and 6.
    EXPECT_DOUBLE_EQ(Expressibility_Sum(p), std::log10(5.0) + std::log10(3.0));
    EXPECT_DOUBLE_EQ(Tenney_Sum(p), std::log10(20.0) + std::log10(6.0));
    EXPECT_EQ(Mann_Sum(Pitch_Array(1, 0)), 0.0);
    EXPECT_EQ(Tenney_Sum(Pitch_Array(1, 0)), 0.0);
    // L = 4: 5/4 and 3/2 become 5 and 6, of Vogel values 5 and 4.
    EXPECT_DOUBLE_EQ(Vogel_Average(p), 4.5);
    EXPECT_EQ(Wille_K(p), 2);
    EXPECT_EQ(Wille_K(Pitches_Of("1/1")), 0);
}

TEST_F(Harmonicity_Sets_Test, LatticeMeasures) {
    // Steps of 3 and 5 in the same direction add up, so 15/8 is 1 + 1 = 2 away from 1/1. Steps in
    // opposite directions share a move: from 6/5 to 5/4 the exponents change by -1 and +2, a
    // distance of 2 and not 3.
    EXPECT_EQ(Triangular_Diameter(Pitches_Of("1/1 15/8")), 2);
    EXPECT_EQ(Triangular_Diameter(Pitches_Of("5/4 6/5")), 2);
    // A single pitch has diameter 0, so no 1/1 is added to the set here, unlike in the spans; 5/4
    // would lie 1 away from it.
    EXPECT_EQ(Triangular_Diameter(Pitches_Of("5/4")), 0);
    EXPECT_EQ(Triangular_Diameter(Pitches_Of("2/1 1024/1")), 0);
    // The widest pairs are 3 apart, for example 4/3 and 9/8, whose quotient 27/32 has three
    // factors 3.
    EXPECT_EQ(Triangular_Diameter(Pitches_Of("9/8 5/4 4/3 3/2 5/3 15/8 2/1")), 3);

    // The flag decides whether the exponent of 2 counts as a coordinate: 3/2 is (-1, 1) with it,
    // length sqrt(2), and just (1) without it.
    EXPECT_DOUBLE_EQ(Lattice_Compactness(Pitches_Of("3/2"), true), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(Lattice_Compactness(Pitches_Of("3/2"), false), 1.0);
    EXPECT_DOUBLE_EQ(Lattice_Compactness(Pitches_Of("3/2 5/4"), false), 2.0 + std::sqrt(2.0));
    // The sum runs over the pairs including 1/1: 3/2 gives sqrt(1+1), 5/4 gives sqrt(4+1), and 6/5
    // between them sqrt(1+1+1).
    EXPECT_DOUBLE_EQ(Lattice_Compactness(Pitches_Of("3/2 5/4"), true), std::sqrt(2.0) + std::sqrt(5.0) + std::sqrt(3.0));
    EXPECT_EQ(Lattice_Compactness(Pitch_Array(1, 0), true), 0.0);
    // A factor beyond the prime table is ignored.
    EXPECT_DOUBLE_EQ(Lattice_Compactness(Pitches_Of("93/64"), false), 1.0);
}

TEST_F(Harmonicity_Sets_Test, GravityCentre) {
    Pitch_Array equal(1, 12);
    for (int32_t k = 1; k <= 12; ++k) equal(k) = Pitches::From_Octaves(k / 12.0);
    // Pitches are placed on a circle whose turn is the last pitch; twelve equal steps are evenly
    // spread, so their unit vectors cancel.
    EXPECT_NEAR(Gravity_Centre(equal), 0.0, 1e-12);
    // One pitch: the period itself, a full unit vector.
    EXPECT_NEAR(Gravity_Centre(Pitches_Of("2/1")), 1.0, 1e-15);
    // 3/2 and 2/1: two unit vectors 0.585 turns apart.
    const double a = 2.0 * M_PI * std::log2(1.5);
    EXPECT_NEAR(Gravity_Centre(Pitches_Of("3/2 2/1")), std::hypot(1.0 + std::cos(a), std::sin(a)) / 2.0, 1e-12);
    EXPECT_THROW(Gravity_Centre(Pitch_Array(1, 0)), ARGUMENT_ERROR);
    // The last pitch is the period that the others are measured by, so a period of 1/1, whose size
    // is 0, is refused.
    EXPECT_THROW(Gravity_Centre(Pitches_Of("3/2 1/1")), ARGUMENT_ERROR);
}

TEST_F(Harmonicity_Sets_Test, OddLimits) {
    const Odd_Limit_Record just = Scale_Odd_Limits(Pitches_Of("9/8 5/4 4/3 3/2 5/3 15/8 2/1"));
    EXPECT_EQ(just.Highest_Odd_Part, 15);
    EXPECT_EQ(just.Odd_Numerator, 45);  // 64/45 between 15/8 and 8/3
    // The numerator's 45 comes from 45/32, the interval from 4/3 up to 15/8; the denominator's
    // from its inversion 64/45. No single pitch reaches it: the highest odd part is the 15 of
    // 15/8.
    EXPECT_EQ(just.Odd_Denominator, 45);
    EXPECT_EQ(just.Odd_Limit, 45);
    EXPECT_FALSE(just.Not_Exact);
    const Odd_Limit_Record triad = Scale_Odd_Limits(Pitches_Of("5/4 3/2 2/1"));
    EXPECT_EQ(triad.Highest_Odd_Part, 5);
    EXPECT_EQ(triad.Odd_Numerator, 5);
    EXPECT_EQ(triad.Odd_Denominator, 5);
    const Odd_Limit_Record none = Scale_Odd_Limits(Pitch_Array(1, 0));
    // An empty scale has limit 1, the odd part of 1/1, and counts as exact.
    EXPECT_EQ(none.Highest_Odd_Part, 1);
    EXPECT_EQ(none.Odd_Limit, 1);
    EXPECT_FALSE(none.Not_Exact);
    // A real pitch stops the record.
    const Odd_Limit_Record real = Scale_Odd_Limits(Pitches_Of("9/8 700.0 2/1"));
    EXPECT_TRUE(real.Not_Exact);
    EXPECT_EQ(real.Odd_Numerator, 0);
    EXPECT_EQ(real.Odd_Denominator, 0);
}

TEST_F(Harmonicity_Sets_Test, GenusTest) {
    // The four pitches are the divisors of 3^1 * 5^1. Each factor is written with a blank before
    // it, hence the leading blank.
    EXPECT_EQ(Written([](Text& t) { return Genus_Test(Pitches_Of("1/1 3/1 5/1 15/1"), t); }), " 3^1 5^1");
    // The same set folded into one octave is not recognised: the result is an index of 0 and so no
    // text.
    EXPECT_EQ(Written([](Text& t) { return Genus_Test(Pitches_Of("1/1 3/2 5/4 15/8"), t); }), "");
    // The genus 3^2 * 5^1 has six members; 1/1 is not typed here and is taken as present.
    EXPECT_EQ(Written([](Text& t) { return Genus_Test(Pitches_Of("3/1 9/1 5/1 15/1 45/1"), t); }), " 3^2 5^1");
    // The genus text needs 8 characters and has room for 4. This routine raises an error, where
    // Diamond_Test and Wedgie cut their text.
    Text small(std::string(4, ' '));
    EXPECT_THROW(Genus_Test(Pitches_Of("1/1 3/1 5/1 15/1"), small), CONSTRAINT_ERROR);
}

TEST_F(Harmonicity_Sets_Test, DiamondTest) {
    // Hands back both results of Diamond_Test: the text as the return value, and the flag through
    // the reference, because Written passes on nothing but the last index.
    auto diamond = [](const std::string& degrees, bool& contains) {
        return Written([&](Text& t) {
            const Diamond_Result r = Diamond_Test(Pitches_Of(degrees), t);
            contains = r.Contains;
            return r.Last;
        });
    };
    bool contains = true;
    EXPECT_EQ(diamond("6/5 5/4 4/3 3/2 8/5 5/3 2/1", contains), " 1 3 5");
    // The scale is exactly the diamond of 1, 3 and 5, and the flag is false; it turns true when
    // pitches lie outside a diamond that was found.
    EXPECT_FALSE(contains);
    // 9/8 adds the identity 9, which links only with 3: it is dropped and 9/8 lies outside.
    EXPECT_EQ(diamond("9/8 6/5 5/4 4/3 3/2 8/5 5/3 2/1", contains), " 1 3 5");
    EXPECT_TRUE(contains);
    // 9/8 without its inversion 16/9 links no identities, so there is neither a diamond nor a
    // surplus to report.
    EXPECT_EQ(diamond("9/8 2/1", contains), "");
    EXPECT_FALSE(contains);
    // A real pitch lies outside the diamond.
    EXPECT_EQ(diamond("4/3 3/2 750.0 2/1", contains), " 1 3");
    EXPECT_TRUE(contains);
    // A full target ends the text.
    Text small(std::string(3, ' '));
    const Diamond_Result cut = Diamond_Test(Pitches_Of("6/5 5/4 4/3 3/2 8/5 5/3 2/1"), small);
    EXPECT_EQ(cut.Last, 3);
}

TEST_F(Harmonicity_Sets_Test, RealPitchesAreArgumentErrors) {
    const Pitch_Array p = Pitches_Of("5/4 700.0 2/1");
    const std::vector<std::function<void()>> calls = {
        [&] { Prime_Exponent_Spans(p); },    [&] { Genus_Gradus(p); },
        [&] { Exponens_Consonantiae(p); },   [&] { Scale_Harmonicity(p); },
        [&] { Average_Harmonicity(p); },     [&] { Specific_Harmonicity(p); },
        [&] { Denominators_Lcm(p); },        [&] { Numerators_Lcm(p); },
        [&] { Largest_Denominator(p); },     [&] { Mersenne_Lcm(p); },
        [&] { Mann_Sum(p); },                [&] { Expressibility_Sum(p); },
        [&] { Tenney_Sum(p); },              [&] { Vogel_Average(p); },
        [&] { Wille_K(p); },                 [&] { Wilson_Sum(p); },
        [&] { Rectangular_Diameter(p); },    [&] { Triangular_Diameter(p); },
        [&] { Lattice_Compactness(p, true); },
        [&] {
            // Twelve places are ample for the primes of 5/4 and 2/1, so that the real pitch is the
            // one cause left for an error.
            Indexed_Vector<int32_t> primes(1, 12);
            Collect_Primes(p, primes);
        },
        [&] {
            Text t(std::string(20, ' '));
            Genus_Test(p, t);
        },
    };
    for (size_t k = 0; k < calls.size(); ++k) EXPECT_THROW(calls[k](), ARGUMENT_ERROR) << "call " << k;
    // These take real pitches.
    EXPECT_NO_THROW(Gravity_Centre(p));
    EXPECT_TRUE(Scale_Odd_Limits(p).Not_Exact);
    // The real pitch is passed over, and 5/4 sets the limit.
    EXPECT_EQ(Pitches_Prime_Limit(p), 5);
}

TEST_F(Harmonicity_Sets_Test, CollectPrimesKeepsItsArrayAscending) {
    Indexed_Vector<int32_t> primes(1, 12, 0);
    // The primes arrive as 7 and 5, then 3 and 2, so they must be inserted in order; repeated ones
    // such as the 3 of 9/7 count once.
    EXPECT_EQ(Collect_Primes(Pitches_Of("7/5 3/2 11/1 1/1 9/7 13/10"), primes), 6);
    EXPECT_EQ(primes, (Indexed_Vector<int32_t>(1, {2, 3, 5, 7, 11, 13, 0, 0, 0, 0, 0, 0})));
    Indexed_Vector<int32_t> two(1, 2);
    // 15/8 has the three primes 2, 3 and 5 for two places.
    EXPECT_THROW(Collect_Primes(Pitches_Of("15/8"), two), CONSTRAINT_ERROR);
    // The array has been used by the call before; the count starts again at 0 all the same.
    EXPECT_EQ(Collect_Primes(Pitch_Array(1, 0), two), 0);
}

TEST_F(Harmonicity_Sets_Test, PrimeLimitCounts) {
    const Indexed_Vector<int32_t> limits(1, {3, 5, 7});
    Indexed_Vector<int32_t> counts(1, 3, 9);
    EXPECT_FALSE(Prime_Limit_Counts(Pitches_Of("3/2 5/4 7/4 9/8 11/8 700.0 2/1"), limits, counts));
    // 3/2 and 9/8 have limit 3, 5/4 has 5 and 7/4 has 7. The other pitches, 11/8, 700.0 and 2/1,
    // enter no count, and the result is false.
    EXPECT_EQ(counts, (Indexed_Vector<int32_t>(1, {2, 1, 1})));
    EXPECT_TRUE(Prime_Limit_Counts(Pitches_Of("5/4"), limits, counts));
    // The counts of the previous call are cleared and not added to.
    EXPECT_EQ(counts, (Indexed_Vector<int32_t>(1, {0, 1, 0})));
}

// ---- Wedgies and vals ---------------------------------------------------------------------------

namespace {

std::string Wedgie_Text(const std::string& commas, bool complement) {
    return Written([&](Text& t) { return Wedgie(Pitches_Of(commas), complement, t).Last; }, 512);
}

// The r x r minor of the columns Columns of the rows, as the sum over all permutations.
int64_t Permutation_Minor(const std::vector<std::vector<int32_t>>& rows, std::vector<int> columns) {
    const size_t r = rows.size();
    std::vector<size_t> order(r);
    // Ascending order is the start that next_permutation needs to pass through all r! arrangements
    // before it returns false.
    for (size_t i = 0; i < r; ++i) order[i] = i;
    int64_t sum = 0;
    do {
        // An even number of inversions gives the product a plus sign, an odd number a minus.
        int inversions = 0;
        for (size_t i = 0; i < r; ++i)
            for (size_t j = i + 1; j < r; ++j)
                if (order[i] > order[j]) ++inversions;
        int64_t product = inversions % 2 == 0 ? 1 : -1;
        for (size_t k = 0; k < r; ++k) product *= rows[k][static_cast<size_t>(columns[order[k]] - 1)];
        sum += product;
    } while (std::next_permutation(order.begin(), order.end()));
    return sum;
}

}  // namespace

TEST_F(Harmonicity_Sets_Test, WedgieTexts) {
    // 81/80 has the exponents -4, 4, -1; the sign is turned so that the first entry other than 0
    // is positive.
    EXPECT_EQ(Wedgie_Text("81/80", false), "<4 -4 1|");
    // The complement reverses the entries and alternates their signs: 4 -4 1 becomes 1 4 4. The
    // number of brackets still follows the number of commas.
    EXPECT_EQ(Wedgie_Text("81/80", true), "<1 4 4|");
    // This is the val of 12 steps, which maps both commas to 0: for 81/80, -4*12 + 4*19 - 28 = 0.
    EXPECT_EQ(Wedgie_Text("81/80 128/125", true), "<<12 19 28||");
    EXPECT_EQ(Wedgie_Text("81/80 128/125", false), "<<28 -19 12||");
    // Two commas of the primes 2 and 3 give one entry; three commas up to 5 too.
    EXPECT_EQ(Wedgie_Text("9/8 256/243", false), "<<1||");
    // As many commas as primes leave one minor. Here its size is 7, and division by the common
    // factor makes it 1.
    EXPECT_EQ(Wedgie_Text("81/80 128/125 3/2", true), "<<<1|||");
    // Dependent commas have a wedgie of zeros.
    EXPECT_EQ(Wedgie_Text("81/80 128/125 2048/2025", false), "<<<0|||");

    Text t(std::string(512, ' '));
    EXPECT_TRUE(Wedgie(Pitches_Of("81/80"), false, t).No_Zero);
    EXPECT_FALSE(Wedgie(Pitches_Of("81/80 2/1"), false, t).No_Zero);
    // The entries stand for the prime pairs (2,3), (2,5) and (3,5); 2/1 has no 3 and no 5, so the
    // last one is 0.
    EXPECT_EQ(Wedgie_Text("81/80 2/1", false), "<<4 -1 0||");
    // The text is cut to the target.
    Text small(std::string(5, ' '));
    EXPECT_EQ(Wedgie(Pitches_Of("81/80"), false, small).Last, 5);
    EXPECT_EQ(small.chars, "<4 -4");

    EXPECT_THROW(Wedgie_Text("9/8 4/3 3/2", false), ARGUMENT_ERROR);  // three commas, two primes
    EXPECT_THROW(Wedgie_Text("73/72", false), PRIME_ERROR);
    EXPECT_THROW(Wedgie_Text("81/80 700.0", false), ARGUMENT_ERROR);
    // 20 primes taken 10 at a time give more than 192 entries.
    EXPECT_THROW(Wedgie_Text("2/1 3/1 5/1 7/1 11/1 13/1 17/1 19/1 23/1 71/1", false), ARGUMENT_ERROR);
}

TEST_F(Harmonicity_Sets_Test, WedgieMinorsEqualThePermutationSums) {
    // Commas with exponents -2 .. 2 over the primes 2 .. 13 from a fixed sequence.
    const int32_t primes[] = {2, 3, 5, 7, 11, 13};
    uint32_t state = 12345;
    auto next = [&state]() {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same commas on any
        // platform.
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 16) % 5) - 2;
    };
    int compared = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const int r = 1 + trial % 5;
        std::vector<std::vector<int32_t>> rows;
        Pitch_Array commas(1, r);
        for (int k = 0; k < r; ++k) {
            std::vector<int32_t> row(6);
            // With exponents of at most 2 over six primes, neither number can exceed 30030^2 =
            // 901800900, which fits an int32_t.
            int32_t n = 1, d = 1;
            for (int i = 0; i < 6; ++i) {
                row[static_cast<size_t>(i)] = next();
                for (int e = 0; e < std::abs(row[static_cast<size_t>(i)]); ++e)
                    (row[static_cast<size_t>(i)] > 0 ? n : d) *= primes[i];
            }
            rows.push_back(row);
            commas(k + 1) = Pitches::From_Fraction(n, d);
        }
        // d becomes the place of the highest prime that any comma uses; higher primes would add
        // columns of zeros that the tested routine does not list.
        int d = 0;
        for (const auto& row : rows)
            for (int i = 0; i < 6; ++i)
                if (row[static_cast<size_t>(i)] != 0) d = std::max(d, i + 1);
        // Fewer primes than commas leave no r columns to choose.
        if (r > d) continue;
        std::vector<int32_t> expected;
        std::vector<int> columns(static_cast<size_t>(r));
        for (int i = 0; i < r; ++i) columns[static_cast<size_t>(i)] = i + 1;
        for (;;) {
            // Entries of at most 2 and at most 5 rows bound a minor by 120 * 2^5 = 3840, so the
            // narrowing loses nothing.
            expected.push_back(static_cast<int32_t>(Permutation_Minor(rows, columns)));
            // Finds the last column that can still move right and packs those after it closely
            // behind. For d = 4 and r = 2 the choices run 12, 13, 14, 23, 24, 34, the order of the
            // wedgie's entries.
            int i = r - 1;
            while (i >= 0 && columns[static_cast<size_t>(i)] >= d - r + i + 1) --i;
            if (i < 0) break;
            ++columns[static_cast<size_t>(i)];
            for (int j = i + 1; j < r; ++j) columns[static_cast<size_t>(j)] = columns[static_cast<size_t>(j - 1)] + 1;
        }
        Normalize_Vector(expected);
        Indexed_Vector<int32_t> entries(1, Max_Wedgie_Entries);
        const int32_t count = Wedgie_Entries(commas, entries, false);
        ASSERT_EQ(count, static_cast<int32_t>(expected.size())) << "trial " << trial;
        for (int32_t k = 0; k < count; ++k) EXPECT_EQ(entries(k + 1), expected[static_cast<size_t>(k)]) << trial;
        ++compared;
    }
    // Guards against a run in which most trials were skipped and hardly anything was compared.
    EXPECT_GT(compared, 30);
}

TEST_F(Harmonicity_Sets_Test, WedgieOfTwelveCommasIsTheirVal) {
    // Twelve independent commas over the primes 2 .. 41: the complement is the one val (up to
    // its sign) that maps every comma to 0.
    const Pitch_Array commas = Pitches_Of(
        "81/80 50/49 121/120 169/168 289/288 361/360 529/528 841/840 961/960 1369/1368 1681/1680 126/125");
    Indexed_Vector<int32_t> val(1, Max_Wedgie_Entries);
    // Twelve of the thirteen primes up to 41 can be chosen in 13 ways.
    ASSERT_EQ(Wedgie_Entries(commas, val, true), 13);
    const std::vector<int32_t> expected = {48, 76, 112, 136, 166, 178, 196, 204, 217, 234, 238, 250, 258};
    for (int32_t i = 1; i <= 13; ++i) EXPECT_EQ(val(i), expected[static_cast<size_t>(i - 1)]);
    for (int32_t k = commas.First(); k <= commas.Last(); ++k) {
        Indexed_Vector<int32_t> monzo(1, 13);
        // Writes the comma's exponents over the first 13 primes, so that their products with the
        // val's entries can be summed.
        Factorize_Over_Table(commas(k).Exact().Numerator, commas(k).Exact().Denominator, monzo, 1, 13);
        int64_t mapped = 0;
        for (int32_t i = 1; i <= 13; ++i) mapped += int64_t{val(i)} * monzo(i);
        EXPECT_EQ(mapped, 0) << k;
    }
}

TEST_F(Harmonicity_Sets_Test, VectorsAndWedgeProducts) {
    EXPECT_EQ(Vector_Image(Indexed_Vector<int32_t>(1, {1, -4, 4})), "1 -4 4");
    EXPECT_EQ(Vector_Image(Indexed_Vector<int32_t>(1, {-1, 0})), "-1 0");
    std::vector<int32_t> v = {0, -4, 6};
    Normalize_Vector(v);
    // The common factor 2 is divided out, giving 0 -2 3, and the sign is turned by the first entry
    // other than 0.
    EXPECT_EQ(v, (std::vector<int32_t>{0, 2, -3}));
    std::vector<int32_t> zeros = {0, 0};
    // A vector of zeros has no common factor to divide by and must come back unchanged.
    Normalize_Vector(zeros);
    EXPECT_EQ(zeros, (std::vector<int32_t>{0, 0}));

    // The 2 x 2 minors are 12*30 - 19*19 = -1, 12*44 - 28*19 = -4 and 19*44 - 28*30 = -4, with the
    // sign turned. They equal the complement of 81/80, the comma that both vals map to 0.
    EXPECT_EQ(Wedge_Product(Indexed_Vector<int32_t>(1, {12, 19, 28}), Indexed_Vector<int32_t>(1, {19, 30, 44})),
              "<<1 4 4||");
    // The second val is twice the first, so all minors vanish.
    EXPECT_EQ(Wedge_Product(Indexed_Vector<int32_t>(1, {12, 19, 28}), Indexed_Vector<int32_t>(1, {24, 38, 56})),
              "<<0 0 0||");
    EXPECT_THROW(Wedge_Product(Indexed_Vector<int32_t>(1, {12, 19}), Indexed_Vector<int32_t>(1, {19, 30, 44})),
                 CONSTRAINT_ERROR);
}

TEST_F(Harmonicity_Sets_Test, ValSearch) {
    auto vals = [](double a, double b, int32_t limit) {
        Text patent(std::string(64, ' ')), second(std::string(64, ' ')), alternative(std::string(64, ' '));
        const Val_Search_Result r = Val_Search(a, b, limit, patent, second, alternative);
        return patent.chars.substr(0, static_cast<size_t>(r.Patent_Last)) + " " +
               second.chars.substr(0, static_cast<size_t>(r.Second_Last)) + " " +
               alternative.chars.substr(0, static_cast<size_t>(r.Alternative_Last));
    };
    // In 12 steps the prime 3 falls at 19.02 and 5 at 27.86. The first val rounds to the nearest,
    // the second takes the other neighbour, and the third changes just the entry with the largest
    // rounding, here that of 5.
    EXPECT_EQ(vals(1.0, 12.0, 5), "<12 19 28| <12 20 27| <12 19 27|");
    EXPECT_EQ(vals(1.0, 12.0, 7), "<12 19 28 34| <12 20 27 33| <12 19 28 33|");
    // The limit 8 is no prime, and the vals run on to the next one, 11.
    EXPECT_EQ(vals(1.0, 12.0, 8), "<12 19 28 34 42| <12 20 27 33 41| <12 19 28 34 41|");
    // With the prime 2 alone there is nothing to round, and the three vals agree.
    EXPECT_EQ(vals(1.0, 31.0, 2), "<31| <31| <31|");
    Text p(std::string(64, ' ')), s(std::string(64, ' ')), tiny(std::string(5, ' '));
    EXPECT_THROW(Val_Search(1.0, 12.0, 5, p, s, tiny), CONSTRAINT_ERROR);
}
