// The settings file "orvel.ini" and the program-wide settings table read from it.
//
// The table holds one whole settings line per entry: a key, a separator (the entry's first blank
// or "="), and a value, which is the rest of the line unchanged. Keys are compared exactly,
// including case; when a hand-edited file holds a key twice, the first entry in table order is
// the one found and changed. The file is read once at start-up (Load), every part of the program
// reads settings through the typed getters below, which take a default and never raise, and
// changes them with the setters; the file changes only when Save runs.
//
// The file: plain text, one entry a line. On reading, empty lines and lines beginning with ";"
// or "[" are skipped, trailing blanks are removed and leading blanks kept; every line is kept
// whole. The bound on memory: the entries read hold at most Max_Text characters together; the
// lines after the one that would pass it are not read, and one warning names the file, the bound
// and the first line left out (a settings file of the program holds a few hundred short lines).
// A line beyond the bound of every line
// reader (Line_Reader::Max_Line_Length) and one that is no setting (a damaged or binary file: its
// key, up to the first blank or "=", is longer than 64 characters, or the line holds a control
// character other than a tab) are left out, the rest of the file read on, and one warning names
// the lines left out; they are gone from the file at the next Save (a device that is no regular
// file ends the reading at a line beyond the bound, with its own warning). On writing, six
// fixed header lines come first, then the entries in ascending byte order.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/errors.hpp"

namespace Orvel_Ini {

// Saving failed; the message names the file and the reason. The old file is left as it was.
ORVEL_ERROR_FROM(Save_Error, Persist_Exceptions::DISK_ERROR, "ORVEL_INI.SAVE_ERROR");

// The most characters of the entries read from the settings file (4 MiB).
inline constexpr std::size_t Max_Text = std::size_t{1} << 22;

// The simple name of the settings file.
inline constexpr std::string_view File_Name = "orvel.ini";

// Empties the table and reads the settings file from the home directory or its writable
// fallback (Scale_Home::User_File_For_Reading); never from the current directory. A missing file
// leaves the table empty without a message; a file that exists but cannot be read gives a
// warning (Load_Warnings) and keeps the entries read before the failure; lines left out give
// one warning. Start-up runs it once, after Scale_Home::Initialize and before
// Scale_Parameters::Initialize.
void Load();
// Writes the table, sorted, to the settings file (Scale_Home::User_File_For_Writing): a
// temporary file in the same directory is written completely and then renamed over the old
// one, so a failed save never destroys the old file (Safe_File::Replace). An empty table leaves
// an existing file unchanged and, where there is no file yet, writes one with the header lines
// alone. Failures raise Save_Error, whose message names the file and the system's reason.
void Save();
// The warnings of the last Load, one line each (empty when the file was read or is missing).
const std::vector<std::string>& Load_Warnings();
// The file that the last Load read (or tried to read).
const std::string& Loaded_File();

// The index (1 .. Count) of the first entry whose key is key, 0 when there is none.
int Find_Key(std::string_view key);
// The number of entries in the table.
int Count();
// The whole text of entry index (1 .. Count).
const std::string& Entry(int index);

// The value text; default_value when the key is absent; the empty text for a key alone.
std::string Get_String(std::string_view key, std::string_view default_value);
// Copies the value text (default_value when the key is absent) into the start of target, cut
// to its length; returns the number of characters written (0 for a key alone).
int Get_String_Into(std::string_view key, std::string_view default_value, std::span<char> target);
// The value read as an integer (an optional sign and decimal digits, blanks around them
// allowed), else default_value.
int Get_Integer(std::string_view key, int default_value);
// As Get_Integer, but a value below lowest gives default_value.
int Get_Integer_At_Least(std::string_view key, int default_value, int lowest);
// The real number at the start of the value (blanks skipped, an optional sign, digits, an
// optional fraction and exponent; text after the number ignored), else default_value.
double Get_Float(std::string_view key, double default_value);
// The two integers of a value written by Set_Integer_Pair, else the two defaults.
std::pair<int, int> Get_Integer_Pair(std::string_view key, int default_1, int default_2);
// True for "1", "true", "yes", false for "0", "false", "no" (the words in any case), else
// default_value.
bool Get_Boolean(std::string_view key, bool default_value);

// Each setter replaces the entry of the key or, when the key is absent, appends one.
// The entry is the key, a blank and the value; the key alone for an empty value.
void Set_String(std::string_view key, std::string_view value);
// The value "1" or "0".
void Set_Boolean(std::string_view key, bool value);
// The decimal image with a leading blank when not negative: key, two blanks and 5 for 5.
void Set_Integer(std::string_view key, int value);
// The exponent form of Float_Image ("8.000000E-01" for 0.8).
void Set_Float(std::string_view key, double value);
// The image of first as for Set_Integer, a blank, and second without a leading blank
// (" 680 600"; "-1 -1").
void Set_Integer_Pair(std::string_view key, int first, int second);

// The integer that the getters accept in a value text: an optional sign and decimal digits with
// blanks around them; nothing for any other text or a number outside the 32-bit range.
std::optional<int> Integer_Value(std::string_view text);
// The real number that the whole text is (blanks around it allowed; "," serves as the decimal
// point): an optional sign, digits with an optional fraction, an optional exponent; nothing for
// any other text.
std::optional<double> Real_Value(std::string_view text);
// A finite real in exponent form with seven significant digits, halves rounded away from zero:
// an optional minus sign, one digit, ".", six digits, "E", the exponent's sign and at least two
// exponent digits. CONSTRAINT_ERROR for an infinite or NaN value.
std::string Float_Image(double value);

}  // namespace Orvel_Ini
