/*
 * Checks the arithmetic, rounding, comparison, approximation and text conversion of 32-bit
 * fractions, with most of the weight on the edges of the 32-bit range. Operands are mostly built
 * in reduced form through the library's own constructor, and brace-built values stand in where
 * that constructor would refuse or reduce them. Tables of cases drive the larger tests, and the
 * failing calls are matched by exception type and often by the place number in the message too.
 * The same place number under two operations therefore pins that they fail at a shared step, so
 * moving a check in the library changes expectations here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/rational_math_lib.hpp"
#include "support/error_matchers.hpp"
#include "support/rational_print.hpp"

using namespace Rational_Math_Lib;

namespace {

constexpr int32_t Max_Int = 2147483647;
// Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that literal
// would give a wider type.
constexpr int32_t Min_Int = -2147483647 - 1;
const double Pi = 3.141592653589793;

// Goes through Make, so the result is reduced and its sign sits on the numerator. It cannot
// produce a numerator of Min_Int, which Make refuses; the tests write Rational{Min_Int, 1} for
// that.
Rational R(int32_t n, int32_t d = 1) { return Make(n, d); }
std::string Point(int n) { return "rational_math_lib:" + std::to_string(n); }

}  // namespace

TEST(Rational, MakeReducesAndMovesTheSign) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The braces skip Make, so the expected value is the stored form itself: 6/-4 loses the factor
    // 2 and becomes -3/2.
    EXPECT_EQ(Make(6, -4), (Rational{-3, 2}));
    EXPECT_EQ(Make(-6, -4), (Rational{3, 2}));
    EXPECT_EQ(Make(0, -5), (Rational{0, 1}));
    EXPECT_EQ(Make(Max_Int, Max_Int), (Rational{1, 1}));
    EXPECT_ORVEL_ERROR(Make(1, 0), Math_Exceptions::ARGUMENT_ERROR, Point(43));
    // Min_Int has no positive counterpart in 32 bits, and it is refused in either place, even over
    // 1 where no sign has to move. The error is CONSTRAINT_ERROR, not the ARGUMENT_ERROR of a zero
    // denominator.
    EXPECT_THROW(Make(Min_Int, 1), CONSTRAINT_ERROR);
    EXPECT_THROW(Make(1, Min_Int), CONSTRAINT_ERROR);
}

TEST(Rational, ConversionsAndAccess) {
    EXPECT_EQ(To_Rational(-7), (Rational{-7, 1}));
    EXPECT_EQ(To_Integer(R(12)), 12);
    EXPECT_ORVEL_ERROR(To_Integer(R(1, 2)), Math_Exceptions::ARGUMENT_ERROR, Point(65));
    EXPECT_DOUBLE_EQ(To_Long_Float(R(3, 2)), 1.5);
    EXPECT_FLOAT_EQ(To_Float(R(-1, 4)), -0.25f);
    EXPECT_EQ(Max_Term(R(3, 2)), 3);
    EXPECT_EQ(Min_Term(R(3, 2)), 2);
    // The terms are compared with their signs, not by magnitude: for -3/2 the larger of -3 and 2
    // is 2.
    EXPECT_EQ(Max_Term(R(-3, 2)), 2);
    EXPECT_EQ(Sign(R(-3, 2)), -1);
    EXPECT_EQ(Sign(R(0)), 0);
    EXPECT_EQ(Sign(R(1, 9)), 1);
    // The second argument is the amount by which the numerator exceeds the denominator: 4 - 3 = 1
    // here, 5 - 3 = 2 below.
    EXPECT_TRUE(Is_Superparticular(R(4, 3), 1));
    EXPECT_TRUE(Is_Superparticular(R(5, 3), 2));
    EXPECT_FALSE(Is_Superparticular(R(5, 3), 1));
    // The difference 1 - 2147483647 would fit in 32 bits, but 2147483647 + 1 does not. The
    // expected error pins the form that adds to the denominator.
    EXPECT_THROW(Is_Superparticular(R(1, Max_Int), 1), CONSTRAINT_ERROR);
    EXPECT_TRUE(Is_Integer(R(4, 2)));
    EXPECT_TRUE(Is_Non_Negative(R(0)));
    EXPECT_FALSE(Is_Positive(R(0)));
}

// Each arithmetic operation: results, and its overflow with its own message.
TEST(Rational, BinaryArithmetic) {
    using Op = std::function<Rational(Rational, Rational)>;
    struct Case { const char* name; Op op; Rational a, b, result; };
    // The gcd rows have denominators with a common factor: -5/12 + 1/18 is -15/36 + 2/36 = -13/36.
    // The crosswise rows have a small result although a plain product such as 2147483647 * 65536
    // leaves 32 bits. A sum may reach -2**31 even though Make does not accept it as input.
    const Case cases[] = {
        {"add coprime", Add, R(1, 2), R(1, 3), R(5, 6)},
        {"add gcd path", Add, R(1, 6), R(1, 3), R(1, 2)},
        {"add to zero", Add, R(1, 2), R(-1, 2), R(0)},
        {"add integers to -2**31", Add, R(-1073741824), R(-1073741824), Rational{Min_Int, 1}},
        {"add gcd path negative", Add, R(-5, 12), R(1, 18), R(-13, 36)},
        {"subtract", Subtract, R(1, 2), R(1, 2), R(0)},
        {"subtract gcd path", Subtract, R(1, 4), R(1, 6), R(1, 12)},
        {"subtract below zero", Subtract, R(1, 2), R(3, 4), R(-1, 4)},
        {"multiply", Multiply, R(2, 3), R(3, 4), R(1, 2)},
        {"multiply by zero", Multiply, R(2, 3), R(0), R(0)},
        {"zero times", Multiply, R(0), R(2, 3), R(0)},
        {"multiply large crosswise", Multiply, R(Max_Int, 65536), R(65536, Max_Int), R(1)},
        {"divide", Divide, R(-1, 2), R(-1, 3), R(3, 2)},
        {"divide negative divisor", Divide, R(1, 2), R(-3, 4), R(-2, 3)},
        {"divide zero", Divide, R(0), R(-3, 4), R(0)},
        {"divide large crosswise", Divide, R(Max_Int, 3), R(Max_Int, 6), R(2)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.op(c.a, c.b), c.result) << c.name;

    struct Overflow { const char* name; Op op; Rational a, b; int point; };
    // In two rows the reduced result would fit, yet an error is expected: 2147483647/2 twice sums
    // to 2147483647, and -2**31 times 1/3 is -2147483648/3. Elsewhere the result itself is too
    // large, as with 65536 * 65537 = 4295032832 for a denominator.
    const Overflow overflows[] = {
        {"add denominators", Add, R(1, 65536), R(1, 65537), 144},
        {"add numerators", Add, R(Max_Int), R(1), 144},
        {"add gcd path", Add, R(Max_Int, 2), R(Max_Int, 2), 144},
        {"add -2**31 operand", Add, Rational{Min_Int, 1}, R(1, 2), 144},
        {"subtract", Subtract, R(1, 65536), R(1, 65537), 171},
        {"subtract numerators", Subtract, R(Min_Int + 1), R(2), 171},
        {"multiply", Multiply, R(65536), R(65536), 197},
        {"multiply denominators", Multiply, R(1, 65536), R(1, 65537), 197},
        {"multiply -2**31", Multiply, Rational{Min_Int, 1}, R(1, 3), 197},
        {"divide", Divide, R(65536), R(1, 65536), 237},
    };
    for (const Overflow& c : overflows) {
        SCOPED_TRACE(c.name);
        EXPECT_ORVEL_ERROR(c.op(c.a, c.b), Math_Exceptions::COMPUTE_ERROR, Point(c.point));
    }
    // A zero divisor is an ARGUMENT_ERROR with its own place, kept apart from the COMPUTE_ERROR of
    // an overflow.
    EXPECT_ORVEL_ERROR(Divide(R(1, 2), R(0)), Math_Exceptions::ARGUMENT_ERROR, Point(224));
}

TEST(Rational, IntegerArithmetic) {
    EXPECT_EQ(Multiply_Integer(4, R(3, 8)), R(3, 2));
    EXPECT_EQ(Multiply_By_Integer(R(3, 8), -4), R(-3, 2));
    EXPECT_EQ(Multiply_Integer(0, R(3, 8)), R(0));
    // Both argument orders must fail at the same place, since 65536 * 65536 = 2**32 either way.
    EXPECT_ORVEL_ERROR(Multiply_Integer(65536, R(65536)), Math_Exceptions::COMPUTE_ERROR, Point(211));
    EXPECT_ORVEL_ERROR(Multiply_By_Integer(R(65536), 65536), Math_Exceptions::COMPUTE_ERROR, Point(211));

    EXPECT_EQ(Divide_Integer_By(3, R(-9, 4)), R(-4, 3));
    EXPECT_EQ(Divide_Integer_By(0, R(-9, 4)), R(0));
    EXPECT_ORVEL_ERROR(Divide_Integer_By(1, R(0)), Math_Exceptions::ARGUMENT_ERROR, Point(245));
    EXPECT_ORVEL_ERROR(Divide_Integer_By(65536, R(1, 65536)), Math_Exceptions::COMPUTE_ERROR, Point(254));

    // The integer goes into the denominator and its sign moves up: 3/4 over -6 is -3/24 = -1/8.
    EXPECT_EQ(Divide_By_Integer(R(3, 4), -6), R(-1, 8));
    EXPECT_EQ(Divide_By_Integer(R(0), -6), R(0));
    EXPECT_ORVEL_ERROR(Divide_By_Integer(R(1, 2), 0), Math_Exceptions::ARGUMENT_ERROR, Point(262));
    EXPECT_ORVEL_ERROR(Divide_By_Integer(R(1, 65536), 65536), Math_Exceptions::COMPUTE_ERROR, Point(272));
}

TEST(Rational, NegationReciprocalAndTheLowestNumerator) {
    // Its negative, 2147483648, fits neither as a numerator nor as a denominator, so negation,
    // absolute value and reciprocal all raise CONSTRAINT_ERROR on it.
    const Rational lowest{Min_Int, 1};
    EXPECT_EQ(Negate(R(-3, 2)), R(3, 2));
    EXPECT_EQ(Absolute(R(-3, 2)), R(3, 2));
    EXPECT_EQ(Reciprocal(R(-3, 2)), R(-2, 3));
    EXPECT_EQ(Reciprocal(R(1, Max_Int)), R(Max_Int));
    EXPECT_EQ(Reciprocal_Of_Integer(-4), R(-1, 4));
    EXPECT_THROW(Negate(lowest), CONSTRAINT_ERROR);
    EXPECT_THROW(Absolute(lowest), CONSTRAINT_ERROR);
    EXPECT_THROW(Reciprocal(lowest), CONSTRAINT_ERROR);
    EXPECT_THROW(Reciprocal_Of_Integer(Min_Int), CONSTRAINT_ERROR);
    EXPECT_ORVEL_ERROR(Reciprocal(R(0)), Math_Exceptions::ARGUMENT_ERROR, Point(353));
    EXPECT_ORVEL_ERROR(Reciprocal_Of_Integer(0), Math_Exceptions::ARGUMENT_ERROR, Point(366));
}

// Try_Power answers as Power does, and nothing exactly where Power raises COMPUTE_ERROR: the
// bases and exponents around the 32-bit edges, both signs.
TEST(Rational, TryPowerAsPower) {
    // Several terms are pairs on both sides of a limit: 46340 squared is 2147395600 and fits,
    // 46341 squared is 2147488281 and does not; 1290 cubed fits and 1291 cubed does not.
    const int32_t terms[] = {1, 2, 3, 7, 10, 46340, 46341, 65535, 65536, 1290, 1291, Max_Int, Min_Int + 1, Min_Int};
    const int32_t exponents[] = {0, 1, 2, 3, 4, 9, 10, 15, 16, 30, 31, 32, 100, Max_Int, -1, -2, -3, -30, -31, -32, Min_Int + 1, Min_Int};
    int32_t exact = 0, beyond = 0;
    for (const int32_t numerator : terms)
        for (const int32_t sign : {1, -1})
            for (const int32_t denominator : {1, 2, 3, 1290, Max_Int}) {
                // Negating Min_Int would overflow a signed int, which is undefined behaviour in
                // this test itself.
                if (numerator == Min_Int && sign == -1) continue;
                // The braces do not reduce, so bases such as 2/2 or 10/2 are tried as they stand,
                // and Min_Int is possible as a numerator.
                const Rational r{sign * numerator, denominator};
                for (const int32_t e : exponents) {
                    // Stays empty when Power raises COMPUTE_ERROR. Another exception type is not
                    // caught below and fails the test.
                    std::optional<Rational> expected;
                    try {
                        expected = Power(r, e);
                    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
                    }
                    EXPECT_EQ(Try_Power(r, e), expected) << r.Numerator << "/" << r.Denominator << " ** " << e;
                    ++(expected ? exact : beyond);
                }
            }
    // Guards against a sweep that agrees trivially: of the 27 * 5 * 22 = 2970 comparisons, both
    // the answered and the empty ones must be well represented.
    EXPECT_GT(exact, 200);
    EXPECT_GT(beyond, 200);
    EXPECT_EQ(Try_Power(R(0), 5), R(0));
    // Zero to a negative power is not answered with an empty result: it still raises, at the same
    // place as Reciprocal of zero.
    EXPECT_ORVEL_ERROR(Try_Power(R(0), -1), Math_Exceptions::ARGUMENT_ERROR, Point(353));
}

TEST(Rational, Powers) {
    // A negative exponent inverts the base: (2/3) ** -2 = (3/2) ** 2 = 9/4.
    EXPECT_EQ(Power(R(2, 3), -2), R(9, 4));
    EXPECT_EQ(Power(R(-2, 3), -3), R(-27, 8));
    EXPECT_EQ(Power(R(-2, 3), 2), R(4, 9));
    EXPECT_EQ(Power(R(0), 0), R(1));
    EXPECT_EQ(Power(R(-7, 5), 0), R(1));
    EXPECT_EQ(Power(R(2), 30), R(1073741824));
    // -2**31 fits as a numerator while +2**31 does not, so the same exponent succeeds for -2 and
    // fails for 2 below.
    EXPECT_EQ(Power(R(-2), 31), (Rational{Min_Int, 1}));
    EXPECT_EQ(Power(R(1, 2), 30), R(1, 1073741824));
    EXPECT_EQ(Power(R(1), Min_Int + 1), R(1));
    EXPECT_ORVEL_ERROR(Power(R(0), -1), Math_Exceptions::ARGUMENT_ERROR, Point(353));
    EXPECT_ORVEL_ERROR(Power(R(2), 31), Math_Exceptions::COMPUTE_ERROR, Point(314));
    EXPECT_ORVEL_ERROR(Power(R(3, 2), Min_Int), Math_Exceptions::COMPUTE_ERROR, Point(314));

    EXPECT_EQ(Power_Of_Integer(-2, -3), R(-1, 8));
    EXPECT_EQ(Power_Of_Integer(3, 4), R(81));
    EXPECT_EQ(Power_Of_Integer(0, 0), R(1));
    EXPECT_ORVEL_ERROR(Power_Of_Integer(0, -1), Math_Exceptions::ARGUMENT_ERROR, Point(353));
    EXPECT_ORVEL_ERROR(Power_Of_Integer(2, Min_Int), Math_Exceptions::COMPUTE_ERROR, Point(329));
    // The result would be -1/2147483648, and that denominator is one too large, although (-2) **
    // 31 itself fits.
    EXPECT_ORVEL_ERROR(Power_Of_Integer(-2, -31), Math_Exceptions::COMPUTE_ERROR, Point(329));
    EXPECT_ORVEL_ERROR(Power_Of_Integer(10, 10), Math_Exceptions::COMPUTE_ERROR, Point(329));

    // The last two arguments are the exponent's numerator and the root: the square root of 4/9 is
    // 2/3, and its cube is 8/27.
    EXPECT_EQ(Rational_Power(R(4, 9), 3, 2), R(8, 27));
    EXPECT_EQ(Rational_Power(R(8, 27), -2, 3), R(9, 4));
    EXPECT_EQ(Rational_Power(R(0), 1, 3), R(0));
    EXPECT_ORVEL_ERROR(Rational_Power(R(2), 1, 2), Math_Exceptions::ARGUMENT_ERROR, Point(344));
    // A negative base is refused even where a rational root exists, here -2.
    EXPECT_ORVEL_ERROR(Rational_Power(R(-8), 1, 3), Math_Exceptions::ARGUMENT_ERROR, Point(344));
    EXPECT_ORVEL_ERROR(Rational_Power(R(0), -1, 2), Math_Exceptions::ARGUMENT_ERROR, Point(344));
    EXPECT_ORVEL_ERROR(Rational_Power(R(4), 1, 0), Math_Exceptions::COMPUTE_ERROR, Point(346));
    // The root 2 is found first; raising it to 32 then overflows, so the error carries the place
    // of Power.
    EXPECT_ORVEL_ERROR(Rational_Power(R(4), 32, 2), Math_Exceptions::COMPUTE_ERROR, Point(314));
}

TEST(Rational, Mediant) {
    EXPECT_EQ(Mediant(R(1, 2), R(2, 3)), R(3, 5));
    EXPECT_EQ(Mediant(R(1, 3), R(1, 1)), R(1, 2));
    EXPECT_EQ(Mediant(R(-1, 2), R(1, 2)), R(0));
    // Numerators and denominators are added separately: 2147483648/2 has a numerator beyond 32
    // bits but reduces to 1073741824. In the failing case below, 2147483649/2 has no common factor
    // to bring it back.
    EXPECT_EQ(Mediant(R(Max_Int), R(1)), R(1073741824));
    EXPECT_EQ(Mediant(R(-1073741824), R(-1073741824)), R(-1073741824));
    EXPECT_ORVEL_ERROR(Mediant(R(Max_Int), R(2)), Math_Exceptions::COMPUTE_ERROR, Point(438));
}

TEST(Rational, RoundingToIntegers) {
    struct Case { Rational r; int32_t floor, ceiling, round, truncate; };
    // Columns are floor, ceiling, round, truncate. Halves round upwards, not away from zero: -1/2
    // gives 0, -7/2 gives -3 and 1/2 gives 1. Truncate drops the fraction towards zero, so it
    // differs from floor for negative fractions.
    const Case cases[] = {
        {R(-1, 2), -1, 0, 0, 0},   {R(1, 2), 0, 1, 1, 0},    {R(-3, 2), -2, -1, -1, -1},
        {R(5, 3), 1, 2, 2, 1},     {R(-7, 2), -4, -3, -3, -3}, {R(4), 4, 4, 4, 4},
        {R(-4), -4, -4, -4, -4},   {R(0), 0, 0, 0, 0},       {R(-5, 3), -2, -1, -2, -1},
        {R(Max_Int, 2), 1073741823, 1073741824, 1073741824, 1073741823},
        {Rational{Min_Int, 1}, Min_Int, Min_Int, Min_Int, Min_Int},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Floor(c.r), c.floor) << c.r.Numerator << "/" << c.r.Denominator;
        EXPECT_EQ(Ceiling(c.r), c.ceiling) << c.r.Numerator << "/" << c.r.Denominator;
        EXPECT_EQ(Round(c.r), c.round) << c.r.Numerator << "/" << c.r.Denominator;
        EXPECT_EQ(Truncate(c.r), c.truncate) << c.r.Numerator << "/" << c.r.Denominator;
    }
}

TEST(Rational, ComparisonsAreExactBeyondThirtyTwoBits) {
    // Cross products beyond 32 bits.
    EXPECT_TRUE(Less(R(Max_Int, 2), R(2147483646)));
    // Two values that one double cannot tell apart: 2147483646/2147483647 < 2147483645/2147483646
    // is false, and the neighbours differ by about 2**-62.
    const Rational a = R(2147483645, 2147483646), b = R(2147483646, 2147483647);
    EXPECT_TRUE(Less(a, b));
    EXPECT_FALSE(Less(b, a));
    EXPECT_TRUE(Less_Or_Equal(a, b));
    EXPECT_TRUE(Greater(b, a));
    EXPECT_TRUE(Greater_Or_Equal(b, a));
    EXPECT_TRUE(Less_Or_Equal(a, a));
    EXPECT_FALSE(Less(a, a));
    EXPECT_TRUE(Greater_Or_Equal(a, a));
    EXPECT_EQ(Maximum(a, b), b);
    EXPECT_EQ(Minimum(a, b), a);
    EXPECT_EQ(Maximum(b, a), b);
    EXPECT_TRUE(R(-1, 2) < R(-1, 3));
    EXPECT_TRUE((Rational{Min_Int, 1} < R(-Max_Int, 1)));
    EXPECT_TRUE(R(1, Max_Int) > R(0));
}

TEST(Rational, RemainderAndModulo) {
    struct Case { Rational a, b, rem, mod; };
    // A nonzero remainder takes the sign of the dividend, a nonzero modulo that of the divisor:
    // -7/2 by 1 leaves -7/2 + 3 = -1/2 or -7/2 + 4 = 1/2.
    const Case cases[] = {
        {R(7, 2), R(1), R(1, 2), R(1, 2)},
        {R(-7, 2), R(1), R(-1, 2), R(1, 2)},
        {R(7, 2), R(-1), R(1, 2), R(-1, 2)},
        {R(-7, 2), R(-3, 2), R(-1, 2), R(-1, 2)},
        {R(3), R(3, 2), R(0), R(0)},
        {R(5, 4), R(2, 3), R(7, 12), R(7, 12)},
        {R(Max_Int), R(1, Max_Int), R(0), R(0)},  // the quotient alone would overflow
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Remainder(c.a, c.b), c.rem);
        EXPECT_EQ(Modulo(c.a, c.b), c.mod);
    }
    // Unlike Divide, a zero divisor here is a COMPUTE_ERROR, at the same place as an overflow.
    EXPECT_ORVEL_ERROR(Remainder(R(1), R(0)), Math_Exceptions::COMPUTE_ERROR, Point(284));
    EXPECT_ORVEL_ERROR(Modulo(R(1), R(0)), Math_Exceptions::COMPUTE_ERROR, Point(284));
    EXPECT_ORVEL_ERROR(Remainder(R(1, 65536), R(1, 65537)), Math_Exceptions::COMPUTE_ERROR, Point(284));
}

TEST(Rational, FractionsAndContinuedFractionStep) {
    EXPECT_EQ(Fraction_Part(R(7, 4)), R(3, 4));
    // The fraction is measured up from the floor, so it is not negative: -7/4 - (-2) = 1/4.
    EXPECT_EQ(Fraction_Part(R(-7, 4)), R(1, 4));
    EXPECT_EQ(Fraction_Part(R(-3)), R(0));
    EXPECT_EQ(Fraction_Minus_Half(R(7, 4)), R(1, 4));
    EXPECT_EQ(Fraction_Minus_Half(R(-7, 4)), R(-1, 4));
    // An integer gives 0, not the -1/2 that plain subtraction from its zero fraction would give.
    EXPECT_EQ(Fraction_Minus_Half(R(5)), R(0));
    EXPECT_ORVEL_ERROR(Fraction_Minus_Half(R(1, Max_Int)), Math_Exceptions::COMPUTE_ERROR, Point(171));

    EXPECT_EQ(Continued_Fraction_Step(R(1, 2), 1, 2), R(2, 5));   // 1 / (2 + 1/2)
    EXPECT_EQ(Continued_Fraction_Step(R(2, 3), 3, -1), R(-9));    // 3 / (-1 + 2/3)
    EXPECT_EQ(Continued_Fraction_Step(R(1, 3), 0, 1), R(0));
    // The denominator 2 + (-2) is zero, and this is reported like an overflow, not as a bad
    // argument.
    EXPECT_ORVEL_ERROR(Continued_Fraction_Step(R(-2), 1, 2), Math_Exceptions::COMPUTE_ERROR, Point(452));
    EXPECT_ORVEL_ERROR(Continued_Fraction_Step(R(1, 65536), 65536, 1), Math_Exceptions::COMPUTE_ERROR,
                       Point(452));
}

TEST(Rational, BestApproximations) {
    // max bounds the denominator. When x is itself a fraction within that bound, as -0.5 is, all
    // three results are equal.
    struct Case { double x; int32_t max; Rational nearest, below, above; };
    const Case cases[] = {
        {Pi, 7, R(22, 7), R(3), R(22, 7)},
        {Pi, 100, R(311, 99), R(311, 99), R(22, 7)},
        {Pi, 1000, R(355, 113), R(2818, 897), R(355, 113)},
        {-0.5, 10, R(-1, 2), R(-1, 2), R(-1, 2)},
        {-2.75, 3, R(-8, 3), R(-3), R(-8, 3)},
        {0.0, 5, R(0), R(0), R(0)},
        {0.9, 1, R(1), R(0), R(1)},          // below must not stay unset
        {0.1, 1, R(0), R(0), R(1)},          // above must not stay unset
        {1.0 / 3.0, 2, R(1, 2), R(0), R(1, 2)},
        {2.5, 1, R(3), R(2), R(3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Nearest_Approximation(c.x, c.max), c.nearest) << c.x << " " << c.max;
        EXPECT_EQ(Approximation_Below(c.x, c.max), c.below) << c.x << " " << c.max;
        EXPECT_EQ(Approximation_Above(c.x, c.max), c.above) << c.x << " " << c.max;
    }
    // From below and above the result lies on its side for every bound.
    for (int32_t m = 1; m <= 60; ++m) {
        for (double x : {Pi, -Pi, 0.7071067811865476, 1.4142135623730951, 0.999}) {
            EXPECT_LE(To_Long_Float(Approximation_Below(x, m)), x);
            EXPECT_GE(To_Long_Float(Approximation_Above(x, m)), x);
            EXPECT_LE(Approximation_Below(x, m).Denominator, m);
            EXPECT_LE(Approximation_Above(x, m).Denominator, m);
        }
    }
    EXPECT_ORVEL_ERROR(Nearest_Approximation(3.0e9, 5), Math_Exceptions::COMPUTE_ERROR, Point(595));
    EXPECT_ORVEL_ERROR(Nearest_Approximation(std::nan(""), 5), Math_Exceptions::COMPUTE_ERROR, Point(595));
    EXPECT_ORVEL_ERROR(Approximation_Below(-3.0e9, 5), Math_Exceptions::COMPUTE_ERROR, Point(537));
    EXPECT_ORVEL_ERROR(Approximation_Above(3.0e9, 5), Math_Exceptions::COMPUTE_ERROR, Point(566));
    // The integer part still fits, but the closer half, 2147483647.5, needs the numerator
    // 4294967295. The error carries the place of Add, not the range check of the lines above.
    EXPECT_ORVEL_ERROR(Nearest_Approximation(2147483647.4, 2), Math_Exceptions::COMPUTE_ERROR, Point(144));
    EXPECT_THROW(Nearest_Approximation(1.5, 0), CONSTRAINT_ERROR);
}

TEST(Rational, LogApproximation) {
    EXPECT_EQ(Log_Approximation(1.5, 10), R(3, 2));
    EXPECT_EQ(Log_Approximation(Pi, 7), R(22, 7));
    // The plain nearest fraction with a denominator up to 3 would be 0, which has no logarithm, so
    // the smallest positive one is expected.
    EXPECT_EQ(Log_Approximation(0.01, 3), R(1, 3));  // u = 0 becomes 1
    EXPECT_ORVEL_ERROR(Log_Approximation(-1.0, 5), Math_Exceptions::ARGUMENT_ERROR, Point(606));
    // Zero fails as a computation, at the place used for values that are too large; only the
    // negative input above is an ARGUMENT_ERROR.
    EXPECT_ORVEL_ERROR(Log_Approximation(0.0, 5), Math_Exceptions::COMPUTE_ERROR, Point(624));
    EXPECT_ORVEL_ERROR(Log_Approximation(3.0e9, 5), Math_Exceptions::COMPUTE_ERROR, Point(624));
}

TEST(Rational, Image) {
    struct Case { Rational r; bool mixed; const char* image; };
    // A blank stands where the minus would be, and integers show no denominator. In mixed form the
    // sign is written once and a zero whole part is left out: -2147483648/3 is -(715827882 + 2/3),
    // while -1/2 stays as it is.
    const Case cases[] = {
        {R(5), false, " 5"},        {R(-5), false, "-5"},        {R(3, 4), false, " 3/4"},
        {R(-3, 4), false, "-3/4"},  {R(7, 4), false, " 7/4"},    {R(7, 4), true, " 1 3/4"},
        {R(-7, 4), true, "-1 3/4"}, {R(-1, 2), true, "-1/2"},    {R(0), true, " 0"},
        {R(6), true, " 6"},         {Rational{Min_Int, 1}, false, "-2147483648"},
        {Rational{Min_Int, 3}, true, "-715827882 2/3"},
        {R(Max_Int, 2147483646), true, " 1 1/2147483646"},
    };
    for (const Case& c : cases) EXPECT_EQ(Image(c.r, c.mixed), c.image) << c.image;
}

TEST(Rational, Value) {
    struct Case { const char* text; bool mixed; Rational r; };
    // Text after a complete fraction is ignored, and so is a number before it unless mixed is set:
    // "1 1/2" reads as 1/2 or 3/2. In mixed form the sign covers both parts, so "-1 1/2" is -(1 +
    // 1/2) = -3/2. The result is reduced, with a minus in the denominator moved up.
    const Case cases[] = {
        {" 3/4", false, R(3, 4)},    {"-6/8", false, R(-3, 4)},  {" -6/8", false, R(-3, 4)},
        {"12", false, R(12)},        {"3/4/5", false, R(3, 4)},  {"-5", false, R(-5)},
        {" -5", false, R(-5)},       {"1 1/2", true, R(3, 2)},   {"-1 1/2", true, R(-3, 2)},
        {"1 1/2", false, R(1, 2)},   {"3/4 cents", false, R(3, 4)}, {"3/ 4", false, R(3, 4)},
        {"6/-4", false, R(-3, 2)},   {"  2 3/4", true, R(11, 4)}, {"0 1/2", true, R(1, 2)},
        {"3/4", true, R(3, 4)},      {"16#FF#/2", false, R(255, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.text, c.mixed), c.r) << '"' << c.text << '"';
        // Try_Value takes no mixed flag, so just the plain rows can be compared with it.
        if (!c.mixed) {
            EXPECT_EQ(Try_Value(c.text), std::optional<Rational>(c.r)) << '"' << c.text << '"';
        }
    }
    // The reader that does not raise takes none of the texts that Value refuses.
    for (const char* text : {"/4", "  /4", "3/0", "3/x", "", "3/", "99999999999/2", "x", "3/-0", "1.5/2"})
        EXPECT_EQ(Try_Value(text), std::nullopt) << '"' << text << '"';
    // Each image reads back.
    for (Rational r : {R(3, 4), R(-7, 4), R(5), R(-1, 2), R(Max_Int, 3)})
        for (bool mixed : {false, true}) EXPECT_EQ(Value(Image(r, mixed), mixed), r) << Image(r, mixed);

    EXPECT_ORVEL_ERROR(Value("/4"), Math_Exceptions::LEXICAL_ERROR, Point(727));
    EXPECT_ORVEL_ERROR(Value("  /4"), Math_Exceptions::LEXICAL_ERROR, Point(727));
    // The text itself reads well; the zero denominator is refused at the place of Make, so it is
    // an ARGUMENT_ERROR and not a LEXICAL_ERROR.
    EXPECT_ORVEL_ERROR(Value("3/0"), Math_Exceptions::ARGUMENT_ERROR, Point(43));
    EXPECT_ORVEL_ERROR(Value("1 3/0", true), Math_Exceptions::ARGUMENT_ERROR, Point(43));
    EXPECT_ORVEL_ERROR(Value("3/x"), Math_Exceptions::LEXICAL_ERROR, Point(753));
    EXPECT_ORVEL_ERROR(Value(""), Math_Exceptions::LEXICAL_ERROR, Point(753));
    EXPECT_ORVEL_ERROR(Value("3/"), Math_Exceptions::LEXICAL_ERROR, Point(753));
    // A number too large for 32 bits counts as unreadable text, with the same error as a letter or
    // nothing at all.
    EXPECT_ORVEL_ERROR(Value("99999999999/2"), Math_Exceptions::LEXICAL_ERROR, Point(753));
    // Both parts fit on their own; adding the whole part to the fraction overflows, at the place
    // of Add.
    EXPECT_ORVEL_ERROR(Value("2147483647 2147483647/1", true), Math_Exceptions::COMPUTE_ERROR, Point(144));
}
