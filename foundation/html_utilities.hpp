// Between Orvel's 8-bit (Latin-1) texts and HTML: decoding character references, escaping the
// characters HTML reserves, writing powers as superscripts, and stripping tags.
#pragma once

#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Html_Utilities {

ORVEL_ERROR(LEXICAL_ERROR, "HTML_UTILITIES.LEXICAL_ERROR");

// The text with its character references replaced by their characters; keeps the source's first
// index. Numeric references '&#N' take decimal digits (with an optional ";") for a code 0 .. 255;
// a numeric reference without digits or with a larger value is LEXICAL_ERROR. Named references
// are "amp", "lt", "gt" and the HTML names of the Latin-1 characters 160 .. 255 (exact case, with
// an optional ";"); an "&" that no name follows is left as it is, wherever it stands. A character
// of code 0 disappears.
Text Decode_Entities(Text_View text);
// The text with "&", ">" and "<" written as "&amp;", "&gt;" and "&lt;"; indexed from 1.
std::string Escape(Text_View text);
// Powers written as superscripts: "^" opens one, the next "." closes it and is written as a middle
// dot, as is any other "."; a superscript still open at the end is closed. Indexed from 1.
std::string Format_Powers(Text_View text);
// The text without everything from a "<" through the next ">" (a "<" that is never closed drops
// the rest); indexed from 1.
std::string Strip_Tags(Text_View text);

}  // namespace Html_Utilities
