// Parameters of command files: the placeholders 'p1' to 'p9' of a command-file line (letter p in
// either case, between apostrophes) are replaced by the parameters the command file was started
// with, before the line is parsed.
#pragma once

#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Scale_Substitution {

ORVEL_ERROR(PARAMETER_NOT_FOUND, "SCALE_SUBSTITUTION.PARAMETER_NOT_FOUND");

// True when the four characters of Text from index I are a placeholder: an apostrophe, p or P,
// a digit 1 to 9, an apostrophe.
bool Is_Placeholder(Text_View text, int i);

// The parameters of Params: its tokens between runs of spaces and HTs that stand outside double
// quotes (a double quote toggles inside and outside); a token keeps its double quotes.
std::vector<std::string> Parameters_Of(Text_View params);

// The form in which a parameter token enters a command line: unchanged when it holds no double
// quote and no ">", or is one pair of enclosing quotes; enclosed in one pair when it holds a ">"
// and no quote (so that a file name stays one argument of a SPAWN line, not a redirection);
// otherwise its quotes are grouping marks that the command line cannot carry where they stand,
// so they are removed and the whole value is enclosed in one pair when it holds a space, HT or
// ">", or is empty.
std::string Inserted_Form(const std::string& token);

// The form in which a parameter token enters a SPAWN line: one argument of the program, or with
// Output_File the name of the file after the line's ">", whose value is the token without its
// double quotes (grouping marks), whatever the value holds: blanks, ">", backslashes (the
// program's command line reads a backslash before a double quote as a quote character).
std::string Spawn_Argument_Form(const std::string& token, bool output_file);

// True when the line is a SPAWN command: its first word, in any letter case, is "spawn", ended
// by white space, a "/" (a qualifier) or the line's end.
bool Is_Spawn_Line(Text_View line);

// Line with its placeholders replaced by the parameters of Params (on a SPAWN line in the form
// of Spawn_Argument_Form, on any other line of Inserted_Form). Scanning stops at the first
// apostrophe that does not begin a placeholder; the rest of the line is copied unchanged. When
// the result begins and ends with a double quote (and is at least two characters long) those
// two characters are removed and the result is indexed from 2; otherwise from 1. A placeholder
// beyond the parameters given is PARAMETER_NOT_FOUND. Parameters are never cut.
Text Substitute(Text_View line, Text_View params);

}  // namespace Scale_Substitution
