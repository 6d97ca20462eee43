// The "Interval Approximation" dialog: the lines of each method for OK, Apply and the single
// iteration (permutation always once), the stored method and maximum difference, refused and
// empty differences, the locations sequence under a temporary tolerance, the action buttons
// greyed for an empty consonance scale, the history defaults, and the window on screen.
#include "dialogs/approximate/approx_ls_dialog.hpp"
#include "dialogs/dialog_session.hpp"

namespace {

using Approx_Ls_Dialog_Pkg::Approx_Ls_Dialog;
using Approx_Ls_Dialog_Pkg::Approx_Ls_Dialog_Record;
using Arguments_List = std::vector<Window_Registry::Arguments>;

// The dialog keeps its method, maximum difference and history in package variables that outlive
// the window. One test relies on this when it reopens the dialog, and SetUp resets them so that no
// test sees the choices of another.
class Approx_Ls_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // An empty history is what makes the next window fill in its default entries.
        Approx_Ls_Dialog_Pkg::Max_Diff_History.clear();
        // Three flags hold four methods: with all of them false the dialog opens on least squares,
        // as the first test checks.
        Approx_Ls_Dialog_Pkg::Permutation = Approx_Ls_Dialog_Pkg::Minimax = Approx_Ls_Dialog_Pkg::Octave_Extension = false;
        // The value is stored in octaves and shown in cents: 1200 / 120 gives the "10.0000"
        // expected in the entry.
        Approx_Ls_Dialog_Pkg::Max_Diff = 1.0 / 120.0;
    }
    Approx_Ls_Dialog_Record& Open() { return Open_From_Menu("Approximate", "I_nterval approximation...", Approx_Ls_Dialog); }
    // Puts a six-note scale in memory 3 by way of the current scale, which keeps the same notes.
    // Forget then drops the lines of this preparation, so the tests compare only what the dialog
    // sends.
    void Fill_Scale_3() {
        Make_Scale({"6/5", "5/4", "4/3", "3/2", "5/3", "2/1"});
        Type("copy 0 3");
        Forget();
    }
};

TEST_F(Approx_Ls_Dialog_Window, EachMethodSendsItsLines) {
    Fill_Scale_3();
    Approx_Ls_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Interval Approximation");
    EXPECT_EQ(dialog.Help_Subject(), "APPROXIMATE/LEASTSQUARE\nAPPROXIMATE/MINIMAX\nAPPROXIMATE/INTERVALS\nPERMUTE/INTERVALS");
    EXPECT_TRUE(dialog.Least_Squares_Radio->get_active());
    EXPECT_EQ(dialog.Max_Diff_Entry->get_text(), "10.0000");
    // Recorded without being run, so the scale in memory 3 stays the same for all the methods.
    Callback_Support::Record_Commands(&lines, false);
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Selector, 3);
    // The line of the single iteration and the line of Apply for one method.
    struct Case {
        Gtk::RadioButton* method;
        const char* single;
        const char* iterated;
    };
    // Comparison is exact, including the two blanks before the scale number. The permutation row
    // has the same text twice, since that method is not wrapped in iterate/while.
    const Case cases[] = {
        {dialog.Least_Squares_Radio, "approximate/leastsquare  3 10.0000", "iterate/while \"approximate/leastsquare  3 10.0000\""},
        {dialog.Minimax_Radio, "approximate/minimax  3 10.0000", "iterate/while \"approximate/minimax  3 10.0000\""},
        {dialog.Octave_Radio, "approximate/intervals  3 10.0000", "iterate/while \"approximate/intervals  3 10.0000\""},
        {dialog.Permutation_Radio, "permute/intervals  3 10.0000", "permute/intervals  3 10.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method->get_label());
        c.method->set_active(true);
        Forget();
        dialog.Single_Button->clicked();
        dialog.Apply_Button->clicked();
        // The order follows the clicks: Single_Button first, then Apply_Button. Neither closes the
        // window, which lets the loop go on with the same record.
        EXPECT_EQ(lines, (std::vector<std::string>{c.single, c.iterated}));
    }
    // Permutation was the last row, and its clicks stored the method while the window stayed open.
    EXPECT_TRUE(Approx_Ls_Dialog_Pkg::Permutation);
    // OK sends the iterated line and closes; the method is kept for the next window.
    Forget();
    dialog.Minimax_Radio->set_active(true);
    // A ratio is accepted as well as cents. The line and the history keep the text as typed, while
    // the stored value is shown in cents on reopening: 1200 * log2(3/2) = 701.9550.
    dialog.Max_Diff_Entry->set_text("3/2");
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"iterate/while \"approximate/minimax  3 3/2\""}));
    // The window is gone only after the events have been pumped, so Open below builds a new one
    // from the package variables.
    EXPECT_EQ(Approx_Ls_Dialog(), nullptr);
    Approx_Ls_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Minimax_Radio->get_active());
    EXPECT_EQ(again.Max_Diff_Entry->get_text(), "701.9550");
    EXPECT_EQ(Approx_Ls_Dialog_Pkg::Max_Diff_History.front(), "3/2");
}

