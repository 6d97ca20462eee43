// Every qualifier combination that the vocabulary lists for a command, beside the first one
// written for it, is that command: typed with the same parameters from the same start, it shows
// the same lines, says the same on the status line, asks the same questions, leaves the same
// scale and writes the same files as the first combination (square/upper/upper does what
// square/scale does, approximate/floats_only/limited/floats_only what approximate/weighted
// does). The combinations come from the vocabulary, the parameters from the words HELP shows for
// the form (tests/support/help_forms.hpp), so a combination listed later joins the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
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
#include "support/console_process.hpp"
#include "support/help_forms.hpp"

namespace {

namespace fs = std::filesystem;
namespace Vocabulary = Command_Vocabulary;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Without_Order_Note(std::string text) {
    const std::string note = " (this order only)";
    if (text.ends_with(note)) text.resize(text.size() - note.size());
    return text;
}

class Listed_Combinations : public Command_Session {
protected:
    void SetUp() override {
        Command_Session::SetUp();
        Help_Forms::Prepare(work.Path());
    }

    // What a line did: what it showed and said, what it asked, the scale it left and the files
    // it wrote (removed again, so that the next line finds the same directory).
    struct Effect {
        Command_Codes::Command_Code parsed;
        std::string output;
        std::vector<std::string> statuses;
        std::vector<std::string> questions;
        std::map<std::string, std::string> files;
        bool failed = false;
        bool operator==(const Effect&) const = default;
    };

    Effect Effect_Of(const std::string& line) {
        Effect e;
        Scale_User_Command::Cancel_Prompt();
        e.parsed = Scale_User_Command::Parse_Line(Text_View(line), false);
        if (!Command_Codes::Is_Command(e.parsed)) return e;
        Scale_Desktop::Initialize();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
        Scale_Callbacks::Show_Index = Scale_Callbacks::Show_Unit = Scale_Callbacks::Show_Interval_Names = true;
        Run(Help_Forms::Start_Lines());
        std::map<fs::path, fs::file_time_type> before;
        for (const auto& entry : fs::recursive_directory_iterator(work.Path())) before[entry.path()] = entry.last_write_time();
        const size_t questions = capture.Questions().size();
        const size_t lines_before = capture.Lines().size();
        const auto started = std::chrono::steady_clock::now();
        // A long search is stopped, as the Stop button does, after the same number of lines.
        Control_C::Set_Event_Pump([this, lines_before, started] {
            if (capture.Lines().size() - lines_before > 100 || std::chrono::steady_clock::now() - started > std::chrono::seconds(2))
                Control_C::Request_Break();
        });
        e.statuses = Run(std::vector<std::string>{line});
        e.failed = Scale_Callbacks::Command_Failed;
        e.output = Output();
        Control_C::Set_Event_Pump(nullptr);
        Scale_User_Command::Cancel_Prompt();
        // The scale it leaves.
        for (const std::string& status : Run("show/line")) e.statuses.push_back(status);
        e.output += Output();
        e.questions.assign(capture.Questions().begin() + static_cast<long>(questions), capture.Questions().end());
        std::vector<fs::path> written;
        for (const auto& entry : fs::recursive_directory_iterator(work.Path())) {
            auto it = before.find(entry.path());
            if (it == before.end() || it->second != entry.last_write_time()) written.push_back(entry.path());
        }
        for (const fs::path& path : written) {
            const std::string name = fs::relative(path, work.Path()).string();
            e.files[name] = fs::is_directory(path) ? "(directory)" : Console_Process::Read_All(path);
        }
        for (const fs::path& path : written)
            if (!before.count(path)) fs::remove_all(path);
        return e;
    }

    std::string Meet_All();
    std::vector<std::string> faults_;
};

// Meets every listed combination beside the first of its command; the faults found and a
// summary line.
std::string Listed_Combinations::Meet_All() {
    std::map<std::string, const Help_Forms::Form*> forms;
    for (const Help_Forms::Form& form : Help_Forms::All()) forms[Lower(form.Command)] = &form;
    int met = 0, ran = 0;
    for (const Vocabulary::Verb& verb : Vocabulary::Verbs()) {
        if (verb.Kind != Vocabulary::Rule::Regular) continue;
        for (const Vocabulary::Entry& entry : verb.Entries) {
            if (entry.Combinations.size() < 2) continue;
            auto typed = [&](const Vocabulary::Combination& c) {
                return verb.Name + (c.Text == "none" ? std::string() : Without_Order_Note(c.Text));
            };
            const std::string first = typed(entry.Combinations.front());
            auto form = forms.find(first);
            if (form == forms.end()) {
                faults_.push_back(first + " is not in the List of Commands");
                continue;
            }
            const std::string parameters = form->second->Line(form->second->Required()).substr(first.size());
            const Effect expected = Effect_Of(first + parameters);
            if (expected.parsed != entry.Code) faults_.push_back(first + parameters + " is not " + std::string(Command_Codes::Image(entry.Code)));
            for (size_t k = 1; k < entry.Combinations.size(); ++k) {
                const std::string other = typed(entry.Combinations[k]);
                const std::string pair = other + parameters + " against " + first + parameters + ": ";
                if (!forms.count(other)) faults_.push_back(other + " is not in the List of Commands");
                const Effect got = Effect_Of(other + parameters);
                if (got.parsed != entry.Code) faults_.push_back(pair + "parsed as " + std::string(Command_Codes::Image(got.parsed)));
                if (got.output != expected.output) faults_.push_back(pair + "shows\n" + got.output + "\nin place of\n" + expected.output);
                if (got.statuses != expected.statuses) faults_.push_back(pair + "says other things on the status line");
                if (got.questions != expected.questions) faults_.push_back(pair + "asks other questions");
                if (got.files != expected.files) faults_.push_back(pair + "writes other files");
                if (got.failed != expected.failed) faults_.push_back(pair + "fails where the other does not, or the other way round");
                ++met;
                if (!expected.failed) ++ran;
            }
        }
    }
    // 195 of them are those whose qualifiers add up to the value of another word.
    if (met < 212) faults_.push_back("only " + std::to_string(met) + " combinations met");
    return std::to_string(met) + " combinations met beside the first of their command, " + std::to_string(ran) +
           " of a command that ran without error";
}

// The child's exit: its faults on the standard error, one a line, and status 1 when there are any.
[[noreturn]] void Exit_With(const std::vector<std::string>& faults, const std::string& summary) {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::fprintf(stderr, "%zu faults; %s\n", faults.size(), summary.c_str());
    std::fflush(stderr);
    std::_Exit(faults.empty() ? 0 : 1);
}

// In a process of its own (the child of a death test): the commands change settings that the
// later tests of this program would otherwise find changed.
TEST_F(Listed_Combinations, EveryCombinationListedBesideTheFirstIsTheSameCommand) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string summary = Meet_All();
            Exit_With(faults_, summary);
        },
        ::testing::ExitedWithCode(0), "0 faults; 2[0-9][0-9] combinations met");
}

}  // namespace
