// COMPARE/LIMITED, COMPARE/RANGE, COMPARE/PITCH and COMPARE/SIZE_PITCH as typed, on directories
// the tests make: the result lines and summaries, the files the walk hands over (note counts,
// other kinds, subdirectories, long names), result lists read back with "@", the comparison
// threshold, and the messages of refused input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "construct/scale_compare.hpp"
#include "foundation/os_command.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "support/command_session.hpp"
#include "support/fixture_directory.hpp"
#include "support/scale_text.hpp"

namespace fs = std::filesystem;

namespace {

using Fixture_Directory::Entry;

const Entry Major{"major.orv", "9/8 5/4 4/3 3/2 5/3 15/8 2/1"};
// The just major scale with its 9/8 at 200.0 cents: 3.91 cents from it.
const Entry Near{"near.orv", "200.0 5/4 4/3 3/2 5/3 15/8 2/1"};
// The just major scale with 10/9 for its 9/8: a syntonic comma from it.
const Entry Far{"far.orv", "10/9 5/4 4/3 3/2 5/3 15/8 2/1"};
const Entry Pyth{"pyth.orv", "256/243 9/8 32/27 81/64 4/3 729/512 3/2 128/81 27/16 16/9 243/128 2/1"};
const Entry Et12{"et12.orv", "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1"};
// The fifth as the real number of 701.955 cents, which equals 3/2 within the pitch tolerance.
const Entry Tempered{"tempered.orv", "100.0 200.0 300.0 400.0 500.0 600.0 701.955 800.0 900.0 1000.0 1100.0 2/1"};
const Entry Tritave{"tritave.orv", "5/3 9/5 3/1"};
const Entry Dup{"dup.orv", "6/5 3/2 3/2 2/1"};
const Entry Sub{"sub", "[dir]"};
const Entry Notes{"notes.orv", "#just some text\nand more\n"};
const Entry Readme{"readme.txt", "#The first line\n"};

struct CompareFiles : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        capture.Set_Page(80, 0);
        Scale_Compare::Comp_Diff = 0.0;
        Write(work.Path(), Major);
        Run("load major");
    }
    void TearDown() override {
        Scale_Compare::Comp_Diff = 0.0;
        Command_Session::TearDown();
    }

    static void Write(const fs::path& directory, const Entry& e) { Fixture_Directory::Write(directory, e); }
    // A fresh directory holding Entries, made the working directory; its name as the program gives it.
    std::string Enter(const std::string& name, const std::vector<Entry>& entries) {
        return Fixture_Directory::Enter(work.Path(), name, entries);
    }
    // Runs the lines (answers queued before), then gives the output of the last one.
    std::string Result(const std::vector<std::string>& lines, const std::vector<std::string>& answers = {}) {
        for (const std::string& a : answers) capture.Answer(a);
        Run(lines);
        return Output();
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

TEST_F(CompareFiles, LimitedListsFilesWithinTheTotalDifference) {
    struct Case {
        std::vector<Entry> files;
        std::string command;
        std::string expected;
    };
    const Case cases[] = {
        // Only files of the current note count are compared; a subdirectory and other kinds
        // that "*" meets do not end the walk.
        {{Near, Far, Pyth}, "compare/limited 5.0", "near.orv  size: 7  diff.: 3.91000 cents\nNumber of files found: 1\n"},
        {{Near, Far, Sub, Readme}, "compare/limited 5.0 *",
         "near.orv  size: 7  diff.: 3.91000 cents\nRead error for readme.txt\nNumber of files found: 1\n"},
        {{Near, Far}, "compare/limited 25.0",
         "far.orv  size: 7  diff.: 21.50629 cents\nnear.orv  size: 7  diff.: 3.91000 cents\nNumber of files found: 2\n"},
        // The limit 1/1 finds the exact files only; a limit below it finds nothing.
        {{Major, Near, Far}, "compare/limited 1/1", "major.orv  size: 7  diff.: 0.00000 cents\nNumber of files found: 1\n"},
        {{Major, Near}, "compare/limited 9/10", "Number of files found: 0\n"},
        // A file whose header does not read reaches the comparison.
        {{Notes, Near}, "compare/limited 5.0",
         "near.orv  size: 7  diff.: 3.91000 cents\nRead error for notes.orv\nNumber of files found: 1\n"},
        {{}, "compare/limited 5.0", "Number of files found: 0\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " #" + std::to_string(n));
        Enter("limited" + std::to_string(n++), c.files);
        EXPECT_EQ(Result({c.command}), c.expected);
        EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    }
}

TEST_F(CompareFiles, LimitedWithAnEmptyCurrentScaleSearchesNothing) {
    Enter("empty", {Near, Major});
    EXPECT_EQ(Result({"clear", "compare/limited 5.0"}), "Number of files found: 0\n");
}

TEST_F(CompareFiles, ResultListsWalkTheSameFilesAgain) {
    Enter("lists", {Major, Near, Far, Pyth});
    const std::string exact = "major.orv  size: 7  diff.: 0.00000 cents\nNumber of files found: 1\n";
    EXPECT_EQ(Result({"compare/limited/save_list 1/1"}), exact);
    EXPECT_EQ(Read("complimit.lst"), "major.orv\n");
    EXPECT_EQ(Result({"compare/limited 1/1 @complimit"}), exact);
    // Nothing found still leaves an empty list, which selects nothing.
    EXPECT_EQ(Result({"compare/limited/save_list 9/10"}), "Number of files found: 0\n");
    EXPECT_EQ(Read("complimit.lst"), "");

    Result({"compare/range/save_list"}, {"5/4", "3/2", ""});
    EXPECT_EQ(Read("comprange.lst"), "far.orv\nmajor.orv\nnear.orv\npyth.orv\n");
    Result({"compare/pitch/save_list 3/2 * 7"});
    EXPECT_EQ(Read("search.lst"), "pyth.orv\n");
    EXPECT_EQ(Result({"compare/pitch 3/2 @search"}),
              "pyth.orv  degree 7 size: 12\nAverage degree: 7.00000\nAverage size:   12.00000\n"
              "Number of files found: 1 = 100.0000%\nNumber of files searched: 1 in: " +
                  Os_Command::Current_Directory() + "\n");

    // A list file that does not exist is named in the error.
    const std::vector<std::string> status = Run("compare/limited 1/1 @missing");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), "List file not found: missing.lst");
}

