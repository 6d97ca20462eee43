// Files named by a command parameter: the file pattern of a parameter, the name of a list file
// ("@name"), and the walk over the files of a pattern or of a list file.
#pragma once

#include <functional>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Scale_Dir {

// A description pattern of a listing is not a valid pattern.
ORVEL_ERROR(ILLEGAL_PATTERN, "SCALE_DIR.ILLEGAL_PATTERN");
// A list file or result file could not be read or written.
ORVEL_ERROR(LIST_ERROR, "SCALE_DIR.LIST_ERROR");
// A directory of the walk could not be searched.
ORVEL_ERROR(FILE_ERROR, "SCALE_DIR.FILE_ERROR");

// The pattern a directory command searches for: "*." and the extension for a parameter whose
// simple name is empty; "*" and texts beginning with "@" unchanged; otherwise the text with the
// default extension added when its simple name has no ".".
std::string File_Pattern(Text_View name, Text_View default_extension);

// The list file named by a parameter beginning with "@": the rest without surrounding double
// quotes, with ".lst" added when it has no extension.
std::string List_File_Name(Text_View argument);

// Calls Action with each file of Pattern until it returns false or the files run out. A pattern
// beginning with "@" names a list file: on each of its lines that is not empty and begins
// neither with white space nor with "!", the first word is a file name (".orv" added when it has
// no extension), used as it stands. Any other pattern (the empty one counts as "*") is matched
// with the host's wildcards against the names of its directory (the current one when it names
// none), hidden names (those beginning with ".") left out, in the order of the names; each name
// is passed joined to the pattern's directory part. LIST_ERROR when the list file cannot be
// opened or read, FILE_ERROR when the directory cannot be searched; a directory that does not
// exist has no files.
void For_Each_File(const std::string& pattern, const std::function<bool(const std::string& name)>& action);

}  // namespace Scale_Dir
