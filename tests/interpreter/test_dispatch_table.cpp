// The dispatch table: every command code reaches the routine, the arguments and the pre-action
// that the table gives it, and the registry calls exactly that routine with exactly those values.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "interpreter/command_registry.hpp"
#include "interpreter/dispatch_table.hpp"
#include "interpreter/dispatch_table_data.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "orvel_build_paths.h"

using Command_Codes::Command_Code;
using Dispatch_Table::Pre_Action;

namespace {

// Turns a command's literal into its code. EXPECT_TRUE records a failure without stopping, so
// value_or supplies ADD rather than reading an empty optional. A misspelt name in a test therefore
// shows up first as a failure carrying that name, and perhaps then as mismatches against ADD's
// entry.
Command_Code Code(const char* name) {
    auto code = Command_Codes::Value(name);
    EXPECT_TRUE(code.has_value()) << name;
    return code.value_or(Command_Code::ADD);
}

// Renders a command's table entry as the text of a call, so that routine, argument order and
// argument kinds are compared in a single string.
std::string Call_Of(const char* name) { return Dispatch_Table::Call_Image(Dispatch_Table::Entry_Of(Code(name))); }

}  // namespace

TEST(DispatchTable, OneEntryForEveryCommandInCodeOrder) {
    // Held by reference, and walked by index below, because the position in the table is itself
    // under test.
    const auto& entries = Dispatch_Table::Entries();
    // Fatal on purpose: the other tests' totals rest on this size. 422 U, 387 none and 55 listed
    // pre-actions make 864, and 863 commands plus the one without a handler make 864 again.
    ASSERT_EQ(entries.size(), 864u);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Table order is code order shifted by 15: entry 0 has position 15 and entry 863 has
        // position 878. A command added in the middle of the enumeration must take the same place
        // in the table.
        EXPECT_EQ(Command_Codes::Position(entries[i].code), static_cast<int>(i) + 15);
        // Every literal starts with its family's verb.
        std::string literal(Command_Codes::Image(entries[i].code));
        std::string verb(entries[i].verb);
        // rfind with start 0 can match at the beginning only, so this is a prefix test. The
        // underscore makes the verb end at a word boundary: SELECT_RANGE passes with verb SELECT,
        // while SELECTION would fail with it, since "SELECTION" does not begin with "SELECT_".
        EXPECT_TRUE(literal == verb || literal.rfind(verb + "_", 0) == 0) << literal << " in " << verb;
    }
    // A code that has no entry raises an error instead of giving a neighbouring or default entry.
    EXPECT_THROW(Dispatch_Table::Entry_Of(Command_Code::CANCELLED), CONSTRAINT_ERROR);
    EXPECT_EQ(Dispatch_Table::Entry_Of(Command_Code::SHOW_SCALE).verb, "SHOW");
    // SELECTION is a verb of its own although SELECT is a prefix of it. The next check shows the
    // other side, where the shorter verb is right.
    EXPECT_EQ(Dispatch_Table::Entry_Of(Command_Code::SELECTION).verb, "SELECTION");
    EXPECT_EQ(Dispatch_Table::Entry_Of(Command_Code::SELECT_RANGE).verb, "SELECT");
}

// An entry made when its code is first asked for is the one that the whole table holds, whichever
// is asked for first; its verb begins its code's name and its routine is the one its index names.
TEST(DispatchTable, EntriesMadeOneByOneAreThoseOfTheWholeTable) {
    // Two single entries are taken before this test asks for the whole table. References are kept,
    // not copies, because the comparisons below are of addresses.
    const Dispatch_Table::Entry& leave = Dispatch_Table::Entry_Of(Command_Code::LEAVE);
    const Dispatch_Table::Entry& last = Dispatch_Table::Entry_Of(Command_Code::VARY_LINEAR_GAUSSIAN);
    // Copying the result is harmless only as long as it is a view: the address checks below hold
    // because the copy still refers to the table's own entries. Were Entries to return a container
    // by value, its elements would be new objects and every address would differ.
    const auto entries = Dispatch_Table::Entries();
    // LEAVE has position 390, and the table begins at position 15, so its index is 375.
    EXPECT_EQ(&leave, &entries[390 - 15]);
    EXPECT_EQ(&last, &entries.back());
    std::map<size_t, std::string> routines;
    for (const auto& e : entries) {
        // Looking up an entry's own code must lead back to that same object, so a reference from
        // Entry_Of and one from Entries can be used for each other.
        EXPECT_EQ(&Dispatch_Table::Entry_Of(e.code), &e);
        EXPECT_EQ(Command_Codes::Image(e.code).substr(0, e.verb.size()), e.verb);
        // emplace leaves an existing pair alone, so the first entry with an index fixes the
        // routine's name and each later entry with that index is compared with it.
        auto [it, first] = routines.emplace(e.routine_index, std::string(e.routine));
        EXPECT_EQ(it->second, e.routine) << Command_Codes::Image(e.code);
    }
    // The number of different indexes met must be the full routine count, so no index lacks a
    // command. RoutineShapesAreThoseOfTheirEntries finds the same count by name, which makes index
    // and name one to one.
    EXPECT_EQ(routines.size(), Dispatch_Table::Routine_Count());
    EXPECT_EQ(leave.routine, "Scale_Callbacks.Do_Leave");
}

