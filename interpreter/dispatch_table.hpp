// The dispatch table: for every command code 15 .. 878, what the dispatcher does before the
// handler runs (the pre-action: undo snapshot and change flags) and which routine does the work,
// with which of the three parameter strings and which constant switches, in the routine's
// parameter order. The table is transcribed once, verb family by verb family, in
// dispatch_table_data.hpp; this module expands it into one entry per code and checks it while the
// program is compiled (an inconsistent table does not build), so that start-up does no work for it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "interpreter/command_codes.hpp"

namespace Dispatch_Table {

using Command_Codes::Command_Code;

// What happens before the handler runs.
enum class Pre_Action {
    U,    // undo snapshot, then Scale_Changed
    S,    // Scale_Changed
    M,    // Mapping_Changed
    N,    // Notation_Changed
    NF,   // Notation_Changed and Frequency_Changed
    UNF,  // undo snapshot, then Scale_Changed, Notation_Changed and Frequency_Changed
    C,    // Channels_Changed
    None
};

// "U", "S", ... "none".
std::string_view Image(Pre_Action action) noexcept;

// One argument of a handler call.
struct Argument {
    enum class Source {
        Parameter,  // parameter string Number (1 .. 3) of the last parse, read at the call
        Code,       // the command code itself
        Integer,    // the constant Number
        Switch,     // the Boolean constant Number (0 or 1)
        Text        // the constant Text
    };
    Source source;
    long number = 0;
    std::string_view text;  // into the transcribed table, which lives as long as the program

    friend bool operator==(const Argument&, const Argument&) = default;
};

// "P1", "code", "4", "True", "\"notation\"".
std::string Image(const Argument& argument);

// How the routine of an entry is reached.
enum class Routine_Kind {
    None,     // the code has no handler: the dispatcher only clears the interpreter flags
    Handler,  // a command handler, called with the arguments
    Setting   // a parameter reader whose result is stored in the setting that the command names
};

struct Entry {
    Command_Code code;
    std::string_view verb;    // the verb family, "SHOW"
    Pre_Action pre_action;
    Routine_Kind kind;
    std::string_view routine;  // "Scale_Callbacks.Do_Add"; empty for Routine_Kind::None
    size_t routine_index;      // the routine's place among the distinct routines, 0 .. Routine_Count() - 1
    std::span<const Argument> arguments;
};

// The entry of a command code (15 .. 878); CONSTRAINT_ERROR for the codes below 15.
const Entry& Entry_Of(Command_Code code);

// Every entry, in code order (ADD first).
std::span<const Entry> Entries();

// The kinds of value that the codes of a routine pass as one of its arguments, as bits.
enum Argument_Kind_Bits : unsigned {
    Passes_Text = 1,             // a parameter string or a constant text
    Passes_Number = 2,           // a constant number
    Passes_Switch = 4,           // a switch
    Passes_Code = 8,             // the command code
    Passes_Number_Not_Switch = 16  // a constant number other than 0 and 1
};

// A routine as the codes that name it call it, worked out while the program is compiled.
struct Routine_Shape {
    size_t index;        // Entry::routine_index of its codes
    Routine_Kind kind;   // the same for all its codes
    size_t count;        // the number of arguments its first code receives
    bool same_count;     // every code of the routine receives Count arguments
    // Per argument (Count of them), the kinds that its codes pass, as Argument_Kind_Bits.
    std::span<const unsigned char> kinds;
};

// The shape of the routine named; none for a routine no entry names. The name is found by its
// hash in a table made while compiling, so that a registration costs no search of the entries.
std::optional<Routine_Shape> Shape_Of(std::string_view routine) noexcept;

// The number of distinct routines (an empty one included) that the entries name.
size_t Routine_Count();

// The routine and its arguments as one text: "Scale_Callbacks.Do_Add (P1, 4)".
std::string Call_Image(const Entry& entry);

}  // namespace Dispatch_Table
