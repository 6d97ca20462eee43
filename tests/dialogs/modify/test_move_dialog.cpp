// The "Move" dialog: the line of each mode (one table), the scale-pitch preview, the degree's
// range in each mode and after commands, which mode changes empty the entry, and the interval
// history that takes every applied text for the next window.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/move_dialog.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Move_Dialog_Pkg::Move_Dialog;
using Move_Dialog_Pkg::Move_Dialog_Record;

class Move_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Move_Dialog_Pkg::Interval_History.clear();
        Just_Major();
    }
    void Just_Major() { Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}); }
    Move_Dialog_Record& Open() { return Open_From_Menu("Modify", "M_ove...", Move_Dialog); }
    static std::pair<double, double> Range(Gtk::SpinButton& spin) {
        double lower = 0, upper = 0;
        spin.get_range(lower, upper);
        return {lower, upper};
    }
};

TEST_F(Move_Dialog_Window, EachModeSendsItsLine) {
    Move_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Move");
    EXPECT_EQ(dialog.Help_Subject(), "MOVE");
    EXPECT_TRUE(dialog.Interval_Radio->get_active());
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 1);
    EXPECT_EQ(Range(*dialog.Degree_Spin), std::make_pair(0.0, 7.0));
    EXPECT_FALSE(dialog.Scale_Spin->get_sensitive());
    EXPECT_EQ(dialog.Interval_Entry->get_tooltip_text(), "Enter interval to move by, or new octave");

    struct Case {
        Gtk::RadioButton* mode;
        const char* interval;  // typed after the mode is chosen; nullptr: left as the mode shows it
        int degree;
        int scale;
        const char* line;  // nullptr: nothing is sent
        const char* shown;  // the entry's text before Apply
        const char* interval_label;
        const char* degree_label;
        bool entry_sensitive;
    };
    const Case cases[] = {
        {dialog.Interval_Radio, "3/2", 1, 1, "move 3/2 1", "3/2", "Int_erval:", "First _degree:", true},
        {dialog.Octave_Radio, "2/1", 1, 1, "move/absolute 2/1 1", "2/1", "_New octave:", "First _degree:", true},
        {dialog.Scale_Pitch_Radio, nullptr, 4, 1, "move/key 4", "2/3", "Int_erval:", "To _degree:", false},
        {dialog.Least_Squares_Radio, nullptr, 1, 2, "move/match 2 1", "", "Int_erval:", "First _degree:", false},
        {dialog.Minimax_Radio, nullptr, 3, 2, "move/minimax 2 3", "", "Int_erval:", "First _degree:", false},
        {dialog.Interval_Radio, "", 1, 1, nullptr, "", "Int_erval:", "First _degree:", true},
        {dialog.Octave_Radio, "", 2, 1, nullptr, "", "_New octave:", "First _degree:", true},
        {dialog.Interval_Radio, "-50.0", 0, 1, "move -50.0 0", "-50.0", "Int_erval:", "First _degree:", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode->get_label()) + " " + std::to_string(c.degree));
        Just_Major();
        c.mode->set_active(true);
        Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, c.scale);
        dialog.Degree_Spin->set_value(c.degree);
        if (c.interval != nullptr) dialog.Interval_Entry->set_text(c.interval);
        EXPECT_EQ(dialog.Interval_Entry->get_text(), c.shown);
        EXPECT_EQ(dialog.Interval_Label->get_label(), c.interval_label);
        EXPECT_EQ(dialog.Degree_Label->get_label(), c.degree_label);
        EXPECT_EQ(dialog.Interval_Entry->get_sensitive(), c.entry_sensitive);
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        EXPECT_EQ(Move_Dialog(), &dialog);
    }

    // The lines do what they say: OK moves the just major scale by 3/2 from degree 1 and closes.
    Just_Major();
    dialog.Interval_Radio->set_active(true);
    dialog.Degree_Spin->set_value(1);
    dialog.Interval_Entry->set_text("3/2");
    dialog.Ok_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Current_Scale(), "1/1 27/16 15/8 2/1 9/4 5/2 45/16 3/1");
    EXPECT_EQ(Move_Dialog(), nullptr);
}

// Keys only: a scale number typed into the chooser and Apply pressed by its mnemonic, the focus
// staying in the chooser, send the number typed (not the one shown before), as a click on Apply
// does.
TEST_F(Move_Dialog_Window, ANumberTypedAndAppliedByItsMnemonicIsTheOneSent) {
    Type("copy 0 3");
    Forget();
    Move_Dialog_Record& dialog = Open();
    ASSERT_TRUE(X_Input::Wait_For_Window("Move"));
    ASSERT_TRUE(X_Input::Focus(dialog));
    X_Input::Click(*dialog.Least_Squares_Radio);
    Gtk::SpinButton& number = Scale_Spin_Pkg::Get_Spin_Button(*dialog.Scale_Spin);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return number.has_focus(); }, 2000));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("3");
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    X_Input::Rest_Pointer();
    EXPECT_EQ(lines, std::vector<std::string>{"move/match 3 1"});
    EXPECT_EQ(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin), 3);
    EXPECT_EQ(Move_Dialog(), &dialog);
}

