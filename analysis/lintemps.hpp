// The catalogue of named linear (rank-two) temperaments, read from "lintemp.par" of the home
// directory on first use: each entry a generator, a period and a name, numbered in file order
// from 1, at most 6300 of them. The module holds the loading, the entries and their order by
// name, the name patterns, the display line, the search for a typed generator, the tests of the
// equal divisions and step counts an entry supports, the sorts by size and by divisions, and the
// report of entries listed twice ("lintemp.txt").
//
// The file: an empty line and a line beginning with "!" are skipped; every other line is an
// entry: its first token (blanks or tabs separate) is the generator and its second the period,
// each a pitch ("3/2", "696.578", "|-4 4 -1>"); the name is the text from the first "(" at or
// after the third token to the last ")" of the line, without the parentheses. Lines are read in
// pieces of 128 characters, each piece counting as a line.
//
// A file that cannot be opened gives no entries, silently. An entry that does not read (not a
// pitch, no name in parentheses, a period not above 1/1 or too small for its periods per octave
// to be counted in 32 bits) empties the list for the rest of the run and raises
// PERSIST_EXCEPTIONS.INVALID_FILE_DATA. The 6301st entry line ends the reading: the 6300 entries
// read stay, in name order as always, and LINTEMPS.OVERFLOW is raised once (later uses see the
// 6300 entries). Operations on entry N raise OVERFLOW for N above Count and CONSTRAINT_ERROR for
// N outside 1 .. 6300.
//
// The periods per octave of an entry are the integer nearest to 1 / (the period's size in octaves,
// at most 1): 1 for an octave period, 2 for a half-octave. Its generator fraction is the
// generator's size divided by the period's size.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/errors.hpp"
#include "model/catalogue_patterns.hpp"
#include "model/pitches.hpp"

namespace Lintemps {

ORVEL_ERROR(OVERFLOW, "LINTEMPS.OVERFLOW");
ORVEL_ERROR(ILLEGAL_PATTERN, "LINTEMPS.ILLEGAL_PATTERN");

inline constexpr int32_t Max_Entries = 6300;

// The number of entries (loads the list first).
int32_t Count();
// The generator and period of entry N (1 .. Count).
std::pair<Pitches::Pitch, Pitches::Pitch> Get_Generator(int32_t n);
// The name of entry N (loads the list first).
std::string Entry_Name(int32_t n);
// The number of the N-th entry in the order of names (by character codes: capitals before small
// letters, a name after its own prefixes).
int32_t Sorted_Entry(int32_t n);

// The temperament pattern of the catalogue patterns; ILLEGAL_PATTERN when it is not well formed.
Catalogue_Patterns::Name_Pattern Name_Pattern_To_Regexp(std::string_view pattern);
// The name of entry N matches Compiled (loads the list first).
bool Name_Matches(int32_t n, const Catalogue_Patterns::Name_Pattern& compiled);

// The display line of entry N for a line of Width characters: the generator (a ratio, or cents
// with 6 decimals) at column 1, the period at column 13 (or two after the generator), the name at
// column 27 and, With_Divisions, the equal divisions of the octave that the convergents of the
// generator fraction give (" 5 7 12 19 31 ...") from screen column 67 (or two after the name).
// The line is cut at min (Width, 110 or Width / 2 + 50 for Width from 120 on), at least 71, and
// ends with its last written character.
std::string Entry_Image(int32_t n, int32_t width, bool with_divisions);
// The display line of width 110 without the divisions.
std::string Listing_Image(int32_t n);

struct Found {
    int32_t Index;  // 0 when not Found
    bool Found;
};
// The first entry whose generator is Generator or its complement Period / Generator and whose
// period is Period; with a unison Period, any period, the complement being 1/1 / Generator. When
// the next entry has Generator itself, the nearer of the two (the next one only when strictly
// nearer in ratio).
Found Find(const Pitches::Pitch& generator, const Pitches::Pitch& period);

// Entry N supports the equal divisions C and E of the octave (E 0, or equal to C, for C alone):
// both are multiples of the periods per octave p, and C / p (and E / p) are denominators of
// convergents of the generator fraction.
bool Has_Convergent_Divisions(int32_t c, int32_t e, int32_t n);
// Entry N has a scale of A small and B large steps: M = (A + B) / p is a convergent denominator
// of the generator fraction and the chain of M generators in one period has A / p small and B / p
// large steps.
bool Has_Step_Counts(int32_t a, int32_t b, int32_t n);

// Sort entry numbers in place: by period, then (periods identical) by generator, each by ratio.
void Sort_By_Size(std::span<int32_t> items);
// Sort entry numbers in place by their divisions lists, compared number by number (a list that
// ends first ties with the longer one). CONSTRAINT_ERROR for a divisions token that is no
// positive number.
void Sort_By_Divisions(std::span<int32_t> items);

// Writes "lintemp.txt" in the current directory when there are entries: a line
// "<listing of I> = <listing of J>" for every pair I < J listed twice, J's generator being the
// complement of I's in the same period. The errors of Safe_File::Replace pass.
void Write_Duplicates();
// The lines Write_Duplicates writes (with their line ends).
std::string Duplicates_Text();

// The last line read.
std::string Last_Line();
// Forgets the list: the next use reads the file again (tests; the home directory changed).
void Reset();

}  // namespace Lintemps
