// Fokker periodicity blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construct/make_scale.hpp"
#include "foundation/control_c.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"

using namespace Make_Scale;
using Scale_Text::Show;

namespace {

Pitch Q(int32_t n, int32_t d = 1) { return Pitches::From_Fraction(n, d); }

Pitch_Array List(const std::string& text) { return Scale_Bounded::To_Array(Scale_Text::Make(text)); }

const char* Block_12 = "1/1 3/125 1/25 9/125 3/25 1/5 27/125 9/25 3/5 27/25 9/5 27/5";

Periodicity_Block_Result Block(Scale& s, const std::string& vectors, std::vector<double> shifts = {},
                               bool tetra = false, bool vertices = false, bool other = false, int32_t ignored = 2) {
    return Periodicity_Block(s, List(vectors), shifts, ignored, tetra, vertices, other);
}

}  // namespace

TEST(MakeScaleBlocks, TwelveToneBlockOfTheSyntonicCommaAndTheDiesis) {
    Scale s(100);
    const Periodicity_Block_Result r = Block(s, "81/80 128/125");
    EXPECT_EQ(r.N, 12);
    EXPECT_EQ(r.Minors, (std::vector<int32_t>{-12, 19, -28}));
    EXPECT_FALSE(r.Common_Divisor);
    EXPECT_EQ(Show(s), Block_12);
}

TEST(MakeScaleBlocks, SevenToneBlock) {
    Scale s(100);
    EXPECT_EQ(Block(s, "81/80 25/24").N, 7);
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 9/1 15/1 27/1 45/1");
}

TEST(MakeScaleBlocks, MinorsWithACommonDivisor) {
    // 9/8 and 25/16: the minors 4, -6 and 8.
    Scale s(100);
    const Periodicity_Block_Result r = Block(s, "9/8 25/16");
    EXPECT_EQ(r.N, 4);
    EXPECT_EQ(r.Minors, (std::vector<int32_t>{4, -6, 8}));
    EXPECT_TRUE(r.Common_Divisor);
    EXPECT_EQ(Scale_Bounded::Length(s), 3);
    // No prime left out: no minors, and the vectors span a plane of 3 and 5.
    const Periodicity_Block_Result all = Block(s, "9/5 25/3", {}, false, false, false, 1);
    EXPECT_TRUE(all.Minors.empty());
    EXPECT_FALSE(all.Common_Divisor);
    EXPECT_EQ(all.N, 3);
}

TEST(MakeScaleBlocks, OtherConfigurationTakesTheFarCornerForTheUnison) {
    // The far corner 81/625 joins the block and 1/1 leaves; the lowest tone is the reference.
    Scale s(100);
    EXPECT_EQ(Block(s, "81/80 128/125", {}, false, false, true).N, 12);
    const std::vector<Pitch> tones{Q(3, 125), Q(1, 25), Q(9, 125), Q(3, 25),  Q(81, 625), Q(1, 5),
                                   Q(27, 125), Q(9, 25), Q(3, 5),  Q(27, 25), Q(9, 5),    Q(27, 5)};
    ASSERT_EQ(Scale_Bounded::Length(s), 11);
    for (int32_t d = 0; d <= 11; ++d)
        EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(s, d) * Q(3, 125), tones[static_cast<size_t>(d)])) << d;
    // An odd block has no other configuration.
    Block(s, "81/80 25/24", {}, false, false, true);
    EXPECT_EQ(Show(s), "1/1 3/1 5/1 9/1 15/1 27/1 45/1");
}

TEST(MakeScaleBlocks, TetraAndVertices) {
    Scale s(100);
    // The points whose coordinates sum below 1.
    Block(s, "81/80 128/125", {}, true);
    EXPECT_EQ(Show(s), "1/1 1/25 3/25 1/5 3/5 9/5 27/5");
    // The closed block: the boundary points too, the four corners among them.
    Block(s, "81/80 128/125", {}, false, true);
    EXPECT_EQ(Scale_Bounded::Length(s), 16);
    for (const Pitch& corner : {Q(81, 5), Q(1, 125), Q(81, 625)}) EXPECT_TRUE(Scale_Bounded::Contains(corner, s));
}

TEST(MakeScaleBlocks, AShiftMovesTheBlockBeyondTheBoxOfTheVectors) {
    // The first coordinate in [-0.5, 0.5): exponents of 3 from -2 to 1, still twelve tones.
    Scale s(100);
    EXPECT_EQ(Block(s, "81/80 128/125", {0.5}).N, 12);
    EXPECT_EQ(Scale_Bounded::Length(s), 11);
    EXPECT_TRUE(Scale_Bounded::Contains(Q(1, 9), s));
    EXPECT_TRUE(Scale_Bounded::Contains(Q(3, 125), s));
    EXPECT_FALSE(Scale_Bounded::Contains(Q(27, 5), s));
}

TEST(MakeScaleBlocks, Failures) {
    Scale s = Scale_Text::Make("9/8 2/1", 100);
    EXPECT_THROW(Block(s, "81/80 6561/6400"), NO_SOLUTION);
    EXPECT_THROW(Block(s, "81/80 128/125 25/24"), TOO_MANY_UNITS);
    EXPECT_THROW(Block(s, "81/80"), ARGUMENT_ERROR);
    EXPECT_THROW(Block(s, "81/80 128/125 ", {}, false, false, false, 7), ARGUMENT_ERROR);
    EXPECT_THROW(Block(s, "81/80 21.5"), NO_SOLUTION);
    // Two vectors in the three dimensions of 2, 3 and 5.
    EXPECT_THROW(Block(s, "81/80 128/125", {}, false, false, false, 1), ARGUMENT_ERROR);
    Scale small(5);
    EXPECT_THROW(Block(small, "81/80 128/125"), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    EXPECT_EQ(Scale_Bounded::Length(small), 0);
}

TEST(MakeScaleBlocks, TheEnumerationCanBeStopped) {
    // A stop request meets a check within 101 points; the block that it stops leaves the scale.
    Scale s = Scale_Text::Make("9/8 2/1", 100);
    Control_C::Enable();
    Control_C::Request_Break();
    std::string before;
    bool stopped = false;
    for (int i = 0; i < 10 && !stopped; ++i) {
        before = Show(s);
        try {
            Block(s, "81/80 3125/3072");
        } catch (const Control_C::Control_C&) {
            stopped = true;
        }
    }
    Control_C::Disable();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Show(s), before);
}
