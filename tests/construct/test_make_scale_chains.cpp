// Chains of generators, linear temperaments and the temperaments with beat conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "construct/make_scale.hpp"
#include "support/scale_text.hpp"

using namespace Make_Scale;
using Pitches::From_Fraction;
using Scale_Text::Show;

namespace {

Pitch Q(int32_t n, int32_t d = 1) { return From_Fraction(n, d); }

double Cents(const Pitch& p) { return 1200.0 * Pitches::Log2_Of(p); }

const char* Pythagorean_Twelve =
    "1/1 2187/2048 9/8 19683/16384 81/64 177147/131072 729/512 3/2 6561/4096 27/16 59049/32768 243/128 2/1";

// How many of the intervals from degree d to d + k (d = 0 .. n - 1) have the size in cents.
int Intervals_Of_Size(const Scale& s, int32_t k, double cents) {
    int count = 0;
    for (int32_t d = 0; d < s.Count(); ++d)
        if (std::fabs(Cents(Scale_Bounded::Interval(s, d, d + k)) - cents) < 1.0e-4) ++count;
    return count;
}

}  // namespace

TEST(MakeScaleChains, ChainOfTwelveFifthsIsTheExactPythagoreanScale) {
    Scale s(100);
    Chain_Of_Generators(s, 12, Pitches::Octave, Q(3, 2), 0, Pitches::Unison);
    EXPECT_EQ(Show(s), Pythagorean_Twelve);
    // One generator downwards: 4/3 takes the place of the eleventh fifth up.
    Chain_Of_Generators(s, 12, Pitches::Octave, Q(3, 2), 1, Pitches::Unison);
    EXPECT_EQ(Show(s),
              "1/1 2187/2048 9/8 19683/16384 81/64 4/3 729/512 3/2 6561/4096 27/16 59049/32768 243/128 2/1");
    // The variation multiplies the generator before each downward and after each upward step.
    Chain_Of_Generators(s, 3, Pitches::Octave, Q(3, 2), 0, Q(9, 8));
    EXPECT_EQ(Show(s), "1/1 81/64 3/2 2/1");
    Chain_Of_Generators(s, 3, Pitches::Octave, Q(3, 2), 1, Q(9, 8));
    EXPECT_EQ(Show(s), "1/1 32/27 3/2 2/1");
}

TEST(MakeScaleChains, AGeneratorBelowUnisonStillKeepsTheChainInThePeriod) {
    Scale s(100);
    Chain_Of_Generators(s, 4, Pitches::Octave, Q(2, 3), 0, Pitches::Unison);
    EXPECT_EQ(Show(s), "1/1 32/27 4/3 16/9 2/1");
    Chain_Of_Generators(s, 3, Q(3), Q(1, 5), 0, Pitches::Unison);
    EXPECT_EQ(Show(s), "1/1 27/25 9/5 3/1");
}

TEST(MakeScaleChains, ChainArgumentsAreChecked) {
    Scale s(100);
    Chain_Of_Generators(s, 3, Pitches::Octave, Q(3, 2), 0, Pitches::Unison);
    EXPECT_THROW(Chain_Of_Generators(s, 12, Pitches::Octave, Q(3, 2), 12, Pitches::Unison), ARGUMENT_ERROR);
    EXPECT_THROW(Chain_Of_Generators(s, 12, Pitches::Unison, Q(3, 2), 0, Pitches::Unison), ARGUMENT_ERROR);
    // A period below 1/1 would never bring a member back into it.
    EXPECT_THROW(Chain_Of_Generators(s, 12, Q(1, 2), Q(3, 2), 0, Pitches::Unison), ARGUMENT_ERROR);
    EXPECT_THROW(Chain_Of_Generators(s, 101, Pitches::Octave, Q(3, 2), 0, Pitches::Unison), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), "1/1 9/8 3/2 2/1");  // refused before anything changed
}

TEST(MakeScaleChains, LinearTemperamentPlacesTheChainBySteps) {
    Scale s(100);
    Linear_Temperament(s, 12, Pitches::Octave, 7, Q(3, 2), 0, Pitches::Unison);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 7)), "3/2");
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 2)), "9/8");
    EXPECT_EQ(Show(s), Pythagorean_Twelve);
    Linear_Temperament(s, 12, Pitches::Octave, 7, Q(3, 2), 1, Pitches::Unison);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 5)), "4/3");
    // A generator that does not fit its steps gives degrees out of order.
    Linear_Temperament(s, 7, Pitches::Octave, 3, Q(3, 2), 0, Pitches::Unison);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 3)), "3/2");
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 1)), "243/128");

    EXPECT_THROW(Linear_Temperament(s, 12, Pitches::Octave, 8, Q(3, 2), 0, Pitches::Unison), ILLEGAL_GENERATOR);
    EXPECT_THROW(Linear_Temperament(s, 12, Pitches::Octave, 7, Q(3, 2), 12, Pitches::Unison), ARGUMENT_ERROR);
    EXPECT_THROW(Linear_Temperament(s, 12, Pitches::Unison, 7, Q(3, 2), 0, Pitches::Unison), ARGUMENT_ERROR);
    EXPECT_THROW(Linear_Temperament(s, 101, Pitches::Octave, 7, Q(3, 2), 0, Pitches::Unison), Scale_Bounded::OVERFLOW);
}

