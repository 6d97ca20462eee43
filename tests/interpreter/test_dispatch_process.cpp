// The dispatcher: pre-actions, handler calls, parse results and the turning of failures into
// one-line messages in the status line.
#include <gtest/gtest.h>

#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/dispatch_table.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/model_hooks.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "support/capture_back_end.hpp"

using Command_Codes::Command_Code;
using Dispatch_Table::Pre_Action;

namespace {

// Sends single command codes to Scale_Callbacks::Process and compares what follows with
// expectations written out here: the status line, the three interpreter flags, the six change
// flags and the order of events. Serve installs a handler that logs its routine's name before
// running its body, and the undo hook logs into the same vector, so a snapshot taken too late
// shows up as a wrong order. Both groups of flags are globals shared by all tests, which is why
// the fixture clears the change flags on entry and exit and why tests raise or clear them before a
// run.
struct Flags {
    bool scale, mapping, frequency, channels, directory, notation;
    // Compares all six fields, so a test fails on a flag that changed without being expected as
    // well as on one that stayed put.
    bool operator==(const Flags&) const = default;
};

// Takes a snapshot of the globals. The initialisers are matched to the fields by position, so this
// list, Flags_Of and every Flags literal below must keep the order of the struct; a swapped pair
// of bools would still compile.
Flags Change_Flags() {
    return {Globals::Scale_Changed,   Globals::Mapping_Changed,   Globals::Frequency_Changed,
            Globals::Channels_Changed, Globals::Directory_Changed, Globals::Notation_Changed};
}

// Failure tests start from here because a flag that is already down cannot show that the
// dispatcher lowered it.
void Raise_All_Change_Flags() {
    Globals::Scale_Changed = Globals::Mapping_Changed = Globals::Frequency_Changed = true;
    Globals::Channels_Changed = Globals::Directory_Changed = Globals::Notation_Changed = true;
}

// A console that records, an empty registry, no change flags, and an undo hook that counts.
struct DispatchTest : ::testing::Test {
    Scale_Win_Interface::Capture_Back_End capture;
    // GoogleTest builds a new fixture for each test, so each one starts without handlers.
    // ACommandWithoutHandlerIsNotAvailable depends on this.
    Command_Registry::Scoped_Registry registry;
    std::vector<std::string> events;  // undo snapshots and handler calls, in order

    void SetUp() override {
        Globals::Clear_Change_Flags();
        Scale_Callbacks::Stop_On_Error = true;
        // The forced form gets a text of its own. The expectations below name only "undo", so a
        // forced snapshot by the dispatcher would fail them.
        Model_Hooks::Set_Save_For_Undo([this](bool force) { events.push_back(force ? "undo forced" : "undo"); });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and has to go before the fixture does; a later
        // snapshot would otherwise write into a destroyed vector.
        Model_Hooks::Set_Save_For_Undo(nullptr);
        Globals::Clear_Change_Flags();
        Scale_Callbacks::Stop_On_Error = true;
    }

    // The handler of a routine that runs Body.
    void Serve(const char* routine, std::function<void()> body) {
        // The name is logged first, so a body that throws still leaves its entry in events. The
        // lambda keeps the routine pointer, not a copy of the text, so callers must pass a string
        // that outlives the registration, such as a literal. Calling Serve again for a routine
        // replaces its body, which the loops below rely on. An empty body is skipped because
        // calling an empty std::function throws.
        Command_Registry::Register_Handler(routine, [this, routine, body](const Command_Registry::Handler_Arguments&) {
            events.push_back(routine);
            if (body) body();
        });
    }

    // The three texts differ so that the table test can tell which parameter reached which
    // argument position.
    void Run(Command_Code code) { Scale_Callbacks::Process(code, "p1", "p2", "p3"); }

