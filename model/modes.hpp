// Modes: step patterns in units of an equal division (2 2 1 2 2 2 1 is the major mode of 12
// equal steps) and the program-wide catalogue of named modes read from "modenam.par" in the home
// directory. A step pattern is an integer array s (F .. L) of N = L - F + 1 steps; its interval
// class k (1 <= k <= N - 1) is the set of the N sums of k consecutive steps taken cyclically.
// The division of a mode is the sum of its steps. Sums beyond the 32-bit range raise
// CONSTRAINT_ERROR.
//
// "modenam.par" is a parameter file ("!" comment lines, "!!" for a leading "!", data lines of at
// most 256 characters). Its first data line is the capacity (the number of entries to read),
// the second Max_Mode_Size (the most steps an entry may have); then one entry a line, up to the
// first empty line, the end of the file or the capacity:
//   2 2 1 2 2 2 1 Major, Ionian      the steps (digits, "[", "]", "-", blanks and tabs) and the
//                                    name, which may hold several names separated by commas;
//   3 3 2 #8-tone, first half        with a "#" the steps end there and the name follows it;
//   2 2 1 2 2 2 1 [5] Mixolydian     "[5]" is the entry's Start, a degree of the pattern;
//   4 3 3 Long name \                a backslash replaces itself and the rest of its line by
//   continued                        the next data line.
// A line of blanks is an entry without steps or name. Trailing blanks of names go.
//
// Initialize (run on first use when nobody has) reads the two header numbers;
// the entries are read on the first use of an operation that needs them. A missing file gives an
// empty catalogue without a message. A malformed entry (a step that is no integer, more steps
// than Max_Mode_Size) empties the catalogue for the rest of the run and raises
// PERSIST_EXCEPTIONS.INVALID_FILE_DATA once. Entry numbers N run from 1 to the capacity (an
// entry beyond Count has no steps and no name); any other N raises CONSTRAINT_ERROR.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "model/catalogue_patterns.hpp"

