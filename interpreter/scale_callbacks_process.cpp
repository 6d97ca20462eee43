// The dispatcher: one parsed command from its code to its handler, and every failure of the
// handler turned into a one-line message.
#include <array>
#include <exception>
#include <new>
#include <string>

#include "foundation/failure_reason.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/dispatch_table.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/model_hooks.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

using Command_Codes::Position;
using Dispatch_Table::Pre_Action;

// The change flags that a failure lowers.
enum Lowered : unsigned {
    // One bit per flag, so a row can name several: All_But_Directory is 1 + 2 + 4 + 8 + 16 = 31.
    // Directory_Changed has no bit, so Lower cannot touch it and the windows still learn of a
    // directory change made before the error.
    Nothing = 0,
    Scale = 1,
    Mapping = 2,
    Frequency = 4,
    Channels = 8,
    Notation = 16,
    All_But_Directory = Scale | Mapping | Frequency | Channels | Notation
};

// With_Detail: the row's message followed by the error's own (which names a file); With_Reason:
// followed by the system's reason when the error carries one ("No space left on device").
enum class Reaction { Error, With_Detail, With_Reason, Cancelled, Already_Reported };

// How the named exceptions end a command.
struct Failure_Row {
    // Must equal the error's Full_Name exactly, letter case included, or the row does not match.
    std::string_view name;
    Reaction reaction;
    std::string_view message;
    // Lowered bits, combined with |; flags not named here stay as the pre-action or the handler
    // left them.
    unsigned lowered;
};

