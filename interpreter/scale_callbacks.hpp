// The command interpreter's core: the dispatcher (Process), the interpreter flags, the
// reporters that every command handler uses, executing one command line, and the LEAVE and
// SET ONERROR commands. Command handlers of the other subsystems live in namespace
// Scale_Callbacks too, in their own files.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "interpreter/command_codes.hpp"

namespace Scale_Callbacks {

using Command_Codes::Command_Code;

// The interpreter flags (GUI thread only). Process clears the first three at the start of every
// command; a loop that runs commands one by one stops after a command when
// (Command_Failed and Stop_On_Error) or Command_Cancelled.
inline bool Command_Failed = false;     // the command reported an error
inline bool Command_Warned = false;     // it reported an error, a warning or a cancellation
inline bool Command_Cancelled = false;  // it was cancelled
inline bool Stop_On_Error = true;       // SET ONERROR: "stop" sets it, "cont" clears it

// The scale that a handler works on is empty; reported as "Scale is empty".
ORVEL_ERROR(Scale_Empty_Error, "SCALE_CALLBACKS.SCALE_EMPTY_ERROR");
// A handler has shown its own message and ends the command without a second one.
ORVEL_ERROR(Error_Was_Handled, "SCALE_CALLBACKS.ERROR_WAS_HANDLED");

// Runs one parsed command with the parameter strings of the last parse: clears the flags, does
// the code's pre-action (undo snapshot, change flags), calls its handler, and turns every
// failure into a one-line message in the status line. It never lets a handler's exception
// escape, except the end of command-file input (Scale_Win_Interface.End_Of_File), which the
// command-file runner takes.
void Process(Command_Code code);
// The same with the parameter strings given (the runners that parse lines themselves, tests).
void Process(Command_Code code, const std::string& p1, const std::string& p2, const std::string& p3);
// Process for a line of a command file: a line that is no command ("Unknown command", a bad
// qualifier or keyword, a binary line) is reported with the place it came from, Where ("line 3
// of /home/me/startup.cmd"), after its message.
void Process_File_Line(Command_Code code, std::string_view where);

// Reports a failure as Process does: a named exception of the dispatcher's table by its message
// (or as a cancellation), memory exhaustion as "Not enough memory to do operation", and any other
// exception as a one-line error that names it. For the runners of commands that catch what
// Process lets through.
void Report_Exception(std::exception_ptr failure);

// The message of a parse result (codes 0 .. 14): "Ambiguous command" ... "Cancelled"; empty for
// INCOMPLETE_COMMAND.
std::string_view Parse_Result_Message(Command_Code code);

// Shows Message followed by Detail as an error in the status line, after ending the open output
// unit; sets Command_Failed and Command_Warned.
void Report_Error(std::string_view Message, std::string_view Detail = {});
// The error of a data file that gave no entries: what is wrong with the file of Path when it is
// there (File_Access::Why_Not_Used: it cannot be read, or its format is wrong), else Missing
// followed by Detail, the reader's own words for a missing file.
void Report_No_Entries(const std::string& Path, std::string_view Missing, std::string_view Detail = {});
// The error of a file that a command could not open: "File cannot be read: " and the name when it
// is there but cannot be read (its rights or a folder's on its way, a folder of that name:
// File_Access::Unreadable), else Missing followed by the name (the command's own words for a
// missing file, such as "File not found: "). The name as File_Access::Shown shows it.
void Report_Not_Opened(std::string_view Missing, const std::string& Name);
// The same in the status line's normal colours; sets Command_Warned only.
void Report_Warning(std::string_view Message, std::string_view Detail = {});
// Shows "Cancelled" in the normal colours; sets Command_Warned and Command_Cancelled.
void Report_Cancelled();

// LEAVE: empties the output view, closes the FILE copy, returns to the directory the program
// started in, and ends the program through the front end.
void Do_Leave();
// SET ONERROR: "stop" or "cont", letter case ignored; anything else is "Illegal parameter".
void Do_Set_Onerror(std::string_view Word);

// Completes a file-name parameter that refers to the last scale file: Name without its
// surrounding double quotes, with "%orv" (any case) and what follows replaced by the last loaded
// or saved file's name: "%orv" or "%orv()" by the name itself ("orvel-temp" when there is none),
// or with Strip_Extension by the name without its extension (empty when there is none);
// "%orv(.ext)" by the name with its extension replaced. Anything else comes back unchanged.
std::string Scale_File_Name(std::string_view Name, bool Strip_Extension);

// Runs one command line: parses it (as typed, with prompts for missing parameters), arms
// cancellation for the command, dispatches it, and warns "Warning: parameter was truncated" when
// the line is longer than the 1024 characters the parser keeps and the command reported nothing.
void Execute_Command_String(std::string_view Line);

// Registers every command handler that the program has with the dispatch table. Called once at
// start-up; calling it again changes nothing. Declared here, for Initialize_Modules, and defined
// by the layer of the handlers (handlers/command_handlers.cpp): the interpreter reaches the
// handlers only through this routine and the routines it registers.
void Register_All_Handlers();

}  // namespace Scale_Callbacks
