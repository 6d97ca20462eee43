#include "model/scale_format.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "model/scale_math.hpp"

namespace Scale_Format {

namespace {

// Writes Source into Line from index Start, cut at the line's end; returns the last index
// written (Start - 1 when nothing). CONSTRAINT_ERROR when Start lies before the line.
int Copy_At(Text_View source, Text& line, int start) {
    if (start < line.First()) throw CONSTRAINT_ERROR();
    const std::string_view chars = source.Chars();
    const size_t n = std::min(chars.size(), static_cast<size_t>(std::max(0, line.Last() - start + 1)));
    std::copy_n(chars.data(), n, line.chars.begin() + (start - line.First()));
    return start - 1 + static_cast<int>(n);
}

}  // namespace

int Put_Degree(int32_t d, Text& line) {
    if (line.Length() < 4) return 0;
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

int Put_Aligned(Text_View text, Text& line, int pos) {
    // The first "/" or "." (0 when none), sought directly: this runs for every listed pitch.
    const std::string_view chars = text.Chars();
    int separator = 0;
    for (size_t i = 0; i < chars.size(); ++i)
        if (chars[i] == '/' || chars[i] == '.') {
            separator = text.First() + static_cast<int>(i);
            break;
        }
    const int start = std::max(text.First() + pos + 11 - separator, pos + 1);
    return Copy_At(text, line, start);
}

int Put_Cents(double size, int width, Text& line, int pos, bool unit, int decimals) {
    const int start = pos + 1;
    const int centre = start + width / 2;
    Scale_Math::Image_Buffer buffer;
    const std::string_view image = Scale_Math::Cents_Image_Into(size, decimals, unit, buffer);
    if (start < line.First()) throw CONSTRAINT_ERROR();
    // What fits from Start on, and the point within it, which moves to the centre.
    const std::string_view written =
        image.substr(0, std::min(image.size(), static_cast<size_t>(std::max(0, line.Last() - start + 1))));
    const int last = start - 1 + static_cast<int>(written.size());
    const size_t point = written.find('.');
    const int moved_start =
        point == std::string_view::npos ? start : std::max(centre + start - (start + static_cast<int>(point)), start);
    const int new_last = last + moved_start - start;
    if (moved_start == start || new_last > line.Last()) {
        // In place, or too long to move: the text as it fits (and the error for the latter).
        Copy_At(Text_View(written), line, start);
        if (moved_start == start) return last;
        throw CONSTRAINT_ERROR();
    }
    // Written once at its place behind blanks.
    for (int i = start; i < moved_start; ++i) line(i) = ' ';
    Copy_At(Text_View(written), line, moved_start);
    return new_last;
}

}  // namespace Scale_Format
