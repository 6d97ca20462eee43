// CHORDS, CHORDS/ODD_LIMIT, FIT/MODE, FIT/HARMONIC and DIVIDE/FIND run by orvel-console, with a
// small chord catalogue in the home directory and the scales loaded from files: the listings as a
// user reads them, and the messages of refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

using Console_Process::Sections;

bool Has_Line(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
bool Has_Line_Starting(const Lines& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// Runs Script in a working directory holding the scale fixtures NAMES, with a home directory
// whose chord catalogue is tests/data/chords/triads.par.
Console_Process::Result Run_Console(const std::string& script, const std::vector<std::string>& names) {
    const Temporary_Directory home, work;
    fs::copy_file(ORVEL_TEST_DATA_DIR "/chords/triads.par", home.File("chordnam.par"));
    for (const std::string& name : names)
        fs::copy_file(fs::path(ORVEL_TEST_DATA_DIR "/scales") / name, work.File(name));
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

}  // namespace

TEST(SearchConsole, ChordsOfHarmonicsInTheJustMajorScale) {
    const Console_Process::Result r = Run_Console(
        "load just_major\nchords 4 6\nchords 6 4\nchords 2 8\nchords 4 8\nchords/constrained 4 6\nchords 4 6 1\n",
        {"just_major.orv"});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 6u) << r.output;
    // The chord, its degrees from column 10, the spread from column 22, the reciprocal, the name.
    EXPECT_EQ(s[1], Lines{" 4:5:6    0-2-4       SD: 0.000 15:12:10 Major triad"});
    // Reversed: the reciprocal chord, descending to degrees -2 and -4 (the signs become "-").
    EXPECT_EQ(s[2], Lines{" 15:12:10       0-2-4       SD: 49.973 4:5:6"});
    // 4:6:8 is left to 2:3:4, which lies in 2..8 itself; in 4..8 it stands for it.
    EXPECT_EQ(std::count_if(s[3].begin(), s[3].end(), [](const std::string& l) { return l.rfind(" 2:3:4 ", 0) == 0; }),
              1);
    EXPECT_FALSE(Has_Line_Starting(s[3], " 4:6:8"));
    EXPECT_TRUE(Has_Line_Starting(s[4], " 2:3:4    0-4-7       SD: 0.000 6:4:3")) << r.output;
    EXPECT_TRUE(Has_Line(s[4], " 5:6:8    0-2-5       SD: 70.672 24:20:15"));
    // MAXDIFF 0 constrains to 1e-6 octave: only the exact triad.
    EXPECT_EQ(s[5], Lines{" 4:5:6    0-2-4       SD: 0.000 15:12:10 Major triad"});
    EXPECT_NE(r.errors.find("Invalid argument for operation\n"), std::string::npos) << r.errors;
}

TEST(SearchConsole, ChordsOfAnOddLimit) {
    const Console_Process::Result r = Run_Console(
        "load just_major\nchords/odd_limit 1\nchords/odd_limit 5\nchords/odd_limit 5 1\n"
        "equaltemp 12\nchords/odd_limit 5\nload descending\nchords/odd_limit 5\nchords/odd_limit 3001\n",
        {"just_major.orv", "descending.orv"});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 7u) << r.output;
    EXPECT_TRUE(s[1].empty()) << r.output;  // odd limit 1: not even the total
    // Degrees, the harmonics from column 14, the total.
    EXPECT_TRUE(Has_Line(s[2], " 0-2-4        4:5:6"));
    EXPECT_TRUE(Has_Line(s[2], " 0-11-16      1:3:5"));
    EXPECT_EQ(s[2].back(), "Total of 25");
    EXPECT_TRUE(Has_Line(s[3], " 1-4-6        3:4:5"));
    EXPECT_EQ(s[3].back(), "Total of 1");
    EXPECT_EQ(s[4].front(), "Scale is equal tempered, only showing first degree.");
    EXPECT_EQ(s[4].back(), "Total of 0");
    EXPECT_NE(r.errors.find("Scale is not monotonic ascending\nNot enough memory to do operation\n"),
              std::string::npos)
        << r.errors;
}

TEST(SearchConsole, ModeAndHarmonicFits) {
    const Console_Process::Result r = Run_Console(
        "load just_major\nfit/mode 12\nfit/harmonic 8\nharmonic 16 32\nfit/harmonic 16\nload unison\nfit/harmonic 1\n",
        {"just_major.orv", "unison.orv"});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 4u) << r.output;
    // One line for 12, whatever the best values: the steps, the property code, the spread and
    // the largest deviation, the catalogue name (none in this home directory).
    EXPECT_EQ(s[1], Lines{" 12:  2 2 1 2 2 2 1   P M ME S SD: 9.2003 c. M:-15.6413 c. "});
    // 4/3 is matched with 11 and 5/3 with 13; 15/13 is not superparticular.
    EXPECT_EQ(s[2], Lines{" 8:9:10:11:12:13:15:16    SD: 9.8552 cents"});
    // Sixteen degrees: the compact line; the series itself is superparticular and consecutive.
    EXPECT_EQ(s[3], Lines{" 16 .. 32  match: 16  H SD: 0.0000 cents"});
    EXPECT_NE(r.errors.find("Invalid argument for operation\n"), std::string::npos) << r.errors;
}

TEST(SearchConsole, DivisionSearches) {
    const Console_Process::Result r = Run_Console(
        "divide/find 3/2\ndivide/find 500.0\ndivide/find 1/1\ndivide/find 3/2 400.0\ndivide/find 3/2 1/1\n", {});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 4u) << r.output;
    ASSERT_GE(s[0].size(), 2u);
    EXPECT_EQ(s[0][0], "Exact are multiples of 1.709511 steps");
    EXPECT_EQ(s[0][1], "division : steps, approximation, difference");
    std::vector<int> divisions;
    for (size_t i = 2; i < s[0].size(); ++i) divisions.push_back(std::stoi(s[0][i]));
    ASSERT_EQ(divisions.size(), 29u) << r.output;  // no division of the octave is exact for 3/2
    EXPECT_EQ(std::vector<int>(divisions.begin(), divisions.begin() + 14),
              (std::vector<int>{2, 3, 5, 7, 12, 29, 41, 53, 200, 253, 306, 359, 665, 8286}));
    EXPECT_EQ(divisions.back(), 190537);
    EXPECT_EQ(s[0][6], " 12 : 7, 700.0000 cents, diff. -0.019550009 steps, -1.9550c.");
    // 500 cents: exact in 12 divisions, where the search ends.
    ASSERT_EQ(s[1].size(), 6u) << r.output;
    EXPECT_EQ(s[1][2].substr(0, 4), " 2 :");
    EXPECT_EQ(s[1][3].substr(0, 4), " 5 :");
    EXPECT_EQ(s[1][4].substr(0, 4), " 7 :");
    EXPECT_EQ(s[1][5].substr(0, 24), " 12 : 5, 500.0000 cents,");
    // Five of twelve steps are 500 cents exactly: no difference, and no "-0" of rounding noise.
    EXPECT_EQ(s[1][5], " 12 : 5, 500.0000 cents, diff.  0 steps,  0.0000c.");
    EXPECT_EQ(s[2], Lines{" any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents"});
    // A third of an octave as the period: the division of the octave comes first.
    EXPECT_TRUE(Has_Line_Starting(s[3], "(12) 4 : 7, 700.0000 cents,")) << r.output;
    EXPECT_NE(r.errors.find("Invalid argument for operation"), std::string::npos) << r.errors;
}
