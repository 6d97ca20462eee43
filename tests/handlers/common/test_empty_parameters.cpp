// Every command code typed with an empty quoted parameter (""), alone and in every place of its
// parameters: a command may refuse it, but never with an internal error ("Unexpected error: ...").
// An empty quoted parameter is the empty text, as the parameter left out is: a form that then
// lists until it is stopped (FIT/ALL_MODE) is stopped after a while, as the Stop button does.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "interpreter/command_vocabulary.hpp"
#include "support/command_session.hpp"

namespace {

namespace Vocabulary = Command_Vocabulary;

// One line per command code: the verb with the first accepted qualifier combination of the code
// (and SET's or SHOW's keyword). LEAVE and EXIT are left out: they end the session.
std::vector<std::string> Command_Lines() {
    std::vector<std::string> lines;
    auto first_combination = [](const Vocabulary::Entry& entry) -> std::string {
        for (const Vocabulary::Combination& c : entry.Combinations)
            if (!c.Rejected) return c.Text == "none" ? "" : c.Text;
        return "";
    };
    for (const Vocabulary::Verb& verb : Vocabulary::Verbs()) {
        if (verb.Kind == Vocabulary::Rule::Exit || verb.Kind == Vocabulary::Rule::Set || verb.Kind == Vocabulary::Rule::Show)
            continue;
        for (const Vocabulary::Entry& entry : verb.Entries) lines.push_back(verb.Name + first_combination(entry));
    }
    for (const Vocabulary::Entry& entry : Vocabulary::Set().Entries) lines.push_back("set " + entry.Keyword);
    for (const Vocabulary::Entry& entry : Vocabulary::Show().Entries)
        lines.push_back("show" + (entry.Sum == -1 ? std::string() : first_combination(entry)) + " " + entry.Keyword);
    return lines;
}

class Empty_Parameters : public Command_Session {};

TEST_F(Empty_Parameters, NoCommandAnswersAnEmptyQuotedParameterWithAnInternalError) {
    const std::vector<std::string> lines = Command_Lines();
    ASSERT_GT(lines.size(), 800u);
    for (const std::string& line : lines) {
        for (const std::string& parameters : {std::string(" \"\""), std::string(" \"\" \"\" \"\"")}) {
            Run("equaltemp 12");
            const auto started = std::chrono::steady_clock::now();
            Control_C::Set_Event_Pump([started] {
                if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(500)) Control_C::Request_Break();
            });
            const std::vector<std::string> statuses = Run(std::vector<std::string>{line + parameters});
            Control_C::Set_Event_Pump(nullptr);
            for (const std::string& status : statuses)
                EXPECT_EQ(status.find("Unexpected error"), std::string::npos) << line << parameters << "\n" << status;
            for (const std::string& red : Red())
                EXPECT_EQ(red.find("Unexpected error"), std::string::npos) << line << parameters << "\n" << red;
        }
    }
}

}  // namespace
