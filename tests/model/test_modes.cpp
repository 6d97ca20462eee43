#include <gtest/gtest.h>

#include <vector>

#include "model/modes.hpp"
#include "support/error_matchers.hpp"

using namespace Modes;

namespace {

Step_Array Steps(std::initializer_list<int32_t> steps) { return Step_Array(1, steps); }

Indexed_Vector<bool> Selection(int32_t n, std::initializer_list<int32_t> positions) {
    Indexed_Vector<bool> selected(1, n, false);
    for (int32_t p : positions) selected(p) = true;
    return selected;
}

}  // namespace

TEST(ModesSteps, DegreesToSteps) {
    Step_Array out(1, 12);
    EXPECT_EQ(Degrees_To_Steps(Selection(12, {2, 4, 5, 7, 9, 11, 12}), out), 7);
    for (int32_t i = 1; i <= 7; ++i) EXPECT_EQ(out(i), (std::vector<int32_t>{2, 2, 1, 2, 2, 2, 1}[i - 1]));
    EXPECT_EQ(Degrees_To_Steps(Selection(12, {}), out), 0);

    Step_Array short_out(1, 3);
    EXPECT_ORVEL_ERROR(Degrees_To_Steps(Selection(12, {3, 5, 8, 10, 12}), short_out), Modes::OVERFLOW, "modes:148");
}

TEST(ModesSteps, ClassSizes) {
    struct Case {
        Step_Array s;
        int32_t k;
        bool exact;
        bool expected;
    };
    const Case cases[] = {
        {Steps({2, 2, 1, 2, 2, 2, 1}), 2, true, true},   // diatonic: Myhill's property
        {Steps({2, 2, 3, 2, 3}), 2, true, true},         // pentatonic
        {Steps({2, 1, 2, 1, 2, 1}), 2, true, false},     // the classes of even span have one size
        {Steps({2, 1, 2, 1, 2, 1}), 2, false, true},
        {Steps({1, 1, 1, 1}), 2, true, false},
        {Steps({1, 1, 1, 1}), 2, false, true},
        {Steps({1, 1, 1, 1}), 1, true, true},
        {Steps({3, 2, 1}), 2, false, false},
        {Steps({3, 2, 1}), 3, true, true},
        {Steps({12}), 2, true, false},                   // fewer steps than sizes
        {Steps({12}), 1, true, true},
        {Steps({2, 2, 2, 1, 2, 2, 1, 2, 2, 1, 3}), 2, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Has_Class_Sizes(c.s, c.k, c.exact), c.expected) << c.s.Length() << " steps, K " << c.k;
    // Any index range.
    EXPECT_TRUE(Has_Class_Sizes(Step_Array(-3, {2, 2, 1, 2, 2, 2, 1}), 2, true));
    EXPECT_THROW(Has_Class_Sizes(Steps({2147483647, 1}), 2, false), CONSTRAINT_ERROR);
}

TEST(ModesSteps, StepsWithinTwo) {
    EXPECT_TRUE(Steps_Within_Two(Steps({2, 2, 1, 2, 2, 2, 1})));
    EXPECT_TRUE(Steps_Within_Two(Step_Array()));
    EXPECT_FALSE(Steps_Within_Two(Steps({2, 3, 2, 2, 3})));
    EXPECT_FALSE(Steps_Within_Two(Steps({0, 1})));
}