TEST(DispatchTable, PreActionsAreThoseOfThePreActionTable) {
    // The explicit lists of the pre-action table; every other command is U or none.
    const std::map<Pre_Action, std::set<std::string>> listed = {
        {Pre_Action::S, {"ASSIGN", "COPY", "COPY_RANDOM", "KEY_ALL", "MODE_KEY", "MODE_KEY_COMPLEMENT", "POP",
                         "PUSH", "SWAP", "UNDO"}},
        {Pre_Action::M, {"CLEAR_MAPPING", "COPY_FREQ_MAP", "KEY_MAPPING", "LOAD_MAPPING", "SET_ADJUSTMENT",
                         "SET_MAP_FREQ", "SET_MIDDLE", "UNIQUE_MAPPING"}},
        {Pre_Action::N, {"COPY_MAP_FREQ", "POP_ATTRIBUTE", "POP_MAXDIFF", "POP_NOTATION", "POP_OFFSET",
                         "POP_TOLERANCE", "SAVE", "SAVE_CENTS", "SAVE_CSV", "SAVE_KEEP_TEXT",
                         "SAVE_CENTS_KEEP_TEXT", "SAVE_EXCEL", "SET_ATTRIBUTE", "SET_DESCRIPTION",
                         "SET_DIFF_DEGREE", "SET_FIFTH", "SET_FIRST", "SET_HARMCONST", "SET_INT_FILE",
                         "SET_INT_STEPS", "SET_LT_PAR", "SET_MAXDIFF", "SET_NAME", "SET_NOTATION", "SET_OFFSET",
                         "SET_RECIPROCAL", "SET_TOLERANCE", "SET_SAGITTAL", "SET_SHOW_INDEX", "SET_STEP_UNIT",
                         "SET_UNIT", "SET_WEIGHTING"}},
        {Pre_Action::NF, {"POP_FREQUENCY", "SET_ELLIS", "SET_FREQUENCY"}},
        {Pre_Action::UNF, {"KEY_FREQUENCY"}},
        {Pre_Action::C, {"SET_EXCLUDE"}},
    };
    // operator[] starts a missing kind at zero, so a kind that no entry has is compared as 0
    // below.
    std::map<Pre_Action, int> count;
    for (const auto& e : Dispatch_Table::Entries()) {
        ++count[e.pre_action];
        std::string literal(Command_Codes::Image(e.code));
        // The equality works in both directions for every kind listed: a listed command must have
        // that kind, and a command with that kind must be listed. An entry moved from S to M fails
        // twice, once for each list.
        for (const auto& [kind, names] : listed)
            EXPECT_EQ(names.count(literal) == 1, e.pre_action == kind) << literal;
    }
    // The commands not listed divide into 422 and 387, together 809. The lists hold 10, 8, 32, 3,
    // 1 and 1 names, which is 55, and 809 + 55 gives the table's 864. A new command has to raise
    // one of these numbers.
    EXPECT_EQ(count[Pre_Action::U], 422);
    EXPECT_EQ(count[Pre_Action::None], 387);
    // Catches a misspelt name in the lists. It equals no literal, so the loop above never notices
    // it, but the list is then longer than the number of entries with that kind.
    for (const auto& [kind, names] : listed) EXPECT_EQ(count[kind], static_cast<int>(names.size()));

    // Codes that differ from their family.
    EXPECT_EQ(Dispatch_Table::Entry_Of(Command_Code::EQUALTEMP).pre_action, Pre_Action::U);
    // EQUALTEMP and EQUALTEMP_SCALE are U, while four other forms of the same verb, in the next
    // list, have no pre-action. The kind therefore cannot be derived from the verb.
    EXPECT_EQ(Dispatch_Table::Entry_Of(Command_Code::EQUALTEMP_SCALE).pre_action, Pre_Action::U);
    // Some of these sit beside commands that do have a pre-action: PUSH_ATTRIBUTE has none while
    // PUSH is S, POP_PITCH has none while POP is S, and the POLYNOMIAL_SOLVE forms have none while
    // POLYNOMIAL is U.
    for (const char* none : {"EQUALTEMP_DATA", "EQUALTEMP_SHORTDATA", "EQUALTEMP_MISFIT", "EQUALTEMP_VAL",
                             "POLYNOMIAL_SOLVE", "POLYNOMIAL_SOLVE_CENTS", "POLYNOMIAL_SOLVE_LOG",
                             "POLYNOMIAL_SOLVE_POWER", "PUSH_ATTRIBUTE", "POP_COMPDIFF", "POP_PITCH",
                             "CLEAR_COMMANDS", "CLEAR_SCREEN", "EMPTY_COMMAND", "LOAD_PITCH", "SWAP_PITCH"})
        EXPECT_EQ(Dispatch_Table::Entry_Of(Code(none)).pre_action, Pre_Action::None) << none;
    // The KEY family shows the widest spread: KEY, KEY_NEAREST and KEY_OFFSET are U, KEY_ALL is S,
    // KEY_MAPPING is M and KEY_FREQUENCY is UNF.
    for (const char* u : {"POLYNOMIAL", "POLYNOMIAL_SERIES_LOG", "LATTICE_LOAD", "KEY", "KEY_NEAREST", "KEY_OFFSET"})
        EXPECT_EQ(Dispatch_Table::Entry_Of(Code(u)).pre_action, Pre_Action::U) << u;
}

TEST(DispatchTable, SwitchWordsAreTrueExactlyForTheLiteralsThatHoldThem) {
    // Independent of the table's own reading: a switch word W is True for the literal L exactly
    // when "_W_" occurs in "_L_".
    Dispatch_Table::Data::With_Handlers([](std::span<const Dispatch_Table::Data::Handler_Line> lines) {
        // A line couples one routine and one argument text with all the codes that use them. The
        // text is split here by hand, so that an error in the table's own parser cannot hide
        // itself.
        for (const auto& line : lines) {
            std::vector<std::string> tokens;
            std::string args(line.arguments), token;
            // The added comma flushes the last token, which would otherwise stay in the buffer.
            // Blanks are dropped, so "P1, ALL" gives "P1" and "ALL". An empty argument text gives
            // one empty token, which the word test below rejects.
            for (char c : args + ",") {
                if (c == ',') {
                    tokens.push_back(token);
                    token.clear();
                } else if (c != ' ') {
                    token += c;
                }
            }
            for (size_t i = 0; i < tokens.size(); ++i) {
                const std::string& t = tokens[i];
                // A switch word is told by its capital first letter. Digits, quoted texts and the
                // lower-case "code" fail that test, and P1 to P3 are excluded by name because they
                // begin with a capital too.
                bool is_word = !t.empty() && t[0] >= 'A' && t[0] <= 'Z' && t != "P1" && t != "P2" && t != "P3";
                if (!is_word) continue;
                int true_count = 0;
                for (const auto& item : line.codes) {
                    // Underscores at both ends let the first and last words of a literal match
                    // like the inner ones, and only as whole words. ALL is found in
                    // "_DIFFERENCE_ALL_" but not in "_MERGE_", and a word SQUARE would not be
                    // found in "_ADD_MEANSQUARE_".
                    std::string literal = "_" + std::string(Command_Codes::Image(item.code)) + "_";
                    bool expected = literal.find("_" + t + "_") != std::string::npos;
                    const auto& arguments = Dispatch_Table::Entry_Of(item.code).arguments;
                    // Guards the indexing that follows. The token's place in the text must be the
                    // argument's place in the entry. Being fatal, it returns from the lambda, so
                    // the remaining lines are then not examined.
                    ASSERT_LT(i, arguments.size()) << line.routine << " " << t;
                    const auto& a = arguments[i];
                    EXPECT_EQ(a.source, Dispatch_Table::Argument::Source::Switch) << line.routine << " " << t;
                    // A switch keeps its value in number, as 1 or 0.
                    EXPECT_EQ(a.number, expected ? 1 : 0) << Command_Codes::Image(item.code) << " " << t;
                    // The bool adds 1 for each code whose literal holds the word. The total covers
                    // a single handler line, so each line must have at least one code that turns
                    // the switch on.
                    true_count += expected;
                }
                // A switch that is never True is a misspelt word.
                EXPECT_GT(true_count, 0) << line.routine << " " << t;
            }
        }
    });
}

