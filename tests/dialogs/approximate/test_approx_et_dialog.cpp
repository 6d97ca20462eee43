// The "Approximate by Equal Temperament" dialog: the labels that follow the division and its
// notation systems (the tritave case, the prefix setting), the generator buttons greyed at 1, the
// lines of every button, Fit All Keys setting the division back, Get From Scale, and the window
// on screen.
#include "dialogs/approximate/approx_et_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "settings/orvel_ini.hpp"

namespace {

using Approx_Et_Dialog_Pkg::Approx_Et_Dialog;
using Approx_Et_Dialog_Pkg::Approx_Et_Dialog_Record;

// Each test opens the dialog through its menu entry and reads the widgets from the record that
// comes back. Button texts go through Label_Of, because the tests need the label inside the
// button's box, mnemonic underscores included.
class Approx_Et_Dialog_Window : public Dialog_Session {
protected:
    Approx_Et_Dialog_Record& Open() { return Open_From_Menu("Approximate", "E_T approximation...", Approx_Et_Dialog); }
    // Walks the children of the button's inner box and returns the text of the first one that is a
    // Gtk::Label, skipping other kinds of widget. The text is the raw label, so expected strings
    // must keep the underscore, as in "_Show Scale in E12".
    static std::string Label_Of(Gtk::Button& button) {
        Gtk::Box* inner = Calc_Button_Pkg::Inner_Box(button);
        for (Gtk::Widget* part : inner->get_children())
            if (auto* text = dynamic_cast<Gtk::Label*>(part)) return text->get_label().raw();
        // A box without a label gives an empty text, so comparing it with a literal caption fails
        // in the normal way instead of dereferencing null.
        return {};
    }
};

TEST_F(Approx_Et_Dialog_Window, TheLabelsFollowTheDivision) {
    // The scale is made before the dialog opens, since the spin button is expected to start at the
    // division of the current scale, here 12.
    Type("equaltemp 12");
    Approx_Et_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Approximate by Equal Temperament");
    EXPECT_EQ(dialog.Division_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "%n");
    EXPECT_EQ(Label_Of(*dialog.Fit_Mode_Button), "Fit to _Mode of 12-tET");
    EXPECT_EQ(Label_Of(*dialog.Fit_Keys_Button), "Fit All _Keys to Mode of 12-tET");
    EXPECT_EQ(Label_Of(*dialog.Fit_All_Button), "Fit to _All Modes until 12-tET");
    EXPECT_EQ(Label_Of(*dialog.Modes_Button), "S_how Modes of 12-tET");
    EXPECT_EQ(Label_Of(*dialog.Difference_Button), "Sho_w Difference with 12-tET");
    EXPECT_EQ(Label_Of(*dialog.Notation_Button), "Set N_otation to E12");
    EXPECT_EQ(Label_Of(*dialog.Show_E_Button), "_Show Scale in E12");
    EXPECT_TRUE(dialog.Generators_Button->get_sensitive());

    // Changing the value alone must rewrite the captions; no button is clicked in this test.
    dialog.Division_Spin->set_value(1);
    EXPECT_EQ(Label_Of(*dialog.Fit_Mode_Button), "Fit to _Mode of 1-tET");
    EXPECT_FALSE(dialog.Generators_Button->get_sensitive());
    EXPECT_FALSE(dialog.Best_Button->get_sensitive());

    // 13 steps of the tritave name their notes in BP and KL.
    dialog.Division_Spin->set_value(13);
    // Kept while the octave is still "%n". The text itself is not spelled out, because the test
    // only needs to see it come back once the octave entry no longer reads as a tritave.
    const std::string sa_13 = Label_Of(*dialog.Show_SA_Button);
    dialog.Octave_Entry->set_text("3/1");
    EXPECT_EQ(Label_Of(*dialog.Show_E_Button), "_Show Scale in BP");
    EXPECT_EQ(Label_Of(*dialog.Show_SA_Button), "_Show Scale in KL");
    EXPECT_EQ(Label_Of(*dialog.Notation_Button), "Set N_otation to BP");
    dialog.Octave_Entry->set_text("abc");  // no pitch: the codes of 13
    EXPECT_EQ(Label_Of(*dialog.Show_SA_Button), sa_13);
}

TEST_F(Approx_Et_Dialog_Window, APrefixOtherThanEOffersTheSaSystem) {
    // Each prefix gets a window of its own. The lower-case "e" is in the list, so the comparison
    // with "E" has to respect case.
    for (const char* prefix : {"LT", "SA", "e", ""}) {
        SCOPED_TRACE(prefix);
        // Written before Open, so the dialog is built under the prefix being tested.
        Orvel_Ini::Set_String("ET_Notation_Prefix", prefix);
        Approx_Et_Dialog_Record& dialog = Open();
        dialog.Division_Spin->set_value(22);
        // The first 15 characters are "_Show Scale in ", so substr(15) leaves just the name of the
        // notation system. A label shorter than that would make substr throw.
        EXPECT_EQ(Label_Of(*dialog.Notation_Button), "Set N_otation to " + Label_Of(*dialog.Show_SA_Button).substr(15));
        // Closing the window and pumping the events ends the pass, so that the next prefix does
        // not go on with this window.
        dialog.Close_Button->clicked();
        Gui_Test::Pump();
    }
}

TEST_F(Approx_Et_Dialog_Window, EachButtonSendsItsLines) {
    Type("equaltemp 12");
    Approx_Et_Dialog_Record& dialog = Open();
    // With false the lines are recorded but not run, so no row changes the scale or the notation
    // under the rows that follow.
    Callback_Support::Record_Commands(&lines, false);
    // One click: the button, the state of the consistent check box beforehand, and the exact lines
    // expected in order.
    struct Case {
        Gtk::Button* button;
        bool consistent;
        std::vector<std::string> lines;
    };
    // Where a button has two rows, the check box adds the "/consistent" qualifier and nothing
    // else. Show_E_Button wraps its notation change in push/attribute and pop/attribute, so the
    // user's own notation comes back after the listing; Notation_Button sends the bare "set
    // notation" because its change is meant to stay.
    const Case cases[] = {
        {dialog.Fit_Mode_Button, false, {"fit/mode 12"}},
        {dialog.Fit_All_Button, false, {"fit/all_mode 1 12"}},
        {dialog.Modes_Button, false, {"mode/all_show 12"}},
        {dialog.Difference_Button, false, {"show et_diff 12 %n"}},
        {dialog.Difference_Button, true, {"show/consistent et_diff 12 %n"}},
        {dialog.Deviations_Button, false, {"show/et_diff scale"}},
        {dialog.Interval_Deviations_Button, false, {"show/interval/et_diff scale"}},
        {dialog.Interval_Differences_Button, false, {"show/et_diff intervals 12"}},
        {dialog.Generators_Button, false, {"show generators 12 %n"}},
        {dialog.Generators_Button, true, {"show/consistent generators 12 %n"}},
        {dialog.Best_Button, false, {"show/best generators 12 %n"}},
        {dialog.Best_Button, true, {"show/consistent/best generators 12 %n"}},
        {dialog.Show_E_Button, false, {"push/attribute", "set notation E12", "show scale", "pop/attribute"}},
        {dialog.Notation_Button, false, {"set notation E12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        // Set in both directions for every row, so a row does not inherit the check box from the
        // one before. Forget comes after it, which leaves only the lines of the click to compare.
        dialog.Consistent_Check->set_active(c.consistent);
        Forget();
        c.button->clicked();
        EXPECT_EQ(lines, c.lines);
    }
    // 19 differs from the 12 notes of the scale. The last check can therefore tell a division that
    // was kept from one read again from the scale.
    dialog.Division_Spin->set_value(19);
    Forget();
    dialog.Fit_Keys_Button->clicked();
    // The fit is passed as one quoted argument, because iterate/inv_key takes a whole command to
    // repeat.
    EXPECT_EQ(lines, (std::vector<std::string>{"iterate/inv_key \"fit/mode 19\""}));
    EXPECT_EQ(dialog.Division_Spin->get_value_as_int(), 19);
}

TEST_F(Approx_Et_Dialog_Window, GetFromScaleFindsTheDivision) {
    Type("clear");
    Approx_Et_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Division_Spin->get_value_as_int(), 1) << "an empty scale";
    EXPECT_FALSE(dialog.Get_Button->get_sensitive());
    // Built while the dialog is open: the button has to become sensitive without the window being
    // reopened.
    Make_Scale({"200.0", "400.0", "600.0", "1200.0"});
    EXPECT_TRUE(dialog.Get_Button->get_sensitive());
    dialog.Get_Button->clicked();
    // The pitches are all multiples of 200 cents and the last one is 1200, so the division is 1200
    // / 200 = 6. It is not the number of notes, which is 4.
    EXPECT_EQ(dialog.Division_Spin->get_value_as_int(), 6);
    EXPECT_EQ(Label_Of(*dialog.Fit_Mode_Button), "Fit to _Mode of 6-tET");
    Type("clear");
    EXPECT_FALSE(dialog.Get_Button->get_sensitive()) << "the refresh after the command";
}

TEST_F(Approx_Et_Dialog_Window, ShowsOnScreen) {
    Type("equaltemp 12");
    Approx_Et_Dialog_Record& dialog = Open();
    // The picture goes into the test's work directory.
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "approx_et_dialog.png").string()));
}

}  // namespace
