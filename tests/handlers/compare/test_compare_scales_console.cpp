// COMPARE run by orvel-console with a small mode catalogue in the home directory and scale files
// in the working directory: the result lines for memories, modes and files, the closest-scale
// summary with its "idem" forms, /SUPERSET, /MEMORY_ONLY, the result list of /SAVE_LIST, the
// comparison threshold, and the messages of refused input.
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

struct Scale_File {
    std::string name;  // without ".orv"
    std::string degrees;
};

// Twelve equal steps: the major scale and its forms.
const Scale_File Major{"x", "200.0 400.0 500.0 700.0 900.0 1100.0 2/1"};
const Scale_File Dorian{"rot", "200.0 300.0 500.0 700.0 900.0 1000.0 2/1"};
const Scale_File Shuffled{"perm", "400.0 200.0 500.0 700.0 900.0 1100.0 2/1"};
const Scale_File Chromatic{"big", "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1"};
// The major scale with its second 3 cents sharp.
const Scale_File Near{"near", "203.0 400.0 500.0 700.0 900.0 1100.0 2/1"};
const Scale_File Pentatonic{"pent", "200.0 400.0 700.0 900.0 2/1"};
// The Dorian mode with its second 3 cents sharp: near the major scale in key 6 only.
const Scale_File Near_Dorian{"shift", "203.0 300.0 500.0 700.0 900.0 1000.0 2/1"};
const Scale_File Three{"tri", "200.0 400.0 500.0"};
const Scale_File Four{"quad", "200.0 400.0 510.0 700.0"};
// The harmonic minor scale, which is not the same upside down, and its inversion.
const Scale_File Harmonic{"x", "200.0 300.0 500.0 700.0 800.0 1100.0 2/1"};
const Scale_File Inverted{"inv", "100.0 400.0 500.0 700.0 900.0 1000.0 2/1"};
// A major seventh chord and three scales of 5, 6 and 7 notes that hold it.
const Scale_File Chord{"chord", "400.0 700.0 1100.0 2/1"};
const Scale_File Five{"s5", "200.0 400.0 700.0 1100.0 2/1"};
const Scale_File Six{"s6", "400.0 700.0 900.0 1100.0 1150.0 2/1"};

struct Session {
    Temporary_Directory home, work;
    Console_Process::Result result;

    explicit Session(const std::vector<Scale_File>& files) {
        std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/modes/compare.par", home.File("modenam.par"));
        for (const Scale_File& f : files) work.Write(f.name + ".orv", Console_Process::Scale_File_Text(f.name, f.degrees));
    }
    // Runs the script; gives the lines of the last command's output.
    Lines Run(const std::string& script) {
        result = Console_Process::Run({}, "set onerror cont\n" + script + "\n", home.Path().string(), work.Path().string());
        return Console_Process::Last_Section(result.output);
    }
    std::string Directory() const { return work.Path().string(); }
};

}  // namespace

TEST(CompareScalesConsole, FindsTheCurrentScaleInMemoriesModesAndFiles) {
    const std::vector<Scale_File> majors = {Major, Dorian, Shuffled, Chromatic, Near, Pentatonic};
    // The current scale (memory 3 too) and twelve equal steps in memory 4.
    const std::string memories = "load big\ncopy 0 4\nload x\ncopy 0 3\n";
    const Lines closest = {"Scales with the same size and same key:",
                           "closest average absolute: near.orv diff. 0.42857 cents",
                           "closest root mean square: near.orv diff. 1.13389 cents",
                           "closest highest absolute: near.orv diff. 3.00000 cents",
                           "Scales with the same size and other key: idem", "Scales with any size: idem"};
    const std::string scale_3 = "equal in key 0 to scale 3";
    const std::string scale_4 = "subset of scale 4  size: 12  Major, Ionian";
    const std::string major_mode = "equal in key 0 to 12 (Major, Ionian)";
    struct Case {
        std::string command;
        Lines expected;  // before the closest files and the last line
        int compared;    // the files compared; -1: no summary
    };
    const Case cases[] = {
        {"compare",
         {scale_3, scale_4, major_mode, "subset of big.orv  size: 12  Major, Ionian", "permutation of perm.orv",
          "rot.orv : equal in key 6", "x.orv : equal in key 0", " ", "Subset count found: 1, size: 12",
          "Equal size matches found: 3"},
         6},
        {"compare/superset",
         {scale_3, scale_4, major_mode, "superset of 12 (Major pentatonic)  size: 5",
          "subset of big.orv  size: 12  Major, Ionian", "superset of pent.orv  size: 5", "permutation of perm.orv",
          "rot.orv : equal in key 6", "x.orv : equal in key 0", " ", "Subset count found: 1, size: 12",
          "Superset count found: 1, sizes: 5 .. 5", "Equal size matches found: 3"},
         6},
        // Only memories, modes and files of 7 notes.
        {"compare 7",
         {scale_3, major_mode, "permutation of perm.orv", "rot.orv : equal in key 6", "x.orv : equal in key 0", " ",
          "Equal size matches found: 3"},
         4},
        {"compare/memory_only", {scale_3, scale_4}, -1},
        {"compare/memory_only/superset", {scale_3, scale_4}, -1},
    };
    for (const Case& c : cases) {
        Session s(majors);
        Lines expected = c.expected;
        if (c.compared >= 0) {
            expected.insert(expected.end(), closest.begin(), closest.end());
            expected.push_back("Number of files compared: " + std::to_string(c.compared) + " in: " + s.Directory());
        }
        EXPECT_EQ(s.Run(memories + c.command), expected) << c.command << "\n" << s.result.output;
    }
}

