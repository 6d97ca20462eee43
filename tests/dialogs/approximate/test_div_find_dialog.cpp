// The "Find Equal Temperament Approximation" dialog: what each mode shows (one table), the lines of
// "C_alculate" and the error boxes that send nothing (one table, trailing blanks included), the
// history that starts with the primes and takes every submitted pitch text, "_Get From Scale" by
// mode, the pitch and formal octave handed to the convergents window, and the window as the X
// server shows it.
#include "dialogs/approximate/div_find_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/conv_dialog.hpp"

namespace {

using Div_Find_Dialog_Pkg::Div_Find_Dialog;
using Div_Find_Dialog_Pkg::Div_Find_Dialog_Record;

// Only the pitch history is package state that these tests have to reset. The mode and the
// difference start afresh with each window, as the reopening test shows.
class Div_Find_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // With the history empty, the first window of each test fills it with the primes; entries
        // left by an earlier test would upset the comparisons of the list.
        Div_Find_Dialog_Pkg::Pitch_History.clear();
    }
    Div_Find_Dialog_Record& Open() { return Open_From_Menu("Approximate", "Pitch with e_qual division...", Div_Find_Dialog); }
};

TEST_F(Div_Find_Dialog_Window, EachModeLabelsItsInputsAndNamesItsHelp) {
    Div_Find_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Find Equal Temperament Approximation");
    // Being the default widget, this button can be activated with Enter.
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    ASSERT_NE(dialog.Stop_Button, nullptr);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_TRUE(dialog.Better_Radio->get_active());
    // Everything a mode decides about the window, one row per choice. Help subject, labels, hint,
    // difference text, sensitivity and tooltip are checked together, because a change of mode has
    // to update all of them.
    struct Case {
        Gtk::RadioButton* mode;
        const char* help;
        const char* pitch_label;
        const char* difference_label;
        const char* hint;
        const char* difference;
        // Kept apart because the two differ in the Vanish mode: its entry is greyed with a fixed
        // "0", while the label stays active. In Nearest and Range both are greyed.
        bool entry_sensitive, label_sensitive;
        const char* tooltip;
    };
    // The rows run in this order on one window, so order matters. Better comes first because the
    // window opens in it, and the last rows return to modes already visited, to show that nothing
    // of Vanish stays behind.
    const Case cases[] = {
        {dialog.Better_Radio, "DIVIDE/FIND", "_Pitch:", "Ma_ximum difference:", "empty = none", "", true, true,
         "Only show if this not exceeded (optional)"},
        {dialog.Relative_Radio, "DIVIDE/REL_FIND", "_Pitch:", "Step si_ze %:", "", "", true, true,
         "Maximum difference as percentage of logarithmic step size"},
        {dialog.Nearest_Radio, "DIVIDE/ALL_FIND", "_Pitch:", "Ma_ximum difference:", "", "", false, false,
         "Only show if this not exceeded (optional)"},
        {dialog.Consistent_Radio, "DIVIDE/CONSISTENT", "_Pitches:", "Ma_x. diff. / only steps:", "empty = any", "", true, true,
         "Interpret as steps if integer, as max. diff. if float (optional). Empty means any number of steps"},
        {dialog.Limit_Radio, "DIVIDE/LIMIT_CONS", "_Pitches:", "Ma_x. diff. / only steps:", "empty = any", "", true, true,
         "Interpret as steps if integer, as max. diff. if float (optional). Empty means any number of steps"},
        {dialog.Vanish_Radio, "DIVIDE/CONSISTENT", "_Pitches:", "Only steps:", "", "0", false, true, ""},
        {dialog.Range_Radio, "DIVIDE/RANGE", "_Pitch range:", "Ma_ximum difference:", "", "", false, false,
         "Only show if this not exceeded (optional)"},
        // Back to Vanish and away: the entry is filled and emptied again.
        {dialog.Vanish_Radio, "DIVIDE/CONSISTENT", "_Pitches:", "Only steps:", "", "0", false, true, ""},
        {dialog.Better_Radio, "DIVIDE/FIND", "_Pitch:", "Ma_ximum difference:", "empty = none", "", true, true,
         "Only show if this not exceeded (optional)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode->get_label());
        // A change of mode replaces what was typed (the first row is the mode the window opened in).
        if (!c.mode->get_active()) dialog.Difference_Entry->set_text("5.0");
        // For the first row this changes nothing, as that radio button is already active, so the
        // row checks the state the window opened with. From the second row on, the "5.0" typed
        // just before must be gone: the entry has to read "" or, for Vanish, "0".
        c.mode->set_active(true);
        EXPECT_EQ(dialog.Help_Subject(), c.help);
        EXPECT_EQ(dialog.Pitch_Label->get_label(), c.pitch_label);
        EXPECT_EQ(dialog.Difference_Label->get_label(), c.difference_label);
        EXPECT_EQ(dialog.Hint_Label->get_text(), c.hint);
        EXPECT_EQ(dialog.Difference_Entry->get_text(), c.difference);
        EXPECT_EQ(dialog.Difference_Entry->get_sensitive(), c.entry_sensitive);
        EXPECT_EQ(dialog.Difference_Label->get_sensitive(), c.label_sensitive);
        EXPECT_EQ(dialog.Difference_Entry->get_tooltip_text(), c.tooltip);
    }
}

TEST_F(Div_Find_Dialog_Window, CalculateSendsTheModesLineOrRefusesThePitches) {
    Div_Find_Dialog_Record& dialog = Open();
    // The lines are recorded, not run: most of these searches go on until Stop.
    Callback_Support::Record_Commands(&lines, false);
    // One click on Calculate. A row has either a line or a box, and the last row has neither.
    struct Case {
        Gtk::RadioButton* mode;
        const char* pitch;
        const char* octave;
        const char* difference;  // typed after the mode was chosen; nullptr: as the mode left it
        const char* line;        // nullptr: nothing is sent
        const char* box;         // the error box's message, or nullptr
        const char* help;
    };
    // An empty difference still leaves its blank: "divide/find 3/2 2/1 " ends in one, and
    // "divide/rel_find 3/2  2/1" has two in the middle, where the percentage would stand. Nearest
    // and Range take no difference and end without a blank. Consistent, Limit and Vanish quote
    // their pitches as one argument, with the separators as typed, whereas Range sends its two
    // bounds unquoted. Vanish uses the command of Consistent with 0 steps.
    const Case cases[] = {
        {dialog.Better_Radio, "3/2", "2/1", nullptr, "divide/find 3/2 2/1 ", nullptr, nullptr},
        {dialog.Better_Radio, "3/2", "3/1", "5.0", "divide/find 3/2 3/1 5.0", nullptr, nullptr},
        {dialog.Nearest_Radio, "3/2", "2/1", nullptr, "divide/all_find 3/2 2/1", nullptr, nullptr},
        {dialog.Relative_Radio, "3/2", "2/1", nullptr, "divide/rel_find 3/2  2/1", nullptr, nullptr},
        {dialog.Relative_Radio, "3/2", "2/1", "10", "divide/rel_find 3/2 10 2/1", nullptr, nullptr},
        {dialog.Consistent_Radio, "3/2", "2/1", nullptr, "divide/consistent 3/2 2/1 ", nullptr, nullptr},
        {dialog.Consistent_Radio, "5/4 3/2", "2/1", "4", "divide/consistent \"5/4 3/2\" 2/1 4", nullptr, nullptr},
        {dialog.Limit_Radio, "5/4,7/4", "2/1", nullptr, "divide/limit_cons \"5/4,7/4\" 2/1 ", nullptr, nullptr},
        {dialog.Limit_Radio, "5/4:7/4", "2/1", nullptr, "divide/limit_cons \"5/4:7/4\" 2/1 ", nullptr, nullptr},
        {dialog.Vanish_Radio, "81/80 128/125", "2/1", nullptr, "divide/consistent \"81/80 128/125\" 2/1 0", nullptr, nullptr},
        {dialog.Range_Radio, "9/8 5/4", "2/1", nullptr, "divide/range 9/8 5/4 2/1", nullptr, nullptr},
        {dialog.Better_Radio, "3/2 5/4", "2/1", nullptr, nullptr, "Only one pitch allowed with this option",
         "See help for DIVIDE/FIND"},
        {dialog.Relative_Radio, "3/2,5/4", "2/1", nullptr, nullptr, "Only one pitch allowed with this option",
         "See help for DIVIDE/FIND"},
        {dialog.Nearest_Radio, "3/2 5/4", "2/1", nullptr, nullptr, "Only one pitch allowed with this option",
         "See help for DIVIDE/FIND"},
        {dialog.Range_Radio, "9/8", "2/1", nullptr, nullptr,
         "Enter two pitches with this option, a lower and higher interval bound", "See help for DIVIDE/RANGE"},
        {dialog.Range_Radio, "9/8 5/4 4/3", "2/1", nullptr, nullptr,
         "Enter two pitches with this option, a lower and higher interval bound", "See help for DIVIDE/RANGE"},
        {dialog.Consistent_Radio, "701.955", "2/1", nullptr, nullptr, "Pitch must be a rational value",
         "See help for DIVIDE/CONSISTENT"},
        {dialog.Vanish_Radio, "21.506 81/80", "2/1", nullptr, nullptr, "Pitch must be a rational value",
         "See help for DIVIDE/CONSISTENT"},
        {dialog.Limit_Radio, "abc", "2/1", nullptr, nullptr, "abc: illegal pitch value", "See help for pitches and expressions"},
        {dialog.Better_Radio, "", "2/1", nullptr, nullptr, nullptr, nullptr},
    };
    // A row whose difference is nullptr relies on the change of mode to empty the entry. Placed
    // after a row of the same mode that typed a value, it would inherit that value and expect the
    // wrong line.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode->get_label()) + " \"" + c.pitch + "\"");
        // The mode has to be set before the texts, because changing it replaces the difference; a
        // value typed earlier would be lost.
        c.mode->set_active(true);
        dialog.Pitch_Entry->set_text(c.pitch);
        dialog.Octave_Entry->set_text(c.octave);
        if (c.difference != nullptr) dialog.Difference_Entry->set_text(c.difference);
        // Taken before the click, so that a refused row can be compared with the exact history it
        // started from.
        const Hist_Combo_Pkg::History before = Div_Find_Dialog_Pkg::Pitch_History;
        Forget();
        boxes.clear();
        dialog.Calculate_Button->clicked();
        // Compares the whole list, so a second line fails the row just as a missing one does.
        EXPECT_EQ(lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.empty());
        } else {
            // Stops the test if there is no box, since the checks below read the first one.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
            EXPECT_EQ(boxes[0].message, c.box);
            EXPECT_EQ(boxes[0].help, c.help);
            // The Help button goes with the help text checked above, so every refusal leads the
            // user to the matching subject.
            EXPECT_EQ(boxes[0].buttons, unsigned(Message_Box::OK | Message_Box::Help));
            // The box belongs to this dialog and not to the main window.
            EXPECT_EQ(boxes[0].parent, &dialog);
        }
        if (c.line != nullptr) {
            // The history takes the text as typed, without the quotes added for the command: the
            // entry is 5/4 3/2 even though the line holds "5/4 3/2" in quotes.
            EXPECT_EQ(Div_Find_Dialog_Pkg::Pitch_History.front(), c.pitch) << "remembered whatever the outcome";
        } else {
            // A refusal comes before the history is touched, so neither a pitch that does not read
            // nor a wrong number of pitches is remembered.
            EXPECT_EQ(Div_Find_Dialog_Pkg::Pitch_History, before);
        }
    }
}

