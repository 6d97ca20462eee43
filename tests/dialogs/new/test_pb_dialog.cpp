// The "New Periodicity Block" window: its first state, the live check in the status and wedgie
// lines, the answers and lines of each kind and option, the follow-ups only after a block was
// made, the scale editor's service, and the windows it opens through the registry (the real
// equal temperament window among them).
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/pb_dialog.hpp"
#include "dialogs/tools/equal_data_dialog.hpp"

namespace {

using Pb_Dialog_Pkg::Pb_Dialog;
using Pb_Dialog_Pkg::Pb_Dialog_Record;

class Pb_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Pb_Dialog_Pkg::Unison_History.clear();
        Pb_Dialog_Pkg::Normalize_Result = true;
        Pb_Dialog_Pkg::Other_Configuration = Pb_Dialog_Pkg::Save_Unison_Intervals = false;
        Pb_Dialog_Pkg::First_Factor = Pb_Dialog_Pkg::Second_Factor = Pitches::Unison;
    }
    Pb_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "Periodicity bloc_k")->activate();
        Gui_Test::Pump();
        if (Pb_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Pb_Dialog();
    }
    static bool Applicable(Pb_Dialog_Record& dialog) {
        const bool ok = dialog.Ok_Button->get_sensitive();
        EXPECT_EQ(dialog.Apply_Button->get_sensitive(), ok);
        EXPECT_EQ(dialog.Play_Button->get_sensitive(), ok);
        return ok;
    }
    static std::string Status_Markup(Pb_Dialog_Record& dialog) { return dialog.Status_Label->get_label().raw(); }
};

TEST_F(Pb_Dialog_Window, AnEmptyEntryShowsTheBareStatusWithNothingToApply) {
    Pb_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Periodicity Block");
    EXPECT_EQ(dialog.Help_Subject(), "PIPEDUM");
    EXPECT_EQ(dialog.Unison_Entry->get_text(), "");
    EXPECT_EQ(dialog.Prime_Entry->get_text(), "2");
    EXPECT_EQ(Status_Markup(dialog), "Number of tones:");
    EXPECT_EQ(dialog.Wedgie_Label->get_text(), "");
    EXPECT_FALSE(dialog.Status_Label->get_sensitive());
    EXPECT_FALSE(Applicable(dialog));
    EXPECT_TRUE(dialog.Normal_Radio->get_active());
    EXPECT_TRUE(dialog.Normalize_Check->get_active());
    EXPECT_FALSE(dialog.Other_Check->get_active());
    EXPECT_FALSE(dialog.Save_Check->get_active());
    EXPECT_FALSE(dialog.Select_Check->get_active());
    EXPECT_EQ(Combo_Texts(*dialog.Unison_Combo),
              (std::vector<std::string>{"$k $y", "$k $b 49/48", "$k $g 225/224", "$u 176/175 100/99 225/224", ""}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "pb_dialog.png").string()));
}

TEST_F(Pb_Dialog_Window, TheCheckShowsTonesDeterminantWedgieAndFactors) {
    Pb_Dialog_Record& dialog = Open();
    dialog.Unison_Entry->set_text("81/80 128/125");
    EXPECT_EQ(Status_Markup(dialog), "Number of tones: 12, Determinant: 12");
    EXPECT_EQ(dialog.Wedgie_Label->get_text(), "Wedgie: <<28 -19 12||");
    EXPECT_TRUE(dialog.Status_Label->get_sensitive());
    EXPECT_TRUE(Applicable(dialog));
    EXPECT_TRUE(Pitches::Identical(Pb_Dialog_Pkg::First_Factor, Pitches::From_Integer(3)));
    EXPECT_TRUE(Pitches::Identical(Pb_Dialog_Pkg::Second_Factor, Pitches::From_Integer(5)));

    // A red message leaves the buttons as they are; the prime entry runs the check too.
    dialog.Prime_Entry->set_text("7");
    EXPECT_EQ(Status_Markup(dialog), "<span foreground=\"red\">Prime not present</span>");
    EXPECT_TRUE(Applicable(dialog));
    dialog.Prime_Entry->set_text("2");
    dialog.Tetra_Radio->set_active(true);
    EXPECT_EQ(Status_Markup(dialog), "Number of tones: 7, Determinant: 12, scale is not proper");
    EXPECT_FALSE(dialog.Other_Box->get_sensitive());
    dialog.Normal_Radio->set_active(true);
    EXPECT_TRUE(dialog.Other_Box->get_sensitive());

    // A text that does not read as pitches greys the buttons.
    dialog.Unison_Entry->set_text("81/80 abc");
    EXPECT_FALSE(Applicable(dialog));
    EXPECT_FALSE(dialog.Status_Label->get_sensitive());
    EXPECT_EQ(dialog.Wedgie_Label->get_text(), "");
    dialog.Unison_Entry->set_text("81/80");
    EXPECT_EQ(Status_Markup(dialog), "<span foreground=\"red\">At least two unison intervals</span>");
}

