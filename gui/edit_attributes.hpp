// The scale editor's list of attribute columns, read from the user's file "editattr.par" of the
// home directory; free of the GUI toolkit. Entry 0 is always the current attribute (SET
// ATTRIBUTE); entries 1 .. Count are the file's accepted lines in file order, at most
// Edit_Max_Attributes (a setting, default 40) of them.
//
// The file: one attribute a line, named by its keyword (any case) or a prefix of it that begins
// no other keyword, then its parameter where it takes one; tokens separated by blanks, ":",
// ",", tabs. Empty lines, lines of blanks and lines beginning with "!" are skipped; lines are read in pieces of
// 128 characters.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/scale_attribute.hpp"
#include "notation/pitch_notations.hpp"

namespace Edit2_Dialog_Pkg {

// The parameter of a column: none, a text, an integer or a real, by its attribute.
using Parameter = std::variant<std::monostate, std::string, int32_t, double>;

struct Attribute_Column {
    Scale_Attribute::Attribute kind = Scale_Attribute::Attribute::CENTS;
    Pitch_Notations::Notation_Code notation = Pitch_Notations::Notation_Code::E12;  // NOTATION columns
    Parameter parameter;
};

struct Attribute_List {
    explicit Attribute_List(int capacity = 40) : columns(static_cast<std::size_t>(capacity) + 1) {}
    std::vector<Attribute_Column> columns;  // 0 .. Edit_Max_Attributes
    int count = 0;                          // entries read from the file
    int Capacity() const { return static_cast<int>(columns.size()) - 1; }
};

// The list the scale editor shows; made once with the capacity Edit_Max_Attributes.
Attribute_List& The_Attribute_List();

}  // namespace Edit2_Dialog_Pkg

namespace Callback_Support {

// Fills the list from "editattr.par". True when a line was rejected: a notation system that does
// not exist (that line's entry is taken back and reading goes on), or an unknown or ambiguous
// keyword or a parameter that does not read (reading stops there; the entries before stay). A
// missing file gives only entry 0 and False.
bool Read_Edit_Attributes(Edit2_Dialog_Pkg::Attribute_List& list);
bool Read_Edit_Attributes();

}  // namespace Callback_Support
