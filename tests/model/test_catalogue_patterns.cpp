#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "model/catalogue_patterns.hpp"

using namespace Catalogue_Patterns;

namespace {

bool Matches(Catalogue catalogue, const std::string& pattern, const std::string& name) {
    const std::optional<Name_Pattern> compiled = Translate(catalogue, pattern);
    EXPECT_TRUE(compiled.has_value()) << pattern;
    return compiled && compiled->Matches(name);
}

bool Expression_Matches(const std::string& expression, const std::string& text) {
    const std::optional<Name_Pattern> compiled = Compile(expression);
    EXPECT_TRUE(compiled.has_value()) << expression;
    return compiled && compiled->Matches(text);
}

}  // namespace

TEST(CataloguePatterns, Expressions) {
    EXPECT_EQ(Expression(Catalogue::Chords, "a.b?c*"), "(.*[ \\(\\.]+)?a.b.c.*([ ,'\\)]+.*)?");
    EXPECT_EQ(Expression(Catalogue::Modes, "a.b?c*+"), "(.*[ \\(/\\.]+)?a\\.b.c.*+([ ,:\\-)'/]+.*)?");
    EXPECT_EQ(Expression(Catalogue::Linear_Temperaments, "a.b?c*+"), "(.*[ -]+)?a\\.b.c.*\\+([ ,'-]+.*)?");
}

