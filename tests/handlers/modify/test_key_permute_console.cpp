// KEY and PERMUTE run by orvel-console. Each case clears the current scale, builds what it needs
// (a scale, other scales pushed into the memories), shows the scale, runs one command and shows
// the scale again; a success is then undone and must give back the scale shown before, a failure
// must have left it as it was and written its one line on the status line (standard error).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_process.hpp"

namespace {

using Console_Process::Lines_Of;

const std::string Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";
// Steps 16/15 9/8 9/8: the first of the three orders of one small and two large steps.
const std::string Small_Large_Large = "16/15 6/5 27/20";
const std::string Pythagorean_12 = "256/243 9/8 32/27 81/64 4/3 729/512 3/2 128/81 27/16 16/9 243/128 2/1";

struct Case {
    std::string setup;    // command lines after CLEAR, each ending in a line feed
    std::string command;  // the command line
    std::string shown;    // SHOW/LINE SCALE afterwards
    std::string error;    // the status line's message, empty for none
};

std::string Scale_Of(const std::string& degrees) { return "append/line " + degrees + "\n"; }

// The lines that follow each separator line "|" and list a scale.
std::vector<std::string> Shown_Scales(const std::string& output) {
    const std::vector<std::string> lines = Lines_Of(output);
    std::vector<std::string> shown;
    for (size_t k = 0; k + 1 < lines.size(); ++k)
        if (lines[k] == "|" && lines[k + 1].rfind(" 1/1", 0) == 0) shown.push_back(lines[k + 1]);
    return shown;
}

// Runs the cases in one session and checks the scales and the messages of each.
Console_Process::Result Run_Cases(const std::vector<Case>& cases) {
    std::string script = "set onerror cont\nset name off\n";
    std::vector<std::string> errors;
    for (const Case& c : cases) {
        script += "clear\n" + c.setup + "show/line scale\n" + c.command + "\nshow/line scale\n";
        if (c.error.empty()) script += "undo\nshow/line scale\n";
        if (!c.error.empty()) errors.push_back(c.error);
    }
    const Console_Process::Result r = Console_Process::Run({}, script, std::nullopt, std::nullopt);
    EXPECT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> seen = Shown_Scales(r.output);
    size_t k = 0;
    for (const Case& c : cases) {
        const bool undo = c.error.empty();
        if (k + (undo ? 3 : 2) > seen.size()) {
            ADD_FAILURE() << "too few scales shown at " << c.command << "\n" << r.output;
            break;
        }
        const std::string& before = seen[k];
        EXPECT_EQ(seen[k + 1], c.shown) << c.command;
        if (!c.error.empty()) {
            EXPECT_EQ(seen[k + 1], before) << c.command << ": a failure changed the scale";
        }
        if (undo) {
            EXPECT_EQ(seen[k + 2], before) << c.command << ": UNDO";
        }
        k += undo ? 3 : 2;
    }
    EXPECT_EQ(Console_Process::Said(r.errors), errors) << r.errors;
    return r;
}

}  // namespace

