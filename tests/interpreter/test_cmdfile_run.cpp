// Command files: running a file line by line, its end, its parameters, nesting, stopping on
// errors and cancellations, where files are found, and the faults of long and unreadable lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/scale_home.hpp"
#include "interpreter/keyboard_input.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_command_file.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "support/cmdfile_fixture.hpp"

using cmdfile_test::CommandFileTest;
using Strings = std::vector<std::string>;

TEST_F(CommandFileTest, RunsItsLinesUntilTheEndOrAnEmptyLine) {
    Write("a.cmd", "echo one\n! a comment\necho two\n");
    Execute("@a");
    EXPECT_EQ(echoed, (Strings{"one", "two"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);

    echoed.clear();
    Write("b.cmd", "echo one\r\necho two\r\n\r\necho never\r\n");
    Execute("@b");
    EXPECT_EQ(echoed, (Strings{"one", "two"}));

    echoed.clear();
    Write("c.cmd", "   \necho never\n");
    Execute("@c");
    EXPECT_TRUE(echoed.empty());

    // The last line needs no line end; the file is closed at its end.
    echoed.clear();
    Write("d.cmd", "echo last");
    Execute("@d");
    EXPECT_EQ(echoed, (Strings{"last"}));
    EXPECT_EQ(Keyboard_Input::Depth(), 0);
    EXPECT_EQ(Scale_Win_Interface::Command_Indent(), 0);
}

TEST_F(CommandFileTest, LinesAreShownIndentedInTheCommandHistory) {
    Write("outer.cmd", "echo o\n@inner\n");
    Write("inner.cmd", "echo i\n");
    Execute("@outer");
    EXPECT_EQ(capture.Command_Lines(), (Strings{"@outer", "  echo o", "  @inner", "    echo i"}));
}

TEST_F(CommandFileTest, ParametersReplaceTheReferencesOfTheFile) {
    Write("outer.cmd", "echo outer 'p1' 'p2'\n@inner 'p2' \"x y\"\necho back 'p1'\n");
    Write("inner.cmd", "echo inner 'p1' 'p2'\n");
    Execute("@outer a b");
    EXPECT_EQ(echoed, (Strings{"outer a b", "inner b \"x y\"", "back a"}));
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 1}));

    // A reference beyond the parameters given is a missing parameter, which stops the file; the
    // message names the file's line.
    echoed.clear();
    Execute("@outer a");
    EXPECT_TRUE(echoed.empty());
    EXPECT_EQ(capture.Status(), "Missing parameter in line 1 of outer.cmd");
}

TEST_F(CommandFileTest, AFailureStopsEveryFileOfTheNestUnlessErrorsAreToBeIgnored) {
    Write("outer.cmd", "echo o1\n@inner\necho o2\n");
    Write("inner.cmd", "echo i1\necho fail\necho i2\n");
    Execute("@outer");
    EXPECT_EQ(echoed, (Strings{"o1", "i1", "fail"}));
    EXPECT_EQ(capture.Status(), "Echo failed");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Keyboard_Input::Depth(), 0);

    echoed.clear();
    Execute("set onerror cont");
    Execute("@outer");
    EXPECT_EQ(echoed, (Strings{"o1", "i1", "fail", "i2", "o2"}));

    // SET ONERROR inside a file takes effect for its next lines.
    echoed.clear();
    Execute("set onerror stop");
    Write("switch.cmd", "set onerror cont\nfrobnicate\necho after\n");
    Execute("@switch");
    EXPECT_EQ(echoed, (Strings{"after"}));
}

TEST_F(CommandFileTest, ACancelledCommandStopsEveryFileEvenWhenErrorsAreIgnored) {
    Scale_Callbacks::Stop_On_Error = false;
    Write("outer.cmd", "echo o1\n@inner\necho o2\n");
    Write("inner.cmd", "echo cancel\necho i2\n");
    Execute("@outer");
    EXPECT_EQ(echoed, (Strings{"o1", "cancel"}));
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    EXPECT_EQ(Keyboard_Input::Depth(), 0);
}

