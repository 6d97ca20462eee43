// The command interpreter's parser: one command line becomes a command code and three
// parameter strings. A line that lacks a required parameter shows the parameter's prompt on the
// status line and waits: the next interactive line is the answer, appended to the pending line,
// which is then parsed again. Interactive lines are kept in the command history and shown in
// the command history window.
//
// Every failure to parse is a result code (positions 0 to 13), never an exception. The three
// parameters stay valid until the next parse; the dispatcher reads them through Parameter_1,
// Parameter_2 and Parameter_3.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/text.hpp"
#include "interpreter/command_codes.hpp"

namespace Scale_User_Command {

using Command_Codes::Command_Code;

// The capacity of a parameter and of the pending line.
inline constexpr int Parameter_Capacity = 1024;

// Parses one line. Interactive: a pending prompt takes the line as its answer, a missing
// parameter is prompted for (INCOMPLETE_COMMAND), and the line is recorded. Not interactive
// (ITERATE): a missing parameter is MISSING_PARAMETER and nothing is recorded or changed.
Command_Code Parse_Line(Text_View line, bool interactive);

// A non-interactive parse kept for the same line run again (ITERATE runs one command line many
// times). The parse depends on the line alone, so its code, parameters and error detail are kept.
struct Kept_Parse {
    std::string Line;
    Command_Code Code{};
    std::string Parameters[3];
    std::string Error_Detail;
    bool Valid = false;
    // The parser's count of changes of its parameters right after this parse was last put there:
    // while the count is the same, they still hold it and need not be put there again.
    std::uint64_t Put_At_Change = 0;
};

// Parse_Line (Line, false), taken from Kept when it holds the parse of the same line; Kept then
// holds this one.
Command_Code Parse_Line_Kept(Text_View line, Kept_Parse& kept);

// Reads the next line of the running command file (or the next answer) with the prompt "| ",
// with the expansion of "?" in command-file lines; replaces its command-file parameter
// references ('p1' to 'p9') by the words of Parameters and parses it as an interactive line. A
// reference without a value gives MISSING_PARAMETER, the console's Stopped gives LEAVE; the
// console's End_Of_File and Cancelled pass to the caller.
Command_Code Read_Next_Command(Text_View parameters);

// As Read_Next_Command, without the parameter references.
Command_Code Get_From_Console();

// The parameters of the last parse, empty when not given.
const std::string& Parameter_1();
const std::string& Parameter_2();
const std::string& Parameter_3();

// True while a prompt waits for its answer.
bool Prompt_Pending();

// Drops a pending prompt (Stop, the break key, typing in the command entry or its pop-up
// menu); nothing when none is pending.
void Cancel_Prompt();

// Empties the command history.
void Clear_Commands();

// More about the last parse failure, to be shown after its message; empty when there is
// nothing to add. A qualifier error caused by an unquoted file path (the "/" of a path starts a
// qualifier) names the path and says to quote it.
const std::string& Error_Detail();

}  // namespace Scale_User_Command
