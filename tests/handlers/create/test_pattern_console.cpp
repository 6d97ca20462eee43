// MOS, MODE and POLYNOMIAL run by orvel-console, with a small mode catalogue in the home
// directory: the listings as a user reads them, the scales built (checked with SHOW/LINE), the
// questions answered from the script, and the messages of refused input, after which the scale
// is as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;
using Console_Process::Lines_Of;

struct Session {
    Temporary_Directory home, work;
    Console_Process::Result result;
    Lines output, errors, asked;

    explicit Session(bool with_modes = true) {
        if (with_modes)
            std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/modes/heptatonic.par", home.File("modenam.par"));
    }

    void Run(const std::string& script) {
        result = Console_Process::Run({}, "set onerror cont\nset name off\n" + script, home.Path().string(),
                                      work.Path().string());
        output = Lines_Of(result.output);
        // The status line shows the questions too ("Enter ..."); its greeting is no message.
        for (const std::string& line : Lines_Of(result.errors)) {
            if (line.rfind("Enter ", 0) == 0)
                asked.push_back(line);
            else if (line != "Type any command below here")
                errors.push_back(line);
        }
    }

    // The listings of SHOW/LINE SCALE, in order: each begins with degree 0, " 1/1", and runs on
    // the lines that follow up to the next separator line ("|"); the wrapped lines are joined.
    Lines Scales() const {
        Lines scales;
        bool in_scale = false;
        for (const std::string& line : output) {
            if (line.rfind(" 1/1", 0) == 0) {
                scales.push_back(line);
                in_scale = true;
            } else if (line == "|") {
                in_scale = false;
            } else if (in_scale) {
                while (scales.back().back() == ' ') scales.back().pop_back();
                scales.back() += line;
            }
        }
        for (std::string& scale : scales)
            while (!scale.empty() && scale.back() == ' ') scale.pop_back();
        return scales;
    }
    // The output units (each begins with the separator line "|"), in order.
    std::vector<Lines> Units() const {
        std::vector<Lines> units;
        for (const std::string& line : output) {
            if (line == "|")
                units.emplace_back();
            else if (!units.empty())
                units.back().push_back(line);
        }
        return units;
    }
    bool Said(const std::string& line) const { return std::find(errors.begin(), errors.end(), line) != errors.end(); }
};

const std::string Twelve = " 1/1 100.0000 200.0000 300.0000 400.0000 500.0000 600.0000 700.0000 800.0000 900.0000 "
                           "1000.0000 1100.0000 2/1";

const std::string Real_Twelve = Twelve.substr(0, Twelve.size() - 3) + "1200.0000";

}  // namespace

// ---- MOS ----------------------------------------------------------------------------------------

