// Euler-Fokker genera, combination product sets, divisor scales and quotient squares.
#include <gtest/gtest.h>

#include <vector>

#include "construct/make_scale.hpp"
#include "foundation/control_c.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"

using namespace Make_Scale;
using Scale_Text::Show;

namespace {

Pitch Q(int32_t n, int32_t d = 1) { return Pitches::From_Fraction(n, d); }

// The pitches of a text ("1 3 5 7") as an array indexed from 1.
Pitch_Array List(const std::string& text) { return Scale_Bounded::To_Array(Scale_Text::Make(text)); }

}  // namespace

TEST(MakeScaleGenus, EulerFokkerGenusOfTwoFactorsLeavesOutTheUnison) {
    Scale s(100);
    const std::vector<int32_t> ones{1, 1};
    Euler_Fokker_Genus(s, 2, List("3 5"), ones);
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 15/1");
    const std::vector<int32_t> exponents{2, 1};
    Euler_Fokker_Genus(s, 2, List("3 5"), exponents);
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 9/1 15/1 45/1");
    // The genus fits a scale whose capacity is the number of products above 1/1.
    Scale small(3);
    Euler_Fokker_Genus(small, 2, List("3 5"), ones);
    EXPECT_EQ(Show(small), "1/1 3/1 5/1 15/1");
}

TEST(MakeScaleGenus, AGenusOfMoreThanThirtyOneOctavesIsTransposedDown) {
    // 3**3 5**3 7**3 11**3 13**3 spans about 41.6 octaves: the genus is divided by 13**3.
    Scale s(1200);
    const std::vector<int32_t> exponents{3, 3, 3, 3, 3};
    Euler_Fokker_Genus(s, 5, List("3 5 7 11 13"), exponents);
    ASSERT_EQ(Scale_Bounded::Length(s), 4 * 4 * 4 * 4 * 4 - 1);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 1)), "1/2197");
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "1540798875/1");
    // The product that became 1/1 is left out.
    EXPECT_FALSE(Scale_Bounded::Contains(Pitches::Unison, s));
    for (int32_t d = 1; d < s.Count(); ++d) EXPECT_TRUE(Pitches::Less(Scale_Bounded::Pitch_Of(s, d), Scale_Bounded::Pitch_Of(s, d + 1)));
}