TEST_F(Div_Find_Dialog_Window, TheHistoryStartsWithThePrimesAndKeepsWhatRan) {
    Div_Find_Dialog_Record& dialog = Open();
    // The first ten primes and a blank last entry, in the order of the list.
    const std::vector<std::string> primes = {"2", "3", "5", "7", "11", "13", "17", "19", "23", "29", ""};
    EXPECT_EQ(Combo_Texts(*dialog.Pitch_Combo), primes);
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "");
    // A line that fails is remembered too.
    dialog.Nearest_Radio->set_active(true);
    // Nearest passes a single text on without reading it as a pitch, so "xyz" reaches the command
    // and fails there. Limit refuses such a text with a box and sends nothing. The commands really
    // run in this test, which is why Command_Failed can be checked.
    dialog.Pitch_Entry->set_text("xyz");
    dialog.Calculate_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    dialog.Cancel_Button->clicked();
    Div_Find_Dialog_Record& again = Open();
    // The Nearest mode chosen before is not kept: a new window starts in Better with an empty
    // difference, and just the history carries over.
    EXPECT_TRUE(again.Better_Radio->get_active());
    EXPECT_EQ(again.Difference_Entry->get_text(), "");
    // The failed text goes in front, and the default entries follow unchanged, blank one included.
    std::vector<std::string> expected = {"xyz"};
    expected.insert(expected.end(), primes.begin(), primes.end());
    EXPECT_EQ(Combo_Texts(*again.Pitch_Combo), expected);
}

