// The "Show Beats" dialog: its first contents on screen, the lines of each form (typed intervals
// or a scale memory, the temperings line), the options kept for the next window, the histories,
// the live lines of beating pitches with their prompts, errors and units, the result buttons
// (Copy, Add, which appends the values and not the degree's cents, Show Shifts), the intervals
// from a scale memory, the base frequency's refresh and the chord player's intervals.
#include <gtkmm/clipboard.h>

#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/shifts_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Beats_Dialog_Pkg::Beats_Dialog;
using Beats_Dialog_Pkg::Beats_Dialog_Record;
using Lines = std::vector<std::string>;

// Tests call Forget just before a click, so that lines then holds only what that click sent.
class Beats_Dialog_Window : public Dialog_Session {
protected:
    // Histories and options belong to the package and outlive a window, so they are reset here;
    // otherwise one test's choices would show up in the next. The Shifts history is included
    // because one test opens that window from this one.
    void SetUp() override {
        Dialog_Session::SetUp();
        Beats_Dialog_Pkg::Intervals_History.clear();
        Beats_Dialog_Pkg::Beat_History.clear();
        // There is no flag for the absolute form: with the five form flags false, a new window
        // opens in it. Show_Temperings is separate and can go with any form.
        Beats_Dialog_Pkg::Show_Relative = Beats_Dialog_Pkg::Show_Percent = Beats_Dialog_Pkg::Show_Mapping = false;
        Beats_Dialog_Pkg::Show_Metronome = Beats_Dialog_Pkg::Show_Tests = Beats_Dialog_Pkg::Show_Temperings = false;
        Shifts_Dialog_Pkg::Intervals_History.clear();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Beats_Dialog_Record& Open() { return Open_From_Menu("Analyse", "Show _beats...", Beats_Dialog); }
    // Prompts are set in italic markup, results are not. get_text returns the text without its
    // markup, so the tag has to be looked for in get_label.
    static bool Italic(Gtk::Label& label) { return label.get_use_markup() && label.get_label().raw().starts_with("<i>"); }
    // The three buttons share one box, and the box's own sensitivity switches them together.
    static bool Results_Sensitive(Beats_Dialog_Record& dialog) { return dialog.Result_Buttons->get_sensitive(); }
};

TEST_F(Beats_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Beats_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Beats");
    EXPECT_EQ(dialog.Help_Subject(), "SHOW BEATS");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Absolute_Radio->get_active());
    EXPECT_FALSE(dialog.From_Scale_Check->get_active());
    EXPECT_FALSE(dialog.Scale_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Temperings_Check->get_active());
    // Both lists offer these entries although SetUp emptied the histories.
    EXPECT_EQ(Combo_Texts(*dialog.Intervals_Combo), (Lines{"3/2", "5/4", "6/5", "4:5:6", "6:8:9", "10:12:15", ""}));
    EXPECT_EQ(Combo_Texts(*dialog.Beat_Combo), (Lines{"2.0", "1.0", "0.0", "-1.0", "-2.0", ""}));
    EXPECT_EQ(dialog.Upper_Label->get_text(), "Please enter just interval(s) in Parameter");
    EXPECT_TRUE(Italic(*dialog.Upper_Label));
    EXPECT_EQ(dialog.Unit_Label->get_text(), "Hertz");
    EXPECT_FALSE(Results_Sensitive(dialog));
    EXPECT_EQ(Button_Labels(*dialog.Result_Buttons), (Lines{"Co_py", "_Add", "_Show Shifts"}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "beats_dialog.png").string()));
}