TEST(MakeScaleChains, TwoSizeTemperamentClosesTheCircle) {
    Scale s(100);
    Two_Size_Temperament(s, 12, Pitches::Octave, Q(3, 2), 0, 5);
    ASSERT_EQ(s.Count(), 12);
    // Five pure fifths, seven narrowed by a seventh of the Pythagorean comma each.
    EXPECT_EQ(Intervals_Of_Size(s, 7, 698.6036), 7);
    EXPECT_EQ(Intervals_Of_Size(s, 7, 1200.0 * std::log2(1.5)), 5);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 7)), "3/2");

    EXPECT_THROW(Two_Size_Temperament(s, 12, Pitches::Octave, Q(3, 2), 0, 0), ARGUMENT_ERROR);  // up = -down
    EXPECT_THROW(Two_Size_Temperament(s, 12, Pitches::Octave, Q(3, 2), 6, 6), ARGUMENT_ERROR);
    EXPECT_THROW(Two_Size_Temperament(s, 12, Pitches::Octave, Q(3, 2), 12, 0), ARGUMENT_ERROR);
    EXPECT_THROW(Two_Size_Temperament(s, 12, Pitches::Unison, Q(3, 2), 0, 5), ARGUMENT_ERROR);
    EXPECT_THROW(Two_Size_Temperament(s, 101, Pitches::Octave, Q(3, 2), 0, 5), Scale_Bounded::OVERFLOW);
}

TEST(MakeScaleChains, CommaFractionsGiveQuarterCommaMeantone) {
    Scale s(100);
    std::vector<double> fractions(11, 0.25);
    fractions.push_back(Comma_Share);
    Comma_Fraction_Temperament(s, 12, Pitches::Octave, Q(3, 2), Q(81, 80), fractions);
    ASSERT_EQ(s.Count(), 12);
    EXPECT_NEAR(Cents(Scale_Bounded::Pitch_Of(s, 7)), 696.5784, 1e-4);
    EXPECT_NEAR(Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, 4)), std::log2(1.25), 1e-12);
    // The closing generator takes what is left of the Pythagorean comma.
    const double wolf = 8400.0 - 11.0 * 1200.0 * std::log2(1.5 / std::pow(81.0 / 80.0, 0.25));
    EXPECT_EQ(Intervals_Of_Size(s, 7, wolf), 1);

    // Two shares split the Pythagorean comma; pure generators elsewhere.
    std::vector<double> two(12, 0.0);
    two[3] = two[11] = Comma_Share;
    Comma_Fraction_Temperament(s, 12, Pitches::Octave, Q(3, 2), Q(81, 80), two);
    const double half_comma_fifth = 1200.0 * std::log2(1.5) - 600.0 * std::log2(531441.0 / 524288.0);
    EXPECT_EQ(Intervals_Of_Size(s, 7, half_comma_fifth), 2);
    EXPECT_EQ(Intervals_Of_Size(s, 7, 1200.0 * std::log2(1.5)), 10);

    EXPECT_THROW(Comma_Fraction_Temperament(s, 1, Pitches::Octave, Q(3, 2), Q(81, 80), std::vector<double>(1)),
                 ARGUMENT_ERROR);
    EXPECT_THROW(Comma_Fraction_Temperament(s, 12, Pitches::Octave, Q(3, 2), Q(81, 80), std::vector<double>(11)),
                 ARGUMENT_ERROR);
    EXPECT_THROW(Comma_Fraction_Temperament(s, 12, Pitches::Unison, Q(3, 2), Q(81, 80), fractions), ARGUMENT_ERROR);
    EXPECT_THROW(Comma_Fraction_Temperament(s, 101, Pitches::Octave, Q(3, 2), Q(81, 80), std::vector<double>(101)),
                 Scale_Bounded::OVERFLOW);
}

TEST(MakeScaleBeats, GivenBeatsOfZeroAreTheChain) {
    Scale beating(100), chain(100);
    for (int32_t down : {0, 3}) {
        Beating_Temperament(beating, 12, Pitches::Octave, Q(3, 2), std::vector<double>(11, 0.0), down);
        Chain_Of_Generators(chain, 12, Pitches::Octave, Q(3, 2), down, Pitches::Unison);
        EXPECT_EQ(Show(beating), Show(chain)) << down;
    }
}

