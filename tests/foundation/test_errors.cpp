/*
 * Pins down the contracts of the error types, the checked integer arithmetic and the indexed
 * texts. The error tests build exceptions directly and look at their names and texts. The
 * arithmetic tests work at the edges of a 32-bit int, where a result that does not fit has to
 * arrive as CONSTRAINT_ERROR. The text tests follow one slice from a view into an owned copy. No
 * state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "foundation/checked.hpp"
#include "foundation/errors.hpp"
#include "foundation/text.hpp"

TEST(Errors, FullNamesAndMessages) {
    struct Case { Orvel_Error e; const char* full; };
    const Case cases[] = {
        {Math_Exceptions::LEXICAL_ERROR(), "MATH_EXCEPTIONS.LEXICAL_ERROR"},
        {Math_Exceptions::COMPUTE_ERROR(), "MATH_EXCEPTIONS.COMPUTE_ERROR"},
        {Math_Exceptions::ARGUMENT_ERROR(), "MATH_EXCEPTIONS.ARGUMENT_ERROR"},
        {Persist_Exceptions::OPEN_ERROR(), "PERSIST_EXCEPTIONS.OPEN_ERROR"},
        {Persist_Exceptions::DISK_ERROR(), "PERSIST_EXCEPTIONS.DISK_ERROR"},
        {Persist_Exceptions::INVALID_FILE_DATA(), "PERSIST_EXCEPTIONS.INVALID_FILE_DATA"},
        {Persist_Exceptions::MODIFY_ERROR(), "PERSIST_EXCEPTIONS.MODIFY_ERROR"},
        {Roots::ROOT_NOT_FOUND(), "ROOTS.ROOT_NOT_FOUND"},
        {Roots::ITERATIONS_EXCEEDED(), "ROOTS.ITERATIONS_EXCEEDED"},
        {Numerics::ARGUMENT_ERROR(), "NUMERICS.ARGUMENT_ERROR"},
        {CONSTRAINT_ERROR(), "CONSTRAINT_ERROR"},
        {LENGTH_ERROR(), "LENGTH_ERROR"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.e.Full_Name(), c.full);
        EXPECT_TRUE(c.e.Message().empty());
        // Without a message, what() falls back to the full name; RaisePointMessages covers the
        // other branch, where the message wins.
        EXPECT_STREQ(c.e.what(), c.full);
    }
}

TEST(Errors, RaisePointMessages) {
    EXPECT_EQ(Raise_Point("rational_math_lib", 144), "rational_math_lib:144");
    EXPECT_EQ(Raise_Point("integer_math_lib", 137, "integer_math", 3),
              "integer_math_lib:137 instantiated at integer_math:3");
    try {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("rational_math_lib", 144));
    } catch (const Orvel_Error& e) {
        EXPECT_EQ(e.Full_Name(), "MATH_EXCEPTIONS.COMPUTE_ERROR");
        EXPECT_STREQ(e.what(), "rational_math_lib:144");
    }
}

TEST(Errors, CaughtByName) {
    EXPECT_THROW(throw Math_Exceptions::ARGUMENT_ERROR("x:1"), Math_Exceptions::ARGUMENT_ERROR);
    // Same short name in two families: distinct types.
    EXPECT_THROW(
        {
            try {
                throw Numerics::ARGUMENT_ERROR();
            } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
                FAIL() << "wrong family caught";
            }
        },
        Numerics::ARGUMENT_ERROR);
}

TEST(Checked, ArithmeticOverflowIsConstraintError) {
    EXPECT_EQ(Checked::Add(2147483646, 1), 2147483647);
    EXPECT_THROW(Checked::Add(2147483647, 1), CONSTRAINT_ERROR);
    // The lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    EXPECT_THROW(Checked::Sub(-2147483647 - 1, 1), CONSTRAINT_ERROR);
    // 65536 * 65536 is 2^32, whose low 32 bits are 0, so a check of the wrapped result's sign
    // would miss it.
    EXPECT_THROW(Checked::Mul(65536, 65536), CONSTRAINT_ERROR);
    EXPECT_THROW(Checked::Neg(-2147483647 - 1), CONSTRAINT_ERROR);
    EXPECT_THROW(Checked::Div(1, 0), CONSTRAINT_ERROR);
    EXPECT_THROW(Checked::Div(-2147483647 - 1, -1), CONSTRAINT_ERROR);
}

TEST(Checked, ModAndRem) {
    struct Case { int a, b, mod, rem; };
    // Mod takes the sign of the divisor and Rem that of the dividend: -7 is 3 * -3 + 2 for Mod,
    // but 3 * -2 - 1 for Rem.
    const Case cases[] = {{7, 3, 1, 1}, {-7, 3, 2, -1}, {7, -3, -2, 1}, {-7, -3, -1, -1}, {6, 3, 0, 0},
                          {-2147483647 - 1, -1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Checked::Mod(c.a, c.b), c.mod) << c.a << " mod " << c.b;
        EXPECT_EQ(Checked::Rem(c.a, c.b), c.rem) << c.a << " rem " << c.b;
    }
}

TEST(Checked, RoundHalvesAwayFromZero) {
    EXPECT_EQ(Checked::Round(2.5), 3);
    EXPECT_EQ(Checked::Round(-2.5), -3);
    // The largest double below 0.5. Adding 0.5 to it rounds to 1.0, so rounding by floor(x + 0.5)
    // would give 1 here.
    EXPECT_EQ(Checked::Round(0.49999999999999994), 0);
    EXPECT_EQ(Checked::Round(2147483647.4), 2147483647);
    EXPECT_EQ(Checked::Round(-2147483648.4), -2147483647 - 1);
    EXPECT_THROW(Checked::Round(2147483647.5), CONSTRAINT_ERROR);
    EXPECT_THROW(Checked::Round(-2147483648.5), CONSTRAINT_ERROR);
    EXPECT_THROW(Checked::Round(std::nan("")), CONSTRAINT_ERROR);
}

TEST(TextView, SlicesKeepTheirIndices) {
    Text_View line("hello world");
    Text_View w = line.Slice(7, 11);
    EXPECT_EQ(w.First(), 7);
    EXPECT_EQ(w.Last(), 11);
    EXPECT_EQ(w(7), 'w');
    EXPECT_EQ(w.Str(), "world");
    EXPECT_THROW(w(6), CONSTRAINT_ERROR);
    // An empty slice may start one past the end; its bounds 12 and 11 are kept as given.
    Text_View empty = line.Slice(12, 11);
    EXPECT_TRUE(empty.Is_Empty());
    EXPECT_EQ(empty.First(), 12);
    EXPECT_EQ(empty.Last(), 11);
    EXPECT_THROW(line.Slice(0, 3), CONSTRAINT_ERROR);
    EXPECT_THROW(line.Slice(5, 12), CONSTRAINT_ERROR);
    // The owned copy keeps the first index 7, so owned(7) is the character at chars[0].
    Text owned(w);
    owned(7) = 'W';
    EXPECT_EQ(owned.chars, "World");
    EXPECT_EQ(owned.First(), 7);
}
