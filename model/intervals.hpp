// Names of rational intervals: a dictionary read from an interval-name file ("intnam.par"), names
// composed from octaves, from a built-in table of 7-limit qualities and from the dictionary, and
// 26 special constants (commas and irrational numbers) addressed by one letter. Names come out
// in English, or in Dutch when the loaded dictionary calls 2/1 "octaaf".
//
// The interval-name file is a parameter file: "!" in the first column makes a comment, "!!"
// stands for a leading "!". Its first two data lines (a title and a count) are skipped; every
// further data line up to an empty one is an entry: a ratio ("n/d", a whole number or a vector
// "|a b c>") made of digits and the characters blank / | - + > #, an optional "=", and the name.
// Only the first 120 characters of a line count; at most 600 entries are read.
//
// The dictionary and the language are program-wide; only Load changes them, and only when the
// whole file has been read. A name depends on the ratio and the dictionary alone: the dictionary
// keeps the recent names of positive ratios in a memo of fixed size, made empty with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"

namespace Intervals {

constexpr int Max_Entries = 600;
constexpr int Max_Name_Length = 120;

// Replaces the dictionary by the entries of the file and sets the language. OPEN_ERROR when the
// file cannot be opened or holds fewer than two data lines; INVALID_FILE_DATA for a line whose
// ratio text is no pitch; DISK_ERROR when reading fails. On every error the dictionary and the
// language stay as they were.
void Load(const std::string& file_name);
// Load at the start of the program, with the same errors; when the file holds the shipped names,
// they are read when they are first used.
void Start(const std::string& file_name);
// The number of dictionary entries.
int Count();
// The name of a ratio, possibly empty; never fails.
std::string Name_Of_Ratio(Rational_Math_Lib::Rational r);
// The same name without a string of its own: a view of the dictionary's entry, of the name
// composed in Room, or of the dictionary's memo of recent names. Valid until Room changes, the
// next call of Name_Of_Ratio or a dictionary is loaded.
std::string_view Name_Of_Ratio(Rational_Math_Lib::Rational r, std::string& room);
// The same name found by the rules every time, without the quick answers for a dictionary entry
// and for a ratio that no rule can name: Name_Of_Ratio gives exactly this name.
std::string_view Name_Of_Ratio_By_Rules(Rational_Math_Lib::Rational r, std::string& room);
// Name_Of_Ratio of an exact pitch; empty for a real one.
std::string Name_Of_Pitch(const Pitches::Pitch& p);
// "1 octave", "3 octaves" (Dutch "1 octaaf", "3 octaven").
std::string Octaves_Image(int32_t n);
// The constant of a letter A to Z (either case): 'K' is 81/80, 'Z' is pi. LEXICAL_ERROR for any
// other character.
Pitches::Pitch Special_Constant(char letter);

}  // namespace Intervals
