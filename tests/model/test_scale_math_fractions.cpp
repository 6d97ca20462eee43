/*
 * Tests continued fractions of ratios and reals, the walk over their convergents, and the
 * neighbours of a ratio in the Stern-Brocot tree. An expansion is written without its whole part,
 * which callers pass separately when they rebuild a ratio or print an image. A closing 0 marks an
 * expansion cut off for lack of room, and the tests follow that mark from the expansion into the
 * rebuilding and the images. The later tests build on the walk: denominators in a text field, the
 * candidate at a limit and the ratio within a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"
#include "support/error_matchers.hpp"
#include "support/rational_print.hpp"

using namespace Scale_Math;
using Rational_Math_Lib::Make;

namespace {

// Gives the text for an error raised at a single place. Errors from the walk inside
// Convergent_At_Limit name two places, so those checks spell the text out.
std::string Point(int n) { return "scale_math:" + std::to_string(n); }

// The fifth 3/2 and the fourth 4/3 in octaves.
const double Fifth = 0.5849625007211562;
const double Fourth = 0.41503749927884376;

// Returns just the terms written. The places start as -1, a value no expansion here contains, and
// the list is then cut to the returned count, so a count that is too high would show up as -1.
std::vector<int32_t> Expansion_Of(Rational r, size_t places = 40) {
    std::vector<int32_t> terms(places, -1);
    terms.resize(static_cast<size_t>(Continued_Fraction(r, terms)));
    return terms;
}

std::vector<int32_t> Real_Expansion_Of(double x, size_t places = 20) {
    std::vector<int32_t> terms(places, -1);
    terms.resize(static_cast<size_t>(Real_Continued_Fraction(x, terms)));
    return terms;
}

// Collects the pairs the walk offers. The callback returns false once it holds the wanted number,
// which ends the walk; the pair that reaches the number is still kept.
std::vector<std::pair<int32_t, int32_t>> Candidates(double x, bool intermediate, size_t most = 100) {
    std::vector<std::pair<int32_t, int32_t>> seen;
    Walk_Convergents(x, intermediate, [&](int32_t p, int32_t q) {
        seen.emplace_back(p, q);
        return seen.size() < most;
    });
    return seen;
}

}  // namespace

TEST(ContinuedFractions, ExactExpansion) {
    // 45/32 has whole part 1 and rest 13/32; then 32/13 = 2 rest 6, 13/6 = 2 rest 1, and 6/1 = 6.
    EXPECT_EQ(Expansion_Of(Make(45, 32)), (std::vector<int32_t>{2, 2, 6}));
    // The whole part is rounded down, so -3/2 is -2 + 1/2 and its terms stay positive.
    EXPECT_EQ(Expansion_Of(Make(-3, 2)), (std::vector<int32_t>{2}));
    EXPECT_EQ(Expansion_Of(Make(1, 2)), (std::vector<int32_t>{2}));
    EXPECT_EQ(Expansion_Of(Make(355, 113)), (std::vector<int32_t>{7, 16}));
    // An integer writes nothing.
    std::vector<int32_t> untouched(3, -1);
    EXPECT_EQ(Continued_Fraction(Make(5, 1), untouched), 0);
    EXPECT_EQ(untouched, std::vector<int32_t>(3, -1));
    // The last place gets the closing 0, also when the expansion would just fit.
    EXPECT_EQ(Expansion_Of(Make(1, 2), 1), (std::vector<int32_t>{0}));
    // An expansion of n terms needs n + 1 places to come out whole: with 3 places the 6 gives way
    // to the closing 0.
    EXPECT_EQ(Expansion_Of(Make(45, 32), 3), (std::vector<int32_t>{2, 2, 0}));
    // Consecutive Fibonacci numbers give the longest expansions of all: more than 40 places.
    const Rational golden = Make(1134903170, 1836311903);
    // This ratio has 44 terms, 43 ones and a final 2, which 50 places hold in full.
    std::vector<int32_t> golden_terms(43, 1);
    golden_terms.push_back(2);
    EXPECT_EQ(Expansion_Of(golden, 50), golden_terms);
    // The length stops at 40 although there are 44 terms. In 40 places the expansion likewise ends
    // with the closing 0, as the next check shows.
    EXPECT_EQ(Continued_Fraction_Length(golden), 40);
    EXPECT_EQ(Expansion_Of(golden).back(), 0);
    EXPECT_EQ(Continued_Fraction_Length(Make(3, 1)), 0);
    EXPECT_EQ(Continued_Fraction_Length(Make(45, 32)), 3);
    // Without a single place there is no room even for the closing 0, so an empty list is refused.
    std::vector<int32_t> none;
    EXPECT_ORVEL_ERROR(Continued_Fraction(Make(1, 2), none), Math_Exceptions::ARGUMENT_ERROR, Point(672));
}

TEST(ContinuedFractions, RealExpansion) {
    EXPECT_EQ(Real_Expansion_Of(0.5), (std::vector<int32_t>{2}));
    EXPECT_EQ(Real_Expansion_Of(2.0), (std::vector<int32_t>{}));
    // 1 / 0.75 is 1 with rest 1/3, and the inverse of that rest is 3.
    EXPECT_EQ(Real_Expansion_Of(0.75), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Real_Expansion_Of(1.5), (std::vector<int32_t>{2}));
    const std::vector<int32_t> fifth = Real_Expansion_Of(Fifth);
    const std::vector<int32_t> begins = {1, 1, 2, 2, 3, 1, 5, 2, 23};
    // Stops the test before the next line would read past the end. Terms after the ninth are left
    // unchecked.
    ASSERT_GE(fifth.size(), begins.size());
    EXPECT_EQ(std::vector<int32_t>(fifth.begin(), fifth.begin() + 9), begins);
    EXPECT_EQ(Real_Expansion_Of(Fifth, 3), (std::vector<int32_t>{1, 1, 0}));
    std::vector<int32_t> none;
    EXPECT_ORVEL_ERROR(Real_Continued_Fraction(0.5, none), Math_Exceptions::ARGUMENT_ERROR, Point(703));
}

TEST(ContinuedFractions, RationalOfTerms) {
    // Works back from the last term: 2 + 1/6 = 13/6, 2 + 6/13 = 32/13, 1 + 13/32 = 45/32.
    EXPECT_EQ(Rational_Of_Terms(std::vector<int32_t>{2, 2, 6}, 1), Make(45, 32));
    EXPECT_EQ(Rational_Of_Terms(std::vector<int32_t>{}, 7), Make(7, 1));
    EXPECT_EQ(Rational_Of_Terms(std::vector<int32_t>{2}, -2), Make(-3, 2));
    // A 0 among the terms is the mark of a cut-off expansion, so refusing it keeps a shortened
    // list from turning into a wrong ratio.
    EXPECT_ORVEL_ERROR(Rational_Of_Terms(std::vector<int32_t>{2, 0}, 1), Math_Exceptions::ARGUMENT_ERROR, Point(740));
    // The denominator would be 65536 * 65536 + 1 = 4294967297, too large for 32 bits.
    EXPECT_ORVEL_ERROR(Rational_Of_Terms(std::vector<int32_t>{65536, 65536}, 0), Math_Exceptions::COMPUTE_ERROR,
                       Point(754));
    // Every ratio comes back from its expansion.
    for (Rational r : {Make(45, 32), Make(-7, 3), Make(1134903170, 1836311903), Make(2147483647, 2), Make(1, 99)})
        EXPECT_EQ(Rational_Of_Terms(Expansion_Of(r, 50), Rational_Math_Lib::Floor(r)), r);
    // A cut-off expansion is refused.
    EXPECT_ORVEL_ERROR(Rational_Of_Terms(Expansion_Of(Make(1134903170, 1836311903)), 0), Math_Exceptions::ARGUMENT_ERROR,
                       Point(740));
}

TEST(ContinuedFractions, Images) {
    EXPECT_EQ(Terms_Image(std::vector<int32_t>{2, 2, 6}, 1), "[1;2,2,6]");
    // The semicolon stays even when no terms follow it.
    EXPECT_EQ(Terms_Image(std::vector<int32_t>{}, 2), "[2;]");
    // The closing 0 is shown as "..." and not as a term.
    EXPECT_EQ(Terms_Image(std::vector<int32_t>{1, 0}, 0), "[0;1,...]");
    EXPECT_EQ(Continued_Fraction_Image(Make(45, 32)), "[1;2,2,6]");
    EXPECT_EQ(Continued_Fraction_Image(Make(3, 1)), "[3;]");
    EXPECT_EQ(Continued_Fraction_Image(Make(-3, 2)), "[-2;2]");
    EXPECT_EQ(Real_Continued_Fraction_Image(1.5), "[1;2]");
    // Rounding down gives -1 with rest 0.75, hence the terms 1 and 3.
    EXPECT_EQ(Real_Continued_Fraction_Image(-0.25), "[-1;1,3]");
    EXPECT_EQ(Real_Continued_Fraction_Image(Fifth).substr(0, 22), "[0;1,1,2,2,3,1,5,2,23,");
    // The whole part 3000000000 does not fit in 32 bits.
    EXPECT_ORVEL_ERROR(Real_Continued_Fraction_Image(3.0e9), Math_Exceptions::COMPUTE_ERROR, Point(240));
    // Thirty terms of ten digits come to over 300 characters, and the image is refused, not
    // shortened.
    EXPECT_THROW(Terms_Image(std::vector<int32_t>(30, 1000000000), 0), CONSTRAINT_ERROR);
}

TEST(ContinuedFractions, WalkOverConvergents) {
    const std::vector<std::pair<int32_t, int32_t>> fifth = {{1, 1}, {1, 2}, {3, 5}, {7, 12}, {24, 41}, {31, 53}};
    EXPECT_EQ(Candidates(Fifth, false, 6), fifth);
    // Below one half the candidates are mirrored: the fourth's convergents.
    const std::vector<std::pair<int32_t, int32_t>> fourth = {{0, 1}, {1, 2}, {2, 5}, {5, 12}, {17, 41}};
    // Each pair is one minus the fifth's: 1 - 3/5 = 2/5, 1 - 7/12 = 5/12, 1 - 24/41 = 17/41. That
    // is why this walk begins with 0/1 and the fifth's with 1/1.
    EXPECT_EQ(Candidates(Fourth, false, 5), fourth);
    // Intermediate fractions come before their convergent: a = 2 before 3/5 brings 2/3.
    const std::vector<std::pair<int32_t, int32_t>> with_intermediate = {{1, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 7}, {7, 12}};
    // 2/3 adds the terms of 1/1 and 1/2, and 4/7 those of 1/2 and 3/5; one more addition in each
    // case reaches the convergent.
    EXPECT_EQ(Candidates(Fifth, true, 6), with_intermediate);
    // Exactly one half is not mirrored, so it starts from 1/1. The walk ends by itself once the
    // value is met exactly.
    EXPECT_EQ(Candidates(0.5, false), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 2}}));
    EXPECT_EQ(Candidates(1.0, false), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    EXPECT_EQ(Candidates(0.0, false), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
    // The walk of a real ends without error: the convergents stay within 32 bits.
    for (auto [p, q] : Candidates(0.6180339887498949, true)) {
        EXPECT_GE(p, 0);
        EXPECT_GE(q, 1);
    }
    // Both 0 and 1 are accepted above, but a value beyond 1 raises an error.
    EXPECT_THROW(Walk_Convergents(1.5, false, [](int32_t, int32_t) { return true; }), Math_Exceptions::ARGUMENT_ERROR);
}

TEST(ContinuedFractions, ConvergentDenominatorsOfTheFifth) {
    Text field(std::string(28, '.'));
    // The result is the index of the last character written, 27 here. The next image, " 31867",
    // needs 6 characters and one is left, so the field keeps its "." there.
    EXPECT_EQ(Convergent_Denominators_Image(Log2(1.5), 1, field), 27);
    EXPECT_EQ(field.chars, " 2 5 12 41 53 306 665 15601.");
    Text wide(std::string(40, '.'));
    EXPECT_EQ(Convergent_Denominators_Image(Fifth, 1, wide), 39);
    EXPECT_EQ(wide.chars, " 2 5 12 41 53 306 665 15601 31867 79335.");
    // A field that ends mid-image keeps the images that fit.
    Text narrow(std::string(12, '.'));
    EXPECT_EQ(Convergent_Denominators_Image(Fifth, 1, narrow), 10);
    EXPECT_EQ(narrow.chars, " 2 5 12 41..");
    // With a multiplier, and in a field that does not start at 1.
    Text shifted(std::string(10, '.'), 5);
    // Indexes start at 5, so eight characters end at 12. The denominators 2, 5 and 12 are doubled,
    // and " 82" no longer fits in the two places left.
    EXPECT_EQ(Convergent_Denominators_Image(Fifth, 2, shifted), 12);
    EXPECT_EQ(shifted.chars, " 4 10 24..");
    Text whole(std::string(5, '.'));
    EXPECT_EQ(Convergent_Denominators_Image(2.0, 1, whole), 2);
    EXPECT_EQ(whole.chars, " 1...");
    Text two(std::string(2, '.'), 3);
    EXPECT_EQ(Convergent_Denominators_Image(Fifth + 100000.0, 100000000, two), 4);
    EXPECT_EQ(two.chars, " 1");
    Text one(std::string(1, '.'), 7);
    // When nothing fits, the result is one below the field's first index and the field stays as it
    // was.
    EXPECT_EQ(Convergent_Denominators_Image(Fifth, 1, one), 6);
    EXPECT_EQ(one.chars, ".");
    // A field whose first index is 0 is refused, as is a multiplier of 0 below.
    Text bad(std::string(5, '.'), 0);
    EXPECT_THROW(Convergent_Denominators_Image(Fifth, 1, bad), CONSTRAINT_ERROR);
    EXPECT_THROW(Convergent_Denominators_Image(Fifth, 0, field), CONSTRAINT_ERROR);
}

TEST(ContinuedFractions, ConvergentAtLimit) {
    struct Case { double x; int32_t limit; bool intermediate; int32_t p, q; };
    const Case cases[] = {
        {Fifth, 10, false, 7, 12}, {Fifth, 13, false, 24, 41}, {Fifth, 13, true, 10, 17},
        {Fourth, 10, false, 5, 12}, {0.5, 10, false, 1, 2},     {Fifth, 1, false, 1, 1},
    };
    for (const Case& c : cases) {
        // The limit is a lower bound: the result is the first candidate whose denominator reaches
        // it. For the fifth, 10 passes over 3/5 and gives 7/12. With intermediate fractions, 13
        // stops at 10/17, the sum of 3/5 and 7/12, before 24/41. If the walk ends earlier, as for
        // 0.5, its last candidate is returned.
        Convergent r = Convergent_At_Limit(c.x, c.limit, c.intermediate);
        EXPECT_EQ(r.Numerator, c.p) << c.x << " " << c.limit;
        EXPECT_EQ(r.Denominator, c.q) << c.x << " " << c.limit;
    }
    EXPECT_ORVEL_ERROR(Convergent_At_Limit(1.5, 10, false), Math_Exceptions::ARGUMENT_ERROR,
                       "scale_math:821 instantiated at scale_math:931");
    EXPECT_ORVEL_ERROR(Convergent_At_Limit(-0.1, 10, false), Math_Exceptions::ARGUMENT_ERROR,
                       "scale_math:821 instantiated at scale_math:931");
}

TEST(ContinuedFractions, RatioWithinATolerance) {
    const Rational fallback = Make(1, 1);
    Ratio_Found found = Ratio_Within(1.5, 10, 0.0001, fallback);
    EXPECT_TRUE(found.Found);
    EXPECT_EQ(found.Ratio, Make(3, 2));
    found = Ratio_Within(3.141592653589793, 10, 0.0001, fallback);
    // 22/7 is off by about 0.00126, more than 0.0001, so the fallback comes back. The wider
    // tolerance of 0.002 further down accepts it.
    EXPECT_FALSE(found.Found);
    EXPECT_EQ(found.Ratio, fallback);

    EXPECT_EQ(Ratio_Image_Within(1.5, 10, 0.001), " ( 3/2 )");
    EXPECT_EQ(Ratio_Image_Within(1.4142135623730951, 10, 0.001), "");
    EXPECT_EQ(Ratio_Image_Within(3.141592653589793, 10, 0.002), " ( 22/7 )");
    // A limit of 100 does not rule out the denominator 1000 when the numerator is 1.
    EXPECT_EQ(Ratio_Image_Within(0.001, 100, 0.0001), " ( 1/1000 )");
    EXPECT_EQ(Ratio_Image_Within(0.0, 100, 0.0001), " ( 0 )");
    EXPECT_EQ(Ratio_Image_Within(2.00001, 100, 0.0001), " ( 2 )");
    // A value too large for a 32-bit ratio gives an empty image and no error, and so does NaN.
    EXPECT_EQ(Ratio_Image_Within(3.0e9, 100, 0.0001), "");
    EXPECT_EQ(Ratio_Image_Within(std::nan(""), 100, 0.0001), "");
}

TEST(SternBrocot, Parents) {
    struct Case { Rational r; int32_t count; Rational first, second; };
    const Case cases[] = {
        {Make(0, 1), 0, {}, {}},
        {Make(5, 1), 1, Make(4, 1), {}},
        {Make(3, 2), 2, Make(1, 1), Make(2, 1)},
        {Make(2, 5), 2, Make(1, 2), Make(1, 3)},
        {Make(45, 32), 2, Make(7, 5), Make(38, 27)},
    };
    for (const Case& c : cases) {
        // For a ratio that is not whole, the first parent drops the last term and the second
        // lowers it by one: 45/32 = [1;2,2,6] gives [1;2,2] = 7/5 and [1;2,2,5] = 38/27.
        Stern_Brocot_Pair p = Stern_Brocot_Parents(c.r);
        // Count tells which of the two ratios are filled in, so a wrong count ends the test before
        // they are read.
        ASSERT_EQ(p.Count, c.count) << c.r.Numerator << "/" << c.r.Denominator;
        if (p.Count >= 1) {
            EXPECT_EQ(p.First, c.first);
        }
        if (p.Count == 2) {
            EXPECT_EQ(p.Second, c.second);
            // The mediant of the parents is the ratio itself.
            EXPECT_EQ(Rational_Math_Lib::Mediant(p.First, p.Second), c.r);
        }
    }
}

TEST(SternBrocot, Children) {
    struct Case { Rational r; int32_t count; Rational first, second; };
    const Case cases[] = {
        {Make(0, 1), 0, {}, {}},
        {Make(1, 1), 1, Make(1, 2), {}},
        {Make(2, 1), 1, Make(3, 2), {}},
        {Make(3, 2), 2, Make(4, 3), Make(5, 3)},
        {Make(1, 3), 2, Make(1, 4), Make(2, 5)},
    };
    for (const Case& c : cases) {
        // For a ratio that is not whole, the first child raises the last term n by one and the
        // second replaces it by n - 1 and 2: 3/2 = [1;2] gives [1;3] = 4/3 and [1;1,2] = 5/3.
        Stern_Brocot_Pair p = Stern_Brocot_Children(c.r);
        ASSERT_EQ(p.Count, c.count) << c.r.Numerator << "/" << c.r.Denominator;
        if (p.Count >= 1) {
            EXPECT_EQ(p.First, c.first);
        }
        if (p.Count == 2) {
            EXPECT_EQ(p.Second, c.second);
        }
        // Each child has the ratio among its parents.
        for (int32_t i = 0; i < p.Count && c.r.Denominator > 1; ++i) {
            Stern_Brocot_Pair parents = Stern_Brocot_Parents(i == 0 ? p.First : p.Second);
            // The ratio may be either parent. For 5/3 = [1;1,2] the parents are 2/1 and 3/2, so
            // 3/2 is found as the second.
            EXPECT_TRUE(parents.First == c.r || parents.Second == c.r);
        }
    }
    // A child that overflows is left out: 1/2147483647 = [0; 2147483647] has no child [0; 2147483648].
    EXPECT_EQ(Stern_Brocot_Children(Make(1, 2147483647)).Count, 0);
    // 1/1073741825 has the child 1/1073741826, but not 2/2147483649.
    Stern_Brocot_Pair one_child = Stern_Brocot_Children(Make(1, 1073741825));
    // The child that fits is still returned, and it comes first.
    EXPECT_EQ(one_child.Count, 1);
    EXPECT_EQ(one_child.First, Make(1, 1073741826));
}
