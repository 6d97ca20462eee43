/*
 * Exercises arithmetic on a Factor, which is either exact, with a ratio beside its real value, or
 * merely real. Exact operands give an exact result while the ratio fits 32 bits; beyond that the
 * result falls back to a real. Computed reals very close to 1 become the exact one, whereas a
 * decimal number read from text stays real.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/factors.hpp"
#include "support/error_matchers.hpp"
#include "support/rational_print.hpp"

using namespace Factors;
using Rational_Math_Lib::Make;

namespace {

Factor Exact(int32_t n, int32_t d = 1) { return From_Ratio(Make(n, d)); }
// Filling the fields directly bypasses the snapping done by From_Long_Float, so Real(1.0) stays
// inexact.
Factor Real(double x) { return {false, x, {}}; }

void Expect_Exact(Factor f, int32_t n, int32_t d) {
    EXPECT_TRUE(f.Exact);
    EXPECT_EQ(f.Ratio, Make(n, d));
    EXPECT_DOUBLE_EQ(f.Value, static_cast<double>(n) / d);
}

void Expect_Real(Factor f, double x) {
    EXPECT_FALSE(f.Exact);
    // Compared without a tolerance: the fallback must give this very double.
    EXPECT_EQ(f.Value, x);
}

}  // namespace

TEST(Factors, Constants) {
    Expect_Exact(Zero, 0, 1);
    Expect_Exact(One, 1, 1);
    Expect_Exact(Two, 2, 1);
    Expect_Exact(From_Integer(-7), -7, 1);
    EXPECT_EQ(To_Long_Float(Exact(3, 4)), 0.75);
    EXPECT_EQ(To_Rational(Exact(3, 4)), Make(3, 4));
    // 0.75 equals 3/4, yet a real is refused rather than converted to a ratio.
    EXPECT_ORVEL_ERROR(To_Rational(Real(0.75)), Math_Exceptions::ARGUMENT_ERROR, "factors:28");
}

TEST(Factors, ExactArithmeticAndTheRealFallback) {
    Expect_Exact(Multiply(Exact(2, 3), Exact(3, 2)), 1, 1);
    // 65536 * 65536 is 2^32, above the largest 32-bit numerator, 2147483647.
    Expect_Real(Multiply(Exact(65536), Exact(65536)), 4294967296.0);
    Expect_Exact(Subtract(Exact(1, 2), Exact(3, 4)), -1, 4);
    EXPECT_TRUE(Is_Negative(Subtract(Exact(1, 2), Exact(3, 4))));
    Expect_Exact(Add(Exact(1, 6), Exact(1, 3)), 1, 2);
    Expect_Real(Add(Exact(2147483647), Exact(1)), 2147483648.0);
    Expect_Exact(Divide(Exact(3), Exact(-6)), -1, 2);
    // Here the denominator overflows: 65536 * 65537 = 4295032832.
    Expect_Real(Divide(Exact(1, 65536), Exact(65537)), 1.0 / 65536.0 / 65537.0);
    // Mixed kinds compute in reals, and a real result near 1 snaps to the exact one.
    Expect_Real(Multiply(Exact(3, 2), Real(0.5)), 0.75);
    Expect_Exact(Multiply(Exact(2), Real(0.5)), 1, 1);
    Expect_Exact(Subtract(Real(1.5), Real(0.5)), 1, 1);
    // Snapping applies near 1 and not near 0, so this zero stays real.
    Expect_Real(Subtract(Real(1.5), Real(1.5)), 0.0);
}

TEST(Factors, ErrorsOfTheExactStep) {
    // An exact zero divisor raises an error instead of falling back to reals, while the real
    // division below gives infinity.
    EXPECT_ORVEL_ERROR(Divide(One, Zero), Math_Exceptions::ARGUMENT_ERROR, "rational_math_lib:224");
    Factor infinite = Divide(Real(1.0), Real(0.0));
    EXPECT_FALSE(infinite.Exact);
    EXPECT_TRUE(std::isinf(infinite.Value));
    // The rational operations report an operand with the numerator -2147483648 as an overflow,
    // which the reals answer; only negation lets the CONSTRAINT_ERROR pass.
    const Factor lowest = From_Ratio({-2147483647 - 1, 1});
    Expect_Real(Multiply(lowest, Exact(1, 3)), -2147483648.0 / 3.0);
    // The result would need the numerator 2147483648, one more than 32 bits can hold.
    EXPECT_THROW(Negate(lowest), CONSTRAINT_ERROR);
}

TEST(Factors, NegateAndPredicates) {
    Expect_Exact(Negate(Exact(3, 2)), -3, 2);
    Expect_Exact(Negate(Real(-1.0)), 1, 1);
    Expect_Real(Negate(Real(2.5)), -2.5);
    // 2^-51, about 4.4e-16, is close enough to snap and 2^-49, about 1.8e-15, is not; the
    // tolerance lies between them.
    Expect_Exact(From_Long_Float(1.0 + std::ldexp(1.0, -51)), 1, 1);
    Expect_Real(From_Long_Float(1.0 + std::ldexp(1.0, -49)), 1.0 + std::ldexp(1.0, -49));
    EXPECT_TRUE(Is_Zero(Real(1.0e-16)));
    EXPECT_TRUE(Is_Zero(Zero));
    EXPECT_FALSE(Is_Zero(Real(1.0e-15)));
    EXPECT_TRUE(Is_One(One));
    EXPECT_TRUE(Is_One(Real(1.0)));
    EXPECT_FALSE(Is_One(Real(1.0 + std::ldexp(1.0, -49))));
    EXPECT_FALSE(Is_One(Exact(2)));
    EXPECT_TRUE(Is_Exact(One));
    EXPECT_FALSE(Is_Exact(Real(2.0)));
}

TEST(Factors, TextReader) {
    Expect_Exact(Value("3/2"), 3, 2);
    Expect_Exact(Value("1"), 1, 1);
    Expect_Exact(Value(" -6/4"), -3, 2);
    Expect_Real(Value("1.5"), 1.5);
    Expect_Real(Value("1,5"), 1.5);
    Expect_Real(Value("1.0"), 1.0);  // not snapped
    Expect_Real(Value("2.5e-1"), 0.25);
    EXPECT_EQ(Value_To_Long_Float("3/4"), 0.75);
    EXPECT_EQ(Value_To_Long_Float("0.125"), 0.125);
    EXPECT_ORVEL_ERROR(Value("x"), Math_Exceptions::LEXICAL_ERROR, "factors:152");
    EXPECT_ORVEL_ERROR(Value(""), Math_Exceptions::LEXICAL_ERROR, "factors:152");
    EXPECT_ORVEL_ERROR(Value_To_Long_Float("x"), Math_Exceptions::LEXICAL_ERROR, "factors:152");
    // The text reads as a ratio, so the error comes from making the rational and is no
    // LEXICAL_ERROR.
    EXPECT_ORVEL_ERROR(Value("1/0"), Math_Exceptions::ARGUMENT_ERROR, "rational_math_lib:43");
}
