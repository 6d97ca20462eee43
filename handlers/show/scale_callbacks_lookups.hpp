// Looking things up: SHOW NOTATION (notation systems by code, glob pattern, division or title
// words, with the current system after them), SHOW ITEMS (one text searched in every catalogue of
// the program at once) and DIRECTORY/FINDSTRING (the lines of text files that hold a text).
//
// None of these changes a scale, a memory or a setting; each search writes its own output unit.
// Glob patterns ignore letter case: "*" any run, "?" one character, "[..]" one character of a
// set, "{a,b}" one of the alternatives; a pattern that does not compile is "Illegal pattern".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/glob_pattern.hpp"

namespace Scale_Callbacks {

// SHOW NOTATION: an empty Pattern lists every titled system, then every available code packed
// into lines and their number; a pattern with one of "*?[]{}" lists the codes it matches ("No
// match, try without wildcards"); a code lists its system; a natural number n lists the systems
// of n divisions (1: "Any system", 0: nothing) and their relatives; any other text lists the
// systems whose titles hold it. With Report the current system, its name of 1/1 and (unless
// Pattern is 0) the naming tolerance follow.
void Do_Show_Notation(std::string_view Pattern, bool Report);

// SHOW ITEMS: Text in the chords, linear temperaments, rank-n temperaments, modes, notation
// systems (as SHOW NOTATION without its wildcard characters and without the current system),
// interval names, series, fret patterns and commands, in this order. A search that fails or is
// cancelled ends the command.
void Do_Show_Items(std::string_view Text);

// DIRECTORY/FINDSTRING: every line of the files of the mask File (as it stands; empty: every
// file of the working directory; "@name": the files of a list file) that holds Text, in any
// letter case, as "name: line" cut to the output width. Empty lines and lines beginning with "!"
// are passed over; lines are tested in pieces of at most 4096 characters. A file that cannot be
// read gives "Error reading " and its name, and the search goes on. With Report_None and no line
// found, "no files found" (never for a File naming "rankntemp.par"). A ".par" mask reads the
// chord, mode and tips catalogues first. A list file that cannot be read is "List file not
// found: " and its name.
void Do_Dir_Findstring(std::string_view Text, std::string_view File, bool Report_None);

// Registers the handlers above with the dispatch table.
void Register_Lookup_Handlers();

}  // namespace Scale_Callbacks

namespace Scale_Dir {

// The longest piece of a line that Find_String tests at once.
inline constexpr std::size_t Find_Piece_Length = 4096;

// The search of one file of the walk (its name as the walk composed it): writes the lines that
// match Search as described for Do_Dir_Findstring, cut to Width, and sets Found when it writes
// one. Directories (and "." and "..") are passed over. False when the walk is to stop: the user
// stopped the output or cancelled the command.
bool Find_String(const std::string& name, const Glob_Pattern::Pattern& search, int width, bool& found);

}  // namespace Scale_Dir
