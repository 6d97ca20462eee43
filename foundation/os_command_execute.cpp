// Running programs: a command line split into an argument list and started with posix_spawnp,
// never through a shell.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "foundation/os_command.hpp"
#include "foundation/program_location.hpp"
#include "foundation/string_utilities.hpp"

extern char** environ;

namespace Os_Command {

namespace {

bool Is_White(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> Split_Arguments(std::string_view text) {
    std::vector<std::string> arguments;
    size_t i = 0;
    const size_t n = text.size();
    for (;;) {
        while (i < n && Is_White(text[i])) ++i;
        if (i == n) return arguments;
        std::string argument;
        bool quoted = false;
        while (i < n && (quoted || !Is_White(text[i]))) {
            if (text[i] == '\\' && i + 1 < n && text[i + 1] == '"') {
                argument.push_back('"');
                i += 2;
            } else if (text[i] == '"') {
                quoted = !quoted;
                ++i;
            } else {
                argument.push_back(text[i++]);
            }
        }
        arguments.push_back(std::move(argument));
    }
}


// How a run went: Code is what Execute_Status reports, Message what NO_SUCCESS carries.
struct Outcome {
    int code = 0;
    std::string message;
};

Outcome Failure(int error, const std::string& what) { return {error, what + ": " + std::strerror(error)}; }

// Starts the program of Parts (its output file created first); Pid is -1 when it did not start.
// With Own_Session the program leads a session of its own, so that neither the console's stop
// key nor the end of the program's terminal reaches it.
Outcome Spawn(const Command_Parts& parts, pid_t& pid, bool own_session = false) {
    pid = -1;
    int output = -1;
    if (parts.output_file) {
        output = ::open(Host_Path(*parts.output_file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (output < 0) return Failure(errno, "Cannot create " + *parts.output_file);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, 1);
        posix_spawn_file_actions_adddup2(&actions, output, 2);
    }
    // The program gets no other file of ours.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    // The program and its arguments as the host takes names: in UTF-8.
    std::string program = Host_Path(parts.program);
    std::vector<std::string> arguments;
    for (const std::string& argument : parts.arguments) arguments.push_back(Host_Path(argument));
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (own_session) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    // The program where Find_Program finds it (argv[0] stays its name); one found nowhere is left
    // to the host's own search, whose error says why.
    const std::optional<std::string> found = Find_Program(program);
    const int spawned = found ? posix_spawn(&pid, found->c_str(), &actions, &attributes, argv.data(), environ)
                              : posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);

    Outcome outcome;
    if (output >= 0 && ::close(output) != 0) outcome = Failure(errno, "Cannot close " + *parts.output_file);
    if (spawned != 0) {
        pid = -1;
        return Failure(spawned, "Cannot start " + parts.program);
    }
    return outcome;
}

// The program's exit status, or 128 plus the number of the signal that ended it.
int Wait_For(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 128;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 128;
}

Outcome Run(std::string_view command) {
    Command_Parts parts;
    try {
        parts = Split_Command_Line(command);
    } catch (const NO_SUCCESS& e) {
        return {EINVAL, e.Message()};
    }
    pid_t pid = -1;
    Outcome outcome = Spawn(parts, pid);
    if (pid < 0) return outcome;
    const int status = Wait_For(pid);
    // With an output file the program's own verdict is in the file, not in its status.
    if (!parts.output_file && status != 0 && outcome.code == 0)
        outcome = {status, parts.program + " ended with status " + std::to_string(status)};
    return outcome;
}

bool Can_Run(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> Find_Program(std::string_view program) {
    if (program.empty()) return std::nullopt;
    const std::string name(program);
    if (name.find('/') != std::string::npos) return Can_Run(name) ? std::optional<std::string>(name) : std::nullopt;
    const char* path = std::getenv("PATH");
    const std::string directories = path != nullptr ? path : "/bin:/usr/bin";
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(directories.find(':', start), directories.size());
        const std::string directory = directories.substr(start, end - start);
        // An empty entry is the working directory, as the host's search takes it.
        const std::string candidate = (directory.empty() ? std::string(".") : directory) + "/" + name;
        if (Can_Run(candidate)) return candidate;
        if (end == directories.size()) break;
        start = end + 1;
    }
    const std::string own = Program_Location::Executable_Directory();
    if (!own.empty() && Can_Run(own + "/" + name)) return own + "/" + name;
    return std::nullopt;
}

size_t Unquoted_Redirection(std::string_view text) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == '>' && !quoted) {
            return i;
        }
    }
    return std::string_view::npos;
}