// Searched from the top, the first match deciding. A new named error needs a row here to get its
// own wording; without one the user sees "Unexpected error: " and its name, and no change flag is
// lowered.
constexpr Failure_Row Failures[] = {
    {"SCALE_BOUNDED.OVERFLOW", Reaction::Error, "Overflow in scale size", Nothing},
    {"PERSIST_EXCEPTIONS.OPEN_ERROR", Reaction::Error, "File not found", Nothing},
    {"SCALE_DIR.FILE_ERROR", Reaction::Error, "Error reading or writing file", Nothing},
    {"PERSIST_EXCEPTIONS.DISK_ERROR", Reaction::With_Reason, "Error reading or writing file", Nothing},
    {"SAFE_FILE.NAME_TOO_LONG", Reaction::Error, "File name too long", Nothing},
    {"END_ERROR", Reaction::Error, "Error in file format", Nothing},
    {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA", Reaction::Error, "Error in file format", Nothing},
    {"SCALE_CALLBACKS.SCALE_EMPTY_ERROR", Reaction::Error, "Scale is empty", Scale},
    {"SCALE_BOUNDED.POSITION_ERROR", Reaction::Error, "Illegal position", Scale},
    {"LENGTH_ERROR", Reaction::Error, "Invalid argument for operation", Mapping},
    {"SCALE_FUNCTIONS.ARGUMENT_ERROR", Reaction::Error, "Invalid argument for operation", Mapping},
    {"HARMONICITY.ARGUMENT_ERROR", Reaction::Error, "Invalid argument for operation", Mapping},
    {"MATH_EXCEPTIONS.ARGUMENT_ERROR", Reaction::Error, "Invalid argument for operation", Mapping},
    {"MAKE_SCALE.ARGUMENT_ERROR", Reaction::Error, "Invalid argument for operation", Mapping},
    {"SCALE_UTILITIES.ARGUMENT_ERROR", Reaction::Error, "Invalid argument for operation", Mapping},
    {"MATH_EXCEPTIONS.COMPUTE_ERROR", Reaction::Error, "Computation error", Nothing},
    {"PITCH_CALCULATOR.SYNTAX_ERROR", Reaction::Error, "Syntax error in expression", Nothing},
    {"LINTEMPS.OVERFLOW", Reaction::Error, "Too many entries in file", Nothing},
    {"MAKE_SCALE.ILLEGAL_GENERATOR", Reaction::Error, "Illegal generator value", Scale},
    {"MAKE_SCALE.ILLEGAL_PATTERN", Reaction::Error, "Illegal pattern", Scale},
    {"MAKE_SCALE.MODE_NOT_FOUND", Reaction::Error, "No mode was found", Nothing},
    // A mode's name looked up in a catalogue that gives none: the error says why, naming the file.
    {"MODES.NO_CATALOGUE", Reaction::With_Detail, "", Nothing},
    {"MAKE_SCALE.WRONG_MODE_SIZE", Reaction::Error, "Scale and mode size are unequal", Nothing},
    {"DATA_ERROR", Reaction::Error, "Illegal parameter", All_But_Directory},
    {"MATH_EXCEPTIONS.LEXICAL_ERROR", Reaction::Error, "Illegal parameter", All_But_Directory},
    {"LONG_FLOAT_UTILITIES.LEXICAL_ERROR", Reaction::Error, "Illegal parameter", All_But_Directory},
    {"SCALE_DESKTOP.PARAMETER_ERROR", Reaction::Error, "Illegal parameter", All_But_Directory},
    {"SCALE_DESKTOP.PITCH_NO_ERROR", Reaction::Error, "Pitch memory does not exist", Nothing},
    {"PITCH_NOTATIONS.NO_NOTATION", Reaction::With_Reason, "Notation system does not exist", Nothing},
    {"SCALE_DESKTOP.SCALE_NO_ERROR", Reaction::Error, "Scale does not exist", Nothing},
    {"NOTE_MAP.OVERFLOW", Reaction::Error, "Overflow in map size", Nothing},
    {"LINE_READER.LINE_TOO_LONG", Reaction::With_Detail, "", Nothing},
    {"SCALE_WIN_INTERFACE.OUTPUT_FILE_ERROR", Reaction::With_Detail, "Error writing file ", Nothing},
    {"CONTROL_C.CONTROL_C", Reaction::Cancelled, {}, Nothing},
    {"SCALE_WIN_INTERFACE.CANCELLED", Reaction::Cancelled, {}, Nothing},
    {"SCALE_CALLBACKS.ERROR_WAS_HANDLED", Reaction::Already_Reported, {}, Nothing},
};

// The end of command-file input: the command-file runner takes it.
constexpr std::string_view End_Of_Command_File = "SCALE_WIN_INTERFACE.END_OF_FILE";

// Indexed by Position(code), so the order must follow that of the parse codes. The empty text at
// index 9 belongs to INCOMPLETE_COMMAND, which ends without a message; "Cancelled" is index 14.
constexpr std::array<std::string_view, 15> Parse_Messages = {
    "Ambiguous command",
    "Ambiguous parameter",
    "Ambiguous qualifier",
    "Combination of parameters not allowed",
    "Combination of parameter and qualifier not allowed",
    "Combination of qualifiers not allowed",
    "Illegal keyword",
    "Illegal parameter",
    "Illegal qualifier",
    "",
    "Missing parameter",
    "Missing qualifier",
    "Unknown command",
    "Wrong command syntax",
    "Cancelled",
};

// Only clears, never raises: LENGTH_ERROR's row (2) lowers Mapping_Changed and leaves a raised
// Scale_Changed alone.
void Lower(unsigned flags) {
    if (flags & Scale) Globals::Scale_Changed = false;
    if (flags & Mapping) Globals::Mapping_Changed = false;
    if (flags & Frequency) Globals::Frequency_Changed = false;
    if (flags & Channels) Globals::Channels_Changed = false;
    if (flags & Notation) Globals::Notation_Changed = false;
}

void Do_Pre_Action(Pre_Action action) {
    switch (action) {
        case Pre_Action::U:
            // The snapshot has to be taken before the handler changes the scale. It also precedes
            // the flag, so if saving throws, this command has not yet raised Scale_Changed.
            Model_Hooks::Save_For_Undo(false);
            Globals::Scale_Changed = true;
            break;
        case Pre_Action::S: Globals::Scale_Changed = true; break;
        case Pre_Action::M: Globals::Mapping_Changed = true; break;
        case Pre_Action::N: Globals::Notation_Changed = true; break;
        case Pre_Action::NF:
            Globals::Notation_Changed = true;
            Globals::Frequency_Changed = true;
            break;
        case Pre_Action::UNF:
            Model_Hooks::Save_For_Undo(false);
            Globals::Scale_Changed = true;
            Globals::Notation_Changed = true;
            Globals::Frequency_Changed = true;
            break;
        case Pre_Action::C: Globals::Channels_Changed = true; break;
        case Pre_Action::None: break;
    }
}

void Report_Parse_Result(Command_Code code, std::string_view detail) {
    switch (code) {
        // An incomplete command ends silently: no message, and the interpreter flags cleared by
        // Dispatch stay false.
        case Command_Code::INCOMPLETE_COMMAND: return;
        case Command_Code::CANCELLED: Report_Cancelled(); return;
        default: break;
    }
    Report_Error(Parse_Result_Message(code), detail);
    switch (code) {
        case Command_Code::AMBIGUOUS_PARAMETER:
        case Command_Code::ILLEGAL_OPTION:
        case Command_Code::ILLEGAL_PARAMETER:
        case Command_Code::MISSING_PARAMETER: Globals::Scale_Changed = false; break;
        default: break;
    }
}

void Run(Command_Code code, const std::string& p1, const std::string& p2, const std::string& p3,
         std::string_view parse_detail, std::string_view where) {
    // Parse failures arrive here as codes too; they stop before the pre-action, so a mistyped line
    // costs no undo snapshot.
    if (!Command_Codes::Is_Command(code)) {
        Report_Parse_Result(code, where.empty() ? std::string(parse_detail) : std::string(parse_detail) + " in " + std::string(where));
        return;
    }
    // Checked before the pre-action, so an unavailable command neither replaces the undo snapshot
    // nor raises a change flag.
    if (!Command_Registry::Is_Available(code)) {
        Report_Error("Command not available");
        return;
    }
    Do_Pre_Action(Dispatch_Table::Entry_Of(code).pre_action);
    // The change flags are already up when the handler runs; an exception from it goes to
    // Dispatch, and the error's row says which to lower.
    Command_Registry::Call(code, p1, p2, p3);
}

// Reports a named failure as its row says; one that no row names is reported with its name.
void Report_Failure(const Orvel_Error& e) {
    for (const auto& row : Failures) {
        if (row.name != e.Full_Name()) continue;
        switch (row.reaction) {
            case Reaction::Error: Report_Error(row.message); break;
            case Reaction::With_Detail: Report_Error(row.message, e.Message()); break;
            case Reaction::With_Reason: Report_Error(row.message, Failure_Reason::Detail_Of(e)); break;
            case Reaction::Cancelled: Report_Cancelled(); break;
            // The handler has shown its own message, so Command_Failed is whatever that report
            // made it; nothing is set here.
            case Reaction::Already_Reported: break;
        }
        // The rows for cancellation lower nothing, so flags raised by a cancelled command's
        // pre-action stay up and the windows are still refreshed.
        Lower(row.lowered);
        return;
    }
    // Gives, for example, "Unexpected error: MODULE.NAME (text)"; the brackets are left out when
    // the error has no message.
    std::string detail = e.Full_Name();
    if (!e.Message().empty()) detail += " (" + e.Message() + ")";
    Report_Error("Unexpected error: ", detail);
}

}  // namespace

