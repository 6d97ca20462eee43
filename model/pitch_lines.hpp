// The common pitch line of a scale file, read where it lies in a reader's buffer: one scan finds
// the line's end and its pitch together, for the two plain forms that fill most files (a ratio
// such as " 9/8" and a size in cents such as " 203.91000"). The pitch is the one Pitches::Value
// gives the line's text; every other line is left to the general way (a line end, then Value).
#pragma once

#include <cstddef>
#include <string_view>

#include "model/pitches.hpp"

namespace Pitches {

// The length, line end included, of the plain pitch line at the front of Held, and its pitch into
// P. Such a line is: blanks, a ratio of two numbers of at most nine digits each (the denominator
// not 0) or digits, a point and digits, blanks, an optional CR and an LF, with at most Max_Length
// characters before the line end. 0 (P unchanged) when the front of Held is no such line, or when
// its pitch is one that Value would refuse or read by its slower way (a size beyond a million
// cents, or with too many digits for one exact division), or the ratio 0 (which the scale-file
// reader refuses); the caller then reads the line as any other. Never fails.
size_t Plain_Line_Value(std::string_view held, size_t max_length, Pitch& p);

namespace Detail {
// Plain_Lines_Values for a Held that is not empty.
size_t Scan_Plain_Lines(std::string_view held, size_t max_length, Pitch* pitches, size_t room, size_t& lines);
}  // namespace Detail

// The plain pitch lines at the front of Held one after another, each read as Plain_Line_Value
// reads it: at most Room of them, their pitches into Pitches [0 .. Lines - 1]. Returns the bytes
// they take (their line ends included), 0 with Lines = 0 when the first is no plain line; the
// first line that is not plain ends the run and is left, as are the bytes after the Room-th line.
// Never fails. A plain line begins with a blank or a digit: a run that begins with any other byte
// (the "!" of a comment, the line end of an empty line) is declined in line, without the scan's
// call.
inline size_t Plain_Lines_Values(std::string_view held, size_t max_length, Pitch* pitches, size_t room,
                                 size_t& lines) {
    lines = 0;
    if (held.empty()) return 0;
    const unsigned char first = static_cast<unsigned char>(held.front());
    if (first != ' ' && static_cast<unsigned>(first - '0') > 9) return 0;
    return Detail::Scan_Plain_Lines(held, max_length, pitches, room, lines);
}

}  // namespace Pitches
