// The Show Cycle window: opened from the Analyse menu on 12-tone equal with its fifth and degree,
// the answers and lines that Apply and OK run by the options, the degree's check, the fifth's
// degree and the scale's pitch, the Help subject, the attribute label, the four plots it starts
// with its degree, the View menu's way in that makes the cycle plot the default, a scale that
// becomes empty while it is open, and its picture on the screen; and a fifth typed through the X
// server, the degree following it, and Apply clicked.
#include <gdk/gdkkeysyms.h>

#include <filesystem>
#include <sstream>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/generator_history.hpp"
#include "gui/scale_plot.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/analyse/cycle_dialog.hpp"
#include "gui/window_placement.hpp"

namespace {

using Cycle_Dialog_Pkg::Cycle_Dialog_Record;

// Reads the whole file in binary, so the bytes come back unchanged. A file that cannot be opened
// gives an empty string, so a plot file that was not written shows up as a failed comparison
// instead of an exception.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test drives the real window: Open builds the scale and activates the menu item, the test
// sets widgets directly, and the outcome is read from the recorders lines (commands run), queued
// (answers handed to a command) and boxes. Most handlers run inside the set or click call itself,
// so those results can be checked at once; opening and closing a window need the main loop pumped
// first.
class Cycle_Window : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        // /bin/true does nothing and succeeds, so a plot button goes through all its steps and
        // writes its data files without a plotting program being started.
        home.Write("gnuplot.cmd", "spawn/detached /bin/true 'p1' 'p2' 'p3'\n");
        Scale_Plot::Install();
    }
    // The window goes before the session it lives in. Several tests end with it still open, and
    // Instance would otherwise go on returning it.
    void TearDown() override {
        Cycle_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    // The returned reference is good only until the window closes; tests that click OK or Cancel
    // must ask Instance afterwards. Failures throw because a gtest ASSERT can only be used in a
    // function returning void.
    Cycle_Dialog_Record& Open(const char* label = "Show c_ycle...", const char* menu = "Analyse") {
        // The scale must exist before the window opens, since the window works out its first
        // degree from it: 3/2 is 701.955 cents, nearest to step 7 of 100 cents.
        Type("equaltemp 12");
        Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item(menu, label);
        if (item == nullptr) throw std::runtime_error("no menu item");
        item->activate();
        Gui_Test::Pump();
        Cycle_Dialog_Record* window = Cycle_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the Show Cycle window is not open");
        Gui_Test::Settle(*window);
        // Whatever was recorded while opening is dropped, so a test compares only what its own
        // clicks produce.
        lines.clear();
        queued.clear();
        return *window;
    }
    static std::string Tooltip(Gtk::Widget& widget) { return widget.get_tooltip_text().raw(); }
    static std::string Run_File(const std::string& name) { return Scale_Plot::Run_Directory() + "/" + name; }
    // The degrees (second column) of a data file's rows.
    static std::vector<int> Degrees(const std::string& text, int column) {
        std::vector<int> degrees;
        std::istringstream in(text);
        std::string line;
        // The first line is skipped unread; rows start on the second.
        std::getline(in, line);
        while (std::getline(in, line)) {
            // A blank line ends the first block of data, and any later blocks in the file are
            // ignored.
            if (line.empty()) break;
            std::istringstream words(line);
            std::string word;
            // Column counts from 0: for column 2 three words are read and the third is kept. A row
            // with too few words would silently yield its last word, and a word that is no number
            // makes stoi throw.
            for (int c = 0; c <= column; ++c) words >> word;
            degrees.push_back(std::stoi(word));
        }
        return degrees;
    }
};

