// orvel-console runs a script of command lines from a pipe: no prompt, each line through the
// interpreter, the status line on standard error, and the end at EXIT or at the end of input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interpreter/scale_callbacks_startup.hpp"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

// Runs orvel-console with Script as its standard input and a fresh home directory.
Console_Process::Result Run_Console(const std::string& script) {
    const Temporary_Directory home;
    return Console_Process::Run({}, script, home.Path().string());
}

}  // namespace

TEST(DispatchConsole, RunsAScriptOfLinesFromAPipe) {
    std::string long_separator(1100, '-');
    Console_Process::Result r = Run_Console("frobnicate\n"
                               "clear/mapping\n"
                               "set onerror cont\n"
                               "set separator " + long_separator + "\n"
                               "set onerror maybe\r\n"
                               "exit\n"
                               "nonsense after the end\n");
    ASSERT_EQ(r.exit_status, 1) << r.errors;  // lines failed: EXIT ends the script with 1
    EXPECT_EQ(r.errors, "Type any command below here\n"
                        "Unknown command\n"
                        "Warning: parameter was truncated\n"
                        "Illegal parameter\n");
    EXPECT_EQ(r.output, Scale_Callbacks::Banner() + "\n");  // the start-up banner
}

TEST(DispatchConsole, EndsAtTheEndOfInput) {
    Console_Process::Result r = Run_Console("set onerror stop\nfrobnicate");
    ASSERT_EQ(r.exit_status, 1) << r.errors;  // its last line failed
    EXPECT_EQ(r.errors, "Type any command below here\nUnknown command\n");
}

TEST(DispatchConsole, ExitWritesTheSettingsFileEvenWhenThereWasNone) {
    const Temporary_Directory home;
    const Console_Process::Result r = Console_Process::Run({}, "exit\n", home.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string settings = home.Read("orvel.ini");
    EXPECT_EQ(settings.rfind("; This file is automatically maintained by Orvel\n", 0), 0u) << settings;
    EXPECT_NE(settings.find("[Configuration]\n"), std::string::npos);
    // The end of the input is no EXIT: nothing is written there.
    const Temporary_Directory other;
    Console_Process::Run({}, "", other.Path().string());
    EXPECT_FALSE(std::filesystem::exists(other.Path() / "orvel.ini"));
}
