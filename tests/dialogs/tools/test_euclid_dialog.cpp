// The "Show Euclidean Approximation" dialog: refused on an empty scale, its fields from the
// current scale, the line of each button, and the sensitivities and rank range that follow the
// scale's note count after every command.
#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/euclid_dialog.hpp"

namespace {

using Euclid_Dialog_Pkg::Euclid_Dialog;
using Euclid_Dialog_Pkg::Euclid_Dialog_Record;

// Fixture for these tests: an action is performed, then the commands it sent are read from lines
// and the message boxes it raised from boxes. Forget() goes before an action so that an exact
// comparison of lines sees that action alone.
class Euclid_Dialog_Window : public Dialog_Session {
protected:
    // Returns nothing, since on an empty scale there is no dialog to hand out; callers check
    // Euclid_Dialog() themselves before they use it.
    void Open() {
        Main_Window_Pkg::Find_Menu_Item("Tools", "E_uclid...")->activate();
        Gui_Test::Pump();
    }
    // Both limits come back as one pair, so a single comparison checks the whole range.
    static std::pair<int, int> Range(Gtk::SpinButton& spin) {
        double lower = 0, upper = 0;
        spin.get_range(lower, upper);
        return {static_cast<int>(lower), static_cast<int>(upper)};
    }
};

TEST_F(Euclid_Dialog_Window, AnEmptyScaleGetsTheBoxAndNoWindow) {
    // The refusal depends on starting without a scale, so the test stops here if one is loaded.
    ASSERT_EQ(Scale_Desktop::Current_Length(), 0);
    Open();
    EXPECT_EQ(Euclid_Dialog(), nullptr);
    // Must be an ASSERT: boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message, "Scale is empty");
    EXPECT_EQ(boxes[0].help, "First open (File:Open) or create (File:New) a scale");
    EXPECT_TRUE(lines.empty());
}

TEST_F(Euclid_Dialog_Window, EachButtonSendsItsLine) {
    Type("equaltemp 12");
    // No further Forget() comes before the first click, so the exact comparison after Calculate
    // also shows that opening the dialog sent nothing.
    Forget();
    Open();
    ASSERT_NE(Euclid_Dialog(), nullptr) << Status();
    Euclid_Dialog_Record& dialog = *Euclid_Dialog();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(dialog.get_title(), "Show Euclidean Approximation");
    EXPECT_EQ(dialog.Help_Subject(), "EUCLID\nINSERT/RANKING");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"C_alculate", "_Close", "_Help"}));
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    EXPECT_EQ(Button_Labels(*dialog.Apply_Box),
              (std::vector<std::string>{"A_pply Single Iteration", "Apply Single Iteration In_verse"}));
    EXPECT_EQ(dialog.Iterations_Spin->get_value_as_int(), 25);
    EXPECT_EQ(dialog.Rank_Spin->get_value_as_int(), 1);
    // The upper limit is the note count less one: 12 notes give ranks 1 to 11.
    EXPECT_EQ(Range(*dialog.Rank_Spin), std::make_pair(1, 11));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "euclid_dialog.png").string()));

    dialog.Calculate_Button->clicked();
    Gui_Test::Pump();
    // Iterations come first, then the rank: 25 and 1 are the values the dialog opened with.
    EXPECT_EQ(lines, std::vector<std::string>{"euclid 25 1"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    // A rank other than the initial 1 shows that the insert lines read the spin button.
    dialog.Rank_Spin->set_value(2);
    // The order matters, because the commands really run and each works on the scale the one
    // before left. The inverse line still expects 2, so the rank has to survive the refresh after
    // the first insertion.
    const std::pair<Gtk::Button*, const char*> buttons[] = {
        {dialog.Apply_Single_Button, "insert/ranking 2"}, {dialog.Apply_Inverse_Button, "insert/inv_ranking 2"},
        {dialog.Show_Intervals_Button, "show/interval scale"}, {dialog.Discard_Button, "discard/smallest"},
        {dialog.Undo_Button, "undo"}};
    for (const auto& [button, line] : buttons) {
        Forget();
        button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(lines, std::vector<std::string>{line});
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << line << ": " << Status();
    }
    // Checked before the reference is used again, as it would dangle if a command had replaced the
    // window.
    ASSERT_EQ(Euclid_Dialog(), &dialog);
    EXPECT_EQ(dialog.Iterations_Spin->get_value_as_int(), 25) << "the iterations stay as they were";
}

TEST_F(Euclid_Dialog_Window, TheDialogFollowsTheScalesNoteCount) {
    Type("equaltemp 12");
    Open();
    ASSERT_NE(Euclid_Dialog(), nullptr) << Status();
    Euclid_Dialog_Record& dialog = *Euclid_Dialog();
    // Neither 40 nor 9 is an opening value, so a kept value can be told from a reset one.
    dialog.Iterations_Spin->set_value(40);
    dialog.Rank_Spin->set_value(9);
    struct Case {
        const char* command;
        bool sensitive;
        std::pair<int, int> rank_range;
        int rank;
    };
    // The cases share one dialog and build on each other. One note would give an upper limit of 0,
    // but the range is held at 1 to 1 and rank 9 drops to 1. With 7 notes the range grows to 6,
    // yet the rank stays 1. Two notes give the same range as one note, but the buttons are
    // enabled.
    const Case cases[] = {
        {"equaltemp 1", false, {1, 1}, 1},
        {"equaltemp 7", true, {1, 6}, 1},
        {"equaltemp 2", true, {1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Type(c.command);
        EXPECT_EQ(dialog.Calculate_Button->is_sensitive(), c.sensitive);
        EXPECT_EQ(dialog.Apply_Single_Button->is_sensitive(), c.sensitive);
        EXPECT_EQ(dialog.Apply_Inverse_Button->is_sensitive(), c.sensitive);
        EXPECT_TRUE(dialog.Show_Intervals_Button->is_sensitive());
        EXPECT_EQ(Range(*dialog.Rank_Spin), c.rank_range);
        EXPECT_EQ(dialog.Rank_Spin->get_value_as_int(), c.rank);
        EXPECT_EQ(dialog.Iterations_Spin->get_value_as_int(), 40);
    }
    // Opened again: the same dialog, its values kept.
    Open();
    EXPECT_EQ(Euclid_Dialog(), &dialog);
    EXPECT_EQ(dialog.Iterations_Spin->get_value_as_int(), 40);
}

}  // namespace

// The dialog met as its user meets it, through the X server: a rank typed into its spin button
// and Enter pressed there (which presses the default "C_alculate" with the typed text), a single
// iteration clicked, and the rank's range that follows the scale the iteration made.
TEST_F(Euclid_Dialog_Window, ARankTypedWithEnterCalculatesAndAnIterationFollowsTheScale) {
    Type("equaltemp 12");
    Euclid_Dialog_Record& dialog = Open_From_Menu("Tools", "E_uclid...", Euclid_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    EXPECT_EQ(dialog.Iterations_Spin->get_text(), "25");
    Gtk::SpinButton& rank = *dialog.Rank_Spin;
    // A quarter of the width lands in the text; the step buttons at the end of the field would
    // change the value.
    X_Input::Click(rank, rank.get_allocated_width() / 4, rank.get_allocated_height() / 2);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return rank.has_focus(); }, 3000));
    // Selects the old text, so that the 2 replaces the 1 instead of being added to it.
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    Forget();
    X_Input::Type_Text("2\n");
    // Input through the X server arrives asynchronously, hence the wait before lines is compared.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"euclid 25 2"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Forget();
    X_Input::Click(*dialog.Apply_Single_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"insert/ranking 2"});
    const int notes = Scale_Desktop::Current_Length();
    // The limit is worked out from the actual note count, so the test doesn't fix how many notes
    // an iteration adds.
    EXPECT_EQ(Range(rank), std::make_pair(1, notes - 1)) << Current_Scale();
    // A rank beyond the new scale's steps is held to its last.
    X_Input::Click(rank, rank.get_allocated_width() / 4, rank.get_allocated_height() / 2);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return rank.has_focus(); }, 3000));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    // Tab leaves the field, which makes the spin button read its text and clamp it; the value is
    // therefore checked only after the focus has gone.
    X_Input::Type_Text("40\t");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !rank.has_focus(); }, 3000));
    EXPECT_EQ(rank.get_value(), notes - 1);
    X_Input::Rest_Pointer();
}
