// The exit status of orvel-console: fed from a pipe or a file (a script), 1 when any command line
// of the run failed, its own, one of a command file it ran, or one of the start-up's
// "startup.cmd", and 0 otherwise; on a terminal always 0.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

struct Status_Case {
    const char* what;
    std::string startup;  // the home directory's "startup.cmd", none when empty
    std::string script;
    int status;
};

// Runs orvel-console with standard input, output and error on a pseudo-terminal, typing Input
// there, and gives its exit status (-1 when it could not be run or did not end by itself).
int Run_On_Terminal(const std::string& input, const std::string& home) {
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) return -1;
    if (child == 0) {
        setenv("ORVEL_HOME", home.c_str(), 1);
        execl(ORVEL_BINARY_DIR "/orvel-console", "orvel-console", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (write(master, input.data(), input.size()) != static_cast<ssize_t>(input.size())) return -1;
    // What the console shows is read and dropped, so that it never waits on a full terminal.
    char chunk[512];
    for (;;) {
        const ssize_t count = read(master, chunk, sizeof chunk);
        if (count <= 0 && !(count < 0 && errno == EINTR)) break;  // the console closed the terminal
    }
    close(master);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ConsoleExitStatus, AScriptWithAFailingLineEndsWithOne) {
    const std::vector<Status_Case> cases = {
        {"clean lines", "", "equaltemp 12\nshow scale\n", 0},
        {"no lines at all", "", "", 0},
        {"EXIT after clean lines", "", "equaltemp 12\nexit\nbogus\n", 0},
        {"EXIT ignores what follows it", "", "exit 3\n", 0},
        {"unknown command", "", "bogus\n", 1},
        {"illegal parameter", "", "equaltemp 12\nkey x\n", 1},
        {"a failure early, clean lines after", "", "bogus\nequaltemp 12\nshow scale\n", 1},
        {"a failure, then EXIT", "", "set onerror cont\nshow scale x.orv\nexit\n", 1},
        {"file not found", "", "load missing\n", 1},
        {"a question cancelled by the end of the input", "", "equaltemp 12\nsave q\n", 1},
        {"a failing line of a command file", "", "@bad\n", 1},
        {"a failing line of startup.cmd", "bogus\n", "equaltemp 12\n", 1},
        {"a clean startup.cmd", "equaltemp 12\n", "show scale\n", 0},
    };
    for (const Status_Case& c : cases) {
        Temporary_Directory home, work;
        if (!c.startup.empty()) home.Write("startup.cmd", c.startup);
        work.Write("bad.cmd", "equaltemp 12\nbogus\n");
        const Console_Process::Result r = Console_Process::Run({}, c.script, home.Path().string(), work.Path().string());
        EXPECT_EQ(r.exit_status, c.status) << c.what << "\n" << r.errors;
    }
}

TEST(ConsoleExitStatus, AnInteractiveRunEndsWithZeroAfterAFailure) {
    Temporary_Directory home;
    EXPECT_EQ(Run_On_Terminal("bogus\nequaltemp 12\nbogus\nexit\n", home.Path().string()), 0);
}

// A command that asks for its missing parameter and meets the end of the input instead never
// ran: "Cancelled" in the status line and status 1, whatever the prompt; answered, it runs.
TEST(ConsoleExitStatus, AParameterPromptAtTheEndOfTheInputIsCancelled) {
    struct Prompt_Case {
        const char* script;
        const char* prompt;
        int status;
    };
    const std::vector<Prompt_Case> cases = {
        {"equaltemp 12\nsave\n", "_To File: ", 1},
        {"equaltemp 12\ndelete/greater\n", "_Pitch: ", 1},
        {"equaltemp 12\nmode/find\n", "_Name: ", 1},
        {"equaltemp 12\nset\n", "_What: ", 1},
        {"@asks\n", "_To File: ", 1},
        {"equaltemp 12\nsave\nanswered.orv\nits description\n", "_To File: ", 0},
    };
    for (const Prompt_Case& c : cases) {
        Temporary_Directory home, work;
        work.Write("asks.cmd", "equaltemp 12\nsave\n");
        const Console_Process::Result r = Console_Process::Run({}, c.script, home.Path().string(), work.Path().string());
        const std::vector<std::string> said = Console_Process::Said(r.errors);
        EXPECT_EQ(r.exit_status, c.status) << c.script << "\n" << r.errors;
        EXPECT_NE(std::find(said.begin(), said.end(), c.prompt), said.end()) << c.script << "\n" << r.errors;
        const bool cancelled = std::find(said.begin(), said.end(), "Cancelled") != said.end();
        EXPECT_EQ(cancelled, c.status == 1) << c.script << "\n" << r.errors;
        EXPECT_EQ(std::filesystem::exists(work.Path() / "answered.orv"), c.status == 0) << c.script;
    }
}