TEST(PatternConsole, MosListingsOfAnEqualDivision) {
    Session s;
    s.Run("mos/show 12 7\nmos/all_show 12 7\nmos/show 12 8\nmos/show 12 12\nmos/show 2 1\nmos/show 0 1\n"
          "mos/full_show 12 5\nmos/show n 5\nmos/show 200 1\nmos/show 2000000000 1\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    const std::vector<Lines> u = s.Units();
    ASSERT_GE(u.size(), 4u) << s.result.output;
    // The chain 0 7 2 9 4 11 6: the selections 0 2 7 9 12 and 0 2 4 7 9 11 12 have three step
    // sizes and take no ordinal; the chain ends at the set of steps 1 and 2.
    EXPECT_EQ(u[0], (Lines{"  1:  0 7 12 = 1L 1s", "(2)   7 5 ", "  2:  0 2 7 12 = 2L 1s", "(3)   2 5 5 ",
                           "  3:  0 2 4 7 9 12 = 2L 3s", "(5)   2 2 3 2 3  Major pentatonic",
                           "  4:  0 2 4 6 7 9 11 12 = 5L 2s", "(7)   2 2 2 1 2 2 1  Lydian"}));
    // One header for each generator with a seven-tone set; its ordinal on its own chain.
    EXPECT_EQ(u[1], (Lines{"Generator 1:", "  6:  0 1 2 3 4 5 6 12 = 1L 6s", "(7)   1 1 1 1 1 1 6 ",
                           "Generator 5:", "  4:  0 1 3 5 6 8 10 12 = 5L 2s", "(7)   1 2 2 1 2 2 2 ",
                           "Generator 7:", "  4:  0 2 4 6 7 9 11 12 = 5L 2s", "(7)   2 2 2 1 2 2 1  Lydian",
                           "Generator 11:", "  6:  0 6 7 8 9 10 11 12 = 1L 6s", "(7)   6 1 1 1 1 1 1 "}));
    // Two equal steps: no small step.
    EXPECT_EQ(u[2], (Lines{"  1:  0 1 2 = 2L 0s", "(2)   1 1 "}));
    // The sets whose classes have sizes a step apart: on the chain of 5 the 2L 3s and 5L 2s.
    ASSERT_EQ(u.size(), 5u) << s.result.output;
    EXPECT_EQ(u[3], (Lines{"Generator 5:", "  3:  0 3 5 8 10 12 = 2L 3s", "(5)   3 2 3 2 2 ",
                           "Generator 7:", "  3:  0 2 4 7 9 12 = 2L 3s", "(5)   2 2 3 2 3  Major pentatonic"}));
    EXPECT_TRUE(s.Said("Illegal generator value")) << s.result.errors;
    EXPECT_EQ(std::count(s.errors.begin(), s.errors.end(), "Illegal generator value"), 2) << s.result.errors;
    // N below 1, twice; a set line of the chain of 1 over 200 that outgrows the line length
    // (400): the lines before it are written, the command fails there; N beyond the largest scale.
    EXPECT_EQ(std::count(s.errors.begin(), s.errors.end(), "Illegal parameter"), 4) << s.result.errors;
    ASSERT_FALSE(u[4].empty());
    EXPECT_EQ(u[4][0], "  1:  0 1 200 = 1L 1s");
    for (const std::string& line : u[4]) EXPECT_LE(line.size(), 400u);
}

TEST(PatternConsole, MosSelectionsKeepTheChainsDegrees) {
    struct Case {
        const char* command;
        const char* scale;  // empty: the twelve steps unchanged
        const char* error;  // empty: none
    };
    const Case cases[] = {
        {"mos 7", " 1/1 200.0000 400.0000 600.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {"mos 7 2", " 1/1 200.0000 700.0000 2/1", ""},
        {"mos 7 0", " 1/1 2/1", ""},
        {"mos 5 3", " 1/1 300.0000 500.0000 800.0000 1000.0000 2/1", ""},
        {"mos 8", "", "Illegal generator value"},
        {"mos 12", "", "Illegal generator value"},
        {"mos 0", "", "Illegal parameter"},
        {"mos 7 x", "", "Illegal parameter"},
        // The generators in the order 7 .. 11, 1 .. 6: the first seven-tone set is the chain of 7,
        // the last that of 5; the second five-tone set is on the chain of 11.
        {"mos/size 7 1", " 1/1 200.0000 400.0000 600.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {"mos/size 7", " 1/1 100.0000 300.0000 500.0000 600.0000 800.0000 1000.0000 2/1", ""},
        {"mos/size 5 2", " 1/1 800.0000 900.0000 1000.0000 1100.0000 2/1", ""},
        {"mos/size 13", "", "Invalid argument for operation"},
        {"mos/size 1", "", "Invalid argument for operation"},
        {"mos/size 12", "", "No solution"},
        {"mos 7 100000 5", "", "Scale is empty"},
        {"mos/size 7 1 5", "", "Scale is empty"},
        {"mos/random 1 5", "", "Scale is empty"},
    };
    for (const Case& c : cases) {
        Session s(false);
        s.Run(std::string("equaltemp 12\n") + c.command + "\nshow/line scale\nundo\nshow/line scale\n");
        ASSERT_EQ(s.result.status, 0) << c.command << s.result.errors;
        const Lines scales = s.Scales();
        ASSERT_EQ(scales.size(), 2u) << c.command << s.result.output;
        EXPECT_EQ(scales[0], *c.scale ? c.scale : Twelve) << c.command;
        // UNDO brings back the scale before the command, and a failure changed nothing.
        EXPECT_EQ(scales[1], Twelve) << c.command;
        if (*c.error) {
            EXPECT_TRUE(s.Said(c.error)) << c.command << ": " << s.result.errors;
        } else {
            EXPECT_TRUE(s.errors.empty()) << c.command << ": " << s.result.errors;
        }
    }
}

TEST(PatternConsole, MosOfFewDegreesAndRandomMos) {
    Session s(false);
    s.Run("equaltemp 2\nmos 1\nshow/line scale\nequaltemp 1\nmos 1\nshow/line scale\n"
          "equaltemp 2\nmos/random\nshow/line scale\n"
          "equaltemp 12\nmos/random 7\nshow/line scale\nmos/random 7 5\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    const Lines scales = s.Scales();
    ASSERT_EQ(scales.size(), 4u) << s.result.output;
    // Two degrees: the chain has no set; a single note: nothing to select.
    EXPECT_EQ(scales[0], " 1/1 600.0000 2/1");
    EXPECT_EQ(s.errors.front(), "No solution") << s.result.errors;
    EXPECT_EQ(scales[1], " 1/1 2/1");
    EXPECT_EQ(scales[2], " 1/1 600.0000 2/1");
    // At least seven of the twelve degrees, all of them from the division, the period kept.
    const std::string& r = scales[3];
    EXPECT_EQ(r.substr(r.size() - 4), " 2/1") << r;
    EXPECT_GE(std::count(r.begin(), r.end(), ' '), 8) << r;
    EXPECT_TRUE(s.Said("Scale is empty")) << s.result.errors;
}

TEST(PatternConsole, MosCreateFromTwoIntervals) {
    struct Case {
        const char* answers;
        const char* scale;  // empty: unchanged
        const char* error;
    };
    const Case cases[] = {
        {"7\n2\n9/8\n256/243\n", " 1/1 9/8 81/64 729/512 3/2 27/16 243/128 2/1", ""},
        {"7\n3\n9/8\n256/243\n", " 1/1 9/8 81/64 4/3 3/2 128/81 16/9 4096/2187", ""},
        {"5\n2\n9/8\n32/27\n", " 1/1 9/8 81/64 3/2 27/16 2/1", ""},
        {"7\n7\n", "", "Generator degree must be inside the scale"},
        {"6\n4\n9/8\n256/243\n", "", "Illegal generator value"},
        {"0\n", "", "Illegal parameter"},
        {"7\n0\n", "", "Illegal parameter"},
        {"7\n2\nnine\n", "", "Illegal parameter"},
    };
    for (const Case& c : cases) {
        Session s(false);
        s.Run(std::string("equaltemp 12\nmos/create\n") + c.answers + "show/line scale\n");
        ASSERT_EQ(s.result.status, 0) << c.answers << s.result.errors;
        const Lines scales = s.Scales();
        ASSERT_EQ(scales.size(), 1u) << c.answers << s.result.output;
        EXPECT_EQ(scales[0], *c.scale ? c.scale : Twelve) << c.answers;
        if (*c.error) {
            EXPECT_TRUE(s.Said(c.error)) << c.answers << ": " << s.result.errors;
        }
    }
    // An answer longer than its buffer is refused whole.
    Session s(false);
    s.Run("equaltemp 12\nmos/create\n7\n2\n9/8\n" + std::string(81, '3') + "\nshow/line scale\n");
    EXPECT_TRUE(s.Said("Illegal parameter")) << s.result.errors;
    EXPECT_EQ(s.Scales(), Lines{Twelve});
    // Into another memory: the current scale stays.
    Session other(false);
    other.Run("equaltemp 12\nmos/create 3\n5\n2\n9/8\n32/27\nshow/line scale 3\nshow/line scale\n");
    EXPECT_EQ(other.Scales(), (Lines{" 1/1 9/8 81/64 3/2 27/16 2/1", Twelve})) << other.result.output;
    EXPECT_TRUE(other.errors.empty()) << other.result.errors;
}

// ---- MODE ---------------------------------------------------------------------------------------

TEST(PatternConsole, ModeScalesFromStepPatterns) {
    struct Case {
        const char* script;  // after "equaltemp 12"
        const char* scale;   // empty: the twelve steps unchanged
        const char* said;    // a status line that must appear; empty: none at all
    };
    const Case cases[] = {
        // One interval per step size, asked in ascending order of the sizes.
        {"mode/create \"2 2 1 2 2 2 1\"\n256/243\n9/8\n", " 1/1 9/8 81/64 4/3 3/2 27/16 243/128 2/1", ""},
        // The first of three names that match builds the mode: natural minor.
        {"mode/create *minor*\n256/243\n9/8\n", " 1/1 9/8 32/27 4/3 3/2 128/81 16/9 2/1",
         "Warning: 2 more modes match this name pattern"},
        {"mode/create dorian\n256/243\n9/8\n", " 1/1 9/8 32/27 4/3 3/2 27/16 16/9 2/1", ""},
        {"mode/create nothing*\n", "", "No mode was found"},
        {"mode/create \"2 x 1\"\n", "", "Illegal pattern"},
        {"mode/create \"2 2 1 2 2 2 1\"\nnine\n", "", "Illegal parameter"},
        // The intervals from a scale: its degree 1 for the 1-step, degree 2 for the 2-step.
        {"mode/scale two \"2 2 1 2 2 2 1\"\n", " 1/1 9/8 81/64 27/20 243/160 2187/1280 19683/10240 6561/3200", ""},
        {"mode/scale missing \"2 2 1 2 2 2 1\"\n", "", "Scale file not found: missing"},
        {"mode/scale empty \"2 2 1 2 2 2 1\"\n", "", "Scale is empty"},
        {"mode/scale 5 \"2 2 1 2 2 2 1\"\n", "", "Scale is empty"},
        // A scale of one note, 3/2, gives it for the 1-step and 9/4 (a period more) for the 2-step.
        {"mode/scale fifth \"2 1 2\"\n", " 1/1 9/4 27/8 243/32", ""},
        // The step sizes solved so that 3/2 and 2/1 come out exact.
        {"mode/solve target \"2 2 1 2 2 2 1\"\n1\n3\n2\n5\n",
         " 1/1 203.9100 407.8200 498.0450 3/2 905.8650 1109.7750 2/1", ""},
        {"mode/solve target \"2 2 1 2 2 2 1\"\n1\n2\n2\n4\n", "", "No solution"},
        {"mode/solve triad \"2 2 1 2 2 2 1\"\n", "",
         "Number of target intervals more than number of different mode steps"},
        {"mode/solve fifth \"2 2 1 2 2 2 1\"\n", "",
         "Number of target intervals less than number of different mode steps"},
        {"mode/solve empty \"2 2 1 2 2 2 1\"\n", "", "Scale is empty"},
        {"mode/equal \"2 2 1 2 2 2 1\"\n", " 1/1 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {"mode/equal lydian\n", " 1/1 200.0000 400.0000 600.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {"mode/factor \"2 2 1 2 2 2 1\"\n2/1\n1\n2\n",
         " 1/1 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {"mode/factor \"2 1\"\n3/1\n1\n1\n", " 1/1 950.9775 3/1", ""},
        {"mode/factor \"2 2 1 2 2 2 1\"\n2/1\n0\n0\n", "", "Invalid argument for operation"},
        {"mode/sequence 7 12/7\n", " 1/1 100.0000 300.0000 500.0000 600.0000 800.0000 1000.0000 2/1", ""},
        {"mode/sequence 5 12/5\n", " 1/1 200.0000 400.0000 700.0000 900.0000 2/1", ""},
        {"mode/sequence 0 12/7\n", "", "Invalid argument for operation"},
        {"mode/sequence 3 0\n", "", "Invalid argument for operation"},
        {"mode/notation \"C E G\"\n", " 1/1 400.0000 700.0000", ""},
        {"mode/notation \"C X G\"\n", "", "Note name was not found"},
    };
    for (const Case& c : cases) {
        Session s;
        s.work.Write("two.orv", "! two.orv\n!\nTwo steps\n 2\n!\n 16/15\n 9/8\n");
        s.work.Write("target.orv", "! target.orv\n!\nFifth and octave\n 2\n!\n 3/2\n 2/1\n");
        s.work.Write("triad.orv", "! triad.orv\n!\nThree\n 3\n!\n 5/4\n 3/2\n 2/1\n");
        s.work.Write("fifth.orv", "! fifth.orv\n!\nOne\n 1\n!\n 3/2\n");
        s.work.Write("empty.orv", "! empty.orv\n!\nNothing\n 0\n!\n");
        s.Run(std::string("equaltemp 12\n") + c.script + "show/line scale\nundo\nshow/line scale\n");
        ASSERT_EQ(s.result.status, 0) << c.script << s.result.errors;
        const Lines scales = s.Scales();
        ASSERT_EQ(scales.size(), 2u) << c.script << s.result.output;
        EXPECT_EQ(scales[0], *c.scale ? c.scale : Twelve) << c.script;
        EXPECT_EQ(scales[1], Twelve) << c.script;
        if (*c.said) {
            EXPECT_TRUE(s.Said(c.said) || std::find(s.output.begin(), s.output.end(), c.said) != s.output.end())
                << c.script << ": " << s.result.errors << s.result.output;
        } else {
            EXPECT_TRUE(s.errors.empty()) << c.script << ": " << s.result.errors;
        }
    }
}

TEST(PatternConsole, ModeQuestionsAreAskedInOrder) {
    Session s;
    s.work.Write("target.orv", "! target.orv\n!\nFifth and octave\n 2\n!\n 3/2\n 2/1\n");
    s.Run("mode/create \"2 2 1 2 2 2 1\"\n256/243\n9/8\nmode/solve target \"2 2 1 2 2 2 1\"\n1\n3\n2\n5\n"
          "mode/factor \"3 2 2\"\n2/1\n1\n1\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    const std::string& out = s.result.errors;
    const std::vector<std::string> questions = {
        "Enter interval for 1 steps: ",           "Enter interval for 2 steps: ",
        "Enter count of interval of 1 steps making 3/2: ", "Enter count of interval of 2 steps making 3/2: ",
        "Enter count of interval of 1 steps making 2/1: ", "Enter count of interval of 2 steps making 2/1: ",
        "Enter octave: ", "Enter factor for 2 steps: ", "Enter factor for 3 steps: "};
    size_t at = 0;
    for (const std::string& q : questions) {
        at = out.find(q, at);
        ASSERT_NE(at, std::string::npos) << q << "\n" << out;
    }
}

TEST(PatternConsole, ModeSolveRefusesAWrongTargetBeforeAnyQuestion) {
    Session s;
    s.work.Write("triad.orv", "! triad.orv\n!\nThree\n 3\n!\n 5/4\n 3/2\n 2/1\n");
    s.Run("mode/solve triad \"2 2 1 2 2 2 1\"\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    EXPECT_EQ(s.errors, Lines{"Number of target intervals more than number of different mode steps"});
    EXPECT_TRUE(s.asked.empty()) << s.result.errors;
}

TEST(PatternConsole, ModeInEveryKey) {
    Session s;
    s.Run("equaltemp 12\nmode/key \"2 2 1 2 2 2 1\"\ncatalogue/scale\n"
          "equaltemp 7\nmode/key \"2 2 1 2 2 2 1\"\n"
          "set scales 5\nequaltemp 12\nmode/key \"2 2 1 2 2 2 1\"\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    // Memories 1 to 12, seven degrees each, the current scale unchanged.
    int filled = 0;
    for (const std::string& line : s.output)
        if (line.size() > 8 && line[0] == ' ' && line.find(":  7") != std::string::npos) ++filled;
    EXPECT_EQ(filled, 12) << s.result.output;
    EXPECT_TRUE(s.Said("Scale and mode size are unequal")) << s.result.errors;
}

TEST(PatternConsole, ModeInEveryKeyOfAJustScaleWithFiveMemories) {
    Session s;
    s.home.Write("orvel.ini", "Scale_Count 5\n");
    s.work.Write("just.orv", "! just.orv\n!\nJust twelve\n 12\n!\n 16/15\n 9/8\n 6/5\n 5/4\n 4/3\n 45/32\n 3/2\n 8/5\n"
                             " 5/3\n 9/5\n 15/8\n 2/1\n");
    s.Run("load just\nmode/key \"2 2 1 2 2 2 1\"\nshow/line scale 1\nshow/line scale 2\nshow/line scale 5\n"
          "show/line scale\nmode/key/complement major\nshow/line scale 1\nmode/key \"2 2 1\"\nshow/line scale 1\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    // Memory i holds the key on degree i - 1, re-based on 1/1; the current scale is kept.
    EXPECT_EQ(s.Scales(), (Lines{" 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", " 1/1 9/8 5/4 675/512 3/2 27/16 15/8 2/1",
                                 " 1/1 9/8 32/25 4/3 3/2 128/75 48/25 2/1",
                                 " 1/1 16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1",
                                 " 1/1 16/15 6/5 45/32 8/5 9/5 2/1", " 1/1 16/15 6/5 45/32 8/5 9/5 2/1"}));
    // Five memories for twelve keys, twice; a mode of another size stores nothing.
    EXPECT_EQ(std::count(s.errors.begin(), s.errors.end(), "No more scale memories"), 2) << s.result.errors;
    EXPECT_TRUE(s.Said("Scale and mode size are unequal")) << s.result.errors;
}

TEST(PatternConsole, ModeCatalogueListings) {
    Session s;
    s.Run("mode/show \"2 2 2 1 2 2 1\"\nmode/show \"1 2 2 2 1 2 2\"\nmode/show *minor*\nmode/all_show \"12 5\"\n"
          "mode/all_show \"0 8\"\nmode/all_show *minor\nmode/find \"harmonic minor\"\nmode/steps_show 2 5\n"
          "mode/show nothing\nmode/all_show\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    const std::vector<Lines> u = s.Units();
    ASSERT_GE(u.size(), 9u) << s.result.output;
    EXPECT_EQ(u[0], Lines{" 2 2 2 1 2 2 1  Lydian"});
    EXPECT_EQ(u[1], Lines{" 1 2 2 2 1 2 2 "});
    EXPECT_EQ(u[2], (Lines{" 2 1 2 2 1 2 2  Natural minor, Aeolian", "Warning: 2 more modes match this name pattern"}));
    EXPECT_EQ(u[3], Lines{"12:  2 2 3 2 3 Major pentatonic"});
    EXPECT_EQ(u[4], Lines{"12:  2 1 2 1 2 1 2 1 Octatonic"});
    EXPECT_EQ(u[5], (Lines{"12:  2 1 2 2 1 2 2 Natural minor, Aeolian", "12:  2 1 2 2 1 3 1 Harmonic minor",
                           "12:  2 1 2 2 2 2 1 Melodic minor"}));
    EXPECT_EQ(u[6], Lines{"12:  2 1 2 2 1 3 1 Harmonic minor"});
    EXPECT_EQ(u[7], (Lines{"12:  2 2 1 2 2 2 1 Major, Ionian", "12:  2 1 2 2 2 1 2 Dorian",
                           "12:  2 2 2 1 2 2 1 Lydian", "12:  2 1 2 2 1 2 2 Natural minor, Aeolian",
                           "12:  2 1 2 2 2 2 1 Melodic minor", "19:  3 3 3 2 3 3 2 Diatonic of nineteen"}));
    EXPECT_TRUE(s.Said("No mode was found")) << s.result.errors;
    EXPECT_EQ(u.back().size(), 9u) << s.result.output;
}

TEST(PatternConsole, ModesWithoutTheCatalogue) {
    Session s(false);
    s.Run("mode/show \"2 2 1 2 2 2 1\"\nmode/all_show\nmode/find minor\nmode/steps_show 2 5\n"
          "equaltemp 12\nmode/create minor\nmode/equal \"2 2 1 2 2 2 1\"\nshow/line scale\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    // A name looked up (MODE/CREATE minor) is not taken for a mode that the catalogue lacks.
    EXPECT_EQ(std::count(s.errors.begin(), s.errors.end(), "modenam.par was not found"), 5) << s.result.errors;
    EXPECT_FALSE(s.Said("No mode was found")) << s.result.errors;
    // A typed step list needs no catalogue.
    EXPECT_EQ(s.Scales(), Lines{" 1/1 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1"});
}

// ---- POLYNOMIAL ---------------------------------------------------------------------------------

TEST(PatternConsole, PolynomialScales) {
    struct Case {
        const char* script;  // after "equaltemp 12"
        const char* scale;   // empty: the twelve steps unchanged
        const char* said;
    };
    const Case cases[] = {
        {"polynomial\n12\n1\n\n\n\n", " 1/1 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 10/1 11/1 12/1", ""},
        {"polynomial\n4\n2\n1\n0\n1\n1\n", " 1/1 5/1 10/1 17/1 26/1", ""},  // x*x + 1 of 2 .. 5
        // Sizes in octaves: the twelfth degree is the real octave.
        {"polynomial/log\n12\n1\n1/12\n\n\n", Real_Twelve.c_str(), ""},
        {"polynomial/cents\n12\n1\n100\n\n\n", Real_Twelve.c_str(), ""},
        {"polynomial/series\n8\n2\n1\n1\n1\n1\n1\n", " 1/1 1/1 1/1 2/1 3/1 5/1 8/1 13/1 21/1 34/1", ""},
        {"polynomial/series\n8\n2\n0\n1\n1\n", "", "Illegal parameter"},
        {"polynomial/series\n2\n3\n", "", "Illegal parameter"},
        // v = 0 * v: every term after the first is zero, and the series never grows.
        {"polynomial/series\n4\n1\n\n0\n3/2\n", "", "Invalid argument for operation"},
        // 2 x ** 2 with the power question passed by for the zero coefficient of term 2.
        {"polynomial/power\n3\n2\n0\n2\n2\n\n\n", " 1/1 1200.0000 3600.0000 5003.9100", ""},
        {"polynomial\n0\n", "", "Illegal parameter"},
        {"polynomial\n12\none\n", "", "Illegal parameter"},
        {"polynomial\n12\n2000000000\n", "", "Illegal parameter"},
        {"polynomial\n12\n1\nthird\n", "", "Illegal parameter"},
    };
    for (const Case& c : cases) {
        Session s(false);
        s.Run(std::string("equaltemp 12\n") + c.script + "show/line scale\nundo\nshow/line scale\n");
        ASSERT_EQ(s.result.status, 0) << c.script << s.result.errors;
        const Lines scales = s.Scales();
        ASSERT_EQ(scales.size(), 2u) << c.script << s.result.output;
        EXPECT_EQ(scales[0], *c.scale ? c.scale : Twelve) << c.script;
        EXPECT_EQ(scales[1], Twelve) << c.script;
        if (*c.said) {
            EXPECT_TRUE(s.Said(c.said)) << c.script << ": " << s.result.errors;
        } else {
            EXPECT_TRUE(s.errors.empty()) << c.script << ": " << s.result.errors;
        }
    }
}

TEST(PatternConsole, PolynomialQuestions) {
    Session s(false);
    s.Run("polynomial/power\n3\n2\n0\n2\n2\n\n\npolynomial/series/cents\n4\n1\n\n1\n100\n"
          "polynomial/solve\n1\n1\n-2\nshow/line scale\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    // The power of a term whose coefficient is 0 is not asked.
    EXPECT_EQ(s.asked, (Lines{"Enter scale size: ", "Enter number of terms not including constant: ",
                              "Enter coefficient 2: ", "Enter coefficient 1: ", "Enter power 1: ",
                              "Enter coefficient 0 (constant) [0.0]: ", "Enter operand offset [0]: ",
                              "Enter scale size: ", "Enter number of terms not including constant: ",
                              "Enter coefficient 1 [1.0]: ", "Enter coefficient 0 [0.0]: ", "Enter initial 0 [1.0]: ",
                              "Enter order of polynomial: ", "Enter coefficient 1 [1.0]: ",
                              "Enter coefficient 0 (constant) [0.0]: "}));
    // The recurrence v = v with the initial term 100 cents: five degrees of 100 cents.
    EXPECT_EQ(s.Scales(), Lines{" 1/1 100.0000 100.0000 100.0000 100.0000 100.0000"});
    EXPECT_TRUE(s.errors.empty()) << s.result.errors;
}

TEST(PatternConsole, PolynomialRoots) {
    Session s(false);
    s.Run("polynomial/solve\n2\n1\n0\n-2\n"
          "polynomial/solve\n2\n1\n-3\n2\n"
          "polynomial/solve/power\n1\n1\n3/2\n-2\n"
          "polynomial/solve\n2\n1\n0\n1\n"
          "polynomial/solve\n0\n"
          "polynomial/solve\n1\n1\n" + std::string(81, '1') + "\n" +
          "polynomial/solve\n2\n1\n0\n-2\ncatalogue/pitch\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    const std::vector<Lines> u = s.Units();
    ASSERT_GE(u.size(), 3u) << s.result.output;
    // The square root of 2, and no second root above it.
    EXPECT_EQ(u[0], Lines{"Root is  1.41421356237, size  600.0000000000 cents"});
    // x*x - 3x + 2 has the roots 1 and 2.
    bool one = false, two = false, power = false;
    for (const Lines& unit : u)
        for (const std::string& line : unit) {
            one = one || line == "Root is  1.00000000000, size  0.0000000000 cents";
            two = two || line == "Root is  2.00000000000, size  1200.0000000000 cents";
            power = power || line.rfind("Root is  1.58740105197, size  800.0000000000 cents", 0) == 0;
        }
    EXPECT_TRUE(one && two) << s.result.output;
    EXPECT_TRUE(power) << s.result.output;  // x ** 1.5 = 2
    EXPECT_TRUE(s.Said("No real positive root found")) << s.result.errors;
    EXPECT_EQ(std::count(s.errors.begin(), s.errors.end(), "Illegal parameter"), 2) << s.result.errors;
    // The root is kept in pitch memory 0.
    EXPECT_NE(std::find(s.output.begin(), s.output.end(),
                        "$0  : 600.000              600.000000 cents    1.41421356     369.9944 Hertz"),
              s.output.end())
        << s.result.output;
}
