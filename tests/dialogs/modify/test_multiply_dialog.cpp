// The "Multiply" dialog: the first opening in the new-octave mode, the line of each mode (a match
// sent even without a difference), the drop-down that changes with the mode while the text stays,
// the history of each mode that a warning does not keep out but an error does, and the mode the
// window reopens in.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/multiply_dialog.hpp"
#include "gui/scale_spin.hpp"

#include <algorithm>

namespace {

using Multiply_Dialog_Pkg::Multiply_Dialog;
using Multiply_Dialog_Pkg::Multiply_Dialog_Record;

// These lists hold what each mode must offer at least. They go through Offers, so further entries
// in the drop-down, such as remembered texts, do not break a test.
const std::vector<std::string> Differences = {"$k", "10.000", "256/255", "2.0000", "1.0000"};
const std::vector<std::string> Factors = {"$0", "300.0", "400.0", "600.0", "2/1", "3/1", "4/1", "5/1", "6/1"};

// The mode flag and the two histories belong to the package, not to the window, so they outlive a
// closed window and would carry over from one test to the next. The fixture puts them back before
// each test.
class Multiply_Dialog_Window : public Dialog_Session {
protected:
    // The order matters: the seven-tone scale must be current before "copy 0 2" can put it into
    // memory 2, which the match modes use as their target. Forget comes last, so that the copy
    // line is not counted among the lines the dialog sends.
    void SetUp() override {
        Dialog_Session::SetUp();
        // The window reads this flag when it opens; true makes New_Octave_Radio the active mode of
        // the first opening.
        Multiply_Dialog_Pkg::New_Octave = true;
        Multiply_Dialog_Pkg::Factor_History.clear();
        Multiply_Dialog_Pkg::Difference_History.clear();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
        Type("copy 0 2");
        Forget();
    }
    Multiply_Dialog_Record& Open() { return Open_From_Menu("Modify", "Multipl_y...", Multiply_Dialog); }
    // True when the drop-down offers each of the texts once.
    static bool Offers(Multiply_Dialog_Record& dialog, const std::vector<std::string>& texts) {
        // The drop-down is read afresh at each call, because a change of mode replaces its
        // contents.
        const std::vector<std::string> offered = Combo_Texts(*dialog.Factor_Combo);
        // Counting to exactly one catches a missing text as well as one listed twice, for example
        // a default added again beside a remembered copy. The order and other entries are not
        // checked.
        return std::all_of(texts.begin(), texts.end(),
                           [&offered](const std::string& text) { return std::count(offered.begin(), offered.end(), text) == 1; });
    }
};

TEST_F(Multiply_Dialog_Window, TheFirstOpeningGivesANewOctave) {
    Multiply_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Multiply");
    EXPECT_EQ(dialog.Help_Subject(), "MULTIPLY");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_OK", "_Apply", "_Cancel", "_Help"}));
    EXPECT_TRUE(dialog.New_Octave_Radio->get_active());
    EXPECT_EQ(dialog.New_Octave_Radio->get_label(), "Give new octa_ve");
    EXPECT_EQ(dialog.Factor_Label->get_label(), "_New octave:");
    EXPECT_EQ(dialog.Factor_Entry->get_tooltip_text(),
              "Multiply the cents value of pitches with a constant factor so this becomes the formal octave");
    EXPECT_EQ(dialog.Factor_Entry->get_text(), "");
    // Only the match lines carry a scale number, so the chooser is insensitive in this mode.
    EXPECT_FALSE(dialog.Scale_Number_Spin->get_sensitive());
    EXPECT_TRUE(Offers(dialog, Factors));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Multiply.png").string()));
    dialog.Factor_Entry->set_text("3/1");
    dialog.Ok_Button->clicked();
    // The whole list is compared: OK sends one line and nothing before or after it.
    EXPECT_EQ(lines, std::vector<std::string>{"multiply/absolute 3/1"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // OK also closes the window. The accessor then gives nullptr, and the reference taken from
    // Open is not used again.
    EXPECT_EQ(Multiply_Dialog(), nullptr);
}

// One window serves all rows, since Apply leaves it open. A row therefore also shows that nothing
// of the row before it, neither mode, number nor text, leaks into its line.
TEST_F(Multiply_Dialog_Window, EachModeSendsItsLine) {
    Multiply_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* mode;
        // Set in every row but seen only in the match lines: 1.5 with scale 1 gives "multiply
        // 1.5", while 10.000 with scale 2 gives "multiply/match 2 10.000", the number before the
        // difference.
        int scale;
        const char* typed;
        const char* line;  // nullptr: nothing is sent
    };
    const Case cases[] = {
        {dialog.Factor_Radio, 1, "1.5", "multiply 1.5"},
        {dialog.New_Octave_Radio, 1, "3/1", "multiply/absolute 3/1"},
        {dialog.Least_Squares_Radio, 2, "10.000", "multiply/match 2 10.000"},
        {dialog.Minimax_Match_Radio, 2, "256/255", "multiply/minimax 2 256/255"},
        // A match goes without a difference, ending in the blank.
        {dialog.Least_Squares_Radio, 2, "", "multiply/match 2 "},
        {dialog.Minimax_Match_Radio, 0, "", "multiply/minimax 0 "},
        {dialog.Factor_Radio, 1, "", nullptr},
        {dialog.New_Octave_Radio, 1, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode->get_label()) + " '" + c.typed + "'");
        c.mode->set_active(true);
        Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Number_Spin, c.scale);
        dialog.Factor_Entry->set_text(c.typed);
        // A line that ran has changed the current scale, so each row starts again from the same
        // seven tones. The comparison below also needs the record of lines to be empty at this
        // point.
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
        dialog.Apply_Button->clicked();
        // A null line stands for an empty record: a factor or new octave left blank sends nothing,
        // whereas a blank difference still sends its match.
        EXPECT_EQ(lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    }
}

TEST_F(Multiply_Dialog_Window, AMatchModeSwapsTheListAndKeepsTheText) {
    Multiply_Dialog_Record& dialog = Open();
    // The text is no valid number on purpose. It is never applied, and only has to survive each
    // change of mode.
    dialog.Factor_Entry->set_text("typed");
    struct Case {
        Gtk::RadioButton* mode;
        const char* label;
        const char* tooltip;
        // Points at one of the two lists above, which live as long as the program, so the rows
        // need no copies.
        const std::vector<std::string>* list;
        bool match;
    };
    const char* const difference_tooltip =
        "Calculate the multiplication factor only taking into account pitches within this distance. Empty or 1/1 means no limit";
    // The rows go from match to match, out of the matches, back into one and out again, so that
    // the list is swapped in both directions and also stays right when two modes share it.
    const Case cases[] = {
        {dialog.Least_Squares_Radio, "Maximum pitch di_fference:", difference_tooltip, &Differences, true},
        {dialog.Minimax_Match_Radio, "Maximum pitch di_fference:", difference_tooltip, &Differences, true},
        {dialog.Factor_Radio, "Octave multiplication _factor:", "Multiply the cents value of pitches with this factor", &Factors, false},
        {dialog.Minimax_Match_Radio, "Maximum pitch di_fference:", difference_tooltip, &Differences, true},
        {dialog.New_Octave_Radio, "_New octave:", "Multiply the cents value of pitches with a constant factor so this becomes the formal octave",
         &Factors, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode->get_label());
        c.mode->set_active(true);
        EXPECT_EQ(dialog.Factor_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Factor_Entry->get_tooltip_text(), c.tooltip);
        EXPECT_TRUE(Offers(dialog, *c.list));
        EXPECT_EQ(dialog.Scale_Number_Spin->get_sensitive(), c.match);
        EXPECT_EQ(dialog.Factor_Entry->get_text(), "typed");
        // The flag follows the radio button at once, without Apply. It starts true, must fall with
        // the first row and comes back only with the last.
        EXPECT_EQ(Multiply_Dialog_Pkg::New_Octave, c.mode == dialog.New_Octave_Radio);
    }
}

TEST_F(Multiply_Dialog_Window, EachModeRemembersInItsListUnlessTheLineFailed) {
    Multiply_Dialog_Record& dialog = Open();
    // Copies, taken after the window has opened, so that the sizes at the end count only what the
    // rows below added.
    const Hist_Combo_Pkg::History factors = Multiply_Dialog_Pkg::Factor_History;
    const Hist_Combo_Pkg::History differences = Multiply_Dialog_Pkg::Difference_History;
    // A warning does not keep a text out: a line beyond the interpreter's limit runs with its
    // parameter cut and warns.
    const std::string one = "1." + std::string(1100, '0');
    struct Case {
        Gtk::RadioButton* mode;
        std::string typed;
        bool warned;
        bool failed;
        // The address tells which history is meant. With nullptr both comparisons in the loop come
        // out false, so the text must be in neither.
        const Hist_Combo_Pkg::History* list;  // where the text goes; nullptr: nowhere
    };
    const Case cases[] = {
        {dialog.Factor_Radio, "nonsense", true, true, nullptr},
        {dialog.Factor_Radio, one, true, false, &Multiply_Dialog_Pkg::Factor_History},
        {dialog.New_Octave_Radio, "5/2", false, false, &Multiply_Dialog_Pkg::Factor_History},
        {dialog.Least_Squares_Radio, "5.0", false, false, &Multiply_Dialog_Pkg::Difference_History},
        {dialog.Minimax_Match_Radio, "nonsense", true, true, nullptr},
    };
    for (const Case& c : cases) {
        // Only the first ten characters go into the trace, as one of the texts is 1102 characters
        // long.
        SCOPED_TRACE(std::string(c.mode->get_label()) + " '" + c.typed.substr(0, 10) + "'");
        c.mode->set_active(true);
        // Memory 2 was filled in SetUp, so the match rows have a scale to work with.
        Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Number_Spin, 2);
        dialog.Factor_Entry->set_text(c.typed);
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
        dialog.Apply_Button->clicked();
        // A line that fails has still been sent once; what it loses is only its place in the
        // history.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Scale_Callbacks::Command_Warned, c.warned) << Status();
        EXPECT_EQ(Scale_Callbacks::Command_Failed, c.failed) << Status();
        // Both histories are checked in each row, so a text stored in the wrong one is found too.
        EXPECT_EQ(Hist_Combo_Pkg::Contains(Multiply_Dialog_Pkg::Factor_History, c.typed), c.list == &Multiply_Dialog_Pkg::Factor_History);
        EXPECT_EQ(Hist_Combo_Pkg::Contains(Multiply_Dialog_Pkg::Difference_History, c.typed),
                  c.list == &Multiply_Dialog_Pkg::Difference_History);
        if (c.list != nullptr) {
            // The newest text stands first.
            EXPECT_EQ(c.list->front(), c.typed);
        }
    }
    // Two factor texts passed, the long one and 5/2, and one difference, 5.0. The two "nonsense"
    // rows add nothing.
    EXPECT_EQ(Multiply_Dialog_Pkg::Factor_History.size(), factors.size() + 2);
    EXPECT_EQ(Multiply_Dialog_Pkg::Difference_History.size(), differences.size() + 1);
}