TEST(CataloguePatterns, CatalogueWords) {
    struct Case {
        Catalogue catalogue;
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {Catalogue::Modes, "dorian", "Dorian", true},
        {Catalogue::Modes, "dorian", "Dorian, Phrygian", true},  // the suffix begins with ","
        {Catalogue::Modes, "dorian", "Neo/Dorian", true},        // the prefix ends with "/"
        {Catalogue::Modes, "dorian", "Dorian-b2", true},         // the suffix begins with "-"
        {Catalogue::Modes, "dorian", "Dorians", false},
        {Catalogue::Modes, "dorian", "Hyperdorian", false},
        {Catalogue::Modes, "dorian", "Neo-Dorian", false},       // "-" is no prefix separator
        {Catalogue::Modes, "c.d", "c.d", true},
        {Catalogue::Modes, "c.d", "cxd", false},                 // "." is a dot
        {Catalogue::Chords, "c.d", "cxd", true},                 // "." is any character
        {Catalogue::Chords, "maj", "Major triad", false},
        {Catalogue::Chords, "maj*", "Major triad", true},
        {Catalogue::Chords, "minor", "Tristan (minor)", true},
        {Catalogue::Chords, "minor", "Tristan-minor", false},
        {Catalogue::Chords, "min?r", "Minor", true},
        {Catalogue::Linear_Temperaments, "meantone", "Meantone", true},
        {Catalogue::Linear_Temperaments, "meantone", "Septimal meantone", true},
        {Catalogue::Linear_Temperaments, "meantone", "Meantone-7", true},
        {Catalogue::Linear_Temperaments, "meantone", "meantone7", false},
        {Catalogue::Linear_Temperaments, "a+b", "a+b", true},   // "+" is a plus sign
        {Catalogue::Modes, "a+b", "aab", true},                 // "+" repeats
        {Catalogue::Modes, "", "Major", false},
        {Catalogue::Modes, "harmonic minor", "Harmonic minor, Keeravani", true},
        {Catalogue::Modes, "lydian|dorian", "Dorian", true},
        {Catalogue::Modes, "[dl]orian", "Lorian", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Matches(c.catalogue, c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
}

TEST(CataloguePatterns, Syntax) {
    struct Case {
        const char* expression;
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"abc", "ABC", true},           // letters in either case
        {"a{", "a{", true},             // braces stand for themselves
        {"^a$", "^A$", true},           // so do "^" and "$" outside brackets
        {"\\d", "d", true},             // a backslash makes the next character literal
        {"\\d", "5", false},
        {"a|b|", "", true},             // an empty branch
        {"(ab)*", "ababab", true},
        {"(ab)*", "aba", false},
        {"(ab)+", "", false},
        {"a?b", "b", true},
        {"[a-c]+", "CAB", true},
        {"[^a-c]", "B", false},
        {"[^a-c]", "d", true},
        {"[]x]", "]", true},            // "]" first in a list is listed
        {"[x-]", "-", true},
        {"[\\]]", "]", true},
        {"(a*)*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac", false},  // no backtracking blow-up
        {"", "", true},
        {"", "a", false},
        {".", "\xE9", true},            // any byte
        // A run of any characters at the end accepts whatever follows it, and only there.
        {"ab.*", "ab", true},
        {"ab.*", "abxyz", true},
        {"ab.*", "a", false},
        {"a.*b", "axxb", true},
        {"a.*b", "axxbc", false},
        {".*a", "bbb", false},
        {"(.*)+", "xyz", true},
        {"a(.*|b)", "abc", true},
        {"a(.*)?c", "abc", true},
        {"[^x]*", "abxc", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Expression_Matches(c.expression, c.text), c.matches) << c.expression;
    // A long expression (hundreds of nodes) matches the same way, and one pattern searches many
    // names in turn.
    const std::string many(300, 'a');
    EXPECT_TRUE(Expression_Matches(many + ".*", many + "xyz"));
    EXPECT_FALSE(Expression_Matches(many + ".*", many.substr(1)));
    EXPECT_TRUE(Expression_Matches("(" + many + "|b)+c", "bb" + many + "c"));
    EXPECT_FALSE(Expression_Matches("(" + many + "|b)+c", "bb" + many));
    const std::optional<Name_Pattern> dorian = Compile("(.* )?dor.*");
    ASSERT_TRUE(dorian.has_value());
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(dorian->Matches("Dorian"));
        EXPECT_FALSE(dorian->Matches("Lydian"));
        EXPECT_TRUE(dorian->Matches("Hyper dorian"));
        EXPECT_FALSE(dorian->Matches("Hyperdorian"));
    }

    for (const char* bad : {"(", ")", "a)", "(a", "*a", "a**", "a+?", "|*", "[a", "[]", "[z-a]", "a\\", "[a\\"})
        EXPECT_FALSE(Compile(bad).has_value()) << bad;
    EXPECT_FALSE(Translate(Catalogue::Modes, "(").has_value());
    EXPECT_FALSE(Translate(Catalogue::Chords, "+").has_value());  // a repetition of the prefix group
}

// A pattern follows its states from one character to the next, made as a search first meets them;
// an expression of more nodes than the closures are made for (here the same one with empty groups
// after it) follows its nodes instead. Both must agree on every name, and so must a pattern whose
// states outgrow their room in the middle of a search.
TEST(CataloguePatterns, StatesAgreeWithNodes) {
    std::string padding;
    for (int i = 0; i < 300; ++i) padding += "()";
    const std::vector<std::string> expressions = {
        Expression(Catalogue::Modes, "dor*"),
        Expression(Catalogue::Chords, "m?j*"),
        Expression(Catalogue::Linear_Temperaments, "*a-b*"),
        "(a|b)*a(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)",  // 256 states, more than are kept
        "[^ ]*(ab|ba)+.*c?",
        "(.*[ /]+)?[a-c]?r(o|i)*([ ,]+.*)?",
        "",
    };
    const std::string alphabet = "abcdjmoriABCDJMORI ,/-().'x\xE9";
    std::mt19937 random(194);
    for (const std::string& expression : expressions) {
        const std::optional<Name_Pattern> states = Compile(expression);
        const std::optional<Name_Pattern> nodes = Compile(expression + padding);
        ASSERT_TRUE(states.has_value() && nodes.has_value()) << expression;
        int32_t matched = 0;
        for (int round = 0; round < 3000; ++round) {
            std::string name;
            const size_t length = random() % (round % 50 == 0 ? 200 : 14);
            for (size_t i = 0; i < length; ++i) name += alphabet[random() % (expression[0] == '(' && expression[1] == 'a' ? 2 : alphabet.size())];
            if (round % 7 == 0) name.insert(random() % (name.size() + 1), round % 2 ? "Dor" : " ro");
            const bool expected = nodes->Matches(name);
            ASSERT_EQ(states->Matches(name), expected) << expression << " on \"" << name << '"';
            matched += expected;
        }
        // Each expression matches some names and refuses others, save the empty one.
        if (!expression.empty()) {
            EXPECT_GT(matched, 0) << expression;
        }
        EXPECT_LT(matched, 3000) << expression;
        // A copy searches the same way.
        const Name_Pattern copy = *states;
        EXPECT_EQ(copy.Matches("dorian"), nodes->Matches("dorian"));
    }
}

// A state's move on one byte is made for every byte that the state's nodes treat alike. Over
// texts of any bytes (the searches of DIRECTORY/FINDSTRING meet a file's bytes), a pattern that
// has searched many texts before agrees with its nodes on each, and so does one compiled anew
// for the text: the moves shared among bytes lead where each byte's own would.
TEST(CataloguePatterns, MovesSharedAmongBytesAgreeWithEveryByte) {
    std::string padding;
    for (int i = 0; i < 300; ++i) padding += "()";
    const std::vector<std::string> expressions = {
        ".*ab.*",                  // the search of "ab": letters in both cases against the rest
        ".*[a-fX\x80-\xff]q.*",  // a range, a letter and bytes beyond ASCII
        "[^ab]*b[^c]*",            // negated lists whose bytes overlap
        "(.*[ \\(\\.]+)?m.j.*([ ,'\\)]+.*)?",
    };
    std::mt19937 random(4096);
    for (const std::string& expression : expressions) {
        const std::optional<Name_Pattern> states = Compile(expression);
        const std::optional<Name_Pattern> nodes = Compile(expression + padding);
        ASSERT_TRUE(states.has_value() && nodes.has_value()) << expression;
        int32_t matched = 0;
        for (int round = 0; round < 2000; ++round) {
            std::string text;
            const size_t length = random() % 24;
            for (size_t i = 0; i < length; ++i) {
                // Every byte, and the pattern's own letters often enough to match.
                const uint32_t pick = random() % 4;
                text += pick == 0 ? "abAB jmq("[random() % 9] : static_cast<char>(random() % 256);
            }
            const bool expected = nodes->Matches(text);
            ASSERT_EQ(states->Matches(text), expected) << expression << " on " << testing::PrintToString(text);
            ASSERT_EQ(Compile(expression)->Matches(text), expected) << expression << " on " << testing::PrintToString(text);
            matched += expected;
        }
        EXPECT_GT(matched, 0) << expression;
        EXPECT_LT(matched, 2000) << expression;
    }
}

// The nodes of every byte from which every rest of a text is accepted end a search early. Over
// expressions where such nodes stand in many places (at the end, in groups, repeated, before
// more of the expression, under alternatives), a search agrees with the standard library's
// POSIX expressions, which know no such shortcut.
TEST(CataloguePatterns, EarlyAcceptanceAgreesWithPosixExpressions) {
    const std::vector<std::string> expressions = {
        ".*",       "a.*",        ".*a",        ".*.*.*",    "(.*)*",       "(.*)+b",    "a(.*|b)",
        "(a.*|b)c", "(a|.*)*",    "x(.*)+y",    "(a.*)?",    "a*(b|.*)c",   ".*(ab)*",   "(.*a)*.*",
        "((.*))",   "(b.*|.*b)a", "[ab]*.*c?",  ".+",        "(.?)*x",      "(.*|)(|.*)", "a.",
        ".",        "..",         "(a|.)",      ".?b?",      "a.?",
    };
    const std::string alphabet = "abcxyAB";
    std::mt19937 random(58);
    for (const std::string& expression : expressions) {
        const std::optional<Name_Pattern> compiled = Compile(expression);
        ASSERT_TRUE(compiled.has_value()) << expression;
        const std::regex posix(expression, std::regex::extended | std::regex::icase);
        for (int round = 0; round < 400; ++round) {
            std::string text;
            const size_t length = random() % 9;
            for (size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
            ASSERT_EQ(compiled->Matches(text), std::regex_match(text, posix)) << expression << " on \"" << text << '"';
        }
    }
}