TEST_F(Beats_Dialog_Window, EachFormSendsItsLines) {
    Beats_Dialog_Record& dialog = Open();
    // The number is set while the spin is still insensitive. It has no effect until a row turns
    // the scale on, and then appears as the 3 in the command.
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 3);
    struct Case {
        Gtk::RadioButton* form;
        bool from_scale;
        bool temperings;
        const char* intervals;
        Lines lines;
    };
    // The temperings line comes second and takes the same source as the first, typed intervals or
    // scale number. The last row shows that the temperings check alone sends nothing when no
    // interval is typed. Texts are compared exactly, including the two spaces before the 3.
    const Case cases[] = {
        {dialog.Absolute_Radio, false, false, "4:5:6", {"show beats 4:5:6"}},
        {dialog.Relative_Radio, false, false, "3/2", {"show/relative beats 3/2"}},
        {dialog.Percent_Radio, true, false, "", {"show/pbp/scale beats 3"}},
        {dialog.Percent_Radio, true, true, "", {"show/pbp/scale beats 3", "show/scale temperings  3"}},
        {dialog.Mapping_Radio, false, true, "5/4", {"show/mapping beats 5/4", "show temperings 5/4"}},
        {dialog.Metronome_Radio, false, false, "5/4", {"show/metronome beats 5/4"}},
        {dialog.Tests_Radio, false, false, "3/2 5/4", {"show/test beats 3/2 5/4"}},
        {dialog.Absolute_Radio, false, true, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form->get_label()) + " '" + c.intervals + "'" + (c.from_scale ? " scale" : ""));
        c.form->set_active(true);
        dialog.From_Scale_Check->set_active(c.from_scale);
        dialog.Temperings_Check->set_active(c.temperings);
        // With the scale on, the dialog fills the entry itself, so only the other rows write to
        // it. The empty text of the last row must be written too, because the entry still holds
        // the row before.
        if (!c.from_scale) dialog.Intervals_Entry->set_text(c.intervals);
        Forget();
        // Apply leaves the window open, so one window serves all rows.
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(Beats_Dialog_Window, TheOptionsComeBackInTheNextWindow) {
    // Each row opens new windows, so it can't hold a widget's address. A pointer to member picks
    // the same radio button out of both the first and the second window.
    const struct {
        Gtk::RadioButton* Beats_Dialog_Record::*form;
        bool temperings;
    } cases[] = {{&Beats_Dialog_Record::Percent_Radio, true},   {&Beats_Dialog_Record::Tests_Radio, false},
                 {&Beats_Dialog_Record::Relative_Radio, true},  {&Beats_Dialog_Record::Mapping_Radio, false},
                 {&Beats_Dialog_Record::Metronome_Radio, true}, {&Beats_Dialog_Record::Absolute_Radio, false}};
    // Neighbouring rows differ in form and in temperings, so a value left over from the row before
    // would be noticed. The absolute form comes last and has to clear the flag of the form before
    // it.
    for (const auto& c : cases) {
        Beats_Dialog_Record& dialog = Open();
        (dialog.*c.form)->set_active(true);
        dialog.Temperings_Check->set_active(c.temperings);
        dialog.Ok_Button->clicked();  // nothing typed: nothing sent, the options kept
        Beats_Dialog_Record& again = Open();
        SCOPED_TRACE((again.*c.form)->get_label());
        EXPECT_TRUE((again.*c.form)->get_active());
        EXPECT_EQ(again.Temperings_Check->get_active(), c.temperings);
        EXPECT_FALSE(again.From_Scale_Check->get_active());
        EXPECT_EQ(again.Degree_Spin->get_value_as_int(), 0);
        // Closing this window makes the next row start with a new one, built from the kept
        // options.
        again.Cancel_Button->clicked();
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(Beats_Dialog_Window, TheIntervalsJoinTheHistoryBeforeTheCommandTheBeatUnlessInError) {
    Beats_Dialog_Record& dialog = Open();
    dialog.Intervals_Entry->set_text("7/4 x");  // SHOW BEATS refuses it, the list takes it
    dialog.Beat_Entry->set_text("1.5");
    EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Upper_Label));
    // The command is sent although the line already shows an error, and it fails. The typed
    // intervals are in the history all the same, while the beat frequency is left out.
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Beats_Dialog_Pkg::Intervals_History.front(), "7/4 x");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Beats_Dialog_Pkg::Beat_History, "1.5"));
    dialog.Intervals_Entry->set_text("7/4");
    dialog.Apply_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Beats_Dialog_Pkg::Beat_History.front(), "1.5");
    // Applying the same text again must not enter it twice: "7/4" is listed once, in front of the
    // refused "7/4 x".
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Combo_Texts(*dialog.Intervals_Combo), (Lines{"7/4", "7/4 x", "3/2", "5/4", "6/5", "4:5:6", "6:8:9", "10:12:15", ""}));
    // A change of the degree remembers the beat frequency too.
    dialog.Beat_Entry->set_text("2.5");
    // The value has to differ from the current degree, 0, since a spin button reports only a real
    // change.
    dialog.Degree_Spin->set_value(2);
    EXPECT_EQ(Beats_Dialog_Pkg::Beat_History.front(), "2.5");
    // Nothing typed, the scale off: nothing sent or remembered.
    dialog.Intervals_Entry->set_text("");
    dialog.Beat_Entry->set_text("3.5");
    Forget();
    // The beat frequency is valid this time, but with no intervals there is no command, and so no
    // entry in the history.
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Beats_Dialog_Pkg::Beat_History, "3.5"));
}

