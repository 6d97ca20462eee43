// The program's home directory, which holds the settings and data files.
#pragma once

#include <string>

namespace Scale_Home {

// ORVEL_HOME when it is set, else the program's data directory (the repository's data/ when
// the program runs from its build tree, the installed share directory otherwise).
const std::string& Home_Directory();
// The full path of a file name in the home directory; does not touch the file system.
std::string Home_File(const std::string& name);

}  // namespace Scale_Home
