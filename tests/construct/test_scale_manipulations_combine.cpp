// Combining two scales pitch by pitch: degree by degree, every degree with every degree, and the
// pairs of degrees of one scale.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/scale_manipulations.hpp"
#include "model/scale_utilities.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"

using Pitches::Pitch;
using Scale_Bounded::Scale;
using Scale_Manipulations::Add_Kind;
using Scale_Manipulations::Subtract_Kind;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

Pitch P(const char* text) { return Pitches::Value(text); }

}  // namespace

// Each kind runs on 3/2 and 5/4, so every expected value can be worked out by hand. Mean square is
// (9/4 + 25/16) / 2 = 61/32. The mediant adds numerators and denominators, 8/6, and must come back
// reduced as 4/3.
TEST(CombinePitches, EachKind) {
    const Pitch a = P("3/2"), b = P("5/4");
    struct Case {
        Add_Kind kind;
        const char* exact;  // the exact result, or nullptr for a real one of ratio Value
        double value;
    };
    // Golden is a mediant whose second operand is weighted by phi: (3 + 5 * phi) / (2 + 4 * phi).
    // Swapping the operands would therefore change the result, unlike the plain mediant.
    const double phi = 1.618033988749895;
    for (const Case& c : {Case{Add_Kind::Add, "11/4", 0}, Case{Add_Kind::Golden, nullptr, (5 * phi + 3) / (4 * phi + 2)},
                          Case{Add_Kind::Mean_Square, "61/32", 0}, Case{Add_Kind::Mediant, "4/3", 0},
                          Case{Add_Kind::Multiply, "15/8", 0}, Case{Add_Kind::Power, nullptr, std::pow(1.5, 1.25)}}) {
        const Pitch r = Scale_Manipulations::Combine_Pitches(a, b, c.kind);
        if (c.exact != nullptr) {
            EXPECT_TRUE(Pitches::Identical(r, P(c.exact))) << static_cast<int>(c.kind);
        } else {
            // The ratio check below would also pass for a close fraction, so the kind of the
            // result is checked separately.
            EXPECT_FALSE(r.Is_Rational()) << static_cast<int>(c.kind);
            EXPECT_NEAR(r.Ratio(), c.value, 1.0e-12) << static_cast<int>(c.kind);
        }
    }
    // (1 + 9) / 2: no root is taken.
    EXPECT_TRUE(Pitches::Identical(Scale_Manipulations::Combine_Pitches(P("1/1"), P("3/1"), Add_Kind::Mean_Square), P("5/1")));
}

// The place of the known operand depends on the kind. Mean_Square takes the operand first and the
// combined pitch second: 2 * 5 - 1 = 9, root 3. Mediant takes the combined pitch first: (8 - 3) /
// (5 - 2) = 5/3.
TEST(UncombinePitches, EachKindUndoesItsAddKind) {
    using Scale_Manipulations::Uncombine_Pitches;
    // Mean square: the other operand of (1 + 9) / 2 = 5.
    EXPECT_TRUE(Pitches::Identical(Uncombine_Pitches(P("1/1"), P("5/1"), Subtract_Kind::Mean_Square), P("3/1")));
    // Mediant: 8/5 is the mediant of 3/2 and 5/3; of equal pitches the unison.
    EXPECT_TRUE(Pitches::Identical(Uncombine_Pitches(P("8/5"), P("3/2"), Subtract_Kind::Mediant), P("5/3")));
    EXPECT_TRUE(Pitches::Identical(Uncombine_Pitches(P("5/4"), P("5/4"), Subtract_Kind::Mediant), P("1/1")));
    // Only the numerators cancel here: (3 - 3) / (1 - 2). A zero numerator is no pitch ratio, so
    // this gives the unison as well, like the 0/0 of equal pitches above.
    EXPECT_TRUE(Pitches::Identical(Uncombine_Pitches(P("3/1"), P("3/2"), Subtract_Kind::Mediant), P("1/1")));
    // Power: the cube root of 8.
    EXPECT_NEAR(Uncombine_Pitches(P("8/1"), P("3/1"), Subtract_Kind::Power).Ratio(), 2.0, 1.0e-12);
    EXPECT_TRUE(Pitches::Identical(Uncombine_Pitches(P("3/2"), P("5/4"), Subtract_Kind::Subtract), P("1/4")));
    const double phi = 1.618033988749895;
    // The second pitch carries the weight phi and the first is subtracted from it, in numerator
    // and denominator alike.
    const Pitch golden = Uncombine_Pitches(P("3/2"), P("5/4"), Subtract_Kind::Golden);
    EXPECT_FALSE(golden.Is_Rational());
    EXPECT_NEAR(golden.Ratio(), (5 * phi - 3) / (4 * phi - 2), 1.0e-12);
}

