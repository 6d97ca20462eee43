// Files named by a command argument: the file pattern of an argument, the list file that an
// argument beginning with "@" names, and the walk over the files of a pattern or of a list file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"

namespace Scale_Dir {

// A description pattern that is not a valid pattern.
ORVEL_ERROR(ILLEGAL_PATTERN, "SCALE_DIR.ILLEGAL_PATTERN");
// A list file or a result file could not be read or written.
ORVEL_ERROR(LIST_ERROR, "SCALE_DIR.LIST_ERROR");
// A file of a listing could not be opened.
ORVEL_ERROR(FILE_ERROR, "SCALE_DIR.FILE_ERROR");

// The pattern that a directory command searches for: "*." & Extension when the simple name of
// Name is empty; Name itself when it is "*" or begins with "@"; else Name with the default
// extension added (unchanged when its simple name holds a "."). Never fails.
std::string File_Pattern(std::string_view name, std::string_view extension);

// The list file named by an argument beginning with "@": the rest without surrounding double
// quotes, with the default extension "lst". Never fails.
std::string List_File_Name(std::string_view argument);

// Calls Action with each file of Pattern until it returns false. An empty pattern is "*". A
// pattern beginning with "@" walks the names of its list file: on each line (at most 1024
// characters) the name runs to the first white-space character; empty lines, lines beginning
// with white space or "!" are skipped; a name without extension gets "orv"; names are taken
// relative to the working directory. Any other pattern is searched in its directory
// (Os_Command::Search_Files), each entry joined to the pattern's directory part.
// LIST_ERROR when the list file cannot be opened or read.
void For_Each_File(std::string_view pattern, const std::function<bool(const std::string& file_name)>& action);

}  // namespace Scale_Dir
