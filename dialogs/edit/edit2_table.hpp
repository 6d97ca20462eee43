// The scale editor's table written out, free of the GUI toolkit: the HTML page "scale.html", the
// sequence text of its MIDI clip ("clip.seq") and the one-sheet spreadsheet (BIFF4 through
// Excel_Out). The window (dialogs/edit/edit2_dialog) reads its grid into a Table, in the grid's
// row order, and hands it here with the settings of the moment; these routines read nothing else.
//
// Texts are the grid's (UTF-8). The page writes every text of the user (the description in the
// title and the bold line, every cell and header) with "&", "<" and ">" escaped, so that a
// description such as "a<b" shows as typed; the clip's text line writes a double quote of the
// description as a single quote, so that the line holds one quoted text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/excel_out.hpp"
#include "model/scale_attribute.hpp"
#include "notation/pitch_notations.hpp"

namespace Edit2_Dialog_Pkg::Table {

// One written attribute column of the grid (the current attribute's first when it shows).
struct Column {
    Scale_Attribute::Attribute Kind = Scale_Attribute::Attribute::NONE;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;  // NOTATION columns
    bool Is_Current = false;  // the current attribute's column (column 0 of the grid)
    std::string Header;       // the header label's text
    std::string Description;  // the kind's description, or a notation system's title
    std::string Step;         // ET_STEP, STEP_DIFF: the step size with its unit (" 100.0000 cents")
    std::string Expression;   // EXPRESSION: the expression
    int32_t Interval_Class = 0;  // INTERVAL
    int Width = 0;               // the view column's width in pixels
};

struct Cell {
    std::string Text;
    double Value = 0.0;
};

struct Row {
    int32_t Degree = 0;
    std::string Pitch;
    double Octaves = 0.0;
    std::string Cents;
    std::vector<std::optional<Cell>> Cells;  // one per written column; none: not computed
    std::string Name;
    std::string Cents_Colour;     // "#RRGGBB", empty when not written
    std::string Interval_Colour;  // the first INTERVAL column's
};

struct Table {
    std::string Description;  // the description entry (UTF-8)
    int32_t N = 0;            // degrees of the edited scale
    bool Show_Cents = true;
    bool Cents_Background = false;
    bool Int_Cents = false;
    bool Show_Name = true;
    std::string Name_Title = "Name";
    int Deg_Width = 0, Pitch_Width = 0, Cents_Width = 0, Name_Width = 0;
    std::vector<Column> Columns;
    std::vector<Row> Rows;
};

// The settings of the page, read by the caller at each call.
struct Html_Settings {
    int32_t Border = 1;
    bool Pitch = true;
    bool Attribute_Descriptions = true;
    bool Images = false;  // note names with accidental images
    std::string Head_Colour = "#DEEDAD";
    std::string Cell_Colour = "#FEF8ED";
    std::string Pitch_Style, Name_Style, Notation_Style, Sagittal_Style;
};

// "Scale with" Img(N) " tones", translated.
std::string Tones_Title(int32_t n);

// The whole page, line by line (LF ends); Clip_Link adds the link to "clip.mid".
std::string Html_Page(const Table& table, const Html_Settings& settings, bool clip_link);

// What the clip plays and how.
struct Clip {
    std::string Description;          // in the program's encoding; empty for the default text
    std::vector<std::string> Pitches;  // degrees 0 .. N, each an image of 3 decimals, no unit (blanks trimmed)
    int32_t Program = 0;
    int32_t Velocity = 64;
    double Base_Frequency = 261.6255653005986;
};

// The sequence text of the clip: the scale up, down, up in even and down in odd degrees.
std::string Clip_Sequence(const Clip& clip);

// A font setting "name size": the name before the last blank (empty without a blank), the size
// after it (10 when missing, malformed or not positive).
struct Font {
    std::string Name;
    int32_t Size = 10;
};
Font Font_Setting(const std::string& text);

struct Sheet_Settings {
    bool Pitch = true;   // HTML_Scale_Pitch
    bool Col_Width = true;
    std::string Pitch_Font = "Arial 10";
    std::string Name_Font = "Arial 10";
    std::string Notation_Font = "Courier New 10";
    std::string Sagittal_Font = "Times New Roman 10";
};

// The largest single-precision value: the grid's value of an attribute that has none.
inline constexpr double No_Value = 3.4028234663852886e+38;

// Whether a numeric attribute's value is one that no cell can hold as a number: infinite, not a
// number, or the largest real that stands for an unbounded value (HARMON of 1/1). The sheet
// writes the grid's text for it ("+********"), as the grid shows it.
bool Beyond_Numbers(double value);

// Writes the sheet into a created stream; the caller closes it. Title: the chooser's description (also
// the page header), empty for Tones_Title without a page header. Excel_Out's errors pass.
void Write_Sheet(Excel_Out::Excel_Out_Stream& sheet, const Table& table, const Sheet_Settings& settings,
                 const std::string& title);

// The file of the first line of a dropped uri-list (lines end at CR or LF) that is at least five
// characters long, begins with "file:" (exact case), converts to a file name and names a scale
// file (".orv" in any case); nothing when no line does. Never fails.
std::optional<std::string> First_Dropped_Scale(std::string_view uri_list);

}  // namespace Edit2_Dialog_Pkg::Table
