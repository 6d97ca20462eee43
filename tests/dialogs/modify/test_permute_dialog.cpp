// The "Permute Scale Intervals" dialog: its rows and first contents, the line of each button, the
// step listing that follows a successful permutation only, "Show _Attributes" alone, and the
// check's state kept at the last permutation click.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/permute_dialog.hpp"

namespace {

using Permute_Dialog_Pkg::Permute_Dialog;
using Permute_Dialog_Pkg::Permute_Dialog_Record;
using Lines = std::vector<std::string>;

// Show_Steps belongs to the package and outlives the window, so it is set back before each test;
// otherwise the check could open in the state a former test left.
class Permute_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Permute_Dialog_Pkg::Show_Steps = false;
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Permute_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Permute...", Permute_Dialog); }
    // Gives just the lines of this one click: older ones are dropped first, and pending events are
    // run before the record is read. The result is a copy, so a later call does not change it.
    Lines After(Gtk::Button& button) {
        Forget();
        button.clicked();
        Gui_Test::Pump();
        return lines;
    }
};

TEST_F(Permute_Dialog_Window, OpensOnceWithTheCloseRowAndShowsOnScreen) {
    Permute_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Permute Scale Intervals");
    EXPECT_EQ(dialog.Help_Subject(), "PERMUTE");
    // The row has Close in place of OK, Apply and Cancel, and these two members stay null, so code
    // shared with other dialogs must not click them blindly.
    EXPECT_EQ(dialog.Ok_Button, nullptr);
    EXPECT_EQ(dialog.Apply_Button, nullptr);
    EXPECT_TRUE(dialog.Close_Button->get_can_default());
    // Close is the window's default; the toolkit shows a focused button as the default while it
    // has the focus, so the default widget is asked, not has_default().
    EXPECT_EQ(dialog.get_default_widget(), static_cast<Gtk::Widget*>(dialog.Close_Button));
    ASSERT_NE(dialog.Stop_Button, nullptr);
    EXPECT_EQ(dialog.Stop_Button->get_tooltip_text(), "Stop evaluating more permutations");
    EXPECT_FALSE(dialog.Show_Steps_Check->get_active());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "permute_dialog.png").string()));
    // A second choice from the menu gives the window already open, not another one.
    EXPECT_EQ(&Open(), &dialog);
    dialog.Close_Button->clicked();
    EXPECT_EQ(Permute_Dialog(), nullptr);
}

TEST_F(Permute_Dialog_Window, EachButtonSendsItsLineAndTheStepsFollowWhenAsked) {
    Permute_Dialog_Record& dialog = Open();
    // No scale is made between the clicks: each button permutes what the one before it left, with
    // all five run first without the steps and then with them.
    const std::pair<Gtk::Button* Permute_Dialog_Record::*, const char*> buttons[] = {
        {&Permute_Dialog_Record::Next_Button, "permute 1"},
        {&Permute_Dialog_Record::Previous_Button, "permute -1"},
        {&Permute_Dialog_Record::Random_Button, "permute/random"},
        {&Permute_Dialog_Record::Min_Attribute_Button, "permute/attribute"},
        {&Permute_Dialog_Record::Egalize_Button, "permute/egalize"},
    };
    for (const bool steps : {false, true}) {
        dialog.Show_Steps_Check->set_active(steps);
        for (const auto& [button, line] : buttons) {
            SCOPED_TRACE(std::string(line) + (steps ? " with the steps" : ""));
            const Lines sent = After(*(dialog.*button));
            EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
            // The order counts: the listing comes after the permutation, so it shows the new
            // intervals.
            EXPECT_EQ(sent, (steps ? Lines{line, "show/interval/line"} : Lines{line}));
        }
    }
    // The check is still on from the second pass, which is what makes the single line here
    // telling.
    EXPECT_EQ(After(*dialog.Attributes_Button), (Lines{"show/attribute scale"})) << "never the steps";
    EXPECT_EQ(Permute_Dialog(), &dialog);
}

TEST_F(Permute_Dialog_Window, AFailedPermutationListsNoSteps) {
    Permute_Dialog_Record& dialog = Open();
    dialog.Show_Steps_Check->set_active(true);
    // A passing permutation first shows that the listing is on, so its absence below can only come
    // from the failure.
    EXPECT_EQ(After(*dialog.Egalize_Button), (Lines{"permute/egalize", "show/interval/line"}));
    // An empty scale has nothing to permute.
    Type("clear");
    Forget();
    for (Gtk::Button* button : {dialog.Next_Button, dialog.Random_Button}) {
        // The one line is the permutation itself, sent and refused; a second would be the listing.
        EXPECT_EQ(After(*button).size(), 1u);
        EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    }
}

TEST_F(Permute_Dialog_Window, TheCheckComesBackAsAtTheLastClick) {
    Permute_Dialog_Record* dialog = &Open();
    dialog->Show_Steps_Check->set_active(true);
    dialog->Close_Button->clicked();
    // The check was on when the window closed, but no permutation was clicked, so the stored state
    // is still false.
    EXPECT_FALSE(Open().Show_Steps_Check->get_active()) << "a change without a click is not kept";

    // The old pointer belongs to the closed window; the accessor gives the one just opened.
    dialog = Permute_Dialog();
    dialog->Show_Steps_Check->set_active(true);
    // This click stores the check as on. Turning it off afterwards without a click leaves the
    // stored state alone, so the next window opens with it on.
    After(*dialog->Next_Button);
    dialog->Show_Steps_Check->set_active(false);
    dialog->Close_Button->clicked();
    EXPECT_TRUE(Open().Show_Steps_Check->get_active());
    EXPECT_TRUE(Permute_Dialog_Pkg::Show_Steps);
}

}  // namespace
