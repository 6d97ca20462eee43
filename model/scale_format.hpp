// Writers of fixed-column scale listings: a degree label, a ratio aligned on its "/" or ".", and
// a cents value centred on its decimal point. Each writes into the caller's line buffer (a text
// whose length never changes; positions are indices in it) and returns the index of the last
// character it wrote.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "foundation/text.hpp"

namespace Scale_Format {

// std::memcpy (To, From, N) for the short texts of a listing line: N from 4 to 16 as two words that
// may overlap, without a call; other lengths by memcpy.
inline void Copy_Short(char* to, const char* from, size_t n) {
    if (n >= 8 && n <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n != 0) {
        std::memcpy(to, from, n);
    }
}

// The labels of five columns that the lines of small scales carry, "  7: ", " -5: ", " 12: ",
// for the degrees -9 .. 99, the label of D in text[D + 9]; Put_Degree copies them in line, and
// leaves any other degree and line to Put_Other_Degree (which takes every degree and line).
struct Degree_Labels {
    char text[109][5];
};
extern const Degree_Labels Short_Degree_Labels;
int Put_Other_Degree(int32_t d, Text& line);

// The label of degree D at the front of Line: "  5: ", " 12: ", "-12: " (five columns for
// -99 .. 99), " 123:" for longer degrees. A line shorter than four characters gives 0 and is
// left alone; a label that does not fit a longer line is CONSTRAINT_ERROR.
inline int Put_Degree(int32_t d, Text& line) {
    if (line.Length() < 5 || d < -9 || d > 99) return Put_Other_Degree(d, line);
    std::memcpy(line.chars.data(), Short_Degree_Labels.text[d + 9], 5);
    return line.First() + 4;
}

// Text written into Line so that its first "/" or "." falls on column Pos + 11 (a text without
// either starts at column Pos + 12), never starting before column Pos + 1; cut at the line's end.
// CONSTRAINT_ERROR when the start column lies before the line.
int Put_Aligned(Text_View text, Text& line, int pos);
// Chars written into Line from index Start on, cut at the line's end; the last index written
// (Start - 1 when nothing). CONSTRAINT_ERROR when Start lies before the line.
int Put_Cut_At(std::string_view chars, Text& line, int start);
// The column where Put_Aligned starts a text whose first "/" or "." is its character Separator:
// the one that puts the separator on column Pos + 11, but not before column Pos + 1.
inline int Aligned_Start(size_t separator, int pos) {
    const int start = pos + 11 - static_cast<int>(separator);
    return start > pos + 1 ? start : pos + 1;
}
// Put_Aligned for Chars whose first "/" or "." is known to be Chars[Separator]: the listings
// know where their images' separators lie and need not seek them. A text that fits the line is
// copied here, in line; any other goes to Put_Cut_At.
inline int Put_Aligned_At(std::string_view chars, size_t separator, Text& line, int pos) {
    const int start = Aligned_Start(separator, pos);
    const int last = start - 1 + static_cast<int>(chars.size());
    if (start < line.First() || last > line.Last()) return Put_Cut_At(chars, line, start);
    Copy_Short(line.chars.data() + (start - line.First()), chars.data(), chars.size());
    return last;
}

// The cents image of Size (octaves) with Decimals decimals (and " cents" when Unit is set),
// written after column Pos and moved so that its point falls on column Pos + 1 + Width / 2. The
// text never starts before column Pos + 1: a point that cannot reach the centre without that
// stays where it is. A text without a point stays at column Pos + 1. CONSTRAINT_ERROR when the
// moved text would leave the line.
int Put_Cents(double size, int width, Text& line, int pos, bool unit, int decimals);

}  // namespace Scale_Format
