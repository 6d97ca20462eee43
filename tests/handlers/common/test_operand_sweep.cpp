// Every form that HELP and the List of Commands show (tests/support/help_forms.hpp), typed with the
// operands a user brings that the form's own values do not: a scale memory that holds no scale,
// and numbers out of range (nan, infinities, a value beyond a double, a negative one, a word of
// ten thousand digits).
//   - A scale memory given as an operand (a parameter word that names a scale) that holds no
//     scale: the command answers with an error and every slot (the current scale and the
//     memories) stays as it was, byte for byte; or it writes its result into that memory (the
//     memory is its target) and changes nothing else; or the command is one that gives an empty
//     memory a meaning of its own (Empty_Is_Meaningful, with the reason).
//   - Every parameter of every form given each of the bad numbers: the command ends at once (a
//     command still running after Run_Cap is stopped as the Stop button does, and that is a
//     fault; one that never looks at the Stop button is caught by a watchdog), with no internal
//     error, no pitch that is not a finite positive number in any slot, and a parameter whose
//     kind is a number (its value in the forms is one) refuses nan, infinities and 1e309.
//   - Numbers that a reader would read only in part: a decimal comma ("2,5"), letters after the
//     digits ("12abc"), an exponent without digits ("1.5e"). A parameter of a numeric kind is
//     read whole or refused, so it refuses them (a list may read "2,5" as its two items).
//   - A quoted value ("-1" and "7" in double quotes) is the same value unquoted: every parameter
//     of every form typed both ways gives the same parse, the same answers, the same output and
//     the same scales.
// Each sweep runs in a process of its own (the child of a death test), since SET forms change
// settings that later tests would otherwise find changed. The numbers are swept one a test, so
// that the shards of the test program share them out.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/random_numbers.hpp"
#include "interpreter/command_codes.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "notation/pitch_notations.hpp"
#include "support/command_session.hpp"
#include "support/help_forms.hpp"

namespace {

using Command_Codes::Command_Code;

// The parameter words that name a scale memory whose scale the command reads.
bool Names_A_Scale(const std::string& word) {
    static const std::set<std::string> words = {"with_scale",  "after_scale",      "the_scale",   "of_scale",
                                                "from_scale",  "comma_scale",      "consonance_scale",
                                                "scale",       "other_scale",      "scale_memory", "which"};
    return words.count(word) > 0;
}

// Commands (as listed; a verb's name stands for all its forms) to which an empty memory means
// something of its own: the reason.
const std::map<std::string, std::string>& Empty_Is_Meaningful() {
    static const std::map<std::string, std::string> commands = {
        {"Cps", "the factors are the memory's degrees: with none the command ends at once, the scale unchanged"},
        {"Assume", "an empty reference finds no ratio: only the powers of the period become exact"},
        {"Assume/combination", "an empty reference finds no ratio: only the powers of the period become exact"},
        {"Copy", "copies the memory as it is, an empty one too"},
        {"Swap", "exchanges the current scale with the memory: swapped back, both are as they were"},
        {"Swap/scale", "exchanges the current scale with the memory: swapped back, both are as they were"},
        {"Swap/pitch", "exchanges pitch memories, which always hold a pitch (1/1 at start)"},
    };
    return commands;
}

// Forms whose listing has no end by their own description: it runs until the user stops it (it
// checks the Stop button), whatever the operand; being stopped at the cap is what they do.
bool Lists_Until_Stopped(const std::string& command) {
    static const std::set<std::string> commands = {"Equaltemp/consistent", "Equaltemp/unique", "Equaltemp/misfit",
                                                   "Fit/all_mode"};
    return commands.count(command) > 0;
}

// Forms whose numeric-looking parameter takes any other text with a meaning of its own: the reason.
const std::map<std::string, std::string>& Text_Is_Meaningful() {
    static const std::map<std::string, std::string> commands = {
        {"Chords/match", "a first parameter that is no number is a pattern of chord names"},
    };
    return commands;
}

// Forms whose output differs from one run to the next whatever their parameters: the reason.
const std::map<std::string, std::string>& Output_Varies() {
    static const std::map<std::string, std::string> commands = {
        {"Show/msecs time", "it writes the time of day to the millisecond"},
    };
    return commands;
}

// A value's image that is a list (of numbers or pitches): blanks or colons between its items.
bool Is_List(const std::string& value) { return value.find_first_of(" :") != std::string::npos; }

// Forms whose parameter, one value in the forms, is read as a list of its own syntax, where a
// comma separates items ("2,5" is two of them): the reason.
const std::map<std::string, std::string>& Reads_A_List() {
    static const std::map<std::string, std::string> commands = {
        {"Replace/equal", "the two parameters are one pitch list of pairs"},
        {"Project", "the two parameters are one pitch list of primes and their values"},
        {"Project/add", "the two parameters are one pitch list of primes and their values"},
        {"Cps/dudon", "its generators are a pitch list"},
        {"Divide/consistent", "its intervals are a pitch list"},
        {"Divide/limit_consi", "its intervals are a pitch list"},
        {"Extend/chord", "its intervals are a pitch list"},
        {"Set exclude", "its MIDI channels are a list separated by blanks, commas or semicolons"},
    };
    return commands;
}

// A value's image that is a number or a list of numbers: the parameter's kind is numeric.
bool Is_Numeric(const std::string& value) {
    if (value.empty()) return false;
    bool digit = false;
    for (char c : value) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != '/' && c != '-' && c != ':' && c != ' ')
            return false;
    }
    return digit;
}

