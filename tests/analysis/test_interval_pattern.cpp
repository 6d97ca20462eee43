// Interval patterns: symbols and properties of a table of patterns, the presets, the step list
// and its order of sizes, the sums and the derived size of the highest symbol, and the parallel
// rewrite.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/interval_pattern.hpp"

namespace {

using namespace Interval_Pattern;

// One row of the table: the text as typed, and what the analysis and its two descriptions must
// make of it.
struct Pattern_Case {
    // May hold blanks, tabs, line ends, commas and colons, which are gone in the pattern.
    const char* text;
    const char* pattern;
    const char* symbols;
    char highest;  // the highest symbol, 0 for none
    const char* blocks;
    const char* symmetry;
};

TEST(Interval_Pattern, SymbolsAndPropertiesOfPatterns) {
    // Myhill's property asks for exactly two sizes in each class of steps. "aabb" fails, as two
    // steps can be aa, ab or bb. The non-empty cases that read the same backwards, such as "aba",
    // are the self-inverse ones. The highest symbol is the one with the highest character code, so
    // in "LMSLMLS" it is S.
    const std::vector<Pattern_Case> cases = {
        {"", "", "", 0, "", ""},
        {"a a b a a a b", "aabaaab", "ab", 'b', "Myhill's property", "symmetrical"},
        {"a,a:b\ta\na a b", "aabaaab", "ab", 'b', "Myhill's property", "symmetrical"},
        // The three-step class of "aabaab" has one size; its block "aab" has the property.
        {"aabaab", "aabaab", "ab", 'b', " 2 repeating Myhill blocks", "symmetrical"},
        {"abcabc", "abcabc", "abc", 'c', " 2 repeating blocks", ""},
        {"aba", "aba", "ab", 'b', "Myhill's property", "self-inverse"},
        {"aaaa", "aaaa", "a", 'a', " 4 repeating blocks", "self-inverse"},
        {"a", "a", "a", 'a', "", "self-inverse"},
        {"b a", "ba", "ba", 'b', "Myhill's property", ""},
        {"LMSLMLS", "LMSLMLS", "LMS", 'S', "", ""},
        {"abcd", "abcd", "abcd", 'd', "", ""},
        {"aabb", "aabb", "ab", 'b', "", "symmetrical"},
        // Codes compared as signed 8-bit values: the Latin-1 "\xE9" is below "a".
        {"a\xE9\xE9", "a\xE9\xE9", "a\xE9", 'a', "Myhill's property", "symmetrical"},
    };
    for (const Pattern_Case& c : cases) {
        // Adds the typed text to a failure message, since the checks below are shared by all
        // cases.
        SCOPED_TRACE(c.text);
        const Shape shape = Analyse(c.text);
        EXPECT_EQ(shape.Pattern, c.pattern);
        EXPECT_EQ(shape.Symbols, c.symbols);
        EXPECT_FALSE(shape.Too_Many);
        EXPECT_EQ(shape.Steps(), static_cast<int>(std::string(c.pattern).size()));
        // Highest is a row number into Symbols; -1 marks an empty pattern and must not be used as
        // an index.
        if (c.highest == 0)
            EXPECT_EQ(shape.Highest, -1);
        else
            EXPECT_EQ(shape.Symbols.at(static_cast<std::size_t>(shape.Highest)), c.highest);
        EXPECT_EQ(Blocks_Text(shape), c.blocks);
        EXPECT_EQ(Symmetry_Text(shape), c.symmetry);
    }
    const Shape shape = Analyse("b a b b");
    // Rows are numbered by first appearance, so b is row 0 and a is row 1; the counts follow the
    // same numbering.
    EXPECT_EQ(shape.Rows, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(shape.Counts, (std::vector<int>{3, 1}));
}

TEST(Interval_Pattern, MoreSymbolsThanTheLimitStopTheAnalysis) {
    std::string pattern;
    // Builds 32 different symbols from 'A' on, a range of codes that holds none of the separators.
    for (char c = 'A'; pattern.size() < 32; ++c) pattern += c;
    const Shape too_many = Analyse(pattern, 31);
    EXPECT_TRUE(too_many.Too_Many);
    // A stopped analysis reports no symbols and no rows, although Symbols keeps the ones gathered
    // so far; callers have to look at Too_Many first.
    EXPECT_EQ(too_many.Symbol_Count(), 0);
    EXPECT_EQ(too_many.Symbols, pattern.substr(0, 31));  // the rows laid out before the stop
    EXPECT_TRUE(too_many.Rows.empty());
    EXPECT_EQ(Blocks_Text(too_many), "");
    // The limit applies to different symbols and not to steps: 62 steps of 31 symbols pass.
    const Shape at_limit = Analyse(pattern.substr(0, 31) + pattern.substr(0, 31), 31);
    EXPECT_FALSE(at_limit.Too_Many);
    EXPECT_EQ(at_limit.Symbol_Count(), 31);
    EXPECT_EQ(Blocks_Text(at_limit), " 2 repeating blocks");
    EXPECT_TRUE(Analyse("abc", 3).Symbol_Count() == 3 && Analyse("abcd", 3).Too_Many);
}

TEST(Interval_Pattern, PresetsFollowTheSymbol) {
    // Digits stand for their own value, and '<' to '?', codes 60 to 63, for 10 to 13. Some letters
    // carry a constant, such as e, pi or the golden ratio; others get size 1. Case matters: 'e' is
    // a constant, 'E' is not. An empty value means that the symbol brings no pitch of its own.
    const struct {
        char symbol;
        double size;
        const char* value;
    } cases[] = {{'0', 0.0, "1/1"},      {'@', 0.0, "1/1"},      {'1', 1.0, ""},
                 {'7', 7.0, ""},         {'9', 9.0, ""},         {'<', 10.0, ""},
                 {'=', 11.0, ""},        {'>', 12.0, ""},        {'?', 13.0, ""},
                 {'e', 2.718281828459045, "$e"}, {'f', 1.618033988749895, "$f"}, {'i', 2.414213562373095, "$i"},
                 {'p', 3.141592653589793, "$z"}, {'r', 1.4142135623730951, "600.0"}, {'z', 3.302775637731995, ""},
                 {'W', 2.0, "2/1"},      {'a', 1.0, ""},         {'E', 1.0, ""},
                 {'\xE9', 1.0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.symbol));
        const Preset preset = Preset_Of(c.symbol);
        EXPECT_EQ(preset.Size, c.size);
        EXPECT_EQ(preset.Value, c.value);
    }
}

TEST(Interval_Pattern, TheStepListAndTheOrderOfItsSizes) {
    // The number written for a symbol is its code less 32: 'a' is 97 and gives 65.
    EXPECT_EQ(Step_List("aab"), " 65 65 66");
    // The byte E9 is read as unsigned, 233 - 32 = 201.
    EXPECT_EQ(Step_List("0@\xE9"), " 16 32 201");
    // Two digits and a blank for each step: 337 * 3 = 1011.
    EXPECT_EQ(Step_List(std::string(337, 'a')).size(), 1011u);
    EXPECT_EQ(Step_List(std::string(338, 'a')).size(), 1014u);  // beyond Max_Step_List
    // Lists row numbers by ascending code: a is row 1 and comes before b, row 0.
    EXPECT_EQ(Rows_By_Code(Analyse("b a")), (std::vector<int>{1, 0}));
    // The byte E9 sorts last here, as an unsigned code, whereas the highest symbol is chosen by
    // signed codes. The literal is split because "ab" would otherwise be read as part of the
    // hexadecimal escape.
    EXPECT_EQ(Rows_By_Code(Analyse("c\xE9" "ab")), (std::vector<int>{2, 3, 0, 1}));
    EXPECT_TRUE(Rows_By_Code(Analyse("")).empty());
}

TEST(Interval_Pattern, SumsAndTheDerivedSizes) {
    const Shape major = Analyse("a a b a a a b");
    const std::vector<double> sizes = {2.0, 1.0};
    // Five steps a of size 2 and two steps b of size 1: 10 + 2 = 12.
    EXPECT_EQ(Relative_Sum(major, sizes), 12.0);
    // What the five a leave of the octave is shared by the two b: (1200 - 1000) / 2 = 100. The
    // size passed for b itself has no influence, as the 7.0 in the next check shows.
    EXPECT_EQ(Derived_Cents(major, std::vector<double>{200.0, 0.0}, 1.0), 100.0);
    EXPECT_EQ(Derived_Cents(major, std::vector<double>{300.0, 7.0}, 1.0), -150.0);  // beyond the octave
    EXPECT_EQ(Derived_Cents(Analyse("ab"), std::vector<double>{700.0, 0.0}, std::log2(3.0)), 1200.0 * std::log2(3.0) - 700.0);
    EXPECT_EQ(Derived_Cents(Analyse(""), std::vector<double>{}, 1.0), std::nullopt);

    // Gives the derived value as text, or "none" if there is nothing to derive; ratios are written
    // with a leading blank.
    const auto value = [](std::string_view pattern, std::vector<std::optional<Pitches::Pitch>> values, Pitches::Pitch octave) {
        const std::optional<Pitches::Pitch> derived = Derived_Value(Analyse(pattern), values, octave);
        return derived ? Pitches::Image(*derived, false, 8) : std::string("none");
    };
    const Pitches::Pitch tone = Pitches::From_Fraction(9, 8);
    // Two tones make 81/64, and 2/1 over that is 128/81.
    EXPECT_EQ(value("aab", {tone, std::nullopt}, Pitches::Octave), " 128/81");
    // Five tones leave 65536/59049 for two steps; both numbers are squares, so the root is the
    // exact ratio 256/243.
    EXPECT_EQ(value("a a b a a a b", {tone, std::nullopt}, Pitches::Octave), " 256/243");
    EXPECT_EQ(value("ab", {std::nullopt, std::nullopt}, Pitches::Octave), " 2/1");  // a blank value: the unison
    // No exact root, or a real octave: a real pitch.
    const std::optional<Pitches::Pitch> third = Derived_Value(Analyse("abbb"), std::vector<std::optional<Pitches::Pitch>>{tone, {}}, Pitches::Octave);
    // Stops the test on an empty result, which the lines below would otherwise dereference.
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->Is_Rational());
    // The three b share 16/9, which has no rational cube root, hence the comparison in cents with
    // a tolerance.
    EXPECT_NEAR(Pitches::Log2_Of(*third) * 1200.0, (1200.0 - 1200.0 * std::log2(9.0 / 8.0)) / 3, 1e-9);
    const std::optional<Pitches::Pitch> wide = Derived_Value(Analyse("ab"), std::vector<std::optional<Pitches::Pitch>>{tone, {}}, Pitches::From_Octaves(1.5));
    ASSERT_TRUE(wide);
    EXPECT_NEAR(Pitches::Log2_Of(*wide) * 1200.0, 1800.0 - 1200.0 * std::log2(9.0 / 8.0), 1e-9);
    EXPECT_EQ(value("", {}, Pitches::Octave), "none");
}

