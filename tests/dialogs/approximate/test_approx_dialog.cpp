// The "Approximate" dialog: the line of each option combination (the steps of a consistent
// approximation with their own blank), "Co_nsistent" forcing "_Weighted", "Simplify ratios _by
// commas in" clearing and greying three options and greying OK and Apply while its scale is 0, an
// attribute the options cannot use, the three status lines, the refused prime limits and formal
// octave (nothing sent, the states stored all the same), the states and the limit that the next
// window starts from, the links to the options window, and the window as the X server shows it.
#include "dialogs/approximate/approx_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "gui/scale_spin.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "model/scale_attribute.hpp"

namespace {

using Approx_Dialog_Pkg::Approx_Dialog;
using Approx_Dialog_Pkg::Approx_Dialog_Record;
using Scale_Attribute::Attribute;

// The options live in package variables that the next window starts from, so they are reset before
// each test; otherwise the ticks of one test would be the starting state of another.
class Approx_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // Zero means that no limit is remembered, and the window then shows the prime limit in
        // force: 29 at the start, 7 after "set limit 7".
        Approx_Dialog_Pkg::Prime_Limit = 0;
        Approx_Dialog_Pkg::Simplify = false;
        Approx_Dialog_Pkg::Weighted = false;
        Approx_Dialog_Pkg::Consistent = false;
        Approx_Dialog_Pkg::Floats_Only = false;
        Approx_Dialog_Pkg::Limited = false;
        // A scale of twelve tones whose formal octave is 2/1.
        Make_Scale({"16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1"});
    }
    void TearDown() override {
        // The current attribute is global, and one test assigns it directly, so it is put back
        // here for whatever runs next.
        Scale_Desktop::Current_Attribute = Attribute::CENTS;
        Dialog_Session::TearDown();
    }
    Approx_Dialog_Record& Open() { return Open_From_Menu("Approximate", "_Rational approximation...", Approx_Dialog); }
    // Delivers a button press directly to the widget, which must be realized because its GDK
    // window goes into the event.
    static void Press(Gtk::Widget& widget, guint button) {
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        // The extra reference balances the one that gdk_event_free releases.
        event->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
        event->button.button = button;
        gtk_widget_event(widget.gobj(), event);
        gdk_event_free(event);
        Gui_Test::Pump();
    }
    // Brings the five options to a given state whatever the previous one was. The order matters,
    // since two of the checks act on others. A caller that asks for simplify should pass limited,
    // consistent and floats as false, as the rows below do.
    void Set_Options(Approx_Dialog_Record& dialog, bool limited, bool consistent, bool weighted, bool simplify,
                     bool floats) {
        // Simplify goes first: switching it on clears and greys three of the checks set below, and
        // switching it off makes them usable again. Set last, it would undo them.
        dialog.Simplify_Check->set_active(simplify);
        dialog.Limited_Check->set_active(limited);
        dialog.Consistent_Check->set_active(consistent);
        // Consistent ticks Weighted and locks it, so the weighted argument is ignored then. The
        // box stays ticked when Consistent goes off, and the next call without Consistent sets it
        // explicitly.
        if (!consistent) dialog.Weighted_Check->set_active(weighted);
        dialog.Floats_Only_Check->set_active(floats);
    }
    // The lines of Apply, recorded and not run (an APPROXIMATE over all primes takes its time).
    std::vector<std::string> Apply(Approx_Dialog_Record& dialog) {
        Forget();
        // The recorder still notes the lines but no longer runs them, so a result of this function
        // says what was sent and nothing about whether the command would pass.
        Callback_Support::Record_Commands(&lines, false);
        dialog.Apply_Button->clicked();
        Gui_Test::Pump();
        // Running is switched on again, since later Type calls and direct clicks need their
        // commands to take effect.
        Callback_Support::Record_Commands(&lines, true);
        return lines;
    }
};

