// HELP run by orvel-console on the help fixture tests/data/help/window.htm in its home directory:
// topics found by abbreviated names whatever was asked before, sub-entries to the topic's end,
// and the list of topics for a subject that finds nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

const Lines Show_All = {"SHOW SCALE [memory]", "Lists the scale, then waits for <Enter>.", "", "SHOW LINE [memory]",
                        "Shows the scale on one line.", "", "show lower"};
const Lines List = {"Help is available for the following items:", "", "SET        SHOW       Settings   TOUR"};

TEST(HelpConsole, TopicsByAbbreviatedNamesInAnyOrder) {
    const Temporary_Directory home, work;
    home.Write("help.htm", Console_Process::Read_All(ORVEL_TEST_DATA_DIR "/help/window.htm"));
    struct Case {
        std::string command;
        Lines section;
    };
    const std::vector<Case> cases = {
        {"help sh", Show_All},
        {"help tour", {}},  // checked below: long
        {"help SHOW", Show_All},
        {"help show line", {"SHOW LINE [memory]", "Shows the scale on one line.", "", "show lower"}},
        {"help show", Show_All},
        {"help showx", List},
        {"help set", {"SET PAUSE on|off", "Pages long output. See also (SHOW), and more.", "", "", "Settings",
                      "Where the settings are kept."}},
    };
    std::string script = "set onerror cont\n";
    for (const Case& c : cases) script += c.command + "\n";
    const Console_Process::Result result = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::vector<Lines> sections = Console_Process::Sections(result.output);
    ASSERT_EQ(sections.size(), cases.size()) << result.output;
    for (size_t k = 0; k < cases.size(); ++k) {
        Lines section = sections[k];
        while (!section.empty() && section.back().find_first_not_of(' ') == std::string::npos) section.pop_back();
        for (std::string& line : section) line.erase(line.find_last_not_of(' ') + 1);
        if (cases[k].command == "help tour") {
            ASSERT_EQ(section.size(), 82u) << "the whole topic";
            EXPECT_EQ(section.back(), "Line 80 of the tour.");
            continue;
        }
        EXPECT_EQ(section, cases[k].section) << cases[k].command;
    }
}

}  // namespace

namespace {

// The first line of each section, trailing blanks removed; empty for an empty section.
std::vector<std::string> First_Lines(const std::vector<Lines>& sections) {
    std::vector<std::string> firsts;
    for (const Lines& section : sections) {
        std::string first = section.empty() ? std::string() : section.front();
        first.erase(first.find_last_not_of(' ') + 1);
        firsts.push_back(first);
    }
    return firsts;
}

}  // namespace

TEST(HelpConsole, ShippedHelpFileAnswersTheHelpMenusSubjects) {
    const Temporary_Directory home, work;
    home.Write("help.htm", Console_Process::Read_All(ORVEL_SOURCE_DIR "/data/help.htm"));
    struct Case {
        std::string command;
        std::string first_line;
        std::string holds;  // somewhere in the section
    };
    const std::vector<Case> cases = {
        {"help help", "HELP [subject]", "help.htm"},  // the Help menu's "How to use Help"
        {"help tip", "TIP [number]", "tips window"},
        {"help calculate", "CALCULATE expression", "CALCULATE NOOUTPUT"},
        {"help set pause", "SET PAUSE", "a page is full"},
        {"help show/line", "SHOW [/qualifiers] [keyword] [scale or file]", "SHOW DATA"},
        {"help pitches", "Pitches", "|-1 1>"},
        {"h equaltemp", "EQUALTEMP division", "EQUALTEMP VAL"},
        {"help exponentiate", "EXPONENTIATE with_exponent [with_base] [text]", "EXPONENTIATE LOGARITHMIC"},
        {"help", "Help is available for the following items:", "Expressions"},
    };
    std::string script = "set onerror cont\n";
    for (const Case& c : cases) script += c.command + "\n";
    const Console_Process::Result result = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::vector<Lines> sections = Console_Process::Sections(result.output);
    ASSERT_EQ(sections.size(), cases.size()) << result.output;
    const std::vector<std::string> firsts = First_Lines(sections);
    for (size_t k = 0; k < cases.size(); ++k) {
        EXPECT_EQ(firsts[k], cases[k].first_line) << cases[k].command;
        std::string joined;
        for (const std::string& line : sections[k]) joined += line + "\n";
        EXPECT_NE(joined.find(cases[k].holds), std::string::npos) << cases[k].command << "\n" << joined;
    }
}
