// Command files run by the interpreter: the loop that runs one file line by line, the start-up
// file "startup.cmd" and the EXTERNAL command ("@name parameters").
#pragma once

#include <string>
#include <string_view>

namespace Scale_Callbacks {

// Runs the command file File_Name with the parameter text Parameters (its words replace the
// references 'p1' .. 'p9' in the file's lines). A name without a directory is looked for in the
// current directory, then in the home directory. The file ends at its end, at an empty line,
// after a failed command while Stop_On_Error holds, or after a cancellation; it is closed on
// every path. A stop (or a cancelled question) noticed while a line is read is reported as
// "Cancelled" and sets Command_Cancelled, so that it ends every open command file, not only the
// one being read. Scale_Win_Interface::Open_Error when the file cannot be opened.
void Execute_Command_File(const std::string& File_Name, std::string_view Parameters);

// Runs "startup.cmd" of the home directory with empty parameters; nothing when there is none.
void Run_Startup_File();

// EXTERNAL, and the ".cmd" arguments of the program: runs the command file File_Name (quotes
// removed, ".cmd" added when it has no extension) with Parameters. A file that cannot be opened
// is reported as "Command file not found: " and its name; an eleventh nested file as being
// nested too deep.
void Do_Cmd_File(std::string_view File_Name, std::string_view Parameters);

}  // namespace Scale_Callbacks
