// SHOW COMBINATION and its /INTERVAL, /SMALLER, /BRIDGE and /SUBSET forms run by orvel-console:
// the decompositions a user reads, the refused inputs and how the notices leave a command file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/console_process.hpp"
#include "support/last_unit_cases.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::string Just_Major = "append/line 9/8 5/4 4/3 3/2 5/3 15/8 2/1\n";
// A degenerate scale whose first degree is the unison.
const std::string With_Unison = "append/line 1/1 5/4 3/2 2/1\n";

using Last_Unit_Cases::Case;
using Last_Unit_Cases::Check;
using Last_Unit_Cases::Run_Script;
using Last_Unit_Cases::Said;

TEST(CombinationConsole, PitchTimesPowerOfAnotherPitch) {
    const std::vector<Case> cases = {
        // 5/4 = 15/8 / 3/2 = 5/3 / 4/3; 9/8^2 = 81/64 lies above 5/4 and is not tried.
        {Just_Major + "show combination 5/4",
         {"Combinations of  5/4, 386.3137 cents", " 5/3 - 4/3   just major sixth - perfect fourth  1.775660",
          " 15/8 - 3/2   just major seventh - perfect fifth  1.550340"},
         {},
         true},
        // For 1/1 every pitch is its own quotient; no higher power of a pitch is in the scale.
        {Just_Major + "show combination 1/1",
         {"Combinations of  1/1, 0.0000 cents", " 9/8 - 9/8   major whole tone - major whole tone  1.000000",
          " 5/4 - 5/4   just major third - just major third  1.000000",
          " 4/3 - 4/3   perfect fourth - perfect fourth  1.000000",
          " 3/2 - 3/2   perfect fifth - perfect fifth  1.000000",
          " 5/3 - 5/3   just major sixth - just major sixth  1.000000",
          " 15/8 - 15/8   just major seventh - just major seventh  1.000000",
          " 2/1 - 2/1   octave - octave  1.000000"},
         {},
         true},
        // The unison degree gives no lines of its own, and 5/4 x 5/4^-1 is no line for 5/4 (a
        // power with e > 0 must lie below the target).
        {With_Unison + "show combination 5/4", {"Combinations of  5/4, 386.3137 cents"}, {}, true},
        {With_Unison + "show combination 1/1",
         {"Combinations of  1/1, 0.0000 cents", " 5/4 - 5/4   just major third - just major third  1.000000",
          " 3/2 - 3/2   perfect fifth - perfect fifth  1.000000", " 2/1 - 2/1   octave - octave  1.000000"},
         {},
         true},
        // 81/64 = 9/8 x 9/8; 9/8^2 and 81/64^1 are not below the target and give no line.
        {"append/line 9/8 81/64 2/1\nshow combination 81/64",
         {"Combinations of  81/64, 407.8200 cents", " 9/8 + 9/8   major whole tone + major whole tone  1.000000"},
         {},
         true},
        // Real pitches carry no names; the exact octave keeps its ratio.
        {"equaltemp 12\nshow combination 700.0",
         {"Combinations of  700.00000 cents", " 2/1 - 100.000 cents^5  2.400000",
          " 600.000 cents + 100.000 cents  6.000000", " 100.000 cents + 100.000 cents^6  0.166667",
          " 200.000 cents + 500.000 cents  0.400000"},
         {},
         false},
        {"show combination 5/4", {}, {"Scale is empty"}, true},
    };
    for (const Case& c : cases) Check(c);
}

TEST(CombinationConsole, CountsOfEachStepSize) {
    const std::vector<Case> cases = {
        {Just_Major + "show/interval combination 5/4",
         {"Combination counts of 5/4, 386.3137 cents", " 16/15: 0", " 10/9: 1", " 9/8: 1"},
         {},
         true},
        // A degree counts the scale's own steps up to it; a falling target is taken upward.
        {Just_Major + "show/interval combination 15/8",
         {"Combination counts of 15/8, 1088.2687 cents", " 16/15: 1", " 10/9: 2", " 9/8: 3"},
         {},
         true},
        {Just_Major + "show/interval combination 4/5",
         {"Combination counts of 5/4, 386.3137 cents", " 16/15: 0", " 10/9: 1", " 9/8: 1"},
         {},
         true},
        {Just_Major + "show/interval combination 1/1",
         {"Combination counts of 1/1, 0.0000 cents", " 16/15: 0", " 10/9: 0", " 9/8: 0"},
         {},
         true},
        {"equaltemp 12\nshow/interval combination 700.0",
         {"Combination counts of 700.00000 cents", " 100.000: 7"},
         {},
         true},
        {Just_Major + "show/interval combination 7/5", {}, {"No solution"}, true},
        {"append 3/2\nshow/interval combination 3/2", {}, {"Not enough pitches in the scale"}, true},
        {"show/interval combination 3/2", {}, {"Not enough pitches in the scale"}, true},
    };
    for (const Case& c : cases) Check(c);
}

// "No solution" is a notice: a command file runs on after it; a one-note scale stops it.
TEST(CombinationConsole, NoSolutionLetsTheCommandFileGoOn) {
    struct File_Case {
        std::string script;  // the command file, ending with a SHOW COMBINATION of the marker
        bool goes_on;
    };
    const std::vector<File_Case> cases = {
        {"clear\n" + Just_Major + "show/interval combination 7/5\nshow combination 5/4\n", true},
        {"clear\nappend 3/2\nshow/interval combination 3/2\nshow combination 5/4\n", false},
    };
    for (const File_Case& c : cases) {
        Temporary_Directory work;
        work.Write("combi.cmd", c.script);
        const Console_Process::Result r = Console_Process::Run({}, "@combi\n", std::nullopt, work.Path().string());
        ASSERT_EQ(r.status, 0) << r.errors;
        const bool ran = r.output.find("Combinations of  5/4") != std::string::npos;
        EXPECT_EQ(ran, c.goes_on) << c.script << "\n" << r.output << r.errors;
    }
}

