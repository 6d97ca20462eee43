// A directory of its own for the files a benchmark generates: made with mkdtemp under the
// temporary directory, removed with everything in it when the program ends.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Bench_Scratch {

// A new directory whose name begins with Prefix; the program stops when none can be made.
inline std::string Make_Directory(const std::string& prefix) {
    namespace fs = std::filesystem;
    static std::vector<std::string> made;
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    if (made.empty()) {
        std::atexit([] {
            for (const std::string& directory : made) {
                std::error_code ec;
                fs::remove_all(directory, ec);
            }
        });
    }
    made.push_back(pattern);
    return pattern;
}

}  // namespace Bench_Scratch
