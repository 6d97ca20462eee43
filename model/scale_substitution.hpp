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

// Line with its placeholders replaced by the parameters of Params. Scanning stops at the first
// apostrophe that does not begin a placeholder; the rest of the line is copied unchanged. When
// the result begins and ends with a double quote (and is at least two characters long) those
// two characters are removed and the result is indexed from 2; otherwise from 1. A placeholder
// beyond the parameters given is PARAMETER_NOT_FOUND. Parameters are never cut.
Text Substitute(Text_View line, Text_View params);

}  // namespace Scale_Substitution
