// Runs build/orvel-console as a separate process: its arguments, its standard input, its
// working directory and its home directory (ORVEL_HOME, or none); gives its exit status, standard
// output and standard error. Run_Program does the same for any program, such as the outside
// readers that check the files Orvel writes.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include "orvel_build_paths.h"

extern char** environ;

namespace Console_Process {

struct Result {
    int status = -1;
    std::string output;
    std::string errors;
};

inline std::string Read_All(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Program: the path of the program. Home: the value of ORVEL_HOME, or none to run without it.
// Directory: the working directory, or none for the test's own.
inline Result Run_Program(std::string program, const std::vector<std::string>& arguments, const std::string& input,
                          const std::optional<std::string>& home,
                          const std::optional<std::string>& directory = std::nullopt) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "orvel-console-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    const fs::path scratch = pattern;
    std::ofstream(scratch / "in.txt", std::ios::binary) << input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (scratch / "in.txt").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (scratch / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (scratch / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (directory) posix_spawn_file_actions_addchdir_np(&files, directory->c_str());

    std::vector<std::string> env_texts;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ORVEL_HOME=", 0) != 0) env_texts.emplace_back(*e);
    if (home) env_texts.push_back("ORVEL_HOME=" + *home);
    std::vector<char*> env;
    for (std::string& t : env_texts) env.push_back(t.data());
    env.push_back(nullptr);

    std::vector<std::string> argument_texts = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& a : argument_texts) argv.push_back(a.data());
    argv.push_back(nullptr);

    Result result;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), env.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    result.output = Read_All(scratch / "out.txt");
    result.errors = Read_All(scratch / "err.txt");
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return result;
}

inline Result Run(const std::vector<std::string>& arguments, const std::string& input,
                  const std::optional<std::string>& home, const std::optional<std::string>& directory = std::nullopt) {
    return Run_Program(ORVEL_BINARY_DIR "/orvel-console", arguments, input, home, directory);
}

}  // namespace Console_Process
