// HELP run by orvel-console on the help fixture tests/data/help/window.htm in its home directory:
// topics found by abbreviated names whatever was asked before, sub-entries to the topic's end,
// and the list of topics for a subject that finds nothing; the shipped help file's topics, and
// the command forms it lists, each of which the parser takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/command_codes.hpp"
#include "interpreter/command_vocabulary.hpp"
#include "interpreter/scale_user_command.hpp"
#include "support/capture_back_end.hpp"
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

namespace {

// A form as HELP prints it ("approximate/floats_only [value] [text]", "set frequency to [text]",
// "show/cents scale [scale or file]") made a line to parse: the verb with its qualifiers, SET's
// and SHOW's keyword, a "1" for every parameter that must be given and none for the optional
// ones (an optional parameter's words stand in brackets, "[scale or file]" among them).
std::string Line_Of_Form(const std::string& form) {
    std::istringstream in(form);
    std::string command, word;
    in >> command;
    std::string line = command;
    const std::string verb = command.substr(0, command.find('/'));
    if (verb == "set" || verb == "show") {
        in >> word;
        line += " " + word;
    }
    int depth = 0;
    while (in >> word) {
        const bool opens = word.front() == '[';
        if (opens) ++depth;
        if (depth == 0) line += " 1";
        if (word.back() == ']') --depth;
    }
    return line;
}

}  // namespace

// Every form that HELP lists under the topics of the 104 verbs is a line the parser takes (typed
// with its parameters, it is that command, never "Combination of qualifiers not allowed").
TEST(HelpConsole, EveryFormThatHelpListsParses) {
    const Temporary_Directory home, work;
    home.Write("help.htm", Console_Process::Read_All(ORVEL_SOURCE_DIR "/data/help.htm"));
    std::string script = "set onerror cont\n";
    std::vector<std::string> verbs;
    for (const auto& verb : Command_Vocabulary::Verbs()) {
        std::string name(verb.Name);
        name.erase(name.find_last_not_of(' ') + 1);
        verbs.push_back(name);
        script += "help " + name + "\n";
    }
    ASSERT_EQ(verbs.size(), 104u);
    const Console_Process::Result result = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    ASSERT_EQ(result.status, 0) << result.errors;
    // The forms stand below each sub-entry's heading ("APPROXIMATE FLOATS_ONLY", "SET OFFSET"),
    // two blanks before each, up to the first line without them (the sub-entry's text); a line
    // "(and 25 more forms: ...)" may close them.
    std::vector<std::string> forms;
    bool below_heading = false;
    for (const std::string& line : Console_Process::Lines_Of(result.output)) {
        std::string trimmed = line;
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        if (below_heading && trimmed.rfind("  ", 0) == 0) {
            if (trimmed.rfind("  (and ", 0) != 0) forms.push_back(trimmed.substr(2));
            continue;
        }
        const size_t blank = trimmed.find(' ');
        below_heading = blank != std::string::npos && blank > 0 && trimmed.find(' ', blank + 1) == std::string::npos &&
                        std::none_of(trimmed.begin(), trimmed.end(), [](unsigned char c) { return std::islower(c); });
    }
    EXPECT_GT(forms.size(), 1000u) << result.output.substr(0, 2000);
    Scale_Win_Interface::Capture_Back_End console;
    Scale_User_Command::Cancel_Prompt();
    for (const std::string& form : forms) {
        const std::string line = Line_Of_Form(form);
        const Command_Codes::Command_Code code = Scale_User_Command::Parse_Line(Text_View(line), false);
        EXPECT_TRUE(Command_Codes::Is_Command(code)) << form << "  typed as  " << line << ": " << Command_Codes::Image(code);
    }
}
