// SHOW LOCATIONS as typed into orvel-console: the chord search with its totals (plain, /TOTAL,
// /SUBSET, /MODE, /EQUALMODE, /SCALE), the keyboard-mapping search (/MAPPING), the degree pairs
// within a range (/RANGE), the difference tones (/DIFFERENCE) and the refused parameters.
#include <gtest/gtest.h>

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

// The lines of the last output unit (after its separator line "|"); none when no unit opened.
Lines Last_Section(const std::string& output) {
    Lines section;
    bool in_unit = false;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line == "|") {
            section.clear();
            in_unit = true;
        } else if (in_unit) {
            section.push_back(line);
        }
    }
    return section;
}

struct Case {
    std::string script;     // the commands; the last one's output unit is checked
    Lines lines = {};       // exact lines expected in the unit, in this order (others may lie between)
    std::string error = {}; // a message expected on the status line, or none
    int count = -1;         // the number of lines the unit holds, or -1
    Lines absent = {};      // texts that no line of the unit may contain
};

Console_Process::Result Run_Console(const std::string& script) {
    const Temporary_Directory home, work;
    fs::copy_file(ORVEL_TEST_DATA_DIR "/modes/heptatonic.par", home.File("modenam.par"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_major.orv", work.File("just_major.orv"));
    // Three pitches: the root, a just third and a just fifth as the scale's period.
    work.Write("triad.orv", "! triad.orv\n!\nMajor triad\n 2\n!\n 5/4\n 3/2\n");
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

void Check(const Case& c) {
    const Console_Process::Result r = Run_Console(c.script);
    ASSERT_EQ(r.status, 0) << c.script << r.errors;
    const Lines section = Last_Section(r.output);
    const std::string context = c.script + "\n" + r.output + "\n" + r.errors;
    if (c.count >= 0) {
        EXPECT_EQ(static_cast<int>(section.size()), c.count) << context;
    }
    size_t at = 0;
    for (const std::string& want : c.lines) {
        while (at < section.size() && section[at] != want) ++at;
        EXPECT_LT(at, section.size()) << "missing or out of order: '" << want << "'\n" << context;
        if (at == section.size()) break;
        ++at;
    }
    for (const std::string& text : c.absent)
        for (const std::string& line : section) EXPECT_EQ(line.find(text), std::string::npos) << line << "\n" << context;
    EXPECT_EQ(r.errors.find("Command not available"), std::string::npos) << context;
    if (!c.error.empty()) {
        EXPECT_NE(r.errors.find(c.error + "\n"), std::string::npos) << context;
    } else {
        std::istringstream status(r.errors);
        for (std::string line; std::getline(status, line);) EXPECT_EQ(line, "Type any command below here") << context;
    }
}

const std::string Edo = "equaltemp 12\n";

const Lines Triad_Totals = {
    "Total of 12 = 100.00 %",
    "Total intervals matched: 24",
    "Covered degrees : 12 = 100.00 %",
    "More than once  : 12 = 100.00 %",
    "Highest coverage: 3",
    "Interval class patterns: 1",
    "Total absolute difference: 187.6954 cents",
    "Average absolute difference per chord   : 15.6413 cents",
    "Highest absolute difference per chord   : 15.6413 cents",
    "Average absolute difference per interval: 7.8206 cents",
    "Highest absolute difference per interval: 13.6863 cents",
    "Minimal covered scale size:   13  (generator: 100.0000 cents)",
};

}  // namespace

TEST(LocationsConsole, ChordSearchAndTotals) {
    Lines triad = {"Locations of 5/4 3/2:", " 4-7 : 0 - 4 - 7  diff. -13.6863, 1.9550",
                   " 4-7 : 5 - 9 - 12  diff. -13.6863, 1.9550", " 4-7 : 11 - 15 - 18  diff. -13.6863, 1.9550"};
    triad.insert(triad.end(), Triad_Totals.begin(), Triad_Totals.end());
    for (const Case& c : std::vector<Case>{
             // The major triad on every degree of 12-EDO: one line per root, then every total.
             {Edo + "show locations 5/4 3/2\n", triad, "", 1 + 12 + 12},
             // The chord form gives the intervals above its first member.
             {Edo + "show locations 4:5:6\n", {"Locations of 5/4 3/2:", " 4-7 : 0 - 4 - 7  diff. -13.6863, 1.9550"}, "", 25},
             // Only the header and the first two totals.
             {Edo + "show/total locations 5/4 3/2\n",
              {"Locations of 5/4 3/2:", "Total of 12 = 100.00 %", "Total intervals matched: 24"}, "", 3},
             // Exact intervals: no deviation part and none of the five difference lines.
             {Edo + "show locations 400.0 700.0\n",
              {" 4-7 : 0 - 4 - 7", "Interval class patterns: 1", "Minimal covered scale size:   13  (generator: 100.0000 cents)"},
              "", 1 + 12 + 7, {"diff.", "difference"}},
             // A descending interval: negative offsets and degrees below the root.
             {Edo + "show locations 2/3\n", {"-7   : 0 --7  diff. -1.9550", "-7   : 11 - 4  diff. -1.9550"}},
             // About 1/1 lies on the root itself.
             {Edo + "show locations 1/1\n", {" 0   : 0 - 0", "Total of 12 = 100.00 %"}, "", -1, {"diff."}},
             // The just major scale: the fifth is missing on degree 1 (D to A is 680 cents).
             {"load just_major\nshow locations 5/4 3/2\n",
              {"Locations of 5/4 3/2:", " 2-4 : 0 - 2 - 4", " 2-4 : 3 - 5 - 7", " 2-4 : 4 - 6 - 8", "Total of 3 = 42.86 %",
               "Total intervals matched: 6", "Covered degrees : 7 = 100.00 %", "More than once  : 2 = 28.57 %",
               "Highest coverage: 2", "Interval class patterns: 1"},
              "", -1, {"difference"}},
             // With the NOTATION attribute a line of note names follows each location.
             {"set attribute notation\n" + Edo + "show locations 5/4 3/2\n",
              {" 4-7 : 0 - 4 - 7  diff. -13.6863, 1.9550", " C E G", " 4-7 : 1 - 5 - 8  diff. -13.6863, 1.9550", " Db F Ab"},
              "", 1 + 24 + 12},
             // No interval found anywhere: the first two totals only.
             {Edo + "show locations 11/8\n", {"Locations of 11/8:", "Total of 0 = 0.00 %", "Total intervals matched: 0"}, "", 3},
         })
        Check(c);
}

TEST(LocationsConsole, SubsetScaleAndRefusals) {
    for (const Case& c : std::vector<Case>{
             // With SUBSET roots where only the third matches count too, labelled by the matching
             // intervals only; there is no header and no pattern line.
             {"load just_major\nshow/subset locations 5/4 3/2\n",
              {" 5/4 3/2: 0 - 2 - 4", " 3/2    : 1 - 5  diff.  21.5063", " 3/2    : 2 - 6", " 5/4 3/2: 3 - 5 - 7",
               " 3/2    : 5 - 9", "Total of 6 = 85.71 %",
               "Total intervals matched: 9", "Average matched size: 1.50000 = 75.00 %",
               "Covered degrees : 7 = 100.00 %", "More than once  : 6 = 85.71 %", "Highest coverage: 3",
               "Highest absolute difference per interval: 21.5063 cents"},
              "", -1, {"Locations of", "Interval class patterns"}},
             // The degrees of a scale file are the intervals, its period included.
             {Edo + "show/scale locations triad\n", {"Major triad", "Locations of 5/4 3/2:", " 4-7 : 0 - 4 - 7  diff. -13.6863, 1.9550"}},
             {Edo + "show/total/scale locations triad\n",
              {"Major triad", "Locations of 5/4 3/2:", "Total of 12 = 100.00 %", "Total intervals matched: 24"}, "", 4},
             // A scale memory: the twelve notes of 12-EDO itself lie on every root.
             {Edo + "copy 0 1\nshow/total/scale locations 1\n", {"Total of 12 = 100.00 %", "Total intervals matched: 144"}, "", 3},
             {Edo + "show/scale locations nofile\n", {}, "Scale file not found: nofile", 0},
             // The work scale holds 20 degrees: too many.
             {Edo + "equaltemp 20\ncopy 0 1\nequaltemp 12\nshow/scale locations 1\n", {}, "Too many intervals given", 0},
             // Twenty intervals are too many; nothing is written.
             {Edo + "show locations 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n", {}, "Too many intervals given", 0},
             // Nineteen are accepted (the harmonics 1 to 19 lie on no degree pattern of 12-EDO).
             {Edo + "show locations 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n",
              {"Locations of 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 10/1 11/1 12/1 13/1 14/1 15/1 16/1 17/1 18/1 19/1:",
               "Total of 0 = 0.00 %"}},
             // An empty current scale writes nothing at all.
             {"show locations 5/4 3/2\n", {}, "", 0},
             {"show/equalmode locations 2 2 1 2 2 2 1\n", {}, "", 0},
         })
        Check(c);
}

TEST(LocationsConsole, ModesOfTheScale) {
    for (const Case& c : std::vector<Case>{
             // The major mode of 12-EDO: its degrees 2, 4, 5, 7, 9, 11 and 12 are the intervals.
             {Edo + "show/mode locations major\n",
              {"Warning: 1 more mode matches this name pattern", " Major, Ionian",
               "Locations of 200.000 400.000 500.000 700.000 900.000 1100.000 2/1:",
               " 2-4-5-7-9-11-12: 0 - 2 - 4 - 5 - 7 - 9 - 11 - 12", "Total of 12 = 100.00 %",
               "Total intervals matched: 84"}},
             // A step list with a starting degree.
             {Edo + "show/mode locations [2] 2 1 2\n", {"", "Locations of 400.000 500.000 700.000:", " 4-5-7: 0 - 4 - 5 - 7"}},
             {Edo + "show/mode locations nomode\n", {}, "No mode was found", 0},
             // EQUALMODE measures the mode in steps of the scale's division.
             {Edo + "show/equalmode locations 2 2 1 2 2 2 1\n",
              {"Scale is subset of a 12-tone division", " Major, Ionian",
               "Locations of 200.000 400.000 500.000 700.000 900.000 1100.000 1200.000:", " 2-4-5-7-9-11-12: 0 - 2 - 4 - 5 - 7 - 9 - 11 - 12"}},
             {Edo + "show/equalmode locations dorian\n",
              {"Scale is subset of a 12-tone division", " Dorian", "Locations of 200.000 300.000 500.000 700.000 900.000 1000.000 1200.000:"}},
             // The just major scale lies on no division: refused before any line.
             {"load just_major\nshow/equalmode locations 2 2 1 2 2 2 1\n", {"Just major scale"}, "Scale is not a mode of an equal temperament", 1},
             // A name that matches nothing is refused as MODE refuses it.
             {Edo + "show/equalmode locations nomode\n", {"Scale is subset of a 12-tone division"}, "No mode was found", 1},
             // Seven steps of 19 on a 12-tone scale: the mode is taken in the scale's division.
             {Edo + "show/equalmode locations 3 3 3 2 3 3 2\n",
              {"Scale is subset of a 12-tone division", "Warning: Scale and mode are subsets of different divisions",
               "Assuming other division for the mode", " Diatonic of nineteen"}},
             // A step list adding up to nothing.
             {Edo + "show/equalmode locations 1 -1\n", {"Scale is subset of a 12-tone division"}, "Illegal parameter", 1},
         })
        Check(c);
}

TEST(LocationsConsole, RangeMappingAndDifference) {
    for (const Case& c : std::vector<Case>{
             {Edo + "show/range locations 5/4 3/2\n",
              {"Interval locations in range 5/4 .. 3/2:", " 4   : 0 - 4", " 5   : 0 - 5", " 6   : 0 - 6", " 7   : 0 - 7",
               " 7   : 11 - 18", "Total of 48 = 400.00 %", "Covered degrees: 12 = 100.00 %", "More than once : 12 = 100.00 %",
               "Highest coverage: 8"},
              "", 1 + 48 + 4},
             // 300 and 400 cents lie outside the range: nothing found.
             {Edo + "show/range locations 6/5 5/4\n", {"Interval locations in range 6/5 .. 5/4:", "Total of 0 = 0.00 %"}, "", 2},
             // A range below 1/1 finds the downward offsets.
             {Edo + "show/range locations 3/4 4/5\n", {"-4   : 0 --4", "-4   : 11 - 7", "Total of 12 = 100.00 %", "Highest coverage: 2"}, "", 1 + 12 + 4},
             {"set attribute notation\n" + Edo + "show/range locations 5/4 3/2\n",
              {" 4   : 0 - 4", " C E", " 5   : 0 - 5", " C F", "Total of 48 = 400.00 %"}},
             {Edo + "show/range locations 5/4\n", {}, "Invalid argument for operation", 0},
             // The linear mapping of 12-EDO: the keys 4 and 7 above every root up to key 120.
             {Edo + "show/mapping locations 5/4 3/2\n",
              {"Key locations of 5/4 3/2:", " 0.C  4.E  7.G   diff. -13.686, 1.955", " 9.A  13.C# 16.E   diff. -13.686, 1.955", " 60.C  64.E  67.G   diff. -13.686, 1.955",
               " 120.C  124.E  127.G   diff. -13.686, 1.955", "Total of 121"},
              "", 123},
             // With SUBSET the roots whose fifth lies beyond key 127 stay, with a blank for it.
             {Edo + "show/mapping/subset locations 5/4 3/2\n",
              {" 120.C  124.E  127.G   diff. -13.686, 1.955", " 123.Eb 127.G          diff. -13.686", "Total of 124"},
              "", 126},
             {Edo + "show/mapping/scale locations triad\n", {"Key locations of 5/4 3/2:", "Total of 121"}},
             {Edo + "show/mapping locations 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n", {}, "Too many intervals given", 0},
             {"show/mapping locations 5/4 3/2\n", {}, "", 0},
             // Difference tones of neighbouring degrees on 12-EDO lie far below: within the
             // default largest difference none is found.
             {Edo + "show/difference locations\n",
              {"Locations of difference tones for interval class 1:", "Total of 0 = 0.00 %"}, "", 1 + 13 + 1},
             {Edo + "show/difference locations 1 2\n", {"Locations of difference tones for interval classes 1 2:"}},
             // The just major scale: 5/4 - 1/1 = 1/4, two periods below 1/1; 3/2 - 5/4 = 1/4 too.
             {"load just_major\nshow/difference locations 2\n",
              {"Locations of difference tones for interval class 2:", "  0: -14", "  2: -14"}},
         })
        Check(c);
}
