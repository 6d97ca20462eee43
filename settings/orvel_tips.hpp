// The numbered usage tips of the data file "tips.par" in the home directory. The file: comment
// lines begin with "!" ("!!" for a data line that begins with "!"); the first data line holds the
// number of tips N; then come N tips, each one or more lines ended by a line that begins with
// "~" (the first line of a tip is always text). A tip's text is its lines joined by line feeds.
// The tips' texts together hold at most Max_Text characters: a file whose tips are longer (one
// whose last tip never meets its "~" line) is damaged, and its reading stops there.
#pragma once

#include <cstddef>
#include <string>

#include "foundation/errors.hpp"

namespace Orvel_Tips {

ORVEL_ERROR(MESSAGE_NOT_FOUND, "ORVEL_TIPS.MESSAGE_NOT_FOUND");
ORVEL_ERROR(FILE_ERROR, "ORVEL_TIPS.FILE_ERROR");

// The most characters of all tips together (1 MiB; the shipped tips hold about 25,000).
inline constexpr std::size_t Max_Text = std::size_t{1} << 20;

// Opens "tips.par" of the home directory and reads the number of tips (0 when the file cannot be
// opened or holds no data line); the tips are read on first use. Runs on first use when nobody
// has run it; running it again starts anew.
void Initialize();
// Forgets the tips and closes the file: the first use opens it afresh. What the start does, so
// that a run that shows no tip never opens the file.
void Forget();
// The full path of the tips file, for the messages that name it.
const std::string& File_Name();
// The number of tips, after reading them when that has not been done. FILE_ERROR when the file
// ends inside a tip or its tips hold more than Max_Text characters (and again at every later
// call).
int Count();
// The text of tip Number (1 .. Count). MESSAGE_NOT_FOUND for a number above Count, without
// reading the file; FILE_ERROR as for Count.
std::string Get_Message(int number);

}  // namespace Orvel_Tips