TEST_F(Div_Find_Dialog_Window, GetFromScaleFillsThePitchesTheModeTakes) {
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    Div_Find_Dialog_Record& dialog = Open();
    // Better and Nearest take one pitch and get the first note, Range gets the first two as its
    // bounds, and the modes that accept a list get the whole scale, the closing 2/1 included.
    const std::pair<Gtk::RadioButton*, const char*> cases[] = {
        {dialog.Better_Radio, "9/8"},
        {dialog.Nearest_Radio, "9/8"},
        {dialog.Range_Radio, "9/8 5/4"},
        {dialog.Consistent_Radio, "9/8 5/4 4/3 3/2 5/3 15/8 2/1"},
        {dialog.Vanish_Radio, "9/8 5/4 4/3 3/2 5/3 15/8 2/1"},
    };
    for (const auto& [mode, text] : cases) {
        SCOPED_TRACE(mode->get_label());
        mode->set_active(true);
        // A leftover text, so that a button that did nothing would be noticed, as would one that
        // appended instead of replacing.
        dialog.Pitch_Entry->set_text("old");
        dialog.Get_From_Scale_Button->clicked();
        EXPECT_EQ(dialog.Pitch_Entry->get_text(), text);
    }
    // Pitches in cents: 5 decimals alone, 4 in a list; a scale of one note gives the next period.
    Make_Scale({"701.955"});
    dialog.Range_Radio->set_active(true);
    dialog.Get_From_Scale_Button->clicked();
    // The scale has no second note, so the upper bound is the first one raised by the period. The
    // period is that same last pitch: 701.955 + 701.955 = 1403.91.
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "701.95500 1403.91000");
    dialog.Limit_Radio->set_active(true);
    dialog.Get_From_Scale_Button->clicked();
    // A list of one pitch still has the 4 decimals of a list, so the number of decimals follows
    // the mode and not the number of notes.
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "701.9550");
    // Filling the entry is all the button does; no command is sent.
    EXPECT_TRUE(lines.empty());
}