TEST_F(CommandFileTest, AStopNoticedAfterALineIsReadEndsEveryOpenFile) {
    Write("outer.cmd", "@inner\necho o2\n");
    Write("inner.cmd", "echo break\necho i2\necho i3\n");
    Execute("@outer");
    // The check after reading "echo i2" raises: inner ends, and outer with it, with "Cancelled".
    EXPECT_EQ(echoed, (Strings{"break"}));
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_EQ(Keyboard_Input::Depth(), 0);
    EXPECT_EQ(Scale_Win_Interface::Command_Indent(), 0);

    // A file that runs a short file five times stops at the first stop.
    echoed.clear();
    Write("five.cmd", "@leaf\n@leaf\n@leaf\n@leaf\n@leaf\necho after\n");
    Write("leaf.cmd", "echo break\necho leaf\n");
    Execute("@five");
    EXPECT_EQ(echoed, (Strings{"break"}));

    // Ten calls per level, nine levels deep: without the stop reaching every level this would run
    // the innermost file a billion times.
    for (int level = 1; level < 9; ++level) {
        std::string text;
        for (int call = 0; call < 10; ++call) text += "@l" + std::to_string(level + 1) + "\n";
        Write("l" + std::to_string(level) + ".cmd", text);
    }
    Write("l9.cmd", "echo break\necho deep\n");
    echoed.clear();
    depths.clear();
    Execute("@l1");
    EXPECT_EQ(echoed, (Strings{"break"}));
    EXPECT_EQ(depths, (std::vector<int>{9}));
    EXPECT_EQ(Keyboard_Input::Depth(), 0);

    // The prompt is back: the next line runs as usual, and errors are still ignored where asked.
    echoed.clear();
    Execute("echo next");
    EXPECT_EQ(echoed, (Strings{"next"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Cancelled);
    Scale_Callbacks::Stop_On_Error = false;
    Execute("@five");
    EXPECT_EQ(echoed, (Strings{"next", "break"}));
}

TEST_F(CommandFileTest, AFileThatRunsItselfStopsAtTheTenthLevelWithItsOwnMessage) {
    Write("self.cmd", "echo level\n@self\necho after\n");
    Execute("@self");
    EXPECT_EQ(echoed.size(), 10u);
    EXPECT_EQ(depths.back(), Keyboard_Input::Max_Depth);
    EXPECT_EQ(capture.Status(), "Command files nested too deep (at most 10 open at once): self.cmd");
    EXPECT_TRUE(capture.Status_Is_Error());
    EXPECT_EQ(Keyboard_Input::Depth(), 0);
    EXPECT_EQ(Scale_Win_Interface::Command_Indent(), 0);

    // Going on after errors, every level runs its last line.
    echoed.clear();
    Scale_Callbacks::Stop_On_Error = false;
    Execute("@self");
    EXPECT_EQ(std::count(echoed.begin(), echoed.end(), "after"), 10);
    EXPECT_EQ(Keyboard_Input::Depth(), 0);
}

TEST_F(CommandFileTest, NamesGetTheirExtensionAndAreLookedForInTheHomeDirectoryToo) {
    Write("x.txt", "echo text file\n");
    Write_Home("h.cmd", "echo from home\n");
    Write("both.cmd", "echo from here\n");
    Write_Home("both.cmd", "echo not from home\n");
    std::filesystem::create_directory(home_.File("sub"));
    Write_Home("sub/s.cmd", "echo sub of home\n");

    Execute("@x.txt");
    Execute("@h");
    Execute("@both");
    Execute("@\"" + home_.File("sub/s") + "\"");
    EXPECT_EQ(echoed, (Strings{"text file", "from home", "from here", "sub of home"}));

    // A name with a directory is only looked for as written.
    Execute("@\"sub/s\"");
    EXPECT_EQ(capture.Status(), "Command file not found: sub/s.cmd");
    Execute("@missing");
    EXPECT_EQ(capture.Status(), "Command file not found: missing.cmd");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(echoed.size(), 4u);
}

TEST_F(CommandFileTest, ALineLongerThanTheLimitIsCutAndItsRestNeverRuns) {
    const std::string long_text(1100, 'x');
    Write("long.cmd", "echo " + long_text + "\r\necho next\n");
    Execute("@long");
    ASSERT_EQ(echoed.size(), 2u);
    EXPECT_EQ(echoed[0], std::string(1019, 'x'));
    EXPECT_EQ(echoed[1], "next");
    EXPECT_EQ(capture.Red_Lines(),
              (Strings{"Warning: line 1 of the command file long.cmd is longer than 1024 characters; the rest of the "
                       "line is dropped"}));

    // Exactly the limit, with or without a CR: no warning.
    echoed.clear();
    Write("edge.cmd", "echo " + std::string(1019, 'y') + "\r\necho " + std::string(1019, 'z') + "\n");
    Execute("@edge");
    ASSERT_EQ(echoed.size(), 2u);
    EXPECT_EQ(echoed[0].size(), 1019u);
    EXPECT_EQ(echoed[1].size(), 1019u);
    EXPECT_EQ(capture.Red_Lines().size(), 1u);
}

TEST_F(CommandFileTest, ALineThatCannotBeReadIsReportedAndEndsTheFile) {
    std::filesystem::create_directory(work_.File("dir.cmd"));
    Write("outer.cmd", "@dir\necho after\n");
    Execute("@outer");
    EXPECT_TRUE(echoed.empty());
    EXPECT_EQ(capture.Status(), "Error reading command file dir.cmd: Is a directory");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Keyboard_Input::Depth(), 0);

    Scale_Callbacks::Stop_On_Error = false;
    Execute("@outer");
    EXPECT_EQ(echoed, (Strings{"after"}));
}

TEST_F(CommandFileTest, AMissingParameterIsTakenFromTheNextLine) {
    // CALCULATE asks for its expression.
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Calculate", [this](const Command_Registry::Handler_Arguments& a) {
        echoed.push_back("calculate " + a.Text(0));
    });
    Write("prompt.cmd", "calculate\n3/2 * 4/3\necho after\n");
    Execute("@prompt");
    EXPECT_EQ(echoed, (Strings{"calculate 3/2 * 4/3", "after"}));
}

