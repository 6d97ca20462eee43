// The line buffer of the fixed-column reports: a line of a fixed length filled with blanks, into
// which fields are written from given columns (counted from 1), a later field overwriting an
// earlier one that runs into it; the line goes out up to its last written character. A field
// that would pass the end of the line is CONSTRAINT_ERROR. Beside it the joined integer images
// of chords and degree lists (" 4:5:6", " 0-4-7").
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"

namespace Report_Line {

class Line {
public:
    explicit Line(int32_t length) : chars_(static_cast<size_t>(length < 0 ? 0 : length), ' ') {}

    // Writes Text from column Column (>= 1).
    void Put(int column, std::string_view text) {
        if (column < 1 || static_cast<size_t>(column - 1) + text.size() > chars_.size()) throw CONSTRAINT_ERROR();
        chars_.replace(static_cast<size_t>(column - 1), text.size(), text);
        if (!text.empty() && column - 1 + static_cast<int>(text.size()) > last_)
            last_ = column - 1 + static_cast<int>(text.size());
    }
    // Writes Text directly after the last written character.
    void Append(std::string_view text) { Put(last_ + 1, text); }
    // The column of the last written character; 0 when nothing was written.
    int Last() const noexcept { return last_; }
    // The line up to its last written character.
    std::string Image() const { return chars_.substr(0, static_cast<size_t>(last_)); }

private:
    std::string chars_;
    int last_ = 0;
};

// The integer images of Values one after another, the first character of each but the first
// (its leading blank, or the sign of a negative value) replaced by Separator.
std::string Joined(std::span<const int32_t> values, char separator);

}  // namespace Report_Line
