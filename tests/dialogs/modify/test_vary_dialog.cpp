// The "Vary Randomly" dialog: the line of each target, distribution and option, the formal octave
// bracketed by "append 1" and "delete n" (and nothing after a failed "append 1"), the label that
// follows the distribution, and what an opening keeps of the last one.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/vary_dialog.hpp"

namespace {

using Vary_Dialog_Pkg::Vary_Dialog;
using Vary_Dialog_Pkg::Vary_Dialog_Record;

// The tests choose a target, a distribution and the options, click Apply or OK, and compare the
// recorded lines, the resulting scale and the deviation history. Options and history are kept
// outside the dialog and would carry over from one test to the next, so both are reset first. The
// scale has exactly seven notes, a number that the octave checks and the full-scale test below
// rely on.
class Vary_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Vary_Dialog_Pkg::Callbacks::Flags = {};
        Vary_Dialog_Pkg::Deviation_History.clear();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Vary_Dialog_Record& Open() { return Open_From_Menu("Modify", "V_ary...", Vary_Dialog); }
};

TEST_F(Vary_Dialog_Window, TheLineFollowsTargetDistributionAndOptions) {
    Vary_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Vary Randomly");
    EXPECT_EQ(dialog.Help_Subject(), "VARY");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Vary.png").string()));
    EXPECT_EQ(dialog.Deviation_Entry->get_text(), "0.0");
    EXPECT_EQ(dialog.Unit_Label->get_text(), "cents");
    struct Case {
        Gtk::RadioButton* target;
        Gtk::RadioButton* distribution;
        bool constrain;  // ticked before the target is chosen
        bool octave;
        const char* deviation;
        std::vector<std::string> lines;
        const char* unit;
        bool constrain_after;
    };
    const Case cases[] = {
        {dialog.Pitches_Radio, dialog.Uniform_Radio, false, false, "10.0", {"vary 10.0"}, "cents", false},
        {dialog.Pitches_Radio, dialog.Exponential_Radio, true, false, "2.0", {"vary/constrained/exponential 2.0"}, "cents", true},
        {dialog.Pitches_Radio, dialog.Gaussian_Radio, true, false, "2.0", {"vary/constrained/gaussian 2.0"}, "cents", true},
        {dialog.Frequencies_Radio, dialog.Uniform_Radio, true, false, "1.5", {"vary/linear 1.5"}, "Hertz", false},
        {dialog.Intervals_Radio, dialog.Gaussian_Radio, true, false, "1.0", {"vary/interval/gaussian 1.0"}, "cents", false},
        {dialog.Pitches_Radio, dialog.Uniform_Radio, false, true, "10.0", {"append 1", "vary 10.0", "delete n"}, "cents", false},
        {dialog.Pitches_Radio, dialog.Uniform_Radio, false, true, "", {}, "cents", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target->get_label()) + " " + c.distribution->get_label().raw() + " '" + c.deviation + "'");
        // The constraint can only be ticked while the pitches are the target, so every case
        // returns there first. Ticking it and then choosing the target shows whether that choice
        // takes the tick away: with the frequencies, a ticked constraint ends up as plain
        // "vary/linear 1.5".
        dialog.Pitches_Radio->set_active(true);
        dialog.Constrain_Check->set_active(c.constrain);
        c.target->set_active(true);
        c.distribution->set_active(true);
        dialog.Vary_Octave_Check->set_active(c.octave);
        EXPECT_EQ(dialog.Unit_Label->get_text(), c.unit);
        EXPECT_EQ(dialog.Constrain_Check->get_active(), c.constrain_after);
        EXPECT_EQ(dialog.Constrain_Check->get_sensitive(), c.target == dialog.Pitches_Radio);
        dialog.Deviation_Entry->set_text(c.deviation);
        // Only the lines of the click below may be compared, not those of the case before.
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.lines);
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        // The last case ticks the octave but has an empty deviation. It must send nothing at all,
        // not even "append 1", so there is no appended pitch to check for.
        if (c.octave && !c.lines.empty()) {
            // Seven notes become eight with "append 1" and seven again with "delete n". The
            // pitches are not compared, because they have been varied at random.
            EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 7) << "the appended pitch went again";
        }
    }
    // Back to the pitches, the constraint stays unticked but can be ticked again.
    dialog.Frequencies_Radio->set_active(true);
    dialog.Pitches_Radio->set_active(true);
    EXPECT_FALSE(dialog.Constrain_Check->get_active());
    EXPECT_TRUE(dialog.Constrain_Check->get_sensitive());
}

