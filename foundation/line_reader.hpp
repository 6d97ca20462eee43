// The one reader of text lines from outside: scale files, keyboard mappings, list files, command
// files, the settings file and the data files all take their lines through it, so that every one
// of them stops at the same bound. A line ends with LF or CR LF (the line end is removed); the
// last line needs none.
//
// A line longer than Max_Line_Length characters raises Line_Too_Long, whose message is the report
// that names the file (Too_Long_Text): no real file has such lines, but a device without line ends (such as /dev/zero) or a
// damaged file would otherwise grow memory without limit. While it reads, the reader checks for a
// stop: a full check (Control_C::Check_Break) after every block of a long line and the cheap check
// (Control_C::Check_Break_Sometimes) after every line, so a stop also ends a long read.
// DEVICE_ERROR when the system reports a failed read.
#pragma once

#include <cstddef>
#include <cstdio>
#include <istream>
#include <string>
#include <string_view>

#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"

namespace Line_Reader {

// The most characters of one line (1 MiB).
inline constexpr std::size_t Max_Line_Length = std::size_t{1} << 20;

// A line longer than Max_Line_Length; the message is Too_Long_Text of the file's name. The reader
// stands inside that line: the caller gives up the file.
ORVEL_ERROR(Line_Too_Long, "LINE_READER.LINE_TOO_LONG");

// Characters of a long line between two full checks for a stop.
inline constexpr std::size_t Check_Block = std::size_t{1} << 16;

// The end of every line read, whatever reads it: a final CR goes, a line beyond the bound raises
// Line_Too_Long (naming File_Name), and the cheap check for a stop runs. A reader that builds a
// long line calls Check_Break after every Check_Block characters and refuses the line as soon as
// it holds more than Max_Line_Length + 1 characters (one beyond the bound may be the CR of a CR LF
// line end), so that memory stays within the bound.
void End_Line(std::string& line, std::string_view file_name);

// The one-line report of Line_Too_Long: "Line longer than 1048576 characters in file " and the name.
std::string Too_Long_Text(std::string_view file_name);

// The same for a line held as a view into the reader's buffer: a final CR leaves the view.
inline void End_Line(std::string_view& line, std::string_view file_name) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > Max_Line_Length) throw Line_Too_Long(Too_Long_Text(file_name));
    Control_C::Check_Break_Sometimes();
}

// Reads the next line into Line (replacing its text); false at the end of the input, when nothing
// was left to read. File_Name names the file in the error; DEVICE_ERROR when a read fails.
bool Get_Line(std::istream& stream, std::string& line, std::string_view file_name);
bool Get_Line(std::FILE* file, std::string& line, std::string_view file_name);
// The same, except that a line beyond the bound is read on to its end without being kept: Line is
// then empty and Too_Long true, and the next call reads the next line. For a reader that keeps
// what it can of a file (the settings file); memory stays within the bound all the same. In a
// file that is no regular file (a device such as /dev/zero may never end a line) such a line
// raises Line_Too_Long as Get_Line does.
bool Get_Line_Past_Long(std::FILE* file, std::string& line, std::string_view file_name, bool& too_long);

}  // namespace Line_Reader
