// Runs build/orvel-console as a separate process: its arguments, its standard input, its
// working directory and its home directory (ORVEL_HOME, or none); gives its exit status, standard
// output and standard error. Run_Program does the same for any program, such as the outside
// readers that check the files Orvel writes; Run_Stopping presses the console's stop key
// (SIGINT) once given lines have appeared, to end the endless lists of a script.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "orvel_build_paths.h"

extern char** environ;

namespace Console_Process {

struct Result {
    // How the program ended: its exit status, -1 when it did not exit by itself. For a run of
    // orvel-console (Run, Run_Stopping) 0 also when it ended with 1 because a line of its script
    // failed, which most tests provoke on purpose; an internal error stays 1.
    int status = -1;
    int exit_status = -1;  // the exit status itself, as a script sees it
    std::string output;
    std::string errors;
};

// The lines of a program's output, without their line ends.
inline std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of the status line (standard error) without the console's greeting: questions and
// messages.
inline std::vector<std::string> Said(const std::string& errors) {
    std::vector<std::string> said;
    for (const std::string& line : Lines_Of(errors))
        if (line != "Type any command below here") said.push_back(line);
    return said;
}

// The output of each command that opened an output unit, in order (the separator line "|"
// begins each); what comes before the first (the banner, a prompt line) is left out.
inline std::vector<std::vector<std::string>> Sections(const std::string& output) {
    std::vector<std::vector<std::string>> sections;
    std::istringstream in(output);
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "|") {
            sections.emplace_back();
            started = true;
        } else if (started) {
            sections.back().push_back(line);
        }
    }
    return sections;
}

// The lines of the last output unit (after its separator line "|").
inline std::vector<std::string> Last_Section(const std::string& output) {
    std::vector<std::string> section;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line == "|")
            section.clear();
        else
            section.push_back(line);
    }
    return section;
}

// The same sections, the words of each joined by blanks (a wrapped line becomes one).
inline std::vector<std::string> Joined_Sections(const std::string& output) {
    std::vector<std::string> joined;
    for (const std::vector<std::string>& section : Sections(output)) {
        std::string& s = joined.emplace_back();
        for (const std::string& line : section) {
            std::istringstream words(line);
            for (std::string w; words >> w;) s += (s.empty() ? "" : " ") + w;
        }
    }
    return joined;
}

// The text of a scale file named Name (without ".orv") whose degrees are the words of Degrees.
inline std::string Scale_File_Of(const std::string& name, const std::vector<std::string>& pitches) {
    std::string text = "! " + name + ".orv\n!\n" + name + "\n " + std::to_string(pitches.size()) + "\n!\n";
    for (const std::string& p : pitches) text += " " + p + "\n";
    return text;
}

inline std::string Scale_File_Text(const std::string& name, const std::string& degrees) {
    std::istringstream in(degrees);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return Scale_File_Of(name, words);
}

inline std::string Read_All(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A started program with its scratch directory (the input, output and error files).
struct Started {
    pid_t pid = 0;
    std::filesystem::path scratch;
};

// Starts Program with standard input from a file holding Input and standard output and error to
// files of the scratch directory. Home: the value of ORVEL_HOME, or none to run without it.
// Directory: the working directory, or none for the test's own. A pid of 0 when it fails.
inline Started Start_Program(std::string program, const std::vector<std::string>& arguments, const std::string& input,
                             const std::optional<std::string>& home, const std::optional<std::string>& directory) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "orvel-console-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    Started started{0, pattern};
    const fs::path& scratch = started.scratch;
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

    if (posix_spawn(&started.pid, program.c_str(), &files, nullptr, argv.data(), env.data()) != 0) started.pid = 0;
    posix_spawn_file_actions_destroy(&files);
    return started;
}

// Waits for the started program to end; gives its exit status (-1 when it did not exit by
// itself) and what it wrote, and removes the scratch directory.
inline Result Finish_Program(const Started& started) {
    Result result;
    if (started.pid != 0) {
        int status = 0;
        waitpid(started.pid, &status, 0);
        result.status = result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.output = Read_All(started.scratch / "out.txt");
    result.errors = Read_All(started.scratch / "err.txt");
    std::error_code ec;
    std::filesystem::remove_all(started.scratch, ec);
    return result;
}

// Program: the path of the program. Home: the value of ORVEL_HOME, or none to run without it.
// Directory: the working directory, or none for the test's own.
inline Result Run_Program(std::string program, const std::vector<std::string>& arguments, const std::string& input,
                          const std::optional<std::string>& home,
                          const std::optional<std::string>& directory = std::nullopt) {
    const Started started = Start_Program(std::move(program), arguments, input, home, directory);
    if (started.scratch.empty()) return {};
    return Finish_Program(started);
}

// The result of a run of orvel-console: a status 1 that tells of failed lines, without an
// internal error, counts as an end of its own (Result::status).
inline Result Console_Ended(Result result) {
    if (result.exit_status == 1 && result.errors.find("orvel-console: internal error") == std::string::npos)
        result.status = 0;
    return result;
}

inline Result Run(const std::vector<std::string>& arguments, const std::string& input,
                  const std::optional<std::string>& home, const std::optional<std::string>& directory = std::nullopt) {
    return Console_Ended(Run_Program(ORVEL_BINARY_DIR "/orvel-console", arguments, input, home, directory));
}

// How often Word stands in Text.
inline size_t Count_Of(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

// True once the started program has ended (it is not reaped: Finish_Program does that).
inline bool Has_Ended(const Started& started) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(started.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

// Runs orvel-console as Run does and presses its stop key: for each of Marks in turn, once its
// standard output holds the mark (after the place where the previous mark was found), SIGINT is
// sent. A mark not seen within Patience ends the program (SIGKILL, status -1).
//
// The console writes a command's output when it goes for the next line, and a stop pressed while
// no command runs stops nothing: a mark that ends one command's output can be seen in the short
// moment before the next command starts, and the stop then falls between the two. So the key is
// pressed again, a second apart, until the console says "Cancelled" once more or ends.
inline Result Run_Stopping(const std::vector<std::string>& arguments, const std::string& input,
                           const std::optional<std::string>& home, const std::vector<std::string>& marks,
                           std::chrono::milliseconds patience = std::chrono::seconds(30)) {
    const Started started = Start_Program(ORVEL_BINARY_DIR "/orvel-console", arguments, input, home, std::nullopt);
    if (started.pid == 0) return Console_Ended(Finish_Program(started));
    const auto killed = [&] {
        kill(started.pid, SIGKILL);
        return Console_Ended(Finish_Program(started));
    };
    size_t from = 0;
    for (const std::string& mark : marks) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        size_t found;
        while ((found = Read_All(started.scratch / "out.txt").find(mark, from)) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return killed();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        from = found + mark.size();
        const size_t cancelled = Count_Of(Read_All(started.scratch / "err.txt"), "Cancelled");
        auto next_press = std::chrono::steady_clock::now();
        while (Count_Of(Read_All(started.scratch / "err.txt"), "Cancelled") == cancelled && !Has_Ended(started)) {
            const auto now = std::chrono::steady_clock::now();
            if (now > deadline) return killed();
            if (now >= next_press) {
                kill(started.pid, SIGINT);
                next_press = now + std::chrono::seconds(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return Console_Ended(Finish_Program(started));
}

}  // namespace Console_Process
