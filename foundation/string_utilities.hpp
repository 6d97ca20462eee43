// The toolbox for plain 8-bit texts: copying into fixed buffers, case conversion, replacement and
// translation, trimming, filling, counting, character-class tests, and the index, skip and find
// scanners from which Orvel's parsers are built.
//
// Index rules. A text keeps the first index of its source (Text_View, Text). Every position that a
// scanner or search returns is an index in the text as passed, so scanning a slice of a line gives
// positions in the line. Results are of three kinds, and each operation says which:
//   - a slice of the source, keeping its indices (the trims);
//   - a new text with the source's first index (case, replacement, translation, deletion);
//   - a new text indexed from 1 (repetition, padding on the left, pattern replacement).
//
// Characters are 8-bit codes; only A..Z and a..z have a case. A case-insensitive comparison
// compares after upper-casing both characters. White space is HT, LF, VT, FF, CR and space.
// A set of characters is a text holding its members.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace String_Utilities {

ORVEL_ERROR(LEXICAL_ERROR, "STRING_UTILITIES.LEXICAL_ERROR");
// Kept for callers that guard against it; results now grow as needed, so nothing here raises it.
ORVEL_ERROR(OVERFLOW, "STRING_UTILITIES.OVERFLOW");

// ---- Copy and integer output into a fixed target -----------------------------------------------
// The target is a caller's buffer (its characters and first index); its length never changes.
// The result is the last index written, in the target's indexing (first - 1 when nothing is
// written). Characters behind it keep what they held.

// Writes Source into the front of Target, cut to the whole characters (Text_Characters) that fit
// into Target's length: a cut never splits a UTF-8 character, so the last index written may lie
// before Target's last.
int Copy(Text_View source, Text& target);
// Writes the decimal image of Value (a leading blank when not negative) into the front of
// Target; when it does not fit, fills Target with "*" and returns Target's last index.
int Put_Integer(int32_t value, Text& target);

// ---- Case, replacement, translation and reversal ----------------------------------------------
// The function forms return a new text with the source's first index.

void To_Upper_In_Place(std::string& text);
Text To_Upper(Text_View text);
void To_Lower_In_Place(std::string& text);
Text To_Lower(Text_View text);
// Upper-cases the first character and every character after one that is not alphanumeric.
void Capitalize_Words_In_Place(std::string& text);
Text Capitalize_Words(Text_View text);
// Lower-cases the first character and every character after a white-space character.
void Uncapitalize_Words_In_Place(std::string& text);
Text Uncapitalize_Words(Text_View text);
// Every character equal to From becomes To (To is written as given).
void Replace_Char_In_Place(char from, char to, std::string& text, bool case_sensitive = true);
Text Replace_Char(char from, char to, Text_View text, bool case_sensitive = true);
// From and To have equal lengths (else LEXICAL_ERROR). Each character is tried against the
// characters of From in order; on a match it becomes the corresponding character of To and the
// trial goes on with the new character ("ab" -> "bc" turns both "a" and "b" into "c").
void Translate_In_Place(Text_View from, Text_View to, std::string& text, bool case_sensitive = true);
Text Translate(Text_View from, Text_View to, Text_View text, bool case_sensitive = true);
void Reverse_In_Place(std::string& text);
Text Reverse_String(Text_View text);

// ---- Tests of a whole text (each true for an empty text) --------------------------------------

bool Is_Blank(Text_View text);         // white space
bool Is_Control(Text_View text);       // codes below 32
bool Is_Printable(Text_View text);     // codes 32 to 126
bool Is_Upper(Text_View text);         // A to Z
bool Is_Lower(Text_View text);         // a to z
bool Is_Digits(Text_View text);        // 0 to 9
bool Is_Hex_Digits(Text_View text);    // 0 to 9, A to F, a to f
bool Is_Letters(Text_View text);       // A to Z, a to z
bool Is_Alphanumeric(Text_View text);  // letters and digits
bool Is_Special(Text_View text);       // codes 32 to 126 that are not alphanumeric
bool Is_Empty(Text_View text);         // no characters
// True when every byte of the text is below 128 (ASCII), eight bytes tested at a time.
bool Is_Ascii(std::string_view text);

// ---- Trimming, deletion, filling and repetition ------------------------------------------------
// The trims return slices of their source. A slice must not outlive its source, so temporaries
// are refused at compile time.

// The slice after the leading occurrences of Char; all of them: the empty slice at last + 1.
Text_View Trim_Left(char c, Text_View text, bool case_sensitive = true);
// The slice before the trailing occurrences; all of them: the empty slice at first.
Text_View Trim_Right(char c, Text_View text, bool case_sensitive = true);
// Both at once; all of them: the empty slice at last + 1.
Text_View Trim(char c, Text_View text, bool case_sensitive = true);
// Trim with the double quote: every leading and trailing quote goes.
Text_View Strip_Quotes(Text_View text);

// An owned text that would die at the end of the call: a slice of it must not be returned.
template <class T>
concept Temporary_Text = !std::is_lvalue_reference_v<T> &&
                         (std::is_same_v<std::remove_cvref_t<T>, std::string> ||
                          std::is_same_v<std::remove_cvref_t<T>, Text>);