TEST(CompareScalesConsole, SummaryNamesTheClosestFilesByEachMeasure) {
    struct Case {
        std::string title;
        std::vector<Scale_File> files;
        std::string command;
        Lines expected;  // before the last line
    };
    const Case cases[] = {
        {"an inverse takes part in the closest scales, an equal file does not",
         {Harmonic, Inverted},
         "load inv\ncopy 0 2\nload x\ncompare",
         {"inverse equal in key 0 to scale 2", "equal in key 0 to 12 (Harmonic minor)", "inv.orv : inverse equal in key 0", "x.orv : equal in key 0", " ",
          "Equal size matches found: 2", "Scales with the same size and same key:",
          "closest average absolute: inv.orv diff. 57.14286 cents",
          "closest root mean square: inv.orv diff. 75.59289 cents",
          "closest highest absolute: inv.orv diff. 100.00000 cents", "Scales with the same size and other key:",
          // Key 3 is closer by two measures; its highest difference is that of key 0.
          "closest average absolute: inv.orv diff. 14.28571 cents in key 3",
          "closest root mean square: inv.orv diff. 37.79645 cents in key 3", "Scales with any size: idem"}},
        {"a file close in another key only",
         {Major, Near_Dorian},
         "compare",
         {"equal in key 0 to 12 (Major, Ionian)", "x.orv : equal in key 0", " ", "Equal size matches found: 1",
          "Scales with the same size and same key:", "closest average absolute: shift.orv diff. 29.00000 cents",
          "closest root mean square: shift.orv diff. 53.46427 cents",
          "closest highest absolute: shift.orv diff. 100.00000 cents", "Scales with the same size and other key:",
          "closest average absolute: shift.orv diff. 0.42857 cents in key 6",
          "closest root mean square: shift.orv diff. 1.13389 cents in key 6",
          "closest highest absolute: shift.orv diff. 3.00000 cents in key 6", "Scales with any size: idem"}},
    };
    for (const Case& c : cases) {
        Session s(c.files);
        Lines expected = c.expected;
        expected.push_back("Number of files compared: " + std::to_string(c.files.size()) + " in: " + s.Directory());
        EXPECT_EQ(s.Run("load x\n" + c.command), expected) << c.title << "\n" << s.result.output;
    }
}

TEST(CompareScalesConsole, SupersetsAndSubsetsAreCountedWithTheirSizes) {
    struct Case {
        std::vector<Scale_File> files;
        std::string current;
        std::string command;
        Lines expected;  // before the last line
    };
    const Case cases[] = {
        // Lines of subsets end with a blank when the catalogue has no mode of the pattern.
        {{Chord, Five, Six, Major},
         "chord",
         "compare",
         {"subset of 12 (Major, Ionian)  size: 7 ", "chord.orv : equal in key 0", "subset of s5.orv  size: 5 ",
          "subset of s6.orv  size: 6 ", "subset of x.orv  size: 7 ", "Subset count found: 3, sizes: 5 .. 7",
          "Equal size matches found: 1", "Scales with any size:", "closest average absolute: s6.orv diff. 75.00000 cents",
          "closest root mean square: s6.orv diff. 111.80340 cents",
          "closest highest absolute: s6.orv diff. 200.00000 cents"}},
        // Without /superset a scale within the current one gives no line; no file of the current
        // size leaves out the blank line and the same-size block.
        {{Major, Three, Four},
         "x",
         "compare",
         {"equal in key 0 to 12 (Major, Ionian)", "x.orv : equal in key 0", "Equal size matches found: 1",
          "Scales with any size:", "closest average absolute: tri.orv diff. 0.00000 cents",
          "closest root mean square: tri.orv diff. 0.00000 cents",
          "closest highest absolute: tri.orv diff. 0.00000 cents"}},
        {{Major, Three, Four, Pentatonic},
         "x",
         "compare/superset",
         {"equal in key 0 to 12 (Major, Ionian)", "superset of 12 (Major pentatonic)  size: 5",
          "superset of pent.orv  size: 5", "superset of tri.orv  size: 3", "x.orv : equal in key 0",
          "Superset count found: 2, sizes: 3 .. 5", "Equal size matches found: 1", "Scales with any size:",
          "closest average absolute: tri.orv diff. 0.00000 cents",
          "closest root mean square: tri.orv diff. 0.00000 cents",
          "closest highest absolute: tri.orv diff. 0.00000 cents"}},
    };
    for (const Case& c : cases) {
        Session s(c.files);
        Lines expected = c.expected;
        expected.push_back("Number of files compared: " + std::to_string(c.files.size()) + " in: " + s.Directory());
        EXPECT_EQ(s.Run("load " + c.current + "\n" + c.command), expected) << c.command << "\n" << s.result.output;
    }
}