// By a user's hands: two commas typed into the entry key by key, the status line following the
// typing, and Enter there applying (the window's default button is Apply) with the window left
// open. The determinant of the commas' exponents of 3 and 5, 25/24 = (-1, 2) and 81/80 = (4, -1),
// worked out here, is the number of tones of the block.
TEST_F(Pb_Dialog_Window, TypedByHandEnterAppliesAndTheBlockHasTheDeterminantsTones) {
    Pb_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Retype(*dialog.Unison_Entry, "25/24 81/80"));
    const int determinant = std::abs(-1 * -1 - 2 * 4);
    const std::string count = "Number of tones: " + std::to_string(determinant) + ", Determinant: " + std::to_string(determinant);
    EXPECT_EQ(Status_Markup(dialog).substr(0, count.size()), count) << Status_Markup(dialog);
    EXPECT_TRUE(Applicable(dialog));
    ASSERT_TRUE(Enter_Until([&] { return lines.size() == 3; }));
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "25/24", "81/80", "2", "n", "", ""}));
    EXPECT_EQ(lines, (std::vector<std::string>{"pipedum", "normalize", "show scale"}));
    EXPECT_EQ(Pb_Dialog(), &dialog);
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), determinant) << Current_Scale();
    EXPECT_EQ(Pb_Dialog_Pkg::Unison_History.front(), "25/24 81/80");
    X_Input::Rest_Pointer();
}

TEST_F(Pb_Dialog_Window, ApplyQueuesTheAnswersOfEachKind) {
    Pb_Dialog_Record& dialog = Open();
    dialog.Unison_Entry->set_text("81/80 128/125");
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "81/80", "128/125", "2", "n", "", ""}));
    EXPECT_EQ(lines, (std::vector<std::string>{"pipedum", "normalize", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 12);
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Pb_Dialog_Pkg::Unison_History.front(), "81/80 128/125");

    dialog.Prime_Entry->set_text("");
    dialog.Other_Check->set_active(true);
    dialog.Normalize_Check->set_active(false);
    Forget();
    dialog.Apply_Button->clicked();
    // With no prime ignored the command asks a shift for each of the three primes (and then
    // finds two intervals too few).
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "81/80", "128/125", "1", "y", "", "", ""}));
    EXPECT_EQ(lines, std::vector<std::string>{"pipedum"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_TRUE(Pb_Dialog_Pkg::Other_Configuration);
    EXPECT_FALSE(Pb_Dialog_Pkg::Normalize_Result);

    dialog.Prime_Entry->set_text("2");
    dialog.Normalize_Check->set_active(true);
    dialog.Tetra_Radio->set_active(true);
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "81/80", "128/125", "2"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"pipedum/tetra", "normalize", "show scale"}));
    dialog.Vertices_Radio->set_active(true);
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines.front(), "pipedum/vertices");
    EXPECT_EQ(queued.size(), 4u);

    dialog.Normal_Radio->set_active(true);
    dialog.Other_Check->set_active(false);
    dialog.Save_Check->set_active(true);
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"input/line 1", "pipedum", "normalize", "show scale"}));
    EXPECT_EQ(queued, (std::vector<std::string>{"81/80 128/125", " 2", "81/80", "128/125", "2", "n", "", ""}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_TRUE(Pb_Dialog_Pkg::Save_Unison_Intervals);
    EXPECT_EQ(Pb_Dialog(), nullptr);

    // The options come back as last applied; the kind does not.
    Pb_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Save_Check->get_active());
    EXPECT_FALSE(again.Other_Check->get_active());
    EXPECT_TRUE(again.Normal_Radio->get_active());
}

