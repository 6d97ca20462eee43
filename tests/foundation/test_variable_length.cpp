/*
 * Exercises a string type of fixed capacity: storing, copying, appending and comparing, with the
 * results read back as plain strings, lengths and capacities. Refusals are checked by the text of
 * the thrown error, so the numbered messages are part of what is fixed here. Several sources state
 * a length beyond their characters, and only the characters up to the terminating null count. The
 * tests share no state and run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/variable_length.hpp"

using namespace Variable_Length;

namespace {

// Turns the outcome of f into text, so that a missing exception shows as "no error" in a plain
// string mismatch. Other exception types pass through to the calling test.
template <class F>
std::string Length_Error_Of(F f) {
    try {
        f();
    } catch (const LENGTH_ERROR& e) {
        return e.Message();
    }
    return "no error";
}

}  // namespace

TEST(VarString, StoringUnderEachMode) {
    struct Case { Text_View source; int max; Truncation mode; const char* stored; };
    // Left drops characters at the left, so "abcdef" in 4 keeps "cdef"; Right keeps the head,
    // "abcd". Error accepts whatever fits, down to an empty text in capacity 0. The stated length
    // 2147483645 is two below the largest 32-bit int, so sums made with it could overflow.
    const Case cases[] = {
        {"abcdef", 4, Truncation::Left, "cdef"},
        {"abcdef", 4, Truncation::Right, "abcd"},
        {"abcd", 4, Truncation::Left, "abcd"},
        {"abcd", 4, Truncation::Right, "abcd"},
        {"abcd", 4, Truncation::Error, "abcd"},
        {"", 4, Truncation::Error, ""},
        {"", 0, Truncation::Error, ""},
        {Text_View("vwxyz", 5), 10, Truncation::Error, "vwxyz"},
        {Text_View("vwxyz", 2147483645), 3, Truncation::Left, "xyz"},
        {Text_View("vwxyz", 2147483645), 3, Truncation::Right, "vwx"},
    };
    for (const Case& c : cases) {
        Var_String v(c.max);
        // An earlier value makes leftovers visible: the empty source must leave nothing of "old".
        Copy(v, "old", Truncation::Right);
        Copy(v, c.source, c.mode);
        EXPECT_EQ(To_String(v), c.stored) << c.source.Str();
        EXPECT_EQ(Length(v), static_cast<int>(std::string(c.stored).size()));
        EXPECT_EQ(v.Max(), c.max);
    }
}

TEST(VarString, ErrorModeRefusesAndKeepsTheOldValue) {
    Var_String v(4);
    Copy(v, "keep", Truncation::Error);
    // The refusal must come before the target is touched, or "keep" would be lost.
    EXPECT_EQ(Length_Error_Of([&] { Copy(v, "abcdef", Truncation::Error); }), "variable_length:102");
    EXPECT_EQ(To_String(v), "keep");
    Var_String longer = To_Var_String("abcdef", 10, Truncation::Error);
    EXPECT_EQ(Length_Error_Of([&] { Copy_Var(v, longer, Truncation::Error); }), "variable_length:102");
    EXPECT_EQ(Length_Error_Of([&] { To_Var_String("abcdef", 5, Truncation::Error); }), "variable_length:102");
    EXPECT_EQ(To_String(v), "keep");
}

TEST(VarString, CopyVarAcrossCapacitiesAndOntoItself) {
    const Var_String source = To_Var_String("description", 200, Truncation::Error);
    Var_String small(4);
    Copy_Var(small, source, Truncation::Left);
    EXPECT_EQ(To_String(small), "tion");
    Var_String self = To_Var_String("abc", 5, Truncation::Error);
    // Source and target share one buffer here, so the copy must not clear the target first.
    Copy_Var(self, self, Truncation::Error);
    EXPECT_EQ(To_String(self), "abc");
    Clear(self);
    EXPECT_EQ(Length(self), 0);
    EXPECT_EQ(To_String(self), "");
}

TEST(VarString, Appends) {
    const Var_String ab = To_Var_String("ab", 4, Truncation::Error);
    // The view states 9 but holds two characters, so 2 + 2 just fills the capacity of 4.
    const Var_String abcd = Append_String(ab, Text_View("cd", 9));
    EXPECT_EQ(To_String(abcd), "abcd");
    EXPECT_EQ(abcd.Max(), 4);
    EXPECT_EQ(To_String(ab), "ab");
    EXPECT_EQ(To_String(Append_Var(ab, ab)), "abab");
    EXPECT_EQ(To_String(Append_Character(ab, 'z')), "abz");
    EXPECT_EQ(Length_Error_Of([&] { Append_String(ab, "cde"); }), "variable_length:124");
    EXPECT_EQ(Length_Error_Of([&] { Append_Var(abcd, ab); }), "variable_length:124");
    EXPECT_EQ(Length_Error_Of([&] { Append_Character(abcd, 'e'); }), "variable_length:140");
    EXPECT_EQ(To_String(abcd), "abcd");
}

TEST(VarString, EqualityAndOrder) {
    const Var_String ten = To_Var_String("text", 10, Truncation::Error);
    const Var_String wide = To_Var_String("text", 200, Truncation::Error);
    EXPECT_TRUE(Equal(ten, wide));
    EXPECT_TRUE(Equal(ten, Text_View("text", 40)));
    EXPECT_TRUE(Equal("text", wide));
    EXPECT_FALSE(Equal(ten, "tex"));

    struct Case { const char* l; const char* r; int order; };
    // Bytes compare as unsigned: 0xC8 is 200 and follows "~" at 126, though as a signed char it
    // would be negative. Case counts, and a prefix sorts before the longer text.
    const Case cases[] = {
        {"ab", "abc", -1}, {"abc", "abd", -1}, {"B", "a", -1}, {"\xc8", "~", 1},
        {"abc", "abc", 0}, {"", "", 0},        {"", "a", -1},
    };
    for (const Case& c : cases) {
        const Var_String l = To_Var_String(c.l, 8, Truncation::Error);
        // Capacities 8 and 3 differ on purpose. A right-hand text longer than three characters
        // would throw here.
        const Var_String r = To_Var_String(c.r, 3, Truncation::Error);
        EXPECT_EQ(Less(l, r), c.order < 0) << c.l << " " << c.r;
        EXPECT_EQ(Less(l, Text_View(c.r)), c.order < 0);
        EXPECT_EQ(Less(Text_View(c.l), r), c.order < 0);
        EXPECT_EQ(Less_Or_Equal(l, r), c.order <= 0);
        EXPECT_EQ(Less_Or_Equal(l, Text_View(c.r)), c.order <= 0);
        EXPECT_EQ(Less_Or_Equal(Text_View(c.l), r), c.order <= 0);
        EXPECT_EQ(Greater(l, r), c.order > 0);
        EXPECT_EQ(Greater(l, Text_View(c.r)), c.order > 0);
        EXPECT_EQ(Greater(Text_View(c.l), r), c.order > 0);
        EXPECT_EQ(Greater_Or_Equal(l, r), c.order >= 0);
        EXPECT_EQ(Greater_Or_Equal(l, Text_View(c.r)), c.order >= 0);
        EXPECT_EQ(Greater_Or_Equal(Text_View(c.l), r), c.order >= 0);
        EXPECT_EQ(Equal(l, r), c.order == 0);
    }
}
