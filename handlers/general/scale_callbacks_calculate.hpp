// The pitch calculator's commands and the small system commands: CALCULATE shows the value of an
// expression and keeps it in pitch memory 0; an assignment ("$3 := 5/4", "%2 := 9/8") stores a
// value in a pitch memory or a scale degree; ECHO writes a line with placeholders replaced by the
// program's state; SPAWN runs a program from an argument list; TIP shows a tip of "tips.par".
// All run on the GUI thread and report failures as one error line.
#pragma once

#include <string>
#include <string_view>

namespace Scale_Callbacks {

// CALCULATE: evaluates P1 (with Factor a number with a decimal point is a factor, not cents),
// pitch memory 0 := the result, and unless Nooutput or the output mode is none shows it as the
// output mode asks. A result of 0, or an expression whose last operation is the absolute
// difference, shows the difference frequency instead. "Expression overflow" for a computation
// that fails; memory 0 keeps its value on every failure.
void Do_Calculate(std::string_view P1, bool Nooutput, bool Factor);

// The assignment "P1 := P2": P1 is "$$", "$n", "%d", "%d%s", "%%d" or "%%d%s" (the relative
// forms take the value as an interval above degree d - 1). A degree target saves the current
// scale for undo first, then sets degree d of slot s, or appends when d is one past its end.
// "Illegal parameter" for a short or unknown target, "Pitch memory does not exist" for a memory
// number above Pitches_Count (nothing evaluated), "Illegal position" for a bad degree or slot.
void Do_Assign(std::string_view P1, std::string_view P2);

// ECHO: one output unit without separator holding Do_Echo (P1) as one line, or one empty line
// for an empty P1; a text that substitutes to nothing writes no line. A P1 in double quotes
// ("echo "a  b"") stands for the text between them.
void Do_Echo_Line(std::string_view P1);
// The text with each blank-separated token's first placeholder replaced (blanks inside
// parentheses belong to the token); the blanks pass unchanged.
std::string Do_Echo(std::string_view text, double frequency);
// One token with at most one placeholder replaced: %n(k), %n+d(k), %n-d(k), %i(), %desc(k),
// %listfactor(k), %orv(x), %synth(), %sys(), %attrib(d) and the pitch codes of
// Pitch_Functions::Substitute_Pitch_Code. Any failure leaves the token unchanged.
std::string Echo_Substitute(std::string_view token, double frequency);

// SPAWN (wait for the program), SPAWN/DETACHED (its own session, not waited for) and
// SPAWN/QUIET (wait, report nothing). "Command could not be executed" otherwise, followed by
// ": <program> was not found" when the program is nowhere (Os_Command::Find_Program). The command
// line is split by Os_Command (no shell); a P1 wholly in double quotes is the command line
// between them, unless that text names a file (a program path with blanks).
void Do_Spawn(std::string_view P1, bool Detached, bool Quiet);

// TIP: tip P1 (taken round the number of tips), or without P1 a random tip not shown yet in
// this run (ten draws at most). "tips.par was not found" without tips.
void Do_Tip(std::string_view P1);

// Registers CALCULATE, the assignment, ECHO, SPAWN and TIP with the dispatch table.
void Register_Calculate_System_Handlers();

}  // namespace Scale_Callbacks
