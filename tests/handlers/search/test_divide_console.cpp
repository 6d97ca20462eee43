// The DIVIDE family run by orvel-console with the shipped temperament catalogue "lintemp.par":
// the listings as a user reads them, the scale that DIVIDE/EGALIZE stores, and the messages of
// refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
// Searching backwards from position 0 can match only at the very beginning, so a later occurrence
// doesn't count and a line shorter than the start gives false.
bool Starts(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

// Runs Script with a home directory that holds the shipped "lintemp.par".
Console_Process::Result Run_Console(const std::string& script) {
    // Both directories must outlive the console run, which reads its catalogue from one and works
    // in the other. The result is returned by value and outlasts them.
    const Temporary_Directory home, work;
    fs::copy_file(ORVEL_SOURCE_DIR "/data/lintemp.par", home.File("lintemp.par"));
    // The script begins with "set onerror cont", so a refused command doesn't keep the later ones
    // from running, and the tests can mix valid and refused input in one script.
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

}  // namespace

// The fourth range is reversed, 3/2 down to 5/4. It puts its message on the error stream and adds
// no section, hence three sections for four commands.
TEST(DivideConsole, RangesOfDegrees) {
    const Console_Process::Result r =
        Run_Console("divide/range 6/5 5/4\ndivide/range 5/4 3/2\ndivide/range 5/4 4/3\ndivide/range 3/2 5/4\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 3u) << r.output;
    ASSERT_GE(s[0].size(), 5u);
    EXPECT_EQ(Lines(s[0].begin(), s[0].begin() + 5),
              (Lines{" 7 : 2, 342.8571 cents", " 10 : 3, 360.0000 cents", " 11 : 3, 327.2727 cents",
                     " 13 : 4, 369.2308 cents", " 14 : 4, 342.8571 cents (= 7)"}));
    EXPECT_TRUE(Has_Line(s[0], " 19 : 5 .. 6, 315.7895 .. 378.9474 cents"));
    // Steps of 100 cents reach 300 and 400 but nothing between 6/5 (315.64) and 5/4 (386.31), so
    // division 12 must be absent.
    EXPECT_TRUE(std::none_of(s[0].begin(), s[0].end(), [](const std::string& l) { return Starts(l, " 12 :"); }));
    EXPECT_TRUE(Has_Line(s[1], " 12 : 4 .. 7, 400.0000 .. 700.0000 cents"));
    // The suffix gives the lowest terms: 4 steps of 12 are the same pitch as 1 step of 3.
    EXPECT_TRUE(Has_Line(s[2], " 12 : 4, 400.0000 cents (= 3)"));
    EXPECT_NE(r.errors.find("Invalid argument for operation\n"), std::string::npos) << r.errors;
}

TEST(DivideConsole, ConsistentDivisions) {
    const Console_Process::Result r = Run_Console(
        "divide/consistent 3/2 2/1 7\ndivide/consistent 1/1\ndivide/consistent \"5/4 3/2\"\n"
        "divide/consistent \"5/4 3/2 15/8\"\ndivide/limit_cons \"5/4 3/2 15/8\"\ndivide/consistent 700.0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    // Six commands give five sections, because the last one passes 700.0, a size in cents without
    // prime factors, and is refused.
    ASSERT_EQ(s.size(), 5u) << r.errors;
    // Seven steps of 100 cents fall 1.955 cents short of 3/2 at 701.955, which is 0.01955 of a
    // step.
    EXPECT_EQ(s[0], (Lines{"p 12 : 7, 700.0000 cents, max diff. -0.019550009 steps, -1.9550 c. <12 19| TOP-RMS err. "
                           "0.8722 TOP err. 1.2335",
                           "Optimal TOP-RMS patent val: 12", "Optimal TOP patent val: 12"}));
    EXPECT_EQ(s[1], Lines{" any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents"});
    auto tagged = [](const Lines& lines, char tag) {
        return std::count_if(lines.begin(), lines.end(), [tag](const std::string& l) { return l[0] == tag; });
    };
    // For 5/4 and 3/2 the largest odd term equals the prime limit 5, so no line earns "h". Adding
    // 15/8 raises the odd term to 15 while the primes stay within 5, and "h" appears.
    EXPECT_EQ(tagged(s[2], 'h'), 0);
    EXPECT_GT(tagged(s[2], 'p'), 0);
    EXPECT_GT(tagged(s[3], 'h'), 0);
    EXPECT_EQ(tagged(s[4], 'h'), 0);
    // The limit form drops the "h" lines and must leave the number of "p" lines unchanged.
    EXPECT_EQ(tagged(s[4], 'p'), tagged(s[3], 'p'));
    EXPECT_NE(r.errors.find("Invalid argument for operation\n"), std::string::npos) << r.errors;
}

TEST(DivideConsole, GeneratorChainsWithTheShippedCatalogue) {
    const Console_Process::Result r = Run_Console(
        "divide/generator 5/4 3/2\ndivide/first_gen 5/4 3/2\ndivide/generator 5/4 3/2 1/1\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 3u) << r.output;
    const Lines& chains = s[0];
    ASSERT_GE(chains.size(), 13u);
    EXPECT_EQ(chains[0], "given pitch: 386.3137139 cents, generators: 701.9550009 cents & 1200.0000000 cents");
    // k = 1, -1, 2, -3, 4, -8 with their commas, each followed by its sizes.
    const Lines starts = {"[ 0  1]:", "[ 1 -1]:", "[-1  2]:", "[ 2 -3]:", "[-2  4]:", "[ 5 -8]:"};
    const Lines commas = {" = 6/5,", " = 16/15,", " = 9/10,", " = 128/135,", " = 81/80,", " = 32768/32805,"};
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_TRUE(Starts(chains[1 + 2 * i], starts[i])) << chains[1 + 2 * i];
        EXPECT_NE(chains[1 + 2 * i].find(commas[i]), std::string::npos) << chains[1 + 2 * i];
        EXPECT_TRUE(Starts(chains[2 + 2 * i], "WF:")) << chains[2 + 2 * i];
    }
    // Four fifths less two octaves are 2807.82 - 2400 = 407.82 cents. The adjusted generator hits
    // 5/4 exactly: (386.3137 + 2400) / 4 = 696.5784.
    EXPECT_TRUE(Starts(chains[9], "[-2  4]: 407.8200 cents, diff.  21.5063 = 81/80, g = 696.5784285 cents ")) << chains[9];
    // The catalogue's quarter-comma meantone (its fourth 503.42 cents, the fifth's complement).
    EXPECT_NE(chains[9].find("1/4-comma meantone"), std::string::npos) << chains[9];
    EXPECT_EQ(chains[10], "WF: 3 5 7 12 19 31 50 81 ...");
    EXPECT_EQ(s[1], Lines(chains.begin(), chains.begin() + 3));
    // A period of 1/1 isn't an error here: the answer goes to the normal output and so forms a
    // section.
    EXPECT_EQ(s[2], Lines{"no solutions"});
}

TEST(DivideConsole, SuperparticularDivisions) {
    const Console_Process::Result r = Run_Console(
        "divide 5/4 3\ndivide 9/8 1\ndivide 7/5 1\ndivide 4/3 2 16/15\ndivide/super_limit 5/4 3 5\n"
        "divide 1/1 2\ndivide 4/5 2\ndivide/egalize 5/4 4\ndivide/egalize 5/4 4 1\nshow scale 1\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    // Ten commands run, but 1/1 and 4/5 are refused and leave no section. From index 5 on the
    // sections are therefore the two EGALIZE runs and then the shown scale.
    ASSERT_GE(s.size(), 8u) << r.output;
    ASSERT_EQ(s[0].size(), 41u);
    EXPECT_EQ(s[0].front(), " 6/5 26/25 625/624   13-limit");
    EXPECT_EQ(s[0][39], " 13/12 14/13 15/14   13-limit");
    EXPECT_EQ(s[0].back(), "Count is 40");
    EXPECT_EQ(s[1], (Lines{" 9/8   3-limit", "Count is 1"}));
    // 7/5 isn't superparticular, so it can't be its own single step, and an empty result still
    // writes its count.
    EXPECT_EQ(s[2], Lines{"Count is 0"});
    EXPECT_EQ(s[3], (Lines{" 5/4 16/15   5-limit", " 6/5 10/9   5-limit", " 7/6 8/7   7-limit", "Count is 3"}));
    EXPECT_EQ(s[4], (Lines{" 9/8 16/15 25/24   5-limit", " 10/9 10/9 81/80   5-limit", "Count is 2"}));
    EXPECT_EQ(s[5], Lines{" 17/16 18/17 19/18 20/19   19-limit"});
    EXPECT_EQ(s[6], Lines{" 17/16 18/17 19/18 20/19   19-limit"});
    // Memory 1 holds the cumulative steps.
    const std::string shown = [&] {
        std::string text;
        for (const std::string& l : s[7]) text += l + "\n";
        return text;
    }();
    // The products run 17/16, then 18/16 = 9/8, 19/16 and 20/16 = 5/4, so the reduced forms are
    // searched for.
    for (const char* degree : {"17/16", "9/8", "19/16", "5/4"})
        EXPECT_NE(shown.find(degree), std::string::npos) << degree << "\n" << shown;
    // The two messages must be adjacent, one for each refused pitch, with no other error between
    // them.
    EXPECT_NE(r.errors.find("Invalid argument for operation\nInvalid argument for operation\n"), std::string::npos)
        << r.errors;
}
