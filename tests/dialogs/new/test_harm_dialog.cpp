// The "New Harmonic Scale" window: its first state and line, the swap with the undertone series,
// the arithmetic mode counted as the command reads its decimal, an empty common difference, the
// step history after success and failure, the surd mode's bound, and the values kept for the
// next opening. Also the count on its own.
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/harm_dialog.hpp"

namespace {

using Harm_Dialog_Pkg::Harm_Dialog;
using Harm_Dialog_Pkg::Harm_Dialog_Record;

// These tests work on the package's kept values as well as on the window, since the window starts
// from the former and writes them back.
class Harm_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // Bounds, kind, Normalize and step history outlive the window, so each test puts back the
        // state of a new run after the session is set up and before a window opens.
        Harm_Dialog_Pkg::Harm_First = 2.0;
        Harm_Dialog_Pkg::Harm_Last = 16.0;
        Harm_Dialog_Pkg::Harm_Arithmetic = Harm_Dialog_Pkg::Harm_Surd = Harm_Dialog_Pkg::Harm_Normalize = false;
        Harm_Dialog_Pkg::Harm_Step_History.clear();
    }
    Harm_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "_Harmonic scale")->activate();
        Gui_Test::Pump();
        // A missing window ends the test here with the status text, before a null pointer is used.
        if (Harm_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Harm_Dialog();
    }
    // The lower limit of a spin button, by which the tests tell the surd mode from the others.
    static double Lower(Gtk::SpinButton& spin) {
        double lower = 0, upper = 0;
        spin.get_range(lower, upper);
        return lower;
    }
    // Counts equal texts, not equal values: "1" and "1.00000" are different entries. Counting
    // instead of searching also reveals an entry that was added twice.
    static int Count(const std::string& step) {
        return std::count(Harm_Dialog_Pkg::Harm_Step_History.begin(), Harm_Dialog_Pkg::Harm_Step_History.end(), step);
    }
};

TEST_F(Harm_Dialog_Window, ANewRunOpensOnAnOvertoneSeriesOfFourteenTones) {
    Harm_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Harmonic Scale");
    EXPECT_EQ(dialog.Help_Subject(), "HARMONIC");
    EXPECT_EQ(dialog.First_Spin->get_value(), 2);
    EXPECT_EQ(dialog.Last_Spin->get_value(), 16);
    EXPECT_EQ(dialog.Step_Spin->get_value(), 1);
    EXPECT_TRUE(dialog.Skip_Radio->get_active());
    EXPECT_FALSE(dialog.Normalize_Check->get_active());
    EXPECT_EQ(dialog.Step_Entry->get_text(), "1");
    EXPECT_FALSE(dialog.Step_Combo->get_visible());
    // The harmonics 2 to 16 are 15 notes; the first is the unison and is not counted, so 14
    // remain.
    EXPECT_EQ(dialog.Count_Label->get_text(), "Number of tones: 14 (overtone series)");
    EXPECT_EQ(Combo_Texts(*dialog.Step_Combo),
              (std::vector<std::string>{"1/5", "1/4", "1/3", "1/2", "1", "3/2", "2", "3", "4", "5", ""}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "harm_dialog.png").string()));
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"harmonic 2.00000 16.00000 1.00000", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    // The list already offers "1", so the step of this line is not added a second time in its
    // decimal form.
    EXPECT_EQ(Count("1.00000"), 0);

    dialog.Swap_Button->clicked();
    EXPECT_EQ(dialog.First_Spin->get_value(), 16);
    // The higher bound now comes first, which makes it an undertone series with the same count.
    // Equal bounds, as set next, leave no tone beside the unison.
    EXPECT_EQ(dialog.Last_Spin->get_value(), 2);
    EXPECT_EQ(dialog.Count_Label->get_text(), "Number of tones: 14 (undertone series)");
    dialog.Last_Spin->set_value(16);
    EXPECT_EQ(dialog.Count_Label->get_text(), "Number of tones: 0");
}

