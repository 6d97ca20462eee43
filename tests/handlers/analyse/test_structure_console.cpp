// LATTICE (with /LOAD and /DIAMOND) and EUCLIDES run by orvel-console on small scale files written by each test: the
// diagrams and listings as a user reads them (the console's lines are 80 characters wide), and
// the messages of refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Scale_File {
    std::string name;  // without ".orv"
    std::vector<std::string> pitches;
};

using Console_Process::Sections;

struct Text_File {
    std::string name;
    std::string text;
};

// Runs Script in a working directory that holds the scale files given, each with its name as
// its description, and the text files given.
Console_Process::Result Run_Console(const std::string& script, const std::vector<Scale_File>& files,
                                    const std::vector<Text_File>& texts = {}) {
    const Temporary_Directory home, work;
    for (const Text_File& t : texts) work.Write(t.name, t.text);
    for (const Scale_File& f : files) {
        std::string text = "! " + f.name + ".orv\n" + f.name + "\n " + std::to_string(f.pitches.size()) + "\n!\n";
        for (const std::string& p : f.pitches) text += " " + p + "\n";
        work.Write(f.name + ".orv", text);
    }
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

// The messages on standard error, without the console's greeting.
Lines Messages(const std::string& errors) {
    Lines lines = Console_Process::Lines_Of(errors);
    std::erase(lines, std::string("Type any command below here"));
    return lines;
}

const Scale_File Just_Major{"major", {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}};

// A listing line of an interval: the pitch from column 7, the counts from column 37.
std::string Row(const std::string& pitch, const std::string& counts) {
    std::string line = "      " + pitch;
    line.resize(36, ' ');
    return line + counts;
}
std::string Remainder(const std::string& label, const std::string& pitch, const std::string& counts) {
    std::string line = "'" + label + pitch;
    line.resize(36, ' ');
    return line + counts;
}

}  // namespace

TEST(StructureConsole, LatticesOfTheJustMajorScale) {
    struct Case {
        std::string command;
        Lines lines;  // the unit of the command (without the load's description)
    };
    const std::string header = "hor > 3/1 - ver ^ 5/1";
    const Case cases[] = {
        // 5/3, 5/4, 15/8 a third above 4/3, the origin (2/1 alone there), 3/2 and 9/8.
        {"lattice 3 5", {"Primes not mapped: 2", header, " ", " * * *", " * 0 * *"}},
        {"lattice/triangular 3 5", {"Primes not mapped: 2", header, " ", "  * * *", " * 0 * *"}},
        // Degree numbers need SET TOLERANCE 0; with the default tolerance, note names.
        {"lattice/notation 3 5", {"Primes not mapped: 2", header, " ", " A E B", " F C G D"}},
        {"set tolerance 0\nlattice/notation 3 5", {"Primes not mapped: 2", header, " ", " 5  2  6", " 3  7  4  1"}},
        // A depth prime the scale lacks: no layers, the two-part header.
        {"lattice 3 5 7", {"Primes not mapped: 2", header, " ", " * * *", " * 0 * *"}},
        // A factor prime the scale lacks is named; 35 draws like 5.
        {"lattice 3 35",
         {"Prime not present: 7", "Primes not mapped: 2", "hor > 3/1 - ver ^ 35/1", " ", " * * *", " * 0 * *"}},
        // Factors that do not span a plane, a depth that is no prime or lies in a factor.
        {"lattice 3 3", {"Primes not mapped: 2 5"}},
        {"lattice 3 9", {"Primes not mapped: 2 5"}},
        {"lattice 3 5 9", {}},
        {"lattice 3 5 5", {}},
    };
    std::string script = "load major\n";
    for (const Case& c : cases) script += c.command + "\n";
    const Console_Process::Result r = Run_Console(script, {Just_Major});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), std::size(cases) + 1) << r.output;
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(s[i + 1], cases[i].lines) << cases[i].command;
    EXPECT_EQ(Messages(r.errors),
              (Lines{"Horizontal and vertical factor cannot be the same", "No such lattice", "No such lattice",
                     "No such lattice"}))
        << r.errors;
}