TEST(DispatchTable, CallsAsTheTableWritesThem) {
    // The expected texts are written out by hand. P1 to P3 are the command's parameters, "code" is
    // its own code, quoted words are fixed texts, True and False are switches, and digits are
    // integers. One parameter can get both of the last two: the fifth of Do_Append_Givenbeats is 0
    // for APPEND_GIVENBEATS but True for REPLACE_BEATSGIVEN.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ADD", "Scale_Callbacks.Do_Add (P1, 4)"},
        {"ADD_MEANSQUARE", "Scale_Callbacks.Do_Add (P1, 2)"},
        {"APPEND_INTERVAL_FACTOR", "Scale_Callbacks.Do_Append (P1, P2, True, True)"},
        {"APPEND_GIVENBEATS", "Scale_Callbacks.Do_Append_Givenbeats (P1, P2, P3, 0, 0)"},
        {"REPLACE_BEATSGIVEN", "Scale_Callbacks.Do_Append_Givenbeats (P1, P2, P3, 1, True)"},
        {"REPLACE_GIVENBEATS", "Scale_Callbacks.Do_Append_Givenbeats (P1, P2, P3, 1, False)"},
        {"APPROXIMATE_WEIGHTED_LIMITED", "Scale_Callbacks.Do_Approx (P1, P2, code)"},
        {"APPROXIMATE_SUPER", "Scale_Callbacks.Do_Approximate_Super ()"},
        {"CALCULATE_TOP_NOOUTPUT", "Scale_Callbacks.Sc_Calc_Ls (False, 1, False, True)"},
        {"CALCULATE_RMS_TOP", "Scale_Callbacks.Sc_Calc_Ls (False, 0, True, False)"},
        {"CATALOGUE_PITCH", "Scale_Callbacks.Do_Catalogue (P1, 0, 1)"},
        {"CHORDS_0", "Scale_Callbacks.Do_Chords (P1, P2, P3, False)"},
        {"CHORDS_SORTED_SHOW", "Scale_Callbacks.Do_Chords_Show (P1, P2, 1, True)"},
        {"CLEAR_COMMANDS", "Scale_User_Command.Clear_Commands ()"},
        {"CLEAR_SCREEN", "Scale_Win_Interface.Clear_Output ()"},
        {"CLOSE", "Scale_Win_Interface.Close_Output_File ()"},
        {"COPY", "Scale_Desktop.Copy_Scale (P1, P3)"},
        {"COPY_PITCH", "Scale_Desktop.Copy_Pitch (P1, P3)"},
        {"COMPARE_SIZE_PITCH_RATIONAL_SAVE_LIST", "Scale_Callbacks.Pi_Compare (P1, P2, P3, True, True, True)"},
        {"COMPARE_MEMORY_SUPER", "Scale_Callbacks.Sc_Compare (P1, P2, 0, False, True)"},
        {"DELETE_ODD_UNDER", "Scale_Callbacks.Do_Delete_Over (P1, True, False)"},
        {"DIFFERENCE_ALL", "Scale_Callbacks.Do_Difference (P1, P2, 1, 0, True)"},
        {"MERGE", "Scale_Callbacks.Do_Difference (P1, P2, 0, 1, False)"},
        {"INTERSECT_ALL", "Scale_Callbacks.Do_Difference (P1, P2, 0, 0, True)"},
        {"DIR_NAME_ONLY_MAPPING", "Scale_Callbacks.Do_Dir (P1, P2, P3, True, False, True, 0)"},
        {"DIR_WELLTEMP_SAVE_LIST", "Scale_Callbacks.Do_Dir (P1, P2, P3, False, True, False, 11)"},
        {"DIR_FINDSTRING", "Scale_Callbacks.Do_Dir_Findstring (P1, P2, 1)"},
        {"DIVIDE_LIMIT_CONS", "Scale_Callbacks.Sc_Divide_Find (P1, P2, P3, False, 1, True)"},
        {"EMPTY_COMMAND", "Scale_Win_Interface.Flush_Output ()"},
        {"EQUALTEMP_SHORTDATA", "Scale_Callbacks.Do_Equaltemp (P1, P2, P3, 1, True, False, False, False)"},
        {"EQUALTEMP_VAL", "Scale_Callbacks.Do_Equaltemp (P1, P2, P3, 1, False, False, False, True)"},
        {"EXAMPLE_MIDI_MTS", "Scale_Callbacks.Do_Example (P1, P2, True, True, False)"},
        {"EXTERNAL", "Scale_Callbacks.Do_Cmd_File (P1, P2)"},
        {"FAREY_BEATS_FLOATS_ONLY", "Scale_Callbacks.Do_Farey (P1, P2, True, True)"},
        {"HOBBIT_FULL", "Scale_Callbacks.Do_Dwarf (P1, P2, P3, 1, True)"},
        {"DWARF", "Scale_Callbacks.Do_Dwarf (P1, P2, P3, 0, 0)"},
        {"ITERATE_WHILE", "Scale_Callbacks.Do_Iterate (P1, P2, P3, code)"},
        {"KEY_FREQUENCY", "Scale_Callbacks.Do_Key (P1, P2, False, True, False)"},
        {"LEAVE", "Scale_Callbacks.Do_Leave ()"},
        {"LIMIT_NOT_ATTR", "Scale_Callbacks.Do_Limit_Attribute (P1, P2, 1)"},
        {"MODE_CREATE", "Scale_Callbacks.Do_Mode_Create (\"\", P1, False)"},
        {"MODE_SOLVE", "Scale_Callbacks.Do_Mode_Create (P1, P2, True)"},
        {"PLAY_STOP", "Midi_File_Play.Stop ()"},
        {"POP_FREQUENCY", "Scale_Desktop.Pop_Frequency ()"},
        {"PROJECT_TEMPER_OPT_ET_TOP", "Scale_Callbacks.Do_Project_Temper (P1, False, 0, 0, False, 0, False, 0, 1)"},
        {"PROJECT_TEMPER_WEIGHTED", "Scale_Callbacks.Do_Project_Temper (P1, True, 0, 0, False, 0, False, 0, 0)"},
        // The minimax form selects the minimax alone: with TOP beside it, TOP would run.
        {"PROJECT_TEMPER_MINIMAX", "Scale_Callbacks.Do_Project_Temper (P1, False, 0, 0, True, 0, False, 0, 0)"},
        {"PROJECT_TEMPER_TOP", "Scale_Callbacks.Do_Project_Temper (P1, False, 0, 1, False, 0, False, 0, 0)"},
        {"QUANTIZE_MODEL", "Scale_Callbacks.Do_Quantize_Model (P1, P2, 1)"},
        {"SELECT_MODEL", "Scale_Callbacks.Do_Quantize_Model (P1, P2, 0)"},
        {"RECTANGLE_TRIANGLE", "Scale_Callbacks.Do_Rectangle (False, False, True)"},
        {"SEND_SCREEN", "Scale_Callbacks.Do_Send (P1, 1, 0, False)"},
        {"SET_ATTRIBUTE", "Scale_Callbacks.Do_Set_Attrib (P1, P2)"},
        {"SET_NOTATION", "Scale_Callbacks.Do_Set_Attrib (\"notation\", P1)"},
        {"SET_PAUSE", "Scale_Desktop.On_Off_Parameter (P1)"},
        {"SET_WEIGHTING", "Scale_Math.Ratio_Value (P1)"},
        {"SET_ONERROR", "Scale_Callbacks.Do_Set_Onerror (P1)"},
        {"SET_SEPARATOR", "Scale_Win_Interface.Set_Separator (P1)"},
        {"SET_COMPDIFF", "Scale_Callbacks.Do_Set_Maxdiff (P1, True)"},
        {"SHOW_INTERVAL_TRANSPOSE", "Scale_Callbacks.Do_Show_Interval_Line (P1, P2, 1, False, False, 1, False)"},
        {"SHOW_INTERVAL_TRANSPOSE_FREQUENCY",
         "Scale_Callbacks.Do_Show_Interval_Line (P1, P2, 1, False, False, 0, True)"},
        {"SHOW_LOCATIONS_MODE", "Scale_Callbacks.Do_Show_Locations (P1, 1, False, False, False)"},
        {"SHOW_NOTATION", "Scale_Callbacks.Do_Show_Notation (P1, 1)"},
        {"SHOW_SCALE_ATTR_LINE", "Scale_Callbacks.Do_Show_Interval_Attr_Line (P1, True)"},
        {"SHOW_SCALE_MIDI", "Scale_Functions.Show_Freq (P1, False, False, False, True)"},
        {"SHOW_SCALE_MIDI_LINE", "no handler ()"},
        {"SHOW_SHIFTS_REDUCED_PRESENT", "Scale_Callbacks.Do_Show_Nearest (P1, True, False, True)"},
        {"SHOW_TIME_MSECS", "Scale_Callbacks.Do_Show_Time (1, False)"},
        {"SQUARE_UPPER_SCALE", "Scale_Callbacks.Do_Square (P1, True, 0)"},
        {"SYMMETRIZE_INSERT", "Scale_Callbacks.Do_Symmetrize_Arithmetic (P1, 15)"},
        {"VARY_CONSTRAINED_GAUSSIAN", "Scale_Callbacks.Do_Vary (P1, P2, False, 1, True)"},
        {"VARY_LINEAR_EXPONENTIAL", "Scale_Callbacks.Do_Vary_Linear (P1, P2, 2)"},
    };
    // The code's name goes into the failure message, since several commands share a routine and
    // the call text alone would not tell which row failed.
    for (const auto& [code, call] : cases) EXPECT_EQ(Call_Of(code), call) << code;
}