// Every slot's scale as text: per slot its count and the exact image of every stored pitch.
std::vector<std::string> Slot_Images() {
    std::vector<std::string> images;
    for (int32_t k = 0; k <= Scale_Desktop::Scale_Count(); ++k) {
        const Scale_Bounded::Scale& s = Scale_Desktop::Slot(k);
        std::string image = std::to_string(s.Count()) + "@" + std::to_string(s.Shift()) + ":";
        char item[64];
        for (int32_t i = 0; i <= s.Count(); ++i) {
            const Pitches::Pitch& p = s.Stored(i);
            if (p.Is_Rational())
                std::snprintf(item, sizeof item, " %lld/%lld", static_cast<long long>(p.Exact().Numerator),
                              static_cast<long long>(p.Exact().Denominator));
            else
                std::snprintf(item, sizeof item, " %a", p.Ratio());
            image += item;
        }
        images.push_back(image);
    }
    return images;
}

// A slot holding a pitch that is no finite positive ratio; -1 when none does.
int32_t Slot_With_Bad_Pitch() {
    for (int32_t k = 0; k <= Scale_Desktop::Scale_Count(); ++k) {
        const Scale_Bounded::Scale& s = Scale_Desktop::Slot(k);
        for (int32_t i = 0; i <= s.Count(); ++i) {
            const double r = s.Stored(i).Ratio();
            if (!std::isfinite(r) || r < 0.0) return k;
        }
    }
    return -1;
}

// Ends the process when one command line runs longer than Limit without looking at the Stop
// button: the line on the standard error.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void Begin(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        line_ = line;
        started_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    void End() {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
    }

