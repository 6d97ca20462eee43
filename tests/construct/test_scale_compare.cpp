// Comparing two scales, and the smallest equal division of the period that holds every degree
// of a scale.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/scale_compare.hpp"
#include "model/scale_utilities.hpp"
#include "support/scale_text.hpp"

using Scale_Compare::Compare;
using Scale_Compare::Comparison;
using Scale_Compare::Contained_In;
using Scale_Compare::Equal_Division_Of;
using Scale_Text::Make;

namespace {

// Sets COMPDIFF for one test and puts 0.0 back.
class ScaleCompare : public ::testing::Test {
protected:
    void TearDown() override { Scale_Compare::Comp_Diff = 0.0; }
};

// S rotated by R degrees and normalized.
Scale_Bounded::Scale Mode_Of(const Scale_Bounded::Scale& s, int32_t r) {
    Scale_Bounded::Scale t = s;
    Scale_Bounded::Rotate(t, r);
    Scale_Bounded::Normalize(t);
    return t;
}

}  // namespace

// ---- Equal_Division_Of --------------------------------------------------------------------------

TEST(EqualDivisionOf, FindsTheSmallestDivision) {
    const auto twelve = Equal_Division_Of(
        Make("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1"), 2400);
    EXPECT_TRUE(twelve.Found);
    EXPECT_EQ(twelve.N, 12);
    // A mode of 12 equal steps lies in 12, a pentatonic of 240-cent steps in 5, a scale of equal
    // steps of a tritave in its own division.
    EXPECT_EQ(Equal_Division_Of(Make("200.0 400.0 500.0 700.0 900.0 1100.0 2/1"), 2400).N, 12);
    EXPECT_EQ(Equal_Division_Of(Make("240.0 480.0 720.0 960.0 2/1"), 2400).N, 5);
    EXPECT_EQ(Equal_Division_Of(Make("146.304 292.608 3/1"), 2400).N, 13);
    // Degrees up to twice the period lie in the division too.
    EXPECT_EQ(Equal_Division_Of(Make("2400.0 1200.0"), 2400).N, 1);
    // Only the period: one division.
    const auto one = Equal_Division_Of(Make("3/1"), 2400);
    EXPECT_TRUE(one.Found);
    EXPECT_EQ(one.N, 1);
}

TEST(EqualDivisionOf, NotFound) {
    // Just intonation lies in no division within the limit; a limit below the division misses it.
    EXPECT_FALSE(Equal_Division_Of(Make("5/4 3/2 2/1"), 2400).Found);
    EXPECT_FALSE(Equal_Division_Of(Make("240.0 480.0 720.0 960.0 2/1"), 4).Found);
    // A degree above twice the period lies in no division.
    EXPECT_FALSE(Equal_Division_Of(Make("3600.0 1200.0"), 2400).Found);
    // An empty scale, and a period under 0.02 octave (24 cents).
    for (const char* text : {"", "10.0 20.0", "100.0 23.9"}) {
        const auto none = Equal_Division_Of(Make(text), 2400);
        EXPECT_FALSE(none.Found) << text;
        EXPECT_EQ(none.N, 1) << text;
    }
}

TEST(EqualDivisionOf, ToleranceShrinksForLargeLimits) {
    // A degree 2.4e-6 and 4.0e-6 octave above 1/12 octave: both within the 5.0e-6 octave of a
    // limit below 10000, only the first within the 0.05 / 20000 = 2.5e-6 octave of the limit 20000.
    const auto near = Make("100.00288 2/1");
    const auto off = Make("100.0048 2/1");
    EXPECT_EQ(Equal_Division_Of(near, 2400).N, 12);
    EXPECT_EQ(Equal_Division_Of(off, 9999).N, 12);
    EXPECT_EQ(Equal_Division_Of(near, 20000).N, 12);
    const auto fine = Equal_Division_Of(off, 20000);
    EXPECT_TRUE(!fine.Found || fine.N > 12);
    // 6.0e-6 octave off lies outside 5.0e-6 at any limit.
    const auto further = Equal_Division_Of(Make("100.0072 2/1"), 2400);
    EXPECT_TRUE(!further.Found || further.N > 12);
}

