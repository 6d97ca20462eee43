// Why a file that a command could not open did not open, so that its message names the cause: a
// file that is there but that this process may not read (its own rights, or a folder on its way
// without them) is no missing file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace File_Access {

// True when the system says that the file, or a folder of its path, may not be read or searched
// by this process; false when it is missing or can be read.
bool Unreadable(const std::string& name);

// The text that goes before the name of a file that did not open: "File cannot be read: " when it
// is Unreadable, else Missing (the command's own text for a missing file).
std::string_view Not_Opened(std::string_view missing, const std::string& name);

// True when the file holds exactly Text: a file of another size is not read at all (a data file
// that the start compares with its shipped text may be of any length).
bool Holds_Exactly(const std::string& name, std::string_view text);

// Why a data file that a reader took no entries from gave none, for its message: nothing when
// the file is missing (the reader says so in its own words); "File cannot be read: " and the name
// when it is there but cannot be read (its rights, a folder of that name); else "Error in file
// format of " and the name (an empty or binary file, or one without an entry the reader takes).
std::optional<std::string> Why_Not_Used(const std::string& name);

}  // namespace File_Access
