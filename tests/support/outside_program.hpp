// Runs another program as a separate process with an argument list, no shell: its standard input
// from a text, its environment and working directory as given; gives its exit status, standard
// output and standard error. Serves the independent readers of the formats the program writes
// (midicsv, /usr/bin/python3 with a module of its own) and the runs of orvel-console.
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

extern char** environ;

namespace Outside_Program {

struct Result {
    int status = -1;  // the exit status; -1 when the program could not run or was killed
    std::string output;
    std::string errors;
};

// The current environment as "NAME=value" texts.
inline std::vector<std::string> Current_Environment() {
    std::vector<std::string> texts;
    for (char** e = environ; *e; ++e) texts.emplace_back(*e);
    return texts;
}

// Program is a full path. Input is its standard input; Environment its environment ("NAME=value"
// texts); Directory its working directory, or none for the test's own.
inline Result Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                  const std::vector<std::string>& environment,
                  const std::optional<std::string>& directory = std::nullopt) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "orvel-process-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    const fs::path scratch = pattern;
    std::ofstream(scratch / "in.txt", std::ios::binary) << input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (scratch / "in.txt").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (scratch / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (scratch / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (directory) posix_spawn_file_actions_addchdir_np(&files, directory->c_str());

    std::vector<std::string> env_texts = environment;
    std::vector<char*> env;
    for (std::string& t : env_texts) env.push_back(t.data());
    env.push_back(nullptr);
    std::string name = program;
    std::vector<std::string> argument_texts = arguments;
    std::vector<char*> argv{name.data()};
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

// The same with empty input and the current environment.
inline Result Run(const std::string& program, const std::vector<std::string>& arguments) {
    return Run(program, arguments, "", Current_Environment());
}

// Runs a Python script with Debian's interpreter, which has the Debian Python modules (mido).
inline Result Python(const std::string& script, const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> all{"-c", script};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Run("/usr/bin/python3", all);
}

}  // namespace Outside_Program
