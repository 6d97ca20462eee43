// The "Find Superparticular Divisions" window: its first contents, the one line of each option
// (the prime limit before the minimum size), an empty ratio, the restriction entries greyed in
// even mode, the count's bounds, and the count and option a new window starts with.
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/divide_dialog.hpp"

namespace {

using Divide_Dialog_Pkg::Divide_Dialog;
using Divide_Dialog_Pkg::Divide_Dialog_Record;
using Lines = std::vector<std::string>;

// Last_Count and Most_Even belong to the dialog's callbacks, not to a window, so a value stored by
// one test would otherwise show in the first window of the next. SetUp puts both back after the
// session's own set-up, which is why a test can rely on a count of 2 and the option for all
// divisions.
class Divide_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Divide_Dialog_Pkg::Callbacks::Most_Even = false;
        Divide_Dialog_Pkg::Callbacks::Last_Count = 2.0;
    }
    // While the window is open this gives the same record again; after a close it gives a new one,
    // so a reference taken before the close must not be used afterwards.
    Divide_Dialog_Record& Open() { return Open_From_Menu("Tools", "Superparticular _division...", Divide_Dialog); }
    // Forget comes first, so the result holds only what this click sent, and an empty list means
    // that nothing was sent. The lines are returned as a copy, which a later Forget does not
    // change.
    Lines Calculate(Divide_Dialog_Record& dialog) {
        Forget();
        dialog.Calculate_Button->clicked();
        Gui_Test::Pump();
        return lines;
    }
};

TEST_F(Divide_Dialog_Window, OpensOnceWithItsFirstContentsAndShowsOnScreen) {
    Divide_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Find Superparticular Divisions");
    EXPECT_EQ(dialog.Help_Subject(), "DIVIDE");
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    ASSERT_NE(dialog.Close_Button, nullptr);
    ASSERT_NE(dialog.Stop_Button, nullptr);
    EXPECT_EQ(dialog.Stop_Button->get_tooltip_text(), "Stop displaying more results");
    EXPECT_EQ(dialog.Count_Spin->get_value_as_int(), 2);
    EXPECT_EQ(dialog.Ratio_Entry->get_text(), "");
    EXPECT_EQ(dialog.Minimum_Entry->get_text(), "");
    EXPECT_EQ(dialog.Prime_Limit_Entry->get_text(), "");
    EXPECT_FALSE(dialog.Even_Radio->get_active());
    EXPECT_TRUE(dialog.Minimum_Entry->get_sensitive());
    EXPECT_TRUE(dialog.Prime_Limit_Entry->get_sensitive());
    EXPECT_TRUE(dialog.Ratio_Entry->has_focus());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "divide_dialog.png").string()));
    EXPECT_EQ(&Open(), &dialog);
}

TEST_F(Divide_Dialog_Window, EachOptionSendsItsOneLine) {
    Divide_Dialog_Record& dialog = Open();
    struct Case {
        bool even;
        const char* minimum;
        const char* prime_limit;
        const char* sent;
    };
    // Rows one and two fill in both restrictions: even mode sends neither 50.0 nor 7, and without
    // it the limit 7 goes out while 50.0 is dropped. The minimum is sent only once the limit is
    // empty, as in row three.
    const Case cases[] = {
        {true, "50.0", "7", "divide/egalize 3/2 4"},
        {false, "50.0", "7", "divide/super_limit 3/2 4 7"},
        {false, "50.0", "", "divide 3/2 4 50.0"},
        {false, "", "", "divide 3/2 4"},
    };
    // One window serves all the rows, so each row writes every field. Without the empty limit of
    // row three, the 7 of row two would remain and super_limit would be sent again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        (c.even ? dialog.Even_Radio : dialog.All_Radio)->set_active(true);
        dialog.Ratio_Entry->set_text("3/2");
        dialog.Count_Spin->set_value(4);
        dialog.Minimum_Entry->set_text(c.minimum);
        dialog.Prime_Limit_Entry->set_text(c.prime_limit);
        EXPECT_EQ(Calculate(dialog), (Lines{c.sent}));
        // The line must also be accepted as a command, not just have the right text.
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        EXPECT_EQ(Divide_Dialog(), &dialog) << "the window stays open";
    }
}