namespace {

// Records every call the registry makes.
struct Recorder {
    // One recorded call. The values are copied out of the handler's arguments, so they can be
    // examined after the call has returned.
    struct Call {
        std::string routine;
        Command_Code command;
        std::vector<Command_Registry::Handler_Arguments::Value> values;
    };
    std::vector<Call> calls;
    // What the setting stores received, each with the code it was registered for. It is kept apart
    // from calls because a setting command produces one record in each: the reader's call, then
    // the stored value.
    std::vector<std::pair<Command_Code, Command_Registry::Setting_Value>> stored;

    // Registers a recording routine for every routine, reader and setting of the table.
    void Register_Everything() {
        // Many commands share a routine, and each routine needs a single registration. insert
        // reports whether the name is new, so only the first entry that names it registers it.
        std::set<std::string> done;
        for (const auto& e : Dispatch_Table::Entries()) {
            std::string routine(e.routine);
            if (e.kind == Dispatch_Table::Routine_Kind::Handler && done.insert(routine).second) {
                // The closure holds its own copy of the name, because the loop's string is gone
                // when the call comes. It holds the recorder by pointer, so the recorder has to
                // stay in place for as long as commands are called.
                Command_Registry::Register_Handler(routine, [this, routine](const Command_Registry::Handler_Arguments& a) {
                    Call c{routine, a.Command(), {}};
                    // Copied one by one through the indexing operator, which yields the value
                    // whatever its kind. The typed accessors would refuse a value of another kind.
                    for (size_t i = 0; i < a.Count(); ++i) c.values.push_back(a[i]);
                    calls.push_back(std::move(c));
                });
            } else if (e.kind == Dispatch_Table::Routine_Kind::Setting) {
                // The reader is registered once per routine, but the store further down once per
                // code, outside this condition. Settings that share a reader would otherwise be
                // left without a store.
                if (done.insert(routine).second)
                    Command_Registry::Register_Reader(routine, [this, routine](const std::string& p) {
                        // A reader is given only the parameter's text and no command, so CANCELLED
                        // merely fills the field. The value it returns is true for "p1" alone,
                        // which lets the test see that the first parameter was the one read.
                        calls.push_back({routine, Command_Code::CANCELLED, {p}});
                        return Command_Registry::Setting_Value(p == "p1");
                    });
                // A local copy for the closure, so that each store reports the code it was
                // registered for.
                Command_Code code = e.code;
                Command_Registry::Register_Setting(code, [this, code](const Command_Registry::Setting_Value& v) {
                    stored.emplace_back(code, v);
                });
            }
        }
    }
};

}  // namespace