TEST_F(Cycle_Window, OnTwelveEqualItOpensWithTheFifthAndDegreeSevenAndShowsOnScreen) {
    Cycle_Window::Open();
    Cycle_Dialog_Record& window = *Cycle_Dialog_Pkg::Instance();
    EXPECT_EQ(window.get_title(), "Show Cycle");
    EXPECT_EQ(Window_Placement::How(window), Window_Placement::Placed::Pointer);
    EXPECT_EQ(window.Fifth_Entry->get_text(), "3/2");
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 7);
    EXPECT_EQ(window.Status_Label->get_text(), "");
    // Full equality fixes the order and the trailing empty entry as well. Tests that use another
    // fifth look at the front, where the newest one goes.
    EXPECT_EQ(Cycle_Dialog_Pkg::Fifth_History, (Hist_Combo_Pkg::History{"3/2", "4/3", "5/4", "$0", ""}));
    EXPECT_EQ(window.Degree_Spin->get_adjustment()->get_lower(), 1);
    EXPECT_EQ(window.Degree_Spin->get_adjustment()->get_upper(), 100000);
    EXPECT_EQ(window.Degree_Spin->get_adjustment()->get_page_increment(), 10);
    // Enter runs OK when the window comes from the Analyse menu; coming from the Plots menu moves
    // the default to the cycle plot.
    EXPECT_TRUE(window.Ok_Button->has_default());
    for (Gtk::Button* button : {window.Ok_Button, window.Apply_Button, window.Cycle_Plot_Button,
                                window.Transposition_Plot_Button, window.Attributes_Plot_Button,
                                window.Transposition_Attributes_Plot_Button})
        EXPECT_TRUE(button->get_sensitive());
    EXPECT_EQ(Tooltip(*window.Help_Button), "SHOW CYCLE");
    EXPECT_EQ(Tooltip(*window.Degree_Spin), "Number of scale steps corresponding to the formal fifth");
    EXPECT_EQ(window.Attribute_Label->get_text(), "Current attribute is CENTS");
    // An empty widget name means the label has no warning style; it becomes red_text for an
    // attribute that cannot be used.
    EXPECT_EQ(window.Attribute_Label->get_name(), "");
    EXPECT_TRUE(boxes.empty());
    const std::string picture = work.File("show_cycle.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, picture, 8));
    // The build directory keeps a copy of the picture. Without overwrite_existing the copy would
    // throw as soon as an earlier run had left one there.
    std::filesystem::copy_file(picture, ORVEL_BINARY_DIR "/show_cycle_window.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(Cycle_Window, ApplyQueuesTheFifthAndTheDegreeForShowCycleAndRemembersTheFifth) {
    Cycle_Dialog_Record& window = Open();
    // 696.578 cents also rounds to step 7 of 100 cents, so setting the degree next agrees with
    // what the entry already chose.
    window.Fifth_Entry->set_text("696.578");
    window.Degree_Spin->set_value(7);
    window.Apply_Button->clicked();
    Gui_Test::Pump();
    // The order matters: the fifth is the first answer and the degree the second. Neither appears
    // in the command line itself.
    EXPECT_EQ(queued, (std::vector<std::string>{"696.578", "7"}));
    EXPECT_EQ(lines, std::vector<std::string>{"show/cents cycle"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Cycle_Dialog_Pkg::Fifth_History.front(), "696.578");
    // The difference, then comma fractions.
    queued.clear();
    lines.clear();
    window.Difference_Check->set_active(true);
    window.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"show/cents/interval cycle"});
    lines.clear();
    // Difference is still ticked here, yet the line carries no /interval: comma fractions replace
    // both /cents and /interval.
    window.Comma_Check->set_active(true);
    window.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"show/commaparts cycle"});
    // Only lines was cleared between the last two clicks, so queued holds one pair of answers for
    // each Apply.
    EXPECT_EQ(queued, (std::vector<std::string>{"696.578", "7", "696.578", "7"}));
    // OK runs the same and closes the window.
    lines.clear();
    window.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"show/commaparts cycle"});
    EXPECT_EQ(Cycle_Dialog_Pkg::Instance(), nullptr);
}

