// The ratios an equal division maps to a number of steps: the pruned walk against the literal
// walk of every vector of the box, the bounds and window, and stopping.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/mapped_ratios.hpp"
#include "foundation/control_c.hpp"
#include "support/error_matchers.hpp"
#include "support/rational_print.hpp"

using Mapped_Ratios::Box;
using Rational_Math_Lib::Rational;

namespace {

class Mapped_Ratios_Test : public ::testing::Test {
protected:
    void SetUp() override { Harmonicity::Initialize(); }
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
    }
};

struct Search {
    double step;
    int32_t limit;
    int32_t steps;
    double width;
};

std::vector<Rational> Pruned(const Search& s) {
    Box box(s.step, Mapped_Ratios::Prime_Count_For(s.limit), s.steps, s.width);
    std::vector<Rational> found;
    Mapped_Ratios::For_Each_Ratio(box, [&](Rational r) { found.push_back(r); });
    return found;
}

std::vector<Rational> Literal(const Search& s, int64_t* visited = nullptr) {
    Box box(s.step, Mapped_Ratios::Prime_Count_For(s.limit), s.steps, s.width);
    std::vector<Rational> found;
    const int64_t n = Mapped_Ratios::For_Each_Ratio_Literally(box, [&](Rational r) { found.push_back(r); });
    if (visited) *visited = n;
    return found;
}

}  // namespace

TEST_F(Mapped_Ratios_Test, ThePrunedWalkFindsWhatTheLiteralWalkFindsInItsOrder) {
    const double octave_12 = 1.0 / 12;
    const Search searches[] = {
        {octave_12, 5, 0, octave_12},
        {octave_12, 7, 0, octave_12},
        {octave_12, 7, 1, octave_12},
        {octave_12, 7, -2, octave_12},      // below the unison: the window starts at 0
        {octave_12, 7, 12, octave_12},      // about an octave
        {1.0 / 31, 7, 0, 1.0 / 31},
        {1.0 / 53, 5, 3, 1.0 / 53},
        {1.0 / 19, 7, 0, 0.01},              // a MAXDIFF of its own
        {octave_12, 5, 0, 0.75},             // a window of an octave or more takes every vector
        {std::log2(3.0) / 13, 7, 0, std::log2(3.0) / 13},  // the tritave
        {1.0 / 7.5, 6, 1, 1.0 / 7.5},        // a fractional division; 6 means 7
        {1.0 / 1200, 7, 0, 1.0 / 1200},
        {octave_12, 11, 0, octave_12},
    };
    for (const Search& s : searches) {
        const std::vector<Rational> literal = Literal(s);
        EXPECT_EQ(Pruned(s), literal) << "step " << s.step << " limit " << s.limit << " steps " << s.steps;
        EXPECT_FALSE(literal.empty()) << "step " << s.step << " limit " << s.limit << " steps " << s.steps;
    }
}

TEST_F(Mapped_Ratios_Test, TheBoxAndItsBounds) {
    // 2, 3 and 5 for a limit of 4; the bounds keep each power below 2**31.
    Box box(1.0 / 12, Mapped_Ratios::Prime_Count_For(4), 0, 1.0 / 12);
    ASSERT_EQ(box.Primes().size(), 2u);
    EXPECT_EQ(box.Primes()[0].Prime, 3);
    EXPECT_EQ(box.Primes()[0].Bound, 19);
    EXPECT_EQ(box.Primes()[0].Steps, 19);
    EXPECT_EQ(box.Primes()[1].Bound, 13);
    EXPECT_EQ(box.Primes()[1].Steps, 28);
    int64_t visited = 0;
    Literal({1.0 / 12, 5, 0, 1.0 / 12}, &visited);
    EXPECT_EQ(visited, 39 * 27);
    // The 17-limit box of the literal walk holds 1.05e8 vectors.
    Box seventeen(1.0 / 1200, Mapped_Ratios::Prime_Count_For(17), 0, 1.0 / 1200);
    int64_t vectors = 1;
    for (const Mapped_Ratios::Odd_Prime& p : seventeen.Primes()) vectors *= 2 * p.Bound + 1;
    EXPECT_EQ(vectors, 104989365);
    // A limit beyond the prime table (10 primes) uses the whole table; one below 2 is refused.
    EXPECT_EQ(Mapped_Ratios::Prime_Count_For(1000), Harmonicity::Prime_Count());
    EXPECT_EQ(Mapped_Ratios::Prime_Count_For(2), 1);
    EXPECT_ORVEL_ERROR(Mapped_Ratios::Prime_Count_For(1), Math_Exceptions::ARGUMENT_ERROR, "mapped_ratios:15");
}

TEST_F(Mapped_Ratios_Test, CountsAndExtremes) {
    const double s = 1.0 / 12;
    EXPECT_EQ(Pruned({s, 7, 0, s}).size(), 256u);
    EXPECT_EQ(Pruned({s, 11, 0, s}).size(), 1932u);
    EXPECT_EQ(Pruned({1.0 / 1200, 17, 0, 1.0 / 1200}).size(), 519u);
    // With 2 alone only 2/1 itself can map to a whole number of steps.
    EXPECT_TRUE(Pruned({s, 2, 0, s}).empty());
    EXPECT_EQ(Pruned({s, 2, 12, s}), (std::vector<Rational>{{2, 1}}));
    // Every ratio fits 32 bits and lies in the window, whatever its exponents.
    for (const Rational& r : Pruned({s, 7, 0, s})) {
        const double size = std::log2(static_cast<double>(r.Numerator) / r.Denominator);
        EXPECT_GE(size, 0.0);
        EXPECT_LE(size, 2 * s + 1e-12);
    }
}

TEST_F(Mapped_Ratios_Test, AStopEndsTheWalk) {
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(Pruned({1.0 / 12, 29, 0, 1.0 / 12}), Control_C::Control_C);
    Control_C::Disable();
    // A stop requested while the walk runs ends it at the next full check.
    int pumps = 0;
    Control_C::Set_Event_Pump([&pumps] {
        if (++pumps == 3) Control_C::Request_Break();
    });
    Control_C::Enable();
    EXPECT_THROW(Pruned({1.0 / 12, 29, 0, 1.0 / 12}), Control_C::Control_C);
    EXPECT_EQ(pumps, 3);
}
