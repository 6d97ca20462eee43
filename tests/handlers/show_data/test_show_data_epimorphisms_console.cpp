// SHOW DATA's JI-epimorphism block run by orvel-console: the whole box is searched, and its lines
// are those that a walk of our own over the box (tests/support/ji_epimorphisms.py, python3)
// finds, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/show_data_reports.hpp"

namespace {

using Lines = std::vector<std::string>;

// The lines after the prime-exponent block, the report's last block before this one.
Lines Block_Of(const Lines& report) {
    const auto before = std::find_if(report.begin(), report.end(), [](const std::string& line) {
        return line.rfind("Average absolute exponent except 2's", 0) == 0;
    });
    EXPECT_NE(before, report.end()) << Show_Data_Reports::Joined(report);
    return before == report.end() ? Lines{} : Lines(before + 1, report.end());
}

// The block's lines as the script works them out, without its last line (the count of vals).
Lines Worked_Out(const std::string& ratios) {
    std::vector<std::string> arguments = {ORVEL_SOURCE_DIR "/tests/support/ji_epimorphisms.py"};
    std::istringstream words(ratios);
    for (std::string word; words >> word;) arguments.push_back(word);
    const Console_Process::Result r = Console_Process::Run_Program("/usr/bin/python3", arguments, "", std::nullopt);
    EXPECT_EQ(r.status, 0) << r.errors;
    Lines lines;
    std::istringstream text(r.output);
    for (std::string line; std::getline(text, line);)
        if (line.rfind("tried:", 0) != 0) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(ShowDataEpimorphismsConsole, TheBlockListsEveryValOfTheWholeBox) {
    const struct {
        std::string ratios;
        size_t lines;  // as many lines as the walk finds (a check that the script found them)
    } cases[] = {
        // Twelve primes in twenty notes: a box of 8,910,000 vals (10,546,875 without the
        // restarts of the overlapping boxes of 29 and 31), one weakly and one JI-epimorphic val.
        {"323/312 224/209 232/209 224/195 44/37 85/69 217/170 343/260 377/276 147/104 363/248 341/225 91/58 "
         "13/8 37/22 195/112 119/66 209/112 85/44 2/1",
         2},
        {"16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1", 7},
        // The primes up to 37 taken into the octave: every prime its own degree's.
        {"17/16 37/32 19/16 5/4 41/32 11/8 23/16 3/2 13/8 7/4 29/16 31/16 2/1", 66},
        // A division of 3/1 without the prime 2; not ascending.
        {"27/25 25/21 9/7 7/5 75/49 5/3 9/5 49/25 15/7 7/3 63/25 25/9 3/1", 5},
        {"3/2 5/4 9/8", 9},
    };
    for (const auto& c : cases) {
        const Lines expected = Worked_Out(c.ratios);
        EXPECT_EQ(expected.size(), c.lines) << c.ratios;
        const Lines block = Block_Of(Show_Data_Reports::Report_Of("append/line " + c.ratios));
        EXPECT_EQ(block, expected) << c.ratios << "\n" << Show_Data_Reports::Joined(block);
    }
}