TEST_F(Divide_Dialog_Window, EvenModeGreysTheRestrictions) {
    Divide_Dialog_Record& dialog = Open();
    dialog.Even_Radio->set_active(true);
    EXPECT_FALSE(dialog.Minimum_Entry->get_sensitive());
    EXPECT_FALSE(dialog.Prime_Limit_Entry->get_sensitive());
    dialog.All_Radio->set_active(true);
    EXPECT_TRUE(dialog.Minimum_Entry->get_sensitive());
    EXPECT_TRUE(dialog.Prime_Limit_Entry->get_sensitive());
}

TEST_F(Divide_Dialog_Window, TheCountStaysWithinItsBounds) {
    Divide_Dialog_Record& dialog = Open();
    // The spin button moves a value outside its range to the nearest bound: 1 becomes 2, and ten
    // above the largest scale size becomes that size.
    dialog.Count_Spin->set_value(1);
    EXPECT_EQ(dialog.Count_Spin->get_value_as_int(), 2);
    dialog.Count_Spin->set_value(Scale_Desktop::Max_Scale_Size() + 10.0);
    EXPECT_EQ(dialog.Count_Spin->get_value_as_int(), Scale_Desktop::Max_Scale_Size());
}

// By a user's hands: the ratio and a count typed, Calculate pressed by its mnemonic (Alt+A) with
// the focus still in the count. Calculate first gives the ratio the focus, so the count takes
// its typed value: the next window starts with that count.
TEST_F(Divide_Dialog_Window, ACountTypedBeforeCalculateByItsKeyStartsTheNextWindow) {
    Divide_Dialog_Record& dialog = Click_Menu("Tools", "Superparticular _division...", Divide_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Type_Over(*dialog.Ratio_Entry, "3/2"));
    ASSERT_TRUE(Type_Over(*dialog.Count_Spin, "4"));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Alt_L});
    // Key events arrive through the X server some time after the tap, hence the wait. It relies on
    // no line having been recorded earlier in the test.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000)) << Status();
    EXPECT_EQ(lines, Lines{"divide 3/2 4"});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return dialog.Ratio_Entry->has_focus(); }, 1000));
    EXPECT_EQ(Divide_Dialog_Pkg::Callbacks::Last_Count, 4.0);
    dialog.Close_Button->clicked();
    EXPECT_EQ(Open().Count_Spin->get_value_as_int(), 4);
    X_Input::Rest_Pointer();
}

TEST_F(Divide_Dialog_Window, TheCountAndOptionOfTheLastCalculationSurviveClosing) {
    // A pointer, because it is set anew after each close.
    Divide_Dialog_Record* dialog = &Open();
    dialog->Ratio_Entry->set_text("5/4");
    dialog->Count_Spin->set_value(5);
    dialog->Even_Radio->set_active(true);
    EXPECT_EQ(Calculate(*dialog), (Lines{"divide/egalize 5/4 5"}));
    dialog->Close_Button->clicked();
    EXPECT_EQ(Divide_Dialog(), nullptr);

    dialog = &Open();
    EXPECT_EQ(dialog->Count_Spin->get_value_as_int(), 5);
    EXPECT_TRUE(dialog->Even_Radio->get_active());
    // The restored option must grey the entries of a new window too, with no click on the radio
    // button.
    EXPECT_FALSE(dialog->Minimum_Entry->get_sensitive());
    EXPECT_FALSE(dialog->Prime_Limit_Entry->get_sensitive());
    EXPECT_EQ(dialog->Ratio_Entry->get_text(), "");

    // An empty ratio sends nothing and keeps neither the count nor the option.
    dialog->Count_Spin->set_value(7);
    // The ratio is still empty from the reopening, so this calculation stores nothing: the next
    // window shows 5 and even mode, not 7 and all divisions.
    dialog->All_Radio->set_active(true);
    EXPECT_EQ(Calculate(*dialog), Lines{});
    dialog->Close_Button->clicked();
    dialog = &Open();
    EXPECT_EQ(dialog->Count_Spin->get_value_as_int(), 5);
    EXPECT_TRUE(dialog->Even_Radio->get_active());
}

}  // namespace