Command_Parts Split_Command_Line(std::string_view command) {
    size_t start = 0;
    while (start < command.size() && Is_White(command[start])) ++start;
    const std::string_view line = command.substr(start);
    size_t name_end = 0;
    if (!line.empty() && line.front() == '"') {
        const size_t quote = line.find('"', 1);
        name_end = quote == std::string_view::npos ? line.size() : quote;
    }
    while (name_end < line.size() && !Is_White(line[name_end])) ++name_end;
    Command_Parts parts;
    const std::string name(line.substr(0, name_end));
    parts.program = String_Utilities::Strip_Quotes(Text_View(name)).Str();
    if (parts.program.empty()) throw NO_SUCCESS("No program named: " + std::string(command));
    std::string_view rest = line.substr(name_end);
    const size_t redirection = Unquoted_Redirection(rest);
    if (redirection != std::string_view::npos) {
        // The blanks around the file name only set it apart, as a user of a shell expects:
        // "echo hi > out.txt" writes out.txt, not a file whose name begins with a blank.
        std::string_view file = rest.substr(redirection + 1);
        while (!file.empty() && Is_White(file.front())) file.remove_prefix(1);
        while (!file.empty() && Is_White(file.back())) file.remove_suffix(1);
        // A quoted name is one name whatever it holds: "> "my out.txt"" writes my out.txt.
        if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
        if (file.empty()) throw NO_SUCCESS("No output file named: " + std::string(command));
        // A quoted name (as the command files pass theirs) names the file without its quotes.
        if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
        parts.output_file = std::string(file);
        rest = rest.substr(0, redirection);
    }
    parts.arguments = Split_Arguments(rest);
    return parts;
}

void Execute(std::string_view command) {
    const Outcome outcome = Run(command);
    if (outcome.code != 0) throw NO_SUCCESS(outcome.message);
}

int Execute_Status(std::string_view command) { return Run(command).code; }

namespace {

// The program's status when it ends within Ms milliseconds (as Wait_For gives it); -1 when it
// still runs then.
int Status_Within(pid_t pid, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(20))) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 128;
        }
        if (ended < 0 && errno != EINTR) return 128;
        if (std::chrono::steady_clock::now() >= until) return -1;
        std::this_thread::sleep_for(pause);
    }
}

void Start_Program(std::string_view command, bool own_session) {
    const Command_Parts parts = Split_Command_Line(command);
    pid_t pid = -1;
    const Outcome outcome = Spawn(parts, pid, own_session);
    if (pid < 0) throw NO_SUCCESS(outcome.message);
    // A program that fails at once (its arguments refused, its file not there) is reported; with
    // an output file its verdict is in the file.
    const int status = parts.output_file ? -1 : Status_Within(pid, Early_End_Ms);
    if (status < 0) {
        // Nobody waits for the program; a thread of its own reaps it when it ends.
        std::thread([pid] { Wait_For(pid); }).detach();
    } else if (status != 0 && outcome.code == 0) {
        throw NO_SUCCESS(parts.program + " ended with status " + std::to_string(status));
    }
    if (outcome.code != 0) throw NO_SUCCESS(outcome.message);
}

}  // namespace

void Start(std::string_view command) { Start_Program(command, false); }

void Execute_Detached(std::string_view command) { Start_Program(command, true); }

}  // namespace Os_Command
