#include <gtest/gtest.h>

#include <cmath>

#include "foundation/roots.hpp"
#include "model/pitch_functions_roots.hpp"
#include "support/error_matchers.hpp"

using namespace Pitch_Functions;

namespace {

Indexed_Vector<double> From(int32_t first, std::initializer_list<double> items) { return {first, items}; }

}  // namespace

TEST(Roots, FindBracketsAndIterates) {
    int calls = 0;
    const auto square_minus_two = [&calls](double x) {
        ++calls;
        return Roots::Value_And_Derivative{x * x - 2.0, 2.0 * x};
    };
    EXPECT_NEAR(Roots::Find(square_minus_two, 0.0, 1000.0), std::sqrt(2.0), 1e-14);
    EXPECT_LE(calls, 2 + 1 + Roots::Iteration_Limit);
    // A root at either end is that end at once.
    const auto linear = [](double x) { return Roots::Value_And_Derivative{x - 3.0, 1.0}; };
    EXPECT_EQ(Roots::Find(linear, 3.0, 10.0), 3.0);
    EXPECT_EQ(Roots::Find(linear, -1.0, 3.0), 3.0);
    EXPECT_THROW(Roots::Find(linear, 4.0, 10.0), Roots::ROOT_NOT_FOUND);
    EXPECT_THROW(Roots::Find(linear, 4.0, 4.0), Math_Exceptions::ARGUMENT_ERROR);
    const auto infinite = [](double x) { return Roots::Value_And_Derivative{x > 5.0 ? INFINITY : -1.0, 0.0}; };
    EXPECT_THROW(Roots::Find(infinite, 0.0, 10.0), Math_Exceptions::COMPUTE_ERROR);
}

TEST(PitchFunctionsRoots, IntegerPolynomial) {
    // x**2 - 2 from 0: the interval 0 .. 1000 brackets the root.
    const Pitches::Pitch root = Integer_Polynomial_Root(From(0, {-2.0, 0.0, 1.0}), 0.0, false);
    EXPECT_FALSE(root.Is_Rational());
    EXPECT_NEAR(root.Ratio(), std::sqrt(2.0), 1e-14);
    // The same in octaves: the size 0.5 of the square root of 2 is the root of 2x - 1.
    EXPECT_NEAR(Integer_Polynomial_Root(From(0, {-1.0, 2.0}), 0.0, true).Ratio(), std::sqrt(2.0), 1e-14);
    // Octaves from 0 search -128 .. 872: the root -3 of x + 3 gives 1/8.
    EXPECT_NEAR(Integer_Polynomial_Root(From(0, {3.0, 1.0}), 0.0, true).Ratio(), 0.125, 1e-15);
    // A root at the lower end is that end: x - 5 from 5. A root of 1 is the exact unison.
    EXPECT_EQ(Integer_Polynomial_Root(From(0, {-5.0, 1.0}), 5.0, false).Ratio(), 5.0);
    EXPECT_TRUE(Integer_Polynomial_Root(From(0, {-1.0, 1.0}), 0.0, false).Is_Rational());
    // Powers from 1 on: x**3 - 2 x, the root 0 removed, leaves the square root of 2.
    EXPECT_NEAR(Integer_Polynomial_Root(From(1, {-2.0, 0.0, 1.0}), 0.0, false).Ratio(), std::sqrt(2.0), 1e-14);
    // x**300 - 4 overflows at 1000: the interval is halved until the values are finite.
    Indexed_Vector<double> high(0, 300, 0.0);
    high(0) = -4.0;
    high(300) = 1.0;
    EXPECT_NEAR(Integer_Polynomial_Root(high, 0.0, false).Ratio(), std::pow(4.0, 1.0 / 300.0), 1e-14);
    // x**2 + 1 has no root: 32 tries, then NO_ROOT.
    EXPECT_ORVEL_ERROR(Integer_Polynomial_Root(From(0, {1.0, 0.0, 1.0}), 0.0, false), NO_ROOT, "pitch_functions:1497");
}

TEST(PitchFunctionsRoots, RealPowers) {
    // x**1.5 - 2 has the root 2**(2/3).
    EXPECT_NEAR(Polynomial_Root(From(0, {-2.0, 1.0}), From(1, {1.5}), 0.0).Ratio(), std::pow(2.0, 2.0 / 3.0), 1e-14);
    EXPECT_ORVEL_ERROR(Polynomial_Root(From(0, {-2.0, 1.0}), From(1, {1.5, 2.0}), 0.0), Math_Exceptions::ARGUMENT_ERROR,
                       "pitch_functions:1530");
    EXPECT_ORVEL_ERROR(Polynomial_Root(From(0, {1.0, 1.0}), From(1, {2.0}), 0.0), NO_ROOT, "pitch_functions:1547");
    // From -10 the first evaluation takes a negative x to the power 0.5.
    EXPECT_ORVEL_ERROR(Polynomial_Root(From(0, {-2.0, 1.0}), From(1, {0.5}), -10.0), Math_Exceptions::ARGUMENT_ERROR,
                       "pitch_functions:1551");
    // x + 3 from -10 has the negative root -3: no ratio.
    EXPECT_ORVEL_ERROR(Polynomial_Root(From(0, {3.0, 1.0}), From(1, {1.0}), -10.0), Math_Exceptions::COMPUTE_ERROR,
                       "pitch_functions:1549");
}
