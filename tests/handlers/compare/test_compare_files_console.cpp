// COMPARE/LIMITED, COMPARE/RANGE and COMPARE/PITCH run by orvel-console in a directory of scale
// files, a text file and a subdirectory: the lines a user reads, the answers of COMPARE/RANGE
// typed on the lines after the command, and the result list read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Scale_File {
    std::string name;  // without ".orv"
    std::string degrees;
};

const Scale_File Files[] = {
    {"major", "9/8 5/4 4/3 3/2 5/3 15/8 2/1"},
    {"near", "200.0 5/4 4/3 3/2 5/3 15/8 2/1"},
    {"pyth", "256/243 9/8 32/27 81/64 4/3 729/512 3/2 128/81 27/16 16/9 243/128 2/1"},
    {"et12", "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1"},
};

}  // namespace

TEST(CompareFilesConsole, SearchesAsTyped) {
    const Temporary_Directory home, work;
    for (const Scale_File& f : Files) work.Write(f.name + ".orv", Console_Process::Scale_File_Text(f.name, f.degrees));
    work.Write("readme.txt", "Some text\n");
    std::filesystem::create_directory(work.Path() / "sub");
    struct Case {
        std::string lines;  // the command and the answers it asks for
        Lines output;
    };
    const Case cases[] = {
        {"compare/limited 5.0", {"major.orv  size: 7  diff.: 0.00000 cents", "near.orv  size: 7  diff.: 3.91000 cents",
                                 "Number of files found: 2"}},
        {"compare/limited/save_list 1/1 *", {"major.orv  size: 7  diff.: 0.00000 cents", "Read error for readme.txt",
                                             "Number of files found: 1"}},
        {"compare/limited 1/1 @complimit", {"major.orv  size: 7  diff.: 0.00000 cents", "Number of files found: 1"}},
        {"compare/range\n5/4\n3/2\n", {"et12.orv  size: 12, in range: 4", "major.orv  size: 7, in range: 3",
                                        "near.orv  size: 7, in range: 3", "pyth.orv  size: 12, in range: 4",
                                        "Number of files found: 4"}},
        {"compare/pitch 3/2 *.orv 7", {"pyth.orv  degree 7 size: 12", "Average degree: 7.00000",
                                       "Average size:   12.00000", "Number of files found: 1 = 25.0000%",
                                       "Number of files searched: 4 in: " + work.Path().string()}},
    };
    std::string script = "set onerror cont\nload major\n";
    for (const Case& c : cases) script += c.lines + "\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Console_Process::Sections(r.output);
    ASSERT_EQ(s.size(), std::size(cases) + 1) << r.output;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Lines got = s[i + 1];
        // The questions of COMPARE/RANGE stand before its lines.
        std::erase_if(got, [](const std::string& line) { return line.starts_with("Enter "); });
        EXPECT_EQ(got, cases[i].output) << cases[i].lines;
    }
}

// A mask that names only a directory ("sub/") means the scale files of that directory, for the
// comparisons and the listing alike, never those of the working directory.
TEST(CompareFilesConsole, ADirectoryAloneMeansItsScaleFiles) {
    const Temporary_Directory home, work;
    work.Write("major.orv", Console_Process::Scale_File_Text("major", Files[0].degrees));
    std::filesystem::create_directory(work.Path() / "sub");
    work.Write("sub/pyth.orv", Console_Process::Scale_File_Text("pyth", Files[2].degrees));
    const Console_Process::Result r = Console_Process::Run(
        {}, "set onerror cont\ncompare/pitch 3/2 sub/\ndirectory sub/\n", home.Path().string(),
        work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Console_Process::Sections(r.output);
    ASSERT_EQ(s.size(), 2u) << r.output;
    EXPECT_EQ(s[0], (Lines{"pyth.orv  degree 7 size: 12", "Average degree: 7.00000", "Average size:   12.00000",
                           "Number of files found: 1 = 100.0000%", "Number of files searched: 1 in: sub/"}));
    ASSERT_EQ(s[1].size(), 2u) << r.output;
    EXPECT_EQ(s[1][1].substr(0, 10), "pyth.orv  ") << r.output;
}