TEST(DispatchTable, RecordingRegistryReceivesEachCodesRoutineAndArguments) {
    // Registrations are made in a scope of their own, which starts with nothing registered, as
    // AvailabilityFollowsRegistration verifies. Without it the result could depend on what other
    // tests had registered.
    Command_Registry::Scoped_Registry scope;
    Recorder recorder;
    recorder.Register_Everything();
    // Checked before any call, because calling a command whose routine is missing raises an error
    // and would end the test early.
    EXPECT_TRUE(Command_Registry::Unavailable_Commands().empty());
    // Three different texts, so that a swapped or repeated parameter cannot pass as the right one.
    const std::string p[3] = {"p1", "p2", "p3"};
    for (const auto& e : Dispatch_Table::Entries()) {
        // Both records are emptied for every command, so the counts below concern a single call.
        recorder.calls.clear();
        recorder.stored.clear();
        Command_Registry::Call(e.code, p[0], p[1], p[2]);
        std::string literal(Command_Codes::Image(e.code));
        // A command without a handler may be called: nothing runs and no error is raised.
        if (e.kind == Dispatch_Table::Routine_Kind::None) {
            EXPECT_TRUE(recorder.calls.empty()) << literal;
            continue;
        }
        // Fatal, because the next line takes the first record. It also refuses a routine that is
        // run twice for one command.
        ASSERT_EQ(recorder.calls.size(), 1u) << literal;
        const auto& call = recorder.calls[0];
        EXPECT_EQ(call.routine, e.routine) << literal;
        if (e.kind == Dispatch_Table::Routine_Kind::Setting) {
            // The reader gets P1; its value goes to the store of this very code.
            ASSERT_EQ(call.values.size(), 1u);
            // std::get throws if the variant holds another kind, so reading the value also checks
            // its type.
            EXPECT_EQ(std::get<std::string>(call.values[0]), "p1");
            ASSERT_EQ(recorder.stored.size(), 1u) << literal;
            EXPECT_EQ(recorder.stored[0].first, e.code);
            // The reader answers true only for "p1", so a true value here has come from the first
            // parameter through the reader to the store.
            EXPECT_EQ(std::get<bool>(recorder.stored[0].second), true);
            continue;
        }
        // Tested only after the settings have been dealt with, since a reader's record carries
        // CANCELLED instead of the command's code.
        EXPECT_EQ(call.command, e.code);
        ASSERT_EQ(call.values.size(), e.arguments.size()) << literal;
        // Every argument is compared with the entry that describes it. The source decides which
        // alternative of the variant must be held, so an integer 1 delivered as a bool fails even
        // though the values look equal.
        for (size_t i = 0; i < e.arguments.size(); ++i) {
            const auto& a = e.arguments[i];
            const auto& v = call.values[i];
            switch (a.source) {
                case Dispatch_Table::Argument::Source::Parameter:
                    // Parameter numbers count from 1 and the array from 0: P3 has number 3 and is
                    // compared with p[2].
                    EXPECT_EQ(std::get<std::string>(v), p[a.number - 1]) << literal << " #" << i;
                    break;
                case Dispatch_Table::Argument::Source::Text:
                    EXPECT_EQ(std::get<std::string>(v), a.text) << literal << " #" << i;
                    break;
                // The command's own code is passed as an argument, which lets one routine serve
                // several commands and still tell them apart.
                case Dispatch_Table::Argument::Source::Code:
                    EXPECT_EQ(std::get<Command_Code>(v), e.code) << literal;
                    break;
                case Dispatch_Table::Argument::Source::Integer:
                    EXPECT_EQ(std::get<long>(v), a.number) << literal << " #" << i;
                    break;
                case Dispatch_Table::Argument::Source::Switch:
                    // The entry holds 1 or 0, the call a real bool, hence the comparison with 1.
                    EXPECT_EQ(std::get<bool>(v), a.number == 1) << literal << " #" << i;
                    break;
            }
        }
    }
}

namespace {

// Filled by the plain functions below, which are registered by address and so cannot capture a
// local record. Since tests share it, each test that reads it clears it first.
std::vector<std::string> typed_calls;
// Gives "x/5" for parameter "x" and mean 5, so both arguments can be read from the record.
void Typed_Add(std::string_view p1, int mean) { typed_calls.push_back(std::string(p1) + "/" + std::to_string(mean)); }
// Writes the two texts, a digit for each of the first two switches, and A or - for the last. With
// "a", "b", false, true, true the record is "ab01A".
void Typed_Difference(const std::string& p1, const std::string& p2, bool a, bool b, bool all) {
    typed_calls.push_back(p1 + p2 + (a ? "1" : "0") + (b ? "1" : "0") + (all ? "A" : "-"));
}
// Ignores both texts and records only the code, which shows that a typed routine can receive the
// command itself.
void Typed_Approx(std::string_view, std::string_view, Command_Code code) {
    typed_calls.push_back(std::string(Command_Codes::Image(code)));
}
// This and the two functions after it have empty bodies, because only their signatures matter.
// Against Do_Add, which is passed a text and a number, this one has too few parameters, the next
// takes a text for the number, and the last takes a bool for it.
void Too_Few(std::string_view) {}
void Text_For_Number(std::string_view, std::string_view) {}
void Bool_For_Mean(std::string_view, bool) {}

}  // namespace

TEST(DispatchTable, TypedRegistrationIsCheckedAgainstTheTable) {
    Command_Registry::Scoped_Registry scope;
    typed_calls.clear();
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Add", &Typed_Add);
    // The table passes this routine plain integers for a and b, as in (P1, P2, 0, 1, False). The
    // bool parameters are accepted because those integers are only ever 0 or 1.
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Difference", &Typed_Difference);
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Approx", &Typed_Approx);
    Command_Registry::Call(Command_Code::ADD_POWER, "x", "", "");
    Command_Registry::Call(Command_Code::MERGE_ALL, "a", "b", "");
    Command_Registry::Call(Command_Code::APPROXIMATE_MOULD, "", "", "");
    // ADD_POWER passes mean 5, and MERGE_ALL passes 0, 1 and True, which gives "01A". The last
    // record is the name of the code that was called.
    EXPECT_EQ(typed_calls, (std::vector<std::string>{"x/5", "ab01A", "APPROXIMATE_MOULD"}));

    // Refused at registration, not at the first call: one parameter against the two that the table
    // passes.
    EXPECT_THROW(Command_Registry::Register_Routine("Scale_Callbacks.Do_Add", &Too_Few), Command_Registry::Registration_Error);
    EXPECT_THROW(Command_Registry::Register_Routine("Scale_Callbacks.Do_Add", &Text_For_Number),
                 Command_Registry::Registration_Error);
    // ADD's means run from 0 to 5: not a switch.
    EXPECT_THROW(Command_Registry::Register_Routine("Scale_Callbacks.Do_Add", &Bool_For_Mean),
                 Command_Registry::Registration_Error);
    // A general handler is called with whatever the table gives, so its signature cannot be
    // checked. Its routine's name still has to be one that the table knows.
    EXPECT_THROW(Command_Registry::Register_Handler("Scale_Callbacks.Do_Nothing_Such", [](const auto&) {}),
                 Command_Registry::Registration_Error);
    // SET_ONERROR is served by an ordinary handler, Do_Set_Onerror, in spite of its SET verb, so
    // no store can be registered for it.
    EXPECT_THROW(Command_Registry::Register_Setting(Command_Code::SET_ONERROR, [](const auto&) {}),
                 Command_Registry::Registration_Error);
}

