// The options window's evaluation routines that need no widget. Save_In_Startup_Cmd rewrites
// "startup.cmd" so that a value is set again at the next start; the options pages (base
// frequency, attribute, current directory, excluded channels) and the "Base Frequency" window's
// Save use it.
//
// The file is read where the start-up reads it and written where the program writes its own files
// (Scale_Home::User_File_For_Reading and User_File_For_Writing). It is replaced only when the new
// text is complete (Safe_File::Replace: a temporary file renamed over it), so a failed save leaves
// the old file as it was. GUI thread only.
//
// The "Base Frequency" window hands the number of its "set frequency" line to the open options
// window before it runs the line, through the window registry: "Option_Dialog_Pkg.Set_Frequency_Text"
// with that number text (F6 trimmed), which the options window registers and which sets its
// base-frequency entry while it is open (nothing while it is closed).
#pragma once

#include <string>
#include <string_view>

namespace Option_Dialog_Pkg::Evaluate {

// True when the line holds a command that begins with the keyword: after its leading blanks and
// tabs, in any letter case ("  SET FREQ 1" for "set freq"; not "! abcd efg" for "cd ").
bool Line_Begins_With_Keyword(std::string_view line, std::string_view keyword);

// Makes Command_Line the last line of "startup.cmd" that runs: every line whose command begins with
// Keyword (Line_Begins_With_Keyword) is dropped, all others are kept whole and in their order, and
// the line is appended, or, when the file holds a line that ends a command file (an empty line, or
// blanks and tabs only), put just before the first such line, so that it runs at the next start;
// a missing file is created with Command_Line as its only line. Lines are read with LF or CR LF ends and
// written with LF. False, with the file unchanged, when it cannot be read or replaced (not a
// regular file, no permission, a full disk, a line beyond the line reader's bound).
bool Save_In_Startup_Cmd(std::string_view keyword, std::string_view command_line);

}  // namespace Option_Dialog_Pkg::Evaluate