TEST_F(CommandFileTest, QuestionMarksOfALineAreAskedForByTheUser) {
    // "??" asks for the whole line; the file is read again after that command.
    Write("ask.cmd", "??\necho ? and ?\necho after\n");
    capture.Answer("echo typed");
    capture.Answer("first");
    capture.Answer("second");
    Execute("@ask");
    EXPECT_EQ(echoed, (Strings{"typed", "first and second", "after"}));
}

TEST_F(CommandFileTest, TheStartUpFileIsReadFromTheHomeDirectoryOnly) {
    Write("startup.cmd", "echo from the working directory\n");
    Scale_Callbacks::Run_Startup_File();
    EXPECT_TRUE(echoed.empty());
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);

    Write_Home("startup.cmd", "echo from home 'p1'\n");
    Scale_Callbacks::Run_Startup_File();
    // Its parameters are empty: the reference is a missing parameter, named by its line.
    EXPECT_TRUE(echoed.empty());
    EXPECT_EQ(capture.Status(), "Missing parameter in line 1 of " + Scale_Home::User_File_For_Reading("startup.cmd"));

    Write_Home("startup.cmd", "echo from home\n");
    Scale_Callbacks::Run_Startup_File();
    EXPECT_EQ(echoed, (Strings{"from home"}));
}

TEST_F(CommandFileTest, TheStackKeepsAtMostTenFilesAndClosesThemInOrder) {
    Write("a.cmd", "echo a\n");
    for (int i = 1; i <= Keyboard_Input::Max_Depth; ++i) {
        Keyboard_Input::Open(work_.File("a.cmd"));
        EXPECT_EQ(Keyboard_Input::Depth(), i);
    }
    EXPECT_THROW(Keyboard_Input::Open(work_.File("a.cmd")), Keyboard_Input::Open_Error);
    EXPECT_EQ(Keyboard_Input::Get_Line(), "echo a");
    EXPECT_THROW(Keyboard_Input::Get_Line(), Keyboard_Input::End_Of_File);
    Keyboard_Input::Suspend_File_Input();
    EXPECT_FALSE(Keyboard_Input::Reading_From_File());
    Keyboard_Input::Resume_File_Input();
    EXPECT_TRUE(Keyboard_Input::Reading_From_File());
    for (int i = Keyboard_Input::Max_Depth; i > 0; --i) Keyboard_Input::Close();
    EXPECT_FALSE(Keyboard_Input::Reading_From_File());
    Keyboard_Input::Close();
    EXPECT_EQ(Keyboard_Input::Depth(), 0);
    EXPECT_THROW(Keyboard_Input::Open(work_.File("none.cmd")), Keyboard_Input::Open_Error);
    EXPECT_EQ(Keyboard_Input::Depth(), 0);
}

TEST_F(CommandFileTest, ACommandFileWithoutLineEndsEndsWithOneLineNamingIt) {
    std::filesystem::create_symlink("/dev/zero", work_.File("zero.cmd"));
    Write("outer.cmd", "echo before\n@zero\necho after\n");
    Execute("@outer");
    EXPECT_EQ(echoed, (Strings{"before"}));
    EXPECT_EQ(capture.Status(), "Error reading command file zero.cmd: line 1 is longer than 1048576 characters");
    EXPECT_EQ(Keyboard_Input::Depth(), 0);

    // The start-up file too: the start ends with the message, and the prompt comes back.
    std::filesystem::create_symlink("/dev/zero", home_.File("startup.cmd"));
    Scale_Callbacks::Run_Startup_File();
    EXPECT_EQ(capture.Status(), "Error reading command file " + home_.File("startup.cmd") +
                                    ": line 1 is longer than 1048576 characters");
    EXPECT_EQ(Keyboard_Input::Depth(), 0);
    echoed.clear();
    Execute("echo next");
    EXPECT_EQ(echoed, (Strings{"next"}));
}