TEST_F(Approx_Dialog_Window, EachCombinationSendsItsLine) {
    Approx_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Approximate");
    EXPECT_EQ(dialog.Help_Subject(), "APPROXIMATE");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    // The number of steps starts at the size of the scale made in the set-up, which has twelve
    // tones.
    EXPECT_EQ(dialog.Resolution_Spin->get_value(), 12.0) << "the current scale's size";
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "%n");
    EXPECT_EQ(dialog.Limit_Entry->get_text(), "29");
    EXPECT_EQ(dialog.Window_Stop_Button->get_tooltip_text(), "Stop the current computation");
    struct Case {
        bool limited, consistent, weighted, simplify, floats;
        int comma_scale;
        const char* limit;
        const char* line;
    };
    // The comma scale appears only in the "mould" lines and the limit only in the "limited" ones;
    // elsewhere the values are set but not sent. With both, the steps stand before the limit. The
    // steps carry a leading blank of their own, hence two blanks before 12.000000, while the limit
    // is trimmed: " 11 " goes out as "11". Consistent leaves "weighted" out of the line although
    // its box is ticked.
    const Case cases[] = {
        {false, false, false, false, false, 1, "7", "approximate"},
        {true, false, true, false, false, 1, "7", "approximate/limited/weighted 7"},
        {false, false, false, true, false, 3, "7", "approximate/mould 3"},
        {false, false, true, true, false, 2, "7", "approximate/mould/weighted 2"},
        {true, true, false, false, false, 1, "7", "approximate/limited/consistent  12.000000 7"},
        {false, true, false, false, true, 1, "7", "approximate/consistent/floats_only  12.000000"},
        {true, false, false, false, true, 1, " 11 ", "approximate/limited/floats_only 11"},
        {true, false, false, false, false, 1, "0", "approximate/limited 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Set_Options(dialog, c.limited, c.consistent, c.weighted, c.simplify, c.floats);
        Scale_Spin_Pkg::Set_Scale_Number(*dialog.Comma_Scale, c.comma_scale);
        // The steps and the formal octave are restored for each row. With "%n" and a scale that
        // ends in 2/1, 12 steps go out as 12.000000.
        dialog.Resolution_Spin->set_value(12.0);
        dialog.Octave_Entry->set_text("%n");
        dialog.Limit_Entry->set_text(c.limit);
        // A greyed Apply would send nothing and make the comparison below misleading, so the test
        // stops here in that case.
        ASSERT_TRUE(dialog.Apply_Button->get_sensitive());
        EXPECT_EQ(Apply(dialog), std::vector<std::string>{c.line});
    }
    // The steps are per 2/1: 12 steps of a 3/1 are 7.571157 of a 2/1.
    Set_Options(dialog, false, true, false, false, false);
    // The steps are scaled by log 2 / log 3, about 0.63093: 12 x 0.63093 gives 7.571157.
    dialog.Octave_Entry->set_text("3/1");
    EXPECT_EQ(Apply(dialog), std::vector<std::string>{"approximate/consistent  7.571157"});
}

TEST_F(Approx_Dialog_Window, ConsistentWeightsByItself) {
    Approx_Dialog_Record& dialog = Open();
    EXPECT_FALSE(dialog.Resolution_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Steps_Box->get_sensitive());
    // The lines about the attribute, the weighting and the maximum difference stay hidden while no
    // ticked option uses them.
    EXPECT_FALSE(dialog.Attribute_Box->get_visible());
    EXPECT_FALSE(dialog.Weighting_Label->get_visible());
    EXPECT_FALSE(dialog.Max_Diff_Label->get_visible());
    dialog.Consistent_Check->set_active(true);
    EXPECT_TRUE(dialog.Weighted_Check->get_active());
    EXPECT_FALSE(dialog.Weighted_Check->get_sensitive());
    EXPECT_TRUE(dialog.Resolution_Spin->get_sensitive());
    EXPECT_TRUE(dialog.Steps_Box->get_sensitive());
    EXPECT_TRUE(dialog.Attribute_Box->get_visible());
    EXPECT_EQ(dialog.Attribute_Label->get_text(), "Current attribute is CENTS");
    EXPECT_TRUE(dialog.Weighting_Label->get_visible());
    EXPECT_EQ(dialog.Weighting_Label->get_text(), "Current weighting factor is  1.000000");
    // The tick that Consistent forced on Weighted isn't repeated in the line.
    EXPECT_EQ(Apply(dialog), std::vector<std::string>{"approximate/consistent  12.000000"});
    dialog.Consistent_Check->set_active(false);
    // Releasing Consistent unlocks Weighted but doesn't restore its earlier state, so the tick now
    // counts and the next line reads "approximate/weighted".
    EXPECT_TRUE(dialog.Weighted_Check->get_active());
    EXPECT_TRUE(dialog.Weighted_Check->get_sensitive());
    EXPECT_EQ(Apply(dialog), std::vector<std::string>{"approximate/weighted"});
}

