// A directory of the fuzz target's own: made once with mkdtemp, in memory (/dev/shm) where the
// machine has it, and removed with everything in it when the program ends. In memory, a reader
// that writes its file back safely (written, synced, renamed) costs no disk. Needs nothing of
// Orvel, so that the player's targets use it too.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace Fuzz_Scratch {

struct Directory {
    std::string path;
    // Prefix names the directory ("orvel-fuzz-home").
    explicit Directory(const std::string& prefix) {
        path = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/") + prefix + "-XXXXXX";
        if (::mkdtemp(path.data()) == nullptr) abort();
    }
    ~Directory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
};

}  // namespace Fuzz_Scratch