namespace Modes {

ORVEL_ERROR(OVERFLOW, "MODES.OVERFLOW");
ORVEL_ERROR(ILLEGAL_PATTERN, "MODES.ILLEGAL_PATTERN");
// A name was looked up and the catalogue gives no entries: its message says why, naming the file
// ("modenam.par was not found", "File cannot be read: <path>", "Error in file format of <path>").
ORVEL_ERROR(NO_CATALOGUE, "MODES.NO_CATALOGUE");

using Step_Array = Indexed_Vector<int32_t>;

// ---- The catalogue -----------------------------------------------------------------------------

// Forgets the catalogue and reads the header of "modenam.par" of the home directory afresh.
void Initialize();
// Forgets the catalogue without reading anything: its first use reads the file afresh. What the
// start does, so that a run that never uses the modes never opens their file.
void Forget();

// The number of entries: the capacity before the entries are read, the number read after.
// Reads the entries.
int32_t Count();
// The most steps an entry may have (the second header number; 0 without a file). Reads nothing.
int32_t Max_Mode_Size();

struct Steps_Of_Entry {
    int32_t Start;
    int32_t Size;
};
// Copies the steps of entry N to Out (1 .. Size), whatever Out's first index; CONSTRAINT_ERROR
// when Out lacks one of those indices.
Steps_Of_Entry Get_Steps(int32_t n, Step_Array& out);
// The steps of entry N where the catalogue keeps them, valid until it is read again.
std::span<const int32_t> Stored_Steps(int32_t n);
// The number of steps of entry N.
int32_t Mode_Size(int32_t n);
// The sum of the steps of entry N (0 without steps).
int32_t Mode_Division(int32_t n);
// The name of entry N.
std::string Mode_Name(int32_t n);
// The name of entry N up to its first ",".
std::string Mode_First_Name(int32_t n);
// Steps_Image of entry N, without the sum.
std::string Mode_Steps_Image(int32_t n);
// Steps_Image of entry N, a blank and its name.
std::string Mode_Line_Image(int32_t n, bool with_sum);

// ---- Step lists --------------------------------------------------------------------------------

struct Parsed_Steps {
    int32_t Start;  // the last bracketed number ("[5]"), 0 when there is none
    int32_t Count;
};
// Reads a step list into Out from its first index: tokens separated by blanks or tabs, each an
// integer (optionally signed; negative steps are accepted) or a bracketed Start "[5]".
// ILLEGAL_PATTERN for any other token ("-", "[x]", "2-2-1"), OVERFLOW for more steps than Out
// holds.
Parsed_Steps Parse_Steps(std::string_view text, Step_Array& out);
// With_Sum: the sum of the steps and ": "; then "[Start]" when Start is not 0; then a blank and
// each step: " 2 2 1 2 2 2 1", "[5] 2 2 1 2 2 2 1", "12:  2 2 1 2 2 2 1". OVERFLOW when the text
// exceeds 6 characters a step and 16 more.
std::string Steps_Image(const Step_Array& steps, int32_t start, bool with_sum);
// The sum of the steps (0 for none).
int32_t Steps_Sum(const Step_Array& steps);

// The distances between successive selected positions of Selected (positions 1 .. N), the first
// measured from 0, written into Out from index 1; returns their number. With N = 12 and the
// positions 2 4 5 7 9 11 12 selected: 2 2 1 2 2 2 1. OVERFLOW "modes:148" when Out is too short.
int32_t Degrees_To_Steps(const Indexed_Vector<bool>& selected, Step_Array& out);
// Sorts ascending (Shell sort).
void Sort_Steps(Step_Array& a);
// Sorts A, then keeps the first of each run of equal values, packed from A's first index;
// returns the index of the last value kept (First - 1 for an empty array).
int32_t Sort_Unique(Step_Array& a);

// ---- Searches ----------------------------------------------------------------------------------

// The mode pattern of the catalogue patterns; ILLEGAL_PATTERN when it is not well formed.
Catalogue_Patterns::Name_Pattern Name_Pattern_To_Regexp(std::string_view pattern);
// True when the whole name of entry N matches.
bool Name_Matches(int32_t n, const Catalogue_Patterns::Name_Pattern& compiled);

struct Found_Mode {
    int32_t Start;
    int32_t Last;     // the index of Out that holds the last step
    int32_t Matches;  // 0: nothing found, and Out, Start and Last are not to be used
};
// What a user typed for a mode, without the double quotes around it. A text that begins with a digit, "[", "]", "-", a blank or a tab
// is a step list, read into Out by Parse_Steps (Matches 1; the catalogue is not read). Any other
// text is a name pattern: Out gets the steps of the first entry, in file order, whose name
// matches and, when Division is not 0, whose division is Division; Matches counts all such
// entries. ILLEGAL_PATTERN for a bad step list or pattern; OVERFLOW when Out is shorter than the
// steps of a matching entry; NO_CATALOGUE for a name when the catalogue gives no entries (missing,
// unreadable, empty or damaged: a mode that no file can name is not said to be missing).
Found_Mode Find_Mode(std::string_view text, int32_t division, Step_Array& out);

// Why the catalogue gives no entries, for a message that names its file: "modenam.par was not
// found" for a missing file, else "File cannot be read: " or "Error in file format of " and the
// file's path (File_Access::Why_Not_Used).
std::string Why_No_Entries();
// The first entry without a Start whose steps are exactly Steps; 0 when there is none.
int32_t Find_Steps_Entry(const Step_Array& steps);
// A blank and the name of that entry; empty when there is none.
std::string Find_Steps(const Step_Array& steps);
// Whether the name of entry N is close to Word: with every "h", "-", ":", ".", "(" and ")"
// removed from both (lower-case "h" only), Word is within one edit of a name token (tokens
// separated by ",", blanks and tabs), within two edits of a token with the next one, or, when
// Word is one character, occurs in a token.
bool Name_Resembles(int32_t n, std::string_view word);
// Whether the name of entry N contains every word of Query (words separated by ",", blanks and
// tabs), letter case ignored. A query without words is contained in every name.
bool Name_Contains(std::string_view query, int32_t n);
// Whether entry N has Small + Large steps of at most two sizes, Small of them of the smaller
// size.
bool Has_Step_Counts(int32_t small, int32_t large, int32_t n);

// ---- Properties of step patterns ---------------------------------------------------------------

// The nine-character property code of a pattern, blank where no letter applies:
//   1-2 "SP" strictly proper, else " P" proper, else " N";
//   4   "M" every class has exactly two sizes, else "B" the pattern repeats, else "G" N <= 199
//       and Is_Spread_Two_Size;
//   6-7 "ME" maximally even, else "DE" at most two sizes per class, else "T3" exactly three,
//       else "D3" at most three;
//   9   "I" a palindrome, else "S" when N is odd and position 4 is "M" or a rotation is a
//       palindrome.
// An empty pattern gives nine blanks.
std::string Step_Properties(const Step_Array& s);
// The property code of entry N.
std::string Mode_Properties(int32_t n);
// False for no steps, true for one; otherwise every class has one size or two that differ by 1.
bool Is_Maximally_Even(const Step_Array& s);
// True when every interval class of S has exactly K distinct sizes (Exact) or at most K. False
// when S has fewer than K steps; True for a single step (K <= 1). K = 2 with Exact is Myhill's
// property.
bool Has_Class_Sizes(const Step_Array& s, int32_t k, bool exact);
// N / i for the smallest i <= N / 2 such that every cyclic span of i steps has one sum; else 1.
// 3 for 2 1 2 1 2 1.
int32_t Period_Count(const Step_Array& s);
// True when S reads the same backwards (false for no steps).
bool Is_Palindrome(const Step_Array& s);
// True when a rotation of S starting at its second step or later is a palindrome.
bool Has_Symmetric_Rotation(const Step_Array& s);
// True when every step is 1 or 2 (also for an empty pattern).
bool Steps_Within_Two(const Step_Array& s);
// False for N <= 1, true for N = 2; otherwise the N (N - 1) sizes of classes 1 .. N - 1 have
// 2 (N - 1) distinct values and the longest run of one value is N - 1.
bool Is_Spread_Two_Size(const Step_Array& s);

}  // namespace Modes
