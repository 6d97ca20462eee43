// A scale written in exchange forms for other programs: a CSV file, a cents list and a
// spreadsheet. Numbers in the text forms carry the user's decimal separator
// (Os_Command::Decimal_Separator).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/array_editable_attributed_bounded.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Import {

// The CSV file Name (extension "csv" added when the simple name has none), replacing an existing
// file: the description in double quotes (its quotes become apostrophes) and ";", the note count
// and ";", then the cents values of degrees 1 .. n (5 decimals, blanks removed) separated by ";".
// OPEN_ERROR when the file cannot be written; Safe_File::Name_Too_Long for a name too long for
// the system.
void Save_Csv(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description);

// The cents list Name (used unchanged): the description, then one line per degree: the cents
// value (5 decimals, leading blank kept) and, for an exact pitch, a tab, the numerator, a tab
// and the denominator (integer images). An existing file is offered to Ask first: Cancel writes
// nothing, Other_Name tries the name given (unchanged). OPEN_ERROR when the file cannot be
// written; Safe_File::Name_Too_Long for a name over 512 characters or too long for the system.
void Save_Cents(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description,
                const Array_Editable_Attributed_Bounded::Existing_File_Hook& ask);

// The BIFF4 workbook Name (extension "xls" added when the simple name has none), replacing an
// existing file: the description in A1 (bold Times New Roman 12; "Scale with N notes" when it is
// empty), row 2 empty, then the cents values of degrees 1 .. n at full precision in A3 downwards.
// OPEN_ERROR when the file cannot be created or written; an existing file is then left as it was.
void Save_Excel(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description);

// Writes Lines (each followed by a line feed) over Name by Safe_File::Replace, which keeps links,
// permissions and an old file when the write fails. OPEN_ERROR on any failure but a name too
// long (Safe_File::Name_Too_Long).
void Write_Lines(const std::string& name, const std::vector<std::string>& lines);

}  // namespace Scale_Import
