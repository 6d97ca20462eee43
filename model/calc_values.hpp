// The named values of the pitch calculator: the units in which CALCULATE shows its result beside
// the ratio and the cents, read once at start-up from "calcval.par" in the home directory and
// read-only afterwards. Each entry is a text of one or more lines: the first line is the unit's
// factor (the number of units in an octave; a negative factor names a unit of period or
// wavelength of a tone, its value per second or per unit of length), the rest the unit's text.
//
// The file: leading comment lines ("!"), one header line (discarded), then the entries, each its
// lines up to a line that begins with "~"; "!" lines are skipped anywhere. Lines are read in
// pieces of at most 128 characters, each piece counting as a line. At most 60 entries are read;
// an entry without its closing "~" is not counted. The bound on memory: the entries together
// hold at most Line_Reader::Max_Line_Length characters (1 MiB), and a file longer than that is
// read a line at a time, never whole. A missing file gives no entries and no problem; a file
// that is there but gives none says why through Problem, one line that names the file: it
// cannot be read (its rights, a folder of that name), its entries grow beyond the bound (an
// entry that lacks its "~" in a damaged file), a line beyond the line reader's bound, a line
// that holds a control character other than a tab (a binary file: the reading ends there), or it
// holds text but no complete entry. The entries read before a problem stay.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/errors.hpp"

namespace Calc_Values {

// An entry number above Count.
ORVEL_ERROR(MESSAGE_NOT_FOUND, "CALC_VALUES.MESSAGE_NOT_FOUND");
// Declared for the file's readers; nothing raises it.
ORVEL_ERROR(FILE_ERROR, "CALC_VALUES.FILE_ERROR");

inline constexpr int32_t Max_Entries = 60;

// Reads "calcval.par" anew (start-up runs it once; the first use runs it when nobody has).
void Initialize();
// The number of complete entries (0 when the file is missing or holds none).
int32_t Count();
// What is wrong with the file, as its one-line report naming it ("File cannot be read: " and the
// path, "Error in file format of " and the path, "Units longer than 1048576 characters in file "
// and the path, or the line reader's Too_Long_Text); nothing when the entries were read or the
// file is missing. Reads the entries when that has not been done.
std::optional<std::string> Problem();
// The same as far as Initialize found it, without reading the entries that wait for their first
// use (what the start tells of the file).
std::optional<std::string> Problem_Known();
// Entry I: its lines joined by line feeds. MESSAGE_NOT_FOUND for I above Count; CONSTRAINT_ERROR
// for I below 1.
std::string Message(int32_t i);

}  // namespace Calc_Values
