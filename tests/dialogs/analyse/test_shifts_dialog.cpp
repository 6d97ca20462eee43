// The "Show Shifts" dialog: its first contents on screen, the line of each mode with and without
// reduction (the beat mode without intervals, without a beat frequency), the temperings line, the
// Help subject and the beat combo that follow the mode, the histories (the beat frequencies
// shared with Show Beats), the option kept for the next window, and the maximum-difference label
// that opens the options window.
#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/shifts_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/max_diff_box.hpp"

namespace {

using Shifts_Dialog_Pkg::Shifts_Dialog;
using Shifts_Dialog_Pkg::Shifts_Dialog_Record;
using Lines = std::vector<std::string>;

// The dialog keeps its histories and the temperings option in package variables that outlive a
// window, so the set-up resets them. Without that, a text or tick left by one test would change
// the combo rows and lines that the next one expects.
class Shifts_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Shifts_Dialog_Pkg::Intervals_History.clear();
        Shifts_Dialog_Pkg::Show_Temperings = false;
        // The beat combo is filled from the history of Show Beats, so this one must be emptied too
        // before the combo's rows can be compared with the plain defaults.
        Beats_Dialog_Pkg::Beat_History.clear();
        Beats_Dialog_Pkg::Intervals_History.clear();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    // Goes through the menu as a user would, and passes Shifts_Dialog uncalled, as the function
    // that yields the current window.
    Shifts_Dialog_Record& Open() { return Open_From_Menu("Analyse", "Show _shifts...", Shifts_Dialog); }
    // A press of the mouse button on the widget's window, as the X server delivers it.
    static void Press(Gtk::Widget& widget, guint button) {
        // The event is built by hand and belongs to this function until gdk_event_free below. The
        // widget must already be realized, because its GDK window is read on the next line.
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        // gdk_event_free drops a reference on the event's window, so one is taken here. Without it
        // the widget's window would lose a reference that the event never owned.
        event->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
        event->button.button = button;
        event->button.send_event = TRUE;
        // gdk_event_new leaves the device unset, and GDK expects a pointer event to carry one.
        gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
        // Hands the event straight to the widget, so neither the pointer's position nor the
        // stacking of windows matters.
        gtk_widget_event(widget.gobj(), event);
        gdk_event_free(event);
        Gui_Test::Pump();
    }
};

TEST_F(Shifts_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Shifts_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Shifts");
    EXPECT_EQ(dialog.Help_Subject(), "SHOW SHIFTS");
    EXPECT_TRUE(dialog.get_resizable());
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Shifted_Radio->get_active());
    EXPECT_FALSE(dialog.Beat_Combo->get_sensitive());
    EXPECT_FALSE(dialog.Reduce_Check->get_active());
    EXPECT_FALSE(dialog.Temperings_Check->get_active());
    // The last row of both combos is an empty text, after the defaults.
    EXPECT_EQ(Combo_Texts(*dialog.Intervals_Combo), (Lines{"$0", "9/8", "6/5", "5/4", "3/2", ""}));
    EXPECT_EQ(Combo_Texts(*dialog.Beat_Combo), (Lines{"2.0", "1.0", "0.0", "-1.0", "-2.0", ""}));
    // Two blanks stand before the number: one ends the label's own text, the other is the leading
    // blank of Max_Diff_Image, which gives " 10.0000 cents" for 10.
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "with maximum difference:  0.0000 cents");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "shifts_dialog.png").string()));
}