// ---- Degree and subset tests --------------------------------------------------------------------

TEST_F(ScaleCompare, DegreeAndSubsetTests) {
    const auto s = Make("9/8 5/4 3/2 2/1");
    // 0.1 cent off in one degree: equal, but with COMPDIFF 0 not within.
    const auto close = Make("9/8 386.4137 3/2 2/1");
    auto d = Scale_Compare::Degree_Deviation(s, close);
    EXPECT_TRUE(d.Equal);
    EXPECT_FALSE(d.Within);
    EXPECT_NEAR(d.Distance, 0.1 / 1200, 1.0e-7);
    d = Scale_Compare::Degree_Deviation(s, s);
    EXPECT_TRUE(d.Equal);
    EXPECT_TRUE(d.Within);

    const auto part = Make("5/4 2/1");
    auto c = Contained_In(part, s);
    EXPECT_TRUE(c.Equal);
    EXPECT_TRUE(c.Within);
    EXPECT_EQ(c.Distance, 0.0);
    c = Contained_In(Make("386.4137 2/1"), s);
    EXPECT_TRUE(c.Equal);
    EXPECT_FALSE(c.Within);
    // 4/3 lies nearest to 5/4, log2 (16/15) octave away.
    c = Contained_In(Make("4/3 2/1"), s);
    EXPECT_FALSE(c.Equal);
    EXPECT_NEAR(c.Distance, std::log2(16.0 / 15.0), 1.0e-12);
    Scale_Compare::Comp_Diff = 0.1;
    EXPECT_TRUE(Contained_In(Make("4/3 2/1"), s).Within);
    // Empty scales: nothing to place is contained; nothing to place it in is far away.
    EXPECT_TRUE(Contained_In(Make(""), s).Equal);
    c = Contained_In(part, Make(""));
    EXPECT_FALSE(c.Equal);
    EXPECT_EQ(c.Distance, 1.0e9);

    // A proper subset is smaller and not empty.
    EXPECT_TRUE(Scale_Compare::Proper_Subset(part, s).Equal);
    EXPECT_FALSE(Scale_Compare::Proper_Subset(s, s).Equal);
    EXPECT_FALSE(Scale_Compare::Proper_Subset(Make(""), s).Equal);
    EXPECT_FALSE(Scale_Compare::Proper_Subset(s, part).Within);
}

// ---- Compare ------------------------------------------------------------------------------------

TEST_F(ScaleCompare, EqualScalesInAnyRotationAndUpsideDown) {
    // No step pattern of this scale repeats within its period, so each mode is one rotation.
    const auto s = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Comparison c = Compare(s, s);
    EXPECT_TRUE(c.Equal);
    EXPECT_FALSE(c.Inversion);
    EXPECT_EQ(c.Rotation, 0);
    EXPECT_FALSE(c.Within);
    EXPECT_EQ(c.Distance, 0.0);
    for (int32_t r = 1; r < 7; ++r) {
        c = Compare(s, Mode_Of(s, r));
        EXPECT_TRUE(c.Equal) << r;
        EXPECT_FALSE(c.Inversion) << r;
        EXPECT_EQ(c.Rotation, r);
    }
    auto inverted = s;
    Scale_Utilities::Invert(inverted);
    c = Compare(s, inverted);
    EXPECT_TRUE(c.Equal);
    EXPECT_TRUE(c.Inversion);
    EXPECT_EQ(c.Rotation, 0);
    // A mode of the inversion: the inversion rotated the other way.
    c = Compare(s, Mode_Of(inverted, -2));
    EXPECT_TRUE(c.Equal);
    EXPECT_TRUE(c.Inversion);
    EXPECT_EQ(c.Rotation, 2);
}

