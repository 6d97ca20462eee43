// Giving the real pitches of a scale their exact ratios back.
#include <gtest/gtest.h>


#include "construct/scale_manipulations.hpp"
#include "support/scale_text.hpp"

using Pitches::Pitch;
using Scale_Bounded::Scale;
using Scale_Manipulations::Assume_Ratios;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

// The real pitch of the ratio N/D.
Pitch Real(int32_t n, int32_t d) { return Pitches::To_Float_Pitch(Pitches::From_Fraction(n, d)); }


// S after Assume_Ratios with the reference and the flag given.
std::string Assumed(Scale s, const Scale& reference, bool combination) {
    Assume_Ratios(s, reference, combination);
    return Show(s);
}

}  // namespace

TEST(AssumeRatios, OctavePowersWithoutReference) {
    const Scale none = Make("");
    // 2/1 ** 13 is beyond the twelve powers tried; a relative 5.8e-8 off is the octave, 5.8e-7 not.
    EXPECT_EQ(Assumed(Make("1200.0 14400.0 15600.0"), none, false), "1/1 2/1 4096/1 15600.000");
    EXPECT_EQ(Assumed(Make("1200.0001 1200.001"), none, true), "1/1 2/1 1200.001");
}

TEST(AssumeRatios, ExactReferencePitches) {
    const Scale s = Make("203.910 701.955 1200.0");
    EXPECT_EQ(Assumed(s, Make("9/8 3/2 2/1"), false), "1/1 9/8 3/2 2/1");
    // A reference that holds 3/2 only as a real pitch gives nothing for it.
    EXPECT_EQ(Assumed(s, Scale_Text::Of({Pitches::Value("9/8"), Real(3, 2)}), false), "1/1 9/8 701.955 2/1");
    // The reference's own order does not matter.
    EXPECT_EQ(Assumed(s, Make("3/2 9/8"), false), "1/1 9/8 3/2 2/1");
}

TEST(AssumeRatios, ProductsAndQuotientsOnRequest) {
    const Scale reference = Make("9/8 5/4 3/2");
    // 45/32 = 9/8 * 5/4, 4/3 = 3/2 / 9/8, 81/64 = 9/8 * 9/8; 7/4 is none of them.
    const Scale s = Scale_Text::Of({Real(81, 64), Real(4, 3), Real(45, 32), Real(7, 4), Real(2, 1)});
    EXPECT_EQ(Assumed(s, reference, true), "1/1 81/64 4/3 45/32 968.826 2/1");
    EXPECT_EQ(Assumed(s, reference, false), "1/1 407.820 498.045 590.224 968.826 2/1");
    // A real factor in the reference gives no product.
    EXPECT_EQ(Assumed(Scale_Text::Of({Real(45, 32)}), Scale_Text::Of({Pitches::Value("9/8"), Real(5, 4)}), true), "1/1 590.224");
    // Below every reference pitch: no product is tried, the quotient 4/3 / 5/4 still is.
    EXPECT_EQ(Assumed(Scale_Text::Of({Real(16, 15)}), Make("5/4 4/3"), true), "1/1 16/15");
}

TEST(AssumeRatios, ExactScalesAndTheBaseStayAsTheyAre) {
    const Scale exact = Make("9/8 5/4 3/2 2/1");
    Scale s = exact;
    Assume_Ratios(s, Make("9/8 5/4 3/2"), true);
    for (int32_t d = 0; d <= 4; ++d)
        EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(s, d), Scale_Bounded::Pitch_Of(exact, d))) << d;
    // A rotated scale keeps its degrees as they read, the real one made exact.
    Scale rotated = Scale_Text::Of({Pitches::Value("9/8"), Pitches::Value("5/4"), Real(3, 2), Pitches::Value("2/1")});
    Scale_Bounded::Rotate(rotated, 1);  // 10/9, 4/3 (real), 16/9, 2/1
    Assume_Ratios(rotated, Make("4/3"), false);
    EXPECT_EQ(Show(rotated), "1/1 10/9 4/3 16/9 2/1");
}
