// The "New Varied Interval Scale" window: the range of first intervals of the three series kinds
// (and the bounds themselves), the lines and answers of the five kinds, the kind kept over Cancel,
// and a failing first interval that leaves the scale alone.
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/varied_dialog.hpp"

namespace {

using Varied_Dialog_Pkg::Varied_Dialog;
using Varied_Dialog_Pkg::Varied_Dialog_Record;

class Varied_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Varied_Dialog_Pkg::Varied_Kind = 0;
        Varied_Dialog_Pkg::Varied_Normalize = false;
    }
    Varied_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "_Varied interval scale")->activate();
        Gui_Test::Pump();
        if (Varied_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Varied_Dialog();
    }
};

TEST_F(Varied_Dialog_Window, TheHintShowsTheMonotonicRangeOfEachSeriesKind) {
    Varied_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Varied Interval Scale");
    EXPECT_EQ(dialog.Range_Label->get_text(), "Monotonic range: 1/1 .. 7/6");
    EXPECT_EQ(dialog.Help_Subject(), Varied_Dialog_Pkg::Equaltemp_Subjects);
    EXPECT_EQ(dialog.Octave_Entry->get_tooltip_text(), "Last tone, can be any value");
    EXPECT_FALSE(dialog.Steps_Box->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "varied_dialog.png").string()));
    dialog.Length_Radio->set_active(true);
    EXPECT_EQ(dialog.Range_Label->get_text(), "Monotonic range: 1/1 .. 12/11");
    dialog.Logarithm_Radio->set_active(true);
    EXPECT_EQ(dialog.Range_Label->get_text(), "Monotonic range: 1/1 .. 200.000 cents");
    dialog.Octave_Entry->set_text("abc");
    EXPECT_EQ(dialog.Range_Label->get_text(), "");

    dialog.Over_Under_Radio->set_active(true);
    EXPECT_EQ(Varied_Dialog_Pkg::Varied_Kind, 3);
    EXPECT_EQ(dialog.Range_Label->get_text(), "");
    EXPECT_FALSE(dialog.First_Entry->get_sensitive());
    EXPECT_TRUE(dialog.Steps_Box->get_sensitive());
    EXPECT_EQ(dialog.Help_Subject(), "HARMONIC/OVER_UNDER");
    EXPECT_EQ(dialog.Octave_Entry->get_tooltip_text(), "Last tone, must be rational and preferably superparticular");
}

// By a user's hands: the string-length kind clicked, the division and the formal octave typed
// over their fields, the hint following each; the first interval typed and Enter there pressing
// OK. The hint for 5 steps of 3/2: 1 / (1 + 2 (2/3 - 1) / 5) = 15/13.
TEST_F(Varied_Dialog_Window, TypedByHandTheHintFollowsAndEnterSubmitsTheLine) {
    Varied_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Tick(*dialog.Length_Radio));
    ASSERT_TRUE(Retype(*dialog.Division_Spin, "5"));
    ASSERT_TRUE(Retype(*dialog.Octave_Entry, "3/2"));
    EXPECT_EQ(dialog.Range_Label->get_text(), "Monotonic range: 1/1 .. 15/13");
    ASSERT_TRUE(Retype(*dialog.First_Entry, "16/15"));
    ASSERT_TRUE(Enter_Until([&] { return Varied_Dialog() == nullptr; }));
    EXPECT_EQ(lines.front(), "equaltemp/length 5 3/2 16/15");
    EXPECT_EQ(lines.back(), "show scale");
    X_Input::Rest_Pointer();
}

TEST(Varied_Range, TheBoundsForTwoStepsAndBelowTheUnison) {
    using Varied_Dialog_Pkg::Monotonic_Range;
    for (int kind : {0, 1, 2}) EXPECT_EQ(Monotonic_Range(kind, 2, "3/2"), "Monotonic range: 1/1 .. 3/2") << kind;
    // A formal octave below 1/1: the lower bound first.
    EXPECT_EQ(Monotonic_Range(0, 4, "1/2"), "Monotonic range: 3/4 .. 1/1");
    EXPECT_EQ(Monotonic_Range(2, 4, "1/2"), "Monotonic range: 2/3 .. 1/1");
    EXPECT_EQ(Monotonic_Range(0, 12, "3/1"), "Monotonic range: 1/1 .. 4/3");
    EXPECT_EQ(Monotonic_Range(1, 12, "1200.0"), "Monotonic range: 1/1 .. 200.000 cents");
    // No pitch, or a bound that is none (a zero denominator): the error passes.
    EXPECT_THROW(Monotonic_Range(0, 12, "abc"), Orvel_Error);
    EXPECT_THROW(Monotonic_Range(2, 1, "2/1"), Orvel_Error);
}

TEST_F(Varied_Dialog_Window, EachKindComposesItsLine) {
    Varied_Dialog_Record& dialog = Open();
    dialog.First_Entry->set_text("9/8");
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp/frequency 12 2/1 9/8", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();

    dialog.Over_Under_Radio->set_active(true);
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{" 12", "2/1", "1.0000", "-1.0000"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "harmonic/over_under");
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);

    const std::vector<std::pair<Gtk::RadioButton*, std::string>> kinds = {
        {dialog.Logarithm_Radio, "equaltemp/logarithmic 12 2/1 9/8"},
        {dialog.Length_Radio, "equaltemp/length 12 2/1 9/8"},
        {dialog.Most_Equal_Radio, "equaltemp/fractional 12 2/1"}};
    for (const auto& [radio, line] : kinds) {
        radio->set_active(true);
        Forget();
        dialog.Apply_Button->clicked();
        ASSERT_FALSE(lines.empty()) << line;
        EXPECT_EQ(lines.front(), line);
        EXPECT_TRUE(queued.empty()) << line;
    }

    // The kind survives Cancel; normalize follows a command that succeeded.
    dialog.Cancel_Button->clicked();
    Varied_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Most_Equal_Radio->get_active());
    EXPECT_FALSE(again.First_Label->get_sensitive());
    again.Normalize_Check->set_active(true);
    Forget();
    again.Ok_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp/fractional 12 2/1", "normalize", "show scale"}));
    EXPECT_TRUE(Open().Normalize_Check->get_active());
}

TEST_F(Varied_Dialog_Window, AFailingFirstIntervalRunsNoNormalizeAndLeavesTheScale) {
    Make_Scale({"9/8", "2/1"});
    Varied_Dialog_Record& dialog = Open();
    dialog.First_Entry->set_text("x/y");
    dialog.Normalize_Check->set_active(true);
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"equaltemp/frequency 12 2/1 x/y"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
}

}  // namespace