TEST_F(Div_Find_Dialog_Window, ConvergentsHandsThePitchAndTheFormalOctave) {
    // The scale ends on 3/1, so its formal octave differs from the 2/1 used elsewhere and the "%n"
    // row below cannot pass by accident.
    Make_Scale({"9/8", "5/4", "3/1"});
    Div_Find_Dialog_Record& dialog = Open();
    // The Show Convergents window takes the generator and the period and calculates.
    dialog.Pitch_Entry->set_text("3/2");
    dialog.Octave_Entry->set_text("2/1");
    // The first click uses the real window, to check that the two dialogs work together: the ratio
    // selects the exponential input, and the calculation starts without a further click.
    dialog.Convergents_Button->clicked();
    Gui_Test::Pump();
    ASSERT_NE(Conv_Dialog_Pkg::Conv_Dialog(), nullptr) << Status();
    EXPECT_TRUE(Conv_Dialog_Pkg::Conv_Dialog()->Exponential_Radio->get_active());
    EXPECT_EQ(lines, std::vector<std::string>{"convergents/logarithmic 3/2 2/1"});
    lines.clear();
    // What is handed over, exactly.
    std::vector<Window_Registry::Arguments>& convergents = Fake_Window("Conv_Dialog_Pkg");
    // The texts in the two entries, the arguments expected for the window, and the message of the
    // error box or nullptr.
    struct Case {
        const char* pitch;
        const char* octave;
        Window_Registry::Arguments arguments;
        const char* box;
    };
    // Only the first pitch is handed over, so "701.955 3/2" gives 701.955 with the cents input. A
    // ratio or a vector selects the exponential one, and "|-1 1>" counts as one pitch despite its
    // blank. An octave typed as a ratio passes unchanged, while 1200.0 cents becomes 2.00000000.
    // An empty pitch leaves the first two arguments empty, but the octave is still passed.
    const Case cases[] = {
        {"701.955 3/2", "2/1", {"701.955", "C_ents", "2/1", "true"}, nullptr},
        {"3/2", "2/1", {"3/2", "Exponen_tial value (pitch)", "2/1", "true"}, nullptr},
        {"|-1 1> 5/4", "3/1", {"|-1 1>", "Exponen_tial value (pitch)", "3/1", "true"}, nullptr},
        // The current scale's formal octave, and one in cents, as ratios with 8 decimals.
        {"3/2", "%n", {"3/2", "Exponen_tial value (pitch)", "3.00000000", "true"}, nullptr},
        {"3/2", "1200.0", {"3/2", "Exponen_tial value (pitch)", "2.00000000", "true"}, nullptr},
        {"", "2/1", {"", "", "2/1", "true"}, nullptr},
        // A formal octave that does not read: the window gets the factor only.
        {"5/4", "$99", {"5/4", "Exponen_tial value (pitch)"}, "$99: pitch memory does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.pitch + "\" " + c.octave);
        dialog.Pitch_Entry->set_text(c.pitch);
        dialog.Octave_Entry->set_text(c.octave);
        // Emptied for each row, so the comparison below also proves that one click opens the
        // window exactly once.
        convergents.clear();
        boxes.clear();
        dialog.Convergents_Button->clicked();
        // This holds for the row with the unreadable octave too: the box appears, yet the window
        // is still called, with two arguments instead of four.
        EXPECT_EQ(convergents, std::vector<Window_Registry::Arguments>{c.arguments});
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].message, c.box);
        }
        // The whole typed text is remembered, even where only its first pitch was handed over. The
        // row with an empty pitch is left out of this check.
        if (*c.pitch != '\0') {
            EXPECT_TRUE(Hist_Combo_Pkg::Contains(Div_Find_Dialog_Pkg::Pitch_History, c.pitch));
        }
    }
    // The list was cleared after the first click, so this covers all the rows of the table.
    EXPECT_TRUE(lines.empty()) << "nothing is submitted here";
    // The picture is taken last, with the texts of the final row still in the entries.
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "div_find_dialog.png").string()));
}

}  // namespace
