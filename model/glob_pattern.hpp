// Glob patterns for the text searches over files and descriptions: "*" matches any run of
// characters, "?" one character, a list in square brackets one character of it ("[abc]",
// ranges "[a-z]"; a "]" right after "[" is a listed character), and alternatives in braces
// separated by commas one of them ("{major,minor}", which may hold every other form, nested
// braces too). "\" makes the next character literal. Every other character, "," outside braces
// and "]" outside a list among them, stands for itself. Letter case is ignored (ASCII letters),
// and a pattern must match the whole text.
//
// Pattern and text are read as characters in their own forms (Text_Characters: a text is UTF-8
// or Latin-1 as a whole), so that "?" is one character of either, and a pattern typed in one form
// finds its characters in a text of the other ("é" typed in UTF-8 matches the byte E9 of a
// Latin-1 line).
//
// A pattern is translated into the expression syntax of Catalogue_Patterns, once for texts in
// UTF-8 and once for texts in Latin-1, and compiled by its automaton, so matching takes time
// proportional to the text's length times the pattern's size and no input makes it backtrack.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/catalogue_patterns.hpp"

namespace Glob_Pattern {

// A compiled glob. A value, as Catalogue_Patterns::Name_Pattern is.
class Pattern {
public:
    // True when the whole of Text is matched, Text read in its form.
    bool Matches(std::string_view text) const;

private:
    friend std::optional<Pattern> Compile(std::string_view glob);
    Catalogue_Patterns::Name_Pattern utf8_;
    Catalogue_Patterns::Name_Pattern latin1_;
};

// The expression of Catalogue_Patterns that a glob stands for over texts in UTF-8 (Utf8 true) or
// in Latin-1; nothing when the glob is not well formed: a "[" or "{" that is not closed, a "}"
// without its "{", a trailing "\", a range whose ends are in the wrong order.
std::optional<std::string> Expression(std::string_view glob, bool utf8);

// The compiled glob; nothing when it is not well formed (as above, and an empty list "[]").
std::optional<Pattern> Compile(std::string_view glob);

}  // namespace Glob_Pattern
