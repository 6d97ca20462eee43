// Executing a command line: parse, armed cancellation around the command, dispatch, and the
// warning about an over-long line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "support/capture_back_end.hpp"

using Command_Codes::Command_Code;

namespace {

struct ExecuteTest : ::testing::Test {
    Scale_Win_Interface::Capture_Back_End capture;
    Command_Registry::Scoped_Registry registry;
    std::vector<std::string> echoed;

    void SetUp() override {
        Scale_Callbacks::Register_All_Handlers();
        Serve_Echo([this](const std::string& text) { echoed.push_back(text); });
    }
    void TearDown() override {
        Scale_User_Command::Cancel_Prompt();
        Control_C::Set_Event_Pump(nullptr);
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
    }
    void Serve_Echo(std::function<void(const std::string&)> body) {
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Echo_Line",
                                           [body](const Command_Registry::Handler_Arguments& a) { body(a.Text(0)); });
    }
    void Execute(const std::string& line) {
        capture.Advance(std::chrono::seconds(1));  // an old error may be cleared
        Scale_Callbacks::Execute_Command_String(line);
    }
};

// "echo " and a word, Length characters in all.
std::string Echo_Line(size_t length, size_t leading_blanks = 0) {
    std::string line = std::string(leading_blanks, ' ') + "echo ";
    return line + std::string(length - line.size(), 'x');
}

}  // namespace

TEST_F(ExecuteTest, ALineOverTheParsersLimitIsWarnedAbout) {
    Execute(Echo_Line(1024));
    EXPECT_EQ(capture.Status(), "");
    EXPECT_FALSE(Scale_Callbacks::Command_Warned);
    ASSERT_EQ(echoed.size(), 1u);
    EXPECT_EQ(echoed[0].size(), 1019u);

    Execute(Echo_Line(1025));
    EXPECT_EQ(capture.Status(), "Warning: parameter was truncated");
    EXPECT_FALSE(capture.Status_Is_Error());
    EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(echoed.size(), 2u);  // the command ran with what the parser kept

    // Leading blanks count: the parser loses nothing of the command, the warning still comes.
    Execute(Echo_Line(1030, 10));
    EXPECT_EQ(capture.Status(), "Warning: parameter was truncated");
    ASSERT_EQ(echoed.size(), 3u);

    // The command's own message hides the warning.
    Serve_Echo([](const std::string&) { throw Orvel_Error("MATH_EXCEPTIONS.COMPUTE_ERROR", ""); });
    Execute(Echo_Line(1025));
    EXPECT_EQ(capture.Status(), "Computation error");
    EXPECT_TRUE(capture.Status_Is_Error());
    Serve_Echo([](const std::string&) { Scale_Callbacks::Report_Warning("Expression overflow"); });
    Execute(Echo_Line(2000));
    EXPECT_EQ(capture.Status(), "Expression overflow");
}

TEST_F(ExecuteTest, ALongComputationStopsWhenStopIsPressed) {
    // The Stop button is seen while pending events are processed: the 5th time here.
    int pumps = 0;
    Control_C::Set_Event_Pump([&pumps] {
        if (++pumps == 5) Control_C::Request_Break();
    });
    std::string stopped_by;
    long passes = 0;
    Serve_Echo([&](const std::string&) {
        try {
            for (; passes < 10'000'000; ++passes) Control_C::Check_Break_Sometimes();
        } catch (const Orvel_Error& e) {
            stopped_by = e.Full_Name();
            throw;
        }
    });
    Execute("echo long");
    EXPECT_EQ(stopped_by, "CONTROL_C.CONTROL_C");
    EXPECT_LE(passes, 5 * 101);
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_FALSE(capture.Status_Is_Error());
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Control_C::Enable_Count(), 0);
}

TEST_F(ExecuteTest, StopCountsOnlyWhileACommandRuns) {
    // Pressed between commands: ignored, and the next command runs to its end.
    Control_C::Request_Break();
    Serve_Echo([](const std::string&) { Control_C::Check_Break(); });
    Execute("echo a");
    EXPECT_FALSE(Scale_Callbacks::Command_Cancelled);

    // Pressed during a command that never checks: dropped when the command ends.
    Serve_Echo([](const std::string& p) {
        if (p == "press") Control_C::Request_Break();
        else Control_C::Check_Break();
    });
    Execute("echo press");
    Execute("echo check");
    EXPECT_FALSE(Scale_Callbacks::Command_Cancelled);
    EXPECT_EQ(Control_C::Enable_Count(), 0);
}

TEST_F(ExecuteTest, ANestedCommandLeavesTheOuterCommandsStopInPlace) {
    // The outer command is asked to stop while a nested command line runs (as when the Stop
    // press and another command line arrive in the same event processing); the nested command
    // ends without checking, and the outer command still stops at its next check.
    std::vector<std::string> trace;
    Serve_Echo([&](const std::string& p) {
        if (p == "outer") {
            Control_C::Request_Break();
            Scale_Callbacks::Execute_Command_String("echo inner");
            trace.push_back("outer checks");
            Control_C::Check_Break();
            trace.push_back("outer went on");
        } else {
            EXPECT_EQ(Control_C::Enable_Count(), 2);
            trace.push_back("inner ran");
        }
    });
    Execute("echo outer");
    EXPECT_EQ(trace, (std::vector<std::string>{"inner ran", "outer checks"}));
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    EXPECT_EQ(Control_C::Enable_Count(), 0);
}

TEST_F(ExecuteTest, CancellationIsDisarmedOnEveryPath) {
    Serve_Echo([](const std::string&) { throw std::runtime_error("broken"); });
    Execute("echo x");
    EXPECT_EQ(capture.Status(), "Unexpected error: broken");
    EXPECT_EQ(Control_C::Enable_Count(), 0);
    // An exception that Process lets through to the command-file runner is reported here.
    Serve_Echo([](const std::string&) { throw Scale_Win_Interface::End_Of_File(); });
    Execute("echo x");
    EXPECT_EQ(capture.Status(), "Unexpected error: SCALE_WIN_INTERFACE.END_OF_FILE");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Control_C::Enable_Count(), 0);
}

TEST_F(ExecuteTest, LinesReachTheirHandlersOrTheirErrors) {
    Execute("echo hello world");
    EXPECT_EQ(echoed, (std::vector<std::string>{"hello world"}));

    Execute("frobnicate");
    EXPECT_EQ(capture.Status(), "Unknown command");
    EXPECT_TRUE(capture.Status_Is_Error());

    // An unquoted path: the parser's detail follows the message.
    Execute("load /tmp/x.orv");
    EXPECT_EQ(capture.Status().rfind("Illegal qualifier: ", 0), 0u) << capture.Status();
    EXPECT_NE(capture.Status().find("/tmp/x.orv"), std::string::npos) << capture.Status();

    // A command whose routine is registered nowhere (every command has one in the program).
    {
        Command_Registry::Scoped_Registry none;
        Execute("clear/mapping");
        EXPECT_EQ(capture.Status(), "Command not available");
    }

    // The empty line clears the old error and the flags.
    Execute("");
    EXPECT_EQ(capture.Status(), "");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);

    Execute("set onerror cont");
    EXPECT_FALSE(Scale_Callbacks::Stop_On_Error);
    Execute("set onerror stop");
    EXPECT_TRUE(Scale_Callbacks::Stop_On_Error);
    Execute("exit");
    EXPECT_TRUE(capture.Quit_Requested());
}