TEST_F(Approx_Dialog_Window, SimplifyClearsThreeOptionsAndNeedsACommaScale) {
    Approx_Dialog_Record& dialog = Open();
    EXPECT_FALSE(dialog.Comma_Scale->get_sensitive());
    // Everything but Simplify is switched on first; otherwise the boxes would already be empty and
    // the clearing couldn't be seen.
    Set_Options(dialog, true, true, true, false, true);
    dialog.Simplify_Check->set_active(true);
    for (Gtk::CheckButton* check : {dialog.Limited_Check, dialog.Consistent_Check, dialog.Floats_Only_Check}) {
        SCOPED_TRACE(check->get_label());
        EXPECT_FALSE(check->get_active());
        EXPECT_FALSE(check->get_sensitive());
    }
    EXPECT_TRUE(dialog.Comma_Scale->get_sensitive());
    // The limit combo depends on Limited, so clearing that check greys the combo along with it.
    EXPECT_FALSE(dialog.Limit_Combo->get_sensitive());
    EXPECT_TRUE(dialog.Max_Diff_Label->get_visible());
    // Scale 0 can't serve as the comma scale while Simplify is on. Both buttons are greyed, and
    // any other number, such as 2 below, brings them back.
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Comma_Scale, 0);
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive());
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Comma_Scale, 2);
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
    dialog.Simplify_Check->set_active(false);
    for (Gtk::CheckButton* check : {dialog.Limited_Check, dialog.Consistent_Check, dialog.Floats_Only_Check})
        EXPECT_TRUE(check->get_sensitive());
    EXPECT_FALSE(dialog.Comma_Scale->get_sensitive());
}

TEST_F(Approx_Dialog_Window, AnAttributeTheOptionsCannotUseGreysOkAndApply) {
    Approx_Dialog_Record& dialog = Open();
    for (const Attribute attribute : {Attribute::PRIMES, Attribute::DIFF_ET, Attribute::VECTOR}) {
        // Assigned directly and not through a command, so nothing tells the window about it. The
        // toggle of Weighted below makes the dialog look at the attribute again, and so must come
        // after this line.
        Scale_Desktop::Current_Attribute = attribute;
        SCOPED_TRACE(Scale_Attribute::Attrib_Util::Image(attribute, 0));
        dialog.Weighted_Check->set_active(true);
        EXPECT_EQ(dialog.Attribute_Label->get_text(),
                  "Current attribute is " + Scale_Attribute::Attrib_Util::Image(attribute, 0));
        EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Attribute_Label));
        EXPECT_FALSE(dialog.Ok_Button->get_sensitive());
        EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
        // Without an option that needs the attribute, the window takes it again.
        dialog.Weighted_Check->set_active(false);
        EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Attribute_Label));
        EXPECT_FALSE(dialog.Attribute_Box->get_visible());
        EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
        EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
    }
    // An attribute that the options accept, as a counter-check: the same tick now shows no error
    // and leaves Apply usable.
    Scale_Desktop::Current_Attribute = Attribute::WILSON;
    dialog.Weighted_Check->set_active(true);
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Attribute_Label));
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());

    // A click on the attribute line opens the options window at the attribute.
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    // Weighted is still ticked here, which keeps the attribute line visible for the press. The
    // third button must do nothing.
    Press(*dialog.Attribute_Box, 3);
    EXPECT_TRUE(options.empty());
    Press(*dialog.Attribute_Box, 1);
    dialog.Change_Settings_Button->clicked();
    // The arguments tell the two links apart: the attribute line asks for "20" and the settings
    // button for "23". Exactly two entries also confirm that the third button sent nothing.
    EXPECT_EQ(options, (std::vector<Window_Registry::Arguments>{{"20"}, {"23"}}));
}

