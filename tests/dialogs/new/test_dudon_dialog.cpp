// The "New Dudon Scale" dialog: the default commas from the superparticular tables, the one line
// it runs, the discard check ticking normalize, the follow-ups only after a Dudon scale was
// made, and the checks across windows.
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/dudon_dialog.hpp"

namespace {

using Dudon_Dialog_Pkg::Dudon_Dialog;
using Dudon_Dialog_Pkg::Dudon_Dialog_Record;

class Dudon_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Dudon_Dialog_Pkg::Dudon_Comma_History.clear();
        Dudon_Dialog_Pkg::Dudon_Normalize = Dudon_Dialog_Pkg::Dudon_Discard = false;
    }
    Dudon_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "D_udon scale")->activate();
        Gui_Test::Pump();
        if (Dudon_Dialog() == nullptr) throw std::runtime_error("the dialog did not open: " + Status());
        return *Dudon_Dialog();
    }
    void Apply(const std::string& commas) {
        Dudon_Dialog()->Comma_Entry->set_text(commas);
        Forget();
        Dudon_Dialog()->Apply_Button->clicked();
    }
};

TEST_F(Dudon_Dialog_Window, ThePopdownHoldsTheSuperparticularCommasByLargestPrimeThenTheEmptyRow) {
    Dudon_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Dudon Scale");
    EXPECT_EQ(dialog.Help_Subject(), "CPS/DUDON");
    EXPECT_EQ(dialog.Comma_Entry->get_text(), "");
    EXPECT_FALSE(dialog.Normalize_Check->get_active());
    EXPECT_FALSE(dialog.Discard_Check->get_active());
    const std::vector<std::string> popdown = Combo_Texts(*dialog.Comma_Combo);
    ASSERT_EQ(popdown.size(), 463u);
    EXPECT_EQ(std::vector<std::string>(popdown.begin(), popdown.begin() + 5),
              (std::vector<std::string>{"25/24", "81/80", "28/27", "36/35", "49/48"}));
    EXPECT_EQ(popdown[461], "1611308700/1611308699");
    EXPECT_EQ(popdown[462], "");
    EXPECT_NE(std::find(popdown.begin(), popdown.end(), "4375/4374"), popdown.end());
    EXPECT_EQ(*(std::find(popdown.begin(), popdown.end(), "4375/4374") + 1), "22/21");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "dudon_dialog.png").string()));
}

TEST_F(Dudon_Dialog_Window, TheCommasGoIntoOneLineAsTyped) {
    Open();
    Apply("81/80 128/125");
    EXPECT_EQ(lines, (std::vector<std::string>{"cps/dudon 81/80 128/125", "show scale"}));
    EXPECT_TRUE(queued.empty());
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Dudon_Dialog_Pkg::Dudon_Comma_History.front(), "81/80 128/125");
    // A default applied again: the list stays as it was.
    const Hist_Combo_Pkg::History before = Dudon_Dialog_Pkg::Dudon_Comma_History;
    Apply("81/80");
    EXPECT_EQ(Dudon_Dialog_Pkg::Dudon_Comma_History, before);
    // Nothing typed: nothing runs.
    Apply("");
    EXPECT_TRUE(lines.empty());
}

// By a user's hands: the comma typed, Normalize clicked, Enter in the entry pressing OK. The
// scale: every divisor above 1 of 81 and of 80, worked out here, reduced into the octave.
TEST_F(Dudon_Dialog_Window, TypedByHandTheDivisorsOfTheCommaReducedIntoTheOctave) {
    Dudon_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Tick(*dialog.Normalize_Check));
    ASSERT_TRUE(Retype(*dialog.Comma_Entry, "81/80"));
    ASSERT_TRUE(Enter_Until([&] { return Dudon_Dialog() == nullptr; }));
    EXPECT_EQ(lines, (std::vector<std::string>{"cps/dudon 81/80", "normalize", "show scale"}));
    std::vector<std::pair<int64_t, int64_t>> divisors;
    for (int64_t n : {81, 80})
        for (int64_t d = 2; d <= n; ++d)
            if (n % d == 0) divisors.push_back({d, 1});
    EXPECT_EQ(Current_Scale(), Octave_Reduced(divisors));
    EXPECT_TRUE(Dudon_Dialog_Pkg::Dudon_Normalize);
    X_Input::Rest_Pointer();
}

