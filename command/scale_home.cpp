#include "command/scale_home.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Scale_Home {

namespace {

std::string Program_Data_Directory() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path build(ORVEL_BUILD_TREE_BIN_DIR);
        for (std::filesystem::path p = exe.parent_path(); !p.empty(); p = p.parent_path()) {
            if (std::filesystem::equivalent(p, build, ec)) return ORVEL_BUILD_TREE_DATA_DIR;
            if (p == p.root_path()) break;
        }
    }
    return ORVEL_INSTALLED_DATA_DIR;
}

std::string Compute_Home() {
    const char* env = std::getenv("ORVEL_HOME");
    std::string home = (env != nullptr && *env != '\0') ? std::string(env) : Program_Data_Directory();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}

}  // namespace

const std::string& Home_Directory() {
    static const std::string home = Compute_Home();
    return home;
}

std::string Home_File(const std::string& name) {
    const std::string& home = Home_Directory();
    if (home.empty() || home == "/") return home + name;
    return home + "/" + name;
}

}  // namespace Scale_Home
