// COMPARE run in-process on directories the tests make: the parameter forms that choose the note
// count and the mask, the entries of a walk that are no scale files or too large ones, names
// longer than 80 characters, a current scale of one note, the modes of the catalogue taken as
// scales, and a stop at the pager, after which the summary still ends the output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/os_command.hpp"
#include "handlers/compare/scale_compare_scales.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_bounded.hpp"
#include "support/catalogue_home.hpp"
#include "support/command_session.hpp"
#include "support/fixture_directory.hpp"
#include "support/scale_text.hpp"

namespace fs = std::filesystem;

namespace {

using Fixture_Directory::Entry;

const std::string Major_Degrees = "200.0 400.0 500.0 700.0 900.0 1100.0 2/1";
const Entry Major{"x.orv", Major_Degrees};
const Entry Near{"near.orv", "203.0 400.0 500.0 700.0 900.0 1100.0 2/1"};
const Entry Chromatic{"big.orv", "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1"};
const Entry Sub{"sub", "[dir]"};
const Entry Readme{"readme.txt", "#Some text\n"};

struct CompareScales : Command_Session {
    Catalogue_Home home{{"modenam.par", Catalogue_Home::Fixture("modes/compare.par")}};

    void SetUp() override {
        Command_Session::SetUp();
        capture.Set_Page(80, 0);
        Scale_Compare::Comp_Diff = 0.0;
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
    // Makes the current scale of the degrees and runs the lines; gives the output of the last.
    std::string Result(const std::string& degrees, const std::vector<std::string>& lines,
                       const std::vector<std::string>& answers = {}) {
        Run({"clear 0", "append/line " + degrees});
        for (const std::string& a : answers) capture.Answer(a);
        Run(lines);
        return Output();
    }
    static std::string Last_Line(const std::string& text) {
        const size_t end = text.find_last_not_of('\n');
        const size_t start = text.rfind('\n', end);
        return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    }
};

}  // namespace

TEST_F(CompareScales, ParametersChooseTheNoteCountAndTheMask) {
    const std::string directory =
        Enter("counts", {Major, Near, Chromatic, {"nine.orv", "300.0 500.0 2/1"}, {"n5.orv", "200.0 400.0 700.0 900.0 2/1"}});
    struct Case {
        std::string command;
        int compared;
    };
    const Case cases[] = {
        {"compare", 5},
        {"compare 7", 2},      // a count alone: the files of 7 notes
        {"compare N", 2},      // the current note count
        {"compare N-4", 1},    // 3 notes
        {"compare * 12", 1},   // the mask and the count
        {"compare \"n*\"", 1}, // read as "N" (7 notes), the mask stays: near.orv, not n5.orv
        {"compare x", 1},      // no count: the file x.orv
        {"compare * 0", 5},
    };
    for (const Case& c : cases) {
        const std::string out = Result(Major_Degrees, {c.command});
        EXPECT_EQ(Last_Line(out), "Number of files compared: " + std::to_string(c.compared) + " in: " + directory)
            << c.command << "\n" << out;
    }
}

TEST_F(CompareScales, EveryEntryOfTheWalkIsHandledOnItsOwn) {
    // Names are not cut at 80 characters; directories are passed over; a file that is no scale
    // file gives a read error, one beyond the capacity is counted.
    const std::string long_name = std::string(90, 'l') + ".orv";
    std::string huge;
    for (int d = 1; d <= Scale_Desktop::Max_Scale_Size(); ++d) huge += "3/2 ";
    const std::string directory =
        Enter("kinds", {Major, {long_name, Major_Degrees}, Sub, Readme, {"huge.orv", huge + "2/1"}});
    const std::string out = Result(Major_Degrees, {"compare *"});
    EXPECT_EQ(out, "equal in key 0 to 12 (Major, Ionian)\n" + long_name +
                       " : equal in key 0\nRead error for readme.txt\nx.orv : equal in key 0\nFiles with a read error: 1\n"
                       "Files with too large scales: 1\nEqual size matches found: 2\nNumber of files compared: 2 in: " +
                       directory + "\n");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
}

TEST_F(CompareScales, SmallScalesHaveTheirClosestFilesInKeyZero) {
    struct Case {
        std::string current;
        std::vector<Entry> files;
        std::string summary;  // from the blank line before the closest files to before the last line
    };
    const Case cases[] = {
        // One note has no other keys.
        {"2/1",
         {{"one.orv", "2/1"}, {"wide.orv", "2001/1000"}, {"two.orv", "3/2 2/1"}},
         " \nSubset count found: 1, size: 2\nEqual size matches found: 1\nScales with the same size and same key:\n"
         "closest average absolute: wide.orv diff. 0.86540 cents\n"
         "closest root mean square: wide.orv diff. 0.86540 cents\n"
         "closest highest absolute: wide.orv diff. 0.86540 cents\n"
         "Scales with the same size and other key: idem\nScales with any size: idem\n"},
        // The minor triad is the major one upside down and still the closest of its size; the
        // closest of any size holds the current scale as its first degrees.
        {"5/4 3/2 2/1",
         {{"a.orv", "5/4 3/2 2/1 9/4"}, {"b.orv", "6/5 3/2 2/1"}},
         " \nSubset count found: 1, size: 4\nEqual size matches found: 1\nScales with the same size and same key:\n"
         "closest average absolute: b.orv diff. 23.55748 cents\n"
         "closest root mean square: b.orv diff. 40.80274 cents\n"
         "closest highest absolute: b.orv diff. 70.67243 cents\n"
         "Scales with the same size and other key: idem\nScales with any size:\n"
         "closest average absolute: a.orv diff. 0.00000 cents\n"
         "closest root mean square: a.orv diff. 0.00000 cents\n"
         "closest highest absolute: a.orv diff. 0.00000 cents\n"},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string directory = Enter("small" + std::to_string(i++), c.files);
        const std::string out = Result(c.current, {"compare"});
        const size_t blank = out.find("\n \n");
        ASSERT_NE(blank, std::string::npos) << out;
        EXPECT_EQ(out.substr(blank + 1), c.summary + "Number of files compared: " + std::to_string(c.files.size()) +
                                             " in: " + directory + "\n")
            << c.current;
    }
}

TEST_F(CompareScales, ModesAreScalesOfTheirOwnDivision) {
    struct Case {
        int mode;
        std::string degrees;  // in cents, "-" for no scale
    };
    const Case cases[] = {
        {1, "200 400 500 700 900 1100 1200"},
        {4, "189 379 568 695 884 1074 1200"},  // nineteen steps
        {5, "300 500 1200"},                   // 5 -2 9: 500, 300, 1200, sorted
        {6, "-"},                              // no total
    };
    for (const Case& c : cases) {
        Scale_Bounded::Scale mode(Scale_Desktop::Max_Scale_Size());
        if (c.degrees == "-") {
            EXPECT_FALSE(Scale_Compare::Mode_Scale(c.mode, mode)) << c.mode;
            continue;
        }
        ASSERT_TRUE(Scale_Compare::Mode_Scale(c.mode, mode)) << c.mode;
        std::string cents;
        for (int32_t d = 1; d <= mode.Count(); ++d)
            cents += (d > 1 ? " " : "") + std::to_string(static_cast<int>(Scale_Bounded::Octaves_Of(mode, d) * 1200.0 + 0.5));
        EXPECT_EQ(cents, c.degrees) << c.mode;
    }
    // The folded mode is found as the scale it makes.
    Enter("modes", {});
    const std::string out = Result("300.0 500.0 2/1", {"compare"});
    EXPECT_NE(out.find("\nequal in key 0 to 12 (Folded)\n"), std::string::npos) << out;
}

TEST_F(CompareScales, QuittingThePagerEndsTheWalkAndTheSummaryFollows) {
    const std::string directory =
        Enter("paged", {{"a.orv", Major_Degrees}, {"b.orv", Major_Degrees}, {"c.orv", Major_Degrees},
                        {"d.orv", Major_Degrees}, {"e.orv", Major_Degrees}});
    capture.Set_Page(80, 3);
    Run("set pause on");
    // "q" at the first page break, before the line of b.orv, which still counts and is listed.
    const std::string out = Result(Major_Degrees, {"compare/save_list"}, {"q", "", "", "", ""});
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    EXPECT_EQ(out, "equal in key 0 to 12 (Major, Ionian)\na.orv : equal in key 0\nEqual size matches found: 2\n"
                   "Number of files compared: 2 in: " + directory + "\n");
    std::ifstream list("comp.lst");
    std::ostringstream text;
    text << list.rdbuf();
    EXPECT_EQ(text.str(), "a.orv\nb.orv\n");
}
