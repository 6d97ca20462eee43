// The small pieces from which the SHOW listings build their lines: whole lines of a list (a
// notation system, a synthesizer model, an attribute, a data file of the settings), the texts of
// single values in the listing's units (a data sum, a beat rate, a difference of pitches, a
// tempering, the attribute of an interval), and cells written into a caller's line buffer (a
// beat rate, a MIDI key, a lattice point).
//
// Conventions of the lines: the current item of a list shows "=>" in columns 1 and 2, the others
// two blanks. Integer and real images carry one leading blank when not negative, which separates
// them from the text before. Sizes are in octaves; the tuning unit TU counts 36828.6282002 and
// the MIDI tuning unit MTU 196608 to the octave, conversions rounding to the nearest integer with
// halves away from zero (CONSTRAINT_ERROR for a value outside the 32-bit range).
//
// A cell piece writes its text into the buffer from its column to the buffer's end, cut there,
// leaving the rest of the buffer as it is, and sets the buffer's end to the last column written.
// Nothing here keeps state between calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text.hpp"
#include "handlers/common/scale_functions.hpp"
#include "model/midi.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

inline constexpr double Tuning_Units_Per_Octave = 36828.6282002;
inline constexpr double Midi_Tuning_Units_Per_Octave = 196608.0;
// The beat rate that stands for a missing value in the beat tables.
inline constexpr double Missing_Rate = 1.0e20;

// A caller's line: blank-filled characters (column c is chars[c - 1]) and the last column
// written (0 before anything).
struct Line_Buffer {
    Text Line;
    int End = 0;

    explicit Line_Buffer(int length) : Line(std::string(static_cast<size_t>(length < 0 ? 0 : length), ' ')) {}
    int Length() const { return Line.Length(); }
    // Columns 1 .. End.
    std::string_view Written() const;
    // Blanks again, End 0.
    void Clear();
};

// Writes Image into Line from Column, cut at the line's end between two characters; the last
// column written (Column - 1 when nothing is).
int Put_At(Text& line, int column, std::string_view image);
// Put_At into the buffer; its End becomes the last column written when something was.
int Put_At(Line_Buffer& buffer, int column, std::string_view image);

// ---- Lines --------------------------------------------------------------------------------------

// A notation system's line of Width columns: its code from column 3, its title from column 10,
// "=>" when it is the current system; up to the title's end.
std::string Notation_Line(Pitch_Notations::Notation_Code code, int width);
// Writes Notation_Line at the output view's width; Current_Listed is set when the system is the
// current one.
void Show_Notation_Line(Pitch_Notations::Notation_Code code, bool& current_listed);

// "=>" for the current synthesizer model (two blanks otherwise), the model number's image, ": "
// and the model's name.
std::string Synth_Line(int32_t model);
void Show_Synth_Line(int32_t model);

// Writes the attribute's description line (Attribute_Line): "=>" for the current attribute.
void Show_Attribute_Line(Scale_Attribute::Attribute kind);

// Label (27 columns in the settings listing) and the image of the number of lines of the data
// file File_Name of the home directory (0 for a file that cannot be read).
std::string Setting_Line(std::string_view label, std::string_view file_name);
void Show_Setting_Line(std::string_view label, std::string_view file_name);

// ---- Value texts ------------------------------------------------------------------------------

// Label, then the value with Decimals; when Average_Count is not 0, ", average" and the value
// divided by it with 5 decimals.
std::string Data_Value_Image(std::string_view label, double value, int decimals, int32_t average_count);

// " : 1.5000 Hertz,  90.0000 beats/min." for 1.5 Hertz.
std::string Beat_Rate_Image(double rate);

// ", diff.", the size of Ratio (a real above 0) in cents with 4 decimals and the unit, a blank,
// its image in TU, " TU", its image in MTU, " MTU".
std::string Difference_Image(double ratio);

// The sizes in octaves in whole TU, rounded.
int32_t Tuning_Units(double octaves);
int32_t Midi_Tuning_Units(double octaves);

