// The reporters, the completion of "%orv" file names, and the interpreter's own commands:
// LEAVE, SET ONERROR, SET SEPARATOR, SET PAUSE, CLEAR SCREEN, CLOSE and the empty command.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "interpreter/command_registry.hpp"
#include "interpreter/model_hooks.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"
#include "support/capture_back_end.hpp"

using Command_Codes::Command_Code;

namespace {

// Runs the interpreter's own handlers through Process against a recording console, and calls the
// reporters and Scale_File_Name directly. The handlers act on shared state, namely the console
// behind Scale_Win_Interface, the interpreter flags and the working directory, and the tests read
// that state back through the capture object or the same interface. The file name test needs no
// fixture; it depends only on the default file name hook, which it sets and removes itself.
struct ReportingTest : ::testing::Test {
    Scale_Win_Interface::Capture_Back_End capture;
    Command_Registry::Scoped_Registry registry;
    void SetUp() override { Scale_Callbacks::Register_All_Handlers(); }
    // SET ONERROR writes a global, so a test that stops while it is false would pass that on to
    // the next one.
    void TearDown() override { Scale_Callbacks::Stop_On_Error = true; }
    void Run(Command_Code code, const std::string& p1 = "") { Scale_Callbacks::Process(code, p1, "", ""); }
};

}  // namespace

TEST_F(ReportingTest, ReportersSetTheirFlagsAndShowTheirTexts) {
    // The reporters are called without Process here, so nothing else would clear flags left by an
    // earlier test.
    Scale_Callbacks::Command_Failed = Scale_Callbacks::Command_Warned = Scale_Callbacks::Command_Cancelled = false;
    Scale_Win_Interface::Begin_Output(false);
    // The two parts are joined without a separator. The blank has to be in one of them: at the
    // start of the second here, at the end of the first in the error below.
    Scale_Callbacks::Report_Warning("Number of pitches changed:", " 3");
    EXPECT_EQ(capture.Status(), "Number of pitches changed: 3");
    EXPECT_FALSE(capture.Status_Is_Error());
    EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);

    capture.Advance(std::chrono::seconds(1));
    Scale_Callbacks::Report_Error("Command file not found: ", "x.cmd");
    EXPECT_EQ(capture.Status(), "Command file not found: x.cmd");
    EXPECT_TRUE(capture.Status_Is_Error());
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_FALSE(Scale_Callbacks::Command_Cancelled);

    capture.Advance(std::chrono::seconds(1));
    Scale_Callbacks::Report_Cancelled();
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_FALSE(capture.Status_Is_Error());
    // No reporter clears a flag.
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);

    capture.Advance(std::chrono::seconds(1));
    // An empty text is shown as it is and so blanks the line, replacing "Cancelled".
    Scale_Callbacks::Report_Error("");
    EXPECT_EQ(capture.Status(), "");
}

TEST_F(ReportingTest, SetOnerrorTakesStopAndContInAnyCase) {
    Run(Command_Code::SET_ONERROR, "CONT");
    EXPECT_FALSE(Scale_Callbacks::Stop_On_Error);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    Run(Command_Code::SET_ONERROR, "Stop");
    EXPECT_TRUE(Scale_Callbacks::Stop_On_Error);
    // The word must match in full apart from case: a shortened or longer form, a leading blank and
    // the empty text are all refused. The setting is true at this point, so taking "continue" for
    // "cont" would show as a change to false.
    for (const char* bad : {"st", "stops", " stop", "continue", ""}) {
        capture.Advance(std::chrono::seconds(1));
        Run(Command_Code::SET_ONERROR, bad);
        EXPECT_EQ(capture.Status(), "Illegal parameter") << bad;
        EXPECT_TRUE(Scale_Callbacks::Command_Failed) << bad;
        EXPECT_TRUE(Scale_Callbacks::Stop_On_Error) << bad;
    }
}

TEST_F(ReportingTest, ConsoleCommandsReachTheConsole) {
    Scale_Win_Interface::Begin_Output(false);
    Scale_Win_Interface::Put_Line("old text");
    Scale_Win_Interface::End_Output();
    // Compared as a difference, so clears made earlier in the test don't matter.
    int clears = capture.Clear_Count();
    Run(Command_Code::CLEAR_SCREEN);
    EXPECT_EQ(capture.Clear_Count(), clears + 1);

    Run(Command_Code::SET_SEPARATOR, "----");
    EXPECT_EQ(Scale_Win_Interface::Separator(), "----");

    // The empty command clears an old error from the status line.
    Scale_Callbacks::Report_Error("Unknown command");
    capture.Advance(std::chrono::seconds(1));
    // Two effects are checked: the handler clears the text, and Process lowers the failed flag
    // that Report_Error raised.
    Run(Command_Code::EMPTY_COMMAND);
    EXPECT_EQ(capture.Status(), "");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);

    // SET PAUSE stores its switch in the console's paging once its reader is there.
    Command_Registry::Register_Reader("Scale_Desktop.On_Off_Parameter",
                                      [](const std::string& p) { return Command_Registry::Setting_Value(p == "on"); });
    // The reader turns "on" into true and anything else into false, and the command's store hands
    // that value to the console.
    Run(Command_Code::SET_PAUSE, "on");
    EXPECT_TRUE(Scale_Win_Interface::Paging());
    Run(Command_Code::SET_PAUSE, "off");
    EXPECT_FALSE(Scale_Win_Interface::Paging());
}