TEST_F(Vary_Dialog_Window, TheLabelNamesTheKindOfDeviation) {
    Vary_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* distribution;
        const char* label;
        const char* tooltip;
    };
    const Case cases[] = {
        {dialog.Gaussian_Radio, "Standard _deviation:",
         "The random value has a normal distribution with this sigma, 68.27% within -s..s"},
        {dialog.Exponential_Radio, "Mean _deviation:",
         "The random value has an exponential distribution with this mean and sigma of twice the mean"},
        {dialog.Uniform_Radio, "Maximum _deviation:", "The random value is distributed between minus and plus this value"},
    };
    // The uniform distribution comes last, so its label and tooltip have to be set by a change
    // from the exponential one and cannot just be left from the opening.
    for (const Case& c : cases) {
        c.distribution->set_active(true);
        EXPECT_EQ(dialog.Deviation_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Deviation_Entry->get_tooltip_text(), c.tooltip);
    }
}

TEST_F(Vary_Dialog_Window, AnOpeningKeepsTheOptionsAndTheHistoryButNotTheTarget) {
    Vary_Dialog_Record& dialog = Open();
    // The history was emptied in SetUp, so these five texts are the defaults that the opening puts
    // in.
    EXPECT_EQ(Vary_Dialog_Pkg::Deviation_History, (Hist_Combo_Pkg::History{"0.0", "1.0", "2.0", "10.0", ""}));
    dialog.Gaussian_Radio->set_active(true);
    dialog.Constrain_Check->set_active(true);
    dialog.Vary_Octave_Check->set_active(true);
    dialog.Deviation_Entry->set_text("abc");
    dialog.Apply_Button->clicked();
    // "delete n" runs even though the vary line could not read "abc", because the pitch appended
    // for the octave must go in any case. Only a failed "append 1" stops the sequence.
    EXPECT_EQ(lines, (std::vector<std::string>{"append 1", "vary/constrained/gaussian abc", "delete n"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << "the last line, \"delete n\", passed: " << Status();
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1") << "the appended pitch went again";
    // The failure flag reflects "delete n" by now, so it cannot decide about the history. What
    // counts is the result of the vary line in the middle.
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Vary_Dialog_Pkg::Deviation_History, "abc")) << "only a value the command read";
    dialog.Deviation_Entry->set_text("3.5");
    // Choosing the frequencies changes two things that the next opening is checked for: the
    // target, which is not kept, and the constraint, which loses its tick.
    dialog.Frequencies_Radio->set_active(true);
    dialog.Ok_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Vary_Dialog(), nullptr);

    Vary_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Pitches_Radio->get_active());
    // The entry starts at "0.0" again, although "3.5" was accepted and now heads the drop-down.
    // The remembered text is offered but not filled in.
    EXPECT_EQ(again.Deviation_Entry->get_text(), "0.0");
    EXPECT_TRUE(again.Gaussian_Radio->get_active());
    EXPECT_EQ(again.Deviation_Label->get_label(), "Standard _deviation:");
    EXPECT_FALSE(again.Constrain_Check->get_active()) << "the frequencies unticked it before OK stored it";
    EXPECT_TRUE(again.Constrain_Check->get_sensitive());
    EXPECT_TRUE(again.Vary_Octave_Check->get_active());
    // The accepted "3.5" goes before the five defaults, which keep their order and are not added a
    // second time by the reopening.
    EXPECT_EQ(Combo_Texts(*again.Deviation_Combo), (std::vector<std::string>{"3.5", "0.0", "1.0", "2.0", "10.0", ""}));
}

// A scale at the capacity has no room for the formal octave's pitch: "append 1" fails, and
// neither the vary line nor "delete n" (which would remove the formal octave) runs.
class Vary_Full_Scale : public Vary_Dialog_Window {
protected:
    // The limit equals the seven notes made by the inherited SetUp, so the scale itself still fits
    // and the eighth note is the first to be refused. If the number of notes in SetUp changes,
    // this number has to change with it.
    std::string More_Settings() override { return "Max_Scale_Size 7\n"; }
};

TEST_F(Vary_Full_Scale, AFailedAppendStopsTheAction) {
    Vary_Dialog_Record& dialog = Open();
    dialog.Vary_Octave_Check->set_active(true);
    // "12.5" is not one of the default deviations, so finding it in the history at the end could
    // only mean that this action stored it.
    dialog.Deviation_Entry->set_text("12.5");
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"append 1"});
    // The eight texts are 1/1 and the seven notes. The comparison covers every pitch, so it would
    // show a varied pitch as well as a lost 2/1.
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Vary_Dialog_Pkg::Deviation_History, "12.5"));
}

}  // namespace
