// Runs an outside program from an argument list (never through a shell) and waits for it: the
// tests make archives with python3's zipfile and Info-ZIP's zip, and read them back with
// unzip. The program's standard input is /dev/null; its output goes to /dev/null unless the
// caller asks for it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace Run_Program {

struct Result {
    int status = -1;     // the exit status; -1 when the program could not run or was killed
    std::string output;  // its standard output, when asked for
};

// Runs Arguments (the program first, a full path) in Directory (none: the test's own).
inline Result Run(const std::vector<std::string>& arguments, const std::optional<std::string>& directory = std::nullopt,
                  bool keep_output = false) {
    namespace fs = std::filesystem;
    Result result;
    std::string scratch = (fs::temp_directory_path() / "orvel-run-XXXXXX").string();
    const int out_fd = mkstemp(scratch.data());
    if (out_fd < 0) return result;
    close(out_fd);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, keep_output ? scratch.c_str() : "/dev/null", O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    if (directory) posix_spawn_file_actions_addchdir_np(&files, directory->c_str());
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (!argv.empty() && argv[0] != nullptr && posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    if (keep_output) {
        std::ifstream in(scratch, std::ios::binary);
        result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ec;
    fs::remove(scratch, ec);
    return result;
}

// Runs a python3 script (Debian's own interpreter) with its arguments in Directory; the exit
// status.
inline int Python(const std::string& script, const std::vector<std::string>& arguments = {},
                  const std::optional<std::string>& directory = std::nullopt) {
    std::vector<std::string> all{"/usr/bin/python3", "-c", script};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Run(all, directory).status;
}

}  // namespace Run_Program
