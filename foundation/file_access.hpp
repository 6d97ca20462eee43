// Why a file that a command could not open did not open, so that its message names the cause: a
// file that is there but that this process may not read (its own rights, or a folder on its way
// without them) is no missing file.
#pragma once

#include <string>
#include <string_view>

namespace File_Access {

// True when the system says that the file, or a folder of its path, may not be read or searched
// by this process; false when it is missing or can be read.
bool Unreadable(const std::string& name);

// The text that goes before the name of a file that did not open: "File cannot be read: " when it
// is Unreadable, else Missing (the command's own text for a missing file).
std::string_view Not_Opened(std::string_view missing, const std::string& name);

}  // namespace File_Access
