// The program's thin layer over the host system for what the command language needs beyond
// plain files: walking the directory entries that match a wildcard pattern, the directory
// separator and the directory test.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"

namespace Os_Command {

// A host service failed.
ORVEL_ERROR(NO_SUCCESS, "OS_COMMAND.NO_SUCCESS");

// The entries of the pattern's directory whose names match the pattern's simple name ("*" any
// run of characters, "?" one character, "[...]" a class), each joined to the pattern's
// directory part, in the order of their names. An empty pattern searches "*". Hidden entries
// (names beginning with ".") are left out. A directory that does not exist has no entries;
// NO_SUCCESS when one that exists cannot be read.
std::vector<std::string> Matching_Files(std::string_view pattern);

// Calls Action with every entry of the pattern's directory whose name matches the pattern's
// simple name ("*" any run of characters, "?" one character, "[...]" a class), joined to the
// pattern's directory part, in the order of their names; the walk ends when Action
// returns false. An empty pattern searches "*". Hidden entries (names beginning with ".") are
// skipped. A directory that cannot be read gives no entries.
void Search_Files(std::string_view pattern, const std::function<bool(const std::string& name)>& action);

// The directory separator, "/".
std::string_view Directory_Separator();

// True when Path names an existing directory.
bool Is_Directory(std::string_view path);

// The user's decimal separator for numbers written for other programs: the radix character of
// the user's numeric locale (LC_NUMERIC, LC_ALL, LANG), "." when none is set. Read once, on
// first use or by Read_Decimal_Separator at start-up.
char Decimal_Separator();
void Read_Decimal_Separator();
// Sets the separator (tests, and hosts that configure it otherwise).
void Set_Decimal_Separator(char c);

}  // namespace Os_Command
