#include <gtest/gtest.h>

#include <string>

#include "foundation/os_command.hpp"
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

TEST(ScaleSubstitution, OnASpawnLineEachParameterIsOneArgumentOfTheProgram) {
    // The program's command line, taken apart as SPAWN takes it, gives every parameter's value
    // (its double quotes are grouping marks) as one argument, and the last as the output file.
    struct Case {
        std::string token, value;
    };
    const std::vector<Case> cases = {
        {"plain", "plain"},      {"\"a b\"", "a b"},       {"\"a\\\"", "a\\"},   {"\\", "\\"},
        {"x\\\\", "x\\\\"},      {"a\\\"b\"", "a\\b"},     {"\"\"", ""},         {"c:\\dir\\", "c:\\dir\\"},
        {"a>b", "a>b"},          {"\"t\tab\"", "t\tab"},   {"\"-n\"", "-n"},     {"\"a b\\\"", "a b\\"},
    };
    for (const Case& c : cases) {
        // An empty name names no output file: that line has none.
        const std::string redirection = c.value.empty() ? "" : " > 'p1'";
        for (const std::string& line : {"spawn prog 'p1' 'p1'" + redirection, "SPAWN/detached prog 'p1' 'p1'" + redirection}) {
            const std::string substituted = Substitute(line, c.token).chars;
            const std::string command = substituted.substr(substituted.find(' ') + 1);
            const Os_Command::Command_Parts parts = Os_Command::Split_Command_Line(command);
            EXPECT_EQ(parts.program, "prog") << c.token;
            EXPECT_EQ(parts.arguments, (std::vector<std::string>{c.value, c.value})) << c.token << ": " << command;
            if (!c.value.empty()) EXPECT_EQ(parts.output_file, c.value) << c.token << ": " << command;
            else EXPECT_FALSE(parts.output_file);
        }
    }
    // Other lines keep their form of the parameters; a word that begins with "spawn" is no SPAWN.
    EXPECT_EQ(Substitute("echo 'p1'", "\"a\\\"").chars, "echo \"a\\\"");
    EXPECT_EQ(Substitute("spawner 'p1'", "\"a\\\"").chars, "spawner \"a\\\"");
}