private:
    void Watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::lock_guard<std::mutex> lock(mutex_);
            if (running_ && std::chrono::steady_clock::now() - started_ > limit_) {
                std::fprintf(stderr, "\"%s\" runs past %lld s without a check of the Stop button\n", line_.c_str(),
                             static_cast<long long>(limit_.count()));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }
    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::string line_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class Operand_Sweep : public Command_Session {
protected:
    // A line still running after this is stopped, and that is a fault: with these operands every
    // form ends at once.
    static constexpr std::chrono::milliseconds Run_Cap{2000};
    // The cap in force: a sweep that compares two ways of typing a line, not whether it ends,
    // stops a long one sooner.
    std::chrono::milliseconds run_cap_ = Run_Cap;
    // The memory that no start line fills.
    static constexpr int32_t Empty_Memory = 9;

    void SetUp() override {
        Command_Session::SetUp();
        Help_Forms::Prepare(work.Path());
        for (const auto& entry : std::filesystem::directory_iterator(work.Path())) prepared_.insert(entry.path());
    }

    // The working directory as Prepare left it: a file that a form wrote ("save nan" writes
    // nan.orv) would otherwise be the scale file that a later form reads.
    void Tidy() {
        std::filesystem::current_path(work.Path());
        std::vector<std::filesystem::path> written;
        for (const auto& entry : std::filesystem::directory_iterator(work.Path()))
            if (!prepared_.count(entry.path())) written.push_back(entry.path());
        for (const auto& path : written) std::filesystem::remove_all(path);
    }

    void Start() {
        Help_Forms::Reset_State();
        // The same random numbers for every line: a line typed twice makes the same scales.
        Random_Numbers::Reset_With_Seed(1);
        Run(Help_Forms::Start_Lines());
    }

    struct Outcome {
        Command_Code parsed;
        std::vector<std::string> statuses;
        bool failed = false;
        bool stopped = false;  // still running at Run_Cap
        int32_t bad_slot = -1;  // a slot left with a pitch that is no finite ratio
        std::vector<std::string> before, after;
        std::string output;  // what the line wrote in the output view
    };

    Outcome Type(const std::string& line) {
        Outcome o;
        Scale_User_Command::Cancel_Prompt();
        o.parsed = Scale_User_Command::Parse_Line(Text_View(line), false);
        if (!Command_Codes::Is_Command(o.parsed)) return o;
        // What earlier lines wrote is of no use here, and each Run reads it whole.
        capture.Clear_Output();
        Start();
        o.before = Slot_Images();
        const auto started = std::chrono::steady_clock::now();
        bool stopped = false;
        Control_C::Set_Event_Pump([this, &stopped, started] {
            if (std::chrono::steady_clock::now() - started > run_cap_) {
                stopped = true;
                Control_C::Request_Break();
            }
        });
        watchdog_.Begin(line);
        o.statuses = Run(std::vector<std::string>{line});
        watchdog_.End();
        Control_C::Set_Event_Pump(nullptr);
        o.stopped = stopped;
        o.failed = Scale_Callbacks::Command_Failed || Scale_Callbacks::Command_Cancelled;
        o.output = Output();
        o.after = Slot_Images();
        o.bad_slot = Slot_With_Bad_Pitch();
        Scale_User_Command::Cancel_Prompt();
        Tidy();
        ++lines_typed_;
        return o;
    }

    static std::string Said(const Outcome& o) {
        std::string said;
        for (const std::string& s : o.statuses) said += " | " + s;
        return said;
    }
    static bool Internal(const Outcome& o) {
        for (const std::string& s : o.statuses)
            if (s.starts_with("Unexpected error")) return true;
        return false;
    }

    // The form's value of parameter I: the kind's value, "1" for a word whose kind the list does
    // not name.
    static std::string Value(const Help_Forms::Form& form, size_t i) {
        const std::string value = Help_Forms::Value_Of(form.Parameters[i].Word, form.Command);
        return value.empty() ? "1" : value;
    }
    // The form typed with Operand as parameter I, the values of the form before it, and after it
    // the values of the parameters it needs.
    static std::string Line_With(const Help_Forms::Form& form, size_t i, const std::string& operand) {
        std::string line;
        for (char c : form.Command) line += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t count = std::max(i + 1, form.Required());
        for (size_t j = 0; j < count; ++j) line += (form.Command == "@" ? "" : " ") + (j == i ? operand : Value(form, j));
        return line;
    }

    // The empty memory as each operand that names a scale; a summary line.
    std::string Sweep_Empty_Memory() {
        const auto started = std::chrono::steady_clock::now();
        if (Scale_Desktop::Scale_Count() < Empty_Memory)
            faults_.push_back("only " + std::to_string(Scale_Desktop::Scale_Count()) + " scale memories");
        std::set<std::string> verbs;
        int forms = 0, operands = 0, refused = 0, targets = 0, meaningful = 0;
        for (const Help_Forms::Form& form : Help_Forms::All()) {
            if (form.Verb() == "exit") continue;
            verbs.insert(form.Verb());
            bool counted = false;
            for (size_t i = 0; i < form.Parameters.size(); ++i) {
                if (!Names_A_Scale(form.Parameters[i].Word)) continue;
                if (!counted) ++forms;
                counted = true;
                const std::string line = Line_With(form, i, std::to_string(Empty_Memory));
                const Outcome o = Type(line);
                if (!Command_Codes::Is_Command(o.parsed)) {
                    faults_.push_back(form.Command + ": \"" + line + "\" is " + std::string(Command_Codes::Image(o.parsed)));
                    continue;
                }
                ++operands;
                const std::string at = form.Command + ": \"" + line + "\" (memory " + std::to_string(Empty_Memory) +
                                       " empty)";
                if (Internal(o)) {
                    faults_.push_back(at + " answers" + Said(o));
                    continue;
                }
                if (o.stopped) {
                    faults_.push_back(at + " runs past the cap");
                    continue;
                }
                // The slots other than the empty memory.
                bool others_changed = false;
                for (size_t k = 0; k < o.before.size(); ++k)
                    if (static_cast<int32_t>(k) != Empty_Memory && o.before[k] != o.after[k]) others_changed = true;
                const bool memory_filled = o.after[Empty_Memory] != o.before[Empty_Memory];
                if (Empty_Is_Meaningful().count(form.Command) || Empty_Is_Meaningful().count(form.Command.substr(0, form.Command.find('/')))) {
                    ++meaningful;
                    continue;
                }
                if (o.failed) {
                    if (others_changed) faults_.push_back(at + " fails" + Said(o) + " but changes a scale");
                    else if (o.statuses.empty() || o.statuses.back().empty())
                        faults_.push_back(at + " fails without a message");
                    else
                        ++refused;
                    continue;
                }
                if (memory_filled && !others_changed) {
                    ++targets;
                    continue;
                }
                faults_.push_back(at + (others_changed ? " changes a scale" : " answers as if it held a scale") +
                                  " with success" + Said(o));
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char summary[300];
        std::snprintf(summary, sizeof summary,
                      "%zu verbs, %d forms with %d scale operands: %d refused, %d wrote into the memory, %d give an "
                      "empty memory a meaning; %d lines in %.1f s",
                      verbs.size(), forms, operands, refused, targets, meaningful, lines_typed_, seconds);
        return summary;
    }

    // Bad as every parameter of every form; a summary line. A list parameter need not refuse Bad
    // unless Lists_Refuse.
    std::string Sweep_Number(const std::string& bad, bool must_refuse, bool lists_refuse = true) {
        const auto started = std::chrono::steady_clock::now();
        std::set<std::string> verbs;
        int forms = 0, parameters = 0, numeric = 0, refused = 0;
        const std::string shown = bad.size() > 20 ? bad.substr(0, 8) + "...(" + std::to_string(bad.size()) + " digits)" : bad;
        for (const Help_Forms::Form& form : Help_Forms::All()) {
            if (form.Verb() == "exit") continue;
            verbs.insert(form.Verb());
            if (!form.Parameters.empty()) ++forms;
            for (size_t i = 0; i < form.Parameters.size(); ++i) {
                const std::string line = Line_With(form, i, bad);
                const Outcome o = Type(line);
                ++parameters;
                if (!Command_Codes::Is_Command(o.parsed)) {
                    ++refused;
                    continue;
                }
                std::string at = form.Command + ": \"" + line + "\"";
                if (at.size() > 200) at = form.Command + ": \"" + Line_With(form, i, shown) + "\"";
                if (Internal(o)) faults_.push_back(at + " answers" + Said(o));
                if (o.stopped && !Lists_Until_Stopped(form.Command)) faults_.push_back(at + " runs past the cap");
                if (o.bad_slot >= 0)
                    faults_.push_back(at + " leaves a pitch that is no finite ratio in slot " + std::to_string(o.bad_slot));
                // A scale operand that is no memory number is the name of a scale file.
                const std::string& word = form.Parameters[i].Word;
                const std::string value = Help_Forms::Value_Of(word, form.Command);
                const bool is_numeric = !Names_A_Scale(word) && Is_Numeric(value) &&
                                        (lists_refuse || (!Is_List(value) && !Reads_A_List().count(form.Command)));
                if (is_numeric) ++numeric;
                if (o.failed) {
                    ++refused;
                } else if (must_refuse && is_numeric && !Text_Is_Meaningful().count(form.Command)) {
                    faults_.push_back(at + " takes " + shown + " as a " + form.Parameters[i].Word + Said(o));
                }
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char summary[300];
        std::snprintf(summary, sizeof summary,
                      "%zu verbs, %d forms: %s as %d parameters (%d of a numeric kind), %d refused; %d lines in %.1f s",
                      verbs.size(), forms, shown.c_str(), parameters, numeric, refused, lines_typed_, seconds);
        return summary;
    }

    // Value, unquoted and in double quotes, as every parameter of every form: both lines must
    // give the same; a summary line.
    std::string Sweep_Quoted(const std::string& value) {
        const auto started = std::chrono::steady_clock::now();
        std::set<std::string> verbs;
        int forms = 0, parameters = 0, commands = 0;
        const std::string quoted = "\"" + value + "\"";
        run_cap_ = std::chrono::milliseconds(250);
        for (const Help_Forms::Form& form : Help_Forms::All()) {
            if (form.Verb() == "exit") continue;
            verbs.insert(form.Verb());
            if (!form.Parameters.empty()) ++forms;
            for (size_t i = 0; i < form.Parameters.size(); ++i) {
                const std::string plain_line = Line_With(form, i, value), quoted_line = Line_With(form, i, quoted);
                Outcome plain = Type(plain_line);
                Outcome in_quotes = Type(quoted_line);
                // A line that the short cap stopped one way and not the other ran near the cap:
                // both are typed again with the whole cap, which tells them apart by what they
                // do, not by the machine's load.
                if (plain.stopped != in_quotes.stopped) {
                    run_cap_ = Run_Cap;
                    plain = Type(plain_line);
                    in_quotes = Type(quoted_line);
                    run_cap_ = std::chrono::milliseconds(250);
                }
                ++parameters;
                commands += Command_Codes::Is_Command(plain.parsed);
                const std::string at = form.Command + ": \"" + quoted_line + "\" against \"" + plain_line + "\"";
                if (in_quotes.parsed != plain.parsed) {
                    faults_.push_back(at + " parses as " + std::string(Command_Codes::Image(in_quotes.parsed)) + ", not " +
                                      std::string(Command_Codes::Image(plain.parsed)));
                    continue;
                }
                if (!Command_Codes::Is_Command(plain.parsed)) continue;
                if (in_quotes.statuses != plain.statuses || in_quotes.failed != plain.failed)
                    faults_.push_back(at + " answers" + Said(in_quotes) + " (failed " + std::to_string(in_quotes.failed) +
                                      "), not" + Said(plain) + " (failed " + std::to_string(plain.failed) + ")");
                else if (in_quotes.after != plain.after && !plain.stopped && !in_quotes.stopped)
                    faults_.push_back(at + " leaves other scales");
                else if (in_quotes.output != plain.output && !plain.stopped && !in_quotes.stopped &&
                         !Output_Varies().count(form.Command))
                    faults_.push_back(at + " writes other output: \"" + in_quotes.output.substr(0, 160) + "\", not \"" +
                                      plain.output.substr(0, 160) + "\"");
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char summary[300];
        std::snprintf(summary, sizeof summary,
                      "%zu verbs, %d forms: %s and %s as %d parameters (%d lines commands); %d lines in %.1f s",
                      verbs.size(), forms, value.c_str(), quoted.c_str(), parameters, commands, lines_typed_, seconds);
        return summary;
    }

    std::vector<std::string> faults_;
    std::set<std::filesystem::path> prepared_;
    int lines_typed_ = 0;
    Watchdog watchdog_{std::chrono::seconds(30)};
};

// The child's exit: its faults on the standard error, one a line, and status 1 when there are any.
[[noreturn]] void Exit_With(const std::vector<std::string>& faults, const std::string& summary) {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::fprintf(stderr, "%zu faults; %s\n", faults.size(), summary.c_str());
    std::fflush(stderr);
    std::_Exit(faults.empty() ? 0 : 1);
}

TEST_F(Operand_Sweep, AnEmptyScaleMemoryIsRefusedAndChangesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Exit_With(faults_, Sweep_Empty_Memory()), ::testing::ExitedWithCode(0), "0 faults; 10[0-9] verbs");
}

#define NUMBER_SWEEP(Name, bad, must_refuse)                                                              \
    TEST_F(Operand_Sweep, Name) {                                                                         \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                                   \
        EXPECT_EXIT(Exit_With(faults_, Sweep_Number(bad, must_refuse)), ::testing::ExitedWithCode(0),     \
                    "0 faults; 10[0-9] verbs");                                                           \
    }

NUMBER_SWEEP(NanIsRefusedAtOnce, "nan", true)
NUMBER_SWEEP(InfinityIsRefusedAtOnce, "inf", true)
NUMBER_SWEEP(NegativeInfinityIsRefusedAtOnce, "-inf", true)
NUMBER_SWEEP(AValueBeyondADoubleIsRefusedAtOnce, "1e309", true)
NUMBER_SWEEP(MinusOneEndsAtOnce, "-1", false)
NUMBER_SWEEP(AWordOfTenThousandDigitsEndsAtOnce, std::string(10000, '7'), false)

#define PARTLY_NUMBER_SWEEP(Name, bad, lists_refuse)                                                       \
    TEST_F(Operand_Sweep, Name) {                                                                         \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                                   \
        EXPECT_EXIT(Exit_With(faults_, Sweep_Number(bad, true, lists_refuse)), ::testing::ExitedWithCode(0), \
                    "0 faults; 10[0-9] verbs");                                                           \
    }

PARTLY_NUMBER_SWEEP(ADecimalCommaIsNoPointInANumber, "2,5", false)
PARTLY_NUMBER_SWEEP(LettersAfterTheDigitsAreNoNumber, "12abc", true)
PARTLY_NUMBER_SWEEP(AnExponentWithoutDigitsIsNoNumber, "1.5e", true)

#define QUOTED_SWEEP(Name, value)                                                                           \
    TEST_F(Operand_Sweep, Name) {                                                                           \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                                     \
        EXPECT_EXIT(Exit_With(faults_, Sweep_Quoted(value)), ::testing::ExitedWithCode(0), "0 faults; 10[0-9] verbs"); \
    }

QUOTED_SWEEP(AQuotedMinusOneIsMinusOne, "-1")
QUOTED_SWEEP(AQuotedSevenIsSeven, "7")

}  // namespace
