/*
 * Builds listing lines by column and hands them to the output routine, whose false answer stops
 * the listing. Names, marks and counts go through Put, which advances used_; descriptions bypass
 * it, so the text column stays the same for a later fallback. The cell line sends itself out when
 * the next entry does not fit, so the last line needs Finish.
 */
#include "handlers/directory/scale_dir_line.hpp"

#include <algorithm>

#include "foundation/int_utilities.hpp"

namespace Scale_Dir {

namespace {
constexpr int Description_Column = 36;
}  // namespace

Listing_Line::Listing_Line(int width, const Output_Routine& output)
    : width_(width), output_(output), buffer_(std::max(width, 40)) {}

int Listing_Line::Put(int column, std::string_view text) {
    const int last = buffer_.Put(column, text);
    used_ = std::max(used_, last);
    return last;
}

int Listing_Line::Text_Column() const { return std::max(Description_Column, used_ + 2); }

void Listing_Line::Long_Name_Step() {
    if (length_ <= 30 || !go_on_) return;
    go_on_ = output_(buffer_.Text(length_));
    buffer_.Clear();
    length_ = 0;
    used_ = 0;
}

void Listing_Line::Kind_Text(std::string_view text) {
    Long_Name_Step();
    Fallback(text);
}

// The text goes in whole or not at all: with 40 columns, a 15-character text from column 36 would
// reach column 50 and is left out.
void Listing_Line::Fallback(std::string_view text) {
    const int column = Text_Column();
    if (text.empty() || length_ > column - 1 || column - 1 + static_cast<int>(Text_Characters::Count(text)) > Columns()) return;
    length_ = buffer_.Put(column, text);
}

// On a line with a short name, 12 takes columns 31 to 33, while 12345 takes 30 to 35 and moves the
// text column to 37.
void Listing_Line::Size(int count) {
    const std::string image = Int_Utilities::Image(count);
    // The image's leading blank may stand on the column after the name or mark, never on it.
    const int column = std::max(std::max(30, 34 - static_cast<int>(image.size())), used_ + 1);
    length_ = Put(column, image);
}

void Listing_Line::Text_Read(std::string_view text) {
    const int column = Text_Column();
    // For an empty text, Length stops just before the text column, which lets a following Fallback
    // write there.
    length_ = text.empty() ? column - 1 : buffer_.Put(column, text);
}

Line_Result Listing_Line::Output() {
    const bool listed = go_on_;
    if (go_on_) go_on_ = output_(buffer_.Text(length_));
    return {listed, go_on_};
}

Cell_Line::Cell_Line(int width, int cell, const Output_Routine& output)
    : width_(width), cell_(cell), cells_(std::max((width + 1) / cell, 1)), output_(output) {}

bool Cell_Line::Add(std::string_view entry) {
    const int size = static_cast<int>(Text_Characters::Count(entry));
    const int need = size / cell_ + 1;
    // An entry wider than the whole line is still accepted when the line is empty.
    if (used_ > 0 && (used_ + need > cells_ || used_ * cell_ + size > width_) && !Flush()) return false;
    // The cells before this entry: the line padded to their columns, counted in characters.
    line_ = Text_Characters::Pad_Right(line_, static_cast<size_t>(used_ * cell_));
    line_ += entry;
    used_ += need;
    return true;
}

bool Cell_Line::Finish() { return used_ == 0 || Flush(); }

bool Cell_Line::Flush() {
    const bool go_on = output_(line_);
    line_.clear();
    used_ = 0;
    return go_on;
}

}  // namespace Scale_Dir
