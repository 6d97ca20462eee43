// Dwarf and hobbit scales of a val.
#include <gtest/gtest.h>

#include "analysis/harmonicity.hpp"
#include "construct/make_scale.hpp"
#include "foundation/integer_math.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"

using namespace Make_Scale;
using Scale_Text::Show;

namespace {

using Val = Indexed_Vector<int32_t>;

Pitch Q(int32_t n, int32_t d = 1) { return Pitches::From_Fraction(n, d); }

const char* Dwarf_12 = "1/1 135/128 9/8 75/64 5/4 675/512 45/32 3/2 25/16 27/16 225/128 15/8 2/1";
const char* Hobbit_12 = "1/1 16/15 9/8 6/5 5/4 4/3 64/45 3/2 8/5 5/3 16/9 15/8 2/1";
const char* Full_Hobbit_12 = "1/1 16/15 10/9 6/5 5/4 4/3 25/18 3/2 8/5 5/3 9/5 15/8 2/1";

// The steps that the val maps the exact pitch P onto.
int64_t Mapped(const Pitch& p, const Val& val) {
    Val exponents(val.First(), val.Last(), 0);
    const Scale_Math::Ratio_Rest rest =
        Harmonicity::Factorize_Over_Table(p.Exact().Numerator, p.Exact().Denominator, exponents, val.First(), val.Last());
    EXPECT_EQ(rest.Numerator * rest.Denominator, 1) << testing::PrintToString(p);
    int64_t steps = 0;
    for (int32_t i = val.First(); i <= val.Last(); ++i) steps += int64_t{exponents(i)} * val(i);
    return steps;
}

}  // namespace

TEST(MakeScaleDwarf, TwelveOfTheOctaveFromTheFiveLimitVal) {
    Scale s(100);
    Dwarf_Scale(s, 12, Pitches::Octave, Val(1, {12, 19, 28}));
    EXPECT_EQ(Show(s), Dwarf_12);
    for (int32_t d = 1; d <= 12; ++d) EXPECT_EQ(Mapped(Scale_Bounded::Pitch_Of(s, d), Val(1, {12, 19, 28})), d);
}

TEST(MakeScaleDwarf, TwoMappedPrimesTakeThePowersOfTheOther) {
    Scale s(100);
    Dwarf_Scale(s, 7, Pitches::Octave, Val(1, {7, 11}));
    EXPECT_EQ(Show(s), "1/1 9/8 81/64 729/512 3/2 27/16 243/128 2/1");
    // Forty-one powers of 3 do not fit 32 bits.
    s = Scale_Text::Make("9/8 2/1", 100);
    EXPECT_THROW(Dwarf_Scale(s, 41, Pitches::Octave, Val(1, {41, 65})), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
}

TEST(MakeScaleDwarf, ThirteenOfTheTritaveWithoutTheOctave) {
    // The primes 3, 5 and 7 mapped into 13 steps of 3/1: candidates that are multiples of 3 are
    // skipped.
    Scale s(100);
    const Val val(2, {13, 19, 23});
    Dwarf_Scale(s, 13, Q(3), val);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 6)), "5/3");
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 10)), "7/3");
    for (int32_t d = 1; d <= 13; ++d) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, d);
        EXPECT_EQ(Mapped(p, val), d);
        EXPECT_TRUE(Pitches::Less_Equal(p, Q(3)) && Pitches::Greater(p, Pitches::Unison));
    }
}

TEST(MakeScaleDwarf, ValsThatCannotFillEveryDegree) {
    Scale s = Scale_Text::Make("9/8 2/1", 100);
    // A common divisor.
    EXPECT_THROW(Dwarf_Scale(s, 12, Pitches::Octave, Val(1, {12, 18, 28})), NO_SOLUTION);
    // The odd candidates map only onto the even degrees: refused without running through the
    // candidates.
    EXPECT_THROW(Dwarf_Scale(s, 12, Pitches::Octave, Val(1, {13, 20, 30})), NO_SOLUTION);
    EXPECT_THROW(Dwarf_Scale(s, 12, Q(3, 2), Val(1, {12, 19, 28})), ARGUMENT_ERROR);
    EXPECT_THROW(Dwarf_Scale(s, 12, Pitches::Unison, Val(1, {12, 19, 28})), ARGUMENT_ERROR);
    EXPECT_THROW(Dwarf_Scale(s, 12, Pitches::Octave, Val(1, {12})), ARGUMENT_ERROR);
    EXPECT_THROW(Dwarf_Scale(s, 0, Pitches::Octave, Val(1, {12, 19, 28})), ARGUMENT_ERROR);
    EXPECT_THROW(Dwarf_Scale(s, 12, Pitches::Octave, Val(0, {0, 12, 19})), CONSTRAINT_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    Scale small(5);
    EXPECT_THROW(Dwarf_Scale(small, 12, Pitches::Octave, Val(1, {12, 19, 28})), Scale_Bounded::OVERFLOW);
    // A period of 4/1: the candidates keep at most one factor 2.
    Dwarf_Scale(s, 24, Q(4), Val(1, {12, 19, 28}));
    for (int32_t d = 1; d <= 24; ++d) EXPECT_EQ(Mapped(Scale_Bounded::Pitch_Of(s, d), Val(1, {12, 19, 28})), d) << d;
}

TEST(MakeScaleHobbit, TwelveOfTheOctaveFromTheFiveLimitVal) {
    Scale s(100);
    Hobbit_Scale(s, 12, Pitches::Octave, Val(1, {12, 19, 28}), false);
    EXPECT_EQ(Show(s), Hobbit_12);
    // Counting the exponent of 2 prefers 10/9, 25/18 and 9/5.
    Hobbit_Scale(s, 12, Pitches::Octave, Val(1, {12, 19, 28}), true);
    EXPECT_EQ(Show(s), Full_Hobbit_12);
    for (int32_t d = 1; d <= 12; ++d) EXPECT_EQ(Mapped(Scale_Bounded::Pitch_Of(s, d), Val(1, {12, 19, 28})), d);
}

TEST(MakeScaleHobbit, AnEntryOfZeroAboveThePeriodPrime) {
    // 7-limit without 5: the period's prime stays 2, and every degree maps onto itself.
    Scale s(100);
    const Val val(1, {12, 19, 0, 34});
    Hobbit_Scale(s, 12, Pitches::Octave, val, false);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 7)), "3/2");
    for (int32_t d = 1; d <= 12; ++d) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, d);
        EXPECT_EQ(Mapped(p, val), d);
        EXPECT_TRUE(p.Exact().Numerator % 5 != 0 && p.Exact().Denominator % 5 != 0) << d;
    }
}

TEST(MakeScaleHobbit, Failures) {
    Scale s = Scale_Text::Make("9/8 2/1", 100);
    EXPECT_THROW(Hobbit_Scale(s, 12, Pitches::Octave, Val(1, {12, 18, 28}), false), NO_SOLUTION);
    EXPECT_THROW(Hobbit_Scale(s, 12, Pitches::Octave, Val(1, {12}), false), ARGUMENT_ERROR);
    // 5 mapped like 3 gets no room in the box: the powers of 3 up to 3 reach six degrees only.
    EXPECT_THROW(Hobbit_Scale(s, 12, Pitches::Octave, Val(1, {12, 19, 19}), false), NO_HOBBIT);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    // One degree is the period alone.
    Hobbit_Scale(s, 1, Q(3), Val(1, {12}), false);
    EXPECT_EQ(Show(s), "1/1 3/1");
}
