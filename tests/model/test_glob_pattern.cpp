// Glob patterns of the text searches: the forms they take, letter case, whole-text matching and
// the patterns that are refused.
#include <gtest/gtest.h>

#include <string>

#include "model/glob_pattern.hpp"

TEST(GlobPattern, MatchesTheWholeTextIgnoringCase) {
    struct Case {
        const char* glob;
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"*", "", true},
        {"*major*", "Just MAJOR scale", true},
        {"major", "Just major scale", false},  // the whole text must match
        {"?ajor", "Major", true},
        {"?ajor", "ajor", false},
        {"[a-c]at", "Bat", true},
        {"[a-c]at", "dat", false},
        {"[]x]", "]", true},                // "]" right after "[" is listed
        {"[^x]", "^", true},                // "^" is a listed character, not a negation
        {"[^x]", "y", false},
        {"*{major,minor}*", "harmonic minor", true},
        {"*{major,minor}*", "dorian", false},
        {"{a{b,c},d}", "ac", true},         // nested braces
        {"{a{b,c},d}", "d", true},
        {"{a,}x", "x", true},               // an empty alternative
        {"a,b", "a,b", true},               // "," outside braces stands for itself
        {"1.5*", "1.50 cents", true},       // "." is no wildcard
        {"1.5*", "105", false},
        {"(x|y)+", "(x|y)+", true},         // nor are the expression operators
        {"\\*", "*", true},
        {"\\*", "a", false},
        {"a]b", "a]b", true},
    };
    for (const Case& c : cases) {
        const auto pattern = Glob_Pattern::Compile(c.glob);
        ASSERT_TRUE(pattern.has_value()) << c.glob;
        EXPECT_EQ(pattern->Matches(c.text), c.matches) << c.glob << " on " << c.text;
    }
}

TEST(GlobPattern, RefusesPatternsThatAreNotWellFormed) {
    for (const char* glob : {"[abc", "{a,b", "a}b", "abc\\", "[]", "[z-a]", "{a,[b}"})
        EXPECT_FALSE(Glob_Pattern::Compile(glob).has_value()) << glob;
}

// Pattern and text are read as characters in their own forms: "?" is one character of a UTF-8
// text (never one byte of it) and one byte of a Latin-1 text, a list holds characters beyond
// ASCII, and a character typed in one form is found in a text of the other.
TEST(GlobPattern, MatchesCharactersOfEitherForm) {
    const std::string e_acute = "\xC3\xA9", euro = "\xE2\x82\xAC", clef = "\xF0\x9D\x84\x9E";
    struct Case {
        std::string glob, text;
        bool matches;
    };
    const Case cases[] = {
        {"caf?", "caf" + e_acute, true},
        {"caf??", "caf" + e_acute, false},  // two bytes are one character
        {"caf?", "caf" + euro, true},
        {"caf?", "caf" + clef, true},
        {"caf???", "caf" + euro, false},
        {"caf?", "caf\xE9", true},          // Latin-1: a byte a character
        {"caf" + e_acute, "caf\xE9", true},  // typed in UTF-8, found in Latin-1
        {"caf\xE9", "caf" + e_acute, true},  // and the other way round
        {"*" + euro + "*", "1 " + euro + " 2", true},
        {"*" + euro + "*", "1 \xE2\x82 2", false},
        {"[" + e_acute + euro + "]x", euro + "x", true},
        {"[" + e_acute + euro + "]x", e_acute + "x", true},
        {"[" + e_acute + euro + "]x", "\xE9x", true},
        {"[" + e_acute + euro + "]x", "ex", false},
        {"[" + euro + "]", "\xE9", false},  // no Latin-1 text holds a euro sign
        {"[a-" + e_acute + "]", "\xE0", true},
        {"[a-" + e_acute + "]", "\xC3\xA0", true},
        {"[a-" + e_acute + "]", "\xC3\xAA", false},
        {"*?", e_acute, true},
        {"??", e_acute, false},
        {"{" + euro + "," + e_acute + "}?", e_acute + clef, true},
    };
    for (const Case& c : cases) {
        const auto pattern = Glob_Pattern::Compile(c.glob);
        ASSERT_TRUE(pattern.has_value()) << c.glob;
        EXPECT_EQ(pattern->Matches(c.text), c.matches) << c.glob << " on " << c.text;
    }
}
