// Runs another program (an independent reader of a file format the program writes: midicsv,
// /usr/bin/python3 with a module of its own) with an argument list, no shell, and gives its exit
// status, standard output and standard error.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace Outside_Program {

struct Result {
    int status = -1;  // the exit status; -1 when the program could not run or was killed
    std::string output;
    std::string errors;
};

// Whether the program file exists and may be run.
inline bool Available(const std::string& program) { return ::access(program.c_str(), X_OK) == 0; }

// Program is a full path; its standard input is empty.
inline Result Run(const std::string& program, const std::vector<std::string>& arguments) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "orvel-outside-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    const fs::path scratch = pattern;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (scratch / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (scratch / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::string name = program;
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv{name.data()};
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);

    Result result;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    const auto read_all = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    result.output = read_all(scratch / "out.txt");
    result.errors = read_all(scratch / "err.txt");
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return result;
}

// Runs a Python script with Debian's interpreter, which has the Debian Python modules (mido).
inline Result Python(const std::string& script, const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> all{"-c", script};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Run("/usr/bin/python3", all);
}

}  // namespace Outside_Program