// By a user's hands: the arithmetic kind clicked, the bounds typed over their spin buttons, the
// common difference over the entry that the kind shows, and Enter there pressing OK. The scale:
// 6, 6 1/2, 7 ... 12 over 6, that is (12 + k)/12 for k = 0 .. 12.
TEST_F(Harm_Dialog_Window, TypedByHandTheArithmeticSequenceIsCountedAndMade) {
    Harm_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    X_Input::Click(*dialog.Arithmetic_Radio);
    // The entry is hidden while the skip kind is chosen, so typing has to wait until it is mapped.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Step_Entry->get_mapped(); }, 2000));
    ASSERT_TRUE(Retype(*dialog.First_Spin, "6"));
    ASSERT_TRUE(Retype(*dialog.Last_Spin, "12"));
    ASSERT_TRUE(Retype(*dialog.Step_Entry, "1/2"));
    EXPECT_EQ(dialog.Count_Label->get_text(), "Number of tones: 12 (overtone series)");
    ASSERT_TRUE(Enter_Until([&] { return Harm_Dialog() == nullptr; }));
    EXPECT_EQ(lines, (std::vector<std::string>{"harmonic/arithmetic 6.00000 12.00000 1/2", "show scale"}));
    std::string scale;
    for (int64_t k = 0; k <= 12; ++k) {
        // Reducing by the common divisor gives the form in which the scale is printed: k = 0 gives
        // 12/12 = 1/1, k = 3 gives 15/12 = 5/4, and k = 12 gives 24/12 = 2/1.
        const int64_t g = std::gcd(12 + k, int64_t{12});
        scale += (k == 0 ? "" : " ") + std::to_string((12 + k) / g) + "/" + std::to_string(12 / g);
    }
    EXPECT_EQ(Current_Scale(), scale);
    EXPECT_EQ(Harm_Dialog_Pkg::Harm_First, 6);
    EXPECT_EQ(Harm_Dialog_Pkg::Harm_Last, 12);
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Harm_Dialog_Pkg::Harm_Step_History, "1/2"));
    X_Input::Rest_Pointer();
}

TEST_F(Harm_Dialog_Window, TheArithmeticModeCountsTheDecimalAsTheCommandReadsIt) {
    Harm_Dialog_Record& dialog = Open();
    dialog.Arithmetic_Radio->set_active(true);
    EXPECT_TRUE(dialog.Step_Combo->get_visible());
    EXPECT_FALSE(dialog.Step_Spin->get_visible());
    dialog.Step_Entry->set_text("0.5");
    // The distance 16 - 2 = 14 divided by 0.5 gives 28 tones, and the scale made below must have
    // the same length.
    EXPECT_EQ(dialog.Count_Label->get_text(), "Number of tones: 28 (overtone series)");
    Forget();
    dialog.Apply_Button->clicked();
    ASSERT_FALSE(lines.empty());
    // The bounds are written with five decimals, but the common difference goes into the line, and
    // into the history, just as it was typed.
    EXPECT_EQ(lines.front(), "harmonic/arithmetic 2.00000 16.00000 0.5");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Scale_Desktop::Current_Length(), 28);
    EXPECT_EQ(Harm_Dialog_Pkg::Harm_Step_History.front(), "0.5");

    dialog.Step_Entry->set_text("abc");
    EXPECT_EQ(dialog.Count_Label->get_text(), "Error in step size");
    EXPECT_EQ(dialog.Count_Label->get_name(), "red_text");
    // An empty difference is not sent at all: neither button runs a line, yet OK still closes the
    // window.
    dialog.Step_Entry->set_text("");
    Forget();
    dialog.Apply_Button->clicked();
    dialog.Ok_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Harm_Dialog(), nullptr);
}

