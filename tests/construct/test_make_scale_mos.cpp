// Moments of symmetry: the selections of MOS, MOS/RANDOM and MOS/SIZE on equal divisions, and
// the scales of MOS/CREATE.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "construct/make_scale.hpp"
#include "foundation/random_numbers.hpp"
#include "model/modes.hpp"
#include "model/scale_utilities.hpp"
#include "support/scale_text.hpp"

using namespace Make_Scale;
using Pitches::From_Fraction;
using Scale_Text::Show;

namespace {

// The degrees of the equal division of N that S still holds, 0 and the period included.
std::vector<int> Degrees_Of(const Scale& s, int n) {
    std::vector<int> degrees;
    // Counting from 0 gives one entry more than the scale's count. Rounding absorbs floating-point
    // error: 700 cents is 12 * 0.58333, which becomes 7.
    for (int32_t d = 0; d <= s.Count(); ++d)
        degrees.push_back(static_cast<int>(std::lround(n * Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, d)))));
    return degrees;
}

// The steps of a selection of degrees, in equal-division steps.
Modes::Step_Array Steps_Of(const std::vector<int>& degrees) {
    // N degrees give N - 1 steps, stored from index 1: 0 2 4 7 9 12 becomes 2 2 3 2 3. The list
    // must not be empty.
    Modes::Step_Array steps(1, static_cast<int32_t>(degrees.size()) - 1);
    for (size_t i = 1; i < degrees.size(); ++i) steps(static_cast<int32_t>(i)) = degrees[i] - degrees[i - 1];
    return steps;
}

using Degrees = std::vector<int>;

}  // namespace

// The chain of 7 modulo 12 runs 7 2 9 4 11 6. Count numbers the selections with two step sizes:
// after 7 and 7 2, the tones 7 2 9 are passed over because their steps 2 5 2 3 have three sizes,
// so the third is 7 2 9 4. The result is true for the rows whose steps go beyond 2, and false for
// the diatonic one and for the bare period of Count 0.
TEST(MakeScaleMos, CountPicksTheMosAlongTheChainOfFifths) {
    const struct {
        int32_t count;
        Degrees kept;
        bool wide_steps;
    } cases[] = {
        {1, {0, 7, 12}, true},
        {2, {0, 2, 7, 12}, true},
        {3, {0, 2, 4, 7, 9, 12}, true},
        {4, {0, 2, 4, 6, 7, 9, 11, 12}, false},
        // The diatonic selection has steps 1 and 2 only: the walk ends there whatever Count asks.
        {9, {0, 2, 4, 6, 7, 9, 11, 12}, false},
        {0, {0, 12}, false},
    };
    for (const auto& c : cases) {
        Scale s = Scale_Text::Equal_Division(12);
        EXPECT_EQ(Mos_Of_Equal_Division(s, 7, c.count), c.wide_steps) << c.count;
        EXPECT_EQ(Degrees_Of(s, 12), c.kept) << c.count;
    }
}

TEST(MakeScaleMos, GeneratorsMustBeCoprimeAndInsideTheDivision) {
    // 8 and 12 share a factor with 12; 13 and -5 are coprime to it but lie outside the division.
    for (const int32_t g : {8, 12, 13, 0, -5}) {
        Scale s = Scale_Text::Equal_Division(12);
        EXPECT_THROW(Mos_Of_Equal_Division(s, g, 1), ILLEGAL_GENERATOR) << g;
        EXPECT_EQ(s.Count(), 12);
    }
    // Fewer than two degrees: nothing to select.
    Scale one = Scale_Text::Make("2/1");
    EXPECT_FALSE(Mos_Of_Equal_Division(one, 1, 1));
    EXPECT_EQ(Show(one), "1/1 2/1");
}

TEST(MakeScaleMos, ChainsWithoutTheSelectionAskedForEndWithNoSolution) {
    // Two degrees: the steps 1 1 never have two sizes.
    Scale two = Scale_Text::Make("3/2 2/1");
    EXPECT_THROW(Mos_Of_Equal_Division(two, 1, 1), NO_SOLUTION);
    EXPECT_EQ(Show(two), "1/1 3/2 2/1");
    EXPECT_THROW(Mos_Of_Size(two, 2, 1), NO_SOLUTION);
    EXPECT_EQ(Show(two), "1/1 3/2 2/1");

    Scale s = Scale_Text::Equal_Division(12);
    const std::string before = Show(s);
    // Twelve of twelve degrees would leave equal steps, so no selection has two sizes. The size
    // itself is accepted as an argument, unlike 13 further down.
    EXPECT_THROW(Mos_Of_Size(s, 12, 1), NO_SOLUTION);
    EXPECT_EQ(Show(s), before);
    EXPECT_THROW(Random_Mos(s, 12), NO_SOLUTION);
    EXPECT_EQ(Show(s), before);
}