TEST(CompareScalesConsole, SaveListHoldsTheExactResultsOnly) {
    Session s({Major, Dorian, Shuffled, Chromatic, Near, Pentatonic, Three, Four});
    struct Case {
        std::string command;
        std::string list;
    };
    const Case cases[] = {
        {"compare/save_list/superset", "big.orv\npent.orv\nperm.orv\nrot.orv\ntri.orv\nx.orv\n"},
        {"compare/save_list", "big.orv\nperm.orv\nrot.orv\nx.orv\n"},
    };
    for (const Case& c : cases) {
        // Near gives its approximate line, and is still not listed.
        const Lines out = s.Run("load x\nset compdiff 5.0\n" + c.command);
        EXPECT_NE(std::find(out.begin(), out.end(), "near.orv : approximate equal in key 0, diff. 3.00000 cents"),
                  out.end())
            << s.result.output;
        EXPECT_EQ(Console_Process::Read_All(s.work.Path() / "comp.lst"), c.list) << c.command;
    }
    // The list walks exactly those files again.
    const Lines again = s.Run("load x\ncompare @comp 7");
    EXPECT_EQ(again.back(), "Number of files compared: 3 in: " + s.Directory()) << s.result.output;
}

TEST(CompareScalesConsole, ComparisonThresholdGivesApproximateLines) {
    // The pentatonic scale with its third 3 cents sharp, and the chromatic scale with it.
    const Scale_File Near_Pentatonic{"pnear", "200.0 403.0 700.0 900.0 2/1"};
    const Scale_File Near_Chromatic{"cnear", "100.0 200.0 300.0 403.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1"};
    // The major scale in another order, with its second 3 cents sharp.
    const Scale_File Near_Shuffled{"pperm", "400.0 203.0 500.0 700.0 900.0 1100.0 2/1"};
    Session s({Major, Near, Near_Pentatonic, Near_Chromatic, Near_Shuffled});
    struct Case {
        std::string setting;
        std::string command;
        Lines approximate;  // the lines that name an approximate result
    };
    const Case cases[] = {
        {"", "compare/superset", {}},
        {"set compdiff 5.0\n",
         "compare",
         {"approximate equal in key 0 to scale 2, diff. 3.0000 cents",
          "approximate subset of cnear.orv  size: 12, diff. 3.00000 cents",
          "near.orv : approximate equal in key 0, diff. 3.00000 cents",
          "approximate permutation of pperm.orv, diff. 3.00000 cents"}},
        {"set compdiff 5.0\n",
         "compare/superset",
         {"approximate equal in key 0 to scale 2, diff. 3.0000 cents",
          "approximate subset of cnear.orv  size: 12, diff. 3.00000 cents",
          "near.orv : approximate equal in key 0, diff. 3.00000 cents",
          "approximate superset of pnear.orv  size: 5, diff. 3.00000 cents",
          "approximate permutation of pperm.orv, diff. 3.00000 cents"}},
        // Below the difference nothing is approximate.
        {"set compdiff 2.0\n", "compare/superset", {}},
    };
    for (const Case& c : cases) {
        const Lines out = s.Run("load near\ncopy 0 2\n" + c.setting + "load x\n" + c.command);
        Lines approximate;
        std::copy_if(out.begin(), out.end(), std::back_inserter(approximate),
                     [](const std::string& line) { return line.find("approximate") != std::string::npos; });
        EXPECT_EQ(approximate, c.approximate) << c.setting << c.command << "\n" << s.result.output;
    }
}

TEST(CompareScalesConsole, RefusedInputGivesOneLine) {
    Session s({Major});
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"clear 0\ncompare", "Scale is empty"},
        {"load x\ncompare * -1", "Illegal parameter"},
        {"load x\ncompare @missing", "Error reading file"},
    };
    for (const Case& c : cases) {
        s.Run(c.script);
        EXPECT_NE(s.result.errors.find(c.message), std::string::npos) << c.script << "\n" << s.result.errors;
        EXPECT_EQ(s.result.output.find("Number of files compared"), std::string::npos) << c.script;
    }
}