    // The outcomes checked with it are success (false, false, false), a warning (false, true,
    // false), an error (true, true, false) and a cancellation (false, true, true). An error
    // therefore counts as a warning too, while a cancellation is not a failure.
    void Expect_Interpreter_Flags(bool failed, bool warned, bool cancelled) {
        EXPECT_EQ(Scale_Callbacks::Command_Failed, failed);
        EXPECT_EQ(Scale_Callbacks::Command_Warned, warned);
        EXPECT_EQ(Scale_Callbacks::Command_Cancelled, cancelled);
    }
};

// The expected change flags for each pre-action, written out by hand so that they don't depend on
// the dispatcher's own code. U and S raise the same flag; what separates them is the undo
// snapshot, which the table test checks through events. No pre-action raises the directory flag.
// There is no default label, so a compiler that checks enum switches can point out a new
// enumerator.
Flags Flags_Of(Pre_Action kind) {
    switch (kind) {
        case Pre_Action::U: return {true, false, false, false, false, false};
        case Pre_Action::S: return {true, false, false, false, false, false};
        case Pre_Action::M: return {false, true, false, false, false, false};
        case Pre_Action::N: return {false, false, false, false, false, true};
        case Pre_Action::NF: return {false, false, true, false, false, true};
        case Pre_Action::UNF: return {true, false, true, false, false, true};
        case Pre_Action::C: return {false, false, false, true, false, false};
        case Pre_Action::None: break;
    }
    return {false, false, false, false, false, false};
}

}  // namespace

// Walks the dispatch table twice: first to register a recorder for each routine, then to run each
// code and compare events, arguments and flags with its entry. A code added to the table is
// covered without a change here, unless it brings a new pre-action.
TEST_F(DispatchTest, EveryCodeRunsItsPreActionThenItsHandler) {
    // A recording routine for every routine of the table.
    std::vector<std::string> arguments;
    // Holds the routine names already registered. The table may name one routine for several
    // codes, and insert(...).second is false from the second time on.
    std::set<std::string> done;
    for (const auto& e : Dispatch_Table::Entries()) {
        std::string routine(e.routine);
        if (e.kind == Dispatch_Table::Routine_Kind::Handler && done.insert(routine).second) {
            Command_Registry::Register_Handler(routine, [this, routine, &arguments](const auto& a) {
                events.push_back(routine);
                for (size_t i = 0; i < a.Count(); ++i) {
                    const auto& v = a[i];
                    // Each argument becomes a text so that one vector can hold them all. The
                    // spellings "True" and "False" and the decimal form of a long must match what
                    // Dispatch_Table::Image gives for the table's constants, because the two are
                    // compared below.
                    if (auto* s = std::get_if<std::string>(&v)) arguments.push_back(*s);
                    else if (auto* n = std::get_if<long>(&v)) arguments.push_back(std::to_string(*n));
                    else if (auto* b = std::get_if<bool>(&v)) arguments.push_back(*b ? "True" : "False");
                    else arguments.push_back("code");
                }
            });
        } else if (e.kind == Dispatch_Table::Routine_Kind::Setting) {
            // The guard covers the reader alone, since codes may share a reader. The store is
            // registered by code and has to be set for every Setting entry.
            if (done.insert(routine).second)
                Command_Registry::Register_Reader(routine, [this, routine, &arguments](const std::string& p) {
                    events.push_back(routine);
                    arguments.push_back(p);
                    // The value is arbitrary: the store ignores it and only logs that it ran after
                    // the reader.
                    return Command_Registry::Setting_Value(1.5);
                });
            Command_Registry::Register_Setting(e.code, [this](const auto&) { events.push_back("stored"); });
        }
    }
    // Stops the test if a command is still without a routine; such a code would end in "Command
    // not available" and fail most of the checks in the loop.
    ASSERT_TRUE(Command_Registry::Unavailable_Commands().empty());

    for (const auto& e : Dispatch_Table::Entries()) {
        std::string literal(Command_Codes::Image(e.code));
        Globals::Clear_Change_Flags();
        events.clear();
        arguments.clear();
        // Raised on purpose: finding all three down afterwards proves that Process itself clears
        // them, even for a code without a routine.
        Scale_Callbacks::Command_Failed = Scale_Callbacks::Command_Warned = Scale_Callbacks::Command_Cancelled = true;
        Run(e.code);
        Expect_Interpreter_Flags(false, false, false);
        if (e.kind == Dispatch_Table::Routine_Kind::None) {
            // SHOW_SCALE_MIDI_LINE: only the interpreter flags are cleared.
            EXPECT_TRUE(events.empty()) << literal;
            EXPECT_EQ(Change_Flags(), Flags_Of(Pre_Action::None)) << literal;
            continue;
        }
        EXPECT_EQ(Change_Flags(), Flags_Of(e.pre_action)) << literal;
        std::vector<std::string> expected_events;
        // Only these two kinds take a snapshot, and it must come before the handler alters
        // anything. A Setting entry of kind U, for instance, would give "undo", the reader's name,
        // "stored".
        if (e.pre_action == Pre_Action::U || e.pre_action == Pre_Action::UNF) expected_events.push_back("undo");
        expected_events.push_back(std::string(e.routine));
        if (e.kind == Dispatch_Table::Routine_Kind::Setting) expected_events.push_back("stored");
        EXPECT_EQ(events, expected_events) << literal;
        // The arguments in the table's order: parameters by number, constants as written.
        std::vector<std::string> expected_arguments;
        for (const auto& a : e.arguments) {
            switch (a.source) {
                // Parameter number 2 is expected as "p2", the second text that Run passes.
                case Dispatch_Table::Argument::Source::Parameter: expected_arguments.push_back("p" + std::to_string(a.number)); break;
                case Dispatch_Table::Argument::Source::Text: expected_arguments.push_back(std::string(a.text)); break;
                // Both sides write a code as the same word, so its position in the list is what
                // gets compared.
                case Dispatch_Table::Argument::Source::Code: expected_arguments.push_back("code"); break;
                default: expected_arguments.push_back(Dispatch_Table::Image(a)); break;
            }
        }
        EXPECT_EQ(arguments, expected_arguments) << literal;
        EXPECT_EQ(capture.Status(), "") << literal;
    }
}