// One window serves all 13 rows, once without and once with the temperings option, so a row sets
// all the controls that its line depends on and inherits nothing from the row before.
TEST_F(Shifts_Dialog_Window, EachModeSendsItsLine) {
    Shifts_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* mode;
        bool reduced;
        const char* intervals;
        const char* beat;
        const char* line;  // nullptr: none
    };
    // The beat frequency goes before the intervals and as typed: "-2" stays "-2" and isn't
    // rewritten as "-2.0". In the beat mode an empty intervals field sends "1" and drops the
    // reduction even when it is ticked, while an empty beat frequency sends no line at all.
    const Case cases[] = {
        {dialog.Shifted_Radio, false, "5/4", "1.0", "show shifts 5/4"},
        {dialog.Shifted_Radio, true, "5/4", "1.0", "show/reduced shifts 5/4"},
        {dialog.Close_Radio, false, "5/4", "1.0", "show/present shifts 5/4"},
        {dialog.Close_Radio, true, "5/4", "1.0", "show/present/reduced shifts 5/4"},
        {dialog.Nearest_Radio, false, "5/4", "1.0", "show nearest 5/4"},
        {dialog.Nearest_Radio, true, "5/4", "1.0", "show/reduced nearest 5/4"},
        {dialog.Beat_Radio, false, "5/4", "1.0", "show/beats shifts 1.0 5/4"},
        {dialog.Beat_Radio, true, "5/4 3/2", "-2", "show/beats/reduced shifts -2 5/4 3/2"},
        {dialog.Beat_Radio, false, "5/4", "", nullptr},
        // Without intervals the beat mode shows the scale's own pitches beating.
        {dialog.Beat_Radio, false, "", "1.0", "show/beats shifts 1.0 1"},
        {dialog.Beat_Radio, true, "", "1.0", "show/beats shifts 1.0 1"},
        {dialog.Shifted_Radio, false, "", "1.0", nullptr},
        {dialog.Nearest_Radio, true, "", "1.0", nullptr},
    };
    for (bool temperings : {false, true}) {
        dialog.Temperings_Check->set_active(temperings);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.mode->get_label()) + (c.reduced ? " reduced '" : " '") + c.intervals + "' '" + c.beat +
                         (temperings ? "' temperings" : "'"));
            c.mode->set_active(true);
            dialog.Reduce_Check->set_active(c.reduced);
            dialog.Intervals_Entry->set_text(c.intervals);
            dialog.Beat_Entry->set_text(c.beat);
            // Drops what was recorded so far, so that lines holds just what this press sends.
            Forget();
            dialog.Apply_Button->clicked();
            Lines expected;
            // The mode's line comes first and the temperings line second. With temperings on, the
            // beat row with "5/4" and no frequency still expects "show temperings 5/4", whereas
            // the beat row with no intervals expects its shifts line alone.
            if (c.line != nullptr) expected.push_back(c.line);
            // The temperings of typed intervals, whether the first line ran or not.
            if (temperings && *c.intervals != '\0') expected.push_back(std::string("show temperings ") + c.intervals);
            EXPECT_EQ(lines, expected);
            // This holds for the rows without a line as well: having nothing to send doesn't count
            // as a failed command.
            EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        }
    }
}

TEST_F(Shifts_Dialog_Window, TheHelpSubjectAndTheBeatComboFollowTheMode) {
    Shifts_Dialog_Record& dialog = Open();
    // Nearest is the one mode of the four with its own help subject; the other three share "SHOW
    // SHIFTS".
    dialog.Nearest_Radio->set_active(true);
    EXPECT_EQ(dialog.Help_Subject(), "SHOW NEAREST");
    // Stands in for the help window and records the arguments of each request. The reference stays
    // live, so the second click on Help further down shows up in the same vector.
    std::vector<Window_Registry::Arguments>& help = Fake_Window("Help_Dialog_Pkg");
    dialog.Help_Button->clicked();
    EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{"SHOW NEAREST"}}));
    dialog.Beat_Radio->set_active(true);
    EXPECT_EQ(dialog.Help_Subject(), "SHOW SHIFTS");
    EXPECT_TRUE(dialog.Beat_Combo->get_sensitive());
    // Choosing the beat mode also moves the focus to its entry, ready for typing.
    EXPECT_TRUE(dialog.Beat_Entry->is_focus());
    dialog.Close_Radio->set_active(true);
    EXPECT_FALSE(dialog.Beat_Combo->get_sensitive());
    dialog.Help_Button->clicked();
    EXPECT_EQ(help.back(), Window_Registry::Arguments{"SHOW SHIFTS"});
    // A new window starts in the first mode.
    dialog.Nearest_Radio->set_active(true);
    dialog.Cancel_Button->clicked();
    Shifts_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Shifted_Radio->get_active());
    EXPECT_EQ(again.Help_Subject(), "SHOW SHIFTS");
}

