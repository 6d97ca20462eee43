/*
 * Compares the texts made for pitches and for logarithms of ratios, leading blank included, and
 * expects an empty text where no fraction is near enough.
 */
#include <gtest/gtest.h>

#include "model/pitch_functions_images.hpp"

using namespace Pitch_Functions;

TEST(PitchFunctionsImages, PitchImage) {
    EXPECT_EQ(Pitch_Image(Pitches::Value("3/2"), 3), " 3/2, 701.9550 cents");
    EXPECT_EQ(Pitch_Image(Pitches::Value("2/1"), 3), " 2/1, 1200.0000 cents");
    // The 3 shows only here, as three decimals; the cents beside a ratio have four.
    EXPECT_EQ(Pitch_Image(Pitches::Value("701.955"), 3), " 701.955 cents");
}

TEST(PitchFunctionsImages, LogFractionImage) {
    EXPECT_EQ(Log_Fraction_Image(7.0 / 12.0), " 7/12");
    EXPECT_EQ(Log_Fraction_Image(1.0), " 1/1");
    // log2 (3/2) is 389/665 within 1.0e-6; e - 2 lies farther from every fraction up to 999.
    EXPECT_EQ(Log_Fraction_Image(0.5849625007211562), " 389/665");
    EXPECT_EQ(Log_Fraction_Image(0.7182818284590451), "");
}
