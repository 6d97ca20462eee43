#include "model/scale_format.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "model/scale_math.hpp"

namespace Scale_Format {

namespace {

// Copies the N characters at Chars into Line from index Start on; Start .. Start + N - 1 lie in
// the line (nothing is written for N = 0).
void Write_At(const char* chars, size_t n, Text& line, int start) {
    Copy_Short(line.chars.data() + (start - line.First()), chars, n);
}

// The number of characters of a text of Length that fit Line from index Start on.
size_t Fitting(size_t length, const Text& line, int start) {
    return std::min(length, static_cast<size_t>(std::max(0, line.Last() - start + 1)));
}

}  // namespace

namespace {

// Put_Degree for the labels that the short form below does not write.
[[gnu::noinline]] int Put_Any_Degree(int32_t d, Text& line) {
    const int first = line.First();
    int after;
    if (d >= -9 && d <= 9) {
        line(first) = ' ';
        line(first + 1) = d < 0 ? '-' : ' ';
        line(first + 2) = static_cast<char>('0' + (d < 0 ? -d : d));
        after = first + 3;
    } else {
        // The image with a leading blank when not negative, as Put_Integer writes it.
        char image[16] = {' '};
        const char* const end = std::to_chars(image + 1, image + sizeof image, d).ptr;
        const char* const start = d >= 0 ? image : image + 1;
        const int length = static_cast<int>(end - start);
        if (length >= line.Length()) throw CONSTRAINT_ERROR();
        std::copy(start, end, line.chars.begin());
        after = first + length;
    }
    line(after) = ':';
    if (after < first + 4) {
        line(first + 4) = ' ';
        return first + 4;
    }
    return after;
}

}  // namespace

namespace {

constexpr Degree_Labels Make_Short_Labels() {
    Degree_Labels labels{};
    for (int d = -9; d <= 99; ++d) {
        char* const label = labels.text[d + 9];
        const int magnitude = d < 0 ? -d : d;
        label[0] = ' ';
        label[1] = d < 0 ? '-' : d < 10 ? ' ' : static_cast<char>('0' + magnitude / 10);
        label[2] = static_cast<char>('0' + magnitude % 10);
        label[3] = ':';
        label[4] = ' ';
    }
    return labels;
}

}  // namespace

// Made at compile time.
constinit const Degree_Labels Short_Degree_Labels = Make_Short_Labels();

int Put_Other_Degree(int32_t d, Text& line) {
    if (line.Length() < 4) return 0;
    if (line.Length() < 5 || d < -9 || d > 99) return Put_Any_Degree(d, line);
    std::memcpy(line.chars.data(), Short_Degree_Labels.text[d + 9], 5);
    return line.First() + 4;
}

namespace {

// Writes Chars into Line from index Start on, cut at the line's end; the last index written
// (Start - 1 when nothing). CONSTRAINT_ERROR when Start lies before the line.
int Put_From(std::string_view chars, Text& line, int start) {
    if (start < line.First()) throw CONSTRAINT_ERROR();
    const size_t n = Fitting(chars.size(), line, start);
    Write_At(chars.data(), n, line, start);
    return start - 1 + static_cast<int>(n);
}

}  // namespace

int Put_Aligned(Text_View text, Text& line, int pos) {
    // The first "/" or "." sought directly: this runs for every listed pitch.
    const std::string_view chars = text.Chars();
    for (size_t i = 0; i < chars.size(); ++i)
        if (chars[i] == '/' || chars[i] == '.') return Put_Aligned_At(chars, i, line, pos);
    // Without either, the text starts as if its separator stood just before it.
    return Put_From(chars, line, std::max(text.First() + pos + 11, pos + 1));
}

int Put_Cut_At(std::string_view chars, Text& line, int start) { return Put_From(chars, line, start); }

int Put_Cents(double size, int width, Text& line, int pos, bool unit, int decimals) {
    const int start = pos + 1;
    const int centre = start + width / 2;
    Scale_Math::Image_Buffer buffer;
    const std::string_view image = Scale_Math::Cents_Image_Into(size, decimals, unit, buffer);
    if (start < line.First()) throw CONSTRAINT_ERROR();
    // What fits from Start on, and the point within it, which moves to the centre.
    const size_t n = Fitting(image.size(), line, start);
    const int last = start - 1 + static_cast<int>(n);
    const size_t point = std::min(buffer.point, n);
    const int moved_start = point == n ? start : std::max(centre - static_cast<int>(point), start);
    const int new_last = last + moved_start - start;
    if (moved_start == start || new_last > line.Last()) {
        // In place, or too long to move: the text as it fits (and the error for the latter).
        Write_At(image.data(), n, line, start);
        if (moved_start == start) return last;
        throw CONSTRAINT_ERROR();
    }
    // Written once at its place behind blanks.
    std::memset(line.chars.data() + (start - line.First()), ' ', static_cast<size_t>(moved_start - start));
    Write_At(image.data(), n, line, moved_start);
    return new_last;
}

}  // namespace Scale_Format