// Parse results arrive as command codes like any other, but need no handler: nothing is registered
// in this test.
TEST_F(DispatchTest, ParseResultsAreReportedWithTheirMessages) {
    struct Case {
        Command_Code code;
        const char* message;
        // True for four of the thirteen codes: those for an ambiguous, illegal or missing
        // parameter and for an illegal keyword. No other change flag is touched by a parse result.
        bool clears_scale_changed;
    };
    const Case cases[] = {
        {Command_Code::AMBIGUOUS_COMMAND, "Ambiguous command", false},
        {Command_Code::AMBIGUOUS_PARAMETER, "Ambiguous parameter", true},
        {Command_Code::AMBIGUOUS_QUALIFIER, "Ambiguous qualifier", false},
        {Command_Code::COMBINATION_OF_PARAMETERS_NOT_ALLOWED, "Combination of parameters not allowed", false},
        {Command_Code::COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED,
         "Combination of parameter and qualifier not allowed", false},
        {Command_Code::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED, "Combination of qualifiers not allowed", false},
        {Command_Code::ILLEGAL_OPTION, "Illegal keyword", true},
        {Command_Code::ILLEGAL_PARAMETER, "Illegal parameter", true},
        {Command_Code::ILLEGAL_QUALIFIER, "Illegal qualifier", false},
        {Command_Code::MISSING_PARAMETER, "Missing parameter", true},
        {Command_Code::MISSING_QUALIFIER, "Missing qualifier", false},
        {Command_Code::UNKNOWN_COMMAND, "Unknown command", false},
        {Command_Code::WRONG_COMMAND_SYNTAX, "Wrong command syntax", false},
    };
    for (const auto& c : cases) {
        capture.Advance(std::chrono::seconds(1));  // an old error may be cleared
        Raise_All_Change_Flags();
        Run(c.code);
        EXPECT_EQ(capture.Status(), c.message);
        EXPECT_TRUE(capture.Status_Is_Error()) << c.message;
        EXPECT_TRUE(capture.Error_Image_Shown()) << c.message;
        Expect_Interpreter_Flags(true, true, false);
        // For MISSING_PARAMETER this gives {false, true, true, true, true, true}; for
        // MISSING_QUALIFIER all six stay true.
        Flags expected{!c.clears_scale_changed, true, true, true, true, true};
        EXPECT_EQ(Change_Flags(), expected) << c.message;
    }
    EXPECT_TRUE(capture.Red_Lines().empty());  // nothing goes into the output view

    // INCOMPLETE_COMMAND: the parser has asked for the parameter; nothing happens.
    capture.Advance(std::chrono::seconds(1));
    // The last case of the loop left its error on the status line; without this the check for an
    // empty status could not show that INCOMPLETE_COMMAND writes nothing.
    Scale_Win_Interface::Clear_Status();
    Raise_All_Change_Flags();
    Run(Command_Code::INCOMPLETE_COMMAND);
    EXPECT_EQ(capture.Status(), "");
    Expect_Interpreter_Flags(false, false, false);
    EXPECT_EQ(Change_Flags(), (Flags{true, true, true, true, true, true}));

    // CANCELLED: a cancellation, in the normal colours.
    Run(Command_Code::CANCELLED);
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_FALSE(capture.Status_Is_Error());
    Expect_Interpreter_Flags(false, true, true);
}

