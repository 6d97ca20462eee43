// orvel-console started as a program: its usage text, its home directory, its arguments, and a
// command file typed on its input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/line_reader.hpp"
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
        EXPECT_EQ(r.output, std::string(Scale_Callbacks::Console_Usage_Text) + Banner_Line()) << help;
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
    EXPECT_EQ(r.errors, "Missing parameter in line 1 of steps.cmd\n");  // no parameters: 'p1' has no value; no prompt

    // "--" makes the rest one command; "//" is a "/".
    r = Console_Process::Run({"--iterate//while", "set separator -", "--@steps", "+"}, "", home.Path(), work.Path());
    EXPECT_EQ(r.output, "=\n 1 iterations done\n-\n 1 iterations done\n+\n 1 iterations done\n" + Banner_Line());
    EXPECT_EQ(r.errors, Prompt_Line);

    // A file that cannot be loaded is reported, and stops the arguments.
    r = Console_Process::Run({"scale.orv", "--iterate/while", "set separator -"}, "", home.Path(), work.Path());
    EXPECT_EQ(r.output, "=\n 1 iterations done\n=\n" + Banner_Line());
    EXPECT_EQ(r.errors, "Scale file not found: scale.orv\n");
}

// What the usage text says of file names with a "/": an argument after "--" is taken whole, in
// one argument with the command it must be in double quotes; a typed command needs the quotes.
TEST(StartupConsole, FileNamesWithASlashAreWrittenAsTheUsageTextSays) {
    Temporary_Directory home;
    Temporary_Directory work;
    const std::string scale = work.File("a.orv");
    Write_File(scale, Console_Process::Scale_File_Text("a", "5/4 2/1"));
    const std::string show = "show/line scale\n";
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--load", scale},
                                                     std::vector<std::string>{"--load \"" + scale + "\""}}) {
        const Console_Process::Result r = Console_Process::Run(arguments, show, home.Path(), work.Path());
        EXPECT_NE(r.output.find("\n 1/1 5/4 2/1\n"), std::string::npos) << arguments.back() << r.output << r.errors;
    }
    const Console_Process::Result typed =
        Console_Process::Run({}, "set onerror cont\nload " + scale + "\n" + show + "load \"" + scale + "\"\n" + show, home.Path(), work.Path());
    EXPECT_NE(typed.errors.find("Illegal qualifier: write a file path such as " + scale + " in double quotes"), std::string::npos)
        << typed.errors;
    const std::vector<std::vector<std::string>> sections = Console_Process::Sections(typed.output);
    ASSERT_GE(sections.size(), 2u) << typed.output;
    EXPECT_EQ(sections.front(), std::vector<std::string>{" 1/1"});
    EXPECT_EQ(sections.back(), std::vector<std::string>{" 1/1 5/4 2/1"});
}

