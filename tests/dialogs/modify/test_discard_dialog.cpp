// The "Discard or Split" dialog: its opening state and defaults, the line, label, tooltip,
// sensitivity and help subject of each option, the texts that send nothing or are not
// remembered, the smallest step shown and followed after a scale change, and the entry emptied
// on leaving those options.
#include <algorithm>

#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/discard_dialog.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Discard_Dialog_Pkg::Discard_Dialog;
using Discard_Dialog_Pkg::Discard_Dialog_Record;

// Checks the dialog by switching its radio buttons, filling the interval entry, pressing Apply or
// OK and reading back the widgets, the sent `lines` and Interval_History. That history outlives a
// window and a test, so the fixture clears it before each test. The choice of option decides
// whether the entry is typed by the user, filled from the current scale or left empty, and a
// change of scale refills it while the smallest step is shown. The texts listed here must each be
// offered exactly once in the combo.
const std::vector<std::string> Defaults = {"256/255", "$w", "$s", "$y", "$q", "$p", "$o", "$k", "$d"};

// Starts each test from the same state: base session first, then an empty history, then the
// seven-note scale whose smallest step is 16/15.
class Discard_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Discard_Dialog_Pkg::Interval_History.clear();
        Just_Major();
    }
    void Just_Major() { Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}); }
    Discard_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Discard or split...", Discard_Dialog); }
};

TEST_F(Discard_Dialog_Window, ItOpensDiscardingSmallerOrEqualWithTheDefaultsOnce) {
    Discard_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Discard or Split");
    EXPECT_EQ(dialog.Help_Subject(), "DISCARD");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_OK", "_Apply", "_Cancel", "_Help"}));
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Smaller_Radio->get_active());
    EXPECT_EQ(dialog.Interval_Label->get_label(), "_Interval:");
    EXPECT_EQ(dialog.Interval_Label->get_mnemonic_widget(), dialog.Interval_Entry);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_TRUE(dialog.Interval_Entry->get_sensitive());
    EXPECT_EQ(dialog.Interval_Entry->get_tooltip_text(), "Maximum distance for deleting one of two successive notes");
    EXPECT_FALSE(dialog.Scale_Number_Spin->get_sensitive());
    const std::vector<std::string> texts = Combo_Texts(*dialog.Interval_Combo);
    // A count of exactly 1 catches a missing default as well as a doubled one.
    for (const std::string& text : Defaults) EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << text;
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Discard_or_Split.png").string()));
    // A text remembered comes before the defaults, which stay once each at the next opening.
    dialog.Interval_Entry->set_text("81/80");
    dialog.Ok_Button->clicked();
    ASSERT_EQ(Discard_Dialog(), nullptr);
    Discard_Dialog_Record& again = Open();
    // The remembered text is offered in the list only; the entry itself starts empty again.
    EXPECT_EQ(again.Interval_Entry->get_text(), "");
    const std::vector<std::string> later = Combo_Texts(*again.Interval_Combo);
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.front(), "81/80");
    for (const std::string& text : Defaults) EXPECT_EQ(std::count(later.begin(), later.end(), text), 1) << text;
}

