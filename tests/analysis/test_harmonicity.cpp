/*
 * Checks prime tables, factorisation, limits, divisibility and the complexity measures of ratios
 * against values worked out by hand. The tests share global state: an ini setting gives the prime
 * count, and two Initialize calls turn it into parameters and then into tables of primes, weights
 * and exponent limits. A fixture rebuilds the tables around each test, and a scoped object changes
 * the count for a block and puts it back. Many checks turn on two separate bounds, the configured
 * count (10 by default) and a fixed table of 192 primes, and on which exception is thrown beyond
 * each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/harmonicity.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"
#include "support/scale_text.hpp"

using namespace Harmonicity;

namespace {

// Builds the tables with the setting Prime_Count at a value for the life of the object, then
// with the default again.
class Prime_Count_Setting {
public:
    explicit Prime_Count_Setting(int n) {
        // The setting is stored first because the two initializers after it build on it; the
        // harmonicity tables come last.
        Orvel_Ini::Set_Integer("Prime_Count", n);
        Scale_Parameters::Initialize();
        Harmonicity::Initialize();
    }
    ~Prime_Count_Setting() {
        // Harmonicity::Initialize alone does not undo a changed setting, so the stored value has
        // to go back here. The text 10 must agree with the count that the default-table tests
        // expect.
        Orvel_Ini::Set_String("Prime_Count", "10");
        Scale_Parameters::Initialize();
        Harmonicity::Initialize();
    }
    Prime_Count_Setting(const Prime_Count_Setting&) = delete;
    Prime_Count_Setting& operator=(const Prime_Count_Setting&) = delete;
};

// Every test starts from the tables of the default setting.
class Harmonicity_Test : public ::testing::Test {
protected:
    void SetUp() override { Harmonicity::Initialize(); }
    // Tests overwrite single weights and limits in the shared tables, so these are rebuilt for
    // whatever runs next. A Prime_Count_Setting local to a test body is already destroyed by now,
    // so this runs with the default count.
    void TearDown() override { Harmonicity::Initialize(); }
};

}  // namespace

TEST_F(Harmonicity_Test, PrimeTableOfTheDefaultSetting) {
    ASSERT_EQ(Prime_Count(), 10);
    // Slot 0 holds 1, which is no prime, so that the index equals the ordinal: the 10th prime is
    // 29.
    const int32_t expected[] = {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int32_t i = 0; i <= 10; ++i) EXPECT_EQ(Nth_Prime(i), expected[i]) << i;
    const Indexed_Vector<int32_t> table = Prime_Table();
    EXPECT_EQ(table.First(), 1);
    EXPECT_EQ(table.Last(), 10);
    EXPECT_EQ(table(10), 29);
    // The index may go beyond Prime_Count() as far as the fixed table reaches; with a count of 10
    // the first refused index is 193.
    EXPECT_EQ(Nth_Prime(192), 1163);
    EXPECT_THROW(Nth_Prime(193), ARGUMENT_ERROR);
    EXPECT_THROW(Nth_Prime(-1), ARGUMENT_ERROR);
    EXPECT_EQ(Next_Prime(24), 29);
    // A prime argument is returned itself, so a walk through the primes must ask for p + 1.
    EXPECT_EQ(Next_Prime(29), 29);
}

TEST_F(Harmonicity_Test, PrimeIndex) {
    EXPECT_EQ(Prime_Index(1), 0);
    EXPECT_EQ(Prime_Index(2), 1);
    EXPECT_EQ(Prime_Index(29), 10);
    EXPECT_THROW(Prime_Index(4), ARGUMENT_ERROR);
    // 31 is prime, but it is the 11th, and the lookup covers just the configured 10. Nth_Prime has
    // the wider range.
    EXPECT_THROW(Prime_Index(31), ARGUMENT_ERROR);
}

TEST_F(Harmonicity_Test, ThePrimeCountSettingSizesTheTable) {
    {
        // The inner block ends the object's life, so that the default count can be checked
        // straight after it.
        Prime_Count_Setting setting(200);
        EXPECT_EQ(Prime_Count(), 200);
        EXPECT_EQ(Nth_Prime(192), 1163);
        EXPECT_EQ(Nth_Prime(193), 1171);
        EXPECT_EQ(Nth_Prime(200), 1223);
        EXPECT_THROW(Nth_Prime(201), ARGUMENT_ERROR);
        EXPECT_EQ(Prime_Index(1223), 200);
        EXPECT_EQ(Prime_Table()(200), 1223);
    }
    EXPECT_EQ(Prime_Count(), 10);
    // A small table still has the fixed table of 192 primes.
    Prime_Count_Setting setting(2);
    EXPECT_EQ(Prime_Count(), 2);
    EXPECT_EQ(Nth_Prime(3), 5);
    EXPECT_EQ(Nth_Prime(192), 1163);
    // 5 is the 3rd prime: Nth_Prime(3) finds it in the fixed table, while Prime_Index stops at the
    // configured 2.
    EXPECT_THROW(Prime_Index(5), ARGUMENT_ERROR);
}

// The fixed primes are made when the program is compiled: each is the next prime after the one
// before it, as the general search finds it, in tables smaller and larger than the fixed one.
TEST_F(Harmonicity_Test, FixedPrimesAreTheChainOfNextPrimes) {
    for (const int n : {2, 10, 192, 250}) {
        Prime_Count_Setting setting(n);
        int32_t p = 1;
        for (int32_t i = 1; i <= std::max(n, Fixed_Count); ++i) {
            // Starting from p = 1 this gives Next_Prime(2) = 2, then Next_Prime(3) = 3, then
            // Next_Prime(4) = 5. Without the + 1 it would stay on the same prime.
            p = Next_Prime(p + 1);
            ASSERT_EQ(Nth_Prime(i), p) << n << " " << i;
            // Prime_Index and the weights reach only to the configured count, so for n = 2 the
            // remaining 190 primes are checked by Nth_Prime alone.
            if (i <= n) {
                ASSERT_EQ(Prime_Index(p), i) << n;
                ASSERT_DOUBLE_EQ(Harmonicity_Coefficient(i), Indigestibility_Term(p)) << n << " " << i;
            }
        }
    }
}

TEST_F(Harmonicity_Test, Weights) {
    EXPECT_EQ(Harmonicity_Coefficient(0), 0.0);
    EXPECT_EQ(Harmonicity_Coefficient(1), 1.0);
    // The weight of a prime p is 2 (p - 1)**2 / p: 2 * 4 / 3 = 8/3 for 3 and 2 * 16 / 5 = 6.4 for
    // 5. The argument is the index of the prime, whereas Indigestibility_Term takes the prime
    // itself.
    EXPECT_DOUBLE_EQ(Harmonicity_Coefficient(2), 8.0 / 3.0);
    EXPECT_DOUBLE_EQ(Harmonicity_Coefficient(3), 6.4);
    EXPECT_DOUBLE_EQ(Harmonicity_Coefficient(10), 2.0 * 28 * 28 / 29.0);
    EXPECT_THROW(Harmonicity_Coefficient(11), ARGUMENT_ERROR);
    EXPECT_THROW(Harmonicity_Coefficient(-1), ARGUMENT_ERROR);
    Set_Harmonicity_Coefficient(0, 0.5);
    EXPECT_EQ(Harmonicity_Coefficient(0), 0.5);
    EXPECT_THROW(Set_Harmonicity_Coefficient(11, 1.0), ARGUMENT_ERROR);
    EXPECT_DOUBLE_EQ(Indigestibility_Term(3), 8.0 / 3.0);
    // Terms add up with multiplicity: 9 = 3 * 3 gives twice 8/3, and 10 = 2 * 5 gives 1 + 6.4.
    EXPECT_DOUBLE_EQ(Indigestibility(9), 16.0 / 3.0);
    EXPECT_DOUBLE_EQ(Indigestibility(10), 1.0 + 6.4);
}

TEST_F(Harmonicity_Test, WeightsOfPrimesAbove32768AreFormedIn64Bits) {
    // 32771 is the 3513th prime: 2 (p - 1)**2 = 2147745800 does not fit 32 bits.
    EXPECT_DOUBLE_EQ(Indigestibility_Term(32771), 2147745800.0 / 32771.0);
    // The largest 32-bit integer is itself prime. Its numerator, 2**63 - 2**34 + 8, still just
    // fits a signed 64-bit integer.
    EXPECT_DOUBLE_EQ(Indigestibility_Term(2147483647), 2.0 * 2147483646.0 * 2147483646.0 / 2147483647.0);
    Prime_Count_Setting setting(3600);
    ASSERT_EQ(Prime_Count(), 3600);
    EXPECT_EQ(Nth_Prime(3512), 32749);
    EXPECT_EQ(Nth_Prime(3513), 32771);
    // 2 * 32748**2 = 2144863008 is the last numerator in the table that fits 32 bits; the next
    // index crosses that border.
    EXPECT_DOUBLE_EQ(Harmonicity_Coefficient(3512), 2.0 * 32748.0 * 32748.0 / 32749.0);
    EXPECT_DOUBLE_EQ(Harmonicity_Coefficient(3513), 2.0 * 32770.0 * 32770.0 / 32771.0);
    EXPECT_GT(Harmonicity_Coefficient(3600), Harmonicity_Coefficient(3513));
}

TEST_F(Harmonicity_Test, ExponentLimits) {
    EXPECT_EQ(Lower_Exponent_Limit(1), -31);
    EXPECT_EQ(Upper_Exponent_Limit(10), 31);
    EXPECT_THROW(Lower_Exponent_Limit(0), ARGUMENT_ERROR);
    EXPECT_THROW(Upper_Exponent_Limit(11), ARGUMENT_ERROR);
    EXPECT_TRUE(Within_Exponent_Limits(1, 9, Prime_Count()));
    // The upper limit comes before the lower one. Both are inclusive: the exponent of 3 is -2 in
    // 1/9 (refused), 3 in 27/8 (allowed) and 4 in 81/8 (refused).
    Set_Exponent_Limits(2, 3, -1);
    EXPECT_EQ(Lower_Exponent_Limit(2), -1);
    EXPECT_EQ(Upper_Exponent_Limit(2), 3);
    EXPECT_FALSE(Within_Exponent_Limits(1, 9, Prime_Count()));
    EXPECT_TRUE(Within_Exponent_Limits(27, 8, Prime_Count()));
    EXPECT_FALSE(Within_Exponent_Limits(81, 8, Prime_Count()));
    EXPECT_THROW(Set_Exponent_Limits(0, 1, 2), ARGUMENT_ERROR);
    EXPECT_THROW(Set_Exponent_Limits(11, 1, 2), ARGUMENT_ERROR);
    // The highest allowed prime index.
    EXPECT_TRUE(Within_Exponent_Limits(5, 4, 3));
    // 5 is the 3rd prime, so a highest index of 2 shuts it out whatever its exponent.
    EXPECT_FALSE(Within_Exponent_Limits(5, 4, 2));
    // A prime beyond P(N) is allowed only when k > N.
    EXPECT_FALSE(Within_Exponent_Limits(31, 16, 10));
    EXPECT_TRUE(Within_Exponent_Limits(31, 16, 11));
    EXPECT_THROW(Within_Exponent_Limits(0, 1, 10), CONSTRAINT_ERROR);
}

TEST_F(Harmonicity_Test, OddPartsAndMultiplicity) {
    EXPECT_EQ(Odd_Part(12), 3);
    EXPECT_EQ(Odd_Part(1), 1);
    EXPECT_THROW(Odd_Part(0), CONSTRAINT_ERROR);
    // Zero has no odd part; this variant counts it as 1, which lets Odd_Parts(12, 0) below give 3,
    // 1 and the limit 3. Negative numbers are still refused.
    EXPECT_EQ(Odd_Part_Or_One(0), 1);
    EXPECT_THROW(Odd_Part_Or_One(-2), CONSTRAINT_ERROR);
    EXPECT_EQ(Three_Free_Part(54), 2);
    // 162 = 3**4 * 2, so four divisions leave 2.
    EXPECT_EQ(Multiplicity(3, 162).Count, 4);
    EXPECT_EQ(Multiplicity(3, 162).Rest, 2);
    EXPECT_EQ(Multiplicity(5, 7).Count, 0);
    EXPECT_THROW(Multiplicity(3, 0), CONSTRAINT_ERROR);
    const Odd_Parts_Result r = Odd_Parts(12, 0);
    EXPECT_EQ(r.Numerator, 3);
    EXPECT_EQ(r.Denominator, 1);
    EXPECT_EQ(r.Limit, 3);
}

TEST_F(Harmonicity_Test, Factorisation) {
    // The fill value 7 shows that every slot is overwritten, including those of primes that do not
    // occur.
    Indexed_Vector<int32_t> e(1, 5, 7);
    Factorize_Fixed(360, e);
    EXPECT_EQ(e, (Indexed_Vector<int32_t>(1, {3, 2, 1, 0, 0})));
    Factorize_Fixed(1, e);
    EXPECT_EQ(e, (Indexed_Vector<int32_t>(1, {0, 0, 0, 0, 0})));
    Indexed_Vector<int32_t> all(1, Fixed_Count);
    Factorize_Fixed(1163 * 2, all);
    EXPECT_EQ(all(1), 1);
    EXPECT_EQ(all(192), 1);
    EXPECT_THROW(Factorize_Fixed(1171, all), PRIME_ERROR);
    EXPECT_THROW(Factorize_Fixed(13, e), CONSTRAINT_ERROR);  // 13 = F(6) lies beyond the range

    Indexed_Vector<int32_t> x(1, 4);
    // 567/880 = 2**-4 * 3**4 * 5**-1 * 7/11. Only the primes 1 to 3 are divided out, so 7 and 11
    // stay in the rest instead of raising an error.
    const Scale_Math::Ratio_Rest rest = Factorize_Over_Table(81 * 7, 80 * 11, x, 1, 3);
    EXPECT_EQ(x(1), -4);
    EXPECT_EQ(x(2), 4);
    EXPECT_EQ(x(3), -1);
    EXPECT_EQ(rest.Numerator, 7);
    EXPECT_EQ(rest.Denominator, 11);
    EXPECT_THROW(Factorize_Over_Table(3, 2, x, 0, 3), ARGUMENT_ERROR);
    EXPECT_THROW(Factorize_Over_Table(3, 2, x, 1, 193), ARGUMENT_ERROR);
}

TEST_F(Harmonicity_Test, PrimeAndOddLimits) {
    EXPECT_EQ(Largest_Prime_Factor(1), 1);
    EXPECT_EQ(Largest_Prime_Factor(98), 7);
    EXPECT_EQ(Ratio_Prime_Limit(1, 1), 1);
    EXPECT_EQ(Ratio_Prime_Limit(15, 14), 7);
    EXPECT_THROW(Ratio_Prime_Limit(-3, 2), CONSTRAINT_ERROR);
    EXPECT_EQ(Ratio_Odd_Limit(0, 12), 3);
    EXPECT_EQ(Ratio_Odd_Limit(15, 8), 15);
    EXPECT_TRUE(Ratio_Within_Limit(15, 14, 7));
    EXPECT_FALSE(Ratio_Within_Limit(15, 14, 5));
    EXPECT_EQ(Pitches_Prime_Limit(Scale_Bounded::To_Array(Scale_Text::Make("9/8 700.0 7/4 2/1"))), 7);
    EXPECT_EQ(Pitches_Prime_Limit(Scale_Bounded::To_Array(Scale_Text::Make("700.0"))), 1);
    EXPECT_EQ(Pitches_Prime_Limit(Scale_Bounded::Pitch_Array(1, 0)), 1);
}

TEST_F(Harmonicity_Test, Divisibility) {
    EXPECT_TRUE(Ratio_Divisible(3, 5, 10, 9));
    EXPECT_FALSE(Ratio_Divisible(3, 5, 10, 7));
    EXPECT_FALSE(Ratio_Divisible(0, 5, 10, 9));
    // -1 stands for any divisor. A 0 in the first place makes the answer false, but in the second
    // place it throws.
    EXPECT_TRUE(Ratio_Divisible(-1, -1, 10, 9));
    EXPECT_TRUE(Ratio_Divisible(-1, 5, 9, 10));
    EXPECT_FALSE(Ratio_Divisible(-1, 7, 9, 10));
    EXPECT_TRUE(Ratio_Divisible(3, -1, 10, 9));
    EXPECT_THROW(Ratio_Divisible(3, 0, 10, 9), CONSTRAINT_ERROR);
    EXPECT_TRUE(Divides_Either(3, 10, 9));
    EXPECT_FALSE(Divides_Either(3, 10, 7));
    const Scale_Bounded::Pitch_Array pitches = Scale_Bounded::To_Array(Scale_Text::Make("700.0 10/9 2/1"));
    // One pitch that meets both divisors is enough: 10/9 does, though 700.0 and 2/1 do not.
    EXPECT_TRUE(Pitches_Divisible(3, 5, pitches));
    EXPECT_FALSE(Pitches_Divisible(7, -1, pitches));
    EXPECT_FALSE(Pitches_Divisible(0, -1, pitches));
    // With no pitches there is nothing to qualify, so even two open divisors give false.
    EXPECT_FALSE(Pitches_Divisible(-1, -1, Scale_Bounded::Pitch_Array(1, 0)));
}

// One table of the measures of single ratios; the values follow from the formulas.
TEST_F(Harmonicity_Test, MeasuresOfOneRatio) {
    EXPECT_EQ(Gradus(1, 1), 1);
    EXPECT_EQ(Gradus(3, 2), 4);
    EXPECT_EQ(Gradus(5, 4), 7);
    EXPECT_EQ(Gradus(9, 8), 8);
    EXPECT_EQ(Gradus(16, 15), 11);
    // One plus the sum of p - 1 over all prime factors: 45/32 gives 1 + 2 + 2 + 4 + 5 * 1 = 14.
    EXPECT_EQ(Gradus(45, 32), 14);

    EXPECT_NEAR(Tenney_Norm(5, 4, 1), 4.321928, 1e-6);  // log2 20
    EXPECT_NEAR(Tenney_Norm(5, 4, 1), std::log2(20.0), 1e-12);
    EXPECT_NEAR(Tenney_Norm(3, 2, 1), 2.584963, 1e-6);
    EXPECT_NEAR(Tenney_Norm(9, 8, 1), std::log2(72.0), 1e-12);
    EXPECT_EQ(Tenney_Norm(1, 1, 1), 0.0);
    // The third argument is the power of the norm. For 5/4 the term of the prime 2 is 2 * log2 2 =
    // 2, hence 4 here and 8 with power 3.
    EXPECT_NEAR(Tenney_Norm(5, 4, 2), std::sqrt(4.0 + std::pow(std::log2(5.0), 2)), 1e-12);
    EXPECT_NEAR(Tenney_Norm(5, 4, 3), std::cbrt(8.0 + std::pow(std::log2(5.0), 3)), 1e-12);
    EXPECT_NEAR(Tenney_Distance(5, 4), 1.301030, 1e-6);
    EXPECT_THROW(Tenney_Distance(0, 1), ARGUMENT_ERROR);

    EXPECT_DOUBLE_EQ(Weighted_Harmonicity(3, 2), 3.0 / 11.0);
    // The size is 1 / (2 * 1 + 8/3) = 3/14; the sign is that of 2 - 8/3, the same sum taken with
    // signed exponents.
    EXPECT_DOUBLE_EQ(Weighted_Harmonicity(4, 3), -3.0 / 14.0);
    EXPECT_DOUBLE_EQ(Weighted_Harmonicity(5, 4), 1.0 / 8.4);
    EXPECT_EQ(Weighted_Harmonicity(2, 1), 1.0);
    // The weighted sum is 0 here, and the largest double takes the place of an infinite result.
    EXPECT_EQ(Weighted_Harmonicity(1, 1), 1.7976931348623157e308);
    EXPECT_THROW(Weighted_Harmonicity(31, 30), PRIME_ERROR);
    EXPECT_THROW(Weighted_Harmonicity(0, 1), ARGUMENT_ERROR);

    EXPECT_EQ(Fusc(0), 0);
    EXPECT_EQ(Fusc(1), 1);
    EXPECT_EQ(Fusc(5), 3);
    EXPECT_EQ(Fusc_Sum(1, 1), 1);
    EXPECT_EQ(Fusc_Sum(5, 4), 3);
    EXPECT_EQ(Perry(1, 1), 0);
    EXPECT_EQ(Perry(5, 4), 5);
    EXPECT_EQ(Perry(7, 1), 4);
    EXPECT_EQ(Vogel(9, 8), 9);
    EXPECT_EQ(Wilson(1, 1), 0);
    // Odd prime factors are added with multiplicity, 3 + 3; the three 2s do not count.
    // Factor_Count below does count them, 2 + 3 = 5.
    EXPECT_EQ(Wilson(9, 8), 6);
    EXPECT_EQ(Rectangular(9, 8), 2);
    EXPECT_EQ(Factor_Count(9, 8), 5);
    EXPECT_EQ(Factor_Count(1, 1), 0);
    EXPECT_EQ(Triangular(9, 8), 2);
    EXPECT_EQ(Triangular(15, 8), 2);
    // Exponents on the same side add up, as in 15/8 with 2; on opposite sides the larger side
    // counts, as in 5/3 with 1. Powers of 2 are left out.
    EXPECT_EQ(Triangular(5, 3), 1);
    EXPECT_EQ(Triangular(1, 1), 0);
    EXPECT_EQ(Triangular(1024, 1), 0);
    EXPECT_NEAR(Triangular_Log(5, 3), std::log2(5.0), 1e-12);
    EXPECT_NEAR(Triangular_Log(15, 8), std::log2(5.0) + std::log2(3.0), 1e-12);
    EXPECT_EQ(Triangular_Log(1, 1), 0.0);
    EXPECT_EQ(Triangular_Log(1, 512), 0.0);

    EXPECT_DOUBLE_EQ(Sullivan(2, 1), 1.5);
    // 16/15: r = 0.9375 lies on the first branch, s - r.
    EXPECT_DOUBLE_EQ(Sullivan(16, 15), (1.0 / 15 + 1.0 / 16 + 2.0 - 0.9375) / 2.0);
    // 17/16 lies on the second.
    EXPECT_DOUBLE_EQ(Sullivan(17, 16), (1.0 / 16 + 1.0 / 17 + 2.0 - 15.0 + 15.0 * 16.0 / 17.0) / 2.0);
    EXPECT_THROW(Sullivan(0, 1), ARGUMENT_ERROR);

    EXPECT_EQ(Doremi(2, 1), 1.0);
    EXPECT_THROW(Doremi(1, 1), ARGUMENT_ERROR);
    // For 2/1 both logarithms are 0, and the largest float stands for the undefined quotient. For
    // 11/8 it is log2(11 - 8) / log2(8).
    EXPECT_EQ(Epimericity(2, 1), 3.4028234663852886e38);
    EXPECT_DOUBLE_EQ(Epimericity(9, 8), 0.0);
    EXPECT_DOUBLE_EQ(Epimericity(11, 8), std::log2(3.0) / 3.0);

    EXPECT_DOUBLE_EQ(Harmonic_Mean(3, 2), 2.4);
    EXPECT_DOUBLE_EQ(Mann_Distance(3, 2), 2.5);
    EXPECT_DOUBLE_EQ(Geometric_Mean(9, 4), 6.0);
    EXPECT_DOUBLE_EQ(Odd_Product(15, 8), 15.0);
    EXPECT_DOUBLE_EQ(Bp_Complexity(35, 24), 35.0);
    EXPECT_DOUBLE_EQ(Expressibility(15, 8), std::log10(15.0));
    EXPECT_DOUBLE_EQ(Rhsm(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(Weil_Height(3, 2), std::log10(3.0));
    EXPECT_DOUBLE_EQ(Vector_Length(15, 8), std::sqrt(2.0));
    // The flag brings the prime 2 in: 15/8 has exponents -3, 1, 1, so 9 + 1 + 1 = 11 rather than
    // 2.
    EXPECT_DOUBLE_EQ(Vector_Length(15, 8, true), std::sqrt(11.0));
}

TEST_F(Harmonicity_Test, VectorHarmonicity) {
    const Indexed_Vector<int32_t> v(1, {-1, 1});  // 3/2
    EXPECT_DOUBLE_EQ(Vector_Harmonicity(v), 3.0 / 11.0);
    const Indexed_Vector<int32_t> none(1, {0, 0});
    EXPECT_EQ(Vector_Harmonicity(none), 1.7976931348623157e308);
    const Indexed_Vector<int32_t> beyond(1, 11, 0);
    // Eleven entries exceed the ten configured primes, and this is refused although every exponent
    // is 0.
    EXPECT_THROW(Vector_Harmonicity(beyond), PRIME_ERROR);
}
