// HELP run by orvel-console with the shipped help file shows the forms of the List of Commands:
// every form it lists under a verb's topics is, typed with its parameters, the command of a form
// of "commands.txt" with the same parameter words (HELP writes some words in full where the
// tables cut them, and lists the other spellings of a SHOW command that the list shows once),
// so that the sweep over the list's forms (test_help_forms_sweep.cpp) meets what HELP shows too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/command_codes.hpp"
#include "interpreter/command_vocabulary.hpp"
#include "interpreter/scale_user_command.hpp"
#include "orvel_build_paths.h"
#include "support/capture_back_end.hpp"
#include "support/console_process.hpp"
#include "support/help_forms.hpp"
#include "support/temporary_directory.hpp"

namespace {

// A form's text ("save/keep_text to_file [scale_memory]") as its command part and its
// parameter words.
struct Shown {
    std::string command;  // verb, qualifiers and SET's or SHOW's keyword
    std::string words;    // "to_file [scale_memory]"
};

Shown Split_Form(const std::string& text) {
    std::istringstream in(text);
    Shown s;
    in >> s.command;
    const std::string verb = s.command.substr(0, s.command.find('/'));
    std::string word;
    if (verb == "set" || verb == "show") {
        if (in >> word) s.command += " " + word;
    }
    while (in >> word) s.words += (s.words.empty() ? "" : " ") + word;
    return s;
}

// The line the parser gets for a form: a "1" for each word it needs.
std::string Line_Of(const Shown& s) {
    std::string line = s.command;
    std::istringstream in(s.words);
    for (std::string w; in >> w;)
        if (w.front() != '[') line += " 1";
    return line;
}

TEST(HelpFormsConsole, EveryFormHelpShowsIsAFormOfTheList) {
    Scale_Win_Interface::Capture_Back_End console;
    Scale_User_Command::Cancel_Prompt();
    auto code_of = [](const std::string& line) { return Scale_User_Command::Parse_Line(Text_View(line), false); };
    // The list's parameter words by the command each form is.
    std::map<Command_Codes::Command_Code, std::set<std::string>> listed;
    for (const Help_Forms::Form& form : Help_Forms::All()) {
        std::string text;
        for (char c : form.Command) text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const Help_Forms::Parameter& p : form.Parameters) text += " " + (p.Optional ? "[" + p.Word + "]" : p.Word);
        const Shown s = Split_Form(text);
        listed[code_of(Line_Of(s))].insert(s.words);
    }
    const Temporary_Directory home, work;
    home.Write("help.htm", Console_Process::Read_All(ORVEL_SOURCE_DIR "/data/help.htm"));
    std::string script = "set onerror cont\n";
    for (const Command_Vocabulary::Verb& verb : Command_Vocabulary::Verbs()) script += "help " + verb.Name + "\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    // The forms stand below a sub-entry's heading ("SAVE KEEP_TEXT"), two blanks before each.
    int shown = 0;
    bool below_heading = false;
    for (std::string line : Console_Process::Lines_Of(r.output)) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (below_heading && line.rfind("  ", 0) == 0) {
            if (line.rfind("  (and ", 0) == 0) continue;
            const Shown s = Split_Form(line.substr(2));
            const Command_Codes::Command_Code code = code_of(Line_Of(s));
            EXPECT_TRUE(Command_Codes::Is_Command(code)) << line << ": " << Command_Codes::Image(code);
            EXPECT_TRUE(listed[code].count(s.words))
                << "HELP shows \"" << line.substr(2) << "\", the List of Commands has " << Command_Codes::Image(code)
                << " with other words";
            ++shown;
            continue;
        }
        const size_t blank = line.find(' ');
        below_heading = blank != std::string::npos && blank > 0 && line.find(' ', blank + 1) == std::string::npos &&
                        std::none_of(line.begin(), line.end(), [](unsigned char c) { return std::islower(c); });
    }
    EXPECT_GT(shown, 1000);
}

}  // namespace