TEST_F(Pb_Dialog_Window, AFailedBlockRunsNoNormalizeAndLeavesTheScale) {
    Make_Scale({"9/8", "3/2"});
    Pb_Dialog_Record& dialog = Open();
    dialog.Unison_Entry->set_text("81/80 6561/6400");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"pipedum"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Current_Scale(), "1/1 9/8 3/2");
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
}

TEST_F(Pb_Dialog_Window, TwoDPlayAppliesWithoutHistoryAndOpensThePlayerOnTheFactors) {
    std::vector<Window_Registry::Arguments>& player = Fake_Window("Lat_Play_Dialog_Pkg");
    Pb_Dialog_Record& dialog = Open();
    dialog.Unison_Entry->set_text("81/80 128/125");
    Forget();
    dialog.Play_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"pipedum", "normalize", "show scale"}));
    EXPECT_EQ(player, (std::vector<Window_Registry::Arguments>{{"3/1", "5/1"}}));
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Pb_Dialog_Pkg::Unison_History, "81/80 128/125"));
    // With 3 ignored only 5 is left: the block is made, the player stays shut.
    dialog.Prime_Entry->set_text("3");
    dialog.Play_Button->clicked();
    EXPECT_EQ(player.size(), 1u);
}

TEST_F(Pb_Dialog_Window, TheEditorsSelectedRowsReplaceTheUnisonIntervalsWhileSelectIsTicked) {
    std::vector<Window_Registry::Arguments>& editor = Fake_Window("Edit2_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Edit2_Dialog_Pkg.Selection_Options");
    Pb_Dialog_Record& dialog = Open();
    Window_Registry::Show("Pb_Dialog_Pkg.Selected_Rows", {"81/80", "128/125"});
    EXPECT_EQ(dialog.Unison_Entry->get_text(), "");  // not ticked: nothing
    dialog.Select_Check->set_active(true);
    EXPECT_EQ(editor, (std::vector<Window_Registry::Arguments>{{"true"}}));
    EXPECT_EQ(options, (std::vector<Window_Registry::Arguments>{{"true", "false"}}));
    Window_Registry::Show("Pb_Dialog_Pkg.Selected_Rows", {"81/80", "128/125"});
    EXPECT_EQ(dialog.Unison_Entry->get_text(), "81/80 128/125");
    EXPECT_EQ(Status_Markup(dialog), "Number of tones: 12, Determinant: 12");
    // A pitch memory that does not exist: a red line, and the program goes on.
    Window_Registry::Show("Pb_Dialog_Pkg.Selected_Rows", {"$99", "81/80"});
    EXPECT_EQ(Status_Markup(dialog), "<span foreground=\"red\">Illegal parameter</span>");
    Pb_Dialog_Pkg::Callbacks::Check_Block();
    EXPECT_EQ(Status_Markup(dialog), "<span foreground=\"red\">Illegal parameter</span>");
    EXPECT_FALSE(Applicable(dialog));
}

TEST_F(Pb_Dialog_Window, VanishingCommasOpensTheEqualTemperamentWindowOnStoringTheVanishingIntervals) {
    Pb_Dialog_Record& dialog = Open();
    dialog.Vanishing_Button->clicked();
    Gui_Test::Pump();
    Equal_Data_Dialog_Pkg::Equal_Data_Dialog_Record* equal = Equal_Data_Dialog_Pkg::Equal_Data_Dialog();
    ASSERT_NE(equal, nullptr) << Status();
    EXPECT_NE(Status(), "Window not available");
    EXPECT_TRUE(equal->Vanish_Radio->get_active());
    EXPECT_EQ(equal->Vanish_Radio->get_label(), "S_tore intervals vanishing in this ET in current scale");
    EXPECT_TRUE(Shows_On_Screen(*equal, (work.Path() / "equal_data_vanishing.png").string()));
    // An open one is presented and switched over too.
    equal->Data_Radio->set_active(true);
    dialog.Vanishing_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Equal_Data_Dialog_Pkg::Equal_Data_Dialog(), equal);
    EXPECT_TRUE(equal->Vanish_Radio->get_active());
}

}  // namespace