std::string_view Parse_Result_Message(Command_Code code) {
    int p = Position(code);
    // Positions from 15 on have no parse message and give an empty view.
    return p < static_cast<int>(Parse_Messages.size()) ? Parse_Messages[static_cast<size_t>(p)] : std::string_view();
}

void Report_Exception(std::exception_ptr failure) {
    try {
        // Rethrowing lets the handlers below sort a stored exception by type; the pointer must not
        // be null. bad_alloc has to be caught before std::exception, its base, or running out of
        // memory would be reported as unexpected.
        std::rethrow_exception(failure);
    } catch (const Orvel_Error& e) {
        Report_Failure(e);
    } catch (const std::bad_alloc&) {
        Report_Error("Not enough memory to do operation");
    } catch (const std::exception& e) {
        Report_Error("Unexpected error: ", e.what());
    } catch (...) {
        Report_Error("Unexpected error: ", "unknown exception");
    }
}

namespace {

// Process with the parameters, and for a parse failure the parser's further detail.
void Dispatch(Command_Code code, const std::string& p1, const std::string& p2, const std::string& p3,
              std::string_view parse_detail, std::string_view where = {}) {
    // Answers queued for this command and left unused must not answer a later question.
    Scale_Win_Interface::Command_Scope scope;
    // Cleared before Run because the reporters called inside it set them. The file runner tests
    // them after each command, so a value left from an earlier one would stop the file at the
    // wrong line.
    Command_Cancelled = false;
    Command_Warned = false;
    Command_Failed = false;
    try {
        Run(code, p1, p2, p3, parse_detail, where);
    } catch (const Orvel_Error& e) {
        // Passed on unreported so that the file runner can end its loop. The bare throw keeps the
        // exception's own type, which the runner's handler matches on; change flags already raised
        // stay raised.
        if (e.Full_Name() == End_Of_Command_File) throw;
        Report_Failure(e);
    } catch (...) {
        Report_Exception(std::current_exception());
    }
}

}  // namespace

void Process(Command_Code code) {
    // Reads the parser's stored parameters, so call it before another line is parsed.
    Dispatch(code, Scale_User_Command::Parameter_1(), Scale_User_Command::Parameter_2(),
             Scale_User_Command::Parameter_3(), Scale_User_Command::Error_Detail());
}

void Process(Command_Code code, const std::string& p1, const std::string& p2, const std::string& p3) {
    // The parameters did not come from the stored parse, so its error detail is not used and a
    // parse code's message stands alone.
    Dispatch(code, p1, p2, p3, {});
}

void Process_File_Line(Command_Code code, std::string_view where) {
    // The place is added to parse failures only; an error from the handler itself is reported
    // without it.
    Dispatch(code, Scale_User_Command::Parameter_1(), Scale_User_Command::Parameter_2(),
             Scale_User_Command::Parameter_3(), Scale_User_Command::Error_Detail(), where);
}

}  // namespace Scale_Callbacks