// One rewrite: find and replace are lists split at colons, whose pieces are paired by position.
struct Rewrite_Case {
    const char* pattern;
    const char* find;
    const char* replace;
    const char* result;  // nullptr: nothing to do
};

TEST(Interval_Pattern, RewritesInParallel) {
    // The first four cases feed each result into the next one. Rewriting a and b at the same time
    // gives lengths 2, 3, 5 and 8; one replacement after the other would also change the letters
    // just inserted.
    const std::vector<Rewrite_Case> cases = {
        {"a", "a:b", "ab:a", "ab"},
        {"ab", "a:b", "ab:a", "aba"},
        {"aba", "a:b", "ab:a", "abaab"},
        {"abaab", "a:b", "ab:a", "abaababa"},
        {"a b c", "a:b:c", "bc:a:b", "bcab"},
        {"ab", "a:ab", "1:2", "1b"},  // at a tie the first listed wins
        {"ab", "ab:a", "2:1", "2"},
        {"abab", "ab", "x", "xx"},
        {"a b a c", "a", "", "bc"},    // an empty replace deletes
        {"abc", "a::c", "x:y", "xby"}, // empty pieces skipped
        {"abc", "a:c", "x", "xb"},     // a missing replace is empty
        {"abc", "a", "x:y:z", "xbc"},  // surplus replaces ignored
        {"a, b", "a b", "x , y", "xy"},// blanks and commas of find and replace go
        {"a b", "z", "y", "ab"},       // nothing found: the separators go all the same
        {"aaa", "aa", "b", "ba"},      // replaced text is never searched again
        {"abc", ":", "x", nullptr},
        {"abc", "", "x", nullptr},
        {"", "a", "b", nullptr},
        {" : ", "a", "b", nullptr},
    };
    for (const Rewrite_Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.find + " / " + c.replace);
        const std::optional<std::string> result = Rewrite(c.pattern, c.find, c.replace);
        // No result differs from an unchanged pattern: nullopt means there was nothing to search
        // with or in, while a search without a hit still returns the pattern stripped of
        // separators.
        if (c.result == nullptr)
            EXPECT_EQ(result, std::nullopt);
        else
            EXPECT_EQ(result, std::optional<std::string>(c.result));
    }
}

TEST(Interval_Pattern, ARewriteBeyondItsLimitKeepsThePattern) {
    const std::string long_replace(262, 'x');
    // The limits met in this test, 262 for one step and 856 for a hundred, both fit 256 + 6 *
    // steps.
    EXPECT_EQ(Rewrite_Limit(1), 262u);
    EXPECT_EQ(Rewrite("a", "a", long_replace), std::optional<std::string>(long_replace));
    // One character over the limit: the pattern comes back unrewritten, but without its blank.
    EXPECT_EQ(Rewrite("a ", "a", long_replace + "x"), std::optional<std::string>("a"));
    // 100 steps may become 856 characters: eight for each fits, nine do not.
    const std::string hundred(100, 'a');
    EXPECT_EQ(Rewrite(hundred, "a", "aaaaaaaa")->size(), 800u);
    EXPECT_EQ(Rewrite(hundred, "a", "aaaaaaaaa"), std::optional<std::string>(hundred));
}

}  // namespace