template <Temporary_Text T> Text_View Trim_Left(char, T&&, bool = true) = delete;
template <Temporary_Text T> Text_View Trim_Right(char, T&&, bool = true) = delete;
template <Temporary_Text T> Text_View Trim(char, T&&, bool = true) = delete;
template <Temporary_Text T> Text_View Strip_Quotes(T&&) = delete;

// The characters not equal to Char, in order, with the source's first index.
Text Delete_Char(char c, Text_View text, bool case_sensitive = true);
// The characters that are not members of Set, in order, with the source's first index.
Text Delete_Set(Text_View set, Text_View text, bool case_sensitive = true);
// Text followed by fill characters up to Width; keeps the source's first index (1 when empty).
Text Pad_Right(Text_View text, int width, char fill = ' ');
// Fill characters up to Width followed by the text; indexed from 1 (the source's first index when
// nothing is added).
Text Pad_Left(Text_View text, int width, char fill = ' ');
// (Width - length) / 2 fill characters, the text, then the rest; indexed from 1 (the source's
// first index when nothing is added in front).
Text Center(Text_View text, int width, char fill = ' ');
// Count copies of Char; empty for a count of 0 or less.
std::string Repeat_Char(char c, int count);
// Count copies of Text one after another; empty for a count of 0 or less.
std::string Repeat_String(Text_View text, int count);

// ---- Counting, comparing and searching ---------------------------------------------------------

int Count_Char(char c, Text_View text, bool case_sensitive = true);
// LEXICAL_ERROR for an empty set.
int Count_Set(Text_View set, Text_View text, bool case_sensitive = true);
// Overlapping occurrences count ("aa" occurs 3 times in "aaaa"); LEXICAL_ERROR for an empty
// pattern.
int Count_Pattern(Text_View pattern, Text_View text, bool case_sensitive = true);
// The number of maximal runs of Char.
int Count_Runs(char c, Text_View text, bool case_sensitive = true);

// Equal lengths and pairwise equal characters; the first indices play no part.
bool Equal(Text_View left, Text_View right, bool case_sensitive = true);
// The first unequal pair decides by code; a proper prefix is less.
bool Less(Text_View left, Text_View right, bool case_sensitive = true);
bool Greater(Text_View left, Text_View right, bool case_sensitive = true);
// The Levenshtein distance, letters compared after upper-casing.
int Edit_Distance(Text_View left, Text_View right);
// Edit_Distance (left, right) < Bound, found without the whole table: texts whose lengths differ
// by Bound or more are that far apart, and the count stops once a whole row reaches Bound.
bool Edit_Distance_Below(std::string_view left, std::string_view right, int bound);

// Index in Text where the first (Forward) or last occurrence of Pattern begins; 0 when none.
// LEXICAL_ERROR for an empty pattern.
int Index_Pattern(Text_View pattern, Text_View text, bool case_sensitive = true, bool forward = true);
// Text with every occurrence of Pattern replaced, searching on after each replaced occurrence
// (the replacement is never searched again); indexed from 1. LEXICAL_ERROR for an empty pattern.
std::string Replace_Pattern(Text_View pattern, Text_View replacement, Text_View text,
                            bool case_sensitive = true);

// ---- Scanners ----------------------------------------------------------------------------------
// Forward scans from the first index, backward from the last.
//   index: the first (last) matching character; 0 when none.
//   skip:  forward, the last index of the leading run of members (first - 1 when the text does not
//          begin with one, last when all are members); backward, the first index of the trailing
//          run (last + 1 when the text does not end with one, first when all are members).
//   find:  forward, the index just before the first stop character (first - 1 when the text
//          begins with one, last when there is none); backward, the index just after the last
//          stop character (last + 1 when the text ends with one, first when there is none).

int Index_Char(char c, Text_View text, bool case_sensitive = true, bool forward = true);
// LEXICAL_ERROR for an empty set.
int Index_Set(Text_View set, Text_View text, bool case_sensitive = true, bool forward = true);

int Skip_Char(char c, Text_View text, bool case_sensitive = true, bool forward = true);
// LEXICAL_ERROR for an empty set.
int Skip_Set(Text_View set, Text_View text, bool case_sensitive = true, bool forward = true);
// Members are the digits and the members of Set (the digits alone for an empty set).
int Skip_Digits_And_Set(Text_View set, Text_View text, bool case_sensitive = true, bool forward = true);
int Skip_Alphanumerics(Text_View text, bool forward = true);
int Skip_Blanks(Text_View text, bool forward = true);

int Find_Char(char c, Text_View text, bool case_sensitive = true, bool forward = true);
// LEXICAL_ERROR for an empty set.
int Find_Set(Text_View set, Text_View text, bool case_sensitive = true, bool forward = true);
// Stop characters are the digits and the members of Set (the digits alone for an empty set).
int Find_Digit_Or_Set(Text_View set, Text_View text, bool case_sensitive = true, bool forward = true);
int Find_Alphanumeric(Text_View text, bool forward = true);
int Find_Blank(Text_View text, bool forward = true);

}  // namespace String_Utilities