// The switches of a tempering listing: sizes in TU, or in commas of the notation.
struct Tempering_Switches {
    bool Units = false;
    bool Comma_Parts = false;
};
// A size in octaves as the tempering listing shows it: with Units its image in TU; with
// Comma_Parts a signed count of commas ("+1/4", "-1p"), or, when none fits, the cents with 4
// decimals; otherwise the cents with Decimals, followed by " cents" when Unit is set.
std::string Tempering_Image(double size, int decimals, bool unit, const Tempering_Switches& switches);
std::string Tempering_Image_No_Unit(double size, int decimals, const Tempering_Switches& switches);

// What the attribute of an interval needs: the scale the interval belongs to, the attribute's
// parameters, the notation that names it, and the length of the caller's line.
struct Interval_Attribute_Context {
    const Scale_Bounded::Scale* Scale = nullptr;
    Scale_Functions::Attribute_Context Attributes;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    Pitches::Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
    int Line_Length = 80;
};
struct Interval_Attribute {
    std::string Text;   // at most Line_Length characters
    double Value = 0.0;  // the numeric value (0 for a name)
};
// The attribute of Interval, taken as degree Degree of the context's scale: NOTATION its note
// name; MULTIPLE and SUBMULTIPLE Scale_Functions::ARGUMENT_ERROR; every other attribute the
// text and value of Scale_Functions::Attribute_Of (which raises ARGUMENT_ERROR for those it
// cannot give alone).
Interval_Attribute Interval_Attribute_Image(const Pitches::Pitch& interval, int32_t degree, Scale_Attribute::Attribute kind,
                                            const Interval_Attribute_Context& context);

// ---- Cells --------------------------------------------------------------------------------------

// The layout of a beat table: cell Column starts at Column x Width + Offset.
struct Beat_Layout {
    int Width = 10;
    int Offset = 1;
    int Decimals = 3;
    bool Relative = false;  // a "%" after each number, when the line has room
};
// Missing_Rate writes "********"; any other rate its image with the layout's decimals.
void Put_Beat_Cell(Line_Buffer& buffer, int column, double rate, const Beat_Layout& layout);

// The key's number and name (" 60.C4" for key 60) right after the buffer's end.
void Put_Key_Cell(Line_Buffer& buffer, Midi::Key key);

// A degree of a lattice diagram with its coordinates.
struct Lattice_Degree {
    int32_t Degree = 0;
    int32_t X = 0, Y = 0, Z = 0;
    Pitches::Pitch Pitch = Pitches::Unison;
};
// The diagram's degrees and how its cells show them. Number labels put the degree number in a
// cell, name labels the note name of its pitch where it has an exact one; otherwise a symbol.
struct Lattice_Cells {
    std::vector<Lattice_Degree> Degrees;
    int Cell_Width = 2;
    bool Three_Dimensional = false;
    bool Number_Labels = false;
    bool Name_Labels = false;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    Pitches::Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
};
// The cell of the point (X, Y) (and layer Z of a three-dimensional lattice) after the buffer's
// end: blanks of the cell width and one symbol by the number of degrees at the point (at the
// origin only exact pitches count): the origin of layer 0 "0", or "O" for two or more; the
// origin of another layer ".", the label of its one degree, or "O"; elsewhere blank, the label,
// or "x". "0", "O" and the labels go through Put_Lattice_Label with the last degree counted (0
// when none). The buffer's end then advances by the cell width.
void Put_Lattice_Cell(Line_Buffer& buffer, int32_t x, int32_t y, int32_t z, const Lattice_Cells& cells);
// Writes into the cell that starts at Cell_Start: with number labels the degree's image from the
// cell's first column; with name labels and an exact note name of Pitch that name from the first
// column; otherwise Symbol in the cell's second column.
void Put_Lattice_Label(Line_Buffer& buffer, int cell_start, char symbol, int32_t degree, const Pitches::Pitch& pitch,
                       const Lattice_Cells& cells);

}  // namespace Scale_Callbacks
