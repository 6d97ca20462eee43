/*
 * Checks the text routines by calling them with small inputs and comparing characters, indices and
 * error messages. Inputs often start at an index other than 1, so that a result counted from the
 * start of the storage shows up as wrong. Many tests build a local table of cases and run one loop
 * over it, while a few compare against a slower, plainer calculation on fixed or generated texts.
 * The tests share no state, and the generated texts come from fixed seeds, so each run sees the
 * same inputs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/string_utilities.hpp"

using namespace String_Utilities;

namespace {

// The message of a named error raised by F, or "" when none is raised.
template <class Error, class F>
std::string Message_Of(F f) {
    try {
        // The result of F is dropped, since only the raise matters here. An error of another type
        // is not caught and leaves this function, so it cannot pass for the expected one.
        f();
    } catch (const Error& e) {
        return e.Message();
    }
    return "";
}

}  // namespace

// The expected return is first + written - 1, where written is the smaller of the source length
// and the room. "abc" into two places from index 1 writes "ab" and gives 2, the same source at
// index 11 gives 13, and an empty source gives first - 1, which is 0. Places beyond the copied
// characters keep their dots.
TEST(StringUtilitiesCopy, WritesFrontAndReturnsLastIndex) {
    struct Case { const char* source; std::string buffer; int first; int last; std::string after; };
    const Case cases[] = {
        {"abc", "..........", 1, 3, "abc......."},
        {"abc", "..", 1, 2, "ab"},
        {"", "....", 1, 0, "...."},
        {"abc", "..........", 11, 13, "abc......."},
        {"abc", "", 1, 0, ""},
    };
    for (const Case& c : cases) {
        // Copy writes into its target, so each case gets its own buffer, and the whole of it is
        // compared afterwards.
        Text target(c.buffer, c.first);
        EXPECT_EQ(Copy(c.source, target), c.last) << c.source << " at " << c.first;
        EXPECT_EQ(target.chars, c.after);
    }
}

TEST(StringUtilitiesCopy, PutIntegerImagesAndStarFill) {
    // A value that is not negative takes a leading blank where the minus sign would stand, so 42
    // needs three places and 0 needs two. An image that does not fit fills the whole buffer with
    // stars instead of being cut.
    struct Case { int32_t value; int width; int first; int written; std::string after; };
    // The two extremes differ by that sign place: the smallest value has 11 characters and fits a
    // width of 11, while 2147483647 has 10 digits plus the blank and turns a width of 10 into
    // stars. The smallest value is written as a subtraction because 2147483648 does not fit an int
    // literal of 32 bits.
    const Case cases[] = {
        {42, 5, 1, 3, " 42.."},
        {42, 5, 7, 3, " 42.."},
        {-7, 5, 1, 2, "-7..."},
        {0, 2, 1, 2, " 0"},
        {123456, 5, 1, 5, "*****"},
        {-2147483647 - 1, 11, 1, 11, "-2147483648"},
        {2147483647, 10, 1, 10, "**********"},
    };
    for (const Case& c : cases) {
        Text target(std::string(static_cast<size_t>(c.width), '.'), c.first);
        // With the buffer starting at 7, 42 fills indices 7 to 9, so the expected return is 7 + 3
        // - 1 = 9.
        EXPECT_EQ(Put_Integer(c.value, target), c.first + c.written - 1) << c.value;
        EXPECT_EQ(target.chars, c.after);
    }
}

TEST(StringUtilitiesCase, ConversionsKeepFirstIndex) {
    // The byte E9 at the end is outside ASCII and has to come through both conversions unchanged.
    const Text_View source("hello wORLD-x 1a\xe9", 4);
    const Text up = To_Upper(source);
    EXPECT_EQ(up.chars, "HELLO WORLD-X 1A\xe9");
    EXPECT_EQ(up.First(), 4);
    EXPECT_EQ(To_Lower(source).chars, "hello world-x 1a\xe9");
    EXPECT_EQ(To_Lower(source).First(), 4);
    // Only the first letter of a word is changed, so "wORLD" becomes "WORLD" with its other
    // letters as they were. The hyphen ends a word, hence the capital X.
    EXPECT_EQ(Capitalize_Words("hello wORLD-x").chars, "Hello WORLD-X");
    // The byte E9 separates words, so the z after it is raised, whereas the digit 9 belongs to a
    // word and leaves the b after it small.
    EXPECT_EQ(Capitalize_Words(Text_View("a\xe9z 9b", 3)).chars, "A\xe9Z 9b");
    EXPECT_EQ(Capitalize_Words(Text_View("a\xe9z", 3)).First(), 3);
    EXPECT_EQ(Capitalize_Words("").chars, "");
    EXPECT_EQ(Uncapitalize_Words("Hello WORLD-X\tAB").chars, "hello wORLD-X\taB");
    EXPECT_EQ(Uncapitalize_Words("").chars, "");

    // The in-place forms are chained on one string, each step starting from the result of the one
    // before, so reordering them changes the expected values.
    std::string s = "MiXed";
    To_Upper_In_Place(s);
    EXPECT_EQ(s, "MIXED");
    To_Lower_In_Place(s);
    EXPECT_EQ(s, "mixed");
    Capitalize_Words_In_Place(s);
    EXPECT_EQ(s, "Mixed");
    Uncapitalize_Words_In_Place(s);
    EXPECT_EQ(s, "mixed");
}

TEST(StringUtilitiesCase, ReplaceTranslateReverse) {
    EXPECT_EQ(Replace_Char('a', 'x', "aAba").chars, "xAbx");
    EXPECT_EQ(Replace_Char('a', 'x', "aAba", false).chars, "xxbx");
    EXPECT_EQ(Replace_Char('a', 'x', Text_View("ab", 9)).First(), 9);
    // The pairs are applied one after another to the whole text, not once per character: a to b
    // turns "ab" into "bb", then b to c turns that into "cc". A single lookup per character would
    // give "bc".
    EXPECT_EQ(Translate("ab", "bc", "ab").chars, "cc");
    EXPECT_EQ(Translate("ab", "bc", "xyz").chars, "xyz");
    EXPECT_EQ(Translate("a", "z", "AaB", false).chars, "zzB");
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Translate("ab", "c", "abc"); }), "string_utilities:100");
    std::string s = "ab";
    // The two sets must have equal lengths. The string is used again right after this refused
    // call, and the "cc" expected there also shows that the failure left "ab" untouched.
    EXPECT_THROW(Translate_In_Place("ab", "", s), LEXICAL_ERROR);
    Translate_In_Place("ab", "bc", s);
    EXPECT_EQ(s, "cc");
    Replace_Char_In_Place('c', 'd', s);
    EXPECT_EQ(s, "dd");

    // Reversal moves the characters but not the index range: the result still starts at 6.
    EXPECT_EQ(Reverse_String(Text_View("abcd", 6)).chars, "dcba");
    EXPECT_EQ(Reverse_String(Text_View("abcd", 6)).First(), 6);
    EXPECT_EQ(Reverse_String("abc").chars, "cba");
    EXPECT_EQ(Reverse_String("").chars, "");
    std::string r = "xyz";
    Reverse_In_Place(r);
    EXPECT_EQ(r, "zyx");
}

TEST(StringUtilitiesTests, WholeTextClasses) {
    using Test = bool (*)(Text_View);
    // Each row names a predicate, a text whose characters all belong to its class and a text with
    // at least one character that does not.
    struct Case { Test test; const char* name; const char* yes; const char* no; };
    const Case cases[] = {
        {Is_Blank, "blank", " \t\n\v\f\r", " x"},
        {Is_Control, "control", "\x01\x1f\t", "\x01 "},
        {Is_Printable, "printable", " ~az09", "a\x7f"},
        {Is_Upper, "upper", "AZ", "Ab"},
        {Is_Lower, "lower", "az", "aB"},
        {Is_Digits, "digits", "0123456789", "12a"},
        {Is_Hex_Digits, "hex", "09afAF", "0g"},
        {Is_Letters, "letters", "azAZ", "a1"},
        {Is_Alphanumeric, "alphanumeric", "a1Z9", "a-1"},
        {Is_Special, "special", " !-~", "-a"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.test(c.yes)) << c.name;
        EXPECT_FALSE(c.test(c.no)) << c.name;
        // A predicate asks whether every character belongs to the class, which holds for a text
        // without characters. Callers that need at least one character have to test for emptiness
        // themselves.
        EXPECT_TRUE(c.test("")) << c.name << " of the empty text";
    }
    // Bytes from 80 up are tested separately because they are neither letters, printable nor
    // control characters here, whatever they mean in Latin-1.
    EXPECT_FALSE(Is_Alphanumeric("\xe9"));
    EXPECT_FALSE(Is_Printable("\xe9"));
    EXPECT_FALSE(Is_Control("\x80"));
    EXPECT_TRUE(Is_Empty(""));
    EXPECT_TRUE(Is_Empty(Text_View("", 7)));
    EXPECT_FALSE(Is_Empty(" "));
}

// A trimmed result keeps the indices its characters had in the source, so "x" cut out of "  x "
// starting at 10 lies at 12. An empty result has last = first - 1, and its place still tells which
// end was trimmed.
TEST(StringUtilitiesTrim, SlicesKeepSourceIndices) {
    struct Case { const char* what; Text_View result; const char* chars; int first; int last; };
    // Trimming three blanks on both sides gives 4..3, as if the left side had consumed everything
    // first; trimming only the right side of "xx" ends at 1..0. Strip_Quotes takes every quote at
    // either end, even when the numbers differ (three and four here), and keeps the quote between
    // a and b.
    const Case cases[] = {
        {"trim", Trim(' ', " a b "), "a b", 2, 4},
        {"trim all", Trim(' ', "   "), "", 4, 3},
        {"trim empty", Trim(' ', Text_View("", 5)), "", 5, 4},
        {"trim slice", Trim(' ', Text_View("  x ", 10)), "x", 12, 12},
        {"trim none", Trim(' ', "ab"), "ab", 1, 2},
        {"trim right all", Trim_Right('x', "xx"), "", 1, 0},
        {"trim left all", Trim_Left('x', "xx"), "", 3, 2},
        {"trim left", Trim_Left('x', "xxaxx"), "axx", 3, 5},
        {"trim right", Trim_Right('x', "xxaxx"), "xxa", 1, 3},
        {"trim case", Trim('a', "AaBaA", false), "B", 3, 3},
        {"trim case sensitive", Trim('a', "AaBaA"), "AaBaA", 1, 5},
        {"quotes", Strip_Quotes("\"\"\"a\"b\"\"\"\""), "a\"b", 4, 6},
        {"quotes only", Strip_Quotes("\"\"\"\""), "", 5, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.Chars(), c.chars) << c.what;
        EXPECT_EQ(c.result.First(), c.first) << c.what;
        EXPECT_EQ(c.result.Last(), c.last) << c.what;
    }
}

TEST(StringUtilitiesFill, DeletePadCenterRepeat) {
    const Text d = Delete_Char('a', Text_View("aXaYA", 3), false);
    EXPECT_EQ(d.chars, "XY");
    EXPECT_EQ(d.First(), 3);
    EXPECT_EQ(Delete_Set("ab", "abcAB").chars, "cAB");
    EXPECT_EQ(Delete_Set("ab", "abcAB", false).chars, "c");
    // An empty set is accepted here and deletes nothing, unlike in Count_Set, Index_Set, Skip_Set
    // and Find_Set, which raise LEXICAL_ERROR for it.
    EXPECT_EQ(Delete_Set("", "abc").chars, "abc");

    struct Case { const char* what; Text result; const char* chars; int first; };
    // The first index survives only while a non-empty text stays in front. Characters added on the
    // left, or padding an empty text, make the result start at 1. Center puts the odd character on
    // the right: width 5 for "ab" leaves 3 to add, 1 before and 2 after. Width 3 leaves only 1,
    // which goes after, so the index 5 is kept.
    const Case cases[] = {
        {"pad right", Pad_Right(Text_View("ab", 5), 4, '.'), "ab..", 5},
        {"pad right empty", Pad_Right(Text_View("", 5), 2, '.'), "..", 1},
        {"pad right exact", Pad_Right(Text_View("ab", 5), 2, '.'), "ab", 5},
        {"pad left", Pad_Left(Text_View("ab", 5), 4, '.'), "..ab", 1},
        {"pad left exact", Pad_Left(Text_View("ab", 5), 2, '.'), "ab", 5},
        {"pad left blank", Pad_Left("7", 3), "  7", 1},
        {"center", Center("ab", 5, '*'), "*ab**", 1},
        {"center even", Center("ab", 6, '*'), "**ab**", 1},
        {"center one", Center(Text_View("ab", 5), 3, '*'), "ab*", 5},
        {"center exact", Center(Text_View("ab", 5), 2, '*'), "ab", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.chars, c.chars) << c.what;
        EXPECT_EQ(c.result.First(), c.first) << c.what;
    }
    // A text longer than the requested width is refused, not cut. Each operation has its own
    // message, so these checks also tell which one raised the error.
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Center("abc", 2); }), "string_utilities:343");
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Pad_Right("abc", 2); }), "string_utilities:357");
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Pad_Left("abc", 2); }), "string_utilities:371");

    EXPECT_EQ(Repeat_Char('-', 3), "---");
    EXPECT_EQ(Repeat_Char('-', 0), "");
    // Zero and negative counts both mean no copies, without an error.
    EXPECT_EQ(Repeat_Char('-', -2), "");
    EXPECT_EQ(Repeat_String(Text_View("ab", 4), 3), "ababab");
    EXPECT_EQ(Repeat_String("ab", -1), "");
    EXPECT_EQ(Repeat_String("", 5), "");
}

TEST(StringUtilitiesCount, CharsSetsPatternsRuns) {
    EXPECT_EQ(Count_Char('a', "aAba"), 2);
    EXPECT_EQ(Count_Char('a', "aAba", false), 3);
    EXPECT_EQ(Count_Set("ab", "abcAB"), 2);
    EXPECT_EQ(Count_Set("ab", "abcAB", false), 4);
    // Matches may overlap: "aa" occurs in "aaaa" at 1, 2 and 3. Replace_Pattern works differently,
    // continuing after each match, so this count is not the number of replacements.
    EXPECT_EQ(Count_Pattern("aa", "aaaa"), 3);
    EXPECT_EQ(Count_Pattern("aba", "ababa"), 2);
    EXPECT_EQ(Count_Pattern("AB", Text_View("xabab", 20), false), 2);
    EXPECT_EQ(Count_Pattern("abc", "ab"), 0);
    EXPECT_EQ(Count_Runs(' ', "a  b c"), 2);
    // Adjacent equal characters count as one run, and runs at the ends count too: before a,
    // between a and b, between b and c, and after c make 4.
    EXPECT_EQ(Count_Runs(' ', "  a  b c  "), 4);
    EXPECT_EQ(Count_Runs('x', ""), 0);
    EXPECT_EQ(Count_Runs('x', "XxX", false), 1);
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Count_Pattern("", "abc"); }), "string_utilities:504");
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Count_Set("", "abc"); }), "string_utilities:523");
}

TEST(StringUtilitiesCompare, EqualLessGreater) {
    EXPECT_TRUE(Equal(Text_View("abc", 1), Text_View("ABC", 7), false));
    EXPECT_FALSE(Equal(Text_View("abc", 1), Text_View("ABC", 7), true));
    // Equality looks at characters and length, not at where the indices start, so two empty texts
    // at 3 and 9 are equal.
    EXPECT_TRUE(Equal(Text_View("", 3), Text_View("", 9)));
    EXPECT_FALSE(Equal("ab", "abc"));

    struct Case { const char* l; const char* r; bool case_sensitive; bool less; };
    // A proper prefix is less than the longer text. With case respected, "B" (42 hex) comes before
    // "a" (61 hex), and folding reverses that. The C8 rows need bytes compared as unsigned values:
    // as a signed char, C8 would be negative and sort before "z".
    const Case cases[] = {
        {"ab", "abc", true, true},   {"abc", "ab", true, false}, {"abc", "abd", true, true},
        {"B", "a", true, true},      {"B", "a", false, false},   {"a", "B", false, true},
        {"abc", "ABC", false, false}, {"\xc8", "z", true, false}, {"z", "\xc8", true, true},
        {"", "a", true, true},       {"", "", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Less(c.l, c.r, c.case_sensitive), c.less) << c.l << " < " << c.r;
        // Greater is held to be Less with its arguments swapped, so the same expected value serves
        // both calls, including the equal pairs where both are false.
        EXPECT_EQ(Greater(c.r, c.l, c.case_sensitive), c.less) << c.r << " > " << c.l;
    }
}

TEST(StringUtilitiesCompare, EditDistance) {
    struct Case { const char* l; const char* r; int distance; };
    // The distance counts single insertions, deletions and substitutions and ignores case.
    // "kitten" to "sitting" takes k to s, e to i and an added g, which is 3; "flaw" to "lawn"
    // drops f and adds n, which is 2.
    const Case cases[] = {
        {"kitten", "Mitten", 1}, {"kitten", "sitting", 3}, {"flaw", "lawn", 2},
        {"", "abc", 3},          {"abc", "", 3},           {"", "", 0},
        {"ABC", "abc", 0},       {"a", "b", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Edit_Distance(c.l, c.r), c.distance) << c.l << " / " << c.r;
}

// The bounded test answers as the whole distance does, for every bound, short and long texts.
TEST(StringUtilitiesCompare, EditDistanceBelowAsTheWholeDistance) {
    // The long texts put the difference at opposite ends: long_b differs from long_a only in its
    // last character (distance 1), while long_c begins with another character and is one shorter
    // (distance 2).
    const std::string long_a(70, 'a'), long_b = std::string(69, 'a') + "b", long_c = "x" + std::string(68, 'a');
    const std::pair<std::string, std::string> pairs[] = {
        {"kitten", "Mitten"}, {"kitten", "sitting"}, {"flaw", "lawn"}, {"", "abc"},      {"abc", ""},
        {"", ""},             {"ABC", "abc"},        {"a", "b"},       {"dorian", "Dorian"}, {"dorian", "doric"},
        {"dorian", "dorien mode"}, {"dorian", "phrygian"}, {long_a, long_b}, {long_a, long_c}, {"ab", long_a},
    };
    for (const auto& [l, r] : pairs) {
        const int distance = Edit_Distance(l, r);
        // The bounds run past the distance so that the answer has to change exactly once, from
        // false at distance to true at distance + 1. Bound 0 is false even for equal texts,
        // because the comparison is strict.
        for (int bound = 0; bound <= distance + 2; ++bound)
            EXPECT_EQ(Edit_Distance_Below(l, r, bound), distance < bound) << l << " / " << r << " < " << bound;
    }
    // Texts of a few letters in both cases, where near and far pairs are common (the count keeps to
    // the band of cells near the diagonal).
    uint32_t seed = 194;
    // The unsigned product wraps, which is what the generator relies on. The upper 16 bits are
    // used because the low bits of such a sequence repeat after very short cycles.
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    const std::string letters = "abAB";
    for (int round = 0; round < 3000; ++round) {
        std::string l, r;
        for (uint32_t i = next() % 12; i > 0; --i) l += letters[next() % letters.size()];
        r = l;
        // R starts as a copy of L and takes at most three edits, so the distance is at most 3
        // before any prefix is added. It can be lower when edits cancel out or change only the
        // case.
        for (uint32_t edits = next() % 4; edits > 0; --edits) {
            // An empty R would mean a remainder by zero, so position 0 is used. Insertion is valid
            // there, and the two other edits check for emptiness themselves.
            const size_t at = r.empty() ? 0 : next() % r.size();
            switch (next() % 3) {
                case 0: r.insert(at, 1, letters[next() % letters.size()]); break;
                case 1: if (!r.empty()) r.erase(at, 1); break;
                default: if (!r.empty()) r[at] = letters[next() % letters.size()];
            }
        }
        // Every fifth round puts up to 79 letters in front of R only, which makes the lengths
        // differ widely and takes the distance beyond the largest bound tried.
        if (round % 5 == 0) r = std::string(next() % 80, 'a') + r;
        const int distance = Edit_Distance(l, r);
        for (int bound = 1; bound <= 5; ++bound)
            ASSERT_EQ(Edit_Distance_Below(l, r, bound), distance < bound) << l << " / " << r << " < " << bound;
    }
}

TEST(StringUtilitiesSearch, IndexPattern) {
    EXPECT_EQ(Index_Pattern("aba", "ababa"), 1);
    // A backward search still returns the index where the match begins: the last "aba" in "ababa"
    // starts at 3. With the text starting at 5, the same match is at 7, and 0 means no match
    // whatever the first index is.
    EXPECT_EQ(Index_Pattern("aba", "ababa", true, false), 3);
    EXPECT_EQ(Index_Pattern("aba", Text_View("ababa", 5)), 5);
    EXPECT_EQ(Index_Pattern("aba", Text_View("ababa", 5), true, false), 7);
    EXPECT_EQ(Index_Pattern("BA", "abab", false), 2);
    EXPECT_EQ(Index_Pattern("BA", "abab", true), 0);
    EXPECT_EQ(Index_Pattern("abcd", "abc"), 0);
    EXPECT_EQ(Index_Pattern("x", Text_View("", 4)), 0);
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Index_Pattern("", "abc"); }), "string_utilities:569");
    // Every place as Equal compares a slice of the pattern's length with the pattern, the first
    // (or last) that it takes, in texts of other first indexes and either case.
    const char* const texts[] = {"", "a", "Ab", "abAB", "xyzXYZxyz", "aaaa", "a\xe9\xc9" "b"};
    // "aaaaa" is longer than the run of four in the texts, so it never matches. The literal after
    // E9 is split because b is a hexadecimal digit and would otherwise be read as part of the
    // escape.
    const char* const patterns[] = {"a", "A", "ab", "AB", "aa", "xyz", "Z", "zz", "aaaaa", "\xe9" "b"};
    for (const char* chars : texts)
        for (const int first : {1, 3})
            for (const char* pattern : patterns)
                for (const bool cs : {true, false})
                    for (const bool forward : {true, false}) {
                        const Text_View text(chars, first);
                        const int k = static_cast<int>(std::string_view(pattern).size());
                        int expected = 0;
                        // A pattern longer than the text gives an empty range, leaving 0 for no
                        // match. For "abAB" starting at 3 and "ab" with case ignored, s runs from
                        // 3 to 5 and matches at 3 and 5; forward keeps the 3, backward lets the
                        // later 5 overwrite it.
                        for (int s = text.First(); s <= text.Last() - k + 1; ++s)
                            if (Equal(text.Slice(s, s + k - 1), pattern, cs) && (expected == 0 || !forward)) expected = s;
                        EXPECT_EQ(Index_Pattern(pattern, text, cs, forward), expected) << chars << " / " << pattern;
                    }
}

TEST(StringUtilitiesSearch, ReplacePattern) {
    struct Case { const char* pattern; const char* replacement; Text_View text; bool cs; const char* result; };
    // Scanning goes left to right and continues after the replaced piece, never inside the
    // replacement. In "b/././c" the first "/./" becomes "/", and the "./c" that follows no longer
    // has a slash of its own to match, so "/./" remains in the result.
    const Case cases[] = {
        {"aa", "b", "aaa", true, "ba"},
        {"a", "aa", "aa", true, "aaaa"},
        {"/./", "/", "a/./b/././c", true, "a/b/./c"},
        {"x", "", "axbxc", true, "abc"},
        {"X", "-", "axbXc", false, "a-b-c"},
        {"X", "-", "axbXc", true, "axb-c"},
        {"zz", "y", "abc", true, "abc"},
        {"ab", "c", Text_View("abab", 9), true, "cc"},
        {"a", "b", "", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Replace_Pattern(c.pattern, c.replacement, c.text, c.cs), c.result) << c.pattern;
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Replace_Pattern("", "x", "abc"); }), "string_utilities:191");
}

TEST(StringUtilitiesSearch, ReplacePatternResultGrowsBeyondFourTimesTheSource) {
    // 200 characters each replaced by 5 give 1000 characters, more than 4 * 200 + 128.
    const std::string source(200, 'a');
    const std::string result = Replace_Pattern("a", "bbbbb", source);
    EXPECT_EQ(result, std::string(1000, 'b'));
    // Each replacement contains the pattern itself, so a scan that looked again at its own output
    // would not stop at 5 characters for each of the 50.
    EXPECT_EQ(Replace_Pattern("&", "&amp;", std::string(50, '&')).size(), 250u);
    EXPECT_EQ(Replace_Pattern("x", std::string(300, 'y'), "x"), std::string(300, 'y'));
}

// Every scanner on one table: the text is given with a first index, so the results show that
// positions are indices in the text as passed.
TEST(StringUtilitiesScanners, ResultsAreIndicesInTheTextAsPassed) {
    struct Case { const char* what; int result; int expected; };
    const Text_View slice("  ab ", 5);  // indices 5 to 9
    // Three conventions meet here. Skip scanners return the last index skipped, or first - 1 when
    // nothing is skipped; Find scanners return the index just before the match, or the last index
    // without one. Backward, both mirror this: one after the match for Find, last + 1 for a Skip
    // that skips nothing. Index functions return the position itself, or 0. For "ab,c" starting at
    // 5 the comma is at 7, so Find_Char gives 6 forward and 8 backward.
    const Case cases[] = {
        {"skip blanks fwd", Skip_Blanks("  ab"), 2},
        {"skip blanks fwd none", Skip_Blanks("ab"), 0},
        {"skip blanks fwd all", Skip_Blanks("   "), 3},
        {"skip blanks bwd", Skip_Blanks("ab  ", false), 3},
        {"skip blanks bwd none", Skip_Blanks("ab", false), 3},
        {"skip blanks bwd all", Skip_Blanks("   ", false), 1},
        {"skip blanks slice fwd", Skip_Blanks(slice), 6},
        {"skip blanks slice bwd", Skip_Blanks(slice, false), 9},
        {"skip blanks slice none", Skip_Blanks(Text_View("ab", 5)), 4},
        {"skip blanks slice none bwd", Skip_Blanks(Text_View("ab", 5), false), 7},
        {"skip blanks empty fwd", Skip_Blanks(Text_View("", 5)), 4},
        {"skip blanks empty bwd", Skip_Blanks(Text_View("", 5), false), 5},
        {"find char fwd", Find_Char(',', "ab,c"), 2},
        {"find char fwd none", Find_Char(',', "abc"), 3},
        {"find char fwd first", Find_Char(',', ",ab"), 0},
        {"find char bwd", Find_Char(',', "ab,c", true, false), 4},
        {"find char bwd none", Find_Char(',', "abc", true, false), 1},
        {"find char bwd last", Find_Char(',', "ab,", true, false), 4},
        {"find char slice", Find_Char(',', Text_View("ab,c", 5)), 6},
        {"find char slice bwd", Find_Char(',', Text_View("ab,c", 5), true, false), 8},
        {"find char empty", Find_Char(',', Text_View("", 5)), 4},
        {"find blank slice", Find_Blank(Text_View("ab cd", 5)), 6},
        {"find blank slice none", Find_Blank(Text_View("abcd", 5)), 8},
        {"find blank slice bwd", Find_Blank(Text_View("ab cd", 5), false), 8},
        {"index char", Index_Char('A', "xa", false), 2},
        {"index char cs", Index_Char('A', "xa", true), 0},
        {"index char bwd", Index_Char('a', "abca", true, false), 4},
        {"index char slice", Index_Char('b', slice), 8},
        {"index char empty", Index_Char('b', Text_View("", 5)), 0},
        {"index set", Index_Set(",;", "ab;c,"), 3},
        {"index set bwd", Index_Set(",;", "ab;c,", true, false), 5},
        {"index set slice", Index_Set("xb", slice), 8},
        {"index set none", Index_Set("xy", "abc"), 0},
        {"skip char fwd", Skip_Char('x', Text_View("xxa", 5)), 6},
        {"skip char bwd", Skip_Char('x', Text_View("axx", 5), true, false), 6},
        {"skip char case", Skip_Char('x', "XxA", false), 2},
        {"skip set", Skip_Set(", ", Text_View(" ,a,", 5)), 6},
        {"skip set bwd", Skip_Set(", ", Text_View(" ,a,", 5), true, false), 8},
        {"skip set all", Skip_Set(", ", Text_View(" , ", 5)), 7},
        {"skip digits", Skip_Digits_And_Set(".", Text_View("12.5x", 5)), 8},
        {"skip digits empty set", Skip_Digits_And_Set("", Text_View("125x", 5)), 7},
        {"skip digits bwd", Skip_Digits_And_Set("", Text_View("x12", 5), true, false), 6},
        {"skip alnum", Skip_Alphanumerics(Text_View("ab1 c", 5)), 7},
        {"skip alnum bwd", Skip_Alphanumerics(Text_View("ab 1c", 5), false), 8},
        {"find set", Find_Set(",;", Text_View("ab;c", 5)), 6},
        {"find set bwd", Find_Set(",;", Text_View("ab;c", 5), true, false), 8},
        {"find digit or set", Find_Digit_Or_Set("+", Text_View("ab+1", 5)), 6},
        {"find digit", Find_Digit_Or_Set("", Text_View("ab1", 5)), 6},
        {"find digit none bwd", Find_Digit_Or_Set("", Text_View("abc", 5), true, false), 5},
        {"find alnum", Find_Alphanumeric(Text_View("  a", 5)), 6},
        {"find alnum bwd", Find_Alphanumeric(Text_View("a  ", 5), false), 6},
        {"find alnum none", Find_Alphanumeric(Text_View("  ", 5)), 6},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(StringUtilitiesScanners, EmptySetsAreRefused) {
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Index_Set("", "abc"); }), "string_utilities:600");
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Skip_Set("", "abc"); }), "string_utilities:658");
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Find_Set("", "abc"); }), "string_utilities:810");
    // The set is checked before the text, so an empty set is refused even when there is nothing to
    // scan.
    EXPECT_EQ(Message_Of<LEXICAL_ERROR>([] { Skip_Set("", ""); }), "string_utilities:658");
}

TEST(StringUtilitiesScanners, TokenByCombiningScannersOnSlices) {
    // The calling pattern of the parsers: skip blanks from P to the end, then find the blank that
    // ends the token; no offset arithmetic between the calls.
    const Text_View line = "  set   scale ";
    int p = line.First();
    std::vector<std::string> words;
    std::vector<int> starts;
    for (;;) {
        const int before = Skip_Blanks(line.From(p));
        // Skip_Blanks returns the last blank skipped, so reaching the last index means only blanks
        // were left. Here the trailing blank at 14 ends the loop.
        if (before == line.Last()) break;
        const int start = before + 1;
        // Find_Blank returns the index before the blank, which is already the last character of
        // the token: 5 for "set", which starts at 3. The next round then begins at 6.
        const int last = Find_Blank(line.From(start));
        words.push_back(line.Slice(start, last).Str());
        starts.push_back(start);
        p = last + 1;
    }
    EXPECT_EQ(words, (std::vector<std::string>{"set", "scale"}));
    EXPECT_EQ(starts, (std::vector<int>{3, 9}));
}

// The searches give the first (or last) index whose character matches, case folded or not, in
// the text's own indexing: held against a plain scan over many texts, sets and slices.
TEST(StringUtilities, SearchesAgreeWithAPlainScan) {
    const std::string alphabet = "aAbB.,/ 9z";
    // Folding is spelled out for ASCII letters only, independently of the library, so that a
    // mistake in its folding is not repeated in the expected value.
    auto same = [](char x, char c, bool cs) {
        auto up = [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; };
        return cs ? x == c : up(x) == up(c);
    };
    unsigned seed = 5;
    // The comma operator updates the seed first and then yields 15 of its upper bits.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        for (unsigned k = next() % 12; k > 0; --k) text += alphabet[next() % alphabet.size()];
        // The first index is at least 1, which leaves 0 free to mean not found.
        const int first = static_cast<int>(next() % 5) + 1;
        const Text_View view(text, first);
        const std::string set = {alphabet[next() % alphabet.size()], alphabet[next() % alphabet.size()]};
        for (bool cs : {true, false})
            for (bool forward : {true, false}) {
                int want_char = 0, want_set = 0;
                for (int k = 0; k < static_cast<int>(text.size()); ++k) {
                    // The plain scan visits characters in the search direction: with four
                    // characters, backward starts at i = 3. The first hit is therefore the wanted
                    // one, and the tests for 0 below keep later hits from replacing it.
                    const int i = forward ? k : static_cast<int>(text.size()) - 1 - k;
                    const char x = text[static_cast<size_t>(i)];
                    if (want_char == 0 && same(x, set[0], cs)) want_char = first + i;
                    if (want_set == 0 && (same(x, set[0], cs) || same(x, set[1], cs))) want_set = first + i;
                }
                ASSERT_EQ(String_Utilities::Index_Char(set[0], view, cs, forward), want_char) << text << " " << set;
                ASSERT_EQ(String_Utilities::Index_Set(Text_View(set), view, cs, forward), want_set) << text << " " << set;
            }
    }
}
