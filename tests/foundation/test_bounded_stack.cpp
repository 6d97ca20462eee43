// The bounded stack: last in, first out, within the capacity fixed when it is made.
#include <gtest/gtest.h>

#include <string>

#include "foundation/stack_sequential_bounded_managed_noniterator.hpp"
#include "support/error_matchers.hpp"

namespace {

ORVEL_ERROR(TEST_OVERFLOW, "TEST_STACK.OVERFLOW");
ORVEL_ERROR(TEST_UNDERFLOW, "TEST_STACK.UNDERFLOW");
// Gives the stack template its exception types and the unit and line that end its messages;
// Stack_Message repeats both.
struct Test_Instance {
    using OVERFLOW = TEST_OVERFLOW;
    using UNDERFLOW = TEST_UNDERFLOW;
    static constexpr const char* Unit = "test_stack";
    static constexpr int Line = 12;
};
using Int_Stack = Stack_Sequential_Bounded_Managed_Noniterator<int, Test_Instance>;


std::string Stack_Message(int n) {
    return "stack_sequential_bounded_managed_noniterator:" + std::to_string(n) + " instantiated at test_stack:12";
}

}  // namespace

TEST(BoundedStack, LastInFirstOut) {
    Int_Stack s(3);
    EXPECT_TRUE(s.Is_Empty());
    s.Push(4);
    s.Push(7);
    EXPECT_EQ(s.Depth(), 2);
    EXPECT_EQ(s.Top(), 7);
    s.Pop();
    EXPECT_EQ(s.Top(), 4);
    s.Push(5);
    s.Push(6);
    EXPECT_TRUE(s.Is_Full());
    // The 7 was popped earlier, so the 5 and 6 lie directly on the 4.
    for (int expected : {6, 5, 4}) {
        EXPECT_EQ(s.Top(), expected);
        s.Pop();
    }
    EXPECT_TRUE(s.Is_Empty());
}

TEST(BoundedStack, RefusalsLeaveTheStackAsItWas) {
    Int_Stack s(2);
    EXPECT_ORVEL_ERROR(s.Pop(), TEST_UNDERFLOW, Stack_Message(48));
    EXPECT_ORVEL_ERROR((void)s.Top(), TEST_UNDERFLOW, Stack_Message(61));
    s.Push(1);
    s.Push(2);
    EXPECT_ORVEL_ERROR(s.Push(3), TEST_OVERFLOW, Stack_Message(37));
    EXPECT_EQ(s.Depth(), 2);
    EXPECT_EQ(s.Top(), 2);

    Int_Stack small(1), copy(4);
    // Two items do not fit a capacity of one, and the refused copy leaves none of them behind in
    // the target.
    EXPECT_ORVEL_ERROR(Copy(s, small), TEST_OVERFLOW, Stack_Message(22));
    EXPECT_TRUE(small.Is_Empty());
    Copy(s, copy);
    // The capacities are 2 and 4, so equality goes by the contents alone.
    EXPECT_TRUE(copy == s);
    copy.Clear();
    EXPECT_TRUE(copy.Is_Empty());
    EXPECT_FALSE(copy == s);
    // A stack made with a negative capacity holds nothing.
    Int_Stack none(-1);
    // The capacity of -1 is taken as 0, so the stack is full from the start and the first Push
    // overflows.
    EXPECT_EQ(none.Max(), 0);
    EXPECT_THROW(none.Push(1), TEST_OVERFLOW);
}
