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
