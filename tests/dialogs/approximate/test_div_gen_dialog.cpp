// The "Find Linear Temperament Approximation" dialog: the result line of 5/4 by fifths, the
// exact generator, Previous and Next within the maximum difference (by one without it, kept
// when none qualifies), the inputs that empty the line, the lines of its actions, the history
// defaults and the first-only choice kept for the run, and the window as the X server shows it.
#include "dialogs/approximate/div_gen_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "support/x/x_input.hpp"

namespace {

using Div_Gen_Dialog_Pkg::Div_Gen_Dialog;
using Div_Gen_Dialog_Pkg::Div_Gen_Dialog_Record;
using Arguments_List = std::vector<Window_Registry::Arguments>;

// Drives the dialog through its real widgets, with the fixture giving the tests a common start:
// emptied history, unchecked first-only choice and a window opened from the menu. Tests write the
// inputs with Fill, click buttons, then read the result line, the recorded command lines or the
// arguments caught by a faked window. The history and the first-only choice belong to the dialog's
// namespace, not to a window, so they survive closing it and would also leak from one test into
// the next without the reset.
class Div_Gen_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Div_Gen_Dialog_Pkg::Pitch_History.clear();
        Div_Gen_Dialog_Pkg::First_Only = false;
    }
    Div_Gen_Dialog_Record& Open() {
        return Open_From_Menu("Approximate", "Pitch with _linear temperament...", Div_Gen_Dialog);
    }
    // Writes the inputs one after another, so the dialog passes through mixtures of old and new
    // values. Only the state after the final Pump belongs to the complete set, and callers should
    // read the labels after that.
    static void Fill(Div_Gen_Dialog_Record& dialog, const char* pitch, const char* generator, const char* octave, int steps) {
        dialog.Pitch_Entry->set_text(pitch);
        dialog.Generator_Entry->set_text(generator);
        dialog.Octave_Entry->set_text(octave);
        dialog.Steps_Spin->set_value(steps);
        Gui_Test::Pump();
    }
};

TEST_F(Div_Gen_Dialog_Window, TheResultLineFollowsTheInputs) {
    Div_Gen_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Find Linear Temperament Approximation");
    EXPECT_EQ(dialog.Help_Subject(), "DIVIDE/GENERATOR");
    // No pitch has been entered yet, so there is nothing to approximate, although the octave
    // already holds its default.
    EXPECT_EQ(dialog.Result_Label->get_text(), "");
    EXPECT_FALSE(dialog.Try_Box->get_sensitive());
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    struct Case {
        const char* pitch;
        const char* generator;
        const char* octave;
        int steps;
        const char* line;  // "": emptied, the try box greyed
        bool exact_sensitive;
    };
    // The brackets hold the count of periods, then of generators, and the difference is
    // approximation minus pitch. Four fifths are 2807.82 cents, less two octaves 407.82, which is
    // 21.5063 above 5/4 at 386.3137. The periods are rounded to the nearest, not down: 3/1 is
    // 1901.955 cents, and with no generators two octaves (498.045 too high) win over one (701.955
    // too low).
    const Case cases[] = {
        {"5/4", "3/2", "2/1", 4, "[-2  4]  407.8200 cents, diff.  21.5063 cents", true},
        {"5/4", "3/2", "2/1", 0, "[ 0  0]  0.0000 cents, diff. -386.3137 cents", false},
        {"3/1", "3/2", "2/1", 0, "[ 2  0]  2400.0000 cents, diff.  498.0450 cents", false},
        {"5/4", "3/2", "1/1", 4, "", false},        // a formal octave of size 0
        {"5/4", "3/2", "0.0000001", 4, "", false},     // periods beyond 32 bits
        {"5/4", "3/2+", "2/1", 4, "", false},       // a generator that does not read
        {"abc", "3/2", "2/1", 4, "", false},
        {"$999", "3/2", "2/1", 4, "", false},         // no such pitch memory
        {"", "3/2", "2/1", 4, "", false},
        {"386.3137", "700.0", "2/1", -8, "[ 5 -8]  400.0000 cents, diff.  13.6863 cents", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pitch) + " " + c.generator + " " + c.octave);
        Fill(dialog, c.pitch, c.generator, c.octave, c.steps);
        EXPECT_EQ(dialog.Result_Label->get_text(), c.line);
        EXPECT_EQ(dialog.Try_Box->get_sensitive(), *c.line != '\0');
        // On an emptied line the box around the button is greyed as a whole, so exact_sensitive
        // says nothing for those rows and is not compared.
        if (*c.line != '\0') {
            EXPECT_EQ(dialog.Exact_Button->get_sensitive(), c.exact_sensitive);
        }
    }
}