TEST_F(Cycle_Window, CommaFractionsSwitchLeastSquaresOffAndGreyBothOtherOptions) {
    Cycle_Dialog_Record& window = Open();
    // With least squares the fifth is computed from the degree, so the entry and the Get button
    // that fill it by hand are greyed.
    window.Least_Squares_Check->set_active(true);
    EXPECT_TRUE(Cycle_Dialog_Pkg::Least_Squares);
    EXPECT_FALSE(window.Fifth_Combo->get_sensitive());
    EXPECT_FALSE(window.Get_Button->get_sensitive());
    // Unticking least squares here must go through its own handler too: the package's flag drops
    // and the fifth can be edited again. If only the box changed, Apply would still run bestcycle.
    window.Comma_Check->set_active(true);
    EXPECT_FALSE(window.Least_Squares_Check->get_active());
    EXPECT_FALSE(Cycle_Dialog_Pkg::Least_Squares);
    EXPECT_FALSE(window.Least_Squares_Check->get_sensitive());
    EXPECT_FALSE(window.Difference_Check->get_sensitive());
    EXPECT_TRUE(window.Fifth_Combo->get_sensitive());
    window.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"show/commaparts cycle"});
    window.Comma_Check->set_active(false);
    EXPECT_TRUE(window.Least_Squares_Check->get_sensitive());
    EXPECT_TRUE(window.Difference_Check->get_sensitive());
}

TEST_F(Cycle_Window, LeastSquaresRunsShowBestcycleWithTheDegreeAndTheHelpFollows) {
    std::vector<Window_Registry::Arguments>& help = Fake_Window("Help_Dialog_Pkg");
    Cycle_Dialog_Record& window = Open();
    window.Help_Button->clicked();
    window.Least_Squares_Check->set_active(true);
    window.Difference_Check->set_active(true);
    EXPECT_EQ(Tooltip(*window.Help_Button), "SHOW BESTCYCLE");
    EXPECT_EQ(Tooltip(*window.Degree_Spin),
              "Number of scale steps corresponding to the formal fifth. Cannot have common factor with scale size");
    // The entry holds the best fifth of seven steps: 700 cents in 12-tone equal.
    EXPECT_EQ(window.Fifth_Entry->get_text(), "700.00000");
    window.Help_Button->clicked();
    window.Apply_Button->clicked();
    // The degree is part of this command line, so nothing is queued, unlike show cycle, which
    // takes its fifth and degree as answers.
    EXPECT_EQ(lines, std::vector<std::string>{"show/interval bestcycle 7"});
    EXPECT_TRUE(queued.empty());
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    window.Difference_Check->set_active(false);
    lines.clear();
    window.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"show bestcycle 7"});
    EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{"SHOW CYCLE"}, {"SHOW BESTCYCLE"}}));
    // A degree without a cycle on twelve tones: nothing to fit, OK and Apply greyed.
    window.Degree_Spin->set_value(4);
    EXPECT_EQ(window.Status_Label->get_text(), "Not a complete cycle");
    EXPECT_FALSE(window.Ok_Button->get_sensitive());
    EXPECT_FALSE(window.Apply_Button->get_sensitive());
    EXPECT_EQ(window.Fifth_Entry->get_text(), "");
    EXPECT_FALSE(window.Cycle_Plot_Button->get_sensitive());
    // 5 shares no factor with 12, so all twelve tones are reached, and the fitted fifth is 5 times
    // 100 cents.
    window.Degree_Spin->set_value(5);
    EXPECT_TRUE(window.Ok_Button->get_sensitive());
    EXPECT_EQ(window.Fifth_Entry->get_text(), "500.00000");
    // Writing the fitted fifth into the entry must leave the degree the user chose in place.
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 5);
}

TEST_F(Cycle_Window, TheDegreeFollowsTheFifthAndAnIncompleteCycleIsShown) {
    Cycle_Dialog_Record& window = Open();
    // 5/4 is 386.31 cents, nearest to step 4.
    window.Fifth_Entry->set_text("5/4");
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 4);
    EXPECT_EQ(window.Status_Label->get_text(), "Not a complete cycle");
    // Without least squares an incomplete cycle is only a warning; the command can still run.
    // Under least squares the same degree greys OK and Apply.
    EXPECT_TRUE(window.Ok_Button->get_sensitive());
    EXPECT_TRUE(window.Apply_Button->get_sensitive());
    window.Fifth_Entry->set_text("not a pitch");
    EXPECT_FALSE(window.Cycle_Plot_Button->get_sensitive());
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 4);
    window.Degree_Spin->set_value(5);
    // Get works from the degree to the fifth: step 5 is written as 500 cents, which replaces the
    // unreadable text and so makes the cycle plot available again.
    window.Get_Button->clicked();
    EXPECT_EQ(window.Fifth_Entry->get_text(), "500.00000");
    EXPECT_TRUE(window.Cycle_Plot_Button->get_sensitive());
    EXPECT_EQ(window.Status_Label->get_text(), "");
}

