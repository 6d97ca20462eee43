// UTF-8 text: strict decoding and counting of characters, encoding of code points, and the
// conversions between Latin-1, UTF-8 and 16-bit wide text. Decoding accepts exactly the
// well-formed sequences of one to four bytes, refusing overlong forms and code points above
// U+10FFFF; the surrogate code points U+D800 .. U+DFFF are accepted as characters of their own.
// Positions are indices in the text as passed; converted texts are indexed from 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Strings_Edit::UTF8 {

using Code_Point = uint32_t;

struct Decoded {
    int next;         // the position after the character
    Code_Point code;  // its code point
};

// The well-formed sequence that starts at byte Offset of Bytes (an offset below its size): its
// length in bytes and its code point; length 0 for an invalid or truncated sequence. What
// Decode_Character reads, without an error to catch, for a test of a whole text.
struct Sequence {
    int length;
    Code_Point code;
};
Sequence Sequence_At(std::string_view bytes, size_t offset) noexcept;

// The character whose sequence starts at Position. LAYOUT_ERROR for a position before the first
// index or more than one past the last; END_ERROR exactly one past the last; DATA_ERROR for an
// invalid or truncated sequence.
Decoded Decode_Character(Text_View text, int position);
// The number of characters (0 for the empty text); DATA_ERROR for an invalid or truncated
// sequence.
int Character_Count(Text_View text);
// Writes the UTF-8 form of Code at Position of Destination and returns the position after it.
// LAYOUT_ERROR when the position lies outside Destination or the bytes do not fit;
// CONSTRAINT_ERROR for a code point above U+10FFFF.
int Encode_Character(Text& destination, int position, Code_Point code);

}  // namespace Strings_Edit::UTF8

namespace Strings_Edit::UTF8::Handling {

// Each Latin-1 character as its code point.
std::string Latin1_To_UTF8(Text_View text);
// Each 16-bit unit as its code point (a surrogate half becomes a three-byte sequence of its own).
std::string Wide_To_UTF8(std::u16string_view text);
// Each character as one 16-bit unit; CONSTRAINT_ERROR for a character above U+FFFF, and the
// decoding errors of Decode_Character.
std::u16string UTF8_To_Wide(Text_View text);

}  // namespace Strings_Edit::UTF8::Handling
