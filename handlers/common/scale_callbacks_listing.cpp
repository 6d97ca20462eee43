// Lines, value texts and cells of the SHOW listings.
#include "handlers/common/scale_callbacks_listing.hpp"

#include <algorithm>
#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/directory/scale_dir_kinds.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "settings/scale_home.hpp"
#include "tuning/tuning_standards.hpp"

namespace Scale_Callbacks {

namespace {

using Int_Utilities::Image;
using Scale_Math::Float_Image;

// Columns count from 1. The code starts behind the two columns of the "=>" mark and has seven
// columns before the title begins.
constexpr int Code_Column = 3;
constexpr int Title_Column = 10;

// The text of Line up to its last non-blank character among columns 1 .. Last.
std::string Up_To(const Text& line, int last) {
    // The cut goes by column alone: a negative last gives an empty text, one beyond the line gives
    // the whole line, and blanks before last stay.
    size_t end = static_cast<size_t>(std::clamp(last, 0, line.Length()));
    return line.chars.substr(0, end);
}

}  // namespace

// The result is a view into Line, so it must be used before the buffer is changed or destroyed.
// End is clamped because Put_Lattice_Cell can advance it past the end of the line.
std::string_view Line_Buffer::Written() const {
    return std::string_view(Line.chars).substr(0, static_cast<size_t>(std::clamp(End, 0, Line.Length())));
}

// Overwrites the characters in place, so the line keeps its length and can be filled again.
void Line_Buffer::Clear() {
    std::fill(Line.chars.begin(), Line.chars.end(), ' ');
    End = 0;
}

int Put_At(Text& line, int column, std::string_view image) {
    if (column < line.First()) throw CONSTRAINT_ERROR();
    // Column - 1 is the answer for "nothing written"; an empty image gives the same through the
    // last return.
    if (column > line.Last()) return column - 1;
    // A text cut at the line's end keeps whole characters (a title or name beyond ASCII).
    const size_t n = Text_Characters::Within_Bytes(image, static_cast<size_t>(line.Last() - column + 1)).size();
    // In a line of 12 columns, five ASCII characters put at column 10 have room for three: columns
    // 10 to 12 are filled and 12 is returned.
    std::copy_n(image.begin(), n, line.chars.begin() + (column - line.First()));
    return column + static_cast<int>(n) - 1;
}

int Put_At(Line_Buffer& buffer, int column, std::string_view image) {
    const int last = Put_At(buffer.Line, column, image);
    // End follows the latest write, not the furthest one, so a write further left moves it back.
    // Callers that append at End + 1 therefore have to fill the line from left to right.
    if (last >= column) buffer.End = last;
    return last;
}

// ---- Lines --------------------------------------------------------------------------------------

std::string Notation_Line(Pitch_Notations::Notation_Code code, int width) {
    // A negative width is taken as 0, since the conversion to size_t would otherwise ask for a
    // huge string.
    Text line(std::string(static_cast<size_t>(std::max(width, 0)), ' '));
    if (code == Pitch_Notations::Current_Notation) Put_At(line, 1, "=>");
    int last = Put_At(line, Code_Column, Pitch_Notations::Code_Text(code));
    // The title overwrites whatever part of the code reaches column 10. When the line is too short
    // for a title, Put_At returns 9 and Up_To cuts that to the real width.
    last = std::max(last, Put_At(line, Title_Column, Pitch_Notations::Title_Of(code)));
    return Up_To(line, last);
}

// The flag is set but not cleared here, so a caller clears it once before the list and can tell
// afterwards whether the current system was among the lines.
void Show_Notation_Line(Pitch_Notations::Notation_Code code, bool& current_listed) {
    if (code == Pitch_Notations::Current_Notation) current_listed = true;
    Scale_Win_Interface::Put_Line(Notation_Line(code, Scale_Win_Interface::Line_Width()));
}

std::string Synth_Line(int32_t model) {
    const std::string mark = model == Scale_Desktop::Synth_Model ? "=>" : "  ";
    // The number's image brings its own leading blank, so model 12 reads "=> 12: " before the
    // name.
    return mark + Image(model) + ": " + Tuning_Standards::Model_Name(model);
}

void Show_Synth_Line(int32_t model) { Scale_Win_Interface::Put_Line(Synth_Line(model)); }

void Show_Attribute_Line(Scale_Attribute::Attribute kind) { Scale_Win_Interface::Put_Line(Attribute_Line(kind)); }

std::string Setting_Line(std::string_view label, std::string_view file_name) {
    return std::string(label) + Image(Scale_Dir::Count_Lines(Scale_Home::Home_File(file_name)));
}

void Show_Setting_Line(std::string_view label, std::string_view file_name) {
    Scale_Win_Interface::Put_Line(Setting_Line(label, file_name));
}

// ---- Value texts ------------------------------------------------------------------------------

std::string Data_Value_Image(std::string_view label, double value, int decimals, int32_t average_count) {
    std::string text = std::string(label) + Float_Image(value, decimals);
    // A count of 0 means that no average is wanted, and skipping it also avoids the division by
    // zero. The value 10 with count 4 adds ", average 2.50000".
    if (average_count != 0) text += ", average" + Float_Image(value / average_count, 5);
    return text;
}

std::string Beat_Rate_Image(double rate) {
    return " :" + Float_Image(rate, 4) + " Hertz, " + Float_Image(60.0 * rate, 4) + " beats/min.";
}

int32_t Tuning_Units(double octaves) { return Checked::Round(octaves * Tuning_Units_Per_Octave); }

// A twelfth of an octave gives 196608 / 12 = 16384 here, and 3069 in Tuning_Units, rounded from
// about 3069.05.
int32_t Midi_Tuning_Units(double octaves) { return Checked::Round(octaves * Midi_Tuning_Units_Per_Octave); }

std::string Difference_Image(double ratio) {
    const double size = std::log2(ratio);
    // The written blanks keep a negative number apart from the text before it, as its image has no
    // leading blank. Ratio 2 has size 1, hence 1200 cents, 36829 TU and 196608 MTU.
    return ", diff. " + Scale_Math::Cents_Image(size, 4, true) + " " + Image(Tuning_Units(size)) + " TU " +
           Image(Midi_Tuning_Units(size)) + " MTU";
}

std::string Tempering_Image(double size, int decimals, bool unit, const Tempering_Switches& switches) {
    // Units wins when both switches are set. The parameters decimals and unit matter only in the
    // last case, where neither switch is on.
    if (switches.Units) return Image(Tuning_Units(size));
    if (switches.Comma_Parts) return Pitch_Notations::Comma_Count_Or_Cents_Image(size);
    return Scale_Math::Cents_Image(size, decimals, unit);
}

std::string Tempering_Image_No_Unit(double size, int decimals, const Tempering_Switches& switches) {
    return Tempering_Image(size, decimals, false, switches);
}

// Note names are made from the notation fields alone; the other attributes are handed to
// Attribute_Of, which writes into a blank work line whose used part becomes Text.
Interval_Attribute Interval_Attribute_Image(const Pitches::Pitch& interval, int32_t degree, Scale_Attribute::Attribute kind,
                                            const Interval_Attribute_Context& context) {
    using Scale_Attribute::Attribute;
    const size_t length = static_cast<size_t>(std::max(context.Line_Length, 0));
    Interval_Attribute result;
    switch (kind) {
        case Attribute::NOTATION:
            result.Text = Pitch_Notations::Note_Name_Image(interval, context.Notation, context.Offset, context.Tolerance);
            break;
        case Attribute::MULTIPLE: case Attribute::SUBMULTIPLE:
            throw Scale_Functions::ARGUMENT_ERROR("Invalid argument for operation");
        default: {
            // Only this branch dereferences the scale, so a context used for NOTATION alone may
            // leave it null.
            if (context.Scale == nullptr) throw Scale_Functions::ARGUMENT_ERROR("Invalid argument for operation");
            Text buffer(std::string(length, ' '));
            // A copy, so that clearing Common_Multiple for this single interval leaves the
            // caller's context as it was.
            Scale_Functions::Attribute_Context attributes = context.Attributes;
            attributes.Common_Multiple = 0;
            const Scale_Functions::Attribute_Value v =
                Scale_Functions::Attribute_Of(*context.Scale, interval, degree, kind, buffer, attributes);
            result.Value = v.Real_Value;
            // A Last before the first column means that no text was written; Text then stays empty
            // while Value is still given.
            if (v.Last >= buffer.First()) result.Text = buffer.chars.substr(0, static_cast<size_t>(v.Last - buffer.First() + 1));
            break;
        }
    }
    // The note name was not built in the work line, so its length is limited here.
    Text_Characters::Cut(result.Text, length);
    return result;
}

// ---- Cells --------------------------------------------------------------------------------------

void Put_Beat_Cell(Line_Buffer& buffer, int column, double rate, const Beat_Layout& layout) {
    // With the default layout, column 0 starts at 1 and column 2 at 2 x 10 + 1 = 21. A start below
    // the line's first column makes Put_At raise CONSTRAINT_ERROR.
    const int start = column * layout.Width + layout.Offset;
    // The exact comparison of reals holds because a missing value is marked with this very
    // constant, not with a computed number.
    if (rate == Missing_Rate) {
        Put_At(buffer, start, "********");
        return;
    }
    const int last = Put_At(buffer, start, Float_Image(rate, layout.Decimals));
    if (layout.Relative && last < buffer.Line.Last()) Put_At(buffer, last + 1, "%");
}

// Appends at End + 1, so successive calls line up keys; the leading blank of the number parts
// them.
void Put_Key_Cell(Line_Buffer& buffer, Midi::Key key) { Put_At(buffer, buffer.End + 1, Midi::Numbered_Key_Name(key)); }

// Writes to buffer.Line and not to the buffer, so End stays put; Put_Lattice_Cell advances it once
// the cell is done. Number labels win over name labels. A label wider than the cell runs into the
// next cell's columns, which the next call blanks.
void Put_Lattice_Label(Line_Buffer& buffer, int cell_start, char symbol, int32_t degree, const Pitches::Pitch& pitch,
                       const Lattice_Cells& cells) {
    if (cells.Number_Labels)
        Put_At(buffer.Line, cell_start, Image(degree));
    else if (cells.Name_Labels && Pitch_Notations::Has_Note_Name(pitch, cells.Notation, cells.Offset, cells.Tolerance))
        Put_At(buffer.Line, cell_start, Pitch_Notations::Note_Name_Image(pitch, cells.Notation, cells.Offset, cells.Tolerance));
    else
        Put_At(buffer.Line, cell_start + 1, std::string_view(&symbol, 1));
}

void Put_Lattice_Cell(Line_Buffer& buffer, int32_t x, int32_t y, int32_t z, const Lattice_Cells& cells) {
    // The origin is judged without z, so every layer has its own origin cell; z decides later
    // between "0" and ".".
    const bool origin = x == 0 && y == 0;
    int count = 0;
    const Lattice_Degree* last = nullptr;
    for (const Lattice_Degree& d : cells.Degrees) {
        // In a flat diagram, degrees that differ only in Z fall on the same point and are counted
        // together.
        if (d.X != x || d.Y != y || (cells.Three_Dimensional && d.Z != z)) continue;
        if (origin && !d.Pitch.Is_Rational()) continue;
        ++count;
        last = &d;
    }
    const int start = buffer.End + 1;
    // Blanked first, because the label may be shorter than the cell and an earlier label may have
    // reached into it.
    Put_At(buffer.Line, start, std::string(static_cast<size_t>(std::max(cells.Cell_Width, 0)), ' '));
    // An origin without any counted degree is still labelled, as degree 0 with the pitch 1/1.
    const int32_t degree = last != nullptr ? last->Degree : 0;
    const Pitches::Pitch pitch = last != nullptr ? last->Pitch : Pitches::Unison;
    auto label = [&](char symbol) { Put_Lattice_Label(buffer, start, symbol, degree, pitch, cells); };
    auto plain = [&](char symbol) { Put_At(buffer.Line, start + 1, std::string_view(&symbol, 1)); };
    // The order of the cases matters: two or more degrees come before the origin test, so a
    // crowded origin shows "O" and not "0". At the origin of layer 1, one degree gives its label
    // and none gives ".".
    if (count >= 2)
        origin ? label('O') : plain('x');
    else if (origin && z == 0)
        label('0');
    else if (count == 1)
        label('*');
    else if (origin)
        plain('.');
    // Advances by the full width whatever was written, which keeps the cells of a row aligned: a
    // cell of width 2 starting at column 5 leaves End at 6.
    buffer.End = start - 1 + cells.Cell_Width;
}

}  // namespace Scale_Callbacks
