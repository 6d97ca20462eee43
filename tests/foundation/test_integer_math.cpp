/*
 * Checks 32-bit integer arithmetic (divisors, roots, primes, factorisation, totients, factorials)
 * and the prime generators against tables of known answers and independent slow computations.
 * Errors raised through EXPECT_ORVEL_ERROR are checked together with a location text, which Point
 * builds. Factorisation results pass through Factors_Of, which turns a Factor_List into plain
 * vectors that can be compared whole. Inputs cluster at the ends of the range, where intermediate
 * products or negations would overflow. The cancellation test changes the state of Control_C and
 * must switch it off again.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/next_prime.hpp"
#include "support/error_matchers.hpp"

using namespace Integer_Math;

namespace {

// Formed by subtraction because 2147483648 does not fit in a 32-bit int. This value has no
// positive counterpart in 32 bits, which is why several tests single it out.
constexpr int32_t Min_Int = -2147483647 - 1;

// The number is part of the expected text: Point(39) gives "integer_math_lib:39 instantiated at
// integer_math:3".
std::string Point(int n) { return "integer_math_lib:" + std::to_string(n) + " instantiated at integer_math:3"; }

// Parallel vectors: exponents[k] belongs to primes[k], so 360 is {2, 3, 5} with {3, 2, 1}.
struct Factorization {
    std::vector<int32_t> primes, exponents;
};

// Here max is the room in the list for distinct primes. The default is ample: the first nine
// primes multiply to 223092870, and a tenth, 29, would pass the 32-bit range. Errors from
// Factorize reach the caller.
Factorization Factors_Of(int32_t n, int32_t max = 12) {
    Factor_List list(max);
    Factorize(n, list);
    Factorization f;
    for (int32_t k = 0; k < list.Count; ++k) {
        f.primes.push_back(list.Prime[k]);
        f.exponents.push_back(list.Exponent[k]);
    }
    return f;
}

}  // namespace

TEST(IntegerMath, GcdAndLcm) {
    struct Case { int32_t a, b, gcd, lcm; };
    // Gcd drops signs, while Lcm takes the sign of the product: (-4, 6) gives -12 and (-4, -6)
    // gives 12. One zero operand makes the Lcm 0.
    const Case cases[] = {
        {-12, 18, 6, -36}, {12, 18, 6, 36}, {4, 6, 2, 12}, {-4, 6, 2, -12}, {4, -6, 2, -12},
        {-4, -6, 2, 12}, {0, 5, 5, 0}, {5, 0, 5, 0}, {7, 1, 1, 7}, {2147483647, 1, 1, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
        EXPECT_EQ(Lcm(c.a, c.b), c.lcm) << c.a << ", " << c.b;
    }
    EXPECT_EQ(Gcd(0, 0), 0);
    EXPECT_EQ(Gcd(0, -7), 7);
    EXPECT_THROW(Gcd(Min_Int, 2), CONSTRAINT_ERROR);
    EXPECT_THROW(Gcd(2, Min_Int), CONSTRAINT_ERROR);
    // Two zeros are an error, unlike a single one. 65536 and 65537 share no factor, so their
    // multiple is 4295032832, beyond 32 bits.
    EXPECT_ORVEL_ERROR(Lcm(0, 0), Math_Exceptions::COMPUTE_ERROR, Point(137));
    EXPECT_ORVEL_ERROR(Lcm(65536, 65537), Math_Exceptions::COMPUTE_ERROR, Point(137));
    EXPECT_ORVEL_ERROR(Lcm(Min_Int, 2), Math_Exceptions::COMPUTE_ERROR, Point(137));
}

TEST(IntegerMath, GcdAndLcmOfArrays) {
    const std::vector<int32_t> v = {12, -18, 30};
    EXPECT_EQ(Gcd_Of_Array(v), 6);
    EXPECT_EQ(Lcm_Of_Array(std::vector<int32_t>{4, 6, 10}), 60);
    EXPECT_EQ(Gcd_Of_Array(std::vector<int32_t>{-9}), 9);
    EXPECT_THROW(Gcd_Of_Array(std::vector<int32_t>{}), CONSTRAINT_ERROR);
    EXPECT_THROW(Lcm_Of_Array(std::vector<int32_t>{}), CONSTRAINT_ERROR);
    EXPECT_THROW(Gcd_Of_Array(std::vector<int32_t>{4, Min_Int}), CONSTRAINT_ERROR);
    // 65536 and 3 give 196608, which still fits; the multiple of all three does not.
    EXPECT_ORVEL_ERROR(Lcm_Of_Array(std::vector<int32_t>{65536, 3, 65537}), Math_Exceptions::COMPUTE_ERROR,
                       Point(137));
}

TEST(IntegerMath, DividesAndCongruent) {
    EXPECT_TRUE(Divides(3, 12));
    EXPECT_FALSE(Divides(5, 12));
    // The quotient here would be 2147483648, so a plain 32-bit division or remainder by -1
    // overflows.
    EXPECT_TRUE(Divides(-1, Min_Int));
    EXPECT_TRUE(Divides(7, 0));
    EXPECT_THROW(Divides(0, 5), CONSTRAINT_ERROR);
    EXPECT_TRUE(Congruent(-1, 11, 12));
    EXPECT_TRUE(Congruent(1, -11, -12));
    EXPECT_FALSE(Congruent(1, 2, 12));
    // Here the difference Min_Int - 5 overflows as well, besides the division by -1.
    EXPECT_TRUE(Congruent(Min_Int, 5, -1));
    EXPECT_THROW(Congruent(1, 1, 0), CONSTRAINT_ERROR);
}

TEST(IntegerMath, IntegerSquareRoot) {
    struct Case { int32_t n, root; };
    // 46340 is the largest possible root: its square is 2147395600, and 46341 squared already
    // exceeds 2147483647.
    const Case cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {99, 9},
                          {2147395600, 46340}, {2147483647, 46340}};
    for (const Case& c : cases) EXPECT_EQ(Isqrt(c.n), c.root) << c.n;
    EXPECT_ORVEL_ERROR(Isqrt(-1), Math_Exceptions::ARGUMENT_ERROR, Point(159));
}

TEST(IntegerMath, IsSquareAgreesWithIsqrt) {
    for (int32_t n = 0; n < 100000; ++n) {
        int32_t r = Isqrt(n);
        ASSERT_EQ(Is_Square(n), r * r == n) << n;
    }
    for (int32_t r = 46300; r <= 46340; ++r) {
        EXPECT_TRUE(Is_Square(r * r)) << r;
        EXPECT_FALSE(Is_Square(r * r - 1)) << r;
        EXPECT_FALSE(Is_Square(r * r + 1)) << r;
    }
    EXPECT_FALSE(Is_Square(-4));
    EXPECT_FALSE(Is_Square(2147483647));
}

TEST(IntegerMath, Primality) {
    for (int32_t n : {2, 3, 5, 7, 11, 13, 23, 29, 121 + 6, 7919, 65537, 2147483629, 2147483647})
        EXPECT_TRUE(Is_Prime(n)) << n;
    // The last product, 2146654199, has no small divisor: both its primes lie just under the
    // square root of the range.
    for (int32_t n : {1, 0, -7, 4, 9, 25, 35, 49, 121, 143, 169, 7917, 65536, 2147483646, 2147395600,
                      46337 * 46327})
        EXPECT_FALSE(Is_Prime(n)) << n;
    // Against a sieve for the small numbers.
    std::vector<bool> composite(20000, false);
    // When i is reached, every smaller prime has marked its multiples, so an unmarked i is prime.
    // Marking starts at 2 * i and leaves the entry for i itself unchanged.
    for (int32_t i = 2; i < 20000; ++i) {
        if (!composite[i])
            for (int32_t j = 2 * i; j < 20000; j += i) composite[j] = true;
        ASSERT_EQ(Is_Prime(i), !composite[i]) << i;
    }
}

TEST(IntegerMath, PrimeLimit) {
    struct Case { int32_t n, l; bool within; };
    // A number is within limit l when no prime factor exceeds l: 90 = 2 * 3 * 3 * 5 passes for 5
    // and fails for 3. 1 passes, and so does -5 with limit 3.
    const Case cases[] = {
        {90, 5, true},  {90, 3, false},  {7, 5, false},     {7, 7, true},      {1, 1, true},
        {12, 2, false}, {8, 2, true},    {202, 100, false}, {202, 101, true},  {9, 3, true},
        {9, 2, false},  {-5, 3, true},   {15, 2, false},    {2147483647, 2147483646, false},
        {2147483647, 2147483647, true},  {1024 * 243, 3, true}, {49 * 11, 7, false}, {49 * 11, 11, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Is_Within_Prime_Limit(c.n, c.l), c.within) << c.n << ", " << c.l;
}

TEST(IntegerMath, Factorize) {
    struct Case { int32_t n; Factorization f; };
    const Case cases[] = {
        {360, {{2, 3, 5}, {3, 2, 1}}},
        {2147483647, {{2147483647}, {1}}},
        {2147483646, {{2, 3, 7, 11, 31, 151, 331}, {1, 2, 1, 1, 1, 1, 1}}},
        {1073741824, {{2}, {30}}},
        {2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23, {{2, 3, 5, 7, 11, 13, 17, 19, 23}, {1, 1, 1, 1, 1, 1, 1, 1, 1}}},
        {46337 * 46327, {{46327, 46337}, {1, 1}}},
        {121, {{11}, {2}}},
        {2, {{2}, {1}}},
        {1, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        Factorization f = Factors_Of(c.n);
        EXPECT_EQ(f.primes, c.f.primes) << c.n;
        EXPECT_EQ(f.exponents, c.f.exponents) << c.n;
    }
    EXPECT_ORVEL_ERROR(Factors_Of(-6), Math_Exceptions::ARGUMENT_ERROR, Point(39));
    // 30 has three distinct primes: a list of two is too short, and one of three is just enough.
    EXPECT_ORVEL_ERROR(Factors_Of(30, 2), Math_Exceptions::COMPUTE_ERROR, Point(58));
    EXPECT_EQ(Factors_Of(30, 3).primes, (std::vector<int32_t>{2, 3, 5}));
}

// The factorisation by table, trial division to the cube root and the Miller-Rabin test with
// Pollard's splitting, against plain trial division up to the square root: every number around
// the table's end and below 2**31, squares and products of primes above the trial divisors (the
// rests that must be split), and numbers drawn at random.
TEST(IntegerMath, FactorizeAgreesWithTrialDivision) {
    // Divides out each p completely, so a composite p never divides what is left. For 12, 2 is
    // taken twice, the rest 3 is below 2 * 2, and 3 is added after the loop. The 64-bit p keeps p
    // * p from overflowing.
    auto reference = [](int32_t n) {
        Factorization f;
        int64_t rest = n;
        for (int64_t p = 2; p * p <= rest; ++p) {
            if (rest % p != 0) continue;
            int32_t e = 0;
            while (rest % p == 0) {
                rest /= p;
                ++e;
            }
            f.primes.push_back(static_cast<int32_t>(p));
            f.exponents.push_back(e);
        }
        if (rest > 1) {
            f.primes.push_back(static_cast<int32_t>(rest));
            f.exponents.push_back(1);
        }
        return f;
    };
    std::vector<int32_t> numbers;
    for (int32_t n = 2; n < 70000; ++n) numbers.push_back(n);
    for (int32_t n = 2147483647; n > 2147483647 - 5000; --n) numbers.push_back(n);
    // 1291 cubed exceeds 2147483647, so each of these primes lies above the cube root of every
    // number tested.
    const int32_t primes[] = {1291, 1297, 1301, 1303, 1999, 2003, 9973, 30011, 46337, 46339, 46349};
    for (const int32_t p : primes) {
        // The product is tested in 64 bits first, so the 32-bit p * q is computed only when it
        // fits.
        for (const int32_t q : primes)
            if (int64_t{p} * q <= 2147483647) numbers.push_back(p * q);
        numbers.push_back(p * 2 * 3);
    }
    // A fixed seed draws the same numbers in every run, so a failure can be repeated.
    std::mt19937 random(126);
    // The shift leaves 31 bits, which keeps the value non-negative as int32_t.
    for (int i = 0; i < 20000; ++i) numbers.push_back(static_cast<int32_t>(random() >> 1));
    for (const int32_t n : numbers) {
        const Factorization expected = reference(n);
        const Factorization f = Factors_Of(n);
        ASSERT_EQ(f.primes, expected.primes) << n;
        ASSERT_EQ(f.exponents, expected.exponents) << n;
        // The reference finds primes in ascending order, so the last is the largest.
        ASSERT_EQ(Largest_Prime_Factor(n), expected.primes.back()) << n;
    }
    EXPECT_EQ(Largest_Prime_Factor(0), 1);
    EXPECT_EQ(Largest_Prime_Factor(1), 1);
    EXPECT_ORVEL_ERROR(Largest_Prime_Factor(-6), Math_Exceptions::ARGUMENT_ERROR, Point(39));
}

TEST(IntegerMath, FactorizeCanBeCancelled) {
    Control_C::Enable();
    Control_C::Request_Break();
    Factor_List list(12);
    // EXPECT rather than ASSERT lets the test go on to Disable after a failure. The same list is
    // then used again, and a Count of 1 shows that nothing from the stopped call remains in it.
    EXPECT_THROW(Factorize(2147483647, list), Control_C::Control_C);
    Control_C::Disable();
    EXPECT_NO_THROW(Factorize(2147483647, list));
    EXPECT_EQ(list.Count, 1);
}

TEST(IntegerMath, IntegerRoot) {
    EXPECT_EQ(Integer_Root(27, 3), 3);
    EXPECT_EQ(Integer_Root(0, 5), 0);
    EXPECT_EQ(Integer_Root(1, 1000000), 1);
    EXPECT_EQ(Integer_Root(2147483647, 1), 2147483647);
    EXPECT_EQ(Integer_Root(1073741824, 30), 2);
    EXPECT_EQ(Integer_Root(2147395600, 2), 46340);
    // Only exact roots are accepted: 28 lies between 3 cubed and 4 cubed. A negative radicand is
    // refused at another point, even -8, whose cube root is whole.
    EXPECT_ORVEL_ERROR(Integer_Root(28, 3), Math_Exceptions::ARGUMENT_ERROR, Point(191));
    EXPECT_ORVEL_ERROR(Integer_Root(2, 1000000), Math_Exceptions::ARGUMENT_ERROR, Point(191));
    EXPECT_ORVEL_ERROR(Integer_Root(-8, 3), Math_Exceptions::ARGUMENT_ERROR, Point(182));
}

TEST(IntegerMath, TotientAndFactorial) {
    struct Case { int32_t n, phi; };
    // 1001 = 7 * 11 * 13 gives 6 * 10 * 12 = 720.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {7, 6}, {12, 4}, {36, 12}, {97, 96},
                          {1001, 720}, {2147483647, 2147483646}, {2147483646, 534600000}};
    for (const Case& c : cases) EXPECT_EQ(Totient(c.n), c.phi) << c.n;
    EXPECT_ORVEL_ERROR(Totient(-1), Math_Exceptions::ARGUMENT_ERROR, Point(260));

    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(1), 1);
    EXPECT_EQ(Factorial(5), 120);
    EXPECT_EQ(Factorial(12), 479001600);
    // 13 factorial is 6227020800, so 12 is the last argument whose result fits.
    EXPECT_ORVEL_ERROR(Factorial(13), Math_Exceptions::COMPUTE_ERROR, Point(293));
    EXPECT_ORVEL_ERROR(Factorial(-1), Math_Exceptions::ARGUMENT_ERROR, Point(282));
}

TEST(NextPrime, SieveGivesTheFirstPrimes) {
    EXPECT_TRUE(Primes_By_Sieve(0).empty());
    EXPECT_TRUE(Primes_By_Sieve(-3).empty());
    EXPECT_EQ(Primes_By_Sieve(1), (std::vector<int32_t>{2}));
    EXPECT_EQ(Primes_By_Sieve(6), (std::vector<int32_t>{2, 3, 5, 7, 11, 13}));
    const std::vector<int32_t> primes = Primes_By_Sieve(5000);
    ASSERT_EQ(primes.size(), 5000u);
    // Next_Prime returns its argument when that is prime, so the + 1 is needed to move on.
    for (size_t i = 1; i < primes.size(); ++i) ASSERT_EQ(primes[i], Next_Prime(primes[i - 1] + 1)) << i;
    const std::vector<int32_t> many = Primes_By_Sieve(100000);
    ASSERT_EQ(many.size(), 100000u);
    EXPECT_EQ(many[9999], 104729);
    EXPECT_EQ(many.back(), 1299709);
}

TEST(NextPrime, SmallestPrimeNotBelow) {
    struct Case { int32_t n, prime; };
    // 2147483647 is itself prime, so every int32_t argument has an answer in range.
    const Case cases[] = {{Min_Int, 2}, {-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 5}, {24, 29},
                          {25, 29}, {89, 89}, {90, 97}, {114, 127}, {65536, 65537},
                          {2147483630, 2147483647}, {2147483640, 2147483647}, {2147483647, 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(Next_Prime(c.n), c.prime) << c.n;
    // The three checks together fix p: it is prime, not below n, and no prime lies between.
    for (int32_t n = -3; n < 5000; ++n) {
        int32_t p = Next_Prime(n);
        ASSERT_TRUE(Is_Prime(p)) << n;
        ASSERT_GE(p, n);
        for (int32_t m = n; m < p; ++m) ASSERT_FALSE(Is_Prime(m)) << m;
    }
}
