// The "Stretch" dialog: the line of each mode, the match modes that ignore the greyed entry and
// leave the history alone, the history that takes only texts whose command reported no error,
// and the size label that follows a command changing the chosen memory.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/stretch_dialog.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Stretch_Dialog_Pkg::Stretch_Dialog;
using Stretch_Dialog_Pkg::Stretch_Dialog_Record;

// Each test opens the dialog from the menu on the same seven-note scale, sets its widgets, clicks
// a button and compares the command lines recorded since the last Forget(). The interval history
// lives outside the dialog, so it is emptied before each test and the next opening fills it with
// its defaults.
class Stretch_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Stretch_Dialog_Pkg::Interval_History.clear();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Stretch_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Stretch...", Stretch_Dialog); }
};

TEST_F(Stretch_Dialog_Window, EachModeSendsItsLine) {
    Stretch_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Stretch");
    EXPECT_EQ(dialog.Help_Subject(), "STRETCH");
    EXPECT_TRUE(dialog.Addition_Radio->get_active());
    EXPECT_FALSE(dialog.Scale_Number_Spin->get_sensitive());
    // The number is set while the spin button is still insensitive, since the dialog opens in the
    // addition mode. Both match lines below must end in this 3, and the two lines that use the
    // entry must not contain it.
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Number_Spin, 3);
    struct Case {
        Gtk::RadioButton* mode;
        const char* typed;
        const char* line;  // nullptr: nothing is sent
        const char* label;
        bool entry_sensitive;
    };
    const Case cases[] = {
        {dialog.Addition_Radio, "2/1", "stretch 2/1", "_Interval:", true},
        {dialog.New_Octave_Radio, "2/1", "stretch/absolute 2/1", "_New octave:", true},
        {dialog.Least_Squares_Radio, "2/1", "stretch/match 3", "_Interval:", false},
        {dialog.Minimax_Match_Radio, "", "stretch/minimax 3", "_Interval:", false},
        {dialog.Addition_Radio, "", nullptr, "_Interval:", true},
        {dialog.New_Octave_Radio, "", nullptr, "_New octave:", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode->get_label()) + " '" + c.typed + "'");
        c.mode->set_active(true);
        dialog.Interval_Entry->set_text(c.typed);
        EXPECT_EQ(dialog.Interval_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Interval_Entry->get_sensitive(), c.entry_sensitive);
        EXPECT_EQ(dialog.Scale_Number_Spin->get_sensitive(), !c.entry_sensitive);
        // The copy is taken just before the click, because the earlier cases that send an interval
        // may have changed the history.
        const Hist_Combo_Pkg::History before = Stretch_Dialog_Pkg::Interval_History;
        // Lines recorded by the previous case are dropped here, so the comparison below sees this
        // click alone and an empty vector really means that nothing was sent.
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        if (!c.entry_sensitive) {
            EXPECT_EQ(Stretch_Dialog_Pkg::Interval_History, before) << "a match never touches the history";
        }
    }
}

TEST_F(Stretch_Dialog_Window, OnlyATextWithoutErrorJoinsTheHistory) {
    Stretch_Dialog_Record& dialog = Open();
    // This has to be a copy, since the history itself changes below. It is taken after Open(),
    // which has put the ten defaults into the emptied history.
    const Hist_Combo_Pkg::History defaults = Stretch_Dialog_Pkg::Interval_History;
    EXPECT_EQ(defaults, (Hist_Combo_Pkg::History{"6/1", "5/1", "4/1", "3/1", "2/1", "600.0", "400.0", "300.0", "$0", ""}));
    dialog.Interval_Entry->set_text("nonsense");
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Stretch_Dialog_Pkg::Interval_History, defaults);

    dialog.Interval_Entry->set_text("7/4");
    dialog.Apply_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Stretch_Dialog_Pkg::Interval_History.front(), "7/4");

    // A warning does not keep a text out: a line beyond the interpreter's limit runs with its
    // parameter cut and warns.
    const std::string zero = "0." + std::string(1100, '0');
    // The text is 1102 characters long, "0." and 1100 zeros, which makes a line of 1110 characters
    // with "stretch " in front.
    dialog.Interval_Entry->set_text(zero);
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(lines.back(), "stretch " + zero) << "sent whole";
    EXPECT_EQ(Stretch_Dialog_Pkg::Interval_History.front(), zero);
    dialog.Cancel_Button->clicked();
    // Reopening offers every remembered text and each default once.
    Open();
    // Ten defaults and the two accepted texts, "7/4" and the long zero, make twelve. "nonsense" is
    // not among them, and a default added twice by the second opening would raise the number.
    EXPECT_EQ(Stretch_Dialog_Pkg::Interval_History.size(), defaults.size() + 2);
}

TEST_F(Stretch_Dialog_Window, TheSizeLabelFollowsACommandThatChangedTheMemory) {
    Stretch_Dialog_Record& dialog = Open();
    // A match mode makes the scale number sensitive. It is also not the mode the dialog opens in,
    // so a refresh that fell back to the addition would make the entry sensitive again and fail
    // the last check.
    dialog.Least_Squares_Radio->set_active(true);
    EXPECT_TRUE(Size_Label_Follows_Copy(*dialog.Scale_Number_Spin, "size: 7 tones"));
    EXPECT_FALSE(dialog.Interval_Entry->get_sensitive()) << "the refresh keeps the mode";
}

}  // namespace
