// The catalogue of named linear (rank-two) temperaments, read from "lintemp.par" of the home
// directory on first use: each entry a generator, a period and a name, numbered in file order
// from 1, at most 6300 of them. This module holds the loading, the entries and their order by
// name; the searches, listings and sort orders of the LINEARTEMP commands join it with their
// subsystem.
//
// The file: an empty line and a line beginning with "!" are skipped; every other line is an
// entry: its first token (blanks or tabs separate) is the generator and its second the period,
// each a pitch ("3/2", "696.578", "|-4 4 -1>"); the name is the text from the first "(" at or
// after the third token to the last ")" of the line, without the parentheses. Lines are read in
// pieces of 128 characters.
//
// A file that cannot be opened gives no entries, silently. An entry that does not read (not a
// pitch, no name in parentheses) empties the list for the rest of the run and raises
// PERSIST_EXCEPTIONS.INVALID_FILE_DATA; the 6301st entry raises LINTEMPS.OVERFLOW, after which
// the 6300 entries read stay.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/errors.hpp"
#include "model/pitches.hpp"

namespace Lintemps {

ORVEL_ERROR(OVERFLOW, "LINTEMPS.OVERFLOW");

inline constexpr int32_t Max_Entries = 6300;

// The number of entries (loads the list first).
int32_t Count();
// The generator and period of entry N (1 .. Count); OVERFLOW above Count, CONSTRAINT_ERROR
// outside 1 .. 6300.
std::pair<Pitches::Pitch, Pitches::Pitch> Get_Generator(int32_t n);
// The name of entry N (loads the list first).
std::string Entry_Name(int32_t n);
// The number of the N-th entry in the order of names (by character codes; a name after its own
// prefixes).
int32_t Sorted_Entry(int32_t n);
// The last line read.
std::string Last_Line();
// Forgets the list: the next use reads the file again (tests; the home directory changed).
void Reset();

}  // namespace Lintemps
