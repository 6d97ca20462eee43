// The standard integer conversion, used wherever a whole text must be one integer (the count line
// of a scale file, the map size and formal octave of a keyboard mapping, exponents of
// prime-exponent vectors, integer command parameters): white space before and after is ignored;
// then an optional "+" or "-"; decimal digits with single "_" between digits, or the based form
// B#digits# (B a decimal base from 2 to 16, digits in either case); then optionally an exponent
// "E" or "e" with an optional "+" and decimal digits, a power of ten (or of the base). Any other
// text, or a value outside the 32-bit signed range, raises CONSTRAINT_ERROR.
#pragma once

#include <cstdint>

#include "foundation/text.hpp"

namespace Integer_Literal {

int32_t Value(Text_View text);

}  // namespace Integer_Literal