TEST_F(Dudon_Dialog_Window, DiscardTicksNormalizeAndBothRunInThatOrder) {
    Dudon_Dialog_Record& dialog = Open();
    dialog.Discard_Check->set_active(true);
    EXPECT_TRUE(dialog.Normalize_Check->get_active());
    EXPECT_TRUE(Dudon_Dialog_Pkg::Dudon_Discard);
    Apply("81/80 64/63");
    EXPECT_EQ(lines, (std::vector<std::string>{"cps/dudon 81/80 64/63", "normalize", "discard/smallest", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // Unticking discard leaves normalize ticked.
    dialog.Discard_Check->set_active(false);
    EXPECT_TRUE(dialog.Normalize_Check->get_active());
    dialog.Ok_Button->clicked();
    Dudon_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Normalize_Check->get_active());
    EXPECT_FALSE(again.Discard_Check->get_active());
    EXPECT_EQ(again.Comma_Entry->get_text(), "");
    EXPECT_EQ(Combo_Texts(*again.Comma_Combo).front(), "81/80 64/63");
}

TEST_F(Dudon_Dialog_Window, AFailingCommaLeavesTheScaleAndTheHistoryAsTheyWere) {
    Make_Scale({"9/8", "2/1"});
    Dudon_Dialog_Record& dialog = Open();
    dialog.Discard_Check->set_active(true);
    Apply("x/80");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"cps/dudon x/80"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Dudon_Dialog_Pkg::Dudon_Comma_History, "x/80"));
}

// By a user's hands, both follow-ups ticked and a comma the command refuses: neither
// "normalize" nor "discard/smallest" runs, since each would change the scale the user had (its
// 3/1 reduced into the octave, its smallest step taken out), nor "show scale".
TEST_F(Dudon_Dialog_Window, ByHandAFailedCommaRunsNoFollowUpOnTheScaleBefore) {
    Make_Scale({"5/4", "3/1"});
    Dudon_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Tick(*dialog.Discard_Check));
    EXPECT_TRUE(dialog.Normalize_Check->get_active());
    ASSERT_TRUE(Retype(*dialog.Comma_Entry, "81/x"));
    ASSERT_TRUE(Enter_Until([&] { return !lines.empty(); }));
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"cps/dudon 81/x"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Current_Scale(), "1/1 5/4 3/1");
    // The follow-ups themselves would have changed it: the same lines typed.
    Type("normalize");
    Type("discard/smallest");
    EXPECT_NE(Current_Scale(), "1/1 5/4 3/1");
    X_Input::Rest_Pointer();
}

// By a user's hands, both follow-ups ticked, blanks typed for the commas and Apply clicked with
// the pointer: the line lacks its commas, so the command asks for them in the main window; the
// follow-ups run not (the first of them would be taken for the answer, the second would take a
// degree out of the scale the user had), and the answer typed there makes the Dudon scale.
TEST_F(Dudon_Dialog_Window, ByHandBlanksForTheCommasLeaveTheQuestionAndNoFollowUp) {
    Make_Scale({"5/4", "3/1"});
    Dudon_Dialog_Record& dialog = Click_Menu("New", "D_udon scale", &Dudon_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Tick(*dialog.Discard_Check));
    EXPECT_TRUE(dialog.Normalize_Check->get_active());
    ASSERT_TRUE(Retype(*dialog.Comma_Entry, "  "));
    Forget();
    Gui_Test::Settle(*dialog.Apply_Button);
    X_Input::Click(*dialog.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 5000)) << Status();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"cps/dudon   "});
    EXPECT_EQ(Current_Scale(), "1/1 5/4 3/1");
    ASSERT_TRUE(Scale_User_Command::Prompt_Pending()) << Status();
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Dudon_Dialog_Pkg::Dudon_Comma_History, "  "));
    // The answer completes the line: the divisors above 1 of 9 and of 8, worked out here, sorted
    // and not reduced (the follow-ups did not run).
    Type("9/8");
    EXPECT_FALSE(Scale_User_Command::Prompt_Pending());
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    std::vector<int> divisors;
    for (int n : {9, 8})
        for (int d = 2; d <= n; ++d)
            if (n % d == 0) divisors.push_back(d);
    std::sort(divisors.begin(), divisors.end());
    std::string made = "1/1";
    for (int d : divisors) made += " " + std::to_string(d) + "/1";
    EXPECT_EQ(Current_Scale(), made);
    X_Input::Rest_Pointer();
}

}  // namespace