// The shape of every routine, found by its name's hash, is what its entries give: its index and
// kind, the first code's number of arguments, whether all codes agree on it, and per argument the
// kinds that the codes pass. Names that differ from a routine's by one byte, a prefix or an
// extension name none.
TEST(DispatchTable, RoutineShapesAreThoseOfTheirEntries) {
    using Dispatch_Table::Argument;
    struct Expected {
        // These fields are gathered from the entries alone and then compared field by field with
        // the shape that the name's lookup returns.
        size_t index;
        Dispatch_Table::Routine_Kind kind;
        size_t count;
        // Turns false as soon as one code passes a different number of arguments from the first
        // code, and stays false.
        bool same_count = true;
        // One set of bits for each argument, joined over all codes. More than one bit means that
        // commands pass different kinds in the same place.
        std::vector<unsigned> kinds;
    };
    std::map<std::string, Expected> expected;
    for (const auto& e : Dispatch_Table::Entries()) {
        // try_emplace keeps what the first entry of a routine put in, so count stays the first
        // code's number of arguments. Later entries are only compared with it or add bits.
        auto [it, first] = expected.try_emplace(std::string(e.routine), Expected{e.routine_index, e.kind, e.arguments.size(), true, {}});
        Expected& x = it->second;
        EXPECT_EQ(x.index, e.routine_index) << e.routine;
        EXPECT_EQ(x.kind, e.kind) << e.routine;
        if (e.arguments.size() != x.count) x.same_count = false;
        // Has an effect only for the routine's first entry, where it makes count sets of bits,
        // each starting at zero. count does not change afterwards, so later calls leave the
        // gathered bits as they are.
        x.kinds.resize(x.count);
        // Both bounds are needed. An entry may have fewer arguments than the first, and those
        // beyond the first entry's count have no place in kinds.
        for (size_t i = 0; i < x.count && i < e.arguments.size(); ++i) {
            const Argument& a = e.arguments[i];
            switch (a.source) {
                case Argument::Source::Parameter:
                // Parameters and fixed texts both reach a routine as text, so they share a bit.
                case Argument::Source::Text: x.kinds[i] |= Dispatch_Table::Passes_Text; break;
                case Argument::Source::Code: x.kinds[i] |= Dispatch_Table::Passes_Code; break;
                case Argument::Source::Switch: x.kinds[i] |= Dispatch_Table::Passes_Switch; break;
                case Argument::Source::Integer:
                    x.kinds[i] |= Dispatch_Table::Passes_Number;
                    // An integer sets the second bit only if it cannot stand for a switch: 0 and 1
                    // give Passes_Number alone, and 4 gives both. This bit is what makes a bool
                    // parameter unacceptable.
                    if (a.number != 0 && a.number != 1) x.kinds[i] |= Dispatch_Table::Passes_Number_Not_Switch;
                    break;
            }
        }
    }
    ASSERT_EQ(expected.size(), Dispatch_Table::Routine_Count());
    for (const auto& [name, x] : expected) {
        const auto shape = Dispatch_Table::Shape_Of(name);
        // Fatal, because the lines below dereference the optional.
        ASSERT_TRUE(shape.has_value()) << name;
        EXPECT_EQ(shape->index, x.index) << name;
        EXPECT_EQ(shape->kind, x.kind) << name;
        EXPECT_EQ(shape->count, x.count) << name;
        EXPECT_EQ(shape->same_count, x.same_count) << name;
        // Copied into a vector to match the expected type, so lengths are compared as well as
        // bits.
        EXPECT_EQ(std::vector<unsigned>(shape->kinds.begin(), shape->kinds.end()), x.kinds) << name;
        // An empty name has no last character to change, and size() - 1 would wrap round, so the
        // altered names are made only from names with text.
        if (name.empty()) continue;
        std::string changed = name;
        // Flips the lowest bit of the last character, which gives a name of equal length that
        // differs in one byte: Do_Add becomes Do_Ade.
        changed.back() = static_cast<char>(changed.back() ^ 1);
        // A changed byte, a name one character shorter, one longer, and one with a null byte
        // added. The last differs only in length, so it would be found if the lookup stopped at a
        // terminator. A variant that happens to be a real routine's name is passed over.
        for (const std::string& other : {changed, name.substr(0, name.size() - 1), name + "x", name + '\0'})
            if (expected.count(other) == 0) {
                EXPECT_FALSE(Dispatch_Table::Shape_Of(other).has_value()) << other;
            }
    }
    // ADD's means run from 0 to 5, DIFFERENCE's switches are switches, APPROXIMATE passes its code.
    const auto add = Dispatch_Table::Shape_Of("Scale_Callbacks.Do_Add");
    ASSERT_TRUE(add.has_value());
    // ADD passes P1 and then 4, ADD_MEANSQUARE 2 and ADD_POWER 5. The first place therefore has
    // the text bit alone, and the second has both number bits.
    EXPECT_EQ(std::vector<unsigned>(add->kinds.begin(), add->kinds.end()),
              (std::vector<unsigned>{Dispatch_Table::Passes_Text,
                                     Dispatch_Table::Passes_Number | Dispatch_Table::Passes_Number_Not_Switch}));
    EXPECT_EQ(Dispatch_Table::Shape_Of("Scale_Desktop.On_Off_Parameter")->kind, Dispatch_Table::Routine_Kind::Setting);
    EXPECT_FALSE(Dispatch_Table::Shape_Of("Scale_Callbacks.Do_Nothing_Such").has_value());
    // Names are matched with their case, so the same letters in lower case find nothing.
    EXPECT_FALSE(Dispatch_Table::Shape_Of("scale_callbacks.do_add").has_value());
    // Names shorter than a word, of exactly one word and of one word and a byte.
    for (const char* name : {"S", "Scale_C", "Scale_Ca", "Scale_Cal", "Scale_Callbacks.", "Scale_Callbacks.D"})
        EXPECT_FALSE(Dispatch_Table::Shape_Of(name).has_value()) << name;
}

// A routine registered again, typed or general, is replaced by the last registration; an empty
// handler leaves it unavailable, and a later typed registration makes it available again.
TEST(DispatchTable, ALaterRegistrationReplacesTheRoutine) {
    Command_Registry::Scoped_Registry scope;
    typed_calls.clear();
    // Makes a general handler that puts its own name before the arguments, so the record shows
    // which registration answered. It reads a text at 0 and a number at 1, which fits Do_Add's
    // arguments.
    const auto general = [](const char* name) {
        return [name](const Command_Registry::Handler_Arguments& a) {
            typed_calls.push_back(std::string(name) + ":" + a.Text(0) + "/" + std::to_string(a.Integer(1)));
        };
    };
    // Typed, general, general and typed again, with a call after each step. Every way of replacing
    // a registration is thus met except typed by typed.
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Add", &Typed_Add);
    Command_Registry::Call(Command_Code::ADD_GOLDEN, "a", "", "");
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Add", general("first"));
    Command_Registry::Call(Command_Code::ADD_GOLDEN, "b", "", "");
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Add", general("second"));
    Command_Registry::Call(Command_Code::ADD, "c", "", "");
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Add", &Typed_Add);
    Command_Registry::Call(Command_Code::ADD_MEDIANT, "d", "", "");
    // ADD_GOLDEN passes 1, ADD 4 and ADD_MEDIANT 3. The first and last records have no prefix
    // because Typed_Add wrote them. Each call leaves one record, so a replaced routine does not
    // run beside the new one.
    EXPECT_EQ(typed_calls, (std::vector<std::string>{"a/1", "first:b/1", "second:c/4", "d/3"}));

    Command_Registry::Register_Handler("Scale_Callbacks.Do_Add", Command_Registry::Handler{});
    EXPECT_FALSE(Command_Registry::Is_Available(Command_Code::ADD));
    // Calling a command whose routine is unavailable raises an error and is not passed over in
    // silence, unlike a command that has no handler in the table.
    EXPECT_THROW(Command_Registry::Call(Command_Code::ADD, "e", "", ""), CONSTRAINT_ERROR);
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Add", &Typed_Add);
    // Asked of another command than the one called above: availability belongs to the routine, so
    // one registration serves all the ADD forms.
    EXPECT_TRUE(Command_Registry::Is_Available(Command_Code::ADD_POWER));
    // A handler that reads an argument as another kind fails at its call.
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Add", [](const Command_Registry::Handler_Arguments& a) {
        // Argument 1 of ADD is the number 4. A general handler is not checked when it is
        // registered, so the wrong accessor is found only when the command is called.
        a.Code(1);
    });
    EXPECT_THROW(Command_Registry::Call(Command_Code::ADD, "f", "", ""), CONSTRAINT_ERROR);
}