TEST_F(Approx_Ls_Dialog_Window, EmptyOrUnreadableDifferencesSendNothing) {
    Approx_Ls_Dialog_Record& dialog = Open();
    Callback_Support::Record_Commands(&lines, false);
    const Hist_Combo_Pkg::History before = Approx_Ls_Dialog_Pkg::Max_Diff_History;
    // An empty entry is no error: Apply and Show Locations both do nothing, and no box appears.
    dialog.Max_Diff_Entry->set_text("");
    dialog.Apply_Button->clicked();
    dialog.Locations_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(boxes.empty());
    // Chosen before the refused Apply, to show the order of the steps: the method is stored first,
    // then the difference is read. A text that does not read therefore leaves Max_Diff and the
    // history alone but not the method.
    dialog.Octave_Radio->set_active(true);
    dialog.Max_Diff_Entry->set_text("abc");
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(lines.empty());
    // ASSERT rather than EXPECT, because the next line indexes the first box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "abc: illegal pitch value");
    EXPECT_TRUE(Approx_Ls_Dialog_Pkg::Octave_Extension) << "the method is stored all the same";
    EXPECT_DOUBLE_EQ(Approx_Ls_Dialog_Pkg::Max_Diff, 1.0 / 120.0);
    EXPECT_EQ(Approx_Ls_Dialog_Pkg::Max_Diff_History, before);
}

TEST_F(Approx_Ls_Dialog_Window, ShowLocationsListsUnderATemporaryTolerance) {
    Fill_Scale_3();
    // The current scale now differs from memory 3, so the locations are looked up between two
    // different scales. This test runs its commands instead of only recording them.
    Type("equaltemp 12");
    Forget();
    Approx_Ls_Dialog_Record& dialog = Open();
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Selector, 3);
    const Hist_Combo_Pkg::History before = Approx_Ls_Dialog_Pkg::Max_Diff_History;
    Forget();
    dialog.Locations_Button->clicked();
    Gui_Test::Pump();
    // The push and pop enclose the listing, so the tolerance set for it does not outlast the
    // click.
    EXPECT_EQ(lines, (std::vector<std::string>{"push/tolerance", "set tolerance 0.200000", "show/subset/scale locations 3",
                                               "pop/tolerance"}));
    // Unlike OK and Apply, this button leaves the maximum difference out of the history.
    EXPECT_EQ(Approx_Ls_Dialog_Pkg::Max_Diff_History, before);
    // On an empty current scale: nothing.
    Type("clear");
    // Drops the "clear" line itself, which would otherwise be taken for output of the button.
    Forget();
    dialog.Locations_Button->clicked();
    EXPECT_TRUE(lines.empty());
}

TEST_F(Approx_Ls_Dialog_Window, AnEmptyConsonanceScaleGreysTheActions) {
    Fill_Scale_3();
    Approx_Ls_Dialog_Record& dialog = Open();
    // Stands in for the input window and collects the arguments of each call, so the button can be
    // tested without opening that window.
    Arguments_List& input = Fake_Window("Input_Dialog_Pkg");
    // Reads the buttons afresh at each call, in the order OK, Apply, Single.
    auto sensitive = [&dialog] {
        return std::vector<bool>{dialog.Ok_Button->get_sensitive(), dialog.Apply_Button->get_sensitive(),
                                 dialog.Single_Button->get_sensitive()};
    };
    EXPECT_EQ(sensitive(), (std::vector<bool>{false, false, false}));  // memory 1 is empty
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Selector, 3);
    EXPECT_EQ(sensitive(), (std::vector<bool>{true, true, true}));
    // Goes back to the empty memory 1 first. The copy then fills the scale that is already
    // selected, so the buttons can only change through the refresh and not through a new
    // selection.
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Selector, 1);
    Type("copy 0 1");
    EXPECT_EQ(sensitive(), (std::vector<bool>{true, true, true})) << "the refresh after the command";
    dialog.Input_Button->clicked();
    // The first argument is the number of the scale selected in this dialog.
    EXPECT_EQ(input, (Arguments_List{{"1", "true"}}));
}

TEST_F(Approx_Ls_Dialog_Window, TheHistoryStartsWithTheDefaults) {
    // Must come before Open: the value in force at opening heads the list, ahead of the fixed ones
    // in ascending order and a blank last entry.
    Type("set maxdiff 7.5");
    Approx_Ls_Dialog_Record& dialog = Open();
    EXPECT_EQ(Combo_Texts(*dialog.Max_Diff_Combo),
              (std::vector<std::string>{"7.5000", "2.0000", "5.0000", "6.0000", "10.0000", "15.0000", "16.0000", "20.0000",
                                        "24.0000", ""}));
}

TEST_F(Approx_Ls_Dialog_Window, ShowsOnScreen) {
    Approx_Ls_Dialog_Record& dialog = Open();
    // Opens with no scale prepared, so the picture shows the window in its plain opening state.
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "approx_ls_dialog.png").string()));
}

}  // namespace