TEST_F(Discard_Dialog_Window, EachOptionSendsItsLineAndShowsItsLabelAndSubject) {
    Discard_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* option;
        const char* typed;  // nullptr: the entry is greyed and shows what the option puts there
        const char* line;
        const char* label;
        const char* tooltip;
        const char* subject;
        bool remembered;
    };
    // The rows hold pointers to the radio buttons of the open dialog, so the table is built after
    // Open() and is valid only while that window lives. Rank is the one row that takes typed text
    // and still expects it not to be remembered.
    const Case cases[] = {
        {dialog.Smaller_Radio, "256/255", "discard 256/255", "_Interval:", "Maximum distance for deleting one of two successive notes",
         "DISCARD", true},
        {dialog.Equal_Radio, "25/24", "discard/equal 25/24", "_Interval:", "Distance for deleting one of two successive notes",
         "DISCARD/EQUAL", true},
        {dialog.Smallest_Radio, nullptr, "discard/smallest", "_Interval:", "", "DISCARD/SMALLEST", false},
        {dialog.Rank_Radio, "2", "discard/ranking 2", "Rank:", "Rank of the interval to be used as maximum distance", "DISCARD/RANKING",
         false},
        {dialog.Nonsuper_Radio, nullptr, "discard/nonsuper", "_Interval:", "", "DISCARD/NONSUPER", false},
        {dialog.Temper_Radio, nullptr, "discard/temper 3", "_Interval:", "", "DISCARD/TEMPER", false},
        {dialog.Upwards_Radio, "3/2", "insert/split 3/2", "_Interval:", "Interval to be inserted", "INSERT/SPLIT", true},
        {dialog.Downwards_Radio, "6/5", "insert/inv_split 6/5", "_Interval:", "Interval to be inserted", "INSERT/INV_SPLIT", true},
        {dialog.Mediant_Radio, "9/8", "insert/mediant 9/8", "_Interval:", "Minimal interval size to be split", "INSERT/MEDIANT", true},
        {dialog.Golden_Radio, "10/9", "insert/golden 10/9", "_Interval:", "Minimal interval size to be split", "INSERT/GOLDEN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.option->set_active(true);
        EXPECT_EQ(dialog.Interval_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Interval_Entry->get_tooltip_text(), c.tooltip);
        EXPECT_EQ(dialog.Help_Subject(), c.subject);
        EXPECT_EQ(dialog.Interval_Entry->get_sensitive(), c.typed != nullptr);
        EXPECT_EQ(dialog.Scale_Number_Spin->get_sensitive(), c.option == dialog.Temper_Radio);
        // The text goes in after the option is activated, because leaving the smallest,
        // non-superparticular or temper option empties the entry. Setting it earlier would lose
        // it, for instance on the way from Smallest to Rank.
        if (c.typed != nullptr) dialog.Interval_Entry->set_text(c.typed);
        // The number is set in every round but shows up only in the temper row, as "discard/temper
        // 3".
        Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Number_Spin, 3);
        // The command of the previous round may have changed the scale, so each option starts from
        // the same seven notes.
        Just_Major();
        // With the history emptied just before Apply, a text found at its front can only come from
        // this round.
        Discard_Dialog_Pkg::Interval_History.clear();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, std::vector<std::string>{c.line}) << "no follow-up line";
        // The order of the tests matters: front() needs a history that is not empty, and a null
        // `typed` must not reach the string comparison.
        const bool remembered = !Discard_Dialog_Pkg::Interval_History.empty() && c.typed != nullptr &&
                                Discard_Dialog_Pkg::Interval_History.front() == c.typed;
        EXPECT_EQ(remembered, c.remembered) << Status();
    }
}

TEST_F(Discard_Dialog_Window, AnEmptyIntervalSendsNothingAndAFailedLineIsNotRemembered) {
    Discard_Dialog_Record& dialog = Open();
    // These are the seven options whose entry accepts typing, the same ones that have a typed text
    // in the table of the previous test.
    for (Gtk::RadioButton* option : {dialog.Smaller_Radio, dialog.Equal_Radio, dialog.Rank_Radio, dialog.Upwards_Radio,
                                     dialog.Downwards_Radio, dialog.Mediant_Radio, dialog.Golden_Radio}) {
        SCOPED_TRACE(option->get_label());
        option->set_active(true);
        dialog.Interval_Entry->set_text("");
        dialog.Apply_Button->clicked();
        EXPECT_TRUE(lines.empty());
    }
    dialog.Upwards_Radio->set_active(true);
    dialog.Interval_Entry->set_text("nonsense");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"insert/split nonsense"});
    // An empty history also passes, and checking for it first keeps front() from being called on
    // an empty container.
    EXPECT_TRUE(Discard_Dialog_Pkg::Interval_History.empty() ||
                Discard_Dialog_Pkg::Interval_History.front() != "nonsense");
    // OK with an empty interval still closes the window.
    dialog.Interval_Entry->set_text("");
    dialog.Ok_Button->clicked();
    EXPECT_EQ(Discard_Dialog(), nullptr);
}

