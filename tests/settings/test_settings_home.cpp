/*
 * Checks where the program looks for its data files and where it puts the files it writes, as
 * environment variables and directory permissions decide. The home from ORVEL_HOME is taken over
 * by Initialize or Start, so a test that changes the variable calls one of them before it looks at
 * a path. Some tests go on to save settings through Orvel_Ini, which shows the chosen path on disk
 * as well. The current directory belongs to the whole process, so a test that changes it also puts
 * it back.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>

#include "support/settings_fixture.hpp"
#include "orvel_build_paths.h"

using namespace settings_test;

namespace {

using Home_Test = Settings_Test;

// Runs body in a child process that cannot write to directories it does not own: as root the
// child takes the identity of "nobody", whom a directory's permission bits do bind. The body
// reports a failure by returning false (and saying why on standard error).
template <class Body>
void Run_Without_Privileges(Body body) {
    // Text still buffered at the fork would exist in both processes and be printed twice, as the
    // child flushes its copy too.
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool ok = true;
        // The group goes first: once the user is no longer root, setgid is refused.
        if (geteuid() == 0) ok = setgid(65534) == 0 && setuid(65534) == 0;
        if (!ok) std::fprintf(stderr, "cannot drop privileges\n");
        ok = ok && body();
        std::fflush(nullptr);
        // The child must not return into the test, where it would run the fixture's clean-up on
        // the parent's directories. _exit also skips the exit handlers and static destructors
        // inherited from the parent.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status, so a crash in the body fails here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Passes the condition on, so that checks joined by && stop at the first failure. The text goes to
// standard error because a test failure recorded in the child would not reach the parent's
// results.
bool Check(bool condition, const char* what) {
    if (!condition) std::fprintf(stderr, "failed: %s\n", what);
    return condition;
}

}  // namespace

TEST_F(Home_Test, OrvelHomeIsTheHomeDirectory) {
    EXPECT_EQ(Scale_Home::Home_Directory(), home_.Path());
    EXPECT_EQ(Scale_Home::Home_File("intnam.par"), home_.Path() + "/intnam.par");
    EXPECT_EQ(Scale_Home::Home_File(""), home_.Path() + "/");
    EXPECT_EQ(Scale_Home::Home_File("/abs/x.par"), "/abs/x.par");
    EXPECT_EQ(Scale_Home::Home_Subdir_File("html", "sharp.png"), home_.Path() + "/html/sharp.png");

    // Trailing separators are dropped; a relative ORVEL_HOME is fixed against the starting
    // directory, so a later change of directory does not move the home.
    orvel_home_.Set(home_.Path() + "//");
    Scale_Home::Initialize();
    EXPECT_EQ(Scale_Home::Home_Directory(), home_.Path());
    const fs::path old_directory = fs::current_path();
    fs::current_path(home_.Path());
    orvel_home_.Set("sub");
    Scale_Home::Initialize();
    // Going back before the checks shows that the home was fixed during Initialize: a path worked
    // out now would begin with the old directory.
    fs::current_path(old_directory);
    EXPECT_EQ(Scale_Home::Home_Directory(), fs::path(home_.Path()).lexically_normal().string() + "/sub");
    EXPECT_EQ(Scale_Home::Home_File("a.par"), Scale_Home::Home_Directory() + "/a.par");
}

TEST_F(Home_Test, WithoutOrvelHomeTheBuildTreeUsesTheRepositoryData) {
    // The test program runs from the build tree.
    orvel_home_.Set(std::nullopt);
    Scale_Home::Initialize();
    EXPECT_EQ(Scale_Home::Home_Directory(), std::string(ORVEL_SOURCE_DIR) + "/data");
    orvel_home_.Set("");  // an empty value counts as unset, never as the current directory
    Scale_Home::Initialize();
    EXPECT_EQ(Scale_Home::Home_Directory(), std::string(ORVEL_SOURCE_DIR) + "/data");
}

TEST_F(Home_Test, ResolveFilePrefersAnExistingName) {
    Temporary_Directory work;
    Write_File(work.File("orvelrc"), "");
    const fs::path old_directory = fs::current_path();
    fs::current_path(work.Path());
    // The name comes back as it was given, not made absolute. A name that is found nowhere still
    // gets a path in the home.
    EXPECT_EQ(Scale_Home::Resolve_File("orvelrc"), "orvelrc");
    EXPECT_EQ(Scale_Home::Resolve_File("missing.par"), home_.File("missing.par"));
    EXPECT_EQ(Scale_Home::Resolve_File(work.File("orvelrc")), work.File("orvelrc"));
    fs::current_path(old_directory);
    // The same name now leads to the home, so the answer depends on the current directory at the
    // time of the call.
    EXPECT_EQ(Scale_Home::Resolve_File("orvelrc"), home_.File("orvelrc"));
    EXPECT_THROW(Scale_Home::Resolve_File(""), NAME_ERROR);
}

TEST_F(Home_Test, DirectoriesOfTheUserAndTheSystem) {
    Environment_Setting home("HOME", std::string("/home/someone"));
    Environment_Setting tmpdir("TMPDIR", std::string("/var/tmp"));
    EXPECT_EQ(Scale_Home::User_Home_File(".gtkrc-2.0"), "/home/someone/.gtkrc-2.0");
    EXPECT_EQ(Scale_Home::Temp_File("tmpclip.mid"), "/var/tmp/tmpclip.mid");
    EXPECT_EQ(Scale_Home::User_Config_Directory(), config_.Path() + "/orvel");
    // No Initialize stands between these changes and the calls that follow, so HOME, TMPDIR and
    // XDG_CONFIG_HOME count as they are at each call.
    xdg_config_home_.Set("relative/dir");  // not absolute: ignored
    EXPECT_EQ(Scale_Home::User_Config_Directory(), "/home/someone/.config/orvel");
    xdg_config_home_.Set(std::nullopt);
    EXPECT_EQ(Scale_Home::User_Config_Directory(), "/home/someone/.config/orvel");
    tmpdir.Set(std::nullopt);
    EXPECT_EQ(Scale_Home::Temp_File("x"), "/tmp/x");
    // Without HOME there is no directory to put in front, and the bare name is left.
    home.Set(std::nullopt);
    EXPECT_EQ(Scale_Home::User_Home_File("zftmpnam.orv"), "zftmpnam.orv");
}

TEST_F(Home_Test, PreviousDirectorySwapsBackAndForth) {
    const std::string start = fs::current_path().string();
    EXPECT_EQ(Scale_Home::Initial_Directory(), start);
    // Two "cd -" in a row come back to where they started; long names are kept whole.
    const std::string long_name = "/" + std::string(600, 'd');
    // Each call stores its argument and returns what was stored before: first the starting
    // directory comes out, then long_name. Initial_Directory is not affected.
    EXPECT_EQ(Scale_Home::Swap_Previous_Directory(long_name), start);
    EXPECT_EQ(Scale_Home::Swap_Previous_Directory(start), long_name);
    EXPECT_EQ(Scale_Home::Initial_Directory(), start);
}

TEST_F(Home_Test, AMissingHomeSendsTheProgramsOwnFilesToTheUserConfiguration) {
    orvel_home_.Set(home_.File("not-there"));
    Scale_Home::Initialize();
    EXPECT_FALSE(Scale_Home::Home_Is_Writable());
    const std::string own = config_.Path() + "/orvel/orvel.ini";
    // With neither file present, reading falls back to the path in the home, although that does
    // not exist either.
    EXPECT_EQ(Scale_Home::User_File_For_Reading("orvel.ini"), home_.File("not-there/orvel.ini"));
    EXPECT_EQ(Scale_Home::User_File_For_Writing("orvel.ini"), own);
    // Asking for the name to write has already made the directory. The directory alone does not
    // change the reading path; the file itself must be there.
    EXPECT_TRUE(fs::is_directory(config_.Path() + "/orvel"));
    EXPECT_EQ(Scale_Home::User_File_For_Reading("orvel.ini"), home_.File("not-there/orvel.ini"));

    Orvel_Ini::Set_Integer("Undo_Slots", 20);
    Orvel_Ini::Save();
    EXPECT_EQ(Read_File(own), Header + "Undo_Slots  20\n");
    // After the save the user's own file exists, so the same start that fell back to the home
    // before now loads it.
    Start();
    EXPECT_EQ(Orvel_Ini::Loaded_File(), own);
    EXPECT_EQ(Scale_Parameters::Undo_Slots(), 20);
}

TEST_F(Home_Test, AReadOnlyHomeIsReadAndTheUserConfigurationTakesTheWrites) {
    // An installed home: a shipped settings file and "startup.cmd" in a directory the user
    // cannot write.
    Write_File(home_.File("orvel.ini"), "Scale_Count 12\nShipped 1\n");
    Write_File(home_.File("startup.cmd"), "show scale\n");
    // The home can be read but nothing can be created in it. The configuration directory is opened
    // to everyone because the child may run under another identity and must make a subdirectory
    // there.
    ASSERT_EQ(chmod(home_.Path().c_str(), 0555), 0);
    ASSERT_EQ(chmod(home_.File("orvel.ini").c_str(), 0444), 0);
    ASSERT_EQ(chmod(config_.Path().c_str(), 0777), 0);
    const std::string own = config_.Path() + "/orvel/orvel.ini";

    // The child works on a copy of the memory, so its settings do not reach the parent, but the
    // files it writes are on the shared disk.
    Run_Without_Privileges([&] {
        Start();
        bool ok = Check(!Scale_Home::Home_Is_Writable(), "home not writable") &&
                  Check(Orvel_Ini::Loaded_File() == home_.File("orvel.ini"), "shipped file read") &&
                  Check(Scale_Parameters::Scale_Count() == 12, "shipped setting") &&
                  Check(Scale_Home::User_File_For_Reading("startup.cmd") == home_.File("startup.cmd"),
                        "shipped startup.cmd");
        Orvel_Ini::Set_Integer("Scale_Count", 40);
        Orvel_Ini::Save();
        // The whole table is written, not just the changed key: "Shipped 1" moves into the user's
        // copy along with the new count.
        ok = ok && Check(Read_File(own) == Header + "Scale_Count  40\nShipped 1\n", "written to the configuration") &&
             Check(Read_File(home_.File("orvel.ini")) == "Scale_Count 12\nShipped 1\n", "shipped file unchanged");
        // The next start reads the user's own copy first.
        Start();
        ok = ok && Check(Orvel_Ini::Loaded_File() == own, "own copy read") &&
             Check(Scale_Parameters::Scale_Count() == 40, "own setting");
        Write_File(config_.Path() + "/orvel/startup.cmd", "show settings\n");
        return ok && Check(Scale_Home::User_File_For_Reading("startup.cmd") == config_.Path() + "/orvel/startup.cmd",
                           "own startup.cmd");
    });
}

TEST_F(Home_Test, AWritableHomeIsUsedForReadingAndWriting) {
    EXPECT_TRUE(Scale_Home::Home_Is_Writable());
    Write_File(config_.Path() + "/orvel.ini", "Ignored 1\n");
    EXPECT_EQ(Scale_Home::User_File_For_Reading("orvel.ini"), home_.File("orvel.ini"));
    EXPECT_EQ(Scale_Home::User_File_For_Writing("saved.orv"), home_.File("saved.orv"));
    // Asking for names in a writable home must not create the user's directory as a side effect.
    EXPECT_FALSE(fs::exists(config_.Path() + "/orvel"));
}

TEST_F(Home_Test, AnUnwritableConfigurationMakesTheSaveFail) {
    // A missing home sends the save to the user configuration, so both places have to be unusable
    // before it fails. Neither depends on permission bits, so this holds for root too.
    orvel_home_.Set(home_.File("not-there"));
    Write_File(config_.File("file"), "");
    xdg_config_home_.Set(config_.File("file"));  // a file: no directory can be made under it
    Start();
    Orvel_Ini::Set_Integer("Key", 1);
    EXPECT_THROW(Orvel_Ini::Save(), Orvel_Ini::Save_Error);
}