TEST(AddScales, DegreeByDegreeTheShorterScaleContinuing) {
    // A has the one degree 3/2, which is its period: degree 2 is 9/4, degree 3 27/8.
    Scale r = Make("9/8 5/4 2/1");
    // r is both the second operand and the result, so its degrees must be read before they are
    // overwritten: 3/2 * 9/8, 9/4 * 5/4, 27/8 * 2/1.
    Scale_Manipulations::Add_Scales(Make("3/2"), r, r, Add_Kind::Multiply);
    EXPECT_EQ(Show(r), "1/1 27/16 45/16 27/4");
    Scale_Manipulations::Add_Scales(Make("3/1"), Make("1/1"), r, Add_Kind::Mean_Square);
    EXPECT_EQ(Show(r), "1/1 5/1");
    // The last degrees are combined like the others, 2/1 + 2/1 = 4/1, so the period is not kept.
    // The base is not summed: it stays 1/1 instead of becoming 1/1 + 1/1.
    Scale_Manipulations::Add_Scales(Make("3/2 2/1"), Make("5/4 2/1"), r, Add_Kind::Add);
    EXPECT_EQ(Show(r), "1/1 11/4 4/1");
}

TEST(SubtractScales, DegreeByDegree) {
    Scale r = Make("5/4 3/2 2/1");
    // One scale serves as both operands and the result. Every degree meets itself, which for the
    // mediant is the unison; the first 1/1 shown is the base.
    Scale_Manipulations::Subtract_Scales(r, r, r, Subtract_Kind::Mediant);
    EXPECT_EQ(Show(r), "1/1 1/1 1/1 1/1");
    // (8 - 3) / (5 - 2) = 5/3 and (5 - 2) / (2 - 1) = 3/1.
    Scale_Manipulations::Subtract_Scales(Make("8/5 5/2"), Make("3/2 2/1"), r, Subtract_Kind::Mediant);
    EXPECT_EQ(Show(r), "1/1 5/3 3/1");
}

TEST(ProductScales, EveryDegreeWithEveryDegreeSorted) {
    Scale r(1200);
    Scale_Manipulations::Product_Scales(Make("3/2"), Make("5/4"), r, Add_Kind::Multiply);
    EXPECT_EQ(Show(r), "1/1 5/4 3/2 15/8");
    // 2/1 arises three times and is kept once.
    Scale_Manipulations::Product_Scales(Make("2/1"), Make("3/2 2/1"), r, Add_Kind::Multiply);
    EXPECT_EQ(Show(r), "1/1 3/2 2/1 3/1 4/1");
    // The bases take part too: 1/1 + 5/4, 3/2 + 1/1, 3/2 + 5/4.
    Scale_Manipulations::Product_Scales(Make("3/2"), Make("5/4"), r, Add_Kind::Add);
    // Base with base is left out: 1/1 + 1/1 would have put a 2/1 into this list.
    EXPECT_EQ(Show(r), "1/1 9/4 5/2 11/4");
}

// For k degrees, each of k starting degrees is paired with the k degrees above it, which makes k *
// k pairs. Pairs starting a period higher are not taken, so 5 + 15 = 20 does not appear.
TEST(PairSums, EveryTwoDegreesUpToAPeriodApart) {
    Scale r(1200);
    // The degrees 3/1 and 5/1 (the period; degree 3 is 15/1): 1 + 3, 3 + 5, 1 + 5, 3 + 15.
    Scale_Manipulations::Pair_Sums(Make("3/1 5/1"), r);
    EXPECT_EQ(Show(r), "1/1 4/1 6/1 8/1 18/1");
    Scale_Manipulations::Pair_Differences(Make("3/1 5/1"), r);
    // The same four pairs subtracted: 3 - 1 and 5 - 3 both give 2/1, which is kept once, then 5 -
    // 1 = 4 and 15 - 3 = 12.
    EXPECT_EQ(Show(r), "1/1 2/1 4/1 12/1");
    // Duplicates of A count once.
    Scale_Manipulations::Pair_Sums(Make("3/1 3/1 5/1"), r);
    EXPECT_EQ(Show(r), "1/1 4/1 6/1 8/1 18/1");
}

// Mediant and golden work on numerators and denominators, so a real pitch such as 700.0 cents is
// refused in either operand. r goes through all these failing calls and is checked once after
// them, so a partial write by one of them would show there.
TEST(CombineScales, FailuresLeaveTheResultAsItWas) {
    const Scale real = Make("700.0");
    const Scale exact = Make("5/4");
    Scale r = Make("9/8 2/1");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Add_Scales(real, exact, r, Add_Kind::Mediant), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:356");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Add_Scales(exact, real, r, Add_Kind::Golden), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:356");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Subtract_Scales(real, exact, r, Subtract_Kind::Golden),
                       Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:423");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Subtract_Scales(exact, real, r, Subtract_Kind::Mediant),
                       Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:423");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Product_Scales(real, exact, r, Add_Kind::Mediant), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:447");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Pair_Sums(Make(""), r), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:269");
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Pair_Differences(Make(""), r), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations:294");
    EXPECT_EQ(Show(r), "1/1 9/8 2/1");
    // The k * k pairs must fit the result before their duplicates go.
    Scale small(3);
    // Two degrees make 2 * 2 = 4 pairs, one more than the three this scale can hold.
    EXPECT_ORVEL_ERROR(Scale_Manipulations::Pair_Sums(Make("3/2 2/1"), small), Scale_Bounded::OVERFLOW, "scale_bounded:234");
    EXPECT_EQ(small.Count(), 0);
}