TEST_F(Cycle_Window, ANotationAttributeIsShownAsUnusableAndItsLabelOpensTheOptions) {
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    Cycle_Dialog_Record& window = Open();
    // The attribute changes through the command line while the window is open, and the label has
    // to follow without reopening.
    Type("set attribute notation");
    EXPECT_EQ(window.Attribute_Label->get_text(), "Current attribute is NOTATION");
    EXPECT_EQ(window.Attribute_Label->get_name(), "red_text");
    // The event is zeroed and only its type and button are filled in, so the handler may rely on
    // no other field here.
    GdkEventButton press{};
    press.type = GDK_BUTTON_PRESS;
    // Only the left button opens the options; the right one must request nothing.
    press.button = 3;
    Cycle_Dialog_Pkg::Callbacks::Attribute_Label_Pressed(&press);
    EXPECT_TRUE(options.empty());
    press.button = 1;
    Cycle_Dialog_Pkg::Callbacks::Attribute_Label_Pressed(&press);
    EXPECT_EQ(options, std::vector<Window_Registry::Arguments>{{"20"}});
    Type("set attribute interval");
    EXPECT_EQ(window.Attribute_Label->get_text(), "Current attribute is INTERVAL");
    EXPECT_EQ(window.Attribute_Label->get_name(), "");
}

TEST_F(Cycle_Window, ThePlotButtonsPlotInTheCycleOrderOfTheDegree) {
    Cycle_Dialog_Record& window = Open();
    // From here lines holds the commands that the plot buttons issue.
    Callback_Support::Record_Commands(&lines, false);
    // Builds the expected command. Only the .plt name differs between the plots; data.in and the
    // log lie in the run directory, the other files in the home directory.
    const auto plot_line = [this](const std::string& kind) {
        return "@\"" + home.File("gnuplot.cmd") + "\" \"" + home.File("plotwindow.in") + "\" \"" + Run_File("data.in") +
               "\" \"" + home.File(kind + ".plt") + "\" \"" + Run_File("gnuplot.log") + "\"";
    };
    window.Fifth_Entry->set_text("701.955");
    window.Difference_Check->set_active(true);
    window.Cycle_Plot_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{plot_line("cycle")});
    // Tone n of the cycle is 7n modulo 12: 7, then 14 - 12 = 2, then 9, and so on. The last row is
    // 12 instead of 0, closing the cycle on the octave.
    EXPECT_EQ(Degrees(Read(Run_File("cycle.dat")), 2), (std::vector<int>{0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5, 12}));
    // All four plots name the same data.in, so its title is read before the next button is
    // clicked.
    EXPECT_NE(Read(Run_File("data.in")).find("set title 'Cycle plot with individual difference'"), std::string::npos);
    // Plotting remembers the fifth just as Apply does.
    EXPECT_EQ(Cycle_Dialog_Pkg::Fifth_History.front(), "701.955");
    lines.clear();
    window.Attributes_Plot_Button->clicked();
    window.Transposition_Plot_Button->clicked();
    window.Transposition_Attributes_Plot_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{plot_line("attribute"), plot_line("transp"), plot_line("attribute3")}));
    // The degree is the second word of a row in this file, but the third in cycle.dat.
    EXPECT_EQ(Degrees(Read(Run_File("attribute.dat")), 1), (std::vector<int>{0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5, 12}));
    EXPECT_EQ(Scale_Plot::Generator_Steps, 7);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Cycle_Window, FromThePlotsMenuEnterStartsTheCyclePlot) {
    Cycle_Dialog_Record& window = Open("_Cycle plot...", "Plots");
    EXPECT_TRUE(window.Cycle_Plot_Button->has_default());
    EXPECT_FALSE(window.Ok_Button->has_default());
}

