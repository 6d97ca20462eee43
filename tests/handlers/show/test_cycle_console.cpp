// SHOW CYCLE, SHOW BEST_CYCLE and SHOW GENERATORS run by orvel-console: the chain listings a user
// reads, the answers to their questions taken from the script, and the messages of refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "support/console_process.hpp"
#include "support/last_unit_cases.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::string Equal_12 = "equaltemp 12\n";
const std::string Pythagorean_12 =
    "append/line 256/243 9/8 32/27 81/64 4/3 729/512 3/2 128/81 27/16 16/9 243/128 2/1\n";
// Quarter-comma meantone from Eb to G#: fifths of 3/2 less a quarter syntonic comma.
const std::string Meantone_12 =
    "append/line 76.0489993 193.1568569 310.2647146 386.3137139 503.4215715 579.4705708 696.5784285 "
    "772.6274277 889.7352854 1006.8431431 1082.8921423 2/1\n";
const std::string Equal_Major = "append/line 200.0 400.0 500.0 700.0 900.0 1100.0 2/1\n";
const std::string Just_Major = "append/line 9/8 5/4 4/3 3/2 5/3 15/8 2/1\n";

const std::string Generators_Header =
    "Gen. steps, chain size, complexity, step generators, minimax generators, max. and RMS differences:";

// The questions of SHOW CYCLE, answered from the script, go to the status line.
const Lines Asked_Seven = {"Enter formal fifth [3/2]: ", "Enter fifth degree [7]: "};

using Last_Unit_Cases::Case;
using Last_Unit_Cases::Check;
using Last_Unit_Cases::Last_Unit;
using Last_Unit_Cases::Run_Script;
using Last_Unit_Cases::Said;

Lines With(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}


