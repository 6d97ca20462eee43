// The program as a whole: its usage text, a run that a command file ends, and the guard that keeps
// every failure of a handler out of the toolkit and in the fatal error box.
#include <gtkmm/button.h>

#include "interpreter/scale_win_interface.hpp"
#include "support/gui_session.hpp"
#include "model/scale_bounded.hpp"
#include "support/console_process.hpp"

namespace {

// The usage text and the toolkit's options after it, as "-h" writes them.
const std::string Usage =
    "usage:   orvel [*.cmd, *.kbm, *.mid, *.orv] [--<orvel command>]\n"
    "\n"
    "   There can be any number of existing files to be loaded, followed by any\n"
    "   number of commands each preceded by '--' (--load /home/me/a.orv)\n"
    "   In a command typed or read from a file, a file name that holds a / is\n"
    "   written in double quotes: load \"/home/me/a.orv\" (a / starts a qualifier)\n"
    "\n"
    "orvel -h\n"
    "\n"
    "   Prints this help\n"
    "\n"
    "orvel --help\n"
    "\n"
    "   Starts Orvel and displays the help topics\n";
// Held apart from Usage so that its length can be checked on its own before the two are compared
// as one text.
const std::string Toolkit_Options =
    "\n"
    "Gtk-options\n"
    "\n"
    "--g-fatal-warnings\n"
    "   Make all warnings fatal in the Gtk runtime\n"
    "--class=CLASS\n"
    "   Program class as used by the window manager\n"
    "--name=NAME\n"
    "   Program name as used by the window manager\n"
    "--screen=SCREEN\n"
    "   Set the X display to use\n"
    "--sync\n"
    "   Make X calls synchronous. This slows down the program\n";

// Replaces the session's command line, so the test body finds the program already started with
// "-h" and only reads what it wrote.
class Help_Argument : public Gui_Session {
    std::vector<std::string> Arguments() override { return {"-h"}; }
};

TEST_F(Help_Argument, PrintsTheUsageTextThenTheToolkitOptionsByteForByteAndKeepsRunning) {
    // A changed length stops the test here, before the long comparison, and so points at this
    // constant instead of at the program's output.
    ASSERT_EQ(Toolkit_Options.size(), 306u);
    const std::string output = Output();
    // Only the head of the output is compared, as the start-up text follows it. An output shorter
    // than the two texts makes substr return what there is, which fails as a mismatch and throws
    // nothing.
    EXPECT_EQ(output.substr(0, Usage.size() + Toolkit_Options.size()), Usage + Toolkit_Options);
    // Start-up goes on: the banner and the prompt follow, and the program waits for commands.
    EXPECT_NE(output.find("Orvel version 1.0.0", Usage.size()), std::string::npos);
    EXPECT_EQ(Status(), "Type any command below here");
    EXPECT_FALSE(Main_Loop::Quit_Requested());
}

// Runs the built program as a process of its own, because an exit status can't be seen from a
// session inside the test process.
TEST(Orvel_Program, ACommandFileEndingInExitEndsTheProgramWithStatusZero) {
    Gui_Test::Start_Toolkit();  // the environment that keeps the toolkit quiet
    Temporary_Directory home;
    // The program gets a copy of the data as its home, so the settings it writes on exit land
    // there and not in the source tree.
    std::filesystem::copy(ORVEL_SOURCE_DIR "/data", home.Path(), std::filesystem::copy_options::recursive);
    // With no settings file at the start, the one read at the end must have been written by this
    // run.
    std::filesystem::remove(home.Path() / "orvel.ini");
    const std::string script = home.Write("s.cmd", "equaltemp 12\nshow scale\nexit\n");
    const Console_Process::Result result = Console_Process::Run_Program(ORVEL_BINARY_DIR "/orvel", {script}, "", home.Path().string());
    EXPECT_EQ(result.status, 0) << result.errors;
    // EXIT saved the window's settings.
    EXPECT_NE(home.Read("orvel.ini").find("Main_Window_Size  750 750"), std::string::npos) << home.Read("orvel.ini");
}

// ---- The guard ----

using Guard = Gui_Session;

// A button whose handler fails with the given exception.
template <typename Failure>
void Click_Failing_Button(Failure failure) {
    // The button is in no window: clicked() emits the signal directly, and the handler has run by
    // the time it returns. Pump then handles whatever the handler left queued.
    Gtk::Button button;
    // Failure is deduced from the argument and captured by value, so the throw keeps the exact
    // type. A std::runtime_error arrives as that and not as a plain std::exception, which matters
    // because the box prints the type's name.
    button.signal_clicked().connect(Callback_Support::Guarded([failure] { throw failure; }));
    button.clicked();
    Gui_Test::Pump();
}

// No scale is entered first, which selects the message's "nothing was saved" ending. The
// exception's own text comes back as one line, with the name of its type on the next.
TEST_F(Guard, AFailingHandlerShowsTheFatalBoxSaysNothingWasSavedAndEndsTheProgram) {
    Click_Failing_Button(Scale_Bounded::OVERFLOW("scale_bounded:343"));
    // An assertion and not an expectation, since boxes[0] below would be out of range if no box
    // had come.
    ASSERT_EQ(boxes.size(), 1u);
    const Message_Box::Request& box = boxes[0];
    EXPECT_EQ(box.kind, Message_Box::Kind::Error);
    EXPECT_EQ(box.title, "Orvel bug");
    EXPECT_EQ(box.buttons, Message_Box::Quit);
    EXPECT_EQ(box.parent, Main_Window_Pkg::Main_Window);
    EXPECT_EQ(box.message,
              "Orvel bug detected, please report to the Orvel issue tracker\n"
              "with a detailed description of what you were doing plus the\n"
              "saved scale, if any, and the following message:\n"
              "scale_bounded:343\n"
              "SCALE_BOUNDED.OVERFLOW\n"
              "Version 1.0.0\n"
              "Notation system: E12\n"
              "The program needs to be closed. The current scale is empty: nothing was saved.");
    EXPECT_TRUE(Main_Loop::Quit_Requested());
    // The disk is checked as well as the wording, so a message that claims nothing was saved can't
    // hide a written file.
    EXPECT_FALSE(std::filesystem::exists(home.File("saved.orv")));
}

TEST_F(Guard, TheFatalBoxNamesTheFileInWhichTheScaleWasSaved) {
    // Gives the session a scale, the one difference in state from the test above, so the guard has
    // something to save before the program closes.
    Type("equaltemp 12");
    Click_Failing_Button(std::runtime_error("boom"));
    ASSERT_EQ(boxes.size(), 1u);
    const std::string saved = home.File("saved.orv");
    // Parts of the message are searched for here, not the whole, because it holds the path of a
    // temporary home that differs between runs.
    EXPECT_NE(boxes[0].message.find("boom\nstd::runtime_error\n"), std::string::npos) << boxes[0].message;
    EXPECT_NE(boxes[0].message.find("The program needs to be closed, but your current scale was saved to\n" + saved),
              std::string::npos)
        << boxes[0].message;
    EXPECT_TRUE(std::filesystem::exists(saved));
}

// This exception type is the exception to the rule: the guard turns it into an error in the status
// line, with no box and no request to quit, so the session stays usable.
TEST_F(Guard, TooManyAnswersFromAWindowIsAOneLineError) {
    Click_Failing_Button(Scale_Win_Interface::Too_Many_Answers("scale_win_interface:4"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Status(), "Too many answers for one command");
    EXPECT_TRUE(Status_Shows_Error());
    EXPECT_FALSE(Main_Loop::Quit_Requested());
}

TEST_F(Guard, AHandlerConnectedWithoutTheGuardStillReachesTheFatalBox) {
    Gtk::Button button;
    // The handler is connected bare, so the exception leaves it and is caught where gtkmm calls
    // the slot, which hands it to the installed exception handler. The box must come from there.
    button.signal_clicked().connect([] { throw std::logic_error("unguarded"); });
    button.clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Orvel bug");
    EXPECT_TRUE(Main_Loop::Quit_Requested());
}

// The same exception type as in the fatal test, but reported through a direct call. The second
// argument decides whether a box is shown: false leaves boxes empty, true shows it.
TEST_F(Guard, TheInternalErrorBoxReportsAndLetsTheProgramGoOn) {
    const auto failure = std::make_exception_ptr(Scale_Bounded::OVERFLOW(""));
    Callback_Support::Bug_Report_Box(failure, false);
    EXPECT_TRUE(boxes.empty());
    // Answering Help must bring the report back after the help text, so one call accounts for
    // three boxes.
    answers = {Message_Box::Help, Message_Box::OK};
    Callback_Support::Bug_Report_Box(failure, true);
    ASSERT_EQ(boxes.size(), 3u);  // the box, its help, the box again
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Information);
    EXPECT_EQ(Message_Box::Title_Of(boxes[0]), "Information");
    // Shorter than the fatal text: the exception's text and type name share a line, joined by ":
    // ", and there is no word of a saved scale, the notation system or closing.
    EXPECT_EQ(boxes[0].message,
              "Orvel bug detected, please report to the Orvel issue tracker\n"
              "with a detailed description of what you were doing plus the following message:\n"
              ": SCALE_BOUNDED.OVERFLOW\n"
              "Version 1.0.0");
    EXPECT_EQ(boxes[1].title, "Help");
    EXPECT_EQ(boxes[1].message, "No help available");
    EXPECT_FALSE(Main_Loop::Quit_Requested());
}

}  // namespace
