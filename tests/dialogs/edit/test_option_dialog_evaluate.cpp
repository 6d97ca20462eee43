// Save_In_Startup_Cmd: the saved line becomes the last line of "startup.cmd" that runs, the lines whose
// command begins with the keyword go (any case, after leading blanks) while a line that merely
// contains it stays, other lines are kept whole and in order, a missing file is made with the one
// line, and a file that cannot be used is left as it was.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "dialogs/edit/option_dialog_evaluate.hpp"
#include "orvel_build_paths.h"
#include "settings/scale_home.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Option_Dialog_Pkg::Evaluate::Line_Begins_With_Keyword;
using Option_Dialog_Pkg::Evaluate::Save_In_Startup_Cmd;

class Save_In_Startup_Cmd_File : public ::testing::Test {
protected:
    Temporary_Directory home;
    Temporary_Directory config;
    void SetUp() override {
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
        Scale_Home::Initialize();
    }
    void TearDown() override {
        std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        unsetenv("ORVEL_HOME");
        unsetenv("XDG_CONFIG_HOME");
        Scale_Home::Initialize();
    }
    std::string Startup() { return home.Read("startup.cmd"); }
};

TEST_F(Save_In_Startup_Cmd_File, TheLineEndsTheFileAndTheLinesOfItsKeywordGo) {
    struct Case {
        const char* keyword;
        const char* before;
        const char* line;
        const char* after;
    };
    const Case cases[] = {
        {"set freq", "set frequency 300\nload x.orv\nSET FREQ 1\n", "set frequency 440.000000",
         "load x.orv\nset frequency 440.000000\n"},
        // Only a command that begins with the keyword goes: a comment merely holding it stays.
        {"cd ", "! abcd efg\ncd /tmp\n  CD work\nload y.orv\n", "cd \"/home/u/scales\"",
         "! abcd efg\nload y.orv\ncd \"/home/u/scales\"\n"},
        {"set att", "\tset attribute cents\nset attr\nset notation e12\n", "set attribute ratio",
         "set notation e12\nset attribute ratio\n"},
        // CR LF line ends are read, LF written; the order stays; no final line end is needed.
        {"set excl", "! start\r\nset exclude 10\r\necho done", "set exclude 10,11", "! start\necho done\nset exclude 10,11\n"},
        // An empty line ends a command file: the line goes before the first one, which stays with
        // what follows it.
        {"set freq", "load x.orv\n\nset freq 2\necho after\n  \t\n", "set frequency 3.000000",
         "load x.orv\nset frequency 3.000000\n\necho after\n  \t\n"},
        {"set freq", "\n", "set frequency 3.000000", "set frequency 3.000000\n\n"},
        // A keyword in the middle of a command keeps it.
        {"set freq", "echo set frequency 1\n", "set frequency 2.000000", "echo set frequency 1\nset frequency 2.000000\n"},
        {"set freq", "", "set frequency 1.000000", "set frequency 1.000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        home.Write("startup.cmd", c.before);
        EXPECT_TRUE(Save_In_Startup_Cmd(c.keyword, c.line));
        EXPECT_EQ(Startup(), c.after);
    }
}

TEST_F(Save_In_Startup_Cmd_File, LongLinesAreKeptWhole) {
    const std::string long_line = "echo " + std::string(5000, 'x');
    home.Write("startup.cmd", long_line + "\nset freq 3\n");
    EXPECT_TRUE(Save_In_Startup_Cmd("set freq", "set frequency 4.000000"));
    EXPECT_EQ(Startup(), long_line + "\nset frequency 4.000000\n");
}

TEST_F(Save_In_Startup_Cmd_File, AMissingFileIsMadeWithTheOneLine) {
    ASSERT_FALSE(std::filesystem::exists(home.File("startup.cmd")));
    EXPECT_TRUE(Save_In_Startup_Cmd("set freq", "set frequency 440.000000"));
    EXPECT_EQ(Startup(), "set frequency 440.000000\n");
}

TEST_F(Save_In_Startup_Cmd_File, AFileThatCannotBeUsedStaysAsItWas) {
    // A directory of that name.
    std::filesystem::create_directory(home.File("startup.cmd"));
    EXPECT_FALSE(Save_In_Startup_Cmd("set freq", "set frequency 1.000000"));
    EXPECT_TRUE(std::filesystem::is_directory(home.File("startup.cmd")));
    std::filesystem::remove(home.File("startup.cmd"));

    // A file that cannot be read.
    if (geteuid() != 0) {
        home.Write("startup.cmd", "set frequency 300\nload x.orv\n");
        chmod(home.File("startup.cmd").c_str(), 0200);
        EXPECT_FALSE(Save_In_Startup_Cmd("set freq", "set frequency 1.000000"));
        chmod(home.File("startup.cmd").c_str(), 0600);
        EXPECT_EQ(Startup(), "set frequency 300\nload x.orv\n");
    }
}

TEST_F(Save_In_Startup_Cmd_File, AHomeThatIsNotWritableGetsTheUsersOwnCopy) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    home.Write("startup.cmd", "set frequency 300\nload x.orv\n");
    std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    Scale_Home::Initialize();
    EXPECT_TRUE(Save_In_Startup_Cmd("set freq", "set frequency 440.000000"));
    EXPECT_EQ(Startup(), "set frequency 300\nload x.orv\n");
    EXPECT_EQ(config.Read("orvel/startup.cmd"), "load x.orv\nset frequency 440.000000\n");
}

