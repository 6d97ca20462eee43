// Where the program's own files live. The home directory holds the settings file, the ".par" data
// files, "startup.cmd", the theme file, help and tips; the functions here turn a bare file name
// into a full path. The home directory is ORVEL_HOME when it is set, else the program's data
// directory (the repository's data/ when the program runs from its build tree, the installed
// share directory otherwise). The files that are the user's ("orvel.ini", "saved.orv", result
// lists, a rewritten "startup.cmd") go to the user's configuration directory ($XDG_CONFIG_HOME/
// orvel, by default ~/.config/orvel), and are read from there first, when the home directory is
// the installed share directory, writable or not, or when it is not writable; else (ORVEL_HOME,
// the build tree) they stay in the home directory. A settings file that an earlier version wrote
// beside the installed data is moved into the configuration directory when it is first read.
#pragma once

#include <string>
#include <string_view>

namespace Scale_Home {

// Fixes the module's state: the home directory (a relative ORVEL_HOME is made absolute against
// the current directory), the starting directory (the current directory now) and the previous
// directory of "cd -" (the starting directory). Start-up runs it once, before the settings file
// is read; every function below runs it on first use when nobody has. Running it again fixes
// the state anew from the environment of that moment.
void Initialize();

// The home directory, without a trailing "/" (except for the root directory itself).
const std::string& Home_Directory();
// The full path of a file of the home directory: the name joined to the home directory, or the
// name itself when it is absolute. The empty name gives the home directory followed by "/".
// Does not touch the file system.
std::string Home_File(std::string_view name);
// The full path of a file in a sub-folder of the home directory (the images folder "html").
std::string Home_Subdir_File(std::string_view subdir, std::string_view name);
// The name itself when a file or directory of that name exists (a relative name is tried
// against the current directory), else Home_File (name). For files that a user may keep beside
// the work of the moment (the theme file); never used for "orvel.ini" or "startup.cmd".
// The empty name raises NAME_ERROR.
std::string Resolve_File(std::string_view name);
// The name in the system's temporary directory (Os_Command::Temp_Directory).
std::string Temp_File(std::string_view name);
// The name in the user's home directory (HOME), or the name unchanged when HOME is not set.
std::string User_Home_File(std::string_view name);

// Whether the program may create and replace files in the home directory.
bool Home_Is_Writable();
// The user's configuration directory that takes the program's own files when they do not stay
// in the home directory: $XDG_CONFIG_HOME/orvel when XDG_CONFIG_HOME is an absolute path, else
// ~/.config/orvel.
std::string User_Config_Directory();
// Where the program writes a file of its own ("orvel.ini", "saved.orv", result lists, a
// rewritten "startup.cmd"): the home directory when it is ORVEL_HOME or the build tree's data
// and writable, else the user's configuration directory, which is created when it does not
// exist yet.
std::string User_File_For_Writing(std::string_view name);
// Where the program reads back a file of its own: the home directory's file when the program
// writes its own files there; else the copy in the user's configuration directory when it
// exists, else the file of the home directory (what the installation ships). An "orvel.ini"
// that an earlier version wrote into a writable installed share directory is first moved into
// the configuration directory (copied safely, then removed), and that copy is the answer. Used
// for "orvel.ini" and "startup.cmd", which are never read from the current directory.
std::string User_File_For_Reading(std::string_view name);

// The directory that was current when the program started.
const std::string& Initial_Directory();
// Returns the stored previous directory and stores new_directory in its place (for "cd -").
std::string Swap_Previous_Directory(std::string_view new_directory);

}  // namespace Scale_Home
