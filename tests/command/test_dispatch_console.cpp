// orvel-console runs a script of command lines from a pipe: no prompt, each line through the
// interpreter, the status line on standard error, and the end at EXIT or at the end of input.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command/scale_callbacks_startup.hpp"

// POSIX leaves this declaration to the program; the child's environment is built from it.
extern char** environ;

namespace {

struct Run_Result {
    // Stays -1 when the program could not be started or was ended by a signal.
    int status = -1;
    std::string output;
    std::string errors;
};

// A file that cannot be opened gives an empty text, not an error.
std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs orvel-console with Script as its standard input and a fresh home directory.
Run_Result Run_Console(const std::string& script) {
    namespace fs = std::filesystem;
    // The process number keeps test processes running side by side apart. Runs within one process
    // share the name, so each must remove the directory at its end.
    fs::path dir = fs::temp_directory_path() / ("orvel_console_" + std::to_string(getpid()));
    fs::create_directories(dir / "home");
    // The stream is a temporary, closed at the end of this statement, so the script is completely
    // written before the child opens it.
    std::ofstream(dir / "in.txt", std::ios::binary) << script;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These calls only record the opens, with their own copy of each path; the child performs them
    // before the program starts.
    posix_spawn_file_actions_addopen(&files, 0, (dir / "in.txt").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> env_texts;
    // An inherited ORVEL_HOME is left out, since with two entries it would be open which one the
    // child finds.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ORVEL_HOME=", 0) != 0) env_texts.emplace_back(*e);
    env_texts.push_back("ORVEL_HOME=" + (dir / "home").string());
    std::vector<char*> env;
    // Pointers are taken only once env_texts is complete: a later push_back could move the strings
    // and leave them dangling.
    for (auto& t : env_texts) env.push_back(t.data());
    env.push_back(nullptr);

    std::string program = ORVEL_BINARY_DIR "/orvel-console";
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    Run_Result result;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv, env.data()) == 0) {
        int status = 0;
        // The output files are read only after the child has ended, when they are complete.
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    result.output = Read_File(dir / "out.txt");
    result.errors = Read_File(dir / "err.txt");
    fs::remove_all(dir);
    return result;
}

}  // namespace

TEST(DispatchConsole, RunsAScriptOfLinesFromAPipe) {
    std::string long_separator(1100, '-');
    // In order, the messages belong to frobnicate, show scale, the 1100 dashes and maybe. The line
    // after exit leaves no second "Unknown command".
    Run_Result r = Run_Console("frobnicate\n"
                               "show scale\n"
                               "set onerror cont\n"
                               "set separator " + long_separator + "\n"
                               "set onerror maybe\r\n"
                               "exit\n"
                               "nonsense after the end\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "Type any command below here\n"
                        "Unknown command\n"
                        "Command not available\n"
                        "Warning: parameter was truncated\n"
                        "Illegal parameter\n");
    EXPECT_EQ(r.output, Scale_Callbacks::Banner() + "\n");  // the start-up banner
}

TEST(DispatchConsole, EndsAtTheEndOfInput) {
    // The last line has no line end and must still be run, which its one "Unknown command" shows.
    Run_Result r = Run_Console("set onerror stop\nfrobnicate");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "Type any command below here\nUnknown command\n");
}
