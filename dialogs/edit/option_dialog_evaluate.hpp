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

// The name of the internal MIDI-file player, as Find_Player gives it.
inline constexpr std::string_view Internal_Player = "Orvel";

// The player that the command file Name of the home directory starts ("play.cmd", "send.cmd"):
// its first line that begins with "spawn" or "play " decides (any letter case; other lines are
// skipped). A "play " line gives "Orvel"; a "spawn" line the text after its command word up to
// " 'p1'", or up to " xxx" when there is no " 'p1'", and the empty text when there is neither.
// Else "(no player found in <Name>)", "(<Name> not found)" for a file that cannot be read, and
// "(error in format of <Name>)" for a "spawn" line without a text after its command word.
std::string Find_Player(std::string_view name);
// Makes "play.cmd" of the home directory start the internal player: the four lines "! play.cmd",
// "echo Play a MIDI file", "play 'p1'" and "! spawn/detached xdg-open 'p1'". The old file is
// replaced only when the new one is complete (Safe_File::Replace), so a failed write keeps the
// player the user had. False when it could not be written.
bool Set_Internal_Player();

}  // namespace Option_Dialog_Pkg::Evaluate
