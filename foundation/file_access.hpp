// Why a file that a command could not open did not open, so that its message names the cause: a
// file that is there but that this process may not read (its own rights, or a folder on its way
// without them) is no missing file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace File_Access {

// True when the file is there but cannot be read as a file: the system says that it, or a folder
// of its path, may not be read or searched by this process (EACCES, EPERM), or it is a folder
// (EISDIR); false when it is missing or can be read.
bool Unreadable(const std::string& name);

// A text of a file (its name, or a line it holds) as a one-line message shows it: every control
// character (codes 0 to 31 and 127) as a caret and its letter ("^J" for a line feed, "^[" for an
// escape, "^?" for 127), so that the message stays one line and sends the terminal no control
// sequence; every other byte is kept.
std::string Shown(std::string_view text);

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
// The name is Shown.
std::optional<std::string> Why_Not_Used(const std::string& name);

// The one-line report of a file that a reader could not use, whatever the cause: Why_Not_Used,
// and "File not found: " and the name (Shown) when it is missing.
std::string Why_Not_Read(const std::string& name);

}  // namespace File_Access