TEST_F(Move_Dialog_Window, TheScalePitchPreviewFollowsTheDegreeAndTheScale) {
    Move_Dialog_Record& dialog = Open();
    dialog.Interval_Entry->set_text("3/2");
    dialog.Scale_Pitch_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "8/9");  // degree 1
    EXPECT_EQ(Range(*dialog.Degree_Spin), std::make_pair(-100000.0, 100000.0));
    EXPECT_EQ(dialog.Degree_Spin->get_tooltip_text(), "Shift the current scale so this degree becomes 1/1");
    // Below 0 and beyond the scale, whole periods are added.
    dialog.Degree_Spin->set_value(-1);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "16/15");
    dialog.Degree_Spin->set_value(11);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "1/3");
    // A degree that no pitch holds leaves the preview empty; the command judges the degree.
    dialog.Degree_Spin->set_value(100000);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    // A pitch in cents shows in cents.
    dialog.Degree_Spin->set_value(2);
    Type("equaltemp 12");
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "-200.000");

    // Leaving scale-pitch mode with a degree below 0 takes degree 1, within 0 .. the note count.
    dialog.Degree_Spin->set_value(-5);
    dialog.Interval_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 1);
    EXPECT_EQ(Range(*dialog.Degree_Spin), std::make_pair(0.0, 12.0));
    EXPECT_EQ(dialog.Degree_Spin->get_tooltip_text(), "Only operate on this scale degree and higher ones");
    dialog.Scale_Pitch_Radio->set_active(true);
    dialog.Degree_Spin->set_value(40);
    dialog.Octave_Radio->set_active(true);
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 12);
}

TEST_F(Move_Dialog_Window, AMatchModeRaisesTheDegreeToOneAndOnlyTheScaleModesEmptyTheEntry) {
    Move_Dialog_Record& dialog = Open();
    dialog.Degree_Spin->set_value(0);
    dialog.Interval_Entry->set_text("5/4");
    dialog.Octave_Radio->set_active(true);  // interval and octave share the text
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "5/4");
    dialog.Interval_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "5/4");

    dialog.Least_Squares_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 1);
    EXPECT_EQ(Range(*dialog.Degree_Spin), std::make_pair(1.0, 7.0));
    EXPECT_TRUE(dialog.Scale_Spin->get_sensitive());
    dialog.Minimax_Radio->set_active(true);
    EXPECT_EQ(Range(*dialog.Degree_Spin).first, 1.0);
    dialog.Interval_Entry->set_text("typed");
    dialog.Interval_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_EQ(Range(*dialog.Degree_Spin).first, 0.0);
    EXPECT_FALSE(dialog.Scale_Spin->get_sensitive());

    // The scale number's label tells the size of the memory chosen.
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 0);
    auto* size = dynamic_cast<Gtk::Label*>(dialog.Scale_Spin->get_children().at(1));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->get_text(), "size: 7 tones");
}

TEST_F(Move_Dialog_Window, TheDegreeRangeFollowsTheScaleAfterEveryCommand) {
    Move_Dialog_Record& dialog = Open();
    dialog.Degree_Spin->set_value(7);
    Type("equaltemp 5");
    EXPECT_EQ(Range(*dialog.Degree_Spin), std::make_pair(0.0, 5.0));
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 5);
    Make_Scale({});
    EXPECT_EQ(Range(*dialog.Degree_Spin), std::make_pair(0.0, 1.0));
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 1);
}

TEST_F(Move_Dialog_Window, EveryAppliedIntervalJoinsTheHistoryForTheNextWindow) {
    Move_Dialog_Record& dialog = Open();
    const Hist_Combo_Pkg::History defaults{"2/1", "3/1", "4/1", "5/1", "6/1", "$0", ""};
    EXPECT_EQ(Combo_Texts(*dialog.Interval_Combo), defaults);
    dialog.Interval_Entry->set_text("nonsense");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"move nonsense 1"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    dialog.Octave_Radio->set_active(true);
    dialog.Interval_Entry->set_text("3/1");  // a default: it stays where it is
    dialog.Apply_Button->clicked();
    dialog.Scale_Pitch_Radio->set_active(true);  // sends no interval
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Move_Dialog_Pkg::Interval_History.front(), "nonsense");
    EXPECT_EQ(Move_Dialog_Pkg::Interval_History.size(), defaults.size() + 1);
    EXPECT_EQ(Combo_Texts(*dialog.Interval_Combo), defaults) << "the open drop-down stays as built";
    dialog.Cancel_Button->clicked();
    EXPECT_EQ(Combo_Texts(*Open().Interval_Combo).front(), "nonsense");
}

}  // namespace