TEST_F(CompareFiles, RangeCountsThePitchesBetweenTheBounds) {
    struct Case {
        std::string command;
        std::vector<std::string> answers;
        std::string expected;
    };
    const Case cases[] = {
        // Any number but none: the count in the range is shown.
        {"compare/range", {"5/4", "3/2", ""},
         "et12.orv  size: 12, in range: 4\nmajor.orv  size: 7, in range: 3\npyth.orv  size: 12, in range: 4\n"
         "Number of files found: 3\n"},
        {"compare/range", {"5/4", "3/2", "4"}, "et12.orv  size: 12\npyth.orv  size: 12\nNumber of files found: 2\n"},
        // The note count as the second parameter, or as the only one.
        {"compare/range * 7", {"5/4", "3/2", "-1"}, "major.orv  size: 7, in range: 3\nNumber of files found: 1\n"},
        {"compare/range 12", {"5/4", "3/2", ""},
         "et12.orv  size: 12, in range: 4\npyth.orv  size: 12, in range: 4\nNumber of files found: 2\n"},
        // No pitch in the range, the bounds in either order.
        {"compare/range", {"3/2", "5/4", "0"}, "tritave.orv  size: 3\nNumber of files found: 1\n"},
        {"compare/range", {"5/4", "3/2", "0"}, "tritave.orv  size: 3\nNumber of files found: 1\n"},
        // Nothing found: no summary.
        {"compare/range", {"5/4", "3/2", "9"}, ""},
        // Cents bounds compare real values.
        {"compare/range", {"699.0", "701.0", ""}, "et12.orv  size: 12, in range: 1\nNumber of files found: 1\n"},
    };
    Enter("range", {Major, Pyth, Et12, Tritave, Sub});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " " + c.answers[0] + " " + c.answers[1] + " [" + c.answers[2] + "]");
        EXPECT_EQ(Result({c.command}, c.answers), c.expected);
        EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    }
}