TEST_F(Approx_Dialog_Window, TheMaximumDifferenceShowsWhileItIsUsed) {
    Approx_Dialog_Record& dialog = Open();
    EXPECT_FALSE(dialog.Limit_Combo->get_sensitive());
    dialog.Limited_Check->set_active(true);
    EXPECT_TRUE(dialog.Limit_Combo->get_sensitive());
    EXPECT_TRUE(dialog.Max_Diff_Label->get_visible());
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "Maximum difference: none");
    Type("set maxdiff 10.0");
    // A refused command would leave the label at "none", so the test stops here and doesn't blame
    // the label.
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Type("set notation E12");  // the refresh after a change of the notation
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "Maximum difference:  10.0000 cents");
    dialog.Limited_Check->set_active(false);
    EXPECT_FALSE(dialog.Max_Diff_Label->get_visible());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "approx_dialog.png").string()));
}

TEST_F(Approx_Dialog_Window, RefusedParametersSendNothingButTheStatesAreStored) {
    Approx_Dialog_Record& dialog = Open();
    Set_Options(dialog, true, false, true, false, false);
    // Four kinds of bad limit: no number, a negative one, a fraction and an empty field. Zero
    // isn't among them, because it is accepted and sent as it is.
    for (const char* limit : {"abc", "-3", "7.5", ""}) {
        SCOPED_TRACE(limit);
        dialog.Limit_Entry->set_text(limit);
        // A command that isn't refused runs before Apply, so that the message read below comes
        // from this press and isn't left over from the previous row.
        Type("set notation E12");
        EXPECT_TRUE(Apply(dialog).empty());
        EXPECT_EQ(Status(), "Illegal parameter");
        EXPECT_TRUE(Status_Shows_Error());
    }
    // A formal octave of size 0 has no steps per 2/1.
    Set_Options(dialog, false, true, false, false, false);
    // The steps are divided by the logarithm of the octave, which is 0 for 1/1.
    dialog.Octave_Entry->set_text("1/1");
    Type("set notation E12");
    EXPECT_TRUE(Apply(dialog).empty());
    EXPECT_EQ(Status(), "Illegal parameter");
    dialog.Octave_Entry->set_text("xyz");
    EXPECT_TRUE(Apply(dialog).empty());
    // An unreadable pitch is reported in a message box, unlike the other refusals. The count of
    // one also shows that the earlier presses opened no box, and it guards the access to boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "xyz: illegal pitch value");

    // A combination unlike the starting one, so that the next window can show it only if the
    // refused Apply stored it.
    Set_Options(dialog, true, false, true, false, true);
    dialog.Limit_Entry->set_text("abc");
    EXPECT_TRUE(Apply(dialog).empty());
    // The window is left by Cancel, so the states found later were stored by Apply and not by
    // closing.
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    Approx_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Limited_Check->get_active());
    EXPECT_TRUE(again.Weighted_Check->get_active());
    EXPECT_TRUE(again.Floats_Only_Check->get_active());
    EXPECT_FALSE(again.Consistent_Check->get_active());
    // The states were stored but the limit "abc" was not, so none is remembered and the prime
    // limit in force is shown again.
    EXPECT_EQ(again.Limit_Entry->get_text(), "29") << "no limit was read";
}

TEST_F(Approx_Dialog_Window, TheNextWindowShowsTheLastLimitApplied) {
    Approx_Dialog_Record& dialog = Open();
    dialog.Limited_Check->set_active(true);
    dialog.Limit_Entry->set_text("11");
    EXPECT_EQ(Apply(dialog), std::vector<std::string>{"approximate/limited 11"});
    dialog.Cancel_Button->clicked();
    // The limit in force becomes 7 while 11 is remembered from Apply. The next window must show
    // 11, so the remembered limit takes precedence.
    Type("set limit 7");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Approx_Dialog_Record& again = Open();
    EXPECT_EQ(again.Limit_Entry->get_text(), "11");
    EXPECT_TRUE(again.Limited_Check->get_active());
    // The limit 0 goes as it is and leaves no limit remembered.
    again.Limit_Entry->set_text("0");
    EXPECT_EQ(Apply(again), std::vector<std::string>{"approximate/limited 0"});
    // Unlike the Apply helper, this click runs the command. The field still holds 0, so OK also
    // leaves no limit remembered.
    again.Ok_Button->clicked();
    Gui_Test::Pump();
    // With 0 in place of the remembered 11, the window falls back to the limit in force, which is
    // 7 since the command above.
    EXPECT_EQ(Open().Limit_Entry->get_text(), "7") << "the prime limit of SET LIMIT";
}

}  // namespace