TEST_F(ScaleCompare, ClosestRotationWithinCompdiff) {
    const auto s = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // The third mode with one degree 5 cents sharp.
    auto mode = Mode_Of(s, 3);
    Scale_Bounded::Set_Pitch(mode, 2, Pitches::Multiply(Scale_Bounded::Pitch_Of(mode, 2), Pitches::From_Octaves(5.0 / 1200)));
    Comparison c = Compare(s, mode);
    // COMPDIFF 0: only exact matches are within; the subset test finds the 5 cents too.
    EXPECT_FALSE(c.Equal);
    EXPECT_FALSE(c.Within);
    EXPECT_FALSE(c.Subset_Equal);
    EXPECT_FALSE(c.Subset_Within);
    EXPECT_EQ(c.Distance, 0.0);
    EXPECT_TRUE(c.Inversion);
    Scale_Compare::Comp_Diff = 6.0 / 1200;
    c = Compare(s, mode);
    EXPECT_FALSE(c.Equal);
    EXPECT_TRUE(c.Within);
    EXPECT_EQ(c.Rotation, 3);
    EXPECT_NEAR(c.Distance, 5.0 / 1200, 1.0e-12);
    EXPECT_FALSE(c.Subset_Equal);
}

TEST_F(ScaleCompare, ScalesOfOtherSizesGetOnlyTheSubsetTest) {
    const auto s = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Comparison c = Compare(s, Make("5/4 3/2 2/1"));
    EXPECT_FALSE(c.Equal);
    EXPECT_FALSE(c.Inversion);
    EXPECT_EQ(c.Rotation, 0);
    EXPECT_FALSE(c.Within);
    EXPECT_TRUE(c.Subset_Equal);
    EXPECT_TRUE(c.Subset_Within);
    EXPECT_EQ(c.Distance, 0.0);
    // The second scale is looked for in the first, not the other way.
    c = Compare(Make("5/4 3/2 2/1"), s);
    EXPECT_FALSE(c.Equal);
    EXPECT_FALSE(c.Subset_Equal);
    EXPECT_FALSE(c.Subset_Within);
    EXPECT_EQ(c.Distance, 0.0);
    // With COMPDIFF the distance of a near subset is given.
    Scale_Compare::Comp_Diff = 0.01;
    c = Compare(s, Make("390.0 3/2 2/1"));
    EXPECT_FALSE(c.Subset_Equal);
    EXPECT_TRUE(c.Subset_Within);
    EXPECT_NEAR(c.Distance, (390.0 - 1200 * std::log2(1.25)) / 1200, 1.0e-12);
}

// ---- Is_Between ---------------------------------------------------------------------------------

TEST(IsBetween, SharedPitchesLieBetween) {
    const auto x = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    const auto s = Make("9/8 5/4 3/2 2/1");
    // S shares 5/4 3/2 2/1 with Y: fewer than it shares with X (four) and than Y shares with X
    // (5/4 3/2 5/3 2/1), and all among both.
    EXPECT_TRUE(Scale_Compare::Is_Between(s, x, Make("5/4 3/2 5/3 2/1")));
    // Y holding all of S: as many shared with Y as with X.
    EXPECT_FALSE(Scale_Compare::Is_Between(s, x, Make("9/8 5/4 3/2 5/3 2/1")));
    // Y sharing with X only what S shares with Y.
    EXPECT_FALSE(Scale_Compare::Is_Between(s, x, Make("5/4 3/2 7/4 2/1")));
    // Nothing shared with Y.
    EXPECT_FALSE(Scale_Compare::Is_Between(s, x, Make("7/6 7/4")));
    // What S shares with Y does not lie in X.
    EXPECT_FALSE(Scale_Compare::Is_Between(Make("9/8 7/6 5/4 3/2 2/1"), x, Make("7/6 5/4 5/3 15/8 2/1")));
}