TEST(StructureConsole, WhatLiesAtTheOriginAndWhatIsLeftOut) {
    const Console_Process::Result r = Run_Console(
        "load octaves\nlattice 3 5\nload cents\nlattice 3 5\nload rows\nlattice/triangular 3 5\n",
        {{"octaves", {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1", "4/1"}},
         {"cents", {"9/8", "5/4", "700.0", "2/1"}},
         {"rows", {"9/8", "5/4", "25/16", "4/3", "3/2", "2/1"}}});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 6u) << r.output;
    const std::string header = "hor > 3/1 - ver ^ 5/1";
    // 2/1 and 4/1 both at the origin.
    EXPECT_EQ(s[1], (Lines{"Primes not mapped: 2", header, " ", " * * *", " * O * *"}));
    // The degree in cents is neither drawn nor counted at the origin.
    EXPECT_EQ(s[3], (Lines{"Primes not mapped: 2", "Floating point pitches not mapped", header, " ", " *", " 0   *"}));
    // One blank more per row above the lowest.
    EXPECT_EQ(s[5], (Lines{"Primes not mapped: 2", header, " ", "     *", "    *", " * 0 * *"}));
    EXPECT_TRUE(Messages(r.errors).empty()) << r.errors;
}

TEST(StructureConsole, LayersOfADepthPrime) {
    const Console_Process::Result r = Run_Console(
        "load sevens\nlattice 3 5 7\nlattice/triangular 3 5 7\n", {{"sevens", {"5/4", "3/2", "7/4", "21/16", "2/1"}}});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 3u) << r.output;
    // Side by side: layer 0 (the origin 2/1, 5/4, 3/2), then layer 1 (7/4 at its origin, 21/16).
    const std::string header = "hor > 3/1 - ver ^ 5/1 - hor >> 7/1";
    EXPECT_EQ(s[1], (Lines{"Primes not mapped: 2", header, " ", " *   |     |", " 0 * | * * |"}));
    // Every layer block keeps its width: the shift of a row is made up after it.
    EXPECT_EQ(s[2], (Lines{"Primes not mapped: 2", header, " ", "  *   |      |", " 0 *  | * *  |"}));
}

TEST(StructureConsole, WideDiagramsAreCutAndLayersStacked) {
    // Fifths from 3^-18 to 3^19 (38 columns), 7/4 above the origin, 5/4 in a layer of its own.
    Scale_File chain{"chain", {}};
    for (int k = -18; k <= 19; ++k) {
        if (k == 0) continue;
        long long n = 1, d = 1;
        for (int i = 0; i < (k < 0 ? -k : k); ++i) (k < 0 ? d : n) *= 3;
        while (n >= 2 * d) d *= 2;
        while (n < d) n *= 2;
        chain.pitches.push_back(std::to_string(n) + "/" + std::to_string(d));
    }
    for (const char* p : {"7/4", "5/4", "2/1"}) chain.pitches.push_back(p);
    const Console_Process::Result r =
        Run_Console("load chain\nlattice 3 7\nset tolerance 0\nlattice/notation 3 7 5\n", {chain});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 3u) << r.output;

    // Two columns a cell: all 38 fit in 80 characters; 5/4 joins 2/1 at the origin.
    std::string fifths;
    for (int c = -18; c <= 19; ++c) fifths += c == 0 ? " O" : " *";
    std::string seventh(36, ' ');
    EXPECT_EQ(s[1], (Lines{"Primes not mapped: 2 5", "hor > 3/1 - ver ^ 7/1", " ", seventh + " *", fifths}));

    // Three columns a cell: 38 columns need 116; with 5 as depth the layers are stacked, upper
    // layer first, and every row ends with the last cell inside the line.
    // Each number from the cell's first column: " 1 ", " 12".
    std::string numbers;
    auto cell = [&](int degree) { numbers += (" " + std::to_string(degree) + "  ").substr(0, 3); };
    for (int degree = 1; degree <= 18; ++degree) cell(degree);
    cell(40);  // the origin: 2/1
    for (int degree = 19; numbers.size() + 3 <= 80; ++degree) cell(degree);
    ASSERT_EQ(s[2].size(), 8u) << r.output;
    EXPECT_EQ(s[2][1], "hor > 3/1 - ver ^ 7/1 - ver ^^ 5/1");
    EXPECT_EQ(s[2][3], "");                                    // layer 1, row 1: empty
    EXPECT_EQ(s[2][4], std::string(54, ' ') + " 39");          // layer 1, row 0: 5/4
    EXPECT_EQ(s[2][5], "----");
    EXPECT_EQ(s[2][6], std::string(54, ' ') + " 38");          // layer 0, row 1: 7/4
    EXPECT_EQ(s[2][7], numbers);
    EXPECT_EQ(numbers.size(), 78u);
}

