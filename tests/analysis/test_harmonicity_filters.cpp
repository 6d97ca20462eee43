// Prime limits, exponent spans and the genus test of sets of exact pitches.
#include <gtest/gtest.h>

#include "analysis/harmonicity_filters.hpp"
#include "support/scale_text.hpp"

namespace {

Scale_Bounded::Pitch_Array Pitches_Of(const std::string& degrees) {
    return Scale_Bounded::To_Array(Scale_Text::Make(degrees));
}

}  // namespace

TEST(HarmonicityFilters, FixedPrimesAndFactorisation) {
    EXPECT_EQ(Harmonicity::Fixed_Prime(1), 2);
    EXPECT_EQ(Harmonicity::Fixed_Prime(10), 29);
    EXPECT_EQ(Harmonicity::Fixed_Prime(192), 1163);
    EXPECT_THROW(Harmonicity::Fixed_Prime(193), Harmonicity::ARGUMENT_ERROR);
    Harmonicity::Prime_Exponents e{};
    Harmonicity::Factorize_Fixed(360, e);
    EXPECT_EQ(e[0], 3);
    EXPECT_EQ(e[1], 2);
    EXPECT_EQ(e[2], 1);
    Harmonicity::Factorize_Fixed(1163 * 2, e);
    EXPECT_EQ(e[191], 1);
    EXPECT_THROW(Harmonicity::Factorize_Fixed(1171, e), Harmonicity::PRIME_ERROR);  // the 193rd prime
    EXPECT_THROW(Harmonicity::Factorize_Fixed(0, e), Harmonicity::ARGUMENT_ERROR);
}

TEST(HarmonicityFilters, PrimeLimits) {
    EXPECT_EQ(Harmonicity::Ratio_Prime_Limit(1, 1), 1);
    EXPECT_EQ(Harmonicity::Ratio_Prime_Limit(15, 14), 7);
    EXPECT_EQ(Harmonicity::Pitches_Prime_Limit(Pitches_Of("9/8 5/4 4/3 3/2 5/3 15/8 2/1")), 5);
    // Real pitches are passed over; none exact gives 1.
    EXPECT_EQ(Harmonicity::Pitches_Prime_Limit(Pitches_Of("7/4 700.0 2/1")), 7);
    EXPECT_EQ(Harmonicity::Pitches_Prime_Limit(Pitches_Of("700.0")), 1);
}

TEST(HarmonicityFilters, SpansAndGenusTest) {
    // The just major triad: 2 twice in the denominator, 3 and 5 once.
    const Harmonicity::Prime_Exponents spans = Harmonicity::Prime_Exponent_Spans(Pitches_Of("5/4 3/2"));
    EXPECT_EQ(spans[0], 2);
    EXPECT_EQ(spans[1], 1);
    EXPECT_EQ(spans[2], 1);
    EXPECT_EQ(spans[3], 0);
    EXPECT_THROW(Harmonicity::Prime_Exponent_Spans(Pitches_Of("5/4 700.0")), Harmonicity::ARGUMENT_ERROR);

    Text text(std::string(20, '.'));
    const int last = Harmonicity::Genus_Test(Pitches_Of("3/1 5/1 15/1"), text);
    EXPECT_EQ(last, 8);
    EXPECT_EQ(text.chars.substr(0, 8), " 3^1 5^1");
    // The prime 2 counts: with the octaves in, 1/1 3/2 5/4 15/8 would need 16 tones.
    EXPECT_EQ(Harmonicity::Genus_Test(Pitches_Of("3/2 5/4 15/8"), text), 0);
    // [3 3 5]: 1 3 5 9 15 45.
    EXPECT_EQ(Harmonicity::Genus_Test(Pitches_Of("3/1 5/1 9/1 15/1 45/1"), text), 8);
    EXPECT_EQ(text.chars.substr(0, 8), " 3^2 5^1");
    // Too few tones for the spans.
    EXPECT_EQ(Harmonicity::Genus_Test(Pitches_Of("3/1 5/1 45/1"), text), 0);
}
