// The "Show Chord Presence" dialog: its first contents on screen, the CHORDS line of each mode,
// the patterns it does not remember, the setting it writes, what each mode does to the other
// widgets, the harmonic range's size limit, "_Get from scale", the values that outlive the
// window, the maximum-difference label, the List of Chords' chord name, and the completion words.
#include <algorithm>
#include <cctype>
#include <set>

#include <gtkmm/entrycompletion.h>

#include "analysis/chords.hpp"
#include "dialogs/analyse/chord_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "gui/globals.hpp"
#include "settings/orvel_ini.hpp"

namespace {

using Chord_Dialog_Pkg::Chord_Dialog;
using Chord_Dialog_Pkg::Chord_Dialog_Record;
using Lines = std::vector<std::string>;

// The parameter is unsigned char because std::tolower has undefined behaviour for a negative char,
// which a byte beyond ASCII can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Chord_Dialog returns null once the window is closed, so the tests use it to see whether OK or
// Cancel ended the window.
class Chord_Dialog_Window : public Dialog_Session {
protected:
    // These values belong to the package and are read by each new window. Fixed starting values
    // keep the tests independent of their order, and several expectations below, such as size 3 in
    // the harmonic mode, come straight from here.
    void SetUp() override {
        Dialog_Session::SetUp();
        Chord_Dialog_Pkg::Pattern_History.clear();
        Chord_Dialog_Pkg::Odd_Limit_Value = 3;
        Chord_Dialog_Pkg::First_Harmonic_Value = 3;
        Chord_Dialog_Pkg::Last_Harmonic_Value = 6;
        Chord_Dialog_Pkg::Harmonic_Size_Value = 3;
        Chord_Dialog_Pkg::Pattern_Size_Value = 0;
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Chord_Dialog_Record& Open() { return Open_From_Menu("Analyse", "Show ch_ord presence...", Chord_Dialog); }
};

TEST_F(Chord_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Chord_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Chord Presence");
    EXPECT_EQ(dialog.Help_Subject(), "CHORDS/MATCH");
    EXPECT_TRUE(dialog.Apply_Button->has_default());
    EXPECT_TRUE(dialog.Ok_Button->get_can_default());
    EXPECT_EQ(Button_Labels(*dialog.Button_Box),
              (Lines{"_OK", "_Apply", Globals::Stock_Label("gtk-stop"), "_Cancel", "_Help"}));
    EXPECT_TRUE(dialog.Pattern_Radio->get_active());
    EXPECT_TRUE(dialog.Pattern_Combo->get_visible());
    EXPECT_FALSE(dialog.First_Spin->get_visible());
    EXPECT_FALSE(dialog.Last_Harmonic_Box->get_visible());
    EXPECT_EQ(dialog.Mode_Label->get_text(), "Position/Name pattern:");
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 0);
    const double bound = Chords::Max_Chord_Size();
    // With a bound of zero, the two range checks below would hold for an empty range and prove
    // nothing.
    ASSERT_GT(bound, 0);
    // The pattern mode accepts negative sizes, so its range reaches equally far on both sides of
    // zero.
    EXPECT_EQ(dialog.Size_Spin->get_adjustment()->get_lower(), -bound);
    EXPECT_EQ(dialog.Size_Spin->get_adjustment()->get_upper(), bound);
    // No value has been stored yet, so this is the default and not a remembered choice.
    EXPECT_TRUE(dialog.Constrained_Check->get_active()) << "the setting is missing";
    EXPECT_EQ(Combo_Texts(*dialog.Pattern_Combo),
              (Lines{"*", "0", "Major Triad", "Minor Triad", "M??or Triad", "Harmonic", "Subharmonic", ""}));
    EXPECT_EQ(dialog.Max_Difference_Label->get_text(), "with maximum difference: 0.0000 cents");
    EXPECT_TRUE(dialog.Pattern_Entry->is_focus());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "chord_dialog.png").string()));
}