TEST(MakeScaleGenus, BadGenusArgumentsChangeNothing) {
    Scale s = Scale_Text::Make("9/8 2/1", 100);
    const std::vector<int32_t> one{1};
    const std::vector<int32_t> negative{1, -1};
    const std::vector<int32_t> ones{1, 1};
    EXPECT_THROW(Euler_Fokker_Genus(s, 2, List("3 5"), one), ARGUMENT_ERROR);
    EXPECT_THROW(Euler_Fokker_Genus(s, 2, List("3"), ones), ARGUMENT_ERROR);
    EXPECT_THROW(Euler_Fokker_Genus(s, 2, List("3 5"), negative), ARGUMENT_ERROR);
    EXPECT_THROW(Genus_Triangle(s, 2, List("3 5"), negative), ARGUMENT_ERROR);
    Scale small(2);
    EXPECT_THROW(Euler_Fokker_Genus(small, 2, List("3 5"), ones), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    // No factors: the empty genus.
    Euler_Fokker_Genus(s, 0, List("3 5"), ones);
    EXPECT_EQ(Scale_Bounded::Length(s), 0);
}

TEST(MakeScaleGenus, CornerTakesEveryProductUpToTheBound) {
    Scale s(100);
    Genus_Corner(s, 16.0, List("3 5"));
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 9/1 15/1");
    Genus_Corner(s, 16.0, List("3 5 17"));
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 9/1 15/1");
    EXPECT_THROW(Genus_Corner(s, 0.0, List("3 5")), Math_Exceptions::COMPUTE_ERROR);
}

TEST(MakeScaleGenus, TriangleKeepsTheLowerCornerOfTheGenus) {
    Scale s(400);
    const std::vector<int32_t> twos{2, 2};
    Genus_Triangle(s, 2, List("3 5"), twos);
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 9/1 15/1 25/1");
    // A bound of 0 keeps its factor out and adds nothing to the sums.
    const std::vector<int32_t> zero{2, 0};
    Genus_Triangle(s, 2, List("3 5"), zero);
    EXPECT_EQ(Show(s), "1/1 3/1 9/1");
    // Every vector whose exponents sum to at most 10 (1/10 + 2/10 + 7/10 sums to just above 1.0 in
    // reals, yet lies on the boundary).
    const std::vector<int32_t> tens{10, 10, 10};
    Genus_Triangle(s, 3, List("3 5 7"), tens);
    EXPECT_EQ(Scale_Bounded::Length(s), 285);
    EXPECT_TRUE(Scale_Bounded::Contains(Q(3 * 25 * 823543), s));
    EXPECT_FALSE(Scale_Bounded::Contains(Q(3 * 25 * 823543 * 7), s));
}

TEST(MakeScaleCombinations, CombinationsComeInLexicographicOrder) {
    std::vector<int32_t> c(2);
    First_Combination(c, 1);
    std::vector<std::vector<int32_t>> seen{c};
    while (!Next_Combination(c, 4)) seen.push_back(c);
    const std::vector<std::vector<int32_t>> expected{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(c, (std::vector<int32_t>{3, 4}));
}

TEST(MakeScaleCombinations, ProductSetsPlainAndWithRepetition) {
    Scale s(100);
    Combination_Product_Set(s, 2, List("1 3 5 7"), false);
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 7/1 15/1 21/1 35/1");
    // The corner form multiplies multisets: 1 * 1 is 1/1 and goes with the duplicates.
    Scale_Bounded::Clear(s);
    Combination_Product_Set(s, 2, List("1 3 5"), true);
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 9/1 15/1 25/1");
    // Appending keeps what the scale holds.
    s = Scale_Text::Make("7/1", 100);
    Append_Combination_Products(s, 1, List("3 5"), false);
    EXPECT_EQ(Show(s), "1/1 7/1 3/1 5/1");
}

TEST(MakeScaleCombinations, CountsOutsideTheFactorsAreArgumentErrors) {
    Scale s = Scale_Text::Make("9/8 2/1", 100);
    // K < 1 would append 1/1 for ever.
    EXPECT_THROW(Append_Combination_Products(s, 0, List("1 3 5"), false), ARGUMENT_ERROR);
    EXPECT_THROW(Append_Combination_Products(s, -1, List("1 3 5"), true), ARGUMENT_ERROR);
    EXPECT_THROW(Append_Combination_Products(s, 4, List("1 3 5"), false), ARGUMENT_ERROR);
    EXPECT_THROW(Append_Combination_Products(s, 1, Pitch_Array(1, 0), true), ARGUMENT_ERROR);
    EXPECT_THROW(Expanded_Combination_Product_Set(s, List("1 3 5"), 0, 2), ARGUMENT_ERROR);
    EXPECT_THROW(Stellated_Combination_Product_Set(s, 0, List("1 3 5"), false), ARGUMENT_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    // More factors than there are are combined with repetition.
    Scale_Bounded::Clear(s);
    Append_Combination_Products(s, 3, List("3"), true);
    EXPECT_EQ(Show(s), "1/1 27/1");
}

TEST(MakeScaleCombinations, ExpandedSetIsTheUnionOfTheCounts) {
    Scale s(100);
    Expanded_Combination_Product_Set(s, List("1 3 5 7"), 2, 9);
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 7/1 15/1 21/1 35/1 105/1");
    Expanded_Combination_Product_Set(s, List("1 3 5 7"), 3, 2);
    EXPECT_EQ(Scale_Bounded::Length(s), 0);
}

TEST(MakeScaleCombinations, StellatedHexany) {
    // The hexany, the factors squared, and the triads with a factor divided out.
    const char* stellated = "1/1 15/7 3/1 21/5 5/1 7/1 9/1 35/3 15/1 21/1 25/1 35/1 49/1 105/1";
    Scale s(100);
    Stellated_Combination_Product_Set(s, 2, List("1 3 5 7"), false);
    EXPECT_EQ(Show(s), stellated);
    // The superstellated form reaches the same tones from the multisets.
    Stellated_Combination_Product_Set(s, 2, List("1 3 5 7"), true);
    EXPECT_EQ(Show(s), stellated);
}

TEST(MakeScaleCombinations, WithoutAUnisonTheFirstProductIsTheReference) {
    // 15 21 35 and the squares 9 25 49, taken relative to 15.
    Scale s(100);
    Stellated_Combination_Product_Set(s, 2, List("3 5 7"), false);
    EXPECT_EQ(Show(s), "1/1 3/5 7/5 5/3 7/3 49/15");
}

TEST(MakeScaleDivisors, DivisorsOfNumeratorAndDenominator) {
    Scale s(100);
    Divisor_Scale(s, Q(12, 5));
    EXPECT_EQ(Show(s), "1/1 2/1 3/1 4/1 5/1 6/1 12/1");
    // Divisors the scale holds already are not repeated.
    s = Scale_Text::Make("3/1 7/1", 100);
    Divisor_Scale(s, Q(9, 1));
    EXPECT_EQ(Show(s), "1/1 3/1 7/1 9/1");
    EXPECT_THROW(Divisor_Scale(s, Pitches::From_Octaves(0.5)), ARGUMENT_ERROR);
    EXPECT_EQ(Show(s), "1/1 3/1 7/1 9/1");
}

TEST(MakeScaleDivisors, TheEnumerationCanBeStopped) {
    // 720720 has 240 divisors.
    Scale s(1200);
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(Divisor_Scale(s, Q(720720)), Control_C::Control_C);
    Control_C::Disable();
    Divisor_Scale(s, Q(720720));
    EXPECT_EQ(Scale_Bounded::Length(s), 239);
}

TEST(MakeScaleSquare, QuotientsAboveAndBelowTheUnison) {
    Scale s(100);
    Square(s, List("1/1 5/4 3/2"), false);
    EXPECT_EQ(Show(s), "1/1 6/5 5/4 3/2");
    Square(s, List("1/1 5/4 3/2"), true);
    EXPECT_EQ(Show(s), "1/1 2/3 4/5 5/6 6/5 5/4 3/2");
}
