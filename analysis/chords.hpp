// Chords: the program-wide catalogue of named chords read from "chordnam.par" in the home
// directory, its lookups by name and by pitches, and the order in which the sorted listings show
// it. An entry is the tones above the root, each relative to the root (the root 1/1 is not
// stored), with the line it was read from: the chord part (Text 1 .. Chord_End) and the name
// (Text Name_Start .. end, possibly empty).
//
// "chordnam.par" is a parameter file ("!" comment lines, "!!" for a leading "!", data lines of
// at most 256 characters). Its first data line is the capacity (the number of entries to read),
// the second Max_Chord_Size (the most tones above the root an entry may have). Then one entry a
// line, up to the first empty line, the end of the file or the capacity:
//   4:5:6 Major triad        the chord part is the leading run of digits, "(", ")", ":", ".",
//                            "-", "/", "#", blanks and tabs; the name is the rest of the line;
//   C E G = Major triad      with a "=", the chord part is the text before it and the name the
//                            text after it (its blanks included); the "=" is not stored;
//   4 3 Major triad          integer steps of the chord step, from tone to tone ("4-3" too);
//   C E G = Major            note names of the chord notation (a chord part with a letter and
//                            no ":"), the first the root;
//   5/4 6/5 Major triad      any other chord part is a pitch list: successive intervals, or the
//                            tones of a chord when it holds ":" (ratios, cents, vectors).
// Lines holding "<ORVEL" (any letter case) are directives, not entries:
//   <ORVEL_SCALE_DEF 2^(1/19)>   the chord step becomes 2 to the power 1/19 (base, "^", one
//                                character, the exponent, ")"; both read as pitches);
//   <ORVEL_NOTATION E31>         the chord notation becomes E31 (the code up to the first ">").
// Loading starts with the step 2^(1/12) (real) and the notation E12.
//
// Initialize (run on first use when nobody has) reads the two header numbers;
// a missing file, or a header line that holds no integer or a negative one, gives an empty
// catalogue without a message. The entries are read on the first use of an operation that needs
// them. A malformed entry or directive (a chord part that does not read or gives no tone, more
// tones than Max_Chord_Size, a step directive without "^" or ")", an unknown notation) empties
// the catalogue for the rest of the run and raises PERSIST_EXCEPTIONS.INVALID_FILE_DATA once,
// with the offending line left in Last_Line. A stop (CONTROL_C) while reading leaves the
// catalogue unread, to be read again on its next use. Entry numbers N run from 1 to Count; any
// other N raises CONSTRAINT_ERROR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/catalogue_patterns.hpp"
#include "model/scale_bounded.hpp"

namespace Chords {

ORVEL_ERROR(OVERFLOW, "CHORDS.OVERFLOW");
ORVEL_ERROR(ILLEGAL_PATTERN, "CHORDS.ILLEGAL_PATTERN");

using Scale_Bounded::Pitch_Array;

// ---- The catalogue -----------------------------------------------------------------------------

// Forgets the catalogue and reads the header of "chordnam.par" of the home directory afresh.
void Initialize();
// Forgets the catalogue without reading anything: its first use reads the file afresh. What the
// start does, so that a run that never uses the chords never opens their file.
void Forget();

// The number of entries (the number read; reads the entries).
int32_t Count();
// The most tones above the root an entry may have (the second header number, at most 512, the
// most a line can hold; 0 without a file). Reads nothing.
int32_t Max_Chord_Size();

// Copies the pitches of entry N into Out from its first index F and returns F + Interval_Count
// - 1; OVERFLOW when Out is shorter than that. Reads nothing: callers call Count first.
int32_t Get_Chord_Pitches(int32_t n, Pitch_Array& out);
// The whole stored line of entry N.
std::string Chord_Line(int32_t n);
// The chord part of entry N (Text 1 .. Chord_End).
std::string Chord_Pitch_Text(int32_t n);
// The name of entry N, with the index its first character has in the stored line.
Text Chord_Name(int32_t n);
// "0.0" and the size of each tone in cents with one decimal (" 386.3 702.0"); CONSTRAINT_ERROR
// beyond 512 characters.
std::string Chord_Image(int32_t n);
// The number of tones, the root included.
int32_t Chord_Size(int32_t n);
// The size in octaves of the highest stored tone (the last one).
double Chord_Span(int32_t n);
// The prime limit of the exact tones (1 when there are none).
int32_t Chord_Prime_Limit(int32_t n);
// The last line read while loading (the offending one after a failure).
std::string Last_Line();

// ---- Searches ----------------------------------------------------------------------------------

// The chord pattern of the catalogue patterns; ILLEGAL_PATTERN when it is not well formed.
Catalogue_Patterns::Name_Pattern Name_Pattern_To_Regexp(std::string_view pattern);
// True when the name of entry N matches.
bool Name_Matches(int32_t n, const Catalogue_Patterns::Name_Pattern& compiled);

struct Found_Chord {
    int32_t Last;   // the index of Out that holds the last tone
    int32_t Index;  // the entry; 0 when nothing matched (Out untouched)
};
// The entries whose names match Pattern, in file order: each one's pitches are copied into Out
// and the search stops at the first one whose name equals Pattern but for letter case (Size 0)
// or that has Size tones above the root (Size > 0). So the result is the first entry that meets
// the stop rule, else the last entry that matches, else (0, 0). ILLEGAL_PATTERN for a bad
// pattern, OVERFLOW when Out is too short for an entry that matches.
Found_Chord Find_By_Name(std::string_view pattern, int32_t size, Pitch_Array& out);
// The first entry, in file order, whose tones equal Pitches (relative to the root, the root not
// included) one by one (Pitches::Equal); 0 when there is none.
int32_t Find_Chord(const Pitch_Array& pitches);
// The N-th entry of the sorted order (N in 1 .. Count). Reads nothing: callers call Count first.
int32_t Sorted_Entry(int32_t n);
// The order of the sorted listings: by the first tone, then the second and so on (Pitches::Less
// and Greater); a chord before its extensions.
bool Entry_Less(int32_t a, int32_t b);
// The same number of tones, each Pitches::Equal.
bool Entry_Equal(int32_t a, int32_t b);

}  // namespace Chords