int Count_Of(const Lines& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

// Twelve equal steps walked by 3/2 from the default answers: each fifth 1.955 cents narrow, so
// the deviation grows by that much a step until the chain closes a Pythagorean comma short.
TEST(CycleConsole, TwelveEqualByPureFifths) {
    Check({Equal_12 + "show cycle\n\n\n",
           {"  0:          1/1             0.000    0     0 commas",
            "  7:        700.000000 cents -1.955   -60   -1/12 Pyth. commas",
            "  2:        700.000000 cents -3.910   -120  -1/6 Pyth. commas",
            "  9:        700.000000 cents -5.865   -180  -1/4 Pyth. commas",
            "  4:        700.000000 cents -7.820   -240  -1/3 Pyth. commas",
            " 11:        700.000000 cents -9.775   -300  -5/12 Pyth. commas",
            "  6:        700.000000 cents -11.730  -360  -1/2 Pyth. commas",
            "  1:        700.000000 cents -13.685  -420  -7/12 Pyth. commas",
            "  8:        700.000000 cents -15.640  -480  -2/3 Pyth. commas",
            "  3:        700.000000 cents -17.595  -540  -3/4 Pyth. commas",
            " 10:        700.000000 cents -19.550  -600  -5/6 Pyth. commas",
            "  5:        700.000000 cents -21.505  -660  -1 synt. commas",
            " 12:        700.000000 cents -23.460  -720  -Pythagorean comma",
            "Average absolute difference:     12.7075 cents",
            "Root mean square difference:     15.0282 cents",
            "Maximum absolute difference:     23.4600 cents",
            "Maximum formal fifth difference: 1.9550 cents"},
           Asked_Seven,
           true});
}

TEST(CycleConsole, CycleVariants) {
    for (const Case& c : std::vector<Case>{
             // /INTERVAL: the cumulative deviation becomes the value, the step's own the deviation.
             {Equal_12 + "show/interval cycle\n\n\n",
              {"  7:         -1.955001 cents -1.955   -60   -1/12 Pyth. commas",
               "  2:         -3.910002 cents -1.955   -60   -1/12 Pyth. commas",
               " 12:     524288/531441       -1.955   -60   -1/12 Pyth. commas",
               "Maximum formal fifth difference: 1.9550 cents"},
              Asked_Seven},
             // Exact deviations are named; a negative one gets its "-" in column 45.
             {Pythagorean_12 + "show cycle\n\n\n",
              {"  7:          3/2             0.000    0     0 commas",
               "  1:     262144/177147       -23.460  -720  -Pythagorean comma",
               "Average absolute difference:     11.7300 cents"},
              Asked_Seven},
             // Cents, a generator typed in cents and a degree other than the one suggested; a
             // deviation as wide as its field keeps a blank before the next one.
             {Equal_12 + "show/cents cycle\n701.955\n5\n",
              {"  5:        500.000000 cents -201.955 -6198",
               "  1:        500.000000 cents -1009.775 -30991 -986/21 synt. commas",
               " 12:        500.000000 cents -2423.460 -74377"},
              Asked_Seven},
             // Without degree labels the values start in column 1.
             {Equal_12 + "set index off\nshow cycle\n\n\n",
              {"         1/1                  0.000    0     0 commas",
               "       700.000000 cents      -1.955   -60   -1/12 Pyth. commas"},
              Asked_Seven},
             // The note names of the degrees when the attribute is the notation.
             {Equal_12 + "set attribute notation\nshow cycle\n\n\n",
              {"  0:          1/1             0.000    0     0 commas                      C",
               "  7:        700.000000 cents -1.955   -60   -1/12 Pyth. commas             G"},
              Asked_Seven},
             // A scale of one note: its line and the average alone.
             {"append/line 2/1\nshow cycle\n\n\n",
              {"  0:          1/1             0.000    0     0 commas", "  1:          2/1             498.045  15285 perfect fourth",
               "Average absolute difference:     498.0450 cents"},
              {"Enter formal fifth [3/2]: ", "Enter fifth degree [1]: "},
              true},
         })
        Check(c);
}

// A degree that shares a factor with the note count closes the chain early: it moves to the
// neighbour nearer to the pure chain, forward or back, and stops without a summary when it
// reaches the period before meeting every degree.
TEST(CycleConsole, IncompleteCycles) {
    const Console_Process::Result fourths = Run_Script(Equal_12 + "show cycle\n\n4\n");
    const Lines f = Last_Unit(fourths.output);
    EXPECT_EQ(Count_Of(f, "Incomplete cycle, going one forward"), 3) << fourths.output;
    EXPECT_EQ(Count_Of(f, "Incomplete cycle, going one back"), 0) << fourths.output;
    EXPECT_EQ(f.back(), "Maximum formal fifth difference: 301.9550 cents") << fourths.output;

    const Console_Process::Result thirds = Run_Script(Equal_12 + "show cycle\n5/4\n4\n");
    const Lines t = Last_Unit(thirds.output);
    EXPECT_EQ(Lines(t.begin() + 2, t.end()),
              (Lines{"  8:        400.000000 cents  27.373   840  +14/11 synt. commas",
                     "Incomplete cycle, going one back",
                     " 11:        400.000000 cents -58.941  -1809",
                     "  3:        400.000000 cents -45.255  -1389",
                     "  7:        400.000000 cents -31.569  -969",
                     "Incomplete cycle, going one forward",
                     " 12:        400.000000 cents  82.118   2520  two (lesser diesis, enharmonic diesis)",
                     "Incomplete cycle"}))
        << thirds.output;
}

// Comma parts: the note names of each step and its deviation from column 9.
TEST(CycleConsole, CommaParts) {
    const Console_Process::Result meantone = Run_Script(Meantone_12 + "show/commaparts cycle\n\n\n");
    const Lines m = Last_Unit(meantone.output);
    ASSERT_EQ(m.size(), 12u) << meantone.output;
    EXPECT_EQ(m[0], " C      -1/4        G");
    int quarters = 0;
    for (size_t k = 0; k < m.size(); ++k)
        if (m[k].compare(8, 4, "-1/4") == 0) ++quarters;
    EXPECT_EQ(quarters, 11) << "every fifth but the wolf\n" << meantone.output;
    EXPECT_EQ(m[8], " Ab      35.68229   Eb") << "the wolf, in cents when no comma count fits";

    const Console_Process::Result pythagorean = Run_Script(Pythagorean_12 + "show/commaparts cycle\n\n\n");
    const Lines p = Last_Unit(pythagorean.output);
    ASSERT_EQ(p.size(), 12u) << pythagorean.output;
    EXPECT_EQ(p[0], " C       0          G") << "a pure fifth";
    EXPECT_EQ(p[6], " Gb     -1p         Db") << "the Pythagorean comma, its 'p' kept";
    EXPECT_EQ(std::find(p.begin(), p.end(), "Average absolute difference:     11.7300 cents"), p.end());
}

TEST(CycleConsole, RefusedCycles) {
    for (const Case& c : std::vector<Case>{
             {Equal_12 + "show cycle\n\n0\n", {}, With(Asked_Seven, {"Illegal generator value"}), true},
             {Equal_12 + "show cycle\n\n-3\n", {}, With(Asked_Seven, {"Illegal generator value"}), true},
             // A generator of no size suggests no degree, and the empty answer is refused.
             {Equal_12 + "show cycle\n1/1\n\n", {}, {"Enter formal fifth [3/2]: ", "Enter fifth degree: ", "Illegal generator value"}, true},
             {"show cycle\n", {}, {"Scale is empty"}, true},
             {Equal_12 + "show bestcycle 4\n", {}, {"Illegal generator value"}, true},
             {Equal_12 + "show bestcycle 0\n", {}, {"Illegal generator value"}},
             {"show bestcycle 5\n", {}, {"Illegal generator value"}},
         })
        Check(c);
}

// SHOW BEST_CYCLE: the listing of the best generator of the step count and its four lines.
TEST(CycleConsole, BestCycle) {
    for (const Case& c : std::vector<Case>{
             {Equal_12 + "show bestcycle 7\n",
              {"  0:          0.000000 cents  0.000    0     0 commas", "  7:        700.000000 cents  0.000    0     0 commas",
               "Maximum formal fifth difference: 0.0000 cents", "Fifth is 700.0000 cents, difference  0.0000 cents",
               "Start of cycle is degree 6", "Pythagorean comma:  1/1", "Standard dev. without wolf:  0.0000 cents"}},
             {Pythagorean_12 + "show bestcycle 7\n",
              {"  1:        678.494990 cents -23.460  -720  -1 Pyth. commas", "Fifth is 701.9550 cents, difference -0.0000 cents",
               "Start of cycle is degree 1", "Pythagorean comma:  23.46001 cents", "Standard dev. without wolf:  0.0000 cents"}},
             {Meantone_12 + "show bestcycle 7\n",
              {"Fifth is 696.5784 cents, difference -0.0000 cents", "Start of cycle is degree 3",
               "Pythagorean comma: -41.05886 cents"}},
             // /INTERVAL and the note count as the step count ("n-5" is 7 on twelve notes).
             {Equal_12 + "show/interval bestcycle n-5\n",
              {"  7:          0.000000 cents  0.000    0     0 commas", "Fifth is 700.0000 cents, difference  0.0000 cents"}},
         })
        Check(c);
}

// SHOW GENERATORS: every generator of the division ranked by the chain the scale needs.
TEST(CycleConsole, Generators) {
    for (const Case& c : std::vector<Case>{
             // Both halves of the octave hold notes: a chain of two.
             {Equal_12 + "show generators 2\n",
              {Generators_Header, " 1 & 1: 2, 1   600.0000 & 600.0000, 650.0000 & 550.0000 cents,  250.0000, 170.7825 cents"},
              {},
              true},
             {Equal_Major + "show/best generators 12\n",
              {Generators_Header, " 5 & 7 : 7, 6   500.0000 & 700.0000, 500.0000 & 700.0000 cents,  0.0000, 0.0000 cents"},
              {},
              true},
             // Just intonation: the minimax fifth lies between the tempered and the pure one.
             {Just_Major + "show generators 12\n",
              {Generators_Header, " 5 & 7 : 7, 6   500.0000 & 700.0000, 502.3463 & 697.6537 cents,  8.6025, 5.8239 cents",
               " 1 & 11: 11, 10   100.0000 & 1100.0000, 100.2793 & 1099.7207 cents,  14.8034, 10.0260 cents"},
              {},
              true},
             // Ties of the smallest chain: /BEST keeps both, by ascending generator.
             {Equal_12 + "show/best generators n\n",
              {Generators_Header, " 1 & 11: 12, 11   100.0000 & 1100.0000, 100.0000 & 1100.0000 cents,  0.0000, 0.0000 cents",
               " 5 & 7 : 12, 11   500.0000 & 700.0000, 500.0000 & 700.0000 cents,  0.0000, 0.0000 cents"},
              {},
              true},
             // 9/8 is one step of 8 by its size but two by its primes (3 is 5 steps, 2 is 8).
             {"append/line 9/8 2/1\nshow generators 8\n",
              {Generators_Header, " 1 & 7: 2, 1   150.0000 & 1050.0000, 203.9100 & 996.0900 cents,  0.0000, 0.0000 cents",
               " 3 & 5: 4, 3   450.0000 & 750.0000, 467.9700 & 732.0300 cents,  0.0000, 0.0000 cents"},
              {},
              true},
             {"append/line 9/8 2/1\nshow/consistent generators 8\n",
              {Generators_Header, " 1 & 7: 3, 2   150.0000 & 1050.0000, 101.9550 & 1098.0450 cents,  0.0000, 0.0000 cents",
               " 3 & 5: 3, 2   450.0000 & 750.0000, 498.0450 & 701.9550 cents,  0.0000, 0.0000 cents"},
              {},
              true},
             // Only the period: nothing to fit, the step generators stand.
             {"append/line 2/1\nshow generators 5\n",
              {Generators_Header, " 1 & 4: 1, 0   240.0000 & 960.0000, 240.0000 & 960.0000 cents,  0.0000, 0.0000 cents",
               " 2 & 3: 1, 0   480.0000 & 720.0000, 480.0000 & 720.0000 cents,  0.0000, 0.0000 cents"},
              {},
              true},
             // A period below the octave counts the complexity in its octave multiples (K = 2).
             {Just_Major + "show generators 12 3/2\n",
              {Generators_Header, " 5 & 7 : 7, 12   292.4813 & 409.4738, 300.0000 & 401.9550 cents,  15.6413, 12.6708 cents",
               " 1 & 11: 9, 16   58.4963 & 643.4588, 64.3856 & 637.5694 cents,  10.7531, 9.2297 cents"},
              {},
              true},
             // Divisions whose chains meet the scale exactly fit with no deviation.
             {"equaltemp 31\nshow/best generators 31\n",
              {Generators_Header}},
         })
        Check(c);
}

TEST(CycleConsole, RefusedGenerators) {
    for (const Case& c : std::vector<Case>{
             {"show generators 12\n", {}, {"Scale is empty"}},
             {Equal_12 + "show generators 1\n", {}, {"Invalid argument for operation"}, true},
             {Equal_12 + "show generators 0\n", {}, {"Illegal parameter"}},
             {Equal_12 + "show generators 12 1/2\n", {}, {"Illegal parameter"}},
             {Equal_12 + "show generators 12 3/\n", {}, {"Illegal parameter"}},
         })
        Check(c);
    // A period of 1/1: the error alone, no output unit.
    const Console_Process::Result r = Run_Script(Equal_12 + "show generators 12 1/1\n");
    EXPECT_TRUE(Console_Process::Sections(r.output).empty()) << r.output;
    EXPECT_EQ(Said(r), Lines{"Step cannot be unison"}) << r.errors;
}

// Every listed line of a large division is exact on its own equal scale.
TEST(CycleConsole, LargeDivisionFitsExactly) {
    const Console_Process::Result r = Run_Script("equaltemp 53\nshow generators 53\n");
    const Lines unit = Last_Unit(r.output);
    ASSERT_EQ(unit.size(), 27u) << r.output;  // the header and 26 generators: 53 is prime
    for (size_t k = 1; k < unit.size(); ++k)
        EXPECT_NE(unit[k].find(",  0.0000, 0.0000 cents"), std::string::npos) << unit[k];
    EXPECT_EQ(unit[1].rfind(" 1 & 52 : 53, 52", 0), 0u) << unit[1];
}

// Every note of an equal division lies on one chain of every generator prime to it: the chain
// holds all M notes, from one generator below the tonic upwards, and its complexity is M - 1.
TEST(CycleConsole, AWholeDivisionIsOneChainOfEveryGenerator) {
    for (const int m : {7, 12}) {
        const std::string division = std::to_string(m);
        const Console_Process::Result r = Run_Script("equaltemp " + division + "\nshow generators " + division + "\n");
        const Lines unit = Last_Unit(r.output);
        size_t generators = 0;
        for (int g = 1; g <= m / 2; ++g)
            if (std::gcd(g, m) == 1) ++generators;
        ASSERT_EQ(unit.size(), generators + 1) << r.output;
        for (size_t k = 1; k < unit.size(); ++k) {
            const size_t colon = unit[k].find(':');
            ASSERT_NE(colon, std::string::npos) << unit[k];
            EXPECT_EQ(unit[k].substr(colon, division.size() + std::to_string(m - 1).size() + 5),
                      ": " + division + ", " + std::to_string(m - 1) + " ")
                << unit[k];
        }
    }
}

// A file mask in place of the scale runs SHOW BEST_CYCLE once for each matching scale file.
TEST(CycleConsole, BestCycleOfEachMatchingFile) {
    const Temporary_Directory work;
    work.Write("fifth.orv", "! fifth.orv\n!\nFifth and octave\n 2\n!\n 3/2\n 2/1\n");
    work.Write("triad.orv", "! triad.orv\n!\nMajor triad\n 3\n!\n 5/4\n 3/2\n 2/1\n");
    const Console_Process::Result r =
        Console_Process::Run({}, "set onerror cont\nshow bestcycle 1 *.orv\n", std::nullopt, work.Path().string());
    Lines starts;
    for (const std::string& line : Console_Process::Lines_Of(r.output))
        if (line.rfind("Start of cycle", 0) == 0 || line.rfind("Fifth is", 0) == 0 || line.rfind("Major", 0) == 0 ||
            line.rfind("Fifth and", 0) == 0)
            starts.push_back(line);
    EXPECT_EQ(starts, (Lines{"Fifth and octave", "Fifth is 701.9550 cents, difference  0.0000 cents",
                             "Start of cycle is degree 0", "Major triad", "Fifth is 358.0447 cents, difference -28.2690 cents",
                             "Start of cycle is degree 0"}))
        << r.output;
    EXPECT_EQ(Said(r), Lines{}) << r.errors;
}