TEST_F(Beats_Dialog_Window, TheLinesFollowWhatIsTyped) {
    Beats_Dialog_Record& dialog = Open();
    dialog.Intervals_Entry->set_text("3/2");
    // A missing beat frequency is a prompt and not an error, so the text is italic and the error
    // mark stays off.
    EXPECT_EQ(dialog.Upper_Label->get_text(), "Enter a beat frequency");
    EXPECT_TRUE(Italic(*dialog.Upper_Label));
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Upper_Label));
    EXPECT_FALSE(Results_Sensitive(dialog));

    dialog.Beat_Entry->set_text("0");
    // The number before the colon is the degree's own size in cents, here 0.0 for degree 0. With
    // no beats the pitch is the just 3/2, and the lower line gives the same distance downward.
    EXPECT_EQ(dialog.Upper_Label->get_text(), "0.0: 701.95500087 cents");
    EXPECT_EQ(dialog.Lower_Label->get_text(), "0.0: -701.95500087 cents");
    EXPECT_FALSE(Italic(*dialog.Upper_Label));
    EXPECT_TRUE(Results_Sensitive(dialog));

    // The degree: 5/4 at degree 2.
    dialog.Degree_Spin->set_value(2);
    // The 5/4 of degree 2 adds its 386.31371386 cents to the 701.95500087 of the fifth. The front
    // number is rounded to one decimal, the sum is not.
    EXPECT_EQ(dialog.Upper_Label->get_text(), "386.3: 1088.26871473 cents");

    // An interval in cents is no ratio.
    dialog.Intervals_Entry->set_text("700.0");
    EXPECT_EQ(dialog.Upper_Label->get_text(), "Illegal beat frequency or intervals");
    EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Upper_Label));
    // An error also empties the lower line, so no result of the earlier input stays on screen.
    EXPECT_EQ(dialog.Lower_Label->get_text(), "");
    EXPECT_FALSE(Results_Sensitive(dialog));
    dialog.Intervals_Entry->set_text("3/2");
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Upper_Label)) << "the error goes with its cause";

    // The unit follows the form; the mapping, metronome and test forms beat in Hertz.
    const struct {
        Gtk::RadioButton* form;
        const char* unit;
        bool fork;
        const char* tooltip;
    } units[] = {
        {dialog.Relative_Radio, "times", false,
         "Enter a relative beat frequency for the just interval(s) given above. Negative means flatter than just"},
        {dialog.Mapping_Radio, "Hertz", true, "Enter a beat frequency for the just interval(s) given above. Negative means flatter than just"},
        {dialog.Percent_Radio, "%", false,
         "Enter a beat frequency ratio in percents for the just interval(s) given above. Negative means flatter than just"},
        {dialog.Metronome_Radio, "Hertz", true, "Enter a beat frequency for the just interval(s) given above. Negative means flatter than just"},
        {dialog.Tests_Radio, "Hertz", true, "Enter a beat frequency for the just interval(s) given above. Negative means flatter than just"},
        {dialog.Absolute_Radio, "Hertz", true, "Enter a beat frequency for the just interval(s) given above. Negative means flatter than just"},
    };
    // The absolute form is the last row, so the dialog is back in Hertz for the negative rates
    // tested below.
    for (const auto& u : units) {
        SCOPED_TRACE(u.form->get_label());
        u.form->set_active(true);
        EXPECT_EQ(dialog.Unit_Label->get_text(), u.unit);
        // The entry carries its icon only in the forms that beat in Hertz; an empty icon name
        // means there is none.
        EXPECT_EQ(dialog.Beat_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).empty(), !u.fork);
        EXPECT_EQ(dialog.Beat_Combo->get_tooltip_text(), u.tooltip);
    }

    // A negative rate lowers the upper pitch below the just one.
    dialog.Degree_Spin->set_value(0);
    dialog.Beat_Entry->set_text("-2");
    EXPECT_EQ(dialog.Upper_Label->get_text(), "0.0: 697.53789038 cents");
    // So does a lower base frequency, at the frequency refresh.
    Type("set frequency 130.8127826502993");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    // At 130.8128 Hz the common partial of 3/2 lies at 3 x 130.8128 = 392.44 Hz. Two beats below
    // that is 390.44 Hz, which lowers the pitch by 8.85 cents: 701.955 - 8.846 = 693.109. The
    // shift is twice the 4.42 cents seen before the command.
    EXPECT_EQ(dialog.Upper_Label->get_text(), "0.0: 693.10948113 cents");
    // An empty beat frequency: the prompt, the buttons insensitive.
    dialog.Beat_Entry->set_text("");
    EXPECT_EQ(dialog.Upper_Label->get_text(), "Enter a beat frequency");
    EXPECT_FALSE(Results_Sensitive(dialog));
}

