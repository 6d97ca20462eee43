/*
 * Checks two searches over exact ratios: splitting an interval into a given number of
 * superparticular steps, and finding the simplest ratio within a prime limit that spans a given
 * number of steps of an equal division. The first returns whether it succeeded and writes its
 * steps into the caller's array, the second returns the ratio itself. Both poll the shared stop
 * state of Control_C, which the fixture switches off after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_searches.hpp"
#include "foundation/control_c.hpp"
#include "support/error_matchers.hpp"
#include "support/rational_print.hpp"

using namespace Pitch_Functions;
using Rational_Math_Lib::Rational;

namespace {

Pitches::Pitch P(const std::string& text) { return Pitches::Value(text); }

// The division of P into N superparticular steps as "5/4 6/5"; "none" when there is none.
std::string Division(const std::string& p, int32_t n) {
    // The array runs from 1 to n because the search writes one step per slot from index 1. It is
    // read only after success.
    Scale_Bounded::Pitch_Array r(1, n);
    if (!Superparticular_Division(P(p), n, r)) return "none";
    std::string text;
    for (int32_t k = 1; k <= n; ++k)
        text += (k > 1 ? " " : "") + std::to_string(r(k).Exact().Numerator) + "/" + std::to_string(r(k).Exact().Denominator);
    return text;
}

class Pitch_Searches : public ::testing::Test {
protected:
    void SetUp() override { Harmonicity::Initialize(); }
    void TearDown() override { Control_C::Disable(); }
};

}  // namespace

// For an arithmetic division both terms are multiplied by the number of steps: 3/2 in three steps
// becomes 9/6, and 6, 7, 8, 9 give 7/6 8/7 9/8. 5/3 in two steps could also be 3/2 times 10/9, but
// 4/3 times 5/4 wins since its smaller step is larger. Unisons and descending intervals are
// errors, not a "none".
TEST_F(Pitch_Searches, SuperparticularDivision) {
    // Superparticular intervals are divided arithmetically.
    EXPECT_EQ(Division("3/2", 2), "5/4 6/5");
    EXPECT_EQ(Division("3/2", 3), "7/6 8/7 9/8");
    EXPECT_EQ(Division("4/3", 3), "10/9 11/10 12/11");
    EXPECT_EQ(Division("9/8", 1), "9/8");
    // Otherwise the most even division: its smallest step is the largest.
    EXPECT_EQ(Division("5/3", 2), "4/3 5/4");
    EXPECT_EQ(Division("5/4", 3), "13/12 14/13 15/14");
    EXPECT_EQ(Division("2/1", 3), "4/3 5/4 6/5");
    EXPECT_EQ(Division("7/2", 6), "4/3 5/4 5/4 6/5 6/5 7/6");
    EXPECT_EQ(Division("5/3", 1), "none");
    EXPECT_ORVEL_ERROR(Division("1/1", 2), Math_Exceptions::ARGUMENT_ERROR, "pitch_functions:191");
    EXPECT_ORVEL_ERROR(Division("2/3", 2), Math_Exceptions::ARGUMENT_ERROR, "pitch_functions:191");
}

// 7/5 is not superparticular, so one step cannot make it; the octave placed in the array must
// survive. An array with fewer slots than steps raises an error instead.
TEST_F(Pitch_Searches, SuperparticularDivisionLeavesTheResultAloneWhenNoneIsFound) {
    Scale_Bounded::Pitch_Array r(1, 1);
    r(1) = Pitches::Octave;
    EXPECT_FALSE(Superparticular_Division(P("7/5"), 1, r));
    EXPECT_TRUE(Pitches::Identical(r(1), Pitches::Octave));
    Scale_Bounded::Pitch_Array short_array(1, 1);
    EXPECT_ORVEL_ERROR(Superparticular_Division(P("3/2"), 2, short_array), Math_Exceptions::COMPUTE_ERROR,
                       "pitch_functions:221");
}

TEST_F(Pitch_Searches, SimplestMappedRatio) {
    struct Case {
        double divisions;
        int32_t limit;
        int32_t steps;
        Rational expected;
    };
    // In 12 divisions, with 3 taken as 19 steps and 5 as 28, 81/80 spans 4*19 - 28 - 4*12 = 0
    // steps and 27/25 spans 3*19 - 2*28 = 1. Limit 4 gives the same ratio as limit 5, although
    // 81/80 contains the prime 5.
    const Case cases[] = {
        {12, 5, 0, {81, 80}},     {12, 3, 0, {531441, 524288}}, {12, 7, 0, {50, 49}},       {12, 13, 0, {26, 25}},
        {31, 7, 0, {126, 125}},   {53, 5, 0, {15625, 15552}},   {12, 5, 1, {27, 25}},       {12, 2, 0, {2, 1}},
        {19, 5, 0, {81, 80}}, {12, 4, 0, {81, 80}},
        // Checked against a literal visit of every vector of the box.
        {22, 7, 0, {50, 49}},     {17, 5, 2, {10, 9}},          {41, 5, 1, {81, 80}},       {72, 11, 1, {99, 98}},
        {12, 11, 0, {50, 49}},    {7, 5, -1, {3125, 3072}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Simplest_Mapped_Ratio(c.divisions, c.limit, 2.0, c.steps), c.expected)
            << c.divisions << " limit " << c.limit << " steps " << c.steps;
    // Thirteen steps of the tritave 3/1.
    EXPECT_EQ(Simplest_Mapped_Ratio(13, 7, 3.0, 0), (Rational{50, 49}));
    EXPECT_ORVEL_ERROR(Simplest_Mapped_Ratio(12, 1, 2.0, 0), Math_Exceptions::ARGUMENT_ERROR,
                       "pitch_functions:2071 instantiated at pitch_functions:2272");
}

// Both searches check for a stop once per candidate: a pending request ends them after at most
// 101 candidates.
TEST_F(Pitch_Searches, SearchesCanBeStopped) {
    int pumps = 0;
    Control_C::Set_Event_Pump([&pumps] { ++pumps; });
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(Simplest_Mapped_Ratio(12, 13, 2.0, 0), Control_C::Control_C);
    // The count is never reset between the searches, so 1 here and 2 below mean one pump call in
    // each.
    EXPECT_EQ(pumps, 1);
    Control_C::Disable();

    Control_C::Enable();
    Control_C::Request_Break();
    Scale_Bounded::Pitch_Array r(1, 6);
    EXPECT_THROW(Superparticular_Division(P("7/2"), 6, r), Control_C::Control_C);
    EXPECT_EQ(pumps, 2);
    Control_C::Disable();
    // The pump refers to the local counter and must not outlive this test.
    Control_C::Set_Event_Pump(nullptr);
}
