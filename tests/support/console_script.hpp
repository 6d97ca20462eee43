// Runs orvel-console on a script of command lines, with a fresh home directory, and returns its
// exit status, standard output and standard error (where the status line goes).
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

namespace Console_Script {

// The status stays -1 when the program could not be started, and is also -1 when a signal ended
// it.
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

// Blocks until the program ends, with no time limit. Files carry all three streams, so a long
// output cannot stall the program as a full pipe would.
inline Result Run(const std::string& script) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "orvel-script-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    const fs::path dir = pattern;
    fs::create_directories(dir / "home");
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the program opens it.
    std::ofstream(dir / "in.txt", std::ios::binary) << script;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (dir / "in.txt").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> env_texts;
    // Leaves out an inherited ORVEL_HOME, so that the one added below is the only one.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ORVEL_HOME=", 0) != 0) env_texts.emplace_back(*e);
    env_texts.push_back("ORVEL_HOME=" + (dir / "home").string());
    std::vector<char*> env;
    // The pointers are taken once env_texts is complete, since a growing vector could move its
    // strings and leave them dangling.
    for (auto& t : env_texts) env.push_back(t.data());
    env.push_back(nullptr);

    std::string program = ORVEL_BINARY_DIR "/orvel-console";
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    Result result;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv, env.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    // Both files must be read before the directory is removed.
    result.output = Read_All(dir / "out.txt");
    result.errors = Read_All(dir / "err.txt");
    fs::remove_all(dir);
    return result;
}

}  // namespace Console_Script