TEST_F(Beats_Dialog_Window, AddAppendsTheValuesAndCopyTakesTheLine) {
    // The five equal steps put degree 1 at 240 cents, so the line reads 240 + 701.955 = 941.955.
    Type("equaltemp 5");
    Beats_Dialog_Record& dialog = Open();
    dialog.Intervals_Entry->set_text("3/2");
    dialog.Beat_Entry->set_text("0.0");
    dialog.Degree_Spin->set_value(1);
    EXPECT_EQ(dialog.Upper_Label->get_text(), "240.0: 941.95500087 cents");
    // Setting the degree has just put "0.0" into the history. Without emptying it, the check after
    // the click would pass even if Add remembered nothing.
    Beats_Dialog_Pkg::Beat_History.clear();
    Forget();
    dialog.Add_Button->clicked();
    EXPECT_EQ(lines, Lines{"append/line 941.95500087"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // The new pitch goes behind 2/1, although it is smaller: appending doesn't sort the scale.
    EXPECT_EQ(Current_Scale(), "1/1 240.000 480.000 720.000 960.000 2/1 941.955");
    EXPECT_EQ(Beats_Dialog_Pkg::Beat_History.front(), "0.0");

    // Two intervals: both values, without the units.
    dialog.Intervals_Entry->set_text("4:5:6");
    dialog.Beat_Entry->set_text("1.0");
    Forget();
    dialog.Add_Button->clicked();
    // The chord gives one value for each tone above its lowest, and each is moved by the beat: 240
    // + 386.31 + 1.15 = 627.47 and 240 + 701.96 + 1.92 = 943.87.
    EXPECT_EQ(dialog.Upper_Label->get_text(), "240.0: 627.46545567 cents 943.87414509 cents");
    EXPECT_EQ(lines, Lines{"append/line 627.46545567 943.87414509"});
    EXPECT_EQ(Beats_Dialog_Pkg::Beat_History.front(), "1.0");

    dialog.Intervals_Entry->set_text("3/2");
    dialog.Beat_Entry->set_text("0");
    dialog.Copy_Button->clicked();
    // Copy keeps the degree's cents in front, which Add leaves out; both drop the unit.
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "240.0: 941.95500087");
    // The text is remembered as typed, "0", and not as the "0.0" used earlier.
    EXPECT_EQ(Beats_Dialog_Pkg::Beat_History.front(), "0");
}

TEST_F(Beats_Dialog_Window, ShowShiftsOpensItInTheBeatModeWithBothTexts) {
    Beats_Dialog_Record& dialog = Open();
    dialog.Intervals_Entry->set_text("5/4");
    dialog.Beat_Entry->set_text("1.0");
    dialog.Show_Shifts_Button->clicked();
    Shifts_Dialog_Pkg::Shifts_Dialog_Record* shifts = Shifts_Dialog_Pkg::Shifts_Dialog();
    // A null pointer would mean the window didn't open, so the test stops here, before the widgets
    // are used.
    ASSERT_NE(shifts, nullptr) << Status();
    EXPECT_TRUE(shifts->Beat_Radio->get_active());
    EXPECT_EQ(shifts->Intervals_Entry->get_text(), "5/4");
    EXPECT_EQ(shifts->Beat_Entry->get_text(), "1.0");
    Forget();
    shifts->Ok_Button->clicked();
    // The command names the beat frequency first and the intervals second, the reverse of the
    // order in which they were typed.
    EXPECT_EQ(lines, Lines{"show/beats shifts 1.0 5/4"});
}

TEST_F(Beats_Dialog_Window, TheIntervalsOfAScaleMemoryFollowItsNumberAndTheScale) {
    // Memory 2 receives the just scale from SetUp, so the ratios expected below are its degrees.
    Type("copy 0 2");
    Beats_Dialog_Record& dialog = Open();
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 2);
    // This text shows that turning the scale on replaces whatever was typed.
    dialog.Intervals_Entry->set_text("typed");
    dialog.From_Scale_Check->set_active(true);
    EXPECT_TRUE(dialog.Scale_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Intervals_Box->get_sensitive());
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // The cursor stands at the start, so a long list shows its first intervals and not its end.
    EXPECT_EQ(dialog.Intervals_Entry->get_position(), 0);
    dialog.Beat_Entry->set_text("0");
    EXPECT_TRUE(dialog.Upper_Label->get_text().raw().starts_with("0.0: 203.91000173 cents 386.31371386 cents"));
    // Another number; then a command that changes that memory.
    Type("equaltemp 3");
    Type("copy 0 4");
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 4);
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "400.0 800.0 2/1");
    // Equal temperament degrees are cents values and not ratios, so picking such a memory leads to
    // the same error as typing 700.0.
    EXPECT_EQ(dialog.Upper_Label->get_text(), "Illegal beat frequency or intervals");
    Make_Scale({"5/4", "3/2", "7/4", "2/1"});
    Type("copy 0 4");
    // The number in the spin hasn't changed: the copy into memory 4 alone refreshes the entry.
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "5/4 3/2 7/4 2/1");
    // Turning the scale off leaves the last intervals in the entry as ordinary text, which later
    // changes of the memory no longer touch.
    dialog.From_Scale_Check->set_active(false);
    EXPECT_TRUE(dialog.Intervals_Box->get_sensitive());
    Type("equaltemp 7");
    Type("copy 0 4");
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "5/4 3/2 7/4 2/1") << "the scale off: the entry stays";
}

TEST_F(Beats_Dialog_Window, TheChordPlayerWritesTheIntervals) {
    // The argument of Show becomes the intervals text, and the window is opened if there is none.
    Window_Registry::Show("Beats_Dialog_Pkg", {"4:5:6:7"});
    Beats_Dialog_Record* dialog = Beats_Dialog();
    ASSERT_NE(dialog, nullptr) << Status();
    EXPECT_EQ(dialog->Intervals_Entry->get_text(), "4:5:6:7");
    dialog->Beat_Entry->set_text("0");
    // With no beats, the three values are the just 5/4, 3/2 and 7/4 above the chord's lowest tone.
    EXPECT_EQ(dialog->Upper_Label->get_text(), "0.0: 386.31371386 cents 701.95500087 cents 968.82590647 cents");
    Window_Registry::Show("Beats_Dialog_Pkg", {"10:12:15"});
    EXPECT_EQ(Beats_Dialog(), dialog) << "the open window takes it";
    EXPECT_EQ(dialog->Intervals_Entry->get_text(), "10:12:15");
}

}  // namespace
