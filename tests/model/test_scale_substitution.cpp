#include <gtest/gtest.h>

#include <string>

#include "model/scale_substitution.hpp"
#include "support/error_matchers.hpp"

using Scale_Substitution::PARAMETER_NOT_FOUND;
using Scale_Substitution::Substitute;

TEST(ScaleSubstitution, ReplacesPlaceholdersByParameters) {
    struct Case { const char* line; const char* params; const char* result; };
    const Case cases[] = {
        {"echo 'p3' 'p1'", "a b c", "echo c a"},
        {"echo 'P2'", "a b c", "echo b"},
        {"echo 'p1''p2'x", "a b", "echo abx"},
        {"echo 'p2'", "  a \t\t b  ", "echo b"},
        {"play 'p1'", "\"my song.mid\" 2", "play \"my song.mid\""},
        {"'p1'", "\"my song.mid\"", "my song.mid"},
        {"echo 'p0' 'p1'", "a", "echo 'p0' 'p1'"},
        {"echo 'p10' 'p1'", "a", "echo 'p10' 'p1'"},
        {"echo 'x1' 'p1'", "a", "echo 'x1' 'p1'"},
        {"echo don't 'p1'", "a", "echo don't 'p1'"},
        {"echo 'p1' don't 'p1'", "a", "echo a don't 'p1'"},
        {"echo '", "a", "echo '"},
        {"echo 'p1", "a", "echo 'p1"},
        {"show scale", "", "show scale"},
        {"\"quoted line\"", "", "quoted line"},
        {"\"", "", "\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Substitute(c.line, c.params).chars, c.result) << c.line;
}

TEST(ScaleSubstitution, ResultIsIndexedFromTwoWhenEnclosingQuotesGo) {
    EXPECT_EQ(Substitute("'p1'", "\"a b\"").First(), 2);
    EXPECT_EQ(Substitute("echo 'p1'", "a").First(), 1);
}

TEST(ScaleSubstitution, MissingParameterIsAnError) {
    EXPECT_THROW(Substitute("echo 'p1'", ""), PARAMETER_NOT_FOUND);
    EXPECT_THROW(Substitute("echo 'p1' 'p3'", "a b"), PARAMETER_NOT_FOUND);
    EXPECT_THROW(Substitute("echo 'p2'", "  \t "), PARAMETER_NOT_FOUND);
    // A placeholder after one that does not begin a placeholder is never looked at.
    EXPECT_EQ(Substitute("echo it's 'p4'", "a").chars, "echo it's 'p4'");
}

TEST(ScaleSubstitution, LongParametersAreNeverCut) {
    const std::string long_name(3000, 'n');
    const std::string line = "load 'p1' 'p1' tail";
    EXPECT_EQ(Substitute(line, long_name).chars, "load " + long_name + " " + long_name + " tail");
    const std::string quoted = "\"" + std::string(2000, 'q') + " x\"";
    EXPECT_EQ(Substitute("'p1'", quoted).chars, quoted.substr(1, quoted.size() - 2));
}

TEST(ScaleSubstitution, ParametersStayOneParameterOfTheCommandLine) {
    // Quotes only group characters of a parameter; where they do not enclose it they are taken
    // out and the parameter is enclosed whole, so that the command line reads it as one.
    EXPECT_EQ(Substitute("play 'p1' /x", "dir/\"my song\".mid").chars, "play \"dir/my song.mid\" /x");
    EXPECT_EQ(Substitute("play 'p1' x", "\"unclosed name").chars, "play \"unclosed name\" x");
    EXPECT_EQ(Substitute("echo 'p1' x", "a\"b\"c").chars, "echo abc x");
    EXPECT_EQ(Substitute("echo 'p1' x", "\"").chars, "echo \"\" x");
    EXPECT_EQ(Substitute("echo 'p1' x", "\"\"").chars, "echo \"\" x");
    EXPECT_EQ(Substitute("echo 'p2'", "\"a b\" c").chars, "echo c");
    // A ">" of a file name would start a redirection on a SPAWN line: the name is enclosed.
    EXPECT_EQ(Substitute("spawn/detached xdg-open 'p1'", "a>b.mid").chars, "spawn/detached xdg-open \"a>b.mid\"");
    EXPECT_EQ(Substitute("spawn timidity -Ow 'p1'", "\"x>y.mid\"").chars, "spawn timidity -Ow \"x>y.mid\"");
    EXPECT_EQ(Substitute("spawn x 'p1'", "dir/\"a\">b").chars, "spawn x \"dir/a>b\"");
}
