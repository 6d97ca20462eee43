/*
 * Checks Integer_Literal::Value from both sides: one table pairs texts with the integer they must
 * give, the other lists texts that must raise CONSTRAINT_ERROR. Together they fix the grammar of
 * outer blanks, sign, single underscores, base, exponent and range.
 */
#include <gtest/gtest.h>

#include "model/integer_literal.hpp"

TEST(IntegerLiteral, AcceptedForms) {
    struct Case { const char* text; int32_t value; };
    // An exponent scales by the literal's own base: 16#1#E2 is 1 * 16 * 16 = 256, while 2E3 is 2 *
    // 1000.
    const Case cases[] = {
        {"12", 12},          {"  -7 ", -7},        {"+5", 5},           {"1_000", 1000},
        {"16#FF#", 255},     {"2#1010#", 10},      {"16#ff#", 255},     {"2E3", 2000},
        {"2e+2", 200},       {"16#1#E2", 256},     {"0E99", 0},         {"\t42\r", 42},
        {"2147483647", 2147483647},               {"-2147483648", INT32_MIN},
        // around the common literal of nine digits or fewer, read as it stands
        {"0", 0},            {" 7 ", 7},           {"000000009", 9},    {"999999999", 999999999},
        {"1000000000", 1000000000},               {"0000000000012", 12},
        {"\v9\f", 9},        {" 123456789\t", 123456789},               {"0123456789", 123456789},
        {"12_3 ", 123},      {" 1E2", 100},        {"\n\n5\n\n", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(Integer_Literal::Value(c.text), c.value) << c.text;
}

TEST(IntegerLiteral, RefusedForms) {
    // The range ends are tight: 2147483648 and -2147483649 each lie one step outside int32_t.
    const char* texts[] = {"", "  ", "12 ! twelve", "1__0", "_1", "1_", "7.5", "17#1#", "1#1#", "16#FG#",
                           "16#F", "2E-1", "2147483648", "-2147483649", "1E10", "- 5", "0x10", "5/2",
                           "1 2", "12a", "9x", "123456789x", "x1",
                           " 12 3", "12 x", "\t", " -", "123456789 1"};
    for (const char* t : texts) EXPECT_THROW(Integer_Literal::Value(t), CONSTRAINT_ERROR) << t;
}
