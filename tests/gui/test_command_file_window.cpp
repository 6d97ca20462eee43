// A command file run by the window program as a user runs it: typed as "@name" into the command
// entry through the X server, its lines going into the Command History window while it runs and a
// real click on the toolbar's Stop ending it; and the status line that each of its commands sets,
// which keeps following the commands' texts and colours when they change and when they stay the same.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "gui/commands_window.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace {

using Command_File_Window = Gui_Session;

// The rows that the history's list holds, without the lines that wait to go in.
int Rows_In_The_List() {
    return static_cast<int>(Commands_Window_Pkg::Commands_Window()->Lines->children().size());
}

TEST_F(Command_File_Window, ItsLinesFillTheHistoryWhileItRunsAndAClickOnStopEndsIt) {
    constexpr int Line_Count = 400000;
    std::string text;
    for (int i = 0; i < Line_Count; ++i) text += "set frequency 440\n";
    text += "equaltemp 7\n";
    work.Write("lines.cmd", text);
    Type("equaltemp 12");
    ASSERT_TRUE(X_Input::Focus(Window()));
    Entry().grab_focus();
    const int rows_before = Commands_Window_Pkg::Line_Count();
    bool clicked = false, forced = false;
    int rows_at_click = 0;
    sigc::connection rescue;
    // Runs inside the file's break checks: once the history's list shows a good part of the
    // lines run so far, the user clicks Stop.
    sigc::connection stopper = Glib::signal_timeout().connect(
        [&] {
            if (Rows_In_The_List() < rows_before + 20000) return true;
            clicked = true;
            rows_at_click = Rows_In_The_List();
            X_Input::Click(*Window().Tool_Stop);
            // A file that the click did not stop would run to its end: it is stopped from inside
            // after a while, and the test fails.
            rescue = Glib::signal_timeout().connect(
                [&] {
                    forced = true;
                    Control_C::Request_Break();
                    return false;
                },
                5000);
            return false;
        },
        10);
    X_Input::Type_Text("@lines\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return clicked && Control_C::Enable_Count() == 0; }, 20000));
    stopper.disconnect();
    rescue.disconnect();
    EXPECT_FALSE(forced) << "the file went on after the click";
    EXPECT_GT(rows_at_click, rows_before + 20000);
    // The file ended before its last line.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    const int rows_after = Commands_Window_Pkg::Line_Count();
    EXPECT_LT(rows_after, rows_before + Line_Count + 2);
    EXPECT_GE(rows_after, rows_at_click);
    // Every line that ran is in the history, the last one the line the file had reached.
    EXPECT_EQ(Commands_Window_Pkg::Line_Text(rows_after - 1), "  set frequency 440");
    // The window takes the next command.
    g_usleep(130000);
    X_Input::Type_Text("equaltemp 5\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Scale_Desktop::Current_Length() == 5; }));
    EXPECT_EQ(Commands_Window_Pkg::Line_Text(Commands_Window_Pkg::Line_Count() - 1), "equaltemp 5");
}

// The status line shows each command's text with its tooltip and colours, also where the text
// stays the same from one command to the next and where something else set the label's text.
TEST_F(Command_File_Window, TheStatusLineFollowsEachCommandsTextAndColours) {
    const auto tooltip = [&] { return Window().Status_Label->get_tooltip_text().raw(); };
    Type("frobnicate");
    EXPECT_EQ(Status(), "Unknown command");
    EXPECT_EQ(tooltip(), "Unknown command");
    EXPECT_TRUE(Status_Shows_Error());
    Type("frobnicate");
    EXPECT_EQ(Status(), "Unknown command");
    EXPECT_TRUE(Status_Shows_Error());
    g_usleep(150000);
    Type("equaltemp 12");
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(tooltip(), "");
    EXPECT_FALSE(Status_Shows_Error());
    // A text put on the label by other code is replaced by the next command's.
    Window().Status_Label->set_text("elsewhere");
    Type("equaltemp 12");
    EXPECT_EQ(Status(), "");
    Type("frobnicate");
    EXPECT_TRUE(Status_Shows_Error());
    EXPECT_EQ(tooltip(), "Unknown command");
}

}  // namespace