TEST_F(Chord_Dialog_Window, EachModeSendsItsLine) {
    Chord_Dialog_Record& dialog = Open();
    enum Mode { Pattern, Odd, Harmonic };
    struct Case {
        Mode mode;
        bool constrained;
        const char* pattern;
        int first, last, size;
        const char* line;
        bool remembered;
    };
    // An empty pattern is sent as "*", and a text with a space or a slash is put in quotes. Chord
    // names, wildcards and "0" are remembered, but intervals such as 4:5:6 or 5/4 are not. The odd
    // limit line carries neither size nor constraint, even with the check on. Harmonics 8 and 4 go
    // out in the order typed.
    const Case cases[] = {
        {Pattern, true, "", 0, 0, 0, "chords/match/constrained *  0", true},
        {Pattern, false, "Major Triad", 0, 0, 3, "chords/match \"Major Triad\"  3", true},
        {Pattern, true, "0", 0, 0, -4, "chords/match/constrained 0 -4", true},
        {Odd, true, "", 9, 0, 0, "chords/odd_limit 9", false},
        {Harmonic, true, "", 3, 6, 3, "chords/constrained 3 6 3", false},
        {Harmonic, false, "", 8, 4, 0, "chords 8 4 0", false},
        {Pattern, true, "4:5:6", 0, 0, 0, "chords/match/constrained 4:5:6  0", false},
        {Pattern, true, "5/4", 0, 0, 2, "chords/match/constrained \"5/4\"  2", false},
        {Pattern, true, "M*", 0, 0, 0, "chords/match/constrained M*  0", true},
    };
    for (const Case& c : cases) {
        // The mode comes first because changing it reloads the spins. Values set before would be
        // overwritten by the stored ones.
        SCOPED_TRACE(c.line);
        (c.mode == Pattern ? dialog.Pattern_Radio : c.mode == Odd ? dialog.Odd_Limit_Radio : dialog.Harmonic_Radio)
            ->set_active(true);
        dialog.Constrained_Check->set_active(c.constrained);
        dialog.Pattern_Entry->set_text(c.pattern);
        if (c.mode != Pattern) dialog.First_Spin->set_value(c.first);
        if (c.mode == Harmonic) dialog.Last_Harmonic_Spin->set_value(c.last);
        // The size is set after both harmonics, since a change of either can cut it to their
        // range. The odd limit mode has no size of its own.
        if (c.mode != Odd) dialog.Size_Spin->set_value(c.size);
        // This is a copy of the history, so the comparison after Apply shows any entry added or
        // moved.
        const Hist_Combo_Pkg::History before = Chord_Dialog_Pkg::Pattern_History;
        // The setting starts as the opposite of the check. If Apply writes it, the value flips; if
        // Apply leaves it alone, as in the odd limit mode, the opposite is still there.
        Orvel_Ini::Set_Boolean("Chord_Dialog_Constrain", !c.constrained);
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, Lines{c.line});
        if (c.remembered) {
            EXPECT_TRUE(Hist_Combo_Pkg::Contains(Chord_Dialog_Pkg::Pattern_History, c.pattern));
        } else {
            EXPECT_EQ(Chord_Dialog_Pkg::Pattern_History, before);
        }
        // The setting follows the check in the pattern and harmonic modes only.
        EXPECT_EQ(Orvel_Ini::Get_Boolean("Chord_Dialog_Constrain", true), c.mode == Odd ? !c.constrained : c.constrained);
        // In the pattern mode the focus is back in the entry after Apply, ready for the next
        // pattern.
        EXPECT_TRUE(dialog.Pattern_Entry->is_focus() || c.mode != Pattern);
    }
    EXPECT_EQ(Chord_Dialog_Pkg::Pattern_History.front(), "M*") << "a new pattern goes first";
    // Each mode keeps its own values from its last Apply, so the odd limit of 9 survives the
    // harmonic rows that used the same spin after it.
    EXPECT_EQ(Chord_Dialog_Pkg::Odd_Limit_Value, 9);
    EXPECT_EQ(Chord_Dialog_Pkg::First_Harmonic_Value, 8);
    EXPECT_EQ(Chord_Dialog_Pkg::Last_Harmonic_Value, 4);
    EXPECT_EQ(Chord_Dialog_Pkg::Harmonic_Size_Value, 0);

    Forget();
    // This button sends its own line, whatever mode and values are set.
    dialog.Show_All_Button->clicked();
    EXPECT_EQ(lines, Lines{"chords/all_show"});
    dialog.Ok_Button->clicked();
    EXPECT_EQ(Chord_Dialog(), nullptr);
}