TEST(StructureConsole, EuclideanApproximations) {
    const Console_Process::Result r = Run_Console(
        "load fifth\neuclides 3\nload third\neuclides 1\neuclides 0\n",
        {{"fifth", {"5/4", "3/2", "2/1"}}, {"third", {"5/4", "2/1"}}});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 5u) << r.output;
    EXPECT_EQ(s[1], (Lines{"   0: ",
                           Row(" 2/1", " 0 0 1"),
                           Row(" 3/2", " 0 1 0"),
                           Row(" 5/4", " 1 0 0"),
                           "     Sum: 1, rest is 0",
                           "   1: ",
                           Row(" 3/2", " 0 1 1"),
                           Row(" 4/3", " 0 0 1"),
                           Row(" 5/4", " 1 0 0"),
                           "     Sum: 2, rest is 0",
                           "+  2: ",
                           Row(" 4/3", " 0 1 2"),
                           Row(" 5/4", " 1 0 0"),
                           Row(" 9/8", " 0 1 1"),
                           "     Sum: 2, rest is 1 of 203.9100 cents",
                           "+  3: ",
                           Row(" 5/4", " 1 1 2"),
                           Row(" 9/8", " 0 1 1"),
                           Row(" 16/15", " 0 1 2"),
                           "     Sum: 3, rest is 2 of 111.7313 cents, is: 223.4626 cents"}));
    // 2/1 is divided by 5/4 three times; the two divisions that leave it the largest are shown.
    EXPECT_EQ(s[3], (Lines{"   0: ", Row(" 2/1", " 0 1"), Row(" 5/4", " 1 0"), "     Sum: 1, rest is 0",
                           Remainder("  1: ", " 8/5", " 1 1"), Remainder("  1: ", " 32/25", " 1 2"), "+  1: ",
                           Row(" 5/4", " 1 3"), Row(" 128/125", " 0 1"), "     Sum: 4, rest is 0"}));
    // No iteration: the identity.
    EXPECT_EQ(s[4], (Lines{"   0: ", Row(" 2/1", " 0 1"), Row(" 5/4", " 1 0"), "     Sum: 1, rest is 0"}));
    EXPECT_TRUE(Messages(r.errors).empty()) << r.errors;
}

TEST(StructureConsole, EuclidOnEqualAndCommensurableIntervals) {
    const Console_Process::Result r = Run_Console("load equal\neuclides 1\nload steps\neuclides 100\n",
                                                  {{"equal", {"3/2", "3/2", "2/1"}}, {"steps", {"700.0", "1200.0"}}});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 4u) << r.output;
    // Two equal intervals: only the lower one is listed, both count in the sum.
    EXPECT_EQ(s[1], (Lines{"   0: ", Row(" 2/1", " 0 0 1"), Row(" 3/2", " 1 0 0"), "     Sum: 1, rest is 0", "+  1: ",
                           Row(" 3/2", " 1 0 0"), Row(" 4/3", " 0 0 1"), "     Sum: 1, rest is 1 of 498.0450 cents"}));
    // Whole multiples of 100 cents with the rank n - 1: the block that reaches 1/1 is the last,
    // whatever the iteration count; every sum line ends with the rest 0.
    ASSERT_FALSE(s[3].empty());
    EXPECT_EQ(std::vector<std::string>(s[3].end() - 4, s[3].end()),
              (Lines{"+  4: ", Row(" 100.000 cents", " 7 12"), Row(" 1/1", " 3 5"), "     Sum: 17, rest is 0"}));
    EXPECT_EQ(std::count(s[3].begin(), s[3].end(), Remainder("  4: ", " 100.000 cents", " 4 7")), 1);
    for (const std::string& line : s[3]) {
        if (line.rfind("     Sum:", 0) == 0) {
            EXPECT_NE(line.find(", rest is 0"), std::string::npos) << line;
        }
    }
}

TEST(StructureConsole, EuclidRefusals) {
    const Console_Process::Result r =
        Run_Console("load one\neuclides 3\nload two\neuclides 3 2\neuclides 3 0\neuclides -1\neuclides x\n",
                    {{"one", {"2/1"}}, {"two", {"5/4", "2/1"}}});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Messages(r.errors),
              (Lines{"Scale should have 2 tones or more", "Scale should have 3 tones or more", "Illegal parameter",
                     "Illegal parameter", "Illegal parameter"}))
        << r.errors;
    // Only the two loads opened output units.
    EXPECT_EQ(Sections(r.output).size(), 2u) << r.output;
}