TEST_F(Multiply_Dialog_Window, ItReopensInTheLastModeOtherThanAMatch) {
    struct Case {
        // Pointers to members, because each pass opens new windows; a plain widget pointer would
        // belong to a window already closed.
        Gtk::RadioButton* Multiply_Dialog_Record::*chosen;
        Gtk::RadioButton* Multiply_Dialog_Record::*reopened;
        const char* label;
    };
    // A match comes back as the factor mode, even when the window had opened for a new octave: the
    // fourth row leaves it in that mode, the fifth picks the minimax match there and expects
    // Factor_Radio.
    const Case cases[] = {
        {&Multiply_Dialog_Record::Factor_Radio, &Multiply_Dialog_Record::Factor_Radio, "Octave multiplication _factor:"},
        {&Multiply_Dialog_Record::New_Octave_Radio, &Multiply_Dialog_Record::New_Octave_Radio, "_New octave:"},
        {&Multiply_Dialog_Record::Least_Squares_Radio, &Multiply_Dialog_Record::Factor_Radio, "Octave multiplication _factor:"},
        {&Multiply_Dialog_Record::New_Octave_Radio, &Multiply_Dialog_Record::New_Octave_Radio, "_New octave:"},
        {&Multiply_Dialog_Record::Minimax_Match_Radio, &Multiply_Dialog_Record::Factor_Radio, "Octave multiplication _factor:"},
    };
    for (const Case& c : cases) {
        Multiply_Dialog_Record& dialog = Open();
        SCOPED_TRACE((dialog.*c.chosen)->get_label());
        (dialog.*c.chosen)->set_active(true);
        // This text must not come back after Cancel; the next opening is checked for an empty
        // entry.
        dialog.Factor_Entry->set_text("3/1");
        dialog.Cancel_Button->clicked();
        // The first window has to be gone, or the checks below would look at its widgets instead
        // of those of a new opening.
        ASSERT_EQ(Multiply_Dialog(), nullptr);
        Multiply_Dialog_Record& again = Open();
        EXPECT_TRUE((again.*c.reopened)->get_active());
        EXPECT_EQ(again.Factor_Label->get_label(), c.label);
        EXPECT_EQ(again.Factor_Entry->get_text(), "") << "the entry opens empty";
        EXPECT_FALSE(again.Scale_Number_Spin->get_sensitive());
        EXPECT_TRUE(Offers(again, Factors)) << "each default once";
        // Closed again, so that the next row starts with an opening of its own.
        again.Cancel_Button->clicked();
    }
    // Ten windows were opened and cancelled, and none of them sent a line.
    EXPECT_TRUE(lines.empty());
}

TEST_F(Multiply_Dialog_Window, TheSizeLabelFollowsACommandThatChangedTheMemory) {
    Multiply_Dialog_Record& dialog = Open();
    dialog.Minimax_Match_Radio->set_active(true);
    // Seven tones is the size of the scale made in SetUp.
    EXPECT_TRUE(Size_Label_Follows_Copy(*dialog.Scale_Number_Spin, "size: 7 tones"));
}

}  // namespace