TEST_F(Harm_Dialog_Window, ASkipStepEntersTheHistoryOnceAndOnlyAfterSuccess) {
    Harm_Dialog_Record& dialog = Open();
    dialog.Step_Spin->set_value(2);
    dialog.Apply_Button->clicked();
    dialog.Apply_Button->clicked();
    // Two successful runs with the same step leave one entry, in the five-decimal form of the
    // command line.
    EXPECT_EQ(Count("2.00000"), 1);
    EXPECT_EQ(Harm_Dialog_Pkg::Harm_Step_History.front(), "2.00000");
    dialog.Step_Spin->set_value(3);
    // With both bounds 0 the command fails, which is the case wanted here. The new step 3 makes a
    // wrongly kept entry visible.
    dialog.First_Spin->set_value(0);
    dialog.Last_Spin->set_value(0);
    Make_Scale({"9/8", "2/1"});
    // Ticked so that a follow-up would be due after a success; the single line expected below
    // shows that the failure held back both it and "show scale".
    dialog.Normalize_Check->set_active(true);
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"harmonic 0.00000 0.00000 3.00000"});
    EXPECT_EQ(Count("3.00000"), 0);
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
}

TEST_F(Harm_Dialog_Window, TheSurdModeLowersTheConstantsBoundAndTheValuesOutliveTheWindow) {
    Harm_Dialog_Record& dialog = Open();
    dialog.Surd_Radio->set_active(true);
    // The spin button serves two purposes: as the surd mode's constant term it may be 0, as a step
    // it may not go below 1. Leaving the surd mode must therefore restore the limit.
    EXPECT_EQ(Lower(*dialog.Step_Spin), 0);
    EXPECT_EQ(dialog.Step_Label->get_label(), "Constant _term:");
    dialog.Step_Spin->set_value(0);
    Forget();
    dialog.Apply_Button->clicked();
    ASSERT_FALSE(lines.empty());
    // Only the first line is compared, because follow-up lines may come after it.
    EXPECT_EQ(lines.front(), "harmonic/surd 2.00000 16.00000 0.00000");
    dialog.Arithmetic_Radio->set_active(true);
    EXPECT_EQ(Lower(*dialog.Step_Spin), 1);
    EXPECT_EQ(dialog.Step_Label->get_label(), "_Step:");

    dialog.First_Spin->set_value(3);
    dialog.Last_Spin->set_value(9);
    dialog.Normalize_Check->set_active(true);
    dialog.Ok_Button->clicked();
    // The first window is gone after OK, so only the new reference may be used from here on.
    Harm_Dialog_Record& again = Open();
    EXPECT_EQ(again.First_Spin->get_value(), 3);
    EXPECT_EQ(again.Last_Spin->get_value(), 9);
    EXPECT_TRUE(again.Arithmetic_Radio->get_active());
    EXPECT_TRUE(again.Normalize_Check->get_active());
    // Bounds, kind and Normalize come back as they were left, while the step stands at 1 in both
    // of its fields.
    EXPECT_EQ(again.Step_Spin->get_value(), 1);
    EXPECT_EQ(again.Step_Entry->get_text(), "1");
    EXPECT_TRUE(again.Step_Combo->get_visible());
}

TEST_F(Harm_Dialog_Window, PlayAppliesThenOpensTheDiamondWindow) {
    // Put in place before the click, so that the opening is recorded instead of a real window
    // being shown.
    std::vector<Window_Registry::Arguments>& diamond = Fake_Window("Diamond_Dialog_Pkg");
    Harm_Dialog_Record& dialog = Open();
    Forget();
    dialog.Play_Button->clicked();
    ASSERT_FALSE(lines.empty());
    // Play runs the same line as Apply, so the diamond window opens on the scale just made, and it
    // opens once.
    EXPECT_EQ(lines.front(), "harmonic 2.00000 16.00000 1.00000");
    EXPECT_EQ(diamond.size(), 1u);
}

}  // namespace