TEST(Save_In_Startup_Cmd_Keyword, TheCommandMustBeginWithIt) {
    for (const auto& [line, keyword, begins] : {std::tuple{"set freq 1", "set freq", true},
                                                 {"  \tSet Frequency 1", "set freq", true},
                                                 {"set fre", "set freq", false},
                                                 {"! set freq", "set freq", false},
                                                 {"! abcd efg", "cd ", false},
                                                 {"cd", "cd ", false},
                                                 {"", "cd ", false},
                                                 {"cd  x", "cd ", true}})
        EXPECT_EQ(Line_Begins_With_Keyword(line, keyword), begins) << "\"" << line << "\" for \"" << keyword << "\"";
}

// The player of a command file: the first "spawn" or "play " line decides, in any letter case.
class Player_File : public Save_In_Startup_Cmd_File {};

TEST_F(Player_File, TheFirstSpawnOrPlayLineNamesThePlayer) {
    using Option_Dialog_Pkg::Evaluate::Find_Player;
    struct Case {
        const char* text;
        const char* player;
    };
    const Case cases[] = {
        {"! play.cmd\necho Play a MIDI file\nplay 'p1'\n! spawn/detached xdg-open 'p1'\n", "Orvel"},
        {"! PLAY.CMD\nECHO PLAY A MIDI FILE\nPLAY 'P1'\n", "Orvel"},
        {"spawn/detach player 'p1'\n", "player"},
        {"spawn/detach player xxx\n", "player"},
        {"Spawn/Detach /opt/my player 'p1' xxx\n", "/opt/my player"},
        {"spawn player\n", ""},
        {"echo first\n\n! comment\nspawn\tplay_it 'p1'\r\n", "play_it"},
        // Only the first of the two lines is read.
        {"play 'p1'\nspawn other 'p1'\n", "Orvel"},
        {"spawn other 'p1'\nplay 'p1'\n", "other"},
        {"! nothing here\necho play\n", "(no player found in play.cmd)"},
        {"spawn/detach\n", "(error in format of play.cmd)"},
        {"player 'p1'\n", "(no player found in play.cmd)"},
    };
    for (const Case& c : cases) {
        home.Write("play.cmd", c.text);
        EXPECT_EQ(Find_Player("play.cmd"), c.player) << c.text;
    }
    std::filesystem::remove(home.Path() / "play.cmd");
    EXPECT_EQ(Find_Player("play.cmd"), "(play.cmd not found)");
    std::filesystem::create_directory(home.Path() / "play.cmd");
    EXPECT_EQ(Find_Player("play.cmd"), "(play.cmd not found)");
    std::filesystem::remove(home.Path() / "play.cmd");
    // The shipped file names the desktop's opener.
    std::filesystem::copy_file(ORVEL_SOURCE_DIR "/data/play.cmd", home.Path() / "play.cmd");
    EXPECT_EQ(Find_Player("play.cmd"), "tembrix");
}

TEST_F(Player_File, TheInternalPlayerReplacesTheFileOnlyWhenWritten) {
    using Option_Dialog_Pkg::Evaluate::Find_Player;
    using Option_Dialog_Pkg::Evaluate::Set_Internal_Player;
    home.Write("play.cmd", "spawn/detached timidity 'p1'\n");
    ASSERT_TRUE(Set_Internal_Player());
    EXPECT_EQ(home.Read("play.cmd"), "! play.cmd\necho Play a MIDI file\nplay 'p1'\n! spawn/detached tembrix 'p1'\n");
    EXPECT_EQ(Find_Player("play.cmd"), "Orvel");
    // A home where nothing can be written: the user's player stays.
    home.Write("play.cmd", "spawn/detached timidity 'p1'\n");
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    EXPECT_FALSE(Set_Internal_Player());
    EXPECT_EQ(Find_Player("play.cmd"), "timidity");
}

}  // namespace