TEST(MakeScaleBeats, GivenBeatsAreTheBeatsOfTheGenerators) {
    // One fifth up from 1/1 and one down from 2/1, each beating 0.01 (d g - n f).
    Scale s(10);
    Beating_Temperament(s, 2, Pitches::Octave, Q(3, 2), std::vector<double>{0.01}, 0);
    EXPECT_NEAR(2.0 * Scale_Bounded::Linear_Of(s, 1) - 3.0, 0.01, 1e-12);
    Beating_Temperament(s, 2, Pitches::Octave, Q(3, 2), std::vector<double>{0.01}, 1);
    EXPECT_NEAR(2.0 * 2.0 - 3.0 * Scale_Bounded::Linear_Of(s, 1), 0.01, 1e-12);

    EXPECT_THROW(Beating_Temperament(s, 2, Pitches::Octave, Pitches::From_Octaves(0.585), std::vector<double>{0.0}, 0),
                 ARGUMENT_ERROR);
    EXPECT_THROW(Beating_Temperament(s, 2, Pitches::Octave, Q(3, 2), std::vector<double>{0.0}, 2), ARGUMENT_ERROR);
    EXPECT_THROW(Beating_Temperament(s, 2, Pitches::Unison, Q(3, 2), std::vector<double>{0.0}, 0), ARGUMENT_ERROR);
    EXPECT_THROW(Beating_Temperament(s, 3, Pitches::Octave, Q(3, 2), std::vector<double>{0.0}, 0), ARGUMENT_ERROR);
    EXPECT_THROW(Beating_Temperament(s, 11, Pitches::Octave, Q(3, 2), std::vector<double>(10), 0),
                 Scale_Bounded::OVERFLOW);
}

TEST(MakeScaleBeats, EqualBeatsCloseTheCircle) {
    Scale s(100);
    Equal_Beating_Temperament(s, 12, Pitches::Octave, Q(3, 2), std::vector<double>(12, 1.0), Pitches::Unison);
    ASSERT_EQ(s.Count(), 12);
    // Every equation of the system: each of the twelve fifths, the closing one too, beats the
    // same d g - n f, with f its lower pitch in the octave.
    const double beat = 2.0 * Scale_Bounded::Linear_Of(s, 7) - 3.0;
    EXPECT_LT(beat, 0.0);  // narrowed fifths
    for (int32_t d = 0; d < 12; ++d) {
        const double f = Scale_Bounded::Linear_Of(s, d), g = Scale_Bounded::Linear_Of(s, d + 7);
        EXPECT_NEAR(2.0 * g - 3.0 * f, beat, 1e-9) << d;
        EXPECT_NEAR(Cents(Scale_Bounded::Interval(s, d, d + 7)), 700.0, 3.0) << d;
    }
    // Proportions: the fifths from the even degrees of the chain beat twice as fast.
    std::vector<double> proportions(12);
    for (size_t k = 0; k < 12; ++k) proportions[k] = k % 2 == 0 ? 2.0 : 1.0;
    Equal_Beating_Temperament(s, 12, Pitches::Octave, Q(3, 2), proportions, Pitches::Unison);
    const double slow = 2.0 * Scale_Bounded::Linear_Of(s, 14) - 3.0 * Scale_Bounded::Linear_Of(s, 7);  // G to D
    EXPECT_NEAR(2.0 * Scale_Bounded::Linear_Of(s, 7) - 3.0, 2.0 * slow, 1e-9);                     // C to G

    EXPECT_THROW(Equal_Beating_Temperament(s, 1, Pitches::Octave, Q(3, 2), std::vector<double>(1, 1.0), Pitches::Unison),
                 ARGUMENT_ERROR);
    EXPECT_THROW(Equal_Beating_Temperament(s, 12, Pitches::Octave, Pitches::From_Octaves(0.585),
                                           std::vector<double>(12, 1.0), Pitches::Unison),
                 ARGUMENT_ERROR);
    EXPECT_THROW(Equal_Beating_Temperament(s, 12, Pitches::Unison, Q(3, 2), std::vector<double>(12, 1.0), Pitches::Unison),
                 ARGUMENT_ERROR);
    // All beats 0: no unit can be solved for.
    EXPECT_THROW(Equal_Beating_Temperament(s, 12, Pitches::Octave, Q(3, 2), std::vector<double>(12, 0.0), Pitches::Unison),
                 ARGUMENT_ERROR);
    EXPECT_THROW(Equal_Beating_Temperament(s, 101, Pitches::Octave, Q(3, 2), std::vector<double>(101, 1.0), Pitches::Unison),
                 Scale_Bounded::OVERFLOW);
}
