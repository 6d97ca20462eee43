// Glob patterns for the text searches over files and descriptions: "*" matches any run of
// characters, "?" one character, a list in square brackets one character of it ("[abc]",
// ranges "[a-z]"; a "]" right after "[" is a listed character), and alternatives in braces
// separated by commas one of them ("{major,minor}", which may hold every other form, nested
// braces too). "\" makes the next character literal. Every other character, "," outside braces
// and "]" outside a list among them, stands for itself. Letter case is ignored (ASCII letters),
// and a pattern must match the whole text.
//
// A pattern is translated into the expression syntax of Catalogue_Patterns and compiled by its
// automaton, so matching takes time proportional to the text's length times the pattern's size
// and no input makes it backtrack.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/catalogue_patterns.hpp"

namespace Glob_Pattern {

// The expression of Catalogue_Patterns that a glob stands for; nothing when the glob is not well
// formed: a "[" or "{" that is not closed, a "}" without its "{", a trailing "\".
std::optional<std::string> Expression(std::string_view glob);

// The compiled glob; nothing when it is not well formed (as above, and an empty list "[]" or a
// range whose ends are in the wrong order).
std::optional<Catalogue_Patterns::Name_Pattern> Compile(std::string_view glob);

}  // namespace Glob_Pattern
