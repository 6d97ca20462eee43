// The DIRECTORY command family and CD: directory listings with their filters (note count, map
// size, a structural property of the scale), bare names, result lists, names in columns, scale
// files counted by size, two-step scales, description searches, making a directory and changing
// the working directory. The listings themselves are Scale_Dir's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scale_Callbacks {

// DIRECTORY and its property, /NAME_ONLY, /SAVE_LIST and /MAPPING forms: P1 the mask (or a
// count, as in "directory 7"), then the count and the number of divisions of /MODE; with
// Save_List P2 is the result list file ("dir.lst" when empty) and P3 the count. Property is the
// Scale_Dir::Scale_Property by position. A negative or malformed number, or a mask of more than
// 512 characters, is "Illegal parameter"; an "@" list file or result list that cannot be read
// or written is "List file not found: " and its name.
void Do_Dir(std::string_view P1, std::string_view P2, std::string_view P3, bool Name_Only, bool Save_List,
            bool Mapping, int Property);
// DIRECTORY/DESCRIPTION: the files of the mask P2 whose description holds the glob Text
// ("Illegal pattern" when it does not compile), below the header line; "no files found".
void Do_Dir_Description(std::string_view Text, std::string_view Mask);
// DIRECTORY/WIDE: the names of the files of the mask in columns.
void Do_Dir_Wide(std::string_view Mask);
// DIRECTORY/SIZE: the number of scale files of the mask with the size given (P1 alone: the size,
// mask "*.orv"); with the size 0 or above the scale capacity, every size found, in cells of 13
// columns; then "Files with a read error:" and their number when some could not be read.
void Do_Dir_Size(std::string_view P1, std::string_view P2);
// DIRECTORY/STEPS_SHOW: the scale files of the mask P3 with two step sizes, Small and Large of
// them when not 0 (natural numbers, 0 when empty).
void Do_Dir_Steps_Show(std::string_view Small, std::string_view Large, std::string_view Mask);
// DIRECTORY/CREATE: makes the directory (one level); "Directory could not be created".
void Do_Dir_Create(std::string_view Directory);
// CD and SET DEFAULT: a directory, the first directory matching a wildcard name ("No match for "
// and the name when none does), "-" the previous directory, "^" the home directory; nothing
// changes for the empty parameter. The directory left is remembered for "-" only when the
// change succeeded ("Directory not found" otherwise). Then the working directory is shown.
void Do_Change_Dir(std::string_view Directory);

// Counts a scale file into Histogram (entry n for a file of n notes, 1 <= n < its size) after a
// cancellation check; OPEN_ERROR and DISK_ERROR when it cannot be read, INVALID_FILE_DATA for a
// malformed header.
void Count_Scale_Size(const std::string& file, std::vector<int32_t>& histogram);

// Registers the handlers above with the dispatch table.
void Register_Directory_Handlers();

}  // namespace Scale_Callbacks