// A typed registration tests each parameter against the kinds' bits in one step: for every set
// of bits a table can pass and every parameter type that gives what the rule on the kinds gives.
TEST(CommandRegistry, ParameterTestOnBitsIsTheRuleOnKinds) {
    using namespace Dispatch_Table;
    using Command_Registry::Detail::Accepts;
    using Command_Registry::Detail::Accepts_Bits;
    // Five kinds give 32 sets of bits. Eight of them have the not-a-switch bit without the number
    // bit and are skipped, which leaves 24 to compare.
    for (unsigned bits = 0; bits < 32; ++bits) {
        // A number other than 0 and 1 is a number: no table passes the one bit without the other.
        if ((bits & Passes_Number_Not_Switch) != 0 && (bits & Passes_Number) == 0) continue;
        Command_Registry::Argument_Kinds k;
        // The same set of bits is unpacked into named flags, so that the quick test and the plain
        // rule judge equal input.
        k.text = (bits & Passes_Text) != 0;
        k.number = (bits & Passes_Number) != 0;
        k.switch_ = (bits & Passes_Switch) != 0;
        k.code = (bits & Passes_Code) != 0;
        k.number_not_switch = (bits & Passes_Number_Not_Switch) != 0;
        // The types cover each form a parameter takes here: three spellings of text, a switch, two
        // widths of number and the command code.
        EXPECT_EQ(Accepts_Bits<std::string_view>(bits), Accepts<std::string_view>(k)) << bits;
        EXPECT_EQ(Accepts_Bits<const std::string&>(bits), Accepts<const std::string&>(k)) << bits;
        EXPECT_EQ(Accepts_Bits<std::string>(bits), Accepts<std::string>(k)) << bits;
        EXPECT_EQ(Accepts_Bits<bool>(bits), Accepts<bool>(k)) << bits;
        EXPECT_EQ(Accepts_Bits<int>(bits), Accepts<int>(k)) << bits;
        EXPECT_EQ(Accepts_Bits<long>(bits), Accepts<long>(k)) << bits;
        EXPECT_EQ(Accepts_Bits<Command_Code>(bits), Accepts<Command_Code>(k)) << bits;
    }
    // The kinds that the table gives a registered routine, as Kinds_Of reads them.
    const auto add = Command_Registry::Kinds_Of("Scale_Callbacks.Do_Add");
    // Fatal, since the checks below index both elements.
    ASSERT_EQ(add.size(), 2u);
    EXPECT_TRUE(Accepts<std::string_view>(add[0]));
    EXPECT_TRUE(Accepts<int>(add[1]));
    // The table passes ADD numbers above 1, so bool is refused although the argument is a number
    // and int is accepted.
    EXPECT_FALSE(Accepts<bool>(add[1]));
    EXPECT_THROW(Command_Registry::Kinds_Of("Scale_Callbacks.Do_Nothing_Such"), Command_Registry::Registration_Error);
    // The name is in the table, but as a reader of settings. Kinds_Of answers only for handlers
    // and raises the same error as for an unknown name.
    EXPECT_THROW(Command_Registry::Kinds_Of("Scale_Desktop.On_Off_Parameter"), Command_Registry::Registration_Error);
}

