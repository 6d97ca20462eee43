/*
 * Finds the running program through its /proc link and looks at the directories around it. File
 * system errors are taken as codes, so a failed lookup becomes an empty path, false or the
 * configured directory.
 */
#include "foundation/program_location.hpp"

#include <filesystem>
#include <system_error>

namespace Program_Location {

namespace fs = std::filesystem;

namespace {

fs::path Executable_Path() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

}  // namespace

std::string Executable_Directory() { return Executable_Path().parent_path().string(); }

bool Runs_From(std::string_view directory) {
    const fs::path exe = Executable_Path();
    if (exe.empty()) return false;
    const fs::path wanted(directory);
    std::error_code ec;
    for (fs::path p = exe.parent_path(); !p.empty(); p = p.parent_path()) {
        if (fs::equivalent(p, wanted, ec)) return true;
        // The parent of "/" is "/" again, so without this stop the climb would not end.
        if (p == p.root_path()) break;
    }
    return false;
}

std::string Installed_Directory(std::string_view relative, std::string_view configured) {
    const std::string bin = Executable_Directory();
    if (!bin.empty()) {
        // From "/usr/bin", "../share/orvel" becomes "/usr/share/orvel"; the ".." is resolved in
        // the text alone.
        const fs::path candidate = (fs::path(bin) / fs::path(relative)).lexically_normal();
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) {
            std::string text = candidate.string();
            while (text.size() > 1 && text.back() == '/') text.pop_back();
            return text;
        }
    }
    return std::string(configured);
}

}  // namespace Program_Location
