// The "New Square Tonality Diamond" dialog: its answers and lines for the three kinds, the
// counting of factors, the history it shares with the combination product set window, a failing
// factor, the normalize check across windows, and its two extra buttons.
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/cps_dialog.hpp"
#include "dialogs/new/square_dialog.hpp"

namespace {

using Square_Dialog_Pkg::Square_Dialog;
using Square_Dialog_Pkg::Square_Dialog_Record;

class Square_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Cps_Dialog_Pkg::Factors_History.clear();
        Square_Dialog_Pkg::Square_Normalize = true;
    }
    Square_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "Square tonality _diamond")->activate();
        Gui_Test::Pump();
        if (Square_Dialog() == nullptr) throw std::runtime_error("the dialog did not open: " + Status());
        return *Square_Dialog();
    }
    // Applies the factors with the normalize check and the kind given; the recordings start anew.
    void Apply(const std::string& factors, bool normalize, Gtk::RadioButton* kind = nullptr) {
        Square_Dialog_Record& dialog = *Square_Dialog();
        dialog.Factors_Entry->set_text(factors);
        dialog.Normalize_Check->set_active(normalize);
        if (kind != nullptr) kind->set_active(true);
        Forget();
        dialog.Apply_Button->clicked();
    }
};

TEST_F(Square_Dialog_Window, FactorsAreCountedAndQueuedThenSquareNormalizeAndShowRun) {
    Square_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Square Tonality Diamond");
    EXPECT_EQ(dialog.Help_Subject(), "SQUARE");
    EXPECT_TRUE(dialog.Normalize_Check->get_active());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "square_dialog.png").string()));
    Apply("1 3 5 7", true);
    EXPECT_EQ(queued, (std::vector<std::string>{" 4", "1", "3", "5", "7"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"square", "normalize", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Cps_Dialog_Pkg::Factors_History, "1 3 5 7"));
    Apply("1 3 7 9", true);
    EXPECT_EQ(Cps_Dialog_Pkg::Factors_History.front(), "1 3 7 9");
    // The combination product set window shows the same list.
    Main_Window_Pkg::Find_Menu_Item("New", "_Combination Product Set")->activate();
    Gui_Test::Pump();
    ASSERT_NE(Cps_Dialog_Pkg::Cps_Dialog(), nullptr);
    EXPECT_EQ(Combo_Texts(*Cps_Dialog_Pkg::Cps_Dialog()->Factors_Combo).front(), "1 3 7 9");
}

// By a user's hands: the lower triangle's radio button clicked, the factors typed into the entry
// and Enter there pressing OK. The scale: every factor over each larger one (the tones below the
// diamond's diagonal), reduced into the octave.
TEST_F(Square_Dialog_Window, TypedByHandTheLowerTriangleIsEachFactorOverTheLargerOnes) {
    Square_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Tick(*dialog.Lower_Radio));
    ASSERT_TRUE(Retype(*dialog.Factors_Entry, "1 3 5 7"));
    ASSERT_TRUE(Enter_Until([&] { return Square_Dialog() == nullptr; }));
    EXPECT_EQ(queued, (std::vector<std::string>{" 4", "1", "3", "5", "7"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"square/upper", "reverse", "invert", "normalize", "show scale"}));
    const std::vector<int64_t> factors{1, 3, 5, 7};
    std::vector<std::pair<int64_t, int64_t>> tones;
    for (std::size_t i = 0; i < factors.size(); ++i)
        for (std::size_t j = i + 1; j < factors.size(); ++j) tones.push_back({factors[i], factors[j]});
    EXPECT_EQ(Current_Scale(), Octave_Reduced(tones));
    X_Input::Rest_Pointer();
}

TEST_F(Square_Dialog_Window, ItemsAreSplitAtSeparatorsVectorsKeptWholeAndCommentsLeftOut) {
    Open();
    const struct {
        const char* factors;
        std::vector<std::string> answers;
    } cases[] = {
        {"1,3:5", {" 3", "1", "3", "5"}},
        {"|1 0> |0 1> 5", {" 3", "|1 0>", "|0 1>", "5"}},
        {"3 5 7 (the odd ones)", {" 3", "3", "5", "7"}},
        {" 3\t5\n7 ", {" 3", "3", "5", "7"}},
    };
    for (const auto& c : cases) {
        Apply(c.factors, false);
        EXPECT_EQ(queued, c.answers) << c.factors;
        EXPECT_EQ(lines, (std::vector<std::string>{"square", "show scale"})) << c.factors;
        EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u) << c.factors;
    }
}

TEST_F(Square_Dialog_Window, TheTrianglesRunTheUpperPartAndForTheLowerReverseAndInvert) {
    Square_Dialog_Record& dialog = Open();
    Apply("1 3 5", true, dialog.Lower_Radio);
    EXPECT_EQ(lines, (std::vector<std::string>{"square/upper", "reverse", "invert", "normalize", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    Apply("1 3 5", false, dialog.Upper_Radio);
    EXPECT_EQ(lines, (std::vector<std::string>{"square/upper", "show scale"}));
}

TEST_F(Square_Dialog_Window, AFactorTheCommandRefusesStopsEverythingAfterIt) {
    Make_Scale({"9/8", "2/1"});
    Square_Dialog_Record& dialog = Open();
    const Hist_Combo_Pkg::History before = Cps_Dialog_Pkg::Factors_History;
    Apply("1 x 5", true, dialog.Lower_Radio);
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"square/upper"});
    EXPECT_EQ(Cps_Dialog_Pkg::Factors_History, before);
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
    // Nothing counted: nothing runs, nothing is remembered.
    Apply(" (none)", true);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(queued.empty());
}

TEST_F(Square_Dialog_Window, TheNormalizeCheckAsLastAppliedOutlivesTheWindow) {
    Square_Dialog_Record& dialog = Open();
    dialog.Normalize_Check->set_active(false);
    dialog.Ok_Button->clicked();  // no factors: only the check is stored
    EXPECT_EQ(Square_Dialog(), nullptr);
    EXPECT_FALSE(Open().Normalize_Check->get_active());
    EXPECT_EQ(Square_Dialog()->Factors_Entry->get_text(), "");
}

TEST_F(Square_Dialog_Window, ShowDiagramListsTheLatticeAfterSuccessAndOpenPlayOpensTheDiamondWindow) {
    Square_Dialog_Record& dialog = Open();
    dialog.Factors_Entry->set_text("1 3 5");
    dialog.Normalize_Check->set_active(false);
    Forget();
    dialog.Show_Diagram_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"square", "show scale", "lattice/diamond"}));
    dialog.Factors_Entry->set_text("1 x");
    Forget();
    dialog.Show_Diagram_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"square"});

    // The Tonality Diamond window opens after a failure too.
    std::vector<Window_Registry::Arguments>& diamond = Fake_Window("Diamond_Dialog_Pkg");
    dialog.Open_Play_Button->clicked();
    dialog.Factors_Entry->set_text("1 3 5");
    dialog.Open_Play_Button->clicked();
    EXPECT_EQ(diamond.size(), 2u);
}

TEST_F(Square_Dialog_Window, GetScaleTakesTheCurrentPitches) {
    Make_Scale({"5/4", "3/2", "2/1"});
    Square_Dialog_Record& dialog = Open();
    dialog.Get_Scale_Button->clicked();
    EXPECT_EQ(dialog.Factors_Entry->get_text(), "5/4 3/2 2/1");
}

}  // namespace
