// Quantising scales onto equal steps, the powers of a pitch and the multiples of a pitch.
#include <gtest/gtest.h>

#include "construct/scale_manipulations.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

// Twelve steps are 100 cents each: 3/2 is 7.02 steps and rounds to 7, while 690.0 is 6.9 steps,
// which Ceiling takes to 7 and Truncate to 6.
TEST(Quantize, EqualStepsByKind) {
    Scale s = Make("3/2 2/1");
    Quantize(s, 12.0, Quantize_Kind::Round);
    EXPECT_EQ(Show(s), "1/1 700.000 2/1");  // a whole grid keeps the octave exact
    Scale c = Make("690.0 2/1");
    Quantize(c, 12.0, Quantize_Kind::Ceiling);
    EXPECT_EQ(Show(c), "1/1 700.000 2/1");
    Scale t = Make("690.0 2/1");
    Quantize(t, 12.0, Quantize_Kind::Truncate);
    EXPECT_EQ(Show(t), "1/1 600.000 2/1");
    // Best on one degree rounds.
    Scale one = Make("690.0");
    Quantize(one, 12.0, Quantize_Kind::Best);
    EXPECT_EQ(Show(one), "1/1 700.000");
    Scale best = Make("190.0 690.0 2/1");
    Quantize(best, 12.0, Quantize_Kind::Best);
    // Shows degree 3 alone: the period must still be the exact 2/1.
    EXPECT_EQ(Show(best, 3, 3), "2/1");
}

TEST(Quantize, ConsistentReportsAPitchOffItsNearestStep) {
    Scale s = Make("5/4 3/2 2/1");
    // The call both answers and quantises: 5/4 is 3.86 steps and goes to 4, 3/2 goes to 7.
    EXPECT_TRUE(Quantize_Consistent(s, 12.0));
    EXPECT_EQ(Show(s), "1/1 400.000 700.000 2/1");
}

TEST(QuantizePitch, ExactPowersOfTheGridPitch) {
    Scale s = Make("700.0 1200.0");
    Quantize_Pitch(s, Pitches::Value("3/2"), Quantize_Kind::Round);
    // 3/2 is 701.955 cents, so 700.0 is 0.997 powers and 1200.0 is 1.71, rounding to 1 and 2. The
    // real degrees become exact ratios.
    EXPECT_EQ(Show(s), "1/1 3/2 9/4");
    Scale c = Make("700.0 1200.0");
    EXPECT_TRUE(Quantize_Pitch_Consistent(c, Pitches::Value("3/2")));
    EXPECT_EQ(Show(c), "1/1 3/2 9/4");
    // The powers of 1/1 never leave 1/1, and 8/9 lies below it; both grids are refused with the
    // scale kept.
    for (const char* grid : {"1/1", "8/9"}) {
        Scale r = Make("700.0 1200.0");
        EXPECT_THROW(Quantize_Pitch(r, Pitches::Value(grid), Quantize_Kind::Round), CONSTRAINT_ERROR) << grid;
        EXPECT_THROW(Quantize_Pitch_Consistent(r, Pitches::Value(grid)), CONSTRAINT_ERROR) << grid;
        EXPECT_EQ(Show(r), "1/1 700.000 1200.000");
    }
}

namespace {

// The scale of the real ratios given as degrees 1 .. n.
Scale Reals(std::initializer_list<double> ratios) {
    Scale s(10);
    Scale_Bounded::Set_Length(s, static_cast<int32_t>(ratios.size()));
    int32_t i = 0;
    // The increment comes first because degree 0 is the fixed 1/1.
    for (const double r : ratios) Scale_Bounded::Set_Pitch(s, ++i, Pitches::From_Float(r));
    return s;
}

}  // namespace

TEST(QuantizeLinear, MultiplesOfAQuarter) {
    struct Case {
        Quantize_Kind kind;
        double degree;
        const char* expected;
    };
    // The degree divided by 1/4 gives the multiple: 1.3 is 5.2 and rounds to 5, the tie 1.375 is
    // 5.5 and goes up to 6, 1.49 is 5.96 and truncates to 5.
    const Case cases[] = {
        {Quantize_Kind::Round, 1.25, "5/4"},    {Quantize_Kind::Round, 1.3, "5/4"},
        {Quantize_Kind::Round, 1.375, "3/2"},   {Quantize_Kind::Truncate, 1.49, "5/4"},
        {Quantize_Kind::Truncate, 1.5, "3/2"},  {Quantize_Kind::Ceiling, 1.26, "3/2"},
    };
    for (const Case& c : cases) {
        Scale s = Reals({c.degree});
        Quantize_Linear(s, Pitches::Value("1/4"), c.kind);
        EXPECT_EQ(Show(s, 1, 1), c.expected) << c.degree;
    }
    Scale exact = Make("3/2 2/1");
    // 3/2 and 2/1 are exactly 6 and 8 quarters, so truncating must not drop them to 5 and 7.
    Quantize_Linear(exact, Pitches::Value("1/4"), Quantize_Kind::Truncate);
    EXPECT_EQ(Show(exact), "1/1 3/2 2/1");
    // The multiple 0 leaves the degree as it was.
    Scale low = Reals({0.2, 1.0});
    // 0.2 is 0.8 of a quarter and truncates to 0, which is no ratio for a pitch.
    Quantize_Linear(low, Pitches::Value("1/4"), Quantize_Kind::Truncate);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(low, 1), 0.2, 1.0e-15);
    // A multiple beyond 32 bits fails after degree 1 is done: the scale stays as it was.
    Scale big = Reals({1.3, 1.0e10});
    // 1.0e10 is 4.0e10 quarters, past the 32-bit limit of about 2.1e9.
    EXPECT_THROW(Quantize_Linear(big, Pitches::Value("1/4"), Quantize_Kind::Round), CONSTRAINT_ERROR);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(big, 1), 1.3, 1.0e-15);
    EXPECT_THROW(Quantize_Linear(big, Pitches::Value("1/4"), Quantize_Kind::Best), CONSTRAINT_ERROR);
}
