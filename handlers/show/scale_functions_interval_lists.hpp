// The reports of how the intervals of a scale fall into interval classes (class c holds the
// intervals that span c degrees): the sizes of each class with their counts, the spread of each
// class, the differences of neighbouring sizes within a class, the one table of all sizes; the
// attribute values of all intervals across the line; and the interval matrix with its cents,
// rank, equal-division and transposition forms.
//
// Every report writes through its output procedure and stops at once when that answers False; the
// output unit belongs to the handler. A scale of fewer than two notes gives no lines of the class
// reports; an empty scale gives no lines of the matrix. An attribute that cannot be given for an
// interval raises Scale_Functions::ARGUMENT_ERROR, which the handlers report as "Invalid attribute
// for operation".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

// The settings that the class reports and the attribute lines read.
struct Interval_Settings {
    Attribute A = Attribute::CENTS;
    Attribute_Context Context;
    bool Unit = true;  // " cents" after the sizes of real pitches
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
};

// SHOW INTERVALS and its /ATTRIBUTE, /CHORD (only intervals within one period), /DIFFERENCE and
// /SPAN forms, class by class, with the summary lines.
void Show_Interval_Distribution(const Output_Procedure& output, const Scale& s, bool attribute, bool difference,
                                bool span, bool chord, const Interval_Settings& settings);
// SHOW/TOTAL INTERVALS: one table of the sizes of all classes, "*" for a size met in several.
void Show_Interval_Total(const Output_Procedure& output, const Scale& s, bool chord, bool unit);

// A row of a wide tabular report: fields written one after the other, left-aligned and padded to
// their widths; a row that reaches the line width is written up to the field that reached it,
// which then starts the next line.
class Field_Row {
public:
    Field_Row(const Output_Procedure& output, int line_width);
    // Writes Text from the column after Last, padded to Width; False when the output stopped.
    bool Put_Field(std::string_view text, int width);
    // Writes columns 1 .. Last when something was written; False when the output stopped.
    bool Finish();
    // Blanks the row; Last := Column (the columns up to it stay blank).
    void Start(int column);
    // Writes Text from column 1 without moving Last (a row label under later fields).
    void Put_Label(std::string_view text);
    // Last := Last + 1 with Mark in that column.
    void Put_Mark(char mark);
    int Last() const { return last_; }

private:
    const Output_Procedure& output_;
    int width_;
    std::string row_;
    int last_ = 0;
};

// SHOW/ATTRIBUTE/LINE SCALE (Scale) and SHOW/ATTRIBUTE/LINE INTERVALS: the attribute values of the
// degrees, or of the intervals from every degree to the next 1 .. n degrees, in aligned columns.
void Show_Int_Att_Line(const Output_Procedure& output, const Scale& s, int line_width, bool scale,
                       const Interval_Settings& settings);

// The interval matrix: one row per root degree. Cents: the intervals in cents; Rank: their rank
// among the distinct sizes; Et_Diff: their deviation from the equal division of the period into
// K steps (K = 0: n); Transpose: from the scale's own degrees; Frequency: that deviation as a
// frequency difference at Base_Frequency.
void Show_Int_Line(const Output_Procedure& output, const Scale& s, bool cents, bool rank, double base_frequency,
                   bool et_diff, bool transpose, bool frequency, int32_t k, int line_width);

}  // namespace Scale_Functions