TEST_F(ReportingTest, CloseAndLeaveCloseTheOutputCopy) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("orvel_leave_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string copy = (dir / "copy.txt").string();
    Scale_Win_Interface::Open_Output_File(copy);
    Run(Command_Code::CLOSE);
    EXPECT_FALSE(Scale_Win_Interface::Output_File_Open());

    // LEAVE: the view emptied, the copy closed, back in the starting directory, the front end told
    // to quit.
    Scale_Win_Interface::Open_Output_File(copy);
    std::string start = Scale_Home::Initial_Directory();
    // Moves away first, since LEAVE's return to the starting directory could not be seen from
    // within it. The path goes from start to dir and, after LEAVE, back to start.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    int clears = capture.Clear_Count();
    Run(Command_Code::LEAVE);
    EXPECT_EQ(capture.Clear_Count(), clears + 1);
    EXPECT_FALSE(Scale_Win_Interface::Output_File_Open());
    EXPECT_TRUE(capture.Quit_Requested());
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(std::filesystem::path(cwd), std::filesystem::path(start));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    // By now LEAVE has closed the copy and moved the process out of this directory.
    std::filesystem::remove_all(dir);
}

TEST(ScaleFileName, CompletesThePatternFromTheLastFile) {
    // No file loaded or saved yet.
    Model_Hooks::Set_Default_File_Name(nullptr);
    // Without a remembered name the plain pattern falls back to a fixed name, but the stripped
    // form gives an empty text. With a suffix in brackets the missing name counts as empty: "out/"
    // + "" + ".kbm".
    EXPECT_EQ(Scale_Callbacks::Scale_File_Name("%ORV", false), "orvel-temp");
    EXPECT_EQ(Scale_Callbacks::Scale_File_Name("%orv", true), "");
    EXPECT_EQ(Scale_Callbacks::Scale_File_Name("out/%orv(.kbm)", false), "out/.kbm");

    // The last file was pelog.orv, as the scale memories remember it.
    std::string last = "pelog.orv";
    // Stands in for the scale memories: an empty suffix asks for the whole name, any other
    // replaces the extension, so ".kbm" turns "pelog.orv" into "pelog.kbm". It reads last by
    // reference, and the assignments further down take effect without setting the hook again.
    Model_Hooks::Set_Default_File_Name([&last](std::string_view suffix) {
        if (suffix.empty()) return last;
        size_t dot = last.rfind('.');
        return (dot == std::string::npos ? last : last.substr(0, dot)) + std::string(suffix);
    });
    struct Case {
        const char* name;
        bool strip;
        const char* result;
    };
    // A directory before the pattern is kept, text after the closing bracket is dropped, and
    // enclosing quotes are removed. The pattern is left alone if the bracket is not closed or a
    // letter follows directly. Empty brackets act like none. Stripping applies to a completed
    // pattern only, so "plain.orv" keeps its extension.
    const Case cases[] = {
        {"out/%orv(.kbm)", false, "out/pelog.kbm"},
        {"%orv()", false, "pelog.orv"},
        {"%orv", false, "pelog.orv"},
        {"%Orv", true, "pelog"},
        {"\"%orv\"", false, "pelog.orv"},
        {"%orv(.kbm", false, "%orv(.kbm"},
        {"x%orvy", false, "x%orvy"},
        {"%orv(.txt)abc", false, "pelog.txt"},
        {"\"my scale.orv\"", false, "my scale.orv"},
        {"plain.orv", true, "plain.orv"},
    };
    for (const auto& c : cases) EXPECT_EQ(Scale_Callbacks::Scale_File_Name(c.name, c.strip), c.result) << c.name;

    // Dots at the end of the stripped name go too; a name without a "." is kept whole.
    last = "odd..orv";
    // Cutting ".orv" from "odd..orv" leaves "odd.", and the dot that remains goes as well.
    EXPECT_EQ(Scale_Callbacks::Scale_File_Name("%orv", true), "odd");
    last = "noext";
    EXPECT_EQ(Scale_Callbacks::Scale_File_Name("%orv", true), "noext");
    EXPECT_EQ(Scale_Callbacks::Scale_File_Name("%orv(.kbm)", false), "noext.kbm");
    // The hook refers to the local variable last and must not outlive this test.
    Model_Hooks::Set_Default_File_Name(nullptr);
}