namespace {

// Bytes that are no text: every byte value, lines and all.
std::string Binary_Bytes() {
    std::string bytes;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

}  // namespace

// A data file of the home directory that is there but gives nothing (empty, binary, or a folder
// of that name, which opens but cannot be read) says what is wrong with which file, as LOAD does;
// only a missing one is "not found".
TEST(StartupConsole, AHomeFileThatGivesNothingSaysWhatIsWrongWithIt) {
    struct Command {
        const char* file;
        const char* line;
    };
    const Command commands[] = {
        {"chordnam.par", "chords/all_show\n"}, {"modenam.par", "mode/all_show\n"}, {"modenam.par", "mode/all_show\n"},
        {"tips.par", "tip\n"},                 {"lintemp.par", "lineartemp/all_show\n"},
        {"help.htm", "help\n"},
    };
    enum class Kind { Empty, Binary, Folder };
    for (const Kind kind : {Kind::Empty, Kind::Binary, Kind::Folder}) {
        Temporary_Directory home;
        std::string script;
        for (const Command& c : commands) {
            script += c.line;
            if (kind == Kind::Folder)
                std::filesystem::create_directory(home.File(c.file));
            else
                Write_File(home.File(c.file), kind == Kind::Empty ? std::string() : Binary_Bytes());
        }
        const Console_Process::Result r = Console_Process::Run({}, script, home.Path());
        EXPECT_EQ(r.status, 0) << r.errors;
        const std::vector<std::string> said = Console_Process::Said(r.errors);
        ASSERT_EQ(said.size(), std::size(commands)) << r.errors;
        for (size_t i = 0; i < said.size(); ++i) {
            const std::string path = home.File(commands[i].file);
            // A damaged linear temperament catalogue names its line too, after the file.
            const std::string expected = kind == Kind::Folder ? "File cannot be read: " + path
                                         : kind == Kind::Binary && i == 4 ? "Error in file format of " + path + ": "
                                                                          : "Error in file format of " + path;
            EXPECT_EQ(said[i].substr(0, expected.size()), expected) << static_cast<int>(kind) << " " << commands[i].line;
        }
    }
}

// The units file and the interval names at the start: a folder of that name is named as a file
// that cannot be read, instead of being passed over without a word.
TEST(StartupConsole, UnreadableUnitsAndIntervalFilesAreNamedAtTheStart) {
    Temporary_Directory home;
    std::filesystem::create_directory(home.File("calcval.par"));
    std::filesystem::create_directory(home.File("intnam.par"));
    const Console_Process::Result r = Console_Process::Run({}, "", home.Path());
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.output, "File cannot be read: " + home.File("calcval.par") + "\nFile cannot be read: " +
                            home.File("intnam.par") + "\n" + Banner_Line());
}

// The data files that the start reads stay within the line reader's bound, a line at a time: a
// units entry without its "~" that grows beyond 1 MiB, an interval file and a Sagittal file with a
// line beyond it, each named once, and the program goes on (an interval line past the bound
// ended it with an internal error). The settings file keeps every line that reads as a setting
// and names once those left out.
TEST(StartupConsole, DataFilesPastTheLineBoundAreNamedAndTheSettingsKept) {
    Temporary_Directory home;
    const std::string beyond(Line_Reader::Max_Line_Length + 1, 'x');
    // Short lines, so that only the entry's length passes the bound.
    std::string units = "! units\nheader\n1200.0\n";
    for (size_t i = 0; units.size() <= Line_Reader::Max_Line_Length + 100; ++i) units += "cents and more text\n";
    Write_File(home.File("calcval.par"), units);
    Write_File(home.File("intnam.par"), "header\nheader\n" + beyond + "\n");
    Write_File(home.File("sag_et.par"), "! symbols\n" + beyond + "\nd E12\n");
    Write_File(home.File("orvel.ini"), "Orvel_Hello false\n" + std::string("bad\x01line\n") + beyond +
                                           "\n" + "Max_Scale_Size 300\n" + std::string("\x7f\n"));
    const Console_Process::Result r = Console_Process::Run({}, "show settings\n", home.Path());
    EXPECT_EQ(r.status, 0) << r.errors;
    const auto count = [&](const std::string& text) { return Console_Process::Count_Of(r.output + r.errors, text); };
    // No line of the units file is that long: its entries are.
    EXPECT_EQ(count("Units longer than 1048576 characters in file " + home.File("calcval.par") + "\n"), 1u) << r.output;
    EXPECT_EQ(count(Line_Reader::Too_Long_Text(home.File("intnam.par")) + "\n"), 1u) << r.output;
    EXPECT_EQ(count(Line_Reader::Too_Long_Text(home.File("sag_et.par")) + "; the file is not used\n"), 1u) << r.output;
    EXPECT_EQ(count("The settings file " + home.File("orvel.ini") +
                    " holds lines that cannot be read as settings (too long, or not a setting): lines 2, 3, 5; the other "
                    "settings are used\n"),
              1u)
        << r.output;
    // Both settings are in force: no banner (Orvel_Hello false), and the larger scale size.
    EXPECT_EQ(count(Banner_Line()), 0u) << r.output;
    EXPECT_NE(r.output.find("maximum scale size      : 300\n"), std::string::npos) << r.output;
}