TEST_F(Div_Gen_Dialog_Window, SetExactMakesTheGeneratorFitTheCount) {
    Div_Gen_Dialog_Record& dialog = Open();
    Fill(dialog, "5/4", "3/2", "2/1", 4);
    dialog.Exact_Button->clicked();
    Gui_Test::Pump();
    // The periods found for the old generator are held and the remainder is shared over the steps:
    // (386.3137 + 2 * 1200) / 4 = 696.5784 cents. This division is also why the button is greyed
    // when the count is 0.
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "696.578428");
    const std::string line = dialog.Result_Label->get_text().raw();
    // The first 31 characters end just before the sign of the difference. The rest is searched for
    // the number alone, so a tiny rounding remainder passes whether it is shown as positive or
    // negative.
    EXPECT_EQ(line.substr(0, 31), "[-2  4]  386.3137 cents, diff. ") << line;
    EXPECT_NE(line.find("0.0000 cents", 31), std::string::npos) << line;
    dialog.Zero_Button->clicked();
    EXPECT_EQ(dialog.Steps_Spin->get_value_as_int(), 0);
    EXPECT_FALSE(dialog.Exact_Button->get_sensitive());
}

TEST_F(Div_Gen_Dialog_Window, PreviousAndNextStepWithinTheMaximumDifference) {
    Div_Gen_Dialog_Record& dialog = Open();
    Type("set maxdiff 5.0");
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "Maximum difference:  5.0000 cents");
    struct Case {
        const char* generator;
        int from;
        Gtk::Button* button;
        int to;
    };
    // With a limit of 5 cents the search passes over every count that misses 5/4 by more.
    // Backwards from 0 the first hit is -8: ten half-steps aside, -5615.64 + 6000 = 384.36 cents,
    // 1.95 too low. Forwards it is 45: 31587.975 - 26 * 1200 = 387.975 cents, 1.66 too high.
    // Starting at -8 also leads to 45, since the starting count itself is not offered again.
    const Case cases[] = {
        {"3/2", 0, dialog.Previous_Button, -8},
        {"3/2", 0, dialog.Next_Button, 45},
        {"3/2", -8, dialog.Next_Button, 45},
        // Half the octave reaches only 0 and 600 cents: the count stays.
        {"600.0", 3, dialog.Next_Button, 3},
        {"600.0", 3, dialog.Previous_Button, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.generator) + " " + std::to_string(c.from) + " " + c.button->get_name().raw());
        Fill(dialog, "5/4", c.generator, "2/1", c.from);
        c.button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(dialog.Steps_Spin->get_value_as_int(), c.to);
    }
    Fill(dialog, "5/4", "3/2", "2/1", -8);
    EXPECT_EQ(dialog.Result_Label->get_text(), "[ 5 -8]  384.3600 cents, diff. -1.9537 cents");
    // A maximum of 0 means no limit here, not that an exact match is demanded. The buttons then
    // move by one, so from 0 the count goes to -1, back through 0 and on to 1.
    Type("set maxdiff 0.0");
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "Maximum difference: none");
    Fill(dialog, "5/4", "3/2", "2/1", 0);
    dialog.Previous_Button->clicked();
    EXPECT_EQ(dialog.Steps_Spin->get_value_as_int(), -1);
    dialog.Next_Button->clicked();
    dialog.Next_Button->clicked();
    EXPECT_EQ(dialog.Steps_Spin->get_value_as_int(), 1);
}

TEST_F(Div_Gen_Dialog_Window, TheActionsSendTheirLines) {
    Div_Gen_Dialog_Record& dialog = Open();
    // The fakes are put in place before the buttons are clicked, and the references they return
    // fill up with the arguments of later openings.
    Arguments_List& horogram = Fake_Window("Hora_Dialog_Pkg.Show_Horogram");
    Arguments_List& options = Fake_Window("Option_Dialog_Pkg");
    Callback_Support::Record_Commands(&lines, false);
    Fill(dialog, "5/4", "3/2", "2/1", 4);
    Forget();
    dialog.Calculate_Button->clicked();
    dialog.First_Check->set_active(true);
    dialog.Calculate_Button->clicked();
    dialog.Near_Button->clicked();
    dialog.Convergents_Button->clicked();
    // The number sent to the convergents is the generator measured in formal octaves: log(3/2) /
    // log(2/1) = 0.58496. The check box changes only the command of the Calculate button, from
    // divide/generator to divide/first_gen.
    EXPECT_EQ(lines, (std::vector<std::string>{"divide/generator 5/4 3/2 2/1", "divide/first_gen 5/4 3/2 2/1",
                                               "lineartemp/nearest 3/2 2/1",
                                               "convergents/semi 0.5849625007211562 2/1 1.0E-10"}));
    EXPECT_EQ(Div_Gen_Dialog_Pkg::Pitch_History.front(), "5/4");
    dialog.Horogram_Button->clicked();
    dialog.Steps_Spin->set_value(-3);
    dialog.Horogram_Button->clicked();
    ASSERT_EQ(horogram.size(), 2u);
    // The step count is still 4 at the first click, yet 0 is handed over; the negative count -3
    // goes through unchanged.
    EXPECT_EQ(horogram[0][2], "0");
    EXPECT_EQ(horogram[1][2], "-3");
    EXPECT_EQ(horogram[1][1], " 1.0000000000000000");
    dialog.Change_Button->clicked();
    EXPECT_EQ(options, (Arguments_List{{"23"}}));

    // A formal octave of 1/1: no result line, and no convergents.
    Forget();
    // The logarithm of 1/1 is 0, so the generator cannot be expressed as a fraction of this
    // octave.
    dialog.Octave_Entry->set_text("1/1");
    EXPECT_EQ(dialog.Result_Label->get_text(), "");
    dialog.Convergents_Button->clicked();
    EXPECT_TRUE(lines.empty());
    // A generator that does not read: the calculator's box, nothing sent.
    boxes.clear();
    dialog.Generator_Entry->set_text("3/2+");
    dialog.Near_Button->clicked();
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "3/2+: illegal pitch expression");
    // An empty pitch sends nothing but keeps the choice.
    dialog.Pitch_Entry->set_text("");
    // The choice was stored as true by the second Calculate above. Finding false afterwards shows
    // that it is stored even when the empty pitch stops the command.
    dialog.First_Check->set_active(false);
    dialog.Calculate_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(Div_Gen_Dialog_Pkg::First_Only);
}