TEST_F(CompareFiles, RangeRefusesBoundsAndCountsThatCannotServe) {
    Enter("refused", {Major, Pyth});
    std::vector<std::string> status;
    for (const char* a : {"3/2", "5/4", ""}) capture.Answer(a);
    status = Run("compare/range");
    EXPECT_EQ(Output(), "");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), "Lower interval is greater than higher interval");
    EXPECT_FALSE(Scale_Callbacks::Stop_On_Error && Scale_Callbacks::Command_Failed);

    for (const char* a : {"5/4", "3/2", ""}) capture.Answer(a);
    status = Run("compare/range * -2");
    EXPECT_EQ(Output(), "");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), "Illegal parameter");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
}

TEST_F(CompareFiles, PitchSearchFindsTheDegreeOfThePitch) {
    struct Case {
        std::string command;
        std::string lines;  // the result lines and the summary up to the files searched
        int searched;
    };
    const Case cases[] = {
        {"compare/pitch 3/2 *.orv 7",
         "pyth.orv  degree 7 size: 12\ntempered.orv  degree 7 size: 12 (not rational)\n"
         "Average degree: 7.00000\nAverage size:   12.00000\nNumber of files found: 2 = 33.3333%\n",
         6},
        // Any degree; a pitch at two degrees is found at the lower one.
        {"compare/pitch 3/2",
         "dup.orv  degree 2 size: 4\nmajor.orv  degree 4 size: 7\npyth.orv  degree 7 size: 12\n"
         "tempered.orv  degree 7 size: 12 (not rational)\n"
         "Average degree: 5.00000\nAverage size:   8.75000\nNumber of files found: 4 = 66.6667%\n",
         6},
        {"compare/pitch 3/2 *.orv 8", "Number of files found: 0 = 0.0000%\n", 6},
        // Position 0 is the period of each file.
        {"compare/pitch 2/1 * 0",
         "dup.orv  degree 4 size: 4\net12.orv  degree 12 size: 12\nmajor.orv  degree 7 size: 7\n"
         "pyth.orv  degree 12 size: 12\ntempered.orv  degree 12 size: 12\nAverage degree: 9.40000\n"
         "Average size:   9.40000\nNumber of files found: 5 = 83.3333%\n",
         6},
        // Only ratios count.
        {"compare/pitch/rational 3/2 * 7",
         "pyth.orv  degree 7 size: 12\nAverage degree: 7.00000\nAverage size:   12.00000\n"
         "Number of files found: 1 = 16.6667%\n",
         6},
        {"compare/pitch 3/2 dup 1", "Number of files found: 0 = 0.0000%\n", 1},
        // Only files of the note count are read.
        {"compare/size_pitch 3/2 * 7",
         "major.orv  degree 4 size: 7\nAverage degree: 4.00000\nAverage size:   7.00000\n"
         "Number of files found: 1 = 100.0000%\n",
         1},
        {"compare/size_pitch/rational 3/2 * 12",
         "pyth.orv  degree 7 size: 12\nAverage degree: 7.00000\nAverage size:   12.00000\n"
         "Number of files found: 1 = 33.3333%\n",
         3},
        // A mask that selects nothing.
        {"compare/pitch 3/2 nothing*", "", 0},
    };
    const std::string directory = Enter("pitch", {Major, Pyth, Et12, Tempered, Tritave, Dup, Sub});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Result({c.command}),
                  c.lines + "Number of files searched: " + std::to_string(c.searched) + " in: " + directory + "\n");
        EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    }
}

