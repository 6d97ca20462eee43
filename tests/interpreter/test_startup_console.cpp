// orvel-console started as a program: its usage text, its home directory, its arguments, and a
// command file typed on its input.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/scale_callbacks_startup.hpp"
#include "support/console_process.hpp"
#include "support/settings_fixture.hpp"
#include "orvel_build_paths.h"

using settings_test::Temporary_Directory;
using settings_test::Write_File;

namespace {

const std::string Prompt_Line = "Type any command below here\n";

std::string Banner_Line() { return Scale_Callbacks::Banner() + "\n"; }

}  // namespace

TEST(StartupConsole, HelpPrintsTheUsageTextByteForByte) {
    Temporary_Directory home;
    for (const char* help : {"-h", "-help", "-H"}) {
        const Console_Process::Result r = Console_Process::Run({help, "--frobnicate"}, "", home.Path());
        EXPECT_EQ(r.status, 0) << help;
        EXPECT_EQ(r.output, std::string(Scale_Callbacks::Usage_Text) + Banner_Line()) << help;
        EXPECT_EQ(r.errors, Prompt_Line) << help;
    }
    // The program goes on after the usage text: the input still runs.
    const Console_Process::Result r = Console_Process::Run({"-h"}, "frobnicate\n", home.Path());
    EXPECT_EQ(r.errors, Prompt_Line + "Unknown command\n");
}

TEST(StartupConsole, TheHomeDirectoryComesFromOrvelHome) {
    Temporary_Directory home;
    Temporary_Directory work;
    Write_File(home.File("startup.cmd"), "iterate/while \"set separator |\"\n");
    Write_File(home.File("orvel.ini"), "Orvel_Hello false\n");
    // Never read from the working directory.
    Write_File(work.File("startup.cmd"), "iterate/attribute \"set separator |\"\n");
    Write_File(work.File("orvel.ini"), "Orvel_Hello true\n");
    const Console_Process::Result r = Console_Process::Run({}, "", home.Path(), work.Path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "|\n 1 iterations done\n");
    EXPECT_EQ(r.errors, Prompt_Line);
}

TEST(StartupConsole, ACommandFileTypedOnTheInputRuns) {
    // As printf '@demo.cmd\n' | build/orvel-console in the source tree: demo.cmd comes from the
    // program's data directory, its home when ORVEL_HOME is not set.
    const Console_Process::Result r = Console_Process::Run({}, "@demo.cmd\n", std::nullopt, ORVEL_SOURCE_DIR);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, Prompt_Line);
    EXPECT_EQ(r.output.rfind(Banner_Line(), 0), 0u) << r.output;
    EXPECT_NE(r.output.find("|\nBP\n|\nCENTS\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("|\nWILSON\n|\n 1 iterations done\n"), std::string::npos) << r.output;
}

TEST(StartupConsole, ArgumentsRunAsFilesAndCommands) {
    Temporary_Directory home;
    Temporary_Directory work;
    Write_File(work.File("steps.cmd"), "iterate/while \"set separator 'p1'\"\n");
    Write_File(home.File("startup.cmd"), "iterate/while \"set separator =\"\n");

    // A first argument that is a command file takes the place of startup.cmd.
    Console_Process::Result r = Console_Process::Run({"steps.cmd"}, "", home.Path(), work.Path());
    EXPECT_EQ(r.output, Banner_Line());
    EXPECT_EQ(r.errors, "Missing parameter\n");  // no parameters: 'p1' has no value; no prompt

    // "--" makes the rest one command; "//" is a "/".
    r = Console_Process::Run({"--iterate//while", "set separator -", "--@steps", "+"}, "", home.Path(), work.Path());
    EXPECT_EQ(r.output, "=\n 1 iterations done\n-\n 1 iterations done\n+\n 1 iterations done\n" + Banner_Line());
    EXPECT_EQ(r.errors, Prompt_Line);

    // A file that cannot be loaded is reported, and stops the arguments.
    r = Console_Process::Run({"scale.orv", "--iterate/while", "set separator -"}, "", home.Path(), work.Path());
    EXPECT_EQ(r.output, "=\n 1 iterations done\n=\n" + Banner_Line());
    EXPECT_EQ(r.errors, "Scale file not found: scale.orv\n");
}