// The presses build on one another in a single window, and the last check depends on what all of
// them left in the shared beat history.
TEST_F(Shifts_Dialog_Window, OnlyTextsOfALineThatPassedJoinTheHistories) {
    Shifts_Dialog_Record& dialog = Open();
    dialog.Beat_Radio->set_active(true);
    dialog.Intervals_Entry->set_text("7/4");
    dialog.Beat_Entry->set_text("3.5");
    dialog.Apply_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // The newest text goes to the front, ahead of the defaults.
    EXPECT_EQ(Shifts_Dialog_Pkg::Intervals_History.front(), "7/4");
    EXPECT_EQ(Beats_Dialog_Pkg::Beat_History.front(), "3.5");
    // A cents interval cannot beat: refused, nothing remembered.
    dialog.Intervals_Entry->set_text("386.3");
    dialog.Beat_Entry->set_text("4.5");
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    // Neither text is kept when the line fails, including the beat frequency, which was valid by
    // itself.
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Shifts_Dialog_Pkg::Intervals_History, "386.3"));
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Beats_Dialog_Pkg::Beat_History, "4.5"));
    // Beat mode without intervals: only the beat frequency.
    dialog.Intervals_Entry->set_text("");
    dialog.Beat_Entry->set_text("0.5");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Beats_Dialog_Pkg::Beat_History.front(), "0.5");
    // Another mode leaves the beat frequencies alone.
    dialog.Shifted_Radio->set_active(true);
    dialog.Intervals_Entry->set_text("8/7");
    dialog.Beat_Entry->set_text("9.5");
    // OK remembers the intervals just as Apply does, so "8/7" is at the front although the window
    // was closed by the same press.
    dialog.Ok_Button->clicked();
    EXPECT_EQ(Shifts_Dialog_Pkg::Intervals_History.front(), "8/7");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Beats_Dialog_Pkg::Beat_History, "9.5"));
    // The beat frequencies remembered here are offered by Show Beats, each default once.
    Beats_Dialog_Pkg::Beats_Dialog_Record& beats = Open_From_Menu("Analyse", "Show _beats...", Beats_Dialog_Pkg::Beats_Dialog);
    // 0.5 was applied after 3.5 and so stands before it, followed by the five defaults. The failed
    // 4.5 and the 9.5 typed outside the beat mode are absent.
    EXPECT_EQ(Combo_Texts(*beats.Beat_Combo), (Lines{"0.5", "3.5", "2.0", "1.0", "0.0", "-1.0", "-2.0", ""}));
}

TEST_F(Shifts_Dialog_Window, TheTemperingsOptionComesBackInTheNextWindow) {
    Shifts_Dialog_Record& dialog = Open();
    dialog.Temperings_Check->set_active(true);
    dialog.Ok_Button->clicked();
    EXPECT_TRUE(Open().Temperings_Check->get_active());
    // The window opened in the check above is still up, and the accessor reaches it without
    // opening another.
    Shifts_Dialog()->Temperings_Check->set_active(false);
    Shifts_Dialog()->Cancel_Button->clicked();  // not applied: kept as it was
    EXPECT_TRUE(Open().Temperings_Check->get_active());
}

TEST_F(Shifts_Dialog_Window, TheMaximumDifferenceIsWrittenAtTheNotationRefreshAndOpensTheOptions) {
    Shifts_Dialog_Record& dialog = Open();
    // The new value is checked through Max_Diff_Image first; the label is read after the notation
    // command, whose refresh rewrites it.
    Type("set maxdiff 10.0");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Max_Diff_Box::Max_Diff_Image(), " 10.0000 cents");
    Type("set notation E12");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "with maximum difference:  10.0000 cents");

    // The tooltip and the click belong to the container around the label, so the press goes to the
    // parent and not to the label.
    Gtk::Widget& box = *dialog.Max_Diff_Label->get_parent();
    EXPECT_EQ(box.get_tooltip_text(), "Don't show if any pitch difference exceeds this. Click to change");
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    // The third button is tried before the first, while the record is still empty, so a reaction
    // to it can't be mistaken for the wanted one.
    Press(box, 3);
    EXPECT_TRUE(options.empty()) << "only the first button";
    Press(box, 1);
    EXPECT_EQ(options, (std::vector<Window_Registry::Arguments>{{"23"}}));
}

TEST_F(Shifts_Dialog_Window, ShowBeatsOpensItInTheBeatModeWithBothTexts) {
    Shifts_Dialog_Record& dialog = Open();
    // Another mode and a dummy text are set first, so that the checks below prove that both were
    // replaced in a window already open.
    dialog.Nearest_Radio->set_active(true);
    dialog.Intervals_Entry->set_text("old");
    // The arguments are the intervals and then the beat frequency, the reverse of their order in
    // the line sent at the end.
    Window_Registry::Show("Shifts_Dialog_Pkg", {"4:5:6", "-1.5"});
    // The request reuses the open window, which keeps the reference valid for the rest of the
    // test.
    EXPECT_EQ(Shifts_Dialog(), &dialog);
    EXPECT_TRUE(dialog.Beat_Radio->get_active());
    EXPECT_TRUE(dialog.Beat_Combo->get_sensitive());
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "4:5:6");
    EXPECT_EQ(dialog.Beat_Entry->get_text(), "-1.5");
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, Lines{"show/beats shifts -1.5 4:5:6"});
}

}  // namespace