TEST_F(Div_Gen_Dialog_Window, HistoryDefaultsAndTheFirstOnlyChoiceOutliveTheWindow) {
    Div_Gen_Dialog_Record& dialog = Open();
    // SetUp emptied the history, so these entries are the defaults supplied on opening, followed
    // by the empty text that the entry starts with.
    EXPECT_EQ(Combo_Texts(*dialog.Pitch_Combo),
              (std::vector<std::string>{"$0", "2", "3", "5", "7", "11", "13", "17", "19", "23", "29", "9", "5/3", "7/3", "7/5",
                                        "11/3", "11/5", "11/7", "13/3", "13/5", "13/7", ""}));
    EXPECT_FALSE(dialog.First_Check->get_active());
    Callback_Support::Record_Commands(&lines, false);
    dialog.First_Check->set_active(true);
    dialog.Calculate_Button->clicked();  // empty pitch: nothing sent, the choice kept
    dialog.Cancel_Button->clicked();
    // Lets the closing finish, so that the next Open builds a new window and the check box is read
    // from the kept choice rather than from the old widget.
    Gui_Test::Pump();
    EXPECT_TRUE(Open().First_Check->get_active());
}

// The generator's drop-down list by the keyboard (Alt+Down, Down, Return): the row "$0" has no
// period, so the formal octave keeps what it holds; a temperament's row writes its period.
TEST_F(Div_Gen_Dialog_Window, AGeneratorRowWithoutAPeriodLeavesTheFormalOctave) {
    Div_Gen_Dialog_Record& dialog = Open();
    dialog.Octave_Entry->set_text("3/1");
    // The keys below go through the X server to whichever window has the focus, so the dialog must
    // hold it before any key is sent.
    ASSERT_TRUE(X_Input::Focus(dialog));
    dialog.Generator_Entry->grab_focus();
    const auto choose_row = [&](int downs) {
        X_Input::Tap(GDK_KEY_Down, {GDK_KEY_Alt_L});
        // The drop-down list needs time to appear and take the keyboard; a Down sent too early
        // would not reach it.
        X_Input::Wait(150);
        for (int i = 0; i < downs; ++i) X_Input::Tap(GDK_KEY_Down);
        X_Input::Tap(GDK_KEY_Return);
    };
    choose_row(1);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Generator_Entry->get_text() == "$0"; })) << dialog.Generator_Entry->get_text();
    // An octave that should stay as it is gives no change to wait for. The pause gives a late,
    // unwanted write time to show before the comparison.
    X_Input::Wait(100);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "3/1");
    // The fourth row is the first temperament of the list: its period replaces the octave.
    const Glib::RefPtr<Gtk::TreeModel> rows = dialog.Generator_Combo->get_model();
    // Rows count from 0, so index 3 is the fourth. Column 0 holds the generator's text and column
    // 1 its period.
    const Gtk::TreeModel::Row first = rows->children()[3];
    Glib::ustring generator, period;
    first.get_value(0, generator);
    first.get_value(1, period);
    // With an empty period the octave would rightly keep 3/1, and the row could not show the
    // replacement.
    ASSERT_FALSE(period.empty());
    choose_row(2);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Generator_Entry->get_text() == generator; })) << dialog.Generator_Entry->get_text();
    EXPECT_EQ(dialog.Octave_Entry->get_text(), period);
}

TEST_F(Div_Gen_Dialog_Window, ShowsOnScreen) {
    Div_Gen_Dialog_Record& dialog = Open();
    // Filled first, so that the window is shown with a result line and an enabled try box rather
    // than in its empty state.
    Fill(dialog, "5/4", "3/2", "2/1", 4);
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "div_gen_dialog.png").string()));
}

}  // namespace