TEST_F(Discard_Dialog_Window, TheSmallestStepIsShownAndFollowsTheScale) {
    Discard_Dialog_Record& dialog = Open();
    dialog.Interval_Entry->set_text("81/80");
    dialog.Smallest_Radio->set_active(true);
    // The typed 81/80 is replaced by the smallest step between neighbouring notes: 4/3 over 5/4 is
    // 16/15, and so is 2/1 over 15/8.
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "16/15");
    EXPECT_FALSE(dialog.Interval_Entry->get_sensitive());
    // After a command that changes the scale the entry shows the new smallest step.
    Make_Scale({"9/8", "6/5", "3/2", "2/1"});
    // The steps are now 9/8, 16/15, 5/4 and 4/3, so the smallest is 16/15 as before, this time
    // between 9/8 and 6/5.
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "16/15");
    // Here the steps are 10/9, 9/8, 6/5 and 4/3, which makes the first one the smallest and forces
    // the shown text to change.
    Make_Scale({"10/9", "5/4", "3/2", "2/1"});
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "10/9");
    // From smallest to temper: still shown; leaving for another option empties the entry.
    dialog.Temper_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "10/9");
    dialog.Equal_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_TRUE(dialog.Interval_Entry->get_sensitive());
    // A step that is not a ratio is shown in cents.
    Make_Scale({"100.0", "250.0", "1200.0"});
    dialog.Smallest_Radio->set_active(true);
    // The steps are 100, 150 and 950 cents; the smallest is printed with three decimals.
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "100.000");
}

TEST_F(Discard_Dialog_Window, NonSuperparticularEmptiesTheEntryOnTheWayInAndOut) {
    Discard_Dialog_Record& dialog = Open();
    dialog.Interval_Entry->set_text("81/80");
    dialog.Nonsuper_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_FALSE(dialog.Interval_Entry->get_sensitive());
    // Entering the option has already emptied the entry, so a text is planted in it, which code
    // can do although the entry is greyed. Only then does the empty entry after the switch to Rank
    // prove that leaving clears it too.
    dialog.Interval_Entry->set_text("leftover");
    dialog.Rank_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_EQ(dialog.Interval_Label->get_label(), "Rank:");
    EXPECT_TRUE(dialog.Interval_Entry->get_sensitive());
    // Back to the first option: the label with its mnemonic again.
    dialog.Smaller_Radio->set_active(true);
    EXPECT_EQ(dialog.Interval_Label->get_label(), "_Interval:");
    EXPECT_EQ(dialog.Help_Subject(), "DISCARD");
}

TEST_F(Discard_Dialog_Window, OpeningItAgainOnlyRaisesIt) {
    Discard_Dialog_Record& dialog = Open();
    dialog.Golden_Radio->set_active(true);
    dialog.Interval_Entry->set_text("9/8");
    Discard_Dialog_Record& again = Open();
    // The same record comes back, so the chosen option and the typed text below survive, unlike
    // after a close, when the entry starts empty.
    EXPECT_EQ(&again, &dialog);
    EXPECT_TRUE(again.Golden_Radio->get_active());
    EXPECT_EQ(again.Interval_Entry->get_text(), "9/8");
}

TEST_F(Discard_Dialog_Window, TheScaleNumbersSizeLabelFollowsACommand) {
    Discard_Dialog_Record& dialog = Open();
    // The scale number can be changed only under the temper option, so that option is chosen
    // before its size label is tested. The 7 tones expected are those of the fixture's scale.
    dialog.Temper_Radio->set_active(true);
    EXPECT_TRUE(Size_Label_Follows_Copy(*dialog.Scale_Number_Spin, "size: 7 tones"));
}

}  // namespace