TEST(CombinationConsole, FactorPairsAndTheSimplestDifference) {
    const std::vector<Case> cases = {
        // 15/8 = 2^-3 3 5: every factor between 1/1 and 15/8 in each exponent, in box order.
        {"show/smaller combination 15/8",
         {"Combinations of  15/8, 1088.2687 cents", " 3/4 + 5/2   - perfect fourth + just major tenth",
          " 3/2 + 5/4   perfect fifth + just major third", " 3/1 - 8/5   perfect twelfth, tritave - just minor sixth",
          " 5/8 + 3/1   - just minor sixth + perfect twelfth, tritave",
          " 5/4 + 3/2   just major third + perfect fifth", " 5/2 - 4/3   just major tenth - perfect fourth",
          "Simplest difference:", " 3/2 - 4/5   perfect fifth + just major third"},
         {},
         true},
        // A size factor 0 empties the window; the simplest difference is still given.
        {"show/smaller combination 5/4 0",
         {"Combinations of  5/4, 386.3137 cents", "Simplest difference:", " 5/2 - 2/1   just major tenth - octave"},
         {},
         true},
        {"show/smaller combination 4/5 0.5",
         {"Combinations of  4/5,-386.3137 cents", "Simplest difference:", " 2/1 - 5/2   octave - just major tenth"},
         {},
         true},
        // Bridges: 7 once, always with a smaller prime.
        {"show/bridge combination 63/40",
         {"Combinations of  63/40, 786.4222 cents", " 9/10 + 7/4   - minor whole tone + harmonic seventh",
          " 9/5 - 8/7   just minor seventh - septimal whole tone",
          " 3/4 + 21/10   - perfect fourth + septimal chromatic semitone +1 octave",
          " 3/2 + 21/20   perfect fifth + septimal chromatic semitone",
          " 7/10 + 9/4   - greater septimal tritone + major ninth",
          " 7/5 + 9/8   lesser septimal tritone + major whole tone",
          " 21/20 + 3/2   septimal chromatic semitone + perfect fifth",
          " 21/10 - 4/3   septimal chromatic semitone +1 octave - perfect fourth",
          " 7/8 + 9/5   - septimal whole tone + just minor seventh",
          " 7/4 - 10/9   harmonic seventh - minor whole tone", "Simplest difference:",
          " 3/2 - 20/21   perfect fifth + septimal chromatic semitone"},
         {},
         true},
        // 7/4 itself is no bridge (B would be the unison) and 7/2 lies outside the window.
        {"show/bridge combination 7/4",
         {"Combinations of  7/4, 968.8259 cents", "Simplest difference:",
          " 7/2 - 2/1   harmonic seventh above an octave - octave"},
         {},
         true},
        {"show/smaller combination 1/1", {}, {"Invalid argument for operation"}, true},
        {"show/bridge combination 1/1", {}, {"Invalid argument for operation"}, true},
        {"show/smaller combination 386.0", {}, {"Invalid argument for operation"}, true},
        // The size factor's reader refuses a negative factor.
        {"show/smaller combination 5/4 -1", {}, {"Illegal parameter"}, true},
    };
    for (const Case& c : cases) Check(c);
}

TEST(CombinationConsole, SetsOfStepsAddingUpToTheTarget) {
    const std::vector<Case> cases = {
        // The fifth is 9/8 9/8 10/9 16/15 in many orders and places; one line for them all.
        {Just_Major + "show/subset combination 3/2",
         {"Combinations with sum  3/2, 701.9550 cents", " 9/8 9/8 10/9 16/15"},
         {},
         true},
        {Just_Major + "show/subset combination 2/1",
         {"Combinations with sum  2/1, 1200.0000 cents", " 9/8 9/8 9/8 10/9 10/9 16/15 16/15"},
         {},
         true},
        {Just_Major + "show/subset combination 7/5", {"Combinations with sum  7/5, 582.5122 cents"}, {}, true},
        // The empty set is no combination of the unison.
        {Just_Major + "show/subset combination 1/1", {"Combinations with sum  1/1, 0.0000 cents"}, {}, true},
        // Steps of two sizes, written largest first whatever their order in the scale.
        {"append/line 16/9 2/1\nshow/subset combination 2/1",
         {"Combinations with sum  2/1, 1200.0000 cents", " 16/9 9/8"},
         {},
         true},
        // Equal steps: 220 sets of three, one line.
        {"equaltemp 12\nshow/subset combination 300.0",
         {"Combinations with sum  300.00000 cents", " 100.000 100.000 100.000"},
         {},
         true},
        // Forty steps are searched, forty-one refused.
        {"equaltemp 40\nshow/subset combination 60.0",
         {"Combinations with sum  60.00000 cents", " 30.000 30.000"},
         {},
         true},
        {"equaltemp 41\nshow/subset combination 3/2", {}, {"Too many intervals given"}, true},
    };
    for (const Case& c : cases) Check(c);

    // Fewer than two notes: no output at all, no message.
    for (const std::string& scale : {std::string("append 3/2\n"), std::string()}) {
        const Console_Process::Result r = Run_Script(scale + "show/subset combination 3/2\n");
        EXPECT_TRUE(Console_Process::Sections(r.output).empty()) << scale << r.output;
        EXPECT_TRUE(Said(r).empty()) << scale << r.errors;
    }
}

}  // namespace
