// Every window as a user first meets it, in a program just started: orvel itself
// (orvel_first_clicks, probe_first_clicks.cpp: the program's own main procedure with a pair of
// hands inside it) started
// fresh with a home of its own on the test's X server, bare and under a window manager (the
// openbox run of test_gui), opens every registered window for the first time, clicks the arrow of
// each of its drop-downs once through the server, and reads what the screen then shows. That
// first click counts: the drop-down must show its rows (inside its window as the server has it,
// drawn), never an empty strip. One start of the program meets every window at its first
// opening; the time it took is printed.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

bool Decimal_Comma_Run() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            return std::string(value).find("de_DE") != std::string::npos;
    return false;
}

std::vector<std::vector<std::string>> Lines_Of(const std::string& output) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (!fields.empty()) lines.push_back(fields);
    }
    return lines;
}

TEST(First_Meeting, EveryDropDownShowsItsRowsAtTheFirstClickOfEveryWindowInAProgramJustStarted) {
    // The drop-downs do not depend on the locale: the decimal-comma run leaves them to the first.
    if (Decimal_Comma_Run()) GTEST_SKIP() << "met in the run under the C locale";
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    Temporary_Directory home;
    std::filesystem::copy(ORVEL_SOURCE_DIR "/data", home.Path(), std::filesystem::copy_options::recursive);
    // The toolbar shows its notation field; no Command History window lies over the main window.
    std::ofstream(home.Path() / "orvel.ini", std::ios::trunc) << "Init_Commands_Window 0\nToolcombo_Notation 1\n";

    const auto start = std::chrono::steady_clock::now();
    const Console_Process::Started program =
        Console_Process::Start_Program(ORVEL_BINARY_DIR "/orvel_first_clicks", {}, "", home.Path().string(), std::nullopt);
    ASSERT_NE(program.pid, 0) << "orvel_first_clicks did not start";
    // Bounded: the program meets every window within a few minutes even on a loaded machine.
    const auto deadline = start + std::chrono::minutes(8);
    while (!Console_Process::Has_Ended(program) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const bool ended = Console_Process::Has_Ended(program);
    if (!ended) kill(program.pid, SIGKILL);
    const Console_Process::Result result = Console_Process::Finish_Program(program);
    ASSERT_TRUE(ended) << "orvel_first_clicks did not end within 8 minutes:\n" << result.output;

    int windows = 0, combos = 0;
    double seconds = 0.0;
    bool done = false;
    std::string faults, unshown;
    for (const std::vector<std::string>& fields : Lines_Of(result.output)) {
        if (fields[0] == "fault" && fields.size() >= 2) faults += "\n  " + fields[1];
        if (fields[0] == "unshown" && fields.size() >= 2) unshown += " " + fields[1];
        if (fields[0] == "done" && fields.size() >= 5) {
            done = true;
            windows = std::stoi(fields[1]);
            combos = std::stoi(fields[2]);
            seconds = std::stod(fields[4]);
        }
    }
    ASSERT_TRUE(done) << "orvel_first_clicks stopped before its end (status " << result.exit_status << "):\n"
                      << result.output << result.errors;
    std::printf("[ first    ] %d windows at their first opening, %d drop-downs clicked once, in %.1f s (the program's start "
                "included: %.1f s)\n",
                windows, combos, seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_TRUE(faults.empty()) << "drop-downs that the first click did not show:" << faults;
    EXPECT_TRUE(unshown.empty()) << "windows that did not open:" << unshown;
    EXPECT_EQ(result.exit_status, 0) << result.errors;
    // The registry's windows (more than a hundred) and their drop-downs (more than a hundred) were met.
    EXPECT_GT(windows, 100);
    EXPECT_GT(combos, 100);
}

}  // namespace