TEST_F(Chord_Dialog_Window, TheModeSetsTheOtherWidgets) {
    Chord_Dialog_Record& dialog = Open();
    // This size is set but never applied, so it must be gone when the pattern mode returns at the
    // end of the test.
    dialog.Size_Spin->set_value(-3);
    dialog.Odd_Limit_Radio->set_active(true);
    EXPECT_EQ(dialog.Help_Subject(), "CHORDS/ODD_LIMIT");
    EXPECT_EQ(dialog.Mode_Label->get_text(), "Odd limit:");
    EXPECT_FALSE(dialog.Pattern_Combo->get_visible());
    EXPECT_TRUE(dialog.First_Spin->get_visible());
    EXPECT_EQ(dialog.First_Spin->get_value_as_int(), 3);
    // A step of 2 from 3 keeps the arrows on odd numbers: 3, 5, 7.
    EXPECT_EQ(dialog.First_Spin->get_adjustment()->get_step_increment(), 2);
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 0);
    // The odd limit mode takes no negative size: the lower bound rises to 0 and the -3 disappears.
    EXPECT_EQ(dialog.Size_Spin->get_adjustment()->get_lower(), 0);
    EXPECT_FALSE(dialog.Size_Spin->is_sensitive());
    // The check is shown on but can't be changed in this mode.
    EXPECT_TRUE(dialog.Constrained_Check->get_active());
    EXPECT_FALSE(dialog.Constrained_Check->is_sensitive());
    EXPECT_FALSE(dialog.Get_From_Scale_Button->is_sensitive());
    EXPECT_FALSE(dialog.List_Button->is_sensitive());

    dialog.Harmonic_Radio->set_active(true);
    EXPECT_EQ(dialog.Help_Subject(), "CHORDS");
    EXPECT_EQ(dialog.Mode_Label->get_text(), "First harmonic:");
    EXPECT_TRUE(dialog.Last_Harmonic_Box->get_visible());
    EXPECT_EQ(dialog.First_Spin->get_adjustment()->get_step_increment(), 1);
    // The size comes from the harmonic mode's stored value, not from the 0 the odd limit mode has
    // just shown.
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 3);
    EXPECT_TRUE(dialog.Size_Spin->is_sensitive());
    EXPECT_TRUE(dialog.Constrained_Check->is_sensitive());
    EXPECT_TRUE(dialog.Get_From_Scale_Button->is_sensitive());
    EXPECT_FALSE(dialog.List_Button->is_sensitive());

    // Harmonics 3 to 6 hold at most 4 tones, also swapped for subharmonic chords.
    dialog.Last_Harmonic_Spin->set_value(5);
    dialog.Size_Spin->set_value(7);
    // The step from 5 to 6 is a real change and triggers the limit, 6 - 3 + 1 = 4. The last
    // harmonic was 6 from the start, so setting it to 6 directly would have reported nothing. The
    // 7 stands until a harmonic changes.
    dialog.Last_Harmonic_Spin->set_value(6);
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 4);
    dialog.First_Spin->set_value(6);
    dialog.Size_Spin->set_value(9);
    // With the first harmonic at 6 and the last at 3 the count is still 4, because only the
    // distance between them matters.
    dialog.Last_Harmonic_Spin->set_value(3);
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 4);
    dialog.Size_Spin->set_value(2);
    dialog.First_Spin->set_value(7);
    // Harmonics 7 to 3 hold five tones, and the limit only lowers a size: 2 isn't raised to 5.
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 2) << "a size within the range stays";

    dialog.Pattern_Radio->set_active(true);
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 0) << "the pattern mode's last applied size";
    EXPECT_EQ(dialog.Size_Spin->get_adjustment()->get_lower(), -Chord_Dialog_Pkg::Size_Bound);
    EXPECT_TRUE(dialog.List_Button->is_sensitive());
    EXPECT_TRUE(dialog.Size_Spin->is_sensitive());
    EXPECT_EQ(dialog.Help_Subject(), "CHORDS/MATCH");
}

TEST_F(Chord_Dialog_Window, GetFromScaleTakesTheScaleSize) {
    Chord_Dialog_Record& dialog = Open();
    dialog.Get_From_Scale_Button->clicked();
    // The scale has seven degrees after 1/1. The pattern mode takes one more than that, 8, while
    // the harmonic mode below takes 7.
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 8);
    dialog.Harmonic_Radio->set_active(true);
    dialog.First_Spin->set_value(1);
    // Harmonics 1 to 16 leave room for 16 tones, so the 7 taken from the scale isn't cut by the
    // range limit.
    dialog.Last_Harmonic_Spin->set_value(16);
    dialog.Get_From_Scale_Button->clicked();
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 7);
}

TEST_F(Chord_Dialog_Window, AppliedValuesOutliveTheWindowButTheModeDoesNot) {
    Chord_Dialog_Record& dialog = Open();
    dialog.Harmonic_Radio->set_active(true);
    dialog.First_Spin->set_value(4);
    dialog.Last_Harmonic_Spin->set_value(8);
    dialog.Size_Spin->set_value(2);
    dialog.Constrained_Check->set_active(false);
    // OK applies the values before it closes the window, which is what stores them for the next
    // one.
    dialog.Ok_Button->clicked();
    ASSERT_EQ(Chord_Dialog(), nullptr);
    Chord_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Pattern_Radio->get_active());
    EXPECT_FALSE(again.Constrained_Check->get_active()) << "from the setting";
    // The maximum difference matters only to a constrained search, so its label and button go
    // insensitive with the check.
    EXPECT_FALSE(again.Max_Difference_Label->is_sensitive());
    EXPECT_FALSE(again.Change_Button->is_sensitive());
    again.First_Spin->set_value(20);  // typed, never applied
    again.Harmonic_Radio->set_active(true);
    // Entering the harmonic mode loads the last applied value, 4, over the 20 set while the spin
    // was hidden.
    EXPECT_EQ(again.First_Spin->get_value_as_int(), 4);
    EXPECT_EQ(again.Last_Harmonic_Spin->get_value_as_int(), 8);
    EXPECT_EQ(again.Size_Spin->get_value_as_int(), 2);
}