TEST(StructureConsole, DiamondChartsOfOddNumbers) {
    struct Case {
        std::string command;
        Lines lines;  // the unit of the command
    };
    // Columns 1 .. 15 (labels 11 and 15 left out, one label more than there are columns),
    // rows 1 and 3; "." where c/r is not in lowest terms but its reduced ratio is a degree.
    const std::string labels = "      1 3 5 7 9   13  17";
    const Case cases[] = {
        {"load major\nlattice/diamond", {labels, "  1:  0 * *   *     *", "  3:  * 0 *   .     ."}},
        {"lattice/diamond/notation", {labels, "  1:  C G E   D     B", "  3:  F C A   .     ."}},
        // A degree in cents is left out; everything else was charted.
        {"load cents\nlattice/diamond", {"      1 3 5 7 9", "  1:  0   *   *", "Floating point pitches not mapped"}},
        // 101 lies beyond the chart; 2/1 is the origin and needs no cell.
        {"load far\nlattice/diamond", {"      1 3 5 7 9", "  1:  0       *", "Not all pitches mapped"}},
        // Both kinds of loss: a scale with a degree in cents is reported as such.
        {"load both\nlattice/diamond", {"      1 3", "  1:  0", "Floating point pitches not mapped"}},
        {"load empty\nlattice/diamond", {"      1 3", "  1:  0"}},
        // A denominator of 5 gives rows 1, 3, 5 of the one column: 8/5 in row 5; every row runs
        // to the end of its cell.
        {"load under\nlattice/diamond", {"      1 3", "  1:  0", "  3:   ", "  5:  *"}},
    };
    std::string script;
    for (const Case& c : cases) script += c.command + "\n";
    const Console_Process::Result r =
        Run_Console(script, {Just_Major,
                             {"cents", {"9/8", "5/4", "1200.0"}},
                             {"far", {"9/8", "101/64", "2/1"}},
                             {"both", {"101/64", "700.0", "2/1"}},
                             {"empty", {}},
                             {"under", {"8/5", "2/1"}}});
    ASSERT_EQ(r.status, 0) << r.errors;
    std::vector<Lines> s = Sections(r.output);
    // Drop the units of the loads (their descriptions).
    std::erase_if(s, [](const Lines& unit) { return unit.size() == 1 && unit[0].find("  ") == std::string::npos; });
    ASSERT_EQ(s.size(), std::size(cases)) << r.output;
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(s[i], cases[i].lines) << cases[i].command;
    EXPECT_TRUE(Messages(r.errors).empty()) << r.errors;
}

TEST(StructureConsole, LatticeLoadBuildsTheScaleAndUndoRestoresIt) {
    struct Case {
        std::string file;
        std::string text;
        Lines scale;  // SHOW SCALE afterwards: the pitch of every degree
    };
    const Case cases[] = {
        // The origin in column 1: 3 and 9 to its right.
        {"row.txt", "0 * *\n", {"1/1", "3/1", "9/1"}},
        // No origin: row 1, column 1; the lower row lies a fifth factor below it.
        {"no_origin.txt", "  *\n* *\n", {"1/1", "1/5", "3/5", "3/1"}},
        // The origin beyond character 512 of a long line: columns are counted on through it.
        {"long.txt", std::string(600, ' ') + "0 *\n" + std::string(600, ' ') + "*\n", {"1/1", "1/5", "3/1"}},
    };
    std::string script;
    std::vector<Text_File> texts;
    for (const Case& c : cases) {
        script += "lattice/load 3 5 \"" + c.file + "\"\nshow scale\n";
        texts.push_back({c.file, c.text});
    }
    script += "load major\nlattice/load 3 5 row.txt\nundo\nshow scale\n";
    script += "lattice/load 3 5 stars.txt\nlattice/load 3 5 missing.txt\nshow scale\n";
    texts.push_back({"stars.txt", std::string(1201, '*') + "\n"});
    const Console_Process::Result r = Run_Console(script, {Just_Major}, texts);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), std::size(cases) + 3) << r.output;
    auto pitches = [](const Lines& unit) {
        Lines result;
        for (const std::string& line : unit) {
            std::istringstream words(line);
            std::string degree, pitch;
            words >> degree >> pitch;
            result.push_back(pitch);
        }
        return result;
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(pitches(s[i]), cases[i].scale) << cases[i].file;
    const Lines major{"1/1", "9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"};
    EXPECT_EQ(pitches(s[std::size(cases) + 1]), major);  // UNDO after a load
    EXPECT_EQ(pitches(s[std::size(cases) + 2]), major);  // refused loads leave the scale alone
    EXPECT_EQ(Messages(r.errors), (Lines{"Overflow in scale size", "File not found: missing.txt"})) << r.errors;
}
