// The line buffer of the directory listings and its placement rules, shared by the listing's
// parts (not used outside the Scale_Dir listings). The buffer holds max (Width, 40) columns,
// counted from 1, filled with blanks; Length is the last column in use (0 for an empty line).
// A column holds one character (Text_Characters): a name or description beyond ASCII takes as
// many columns as it has characters, and is cut between two of them. No field runs into the
// next: a count wider than its column, and the text after a wide count or a long name, move on
// so that a blank stands between them (a text is cut only at the end of the line).
#pragma once

#include <string>
#include <string_view>

#include "foundation/text_characters.hpp"
#include "handlers/directory/scale_dir.hpp"

namespace Scale_Dir {

class Listing_Line {
public:
    Listing_Line(int width, const Output_Routine& output);

    // The width the listing was asked for, and the buffer's number of columns.
    int Width() const { return width_; }
    int Columns() const { return buffer_.Columns(); }
    int Length() const { return length_; }
    void Set_Length(int length) { length_ = length; }
    bool Go_On() const { return go_on_; }

    // Writes Text from Column on, cut at the end of the buffer; the last column written
    // (Column - 1 when nothing was). Length is not changed.
    int Put(int column, std::string_view text);

    // A name longer than 30 columns goes out as a line of its own; the buffer starts again.
    void Long_Name_Step();
    // A fixed kind text: the long-name step, then the text from the text column when nothing
    // stands there and it fits.
    void Kind_Text(std::string_view text);
    // A fallback text: from the text column when nothing stands there and it fits.
    void Fallback(std::string_view text);
    // The Size column: the count's image (with its leading blank) ending in column 33, or from
    // column 30 on for four digits and more; moved on to the column after what stands before it
    // (a name of 30 columns, a mark after a name), so that a blank always parts them.
    void Size(int count);
    // A text read from the file, from the text column to the end of the buffer at most (Length
    // the column before it for the empty text).
    void Text_Read(std::string_view text);

    // Sends columns 1 .. Length to the output routine when the listing may go on: Listed is
    // whether it could, Go_On the routine's answer.
    Line_Result Output();

private:
    // The column of the description and the other texts: 36, or further on when what stands
    // before it (a count of six digits and more, a long name of a kind that keeps it on the line,
    // the marks after it) reaches column 35, so that a blank parts them.
    int Text_Column() const;

    int width_;
    Output_Routine output_;
    Text_Characters::Column_Line buffer_;
    int length_ = 0;
    int used_ = 0;  // the last column written before the text column: name, marks, count
    bool go_on_ = true;
};

// A line of entries in cells of a fixed size, as many cells as fit in Width (at least one): an
// entry of L characters takes L div Cell + 1 cells and starts at the first column of its first
// cell.
// An entry that would pass Width, or find no cells left, first sends the line out.
class Cell_Line {
public:
    Cell_Line(int width, int cell, const Output_Routine& output);
    // False when the output routine stopped the listing.
    bool Add(std::string_view entry);
    // Sends out a line that holds an entry; false when the output routine stopped the listing.
    bool Finish();

private:
    bool Flush();

    int width_;
    int cell_;
    int cells_;
    Output_Routine output_;
    std::string line_;
    int used_ = 0;
};

// The property test of a scale file with Count notes (read from its header): the scale is loaded
// in full and tested by Filter.Property; marks go into Line after the name. False when it fails
// (and for a scale too large for the program). The loader's INVALID_FILE_DATA, OPEN_ERROR and
// DISK_ERROR pass.
bool Passes_Property(const std::string& name, int32_t count, const File_Filter& filter, Listing_Line& line);

}  // namespace Scale_Dir
