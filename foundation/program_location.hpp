// Where the running program lies, and the directories installed beside it. An installed Orvel
// finds its data relative to its own executable (bin/../share/orvel), so that an install into any
// prefix, a staged install (DESTDIR) and a package moved elsewhere all find their files; the
// prefix the build was configured with is only the fallback. Reads /proc/self/exe; raises nothing.
#pragma once

#include <string>
#include <string_view>

namespace Program_Location {

// The directory of the running executable, without a trailing "/"; empty when it cannot be read.
std::string Executable_Directory();

// True when the running executable lies in the directory or below it (compared as files, so a
// symbolic link or another spelling of the path counts).
bool Runs_From(std::string_view directory);

// The directory "relative" taken from the executable's directory ("../share/orvel"), in its
// normal form, when such a directory exists; else "configured" unchanged.
std::string Installed_Directory(std::string_view relative, std::string_view configured);

}  // namespace Program_Location
