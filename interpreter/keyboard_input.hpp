// The stack of open command files. A command file is read line by line as if its lines were
// typed; a command file may run another one, up to Max_Depth open at once. While a file is open
// and input is not suspended, the console's Get_Line takes its lines from the innermost file.
//
// Lines end with LF or CR LF. A line is delivered with at most Line_Capacity characters; the
// rest of a longer line is dropped with a warning in the output view, so that it can never run
// as a command of its own. A line that cannot be read, and a line beyond the bound of every line
// reader (Line_Reader::Max_Line_Length, as in a device without line ends), ends the file with
// Read_Error; a stop requested during a long read passes as Control_C::Control_C.
#pragma once

#include <string>
#include <string_view>

#include "foundation/errors.hpp"

namespace Keyboard_Input {

// The most command files open at once.
inline constexpr int Max_Depth = 10;
// The most characters of one command-file line.
inline constexpr std::size_t Line_Capacity = 1024;

// The file cannot be opened, or Max_Depth files are open already.
ORVEL_ERROR(Open_Error, "KEYBOARD_INPUT.OPEN_ERROR");
// Get_Line met the end of the current file.
ORVEL_ERROR(End_Of_File, "KEYBOARD_INPUT.END_OF_FILE");
// A line of the current file could not be read; the message names the file and the reason.
ORVEL_ERROR(Read_Error, "KEYBOARD_INPUT.READ_ERROR");

// Empties the stack and connects it to the console as the source of command-file lines. Called
// once at start-up (tests call it again to start afresh).
void Initialize();

// Pushes the file Name and reads from it. Open_Error when Max_Depth files are open or the file
// cannot be opened for reading.
void Open(const std::string& name);
// Closes the current file and returns to the one below it; nothing when none is open.
void Close();
// The next line of the current file: the default for an empty line; End_Of_File at the end;
// Read_Error when the line cannot be read.
std::string Get_Line(std::string_view default_text = {});

// True while lines come from the current file rather than from the user.
bool Reading_From_File();
// The next lines are asked from the user until Resume_File_Input.
void Suspend_File_Input();
// Reads from the current file again, when one is open.
void Resume_File_Input();

// The number of open files, 0 .. Max_Depth.
int Depth();
// The name of the current file as it was opened; empty when none is open.
const std::string& Current_File();
// The number of the line of the current file read last (1 for its first); 0 when none is open.
int Current_Line();

}  // namespace Keyboard_Input
