// Dwarf and hobbit scales of a val.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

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

namespace {

// A hobbit scale as text, or the full name and message of the error that its search raised.
template <class Search>
std::string Hobbit_Or_Error(Search search, int32_t n, const Pitch& period, const Val& val, bool full) {
    Scale s = Scale_Text::Make("9/8 2/1", 2000);
    try {
        search(s, n, period, val, full);
        return Show(s);
    } catch (const Orvel_Error& error) {
        return error.Full_Name() + " " + error.what();
    }
}

}  // namespace

// The search prime by prime against the walk of the whole box, its reference, on random vals:
// patent vals of random sizes and periods with entries moved, set to 0 or repeated, a period
// whose prime lies beyond the val, boxes of up to some 10**5 points; every scale (or error) the
// same to the last bit.
TEST(MakeScaleHobbit, PrimeByPrimeAgainstTheWholeBox) {
    std::mt19937_64 bits(20261229);
    const auto below = [&](int32_t m) { return static_cast<int32_t>(bits() % static_cast<uint64_t>(m)); };
    const int32_t most_size[] = {0, 0, 1000, 250, 40, 16, 9, 7};
    int32_t scales = 0, errors = 0;
    for (int32_t round = 0; round < 700; ++round) {
        const int32_t first = 1 + (below(5) == 0 ? below(3) : 0);
        const int32_t count = 2 + below(6);
        const int32_t n = 2 + below(most_size[count] - 1);
        const Pitch periods[] = {Pitches::Octave, Pitches::Octave, Q(3), Q(3, 2), Q(4), Q(31)};
        const Pitch period = periods[below(6)];
        const double size = Pitches::Log2_Of(period) / n;
        std::vector<int32_t> entries;
        for (int32_t i = first; i < first + count; ++i) {
            int32_t v = static_cast<int32_t>(std::lround(std::log2(static_cast<double>(Harmonicity::Nth_Prime(i))) / size));
            switch (below(8)) {
                case 0: v += below(3) - 1; break;
                case 1: v = 0; break;
                case 2: if (!entries.empty()) v = entries.back(); break;
                default: break;
            }
            entries.push_back(v);
        }
        const Val val(first, entries);
        const bool full = below(2) == 1;
        const std::string fast = Hobbit_Or_Error(Hobbit_Scale, n, period, val, full);
        const std::string walked = Hobbit_Or_Error(Hobbit_Scale_By_Box, n, period, val, full);
        ASSERT_EQ(fast, walked) << "round " << round << " n " << n << " val from " << first << " "
                                << testing::PrintToString(entries) << (full ? " full" : "");
        (fast.find("MAKE_SCALE") == 0 || fast.find("MATH") == 0 ? errors : scales) += 1;
    }
    // Both kinds of outcome are met.
    EXPECT_GT(scales, 300);
    EXPECT_GT(errors, 20);
}

// The hobbits that take the whole box minutes: 11 and 13 notes of the octave with the patent val
// of the primes 2 .. 29. Each degree is mapped onto by the val, and no point of the same degree
// costs less: every lattice point within the cost of the degree's own is looked at here (the
// ellipsoid of exponents around 0), by a search of this test's own.
TEST(MakeScaleHobbit, TwentyNineLimitValsOfElevenAndThirteen) {
    for (const int32_t n : {11, 13}) {
        std::vector<int32_t> entries;
        for (int32_t i = 1; i <= 10; ++i)
            entries.push_back(static_cast<int32_t>(std::lround(std::log2(static_cast<double>(Harmonicity::Nth_Prime(i))) * n)));
        const Val val(1, entries);
        for (const bool full : {false, true}) {
            Scale s(100);
            Hobbit_Scale(s, n, Pitches::Octave, val, full);
            ASSERT_EQ(Scale_Bounded::Length(s), n);
            for (int32_t d = 1; d < n; ++d) {
                const Pitch p = Scale_Bounded::Pitch_Of(s, d);
                EXPECT_EQ(Mapped(p, val) % n, d) << n << " degree " << d;
                // The point's cost, the exponent of 2 counted with Full only.
                Val x(1, 10, 0);
                Harmonicity::Factorize_Over_Table(p.Exact().Numerator, p.Exact().Denominator, x, 1, 10);
                double cost = 0.0;
                std::vector<double> w(11);
                for (int32_t i = 1; i <= 10; ++i) {
                    w[static_cast<size_t>(i)] = std::pow(std::log2(static_cast<double>(Harmonicity::Nth_Prime(i))), 2);
                    if (i > 1 || full) cost += x(i) * x(i) * w[static_cast<size_t>(i)];
                }
                // Every odd point (2's exponent following) of cost below: none maps onto d.
                std::vector<int32_t> e(11, 0);
                const auto visit = [&](const auto& self, int32_t i, double spent) -> void {
                    if (i > 10) {
                        int64_t g = 0;
                        for (int32_t k = 2; k <= 10; ++k) g += int64_t{e[static_cast<size_t>(k)]} * entries[static_cast<size_t>(k - 1)];
                        const int64_t degree = ((g % n) + n) % n;
                        if (degree != d) return;
                        const int64_t two = -(g - degree) / n;
                        const double total = spent + (full ? two * two * w[1] : 0.0);
                        EXPECT_GE(total, cost - 1.0e-9) << n << " degree " << d;
                        return;
                    }
                    for (int32_t v = 0;; ++v) {
                        const double term = v * v * w[static_cast<size_t>(i)];
                        if (spent + term > cost + 1.0e-9) break;
                        for (const int32_t sign : {1, -1}) {
                            if (v == 0 && sign < 0) continue;
                            e[static_cast<size_t>(i)] = sign * v;
                            self(self, i + 1, spent + term);
                        }
                    }
                    e[static_cast<size_t>(i)] = 0;
                };
                visit(visit, 2, 0.0);
            }
        }
    }
}
