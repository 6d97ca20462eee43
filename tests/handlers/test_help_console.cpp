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

// Both SHOW topics in one section, as the abbreviation "sh" and the full word "show" each match
// the two of them. The longer "show line" narrows the answer to the second topic, with its closing
// "show lower" sub-entry.
const Lines Show_All = {"SHOW SCALE [memory]", "Lists the scale, then waits for <Enter>.", "", "SHOW LINE [memory]",
                        "Shows the scale on one line.", "", "show lower"};
const Lines List = {"Help is available for the following items:", "", "SET        SHOW       Settings   TOUR"};

TEST(HelpConsole, TopicsByAbbreviatedNamesInAnyOrder) {
    const Temporary_Directory home, work;
    std::ifstream fixture(ORVEL_TEST_DATA_DIR "/help/window.htm", std::ios::binary);
    std::ostringstream text;
    text << fixture.rdbuf();
    home.Write("help.htm", text.str());
    struct Case {
        std::string command;
        Lines section;
    };
    // All cases run in one process, in this order, so "help show" after "help show line" must
    // again give both topics.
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
    // This line adds no section of its own: the section count below must equal the number of
    // cases.
    std::string script = "set onerror cont\n";
    for (const Case& c : cases) script += c.command + "\n";
    const Console_Process::Result result = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::vector<Lines> sections = Console_Process::Sections(result.output);
    ASSERT_EQ(sections.size(), cases.size()) << result.output;
    for (size_t k = 0; k < cases.size(); ++k) {
        // A copy, because the sections are const. Blank lines are dropped at the end only; those
        // inside a topic, as in "help set", still count.
        Lines section = sections[k];
        while (!section.empty() && section.back().find_first_not_of(' ') == std::string::npos) section.pop_back();
        // For a line of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole
        // line is erased.
        for (std::string& line : section) line.erase(line.find_last_not_of(' ') + 1);
        if (cases[k].command == "help tour") {
            // Must be fatal, since back() needs a section that is not empty.
            ASSERT_EQ(section.size(), 82u) << "the whole topic";
            EXPECT_EQ(section.back(), "Line 80 of the tour.");
            continue;
        }
        EXPECT_EQ(section, cases[k].section) << cases[k].command;
    }
}

}  // namespace