TEST_F(Cycle_Window, AScaleEmptiedWhileItIsOpenGreysTheButtonsUntilItHasTonesAgain) {
    Cycle_Dialog_Record& window = Open();
    // Least squares is on so that emptying the scale also meets the fitting of a fifth, which has
    // no tones to work with.
    window.Least_Squares_Check->set_active(true);
    Type("clear");
    ASSERT_EQ(Scale_Desktop::Current_Length(), 0);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    for (Gtk::Button* button : {window.Ok_Button, window.Apply_Button, window.Cycle_Plot_Button,
                                window.Transposition_Plot_Button, window.Attributes_Plot_Button,
                                window.Transposition_Attributes_Plot_Button})
        EXPECT_FALSE(button->get_sensitive());
    // With no tones a fifth matches no step: 3/2 would give 7 on twelve tones, but the degree
    // stays at the 3 set here, and no message box appears.
    window.Degree_Spin->set_value(3);
    window.Least_Squares_Check->set_active(false);
    window.Fifth_Entry->set_text("3/2");
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 3);
    EXPECT_TRUE(boxes.empty());
    Type("equaltemp 12");
    for (Gtk::Button* button : {window.Ok_Button, window.Apply_Button, window.Cycle_Plot_Button,
                                window.Transposition_Plot_Button, window.Attributes_Plot_Button,
                                window.Transposition_Attributes_Plot_Button})
        EXPECT_TRUE(button->get_sensitive());
    // The degree is still 3, which reaches only 0, 3, 6 and 9. The buttons are usable all the same
    // because least squares was switched off above.
    EXPECT_EQ(window.Status_Label->get_text(), "Not a complete cycle");
}

TEST_F(Cycle_Window, TheOptionsAndTheHistoryOutliveTheWindow) {
    Cycle_Dialog_Record& window = Open();
    window.Difference_Check->set_active(true);
    window.Fifth_Entry->set_text("11/8");
    window.Apply_Button->clicked();
    window.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Cycle_Dialog_Pkg::Instance(), nullptr);
    Cycle_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Difference_Check->get_active());
    EXPECT_FALSE(again.Least_Squares_Check->get_active());
    // A new window starts from 3/2 again; the fifth used last is found only in the history.
    EXPECT_EQ(again.Fifth_Entry->get_text(), "3/2");
    EXPECT_EQ(Cycle_Dialog_Pkg::Fifth_History.front(), "11/8");
    // Opening it again while it is open presents the same window.
    Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item("Analyse", "Show c_ycle...");
    item->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Cycle_Dialog_Pkg::Instance(), &again);
}

TEST_F(Cycle_Window, AFifthTypedMovesTheDegreeAndGreysThePlotWhileItIsNoPitchAndApplyRunsIt) {
    Cycle_Dialog_Record& window = Open();  // 12 equal steps of 100 cents
    ASSERT_TRUE(X_Input::Focus(window));
    // The typed keys go to whichever widget has the focus, so the fifth entry must have it before
    // any key is sent.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Fifth_Entry->has_focus(); }));
    // A text that is no pitch greys the cycle plot and leaves the degree.
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("x");
    // Key events arrive through the server some time after they are sent, so these results are
    // waited for instead of being checked at once.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !window.Cycle_Plot_Button->get_sensitive(); }));
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 7);
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("400.0");
    // 400 cents are 4 steps of 100: a degree that shares a factor with 12.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return window.Degree_Spin->get_value_as_int() == 4; }))
        << window.Degree_Spin->get_value_as_int();
    EXPECT_EQ(window.Status_Label->get_text().raw(), "Not a complete cycle");
    EXPECT_TRUE(window.Cycle_Plot_Button->get_sensitive());
    X_Input::Click(*window.Apply_Button);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }));
    // The fifth is passed on exactly as typed, 400.0, not rewritten with the five decimals that
    // Get produces.
    EXPECT_EQ(queued, (std::vector<std::string>{"400.0", "4"}));
    EXPECT_EQ(lines, std::vector<std::string>{"show/cents cycle"});
    // After Apply the focus returns to the fifth, so another one can be typed straight away.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return window.Fifth_Entry->has_focus(); }));
    X_Input::Rest_Pointer();
}

}  // namespace
