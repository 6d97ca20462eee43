// What the keyboard-mapping editor does with the texts of its fields, free of the toolkit: reading
// a degree field, the checks of Apply and the store into a mapping, the fills and the shift of the
// degree rows, the degree shown in the formal-octave row, and the ".kbm" file written from the
// fields. The window (mapping_dialog.cpp) reads its widgets into a Mapping_Fields and writes the
// rows these routines give back into its entries.
//
// The mapping file as written: "! " and the file's simple name; "! " and the description; then
// the seven header values, each after its fixed comment line, in the reader's order (size, first
// key, last key, middle key, reference key, reference frequency, formal-octave degree); "! Mapping.";
// one line for each map position. The two first comment lines are cut to 255 characters, since
// the reader (Note_Map::Read) takes a longer line in pieces and would read the rest as a value; an
// entry that is empty, blank or that trims to "x" or "X" is written "x" (the reader looks only at
// the first character for "x"). The file replaces an old one only when written whole
// (Safe_File::Replace), so a failed save keeps the old file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/note_map.hpp"

namespace Mapping_Dialog_Pkg {

// The longest comment line of a mapping file that the reader takes whole.
inline constexpr std::size_t Max_Comment_Line = 255;

// The window's fields as texts (the spin buttons' texts as shown) and the size as a whole number.
struct Mapping_Fields {
    int32_t size = 0;  // the size field's value taken to the nearest integer
    std::string first_key = "0";
    std::string last_key = "127";
    std::string middle_key = "60";
    std::string reference_key = "60";
    std::string frequency = "261.625565";
    std::string octave_degree = "0";
    // The texts of the degree fields of positions 0 to size - 1 (missing ones count as empty).
    std::vector<std::string> degrees;
};

// The text of a whole number as users type it: decimal, an optional sign, blanks around it;
// nothing for any other text (an empty or blank one, "5a", "xx").
std::optional<int32_t> Integer_Value(std::string_view text);

// A degree field as Apply reads it.
struct Degree_Reading {
    enum Kind { Unmapped, Degree, Illegal } kind = Unmapped;
    int32_t degree = 0;
};
// Empty, or "x" / "X" once every blank is removed: unmapped; a whole number: that degree; else
// illegal (also a text of blanks only).
Degree_Reading Read_Degree(std::string_view text);

// What Apply would store, or why it refuses.
struct Apply_Check {
    enum Outcome {
        Ready,              // nothing to refuse (the warnings below may still ask)
        Illegal_Degree,     // a degree field does not read: row and text
        Illegal_Frequency,  // the frequency does not read as a real number, or is negative
        Too_Large,          // the size exceeds the capacity of the mapping
    } outcome = Ready;
    int row = -1;
    std::string text;
    // The values to store, in store order.
    int32_t size = 0;
    int32_t octave_degree = 0;
    double frequency = 0.0;
    int first_key = 0, last_key = 127, middle_key = 60, reference_key = 60;
    std::vector<int32_t> entries;  // Note_Map::Unmapped for an unmapped position
    // The two questions: no position mapped (with a size of at least 1); the reference key's
    // position unmapped.
    bool none_mapped = false;
    bool reference_unmapped = false;
};
// Checks the fields against a mapping of the capacity; the key values are the spin buttons'
// values taken to the nearest integer.
Apply_Check Check_Apply(const Mapping_Fields& fields, int32_t capacity, double octave_degree, double first_key,
                        double last_key, double middle_key, double reference_key);
// Stores a Ready check into the mapping: entries cleared, the defaults, then size, formal-octave
// degree, reference frequency, first, last, middle and reference key and the mapped entries.
void Store(const Apply_Check& check, Note_Map::Key_Map& map);

// The fills of rows 0 to rows - 1 and the formal-octave degree they set.
struct Fill_Result {
    std::vector<std::string> rows;
    std::optional<int32_t> octave_degree;  // nothing: the field stays as it is
};
// 0, 1, 2 ... (counting down when the formal-octave degree is negative); formal octave: rows with
// that sign.
Fill_Result Fill(int rows, int32_t octave_degree);
// Row i: i * Scale_Size / Rows to the nearest integer (halves away from zero); formal octave: the
// scale size when it is not 0.
Fill_Result Fill_Degrees(int rows, int32_t scale_size);
// 0 .. Rows - 1 in a random order (Random_Numbers); formal octave: Rows.
Fill_Result Random_Fill(int rows);
// Every row that reads as a whole number gets it plus Sign * Octave_Degree; the others stay.
void Shift_Degrees(std::vector<std::string>& rows, int sign, int32_t octave_degree);
// The formal-octave row's text: row 0's degree plus the formal-octave degree, or empty when row 0
// holds no whole number.
std::string Octave_Row_Text(std::string_view row_0, int32_t octave_degree);

// The file's text, lines ended by LF.
std::string Mapping_File_Text(const Mapping_Fields& fields, std::string_view file_name, std::string_view description);
// Writes the file Name (used as given, no extension added) through Safe_File::Replace; its
// errors pass (Safe_File::Open_Error, Name_Too_Long, Write_Error).
void Write_Mapping_File(const std::string& name, const Mapping_Fields& fields, std::string_view description);

}  // namespace Mapping_Dialog_Pkg