// One handler throws each name in turn, and the full name decides both message and flags. The part
// before the dot matters: SCALE_BOUNDED.OVERFLOW, LINTEMPS.OVERFLOW and NOTE_MAP.OVERFLOW have
// three different messages.
TEST_F(DispatchTest, NamedFailuresBecomeTheirMessagesAndLowerTheirFlags) {
    struct Case {
        const char* name;
        const char* message;
        Flags left;  // of six raised flags, those still raised
    };
    const Flags none_lowered{true, true, true, true, true, true};
    const Flags scale_lowered{false, true, true, true, true, true};
    const Flags mapping_lowered{true, false, true, true, true, true};
    // Named, like the two above, after what is lowered: five flags go down and the directory flag
    // alone stays up. A handler's "Illegal parameter" thus lowers more than the parse result with
    // the same text, which lowers the scale flag only.
    const Flags all_but_directory{false, false, false, false, true, false};
    const Case cases[] = {
        {"SCALE_BOUNDED.OVERFLOW", "Overflow in scale size", none_lowered},
        {"PERSIST_EXCEPTIONS.OPEN_ERROR", "File not found", none_lowered},
        {"SCALE_DIR.FILE_ERROR", "Error reading or writing file", none_lowered},
        {"PERSIST_EXCEPTIONS.DISK_ERROR", "Error reading or writing file", none_lowered},
        {"END_ERROR", "Error in file format", none_lowered},
        {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA", "Error in file format", none_lowered},
        {"SCALE_CALLBACKS.SCALE_EMPTY_ERROR", "Scale is empty", scale_lowered},
        {"SCALE_BOUNDED.POSITION_ERROR", "Illegal position", scale_lowered},
        {"LENGTH_ERROR", "Invalid argument for operation", mapping_lowered},
        {"SCALE_FUNCTIONS.ARGUMENT_ERROR", "Invalid argument for operation", mapping_lowered},
        {"HARMONICITY.ARGUMENT_ERROR", "Invalid argument for operation", mapping_lowered},
        {"MATH_EXCEPTIONS.ARGUMENT_ERROR", "Invalid argument for operation", mapping_lowered},
        {"MAKE_SCALE.ARGUMENT_ERROR", "Invalid argument for operation", mapping_lowered},
        {"SCALE_UTILITIES.ARGUMENT_ERROR", "Invalid argument for operation", mapping_lowered},
        {"MATH_EXCEPTIONS.COMPUTE_ERROR", "Computation error", none_lowered},
        {"PITCH_CALCULATOR.SYNTAX_ERROR", "Syntax error in expression", none_lowered},
        {"LINTEMPS.OVERFLOW", "Too many entries in file", none_lowered},
        {"MAKE_SCALE.ILLEGAL_GENERATOR", "Illegal generator value", scale_lowered},
        {"MAKE_SCALE.ILLEGAL_PATTERN", "Illegal pattern", scale_lowered},
        {"MAKE_SCALE.MODE_NOT_FOUND", "No mode was found", none_lowered},
        {"MAKE_SCALE.WRONG_MODE_SIZE", "Scale and mode size are unequal", none_lowered},
        {"DATA_ERROR", "Illegal parameter", all_but_directory},
        {"MATH_EXCEPTIONS.LEXICAL_ERROR", "Illegal parameter", all_but_directory},
        {"LONG_FLOAT_UTILITIES.LEXICAL_ERROR", "Illegal parameter", all_but_directory},
        {"SCALE_DESKTOP.PARAMETER_ERROR", "Illegal parameter", all_but_directory},
        {"SCALE_DESKTOP.PITCH_NO_ERROR", "Pitch memory does not exist", none_lowered},
        {"PITCH_NOTATIONS.NO_NOTATION", "Notation system does not exist", none_lowered},
        {"SCALE_DESKTOP.SCALE_NO_ERROR", "Scale does not exist", none_lowered},
        {"NOTE_MAP.OVERFLOW", "Overflow in map size", none_lowered},
    };
    std::string failing;
    Serve("Scale_Callbacks.Do_Echo_Line", [&] {
        Scale_Win_Interface::Begin_Output(false);  // a unit left open by the failing handler
        // The handler reads failing by reference when it is called, so a single registration
        // serves the whole table. The detail "unit:1" must not reach the user; the exact
        // comparison of the status below would catch it.
        throw Orvel_Error(failing, "unit:1");
    });
    for (const auto& c : cases) {
        failing = c.name;
        capture.Advance(std::chrono::seconds(1));
        // With everything raised beforehand, the command's own pre-action can add nothing, and
        // what is missing afterwards was lowered by the failure.
        Raise_All_Change_Flags();
        Run(Command_Code::ECHO);
        EXPECT_EQ(capture.Status(), c.message) << c.name;
        EXPECT_TRUE(capture.Status_Is_Error()) << c.name;
        Expect_Interpreter_Flags(true, true, false);
        EXPECT_EQ(Change_Flags(), c.left) << c.name;
    }
    // Holds although each failing handler left an output unit open: the error text goes to the
    // status line, not into that unit.
    EXPECT_TRUE(capture.Red_Lines().empty());
}

// An overflow lowers no flag, so the one raised by APPEND's pre-action survives the failure, and
// the snapshot taken before the handler is neither dropped nor repeated.
TEST_F(DispatchTest, FailureAfterTheUndoSnapshotKeepsTheSnapshotAndTheScaleFlag) {
    Serve("Scale_Callbacks.Do_Append", [] { throw Orvel_Error("SCALE_BOUNDED.OVERFLOW", "scale_bounded:1"); });
    Run(Command_Code::APPEND);
    EXPECT_EQ(capture.Status(), "Overflow in scale size");
    EXPECT_EQ(events, (std::vector<std::string>{"undo", "Scale_Callbacks.Do_Append"}));
    EXPECT_TRUE(Globals::Scale_Changed);

    // SET FREQUENCY raised Notation_Changed and Frequency_Changed; an illegal parameter lowers both.
    Serve("Scale_Desktop.Set_Frequency", [] { throw Orvel_Error("SCALE_DESKTOP.PARAMETER_ERROR", "scale_desktop:1"); });
    // Removes the scale flag left by APPEND, so that the next run starts with nothing raised but
    // what SET FREQUENCY raises itself.
    Globals::Clear_Change_Flags();
    Run(Command_Code::SET_FREQUENCY);
    EXPECT_EQ(capture.Status(), "Illegal parameter");
    EXPECT_FALSE(Globals::Notation_Changed);
    EXPECT_FALSE(Globals::Frequency_Changed);
}

TEST_F(DispatchTest, CancellationIsReportedInTheNormalColours) {
    // Two failure names with one outcome; neither may fall through to the "Unexpected error" text
    // used for names without a message.
    for (const char* name : {"CONTROL_C.CONTROL_C", "SCALE_WIN_INTERFACE.CANCELLED"}) {
        Serve("Scale_Callbacks.Do_Echo_Line", [name] { throw Orvel_Error(name, ""); });
        capture.Advance(std::chrono::seconds(1));
        Run(Command_Code::ECHO);
        EXPECT_EQ(capture.Status(), "Cancelled") << name;
        EXPECT_FALSE(capture.Status_Is_Error()) << name;
        Expect_Interpreter_Flags(false, true, true);
    }
    // The console's own exception type, as the pager raises it.
    Serve("Scale_Callbacks.Do_Echo_Line", [] { throw Scale_Win_Interface::Cancelled(); });
    // This exception has its own type instead of a name in an Orvel_Error, yet must end with the
    // same text and flags.
    Run(Command_Code::ECHO);
    EXPECT_EQ(capture.Status(), "Cancelled");
    Expect_Interpreter_Flags(false, true, true);
}

TEST_F(DispatchTest, ErrorWasHandledAddsNoSecondMessage) {
    Serve("Scale_Callbacks.Do_Load", [] {
        Scale_Callbacks::Report_Error("Scale file not found: ", "pelog.orv");
        throw Scale_Callbacks::Error_Was_Handled();
    });
    Run(Command_Code::LOAD);
    EXPECT_EQ(capture.Status(), "Scale file not found: pelog.orv");
    // The history, unlike the current status, would also reveal the same text written twice.
    EXPECT_EQ(capture.Status_History(), (std::vector<std::string>{"Scale file not found: pelog.orv"}));
    Expect_Interpreter_Flags(true, true, false);
}

TEST_F(DispatchTest, EveryOtherExceptionIsAOneLineErrorAndTheProgramGoesOn) {
    struct Case {
        std::function<void()> raise;
        const char* status;
    };
    // A named error shows its name, with the detail in brackets if there is one; a standard
    // exception shows what(); a thrown int has no text to show. std::bad_alloc derives from
    // std::exception, so it must be recognised before the general case to get its own message.
    const Case cases[] = {
        {[] { throw CONSTRAINT_ERROR("rational_math_lib:144"); }, "Unexpected error: CONSTRAINT_ERROR (rational_math_lib:144)"},
        {[] { throw Orvel_Error("MIDI_IO.NO_SUCCESS", ""); }, "Unexpected error: MIDI_IO.NO_SUCCESS"},
        {[] { throw std::out_of_range("vector::at"); }, "Unexpected error: vector::at"},
        {[] { throw 42; }, "Unexpected error: unknown exception"},
        {[] { throw std::bad_alloc(); }, "Not enough memory to do operation"},
    };
    for (const auto& c : cases) {
        Serve("Scale_Callbacks.Do_Echo_Line", c.raise);
        capture.Advance(std::chrono::seconds(1));
        Raise_All_Change_Flags();
        EXPECT_NO_THROW(Run(Command_Code::ECHO));
        EXPECT_EQ(capture.Status(), c.status);
        EXPECT_TRUE(capture.Status_Is_Error());
        Expect_Interpreter_Flags(true, true, false);
        // An unexpected exception says nothing about what was changed, and all flags stay raised.
        EXPECT_EQ(Change_Flags(), (Flags{true, true, true, true, true, true}));
    }
}

TEST_F(DispatchTest, TheEndOfACommandFileReachesItsRunner) {
    Serve("Scale_Callbacks.Do_Input", [] { throw Scale_Win_Interface::End_Of_File(); });
    // End_Of_File is the exception that Process does not turn into a status message: it must leave
    // Process for the code that reads the command file to see it.
    EXPECT_THROW(Run(Command_Code::INPUT), Scale_Win_Interface::End_Of_File);
}

TEST_F(DispatchTest, ACommandWithoutHandlerIsNotAvailable) {
    Run(Command_Code::EQUALTEMP);
    EXPECT_EQ(capture.Status(), "Command not available");
    EXPECT_TRUE(capture.Status_Is_Error());
    // Reported as a failure like any other, although no handler ran.
    Expect_Interpreter_Flags(true, true, false);
    // Neither the undo snapshot nor a change flag for a command that cannot run.
    EXPECT_TRUE(events.empty());
    // SetUp cleared the flags, so one raised here would come from the pre-action. The handler must
    // therefore be looked up before the pre-action is carried out.
    EXPECT_EQ(Change_Flags(), Flags_Of(Pre_Action::None));
}

TEST_F(DispatchTest, WarningsNeverCountAsFailures) {
    // The handler returns normally after its warning, and Process must neither clear the warned
    // flag on the way out nor turn it into a failure.
    Serve("Scale_Callbacks.Do_Permute", [] { Scale_Callbacks::Report_Warning("No more permutations"); });
    Run(Command_Code::PERMUTE);
    EXPECT_EQ(capture.Status(), "No more permutations");
    EXPECT_FALSE(capture.Status_Is_Error());
    Expect_Interpreter_Flags(false, true, false);
}

// Process clears the interpreter flags when it starts and does not restore them for an outer
// command. Here they go from all false to (true, true, false) after ECHO and back to all false
// after SHOW_VERSION, and EXTERNAL leaves them so. A runner that wants to know about a failure has
// to look after each inner command.
TEST_F(DispatchTest, AfterANestedCommandTheFlagsDescribeTheLastInnerCommand) {
    // An outer command runs two inner ones; the first fails, the second succeeds.
    Serve("Scale_Callbacks.Do_Echo_Line", [] { throw Orvel_Error("MATH_EXCEPTIONS.COMPUTE_ERROR", ""); });
    Serve("Scale_Callbacks.Do_Show_Version", [] {});
    Serve("Scale_Callbacks.Do_Cmd_File", [this] {
        Run(Command_Code::ECHO);
        EXPECT_TRUE(Scale_Callbacks::Command_Failed);
        Run(Command_Code::SHOW_VERSION);
    });
    Run(Command_Code::EXTERNAL);
    Expect_Interpreter_Flags(false, false, false);
    // The message outlives the flags: a later command that succeeds in silence does not wipe it.
    EXPECT_EQ(capture.Status(), "Computation error");
}

TEST_F(DispatchTest, QueuedAnswersDoNotOutliveTheirCommand) {
    Serve("Scale_Callbacks.Do_Show_Version", [] {});
    // Nothing in this handler reads the queued line, so the count of zero afterwards shows that
    // Process drops leftovers; otherwise "7" would answer a question of some later command.
    Serve("Scale_Callbacks.Do_Input", [] { Scale_Win_Interface::Add_Deferred_Line("7"); });
    Run(Command_Code::INPUT);
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
}
