// Every form that HELP and the List of Commands show, typed as a user reads it: with a value of
// the kind each parameter word names (tests/support/help_forms.hpp), the form runs as shown.
//   - With what it needs (its words up to the last one not in brackets), the line is a command,
//     never a parse error, and the command answers neither "Illegal parameter" nor "Missing
//     parameter" for a value it shows as one that may be left out, nor asks for one it was given.
//   - With its named words in brackets given too, the same.
//   - With a word it needs left out, the line is not run as complete: the parser asks for the
//     word (non-interactively "Missing parameter"), or the command asks for it or fails. A
//     listing of empty values with success is a fault.
// The forms are those of the shipped list, written from the vocabulary tables, so a form that
// is registered there joins the sweep; every form starts from the same scale and files. The
// sweep runs in a process of its own (the child of a death test): its SET forms change settings
// that the later tests of this program would otherwise find changed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "interpreter/command_codes.hpp"
#include "interpreter/command_vocabulary.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "notation/pitch_notations.hpp"
#include "support/command_session.hpp"
#include "support/help_forms.hpp"

namespace {

using Command_Codes::Command_Code;

// Answers that say the line as typed was wrong or incomplete.
bool Refuses_The_Line(const std::string& status) {
    return status.starts_with("Illegal parameter") || status.starts_with("Missing parameter") ||
           status.starts_with("Unexpected error");
}

class Help_Forms_Sweep : public Command_Session {
protected:
    // An endless listing or a long search is stopped, as the Stop button does, once it has shown
    // that it runs.
    static constexpr std::chrono::milliseconds Run_Limit{250};
    static constexpr size_t Line_Limit = 200;

    void SetUp() override {
        Command_Session::SetUp();
        Help_Forms::Prepare(work.Path());
    }

    // The state every form starts from.
    void Start() {
        Help_Forms::Reset_State();
        Run(Help_Forms::Start_Lines());
    }

    struct Outcome {
        Command_Code parsed;
        std::vector<std::string> statuses;
        bool failed = false;
        bool asked = false;        // the command asked a question
        bool prompt_left = false;  // the parser was left asking for a parameter
    };

    Outcome Type(const std::string& line) {
        Outcome o;
        Scale_User_Command::Cancel_Prompt();
        o.parsed = Scale_User_Command::Parse_Line(Text_View(line), false);
        if (!Command_Codes::Is_Command(o.parsed)) return o;
        Start();
        const size_t questions = capture.Questions().size();
        const size_t lines_before = capture.Lines().size();
        const auto started = std::chrono::steady_clock::now();
        Control_C::Set_Event_Pump([this, lines_before, started] {
            if (capture.Lines().size() - lines_before > Line_Limit || std::chrono::steady_clock::now() - started > Run_Limit)
                Control_C::Request_Break();
        });
        o.statuses = Run(std::vector<std::string>{line});
        Control_C::Set_Event_Pump(nullptr);
        o.failed = Scale_Callbacks::Command_Failed || Scale_Callbacks::Command_Cancelled;
        o.asked = capture.Questions().size() > questions;
        o.prompt_left = Scale_User_Command::Prompt_Pending();
        Scale_User_Command::Cancel_Prompt();
        return o;
    }

    static std::string Said(const Outcome& o) {
        std::string said;
        for (const std::string& s : o.statuses) said += " | " + s;
        return said;
    }

    // Line, a form typed with values for all it needs, runs as shown; else its fault.
    void Check_Runs(const Help_Forms::Form& form, const std::string& line) {
        const Outcome o = Type(line);
        if (!Command_Codes::Is_Command(o.parsed)) {
            faults_.push_back(form.Command + ": typed as \"" + line + "\" is " + std::string(Command_Codes::Image(o.parsed)));
            return;
        }
        for (const std::string& status : o.statuses)
            if (Refuses_The_Line(status)) {
                faults_.push_back(form.Command + ": typed as \"" + line + "\" answers" + Said(o));
                break;
            }
        if (o.prompt_left) faults_.push_back(form.Command + ": \"" + line + "\" asks for a parameter it was given");
    }

    // Types every form in the three ways; the faults found, and a summary line.
    std::string Sweep() {
        const auto started = std::chrono::steady_clock::now();
        const std::vector<Help_Forms::Form>& forms = Help_Forms::All();
        if (forms.size() < 1000) faults_.push_back("the List of Commands holds only " + std::to_string(forms.size()) + " forms");
        std::set<std::string> verbs;
        int typed = 0, left_out = 0, named = 0;
        for (const Help_Forms::Form& form : forms) {
            // EXIT ends the session.
            if (form.Verb() == "exit") continue;
            verbs.insert(form.Verb());
            const size_t required = form.Required();
            bool known = true;
            for (size_t i = 0; i < form.Parameters.size(); ++i) {
                const Help_Forms::Parameter& p = form.Parameters[i];
                if (i >= required && p.Optional && (p.Word == "value" || p.Word == "text")) continue;
                if (Help_Forms::Value_Of(p.Word, form.Command).empty()) {
                    faults_.push_back(form.Command + ": no value of the kind \"" + p.Word + "\"");
                    known = false;
                }
            }
            if (!known) continue;

            // What it needs.
            Check_Runs(form, form.Line(required));
            ++typed;

            // Its named words in brackets as well, when no unnamed one stands before them.
            const size_t with_named = form.Named();
            bool unnamed_before = false;
            for (size_t i = required; i < with_named; ++i) {
                const std::string& w = form.Parameters[i].Word;
                unnamed_before = unnamed_before || w == "value" || w == "text";
            }
            if (with_named > required && !unnamed_before) {
                Check_Runs(form, form.Line(with_named));
                ++named;
            }

            // A word it needs left out.
            if (required > 0) {
                const std::string line = form.Line(required - 1);
                const Outcome o = Type(line);
                ++left_out;
                if (o.parsed == Command_Code::MISSING_PARAMETER || !Command_Codes::Is_Command(o.parsed)) continue;
                if (!(o.failed || o.asked || o.prompt_left))
                    faults_.push_back(form.Command + ": \"" + line + "\" runs without its " +
                                      form.Parameters[required - 1].Word + Said(o));
            }
        }
        // Every verb but EXIT has its forms.
        for (const Command_Vocabulary::Verb& verb : Command_Vocabulary::Verbs())
            if (verb.Kind != Command_Vocabulary::Rule::Exit && !verbs.count(verb.Name))
                faults_.push_back(verb.Name + " has no form");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char summary[200];
        std::snprintf(summary, sizeof summary,
                      "%zu verbs: %d forms typed with what they need, %d with their named words in brackets, %d without "
                      "a word they need, in %.1f s",
                      verbs.size(), typed, named, left_out, seconds);
        return summary;
    }

    std::vector<std::string> faults_;
};

// The child's exit: its faults on the standard error, one a line, and status 1 when there are any.
[[noreturn]] void Exit_With(const std::vector<std::string>& faults, const std::string& summary) {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::fprintf(stderr, "%zu faults; %s\n", faults.size(), summary.c_str());
    std::fflush(stderr);
    std::_Exit(faults.empty() ? 0 : 1);
}

TEST_F(Help_Forms_Sweep, EveryFormRunsAsShown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string summary = Sweep();
            Exit_With(faults_, summary);
        },
        ::testing::ExitedWithCode(0), "0 faults; 10[0-9] verbs");
}

}  // namespace