// Each failure of a registration, typed or general, in its own words: the routine no handler
// line names (a setting reader, an empty name), a count of parameters that differs, and the first
// parameter that does not take what the table passes.
TEST(CommandRegistry, RegistrationFailuresNameTheirReason) {
    Command_Registry::Scoped_Registry scope;
    // Runs one registration and returns its failure's text, or "registered" if it succeeds. Only
    // Registration_Error is caught, so an exception of another type fails the test instead of
    // passing as a message.
    const auto message = [](auto register_it) -> std::string {
        try {
            register_it();
        } catch (const Command_Registry::Registration_Error& e) {
            return e.Message();
        }
        return "registered";
    };
    using Command_Registry::Register_Routine;
    struct Case {
        std::string got;
        std::string expected;
    };
    // Elements of a braced list are evaluated in order, so the registrations run from top to
    // bottom and the one that succeeds comes last. Typed_Add for Do_Difference is wrong both in
    // its count and in its second parameter, and the count is what gets reported. The parameters
    // are numbered from 1 in these messages.
    const Case cases[] = {
        {message([] { Register_Routine("Scale_Callbacks.Do_Add", &Too_Few); }),
         "Scale_Callbacks.Do_Add: takes 1 parameters, the table passes 2"},
        {message([] { Register_Routine("Scale_Callbacks.Do_Add", &Text_For_Number); }),
         "Scale_Callbacks.Do_Add: parameter 2 does not take what the table passes"},
        {message([] { Register_Routine("Scale_Callbacks.Do_Add", &Bool_For_Mean); }),
         "Scale_Callbacks.Do_Add: parameter 2 does not take what the table passes"},
        {message([] { Register_Routine("Scale_Callbacks.Do_Difference", &Typed_Add); }),
         "Scale_Callbacks.Do_Difference: takes 2 parameters, the table passes 5"},
        {message([] { Register_Routine("Scale_Callbacks.Do_Approx", &Text_For_Number); }),
         "Scale_Callbacks.Do_Approx: takes 2 parameters, the table passes 3"},
        {message([] { Register_Routine("Scale_Callbacks.Do_Nothing_Such", &Too_Few); }),
         "no command is served by Scale_Callbacks.Do_Nothing_Such"},
        {message([] { Register_Routine("Scale_Desktop.On_Off_Parameter", &Too_Few); }),
         "no command is served by Scale_Desktop.On_Off_Parameter"},
        {message([] { Command_Registry::Register_Handler("", [](const auto&) {}); }), "no command is served by "},
        {message([] { Command_Registry::Register_Reader("Scale_Callbacks.Do_Add", [](const std::string&) { return true; }); }),
         "no setting is read by Scale_Callbacks.Do_Add"},
        {message([] { Register_Routine("Scale_Callbacks.Do_Add", &Typed_Add); }), "registered"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    // A failed registration registers nothing; the last case registered ADD's routine.
    EXPECT_TRUE(Command_Registry::Is_Available(Command_Code::ADD));
    // MERGE_ALL is served by Do_Difference, whose only registration above was refused, so the
    // command must still be unavailable.
    EXPECT_FALSE(Command_Registry::Is_Available(Command_Code::MERGE_ALL));
}

TEST(DispatchTable, AvailabilityFollowsRegistration) {
    Command_Registry::Scoped_Registry scope;
    // With nothing registered every command but the one without a handler is unavailable.
    auto missing = Command_Registry::Unavailable_Commands();
    // The table's 864 commands less SHOW_SCALE_MIDI_LINE, which has no handler to wait for.
    EXPECT_EQ(missing.size(), 863u);
    EXPECT_TRUE(Command_Registry::Is_Available(Command_Code::SHOW_SCALE_MIDI_LINE));
    // A code that needs no routine counts as available even with an empty registry.
    EXPECT_TRUE(Command_Registry::Is_Available(Command_Code::MISSING_PARAMETER));

    // One registration makes DWARF, HOBBIT and HOBBIT_FULL available together, since the same
    // routine serves all three.
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Dwarf", [](const auto&) {});
    EXPECT_TRUE(Command_Registry::Is_Available(Command_Code::DWARF));
    EXPECT_TRUE(Command_Registry::Is_Available(Command_Code::HOBBIT_FULL));
    // A setting needs both its reader and its store.
    Command_Registry::Register_Reader("Scale_Desktop.On_Off_Parameter", [](const std::string&) { return true; });
    EXPECT_FALSE(Command_Registry::Is_Available(Command_Code::SET_PAUSE));
    Command_Registry::Register_Setting(Command_Code::SET_PAUSE, [](const auto&) {});
    EXPECT_TRUE(Command_Registry::Is_Available(Command_Code::SET_PAUSE));
    EXPECT_FALSE(Command_Registry::Is_Available(Command_Code::SET_NAME));
    // Three commands through Do_Dwarf and one setting with its reader and store: 863 - 4 = 859.
    EXPECT_EQ(Command_Registry::Unavailable_Commands().size(), 859u);  // DWARF, HOBBIT, HOBBIT_FULL, SET_PAUSE
}

// Every command has its handler now: the list of the commands that still answered "Command not
// available" is empty, and no command answers it.
TEST(DispatchTable, NoCommandLacksAHandler) {
    Command_Registry::Scoped_Registry scope;
    // The program's own registrations are made here, not recording ones, so a command whose
    // routine is never registered is found by this test.
    Scale_Callbacks::Register_All_Handlers();
    std::ifstream list(ORVEL_TEST_DATA_DIR "/commands_not_available.txt");
    // Without this check an unopened file would yield no lines, and the empty list would look like
    // success.
    ASSERT_TRUE(list) << "tests/data/commands_not_available.txt";
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') ADD_FAILURE() << line << " is listed as not available";
    for (Command_Code code : Command_Registry::Unavailable_Commands())
        ADD_FAILURE() << Command_Codes::Image(code) << " answers \"Command not available\"";
}

// Each accessor of a handler's arguments on each kind of value and past the last: the value it
// reads, or the failure it raises (a number other than 0 and 1 is no switch).
TEST(CommandRegistry, ArgumentAccessorsReadTheirKindAndRefuseEveryOther) {
    using Value = Command_Registry::Handler_Arguments::Value;
    // One value of each kind, with three integers because 0 and 1 can also be read as switches and
    // 7 cannot. The text and the numbers are spelled as std::string and long so that the variant
    // takes the intended alternative.
    const std::vector<Value> values = {std::string("p1"), 0L, 1L, 7L, true, Command_Code::ADD};
    const Command_Registry::Handler_Arguments a(Command_Code::SHOW_SCALE, values);
    // What each accessor gives for each argument: its image, or the failure's text.
    const auto result = [&](auto read, size_t i) -> std::string {
        try {
            return read(i);
        } catch (const CONSTRAINT_ERROR& e) {
            return "refused: " + e.Message();
        } catch (const std::out_of_range& e) {
            return std::string("missing: ") + e.what();
        }
    };
    // Each accessor is wrapped to return a string, which lets result treat all four alike.
    const auto text = [&](size_t i) { return a.Text(i); };
    const auto integer = [&](size_t i) { return std::to_string(a.Integer(i)); };
    const auto switch_ = [&](size_t i) { return std::string(a.Switch(i) ? "on" : "off"); };
    const auto code = [&](size_t i) { return std::string(Command_Codes::Image(a.Code(i))); };
    // The wording is that of vector::at in libstdc++, with both numbers taken from the six values
    // above. It has to be adapted if a value is added or another standard library is used.
    const std::string missing = "missing: vector::_M_range_check: __n (which is 6) >= this->size() (which is 6)";
    struct Row {
        size_t i;
        std::string text, integer, switch_, code;
    };
    // Rows follow the order of values. Reading goes one way only: the integers 0 and 1 serve as
    // off and on, but the bool at index 4 is refused as a number. Messages count arguments from 1,
    // so index 3 is reported as argument 4. The last row lies just past the end.
    const Row rows[] = {
        {0, "p1", "refused: argument 1 is not a number", "refused: argument 1 is not a switch",
         "refused: argument 1 is not a command code"},
        {1, "refused: argument 2 is not a text", "0", "off", "refused: argument 2 is not a command code"},
        {2, "refused: argument 3 is not a text", "1", "on", "refused: argument 3 is not a command code"},
        {3, "refused: argument 4 is not a text", "7", "refused: argument 4 is not a switch",
         "refused: argument 4 is not a command code"},
        {4, "refused: argument 5 is not a text", "refused: argument 5 is not a number", "on",
         "refused: argument 5 is not a command code"},
        {5, "refused: argument 6 is not a text", "refused: argument 6 is not a number",
         "refused: argument 6 is not a switch", std::string(Command_Codes::Image(Command_Code::ADD))},
        {6, missing, missing, missing, missing},
    };
    for (const Row& row : rows) {
        // Every accessor is tried on every row, 28 readings in all, so a refusal is checked as
        // closely as a value.
        EXPECT_EQ(result(text, row.i), row.text) << row.i;
        EXPECT_EQ(result(integer, row.i), row.integer) << row.i;
        EXPECT_EQ(result(switch_, row.i), row.switch_) << row.i;
        EXPECT_EQ(result(code, row.i), row.code) << row.i;
    }
}
