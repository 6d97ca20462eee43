// The file-by-file pieces of the file and directory commands: typing a text file, the walks of
// TYPE, REMOVE/ALL and CD over the names that match a wildcard pattern, and the name of the file
// that RENAME creates.
//
// A walk visits the entries of the pattern's directory that match its simple name, in the order
// of their names; hidden entries (names beginning with "."), among them "." and "..", are never
// visited. A walk passes every failure of its action on and ends there; a pattern that matches
// nothing does nothing (the command says so). The walks and Type_One_File are cancellable: the
// stop key ends them with CONTROL_C.CONTROL_C, REMOVE/ALL after the file being deleted.
#pragma once

#include <string>
#include <string_view>

namespace Scale_Callbacks {

// Writes the lines of the text file Name into the output view, in pieces of at most 2048
// characters (line ends LF or CR LF); with Show_Name first an empty line, the name and an empty
// line. PERSIST_EXCEPTIONS.OPEN_ERROR when it cannot be opened, DISK_ERROR when reading fails.
// True.
bool Type_One_File(const std::string& name, bool show_name);
// Type_One_File with its name for every file that matches Pattern (directories are passed
// over). True when a file matched.
bool Type_Matching_Files(std::string_view pattern);

// Deletes every file that matches Pattern (directories stay), ending after a deletion when a
// stop was requested (the request is consumed). True when a file matched. OS_COMMAND.NO_SUCCESS
// for a file that cannot be deleted; the walk ends there.
bool Remove_Matching_Files(std::string_view pattern);

// Makes the first directory that matches Pattern the working directory, the one left being
// remembered as the previous directory (Scale_Home::Swap_Previous_Directory). False when no
// directory matches; OS_COMMAND.NO_SUCCESS when the match cannot be entered (nothing changes).
bool Change_To_Matching_Directory(std::string_view pattern);

// The file that RENAME of Old_Name (as Scale_File_Name completed it) to the parameter New_Name
// creates: the lower-case old name when New_Name is empty; the old simple name in the directory
// New_Name when it ends with the directory separator; else New_Name completed by
// Scale_File_Name, in lower case, with the extension "orv" when its simple name has no ".".
std::string Rename_Target_Name(const std::string& old_name, std::string_view new_name);

}  // namespace Scale_Callbacks
