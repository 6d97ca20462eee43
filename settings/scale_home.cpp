#include "settings/scale_home.hpp"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/program_location.hpp"
#include "foundation/safe_file.hpp"
#include "orvel_build_paths.h"

namespace Scale_Home {

namespace {

namespace fs = std::filesystem;

struct State {
    bool initialized = false;
    std::string home;
    // The home is the installed share directory (no ORVEL_HOME, not the build tree): the user's
    // own files never go there.
    bool installed_home = false;
    std::string start_directory;
    std::string previous_directory;
};

State& The_State() {
    static State state;
    return state;
}

std::string Environment(const char* name) { return Os_Command::Environment_Value(name); }

std::string Join(std::string_view directory, std::string_view name) {
    return File_Name_Utilities::Compose(directory, name);
}

bool Runs_From_Build_Tree() { return Program_Location::Runs_From(ORVEL_BUILD_TREE_BIN_DIR); }

// The repository's data/ when the running program lies in the build tree, else the share
// directory installed beside the program (bin/../share/orvel), else the configured one.
std::string Program_Data_Directory() {
    if (Runs_From_Build_Tree()) return ORVEL_BUILD_TREE_DATA_DIR;
    return Program_Location::Installed_Directory(ORVEL_BIN_TO_DATA_DIR, ORVEL_INSTALLED_DATA_DIR);
}

std::string Current_Directory() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string() : cwd.string();
}

State& Initialized_State() {
    State& state = The_State();
    if (!state.initialized) Initialize();
    return state;
}

}  // namespace

void Initialize() {
    State& state = The_State();
    state.start_directory = Current_Directory();
    // An empty ORVEL_HOME counts as unset: it would make the current directory the home.
    std::string home = Environment("ORVEL_HOME");
    state.installed_home = home.empty() && !Runs_From_Build_Tree();
    home = home.empty() ? Program_Data_Directory() : Join(state.start_directory, home);
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    state.home = home;
    state.previous_directory = state.start_directory;
    state.initialized = true;
}

const std::string& Home_Directory() { return Initialized_State().home; }

std::string Home_File(std::string_view name) { return Join(Home_Directory(), name); }

std::string Home_Subdir_File(std::string_view subdir, std::string_view name) {
    return Home_File(Join(subdir, name));
}

std::string Resolve_File(std::string_view name) {
    if (name.empty()) throw NAME_ERROR("scale_home: empty file name");
    std::error_code ec;
    if (fs::exists(fs::path(name), ec)) return std::string(name);
    return Home_File(name);
}

std::string Temp_File(std::string_view name) { return Join(Os_Command::Temp_Directory(), name); }

std::string User_Home_File(std::string_view name) {
    std::string home = Environment("HOME");
    return home.empty() ? std::string(name) : Join(home, name);
}

bool Home_Is_Writable() { return access(Home_Directory().c_str(), W_OK | X_OK) == 0; }

std::string User_Config_Directory() {
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') {
        std::string home = Environment("HOME");
        if (home.empty()) {
            const passwd* user = getpwuid(getuid());
            if (user != nullptr && user->pw_dir != nullptr) home = user->pw_dir;
        }
        config = Join(home, ".config");
    }
    return Join(config, "orvel");
}

namespace {

// The user's own files stay in the home directory when it is the user's (ORVEL_HOME, or the
// build tree's data) and writable.
bool Own_Files_At_Home() { return !Initialized_State().installed_home && Home_Is_Writable(); }

// The settings file that an earlier Orvel wrote beside the installed data: copied into the
// user's configuration directory and removed from the data directory, so that it is read once
// more and then never again from there. Only when the data directory is writable (a file there
// that the user cannot remove came with the installation and stays its default); true when the
// copy is in place. A failure leaves the old file where it was, to be read there.
bool Move_Beside_Data(const std::string& old_file, const std::string& own_copy) {
    std::error_code ec;
    if (!fs::is_regular_file(old_file, ec) || !Home_Is_Writable()) return false;
    std::ifstream in(old_file, std::ios::binary);
    if (!in.is_open()) return false;
    std::ostringstream text;
    text << in.rdbuf();
    fs::create_directories(fs::path(own_copy).parent_path(), ec);
    try {
        Safe_File::Replace(own_copy, text.str());
    } catch (const Orvel_Error&) {
        return false;
    }
    fs::remove(old_file, ec);
    return true;
}

}  // namespace

std::string User_File_For_Writing(std::string_view name) {
    if (Own_Files_At_Home()) return Home_File(name);
    std::string directory = User_Config_Directory();
    // A directory that cannot be made shows up as the writer's failure to create its file.
    std::error_code ec;
    fs::create_directories(directory, ec);
    return Join(directory, name);
}

std::string User_File_For_Reading(std::string_view name) {
    if (Own_Files_At_Home()) return Home_File(name);
    std::string own_copy = Join(User_Config_Directory(), name);
    std::error_code ec;
    if (fs::exists(own_copy, ec)) return own_copy;
    if (Initialized_State().installed_home && name == "orvel.ini" && Move_Beside_Data(Home_File(name), own_copy))
        return own_copy;
    return Home_File(name);
}

const std::string& Initial_Directory() { return Initialized_State().start_directory; }

std::string Swap_Previous_Directory(std::string_view new_directory) {
    State& state = Initialized_State();
    std::string previous = std::move(state.previous_directory);
    state.previous_directory = std::string(new_directory);
    return previous;
}

}  // namespace Scale_Home