TEST(MakeScaleMos, SizeFindsTheSelectionOfTheFirstGeneratorTried) {
    Scale s = Scale_Text::Equal_Division(12);
    Mos_Of_Size(s, 7, 1);
    EXPECT_EQ(Degrees_Of(s, 12), (Degrees{0, 2, 4, 6, 7, 9, 11, 12}));

    // The generators are tried in the order 7, 11, 1, 5: each offers one five-tone MOS.
    const struct {
        int32_t occurrence;
        Degrees kept;
    } pentatonics[] = {
        {1, {0, 2, 4, 7, 9, 12}},
        {2, {0, 8, 9, 10, 11, 12}},
        {3, {0, 1, 2, 3, 4, 12}},
        {4, {0, 3, 5, 8, 10, 12}},
    };
    // Each chain starts on 0 and takes four more tones: 11 gives 11 10 9 8, and 5 gives 5 10 3 8,
    // which sort into the rows above.
    for (const auto& c : pentatonics) {
        s = Scale_Text::Equal_Division(12);
        Mos_Of_Size(s, 5, c.occurrence);
        EXPECT_EQ(Degrees_Of(s, 12), c.kept) << c.occurrence;
    }
    // Fewer than Occurrence found: the last one stays.
    s = Scale_Text::Equal_Division(12);
    // Just four generators are coprime to 12, so a fiftieth occurrence cannot be reached.
    Mos_Of_Size(s, 5, 50);
    EXPECT_EQ(Degrees_Of(s, 12), (Degrees{0, 3, 5, 8, 10, 12}));

    for (const int32_t size : {1, 13}) {
        s = Scale_Text::Equal_Division(12);
        EXPECT_THROW(Mos_Of_Size(s, size, 1), ARGUMENT_ERROR) << size;
        EXPECT_EQ(s.Count(), 12);
    }
}

TEST(MakeScaleMos, RandomSelectionsAreMosOfTheSizeAsked) {
    Scale s = Scale_Text::Equal_Division(12);
    // Run before the seed is set, so the result must not depend on the draw: the chain of single
    // steps, with 11 left out.
    Random_Mos(s, 11);
    EXPECT_EQ(Degrees_Of(s, 12), (Degrees{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));

    // A fixed seed makes the twenty draws repeatable.
    Random_Numbers::Reset_With_Seed(41);
    for (int draw = 0; draw < 20; ++draw) {
        Scale t = Scale_Text::Equal_Division(12);
        Random_Mos(t, 5);
        const Degrees kept = Degrees_Of(t, 12);
        // Which generator is drawn is left open, so the property is checked instead of a list of
        // degrees; a selection larger than the size asked also passes.
        EXPECT_GE(t.Count(), 5);
        EXPECT_TRUE(Modes::Has_Class_Sizes(Steps_Of(kept), 2, true)) << Show(t);
    }
    // Too few degrees to choose from: nothing happens.
    Scale two = Scale_Text::Make("3/2 2/1");
    Random_Mos(two, 1);
    EXPECT_EQ(Show(two), "1/1 3/2 2/1");
}

TEST(MakeScaleMos, CreateBuildsTheStepPatternOfLargeAndSmallSteps) {
    Scale s(100);
    // Five steps of 9/8 and two of 256/243 multiply to exactly 2/1.
    Mos_From_Pattern(s, 7, 2, From_Fraction(9, 8), From_Fraction(256, 243));
    const Scale_Bounded::Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    std::string pattern;
    for (int32_t i = 1; i <= steps.Last(); ++i) pattern += Pitches::Equal(steps(i), From_Fraction(9, 8)) ? 'L' : 's';
    EXPECT_EQ(pattern, "LLLsLLs");

    // The step sizes are taken as given: four of 9/8 and three of 16/15, in the order L L s L s L
    // s, end on 243/125 and are not stretched to an octave.
    Mos_From_Pattern(s, 7, 3, From_Fraction(9, 8), From_Fraction(16, 15));
    EXPECT_EQ(Show(s), "1/1 9/8 81/64 27/20 243/160 81/50 729/400 243/125");

    // No large step, counts sharing the factor 2, no small step, and a negative number of them.
    for (const auto& [size, small] : {std::pair{7, 7}, {6, 2}, {7, 0}, {7, -3}}) {
        EXPECT_THROW(Mos_From_Pattern(s, size, small, From_Fraction(9, 8), From_Fraction(16, 15)), ILLEGAL_GENERATOR)
            << size << " " << small;
    }
    Scale small_store(5);
    EXPECT_THROW(Mos_From_Pattern(small_store, 7, 2, From_Fraction(9, 8), From_Fraction(16, 15)),
                 Scale_Bounded::OVERFLOW);
    EXPECT_EQ(small_store.Count(), 0);
}