TEST_F(CompareFiles, PitchSearchWithinTheComparisonThreshold) {
    const std::string directory = Enter("threshold", {Et12, Pyth});
    Scale_Compare::Comp_Diff = 2.0 / 1200.0;
    EXPECT_EQ(Result({"compare/pitch 3/2 * 7"}),
              "et12.orv  degree 7: 700.000, size: 12, diff. 1.95500 cents\npyth.orv  degree 7 size: 12\n"
              "Average degree: 7.00000\nAverage size:   12.00000\nNumber of files found: 2 = 100.0000%\n"
              "Of those, files with difference: 1 = 50.0000%\nNumber of files searched: 2 in: " +
                  directory + "\n");
    Scale_Compare::Comp_Diff = 1.0 / 1200.0;
    EXPECT_EQ(Result({"compare/pitch 3/2 * 7"}),
              "pyth.orv  degree 7 size: 12\nAverage degree: 7.00000\nAverage size:   12.00000\n"
              "Number of files found: 1 = 50.0000%\nNumber of files searched: 2 in: " +
                  directory + "\n");
}

TEST_F(CompareFiles, PitchSearchCountsReadErrorsAndRefusesANegativeSize) {
    const std::string directory = Enter("errors", {Pyth, Notes});
    EXPECT_EQ(Result({"compare/pitch 3/2"}),
              "Read error for notes.orv\npyth.orv  degree 7 size: 12\nAverage degree: 7.00000\n"
              "Average size:   12.00000\nFiles with a read error: 1\nNumber of files found: 1 = 100.0000%\n"
              "Number of files searched: 1 in: " +
                  directory + "\n");
    const std::vector<std::string> status = Run("compare/size_pitch 3/2 * -1");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), "Illegal parameter");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
}

TEST_F(CompareFiles, LongNamesReachTheComparisonWhole) {
    const std::string name = std::string(90, 'x') + ".orv";
    Enter("long", {{name, Near.text}});
    EXPECT_EQ(Result({"compare/limited 5.0"}), name + "  size: 7  diff.: 3.91000 cents\nNumber of files found: 1\n");
}

TEST_F(CompareFiles, TheMaskMayNameAnotherDirectory) {
    Enter("outer", {});
    const fs::path inner = fs::current_path() / "inner";
    fs::create_directory(inner);
    Write(inner, Pyth);
    EXPECT_EQ(Result({"compare/pitch 3/2 \"inner/*\" 7"}),
              "pyth.orv  degree 7 size: 12\nAverage degree: 7.00000\nAverage size:   12.00000\n"
              "Number of files found: 1 = 100.0000%\nNumber of files searched: 1 in: inner/\n");
}

TEST_F(CompareFiles, QuittingThePagerEndsTheWalkAndTheSummaryFollows) {
    const std::string directory = Enter("paged", {{"a.orv", "3/2 2/1"}, {"b.orv", "3/2 2/1"}, {"c.orv", "3/2 2/1"},
                                                   {"d.orv", "3/2 2/1"}});
    capture.Set_Page(80, 3);
    Run("set pause on");
    // "q" at the first page break, before the line of c.orv, which still counts; the summary
    // pages on.
    const std::string out = Result({"compare/pitch/save_list 3/2"}, {"q", "", "", ""});
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    EXPECT_EQ(out.find("d.orv"), std::string::npos) << out;
    EXPECT_NE(out.find("Number of files searched: 3 in: " + directory), std::string::npos) << out;
    // The result list keeps the files found before the stop.
    const std::string list = Read("search.lst");
    EXPECT_EQ(list.substr(0, 6), "a.orv\n");
    EXPECT_EQ(list.find("d.orv"), std::string::npos);
}

TEST_F(CompareFiles, ScalesBeyondTheCapacityArePassedOver) {
    std::string big;
    for (int d = 1; d <= Scale_Desktop::Max_Scale_Size(); ++d) big += "3/2 ";
    const std::string directory = Enter("big", {{"big.orv", big + "2/1"}, Pyth});
    EXPECT_EQ(Result({"compare/pitch 3/2"}),
              "pyth.orv  degree 7 size: 12\nAverage degree: 7.00000\nAverage size:   12.00000\n"
              "Number of files found: 1 = 100.0000%\nNumber of files searched: 1 in: " +
                  directory + "\n");
    for (const char* a : {"1/1", "2/1", ""}) capture.Answer(a);
    EXPECT_EQ(Result({"compare/range"}), "pyth.orv  size: 12, in range: 12\nNumber of files found: 1\n");
}