TEST_F(Chord_Dialog_Window, TheMaximumDifferenceLabelFollowsTheSettingsAndTheCheck) {
    Chord_Dialog_Record& dialog = Open();
    Type("set maxdiff 6.0");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    // The window stays open during the command, so the label has to follow the setting without
    // being reopened.
    EXPECT_EQ(dialog.Max_Difference_Label->get_text(), "with maximum difference: 6.0000 cents");
    dialog.Constrained_Check->set_active(false);
    EXPECT_FALSE(dialog.Max_Difference_Label->is_sensitive());
    EXPECT_FALSE(dialog.Change_Button->is_sensitive());
    dialog.Constrained_Check->set_active(true);
    EXPECT_TRUE(dialog.Change_Button->is_sensitive());
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    dialog.Change_Button->clicked();
    EXPECT_EQ(options, (std::vector<Window_Registry::Arguments>{{"23"}}));
}

TEST_F(Chord_Dialog_Window, TheListOfChordsSetsThePattern) {
    Chord_Dialog_Record& dialog = Open();
    // Starting from another mode shows that the chord name also switches the dialog back to the
    // pattern mode.
    dialog.Odd_Limit_Radio->set_active(true);
    Window_Registry::Show("Chord_Dialog_Pkg", {"Minor triad"});
    // The open window is reused, and no second one is created.
    EXPECT_EQ(Chord_Dialog(), &dialog);
    EXPECT_TRUE(dialog.Pattern_Radio->get_active());
    EXPECT_EQ(dialog.Pattern_Entry->get_text(), "Minor triad");
    dialog.Cancel_Button->clicked();
    Window_Registry::Show("Chord_Dialog_Pkg", {"Major triad"});
    // The earlier reference belongs to the cancelled window and must not be used any more, so the
    // new window is fetched by a new call.
    ASSERT_NE(Chord_Dialog(), nullptr);
    EXPECT_EQ(Chord_Dialog()->Pattern_Entry->get_text(), "Major triad");
}

TEST_F(Chord_Dialog_Window, TheCompletionOffersEachWordOfTheChordNamesOnce) {
    const Hist_Combo_Pkg::History words = Chord_Dialog_Pkg::Completion_Words();
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    std::set<std::string> seen;
    for (const std::string& word : words) {
        // Words are compared in lower case, so two spellings that differ only in their capitals
        // count as the same word. insert returns false in second for a repeat.
        EXPECT_TRUE(seen.insert(Lower(word)).second) << word << " twice";
        EXPECT_GT(word.size(), 1u) << word;
        // The three small words are left out only in this exact lower case.
        EXPECT_TRUE(word != "and" && word != "of" && word != "with") << word;
        EXPECT_EQ(word.find_first_of(" ,:()"), std::string::npos) << word;
    }
    // Every long enough word of every name is offered, in one letter case or another.
    for (int32_t n = 1; n <= Chords::Count(); ++n) {
        const std::string name = Chords::Chord_Name(n).chars;
        size_t start = 0;
        while (start < name.size()) {
            // The last word of a name has no separator after it. find_first_of then returns npos,
            // and the minimum turns that into the end of the name.
            size_t end = std::min(name.find_first_of(" ,:()", start), name.size());
            const std::string word = name.substr(start, end - start);
            // Two separators in a row, such as a comma and a space, leave an empty word between
            // them, which the length test skips.
            if (word.size() > 1 && word != "and" && word != "of" && word != "with") {
                EXPECT_TRUE(seen.count(Lower(word))) << word << " of " << name;
            }
            // In "Major Triad" the first word ends at 5 and the next starts at 6. The second ends
            // at 11, so start becomes 12 and the loop stops.
            start = end + 1;
        }
    }
    // A known word is looked up as well, since the loop above would pass without checking anything
    // if there were no names.
    EXPECT_TRUE(seen.count("triad"));

    // The pattern entry completes from those words.
    Chord_Dialog_Record& dialog = Open();
    Glib::RefPtr<Gtk::EntryCompletion> completion = dialog.Pattern_Entry->get_completion();
    ASSERT_TRUE(completion);
    Glib::RefPtr<Gtk::TreeModel> model = completion->get_model();
    ASSERT_TRUE(model);
    // The entry offers exactly the words of the list, with the first in the same place. The model
    // is read through column 0, which holds the text.
    EXPECT_EQ(model->children().size(), words.size());
    Glib::ustring first;
    model->children().begin()->get_value(0, first);
    EXPECT_EQ(first.raw(), words.front());
}

}  // namespace