TEST(KeyPermuteConsole, KeyByDegreeNameAndPitch) {
    const std::string j = Scale_Of(Just_Major);
    static_cast<void>(Run_Cases({
        {j, "key", " 1/1 10/9 32/27 4/3 40/27 5/3 16/9 2/1", ""},
        {j, "key -1", " 1/1 16/15 6/5 4/3 64/45 8/5 16/9 2/1", ""},
        {j, "key 4", " 1/1 10/9 5/4 4/3 3/2 5/3 16/9 2/1", ""},
        // Degrees beyond the period count on by whole periods.
        {j, "key 8", " 1/1 10/9 32/27 4/3 40/27 5/3 16/9 2/1", ""},
        {j, "key 7", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", ""},
        // A note name of the current notation system (12 equal, E near 5/4).
        {j, "key E", " 1/1 16/15 6/5 4/3 3/2 8/5 9/5 2/1", ""},
        {j, "key X", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", "Note name was not found"},
        {"", "key", " 1/1", "Scale is empty"},
        {"", "key/nearest 3/2", " 1/1", "Scale is empty"},
        {j, "key 1 99999", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", "Scale does not exist"},
        {j, "key/nearest 3/2", " 1/1 10/9 5/4 4/3 3/2 5/3 16/9 2/1", ""},
        {j, "key/nearest 390.0", " 1/1 16/15 6/5 4/3 3/2 8/5 9/5 2/1", ""},
        {j, "key/nearest x", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", "Illegal parameter"},
        {j, "key/offset 2", " 1/1 16/15 6/5 4/3 3/2 8/5 9/5 2/1", ""},
        {j, "key/frequency 3", " 1/1 9/8 5/4 45/32 3/2 27/16 15/8 2/1", ""},
    }));
}

TEST(KeyPermuteConsole, KeyByMeasure) {
    const std::string j = Scale_Of(Just_Major);
    static_cast<void>(Run_Cases({
        // The least sum of cents: the mode of the smallest intervals.
        {j, "key/attribute", " 1/1 16/15 6/5 4/3 64/45 8/5 16/9 2/1", ""},
        // The period is the largest degree of every key: all tie and the first, unrotated, stays.
        {j, "key/max_attrib", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", ""},
        {j + "set attribute notation\n", "key/attribute", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1",
         "Invalid attribute for operation"},
        {"set attribute cents\n" + j, "key/root", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", ""},
        // The mode of J on its fourth degree, matched back from J.
        {j + "key 4\npush\nclear\n" + j, "key/match 1", " 1/1 10/9 5/4 4/3 3/2 5/3 16/9 2/1", ""},
        // A tempered form of the mode on the third degree.
        {Scale_Of("205.0 385.0 590.0 700.0 900.0 1090.0 1200.0") + "push\nclear\n" + j, "key/leastsquare 1",
         " 1/1 9/8 5/4 45/32 3/2 27/16 15/8 2/1", ""},
        {Scale_Of("2/1") + "push\nclear\n" + j, "key/match 1", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1",
         "Other scale is empty"},
        {j, "key/match \"no such scale\"", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", "Scale file not found: no such scale"},
        {j, "key/egalize", " 1/1 9/8 6/5 27/20 3/2 8/5 9/5 2/1", ""},
        // The lattice centre of J is the unrotated scale; with 3 left out it lies elsewhere.
        {j + "key 3\n", "key/centre", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", ""},
        {j, "key/centre 3", " 1/1 10/9 5/4 4/3 3/2 5/3 16/9 2/1", ""},
        // A real chain of fifths F .. B from C: its middle is D.
        {Scale_Of("203.91 407.82 498.045 701.955 905.865 1109.775 1200.0"), "key/centre",
         " 1/1 203.9100 294.1350 498.0450 701.9550 905.8650 996.0900 1200.0000", ""},
        {Scale_Of("100.0 350.0 2/1"), "key/centre", " 1/1 100.0000 350.0000 2/1",
         "Scale is not rational or a cycle of fifths"},
    }));
}

TEST(KeyPermuteConsole, KeyAllFillsTheMemories) {
    const std::string j = Scale_Of(Just_Major);
    const Console_Process::Result r = Console_Process::Run(
        {},
        "set onerror cont\nset name off\n" + j +
            "key/all\nshow/line scale\nshow/line scale 1\nshow/line scale 3\nshow/line scale 6\nshow/line scale 7\n"
            "key/all 28\nshow/line scale 28\nshow/line scale 30\nkey/all 0\n",
        std::nullopt, std::nullopt);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Shown_Scales(r.output), (std::vector<std::string>{
                                          " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1",
                                          " 1/1 10/9 32/27 4/3 40/27 5/3 16/9 2/1",
                                          " 1/1 9/8 5/4 45/32 3/2 27/16 15/8 2/1",
                                          " 1/1 16/15 6/5 4/3 64/45 8/5 16/9 2/1",
                                          " 1/1",
                                          " 1/1 10/9 32/27 4/3 40/27 5/3 16/9 2/1",
                                          " 1/1 9/8 5/4 45/32 3/2 27/16 15/8 2/1",
                                      }))
        << r.output;
    // 28, 29 and 30 take three modes; the fourth has no memory left.
    EXPECT_EQ(Console_Process::Said(r.errors), (std::vector<std::string>{"No more scale memories", "Scale does not exist"}))
        << r.errors;
}

TEST(KeyPermuteConsole, KeyMappingOfASignature) {
    const std::string j = Scale_Of(Just_Major);
    const Console_Process::Result r = Console_Process::Run(
        {},
        "set onerror cont\nset name off\n" + j +
            "key/mapping 0 qqq\nkey/mapping 9\nclear\nkey/mapping 0\n" + j + "key/mapping 0 e12\nshow mapping\n",
        std::nullopt, std::nullopt);
    ASSERT_EQ(r.status, 0) << r.errors;
    std::vector<std::string> said;
    for (const std::string& line : Lines_Of(r.errors))
        if (line != "Type any command below here") said.push_back(line);
    EXPECT_EQ(said, (std::vector<std::string>{"Notation system does not exist", "Invalid argument for operation",
                                              "Scale is empty"}));
    // The twelve keys on the degrees whose names they carry, the black keys on the degree below.
    for (const char* line : {" 60.C : 0 ", " 61.C#: 0 ", " 62.D : 1 ", " 64.E : 2 ", " 65.F : 3 ", " 67.G : 4 ",
                             " 69.A : 5 ", " 71.B : 6 ", " 72.C : 7 "})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

TEST(KeyPermuteConsole, FrequencyFollowsTheKey) {
    const Console_Process::Result r = Console_Process::Run(
        {},
        "set name off\nset frequency 261.63\n" + Scale_Of(Just_Major) +
            "key/frequency 3\nshow frequency\nkey/frequency 4\nshow frequency\npop/frequency\nshow frequency\n",
        std::nullopt, std::nullopt);
    ASSERT_EQ(r.status, 0) << r.errors;
    // 4/3 of 261.63 Hz; then 3/2 of that; the pushed frequency is the one before the last KEY.
    const std::vector<std::string> expected = {
        "base frequency   : 348.840000 Hertz", "pushed frequency : 261.630000 Hertz",
        "base frequency   : 523.260000 Hertz", "pushed frequency : 348.840000 Hertz",
        "base frequency   : 348.840000 Hertz", "pushed frequency : 348.840000 Hertz",
    };
    std::vector<std::string> seen;
    for (const std::string& line : Lines_Of(r.output))
        if (line.find(" Hertz") != std::string::npos) seen.push_back(line);
    EXPECT_EQ(seen, expected) << r.output;
}

TEST(KeyPermuteConsole, PermuteInLexicographicOrder) {
    const std::string s = Scale_Of(Small_Large_Large);
    static_cast<void>(Run_Cases({
        {s, "permute", " 1/1 9/8 6/5 27/20", ""},
        {s + "permute\n", "permute", " 1/1 9/8 81/64 27/20", ""},
        {s + "permute 2\n", "permute", " 1/1 9/8 81/64 27/20", "No more permutations"},
        {s + "permute 2\n", "permute -1", " 1/1 9/8 6/5 27/20", ""},
        {s, "permute 3", " 1/1 16/15 6/5 27/20", "No more permutations"},
        {s, "permute -1", " 1/1 16/15 6/5 27/20", "No more permutations"},
        {s, "permute 0", " 1/1 16/15 6/5 27/20", ""},
        {s, "permute x", " 1/1 16/15 6/5 27/20", "Illegal parameter"},
        // Equal steps never make two orders that look the same.
        {Scale_Of("9/8 81/64 729/512"), "permute", " 1/1 9/8 81/64 729/512", "No more permutations"},
    }));
}

TEST(KeyPermuteConsole, PermuteBySearch) {
    const std::string s = Scale_Of(Small_Large_Large);
    const std::string p = Scale_Of(Pythagorean_12);
    static_cast<void>(Run_Cases({
        {Scale_Of("3/2 2/1"), "permute/egalize", " 1/1 3/2 2/1", ""},
        {Scale_Of("9/8 81/64 27/20"), "permute/egalize", " 1/1 9/8 6/5 27/20", ""},
        {p, "permute/generator 7 0", " 1/1 " + Pythagorean_12, ""},
        // The wolf moves one fifth along the chain: F# becomes G flat.
        {p, "permute/generator 7 1",
         " 1/1 256/243 9/8 32/27 81/64 4/3 1024/729 3/2 128/81 27/16 16/9 243/128 2/1", ""},
        {p, "permute/generator 8", " 1/1 " + Pythagorean_12, "Illegal generator value"},
        {p, "permute/generator 0", " 1/1 " + Pythagorean_12, "Illegal parameter"},
        {Scale_Of("2/1"), "permute/generator 1", " 1/1 2/1", "Illegal generator value"},
        // A reordering of the slot's own steps is found.
        {Scale_Of("9/8 6/5 27/20") + "push\nclear\n" + s, "permute/match 1", " 1/1 9/8 6/5 27/20", ""},
        {Scale_Of("9/8 81/64 27/20") + "push\nclear\n" + s, "permute/min_abs 1", " 1/1 9/8 81/64 27/20", ""},
        {"clear 1\n" + s, "permute/match 1", " 1/1 16/15 6/5 27/20", "Other scale is empty"},
        // 9/8 81/64 27/20 first: every degree of an order of the steps rated by its cents.
        {Scale_Of("9/8 81/64 27/20"), "permute/attribute", " 1/1 16/15 6/5 27/20", ""},
        {Scale_Of("9/8 81/64 27/20") + "set attribute notation\n", "permute/attribute", " 1/1 9/8 81/64 27/20",
         "Invalid attribute for operation"},
        {"set attribute cents\n", "permute/attribute", " 1/1", "Scale is empty"},
        {"", "permute/random", " 1/1", "Scale is empty"},
        {Scale_Of("3/2"), "permute/random", " 1/1 3/2", ""},
    }));
}

TEST(KeyPermuteConsole, PermuteIntervalsHitsTheTargets) {
    const std::string s = Scale_Of("5/4 3/2 2/1");
    static_cast<void>(Run_Cases({
        // Steps 9/8 10/9 6/5 4/3, the smallest first: 10/9 6/5 9/8 4/3 holds 4/3 twice (one step
        // and two) and 27/20 once, more hits than the ascending order's 4/3 and 27/20.
        {Scale_Of("4/3 27/20") + "push\nclear\n" + Scale_Of("9/8 5/4 3/2 2/1"), "permute/intervals 1 1.0",
         " 1/1 10/9 4/3 3/2 2/1", ""},
        // Steps 5/4 6/5 4/3; no order hits 11/8 and the ascending order stays.
        {Scale_Of("11/8") + "push\nclear\n" + s, "permute/intervals 1 1.0", " 1/1 6/5 3/2 2/1", ""},
        {"clear 1\n" + s, "permute/intervals 1 1.0", " 1/1 5/4 3/2 2/1", "Invalid argument for operation"},
        {Scale_Of("6/5") + "push\nclear\n" + s, "permute/intervals 1 x", " 1/1 5/4 3/2 2/1", "Illegal parameter"},
    }));
}
