// The "New Differentially Coherent Scale" window: the proposed target class and the answers of
// the common difference tone, the harmonic kinds' range, label and line, the nearest kind's size
// from its scale memory, a chosen class kept over a size change, the maximum-difference label
// after SET MAXDIFF, the locations line and the Farey window with its preset.
#include "dialogs/approximate/farey_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/diff_coh_dialog.hpp"

namespace {

using Diff_Coh_Dialog_Pkg::Diff_Coh_Dialog;
using Diff_Coh_Dialog_Pkg::Diff_Coh_Dialog_Record;

class Diff_Coh_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Diff_Coh_Dialog_Pkg::Diff_Coh_Harmonic = Diff_Coh_Dialog_Pkg::Diff_Coh_Nearest = false;
    }
    Diff_Coh_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "Differentially c_oherent scale")->activate();
        Gui_Test::Pump();
        if (Diff_Coh_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Diff_Coh_Dialog();
    }
    static std::pair<double, double> Range(Gtk::SpinButton& spin) {
        double lower = 0, upper = 0;
        spin.get_range(lower, upper);
        return {lower, upper};
    }
};

TEST_F(Diff_Coh_Dialog_Window, TheCommonKindProposesTheTargetAndQueuesItsThreeAnswers) {
    Diff_Coh_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Differentially Coherent Scale");
    EXPECT_EQ(dialog.Help_Subject(), "EQUALTEMP/DIFFERENTIAL\nHARMONIC/DIFFERENTIAL");
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog.Class_Spin->get_value_as_int(), 1);
    EXPECT_EQ(Range(*dialog.Class_Spin), std::make_pair(1.0, 11.0));
    EXPECT_EQ(dialog.Target_Spin->get_value_as_int(), -49);
    EXPECT_EQ(Range(*dialog.Exclude_Spin), std::make_pair(-1.0, 35.0));
    EXPECT_FALSE(dialog.Max_Diff_Label->get_visible());
    EXPECT_FALSE(dialog.Scale_Nr_Spin->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "diff_coh_dialog.png").string()));

    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{"1", "-49", "0"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "equaltemp/differential 12 2/1");
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);

    // A chosen class stays over a size change, and the proposal follows it.
    dialog.Class_Spin->set_value(5);
    const int target = dialog.Target_Spin->get_value_as_int();
    dialog.Size_Spin->set_value(13);
    EXPECT_EQ(dialog.Class_Spin->get_value_as_int(), 5);
    EXPECT_NE(dialog.Target_Spin->get_value_as_int(), target);
    // A size at or below the class pulls it down; a lower size pulls the exclusion down.
    dialog.Exclude_Spin->set_value(30);
    dialog.Size_Spin->set_value(4);
    EXPECT_EQ(dialog.Class_Spin->get_value_as_int(), 3);
    EXPECT_EQ(dialog.Exclude_Spin->get_value_as_int(), 11);
    // A formal octave that is no pitch leaves the proposal as it was.
    const int before = dialog.Target_Spin->get_value_as_int();
    dialog.Octave_Entry->set_text("abc");
    EXPECT_EQ(dialog.Target_Spin->get_value_as_int(), before);
}

// By a user's hands: the size and the formal octave typed over their fields, the proposed target
// following each, and Enter in the size pressing OK. The target: the nearest whole number of steps
// L = log2(O) / N to the difference tone of one step, log2(2^L - 1) / L, worked out here.
TEST_F(Diff_Coh_Dialog_Window, TypedByHandTheTargetFollowsTheSizeAndTheOctave) {
    const auto target = [](double octave, int size) {
        const double step = std::log2(octave) / size;
        return static_cast<int>(std::lround(std::log2(std::abs(std::pow(2.0, step) - 1)) / step));
    };
    Diff_Coh_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Retype(*dialog.Size_Spin, "7"));
    ASSERT_TRUE(Retype(*dialog.Octave_Entry, "3/2"));
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 7) << "the size was read when the field was left";
    EXPECT_EQ(dialog.Target_Spin->get_value_as_int(), target(1.5, 7));
    ASSERT_TRUE(Retype(*dialog.Size_Spin, "9"));
    ASSERT_TRUE(Enter_Until([&] { return Diff_Coh_Dialog() == nullptr; }));
    EXPECT_EQ(queued, (std::vector<std::string>{"1", std::to_string(target(1.5, 9)), "0"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp/differential 9 3/2", "show scale"}));
    X_Input::Rest_Pointer();
}

TEST_F(Diff_Coh_Dialog_Window, TheHarmonicKindTakesTheFirstHarmonicAndShowsTheMaximumDifference) {
    Diff_Coh_Dialog_Record& dialog = Open();
    dialog.Harmonic_Radio->set_active(true);
    EXPECT_EQ(dialog.Class_Spin->get_value_as_int(), 12);
    EXPECT_EQ(Range(*dialog.Class_Spin), std::make_pair(12.0, 1000000.0));
    EXPECT_EQ(dialog.Class_Label->get_label(), "F_irst harmonic:");
    EXPECT_EQ(dialog.Help_Subject(), "HARMONIC/DIFFERENTIAL\nEQUALTEMP/DIFFERENTIAL");
    EXPECT_FALSE(dialog.Target_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Exclude_Spin->get_sensitive());
    EXPECT_TRUE(dialog.Max_Diff_Label->get_visible());
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "Maximum difference: none");

    Type("set maxdiff 3/2");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "Maximum difference: 701.9550 cents");
    Type("set maxdiff 0");

    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(queued.empty());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "harmonic/differential 12 12 2/1");
    EXPECT_TRUE(Diff_Coh_Dialog_Pkg::Diff_Coh_Harmonic);
    Forget();
    dialog.Locations_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"show/difference locations 1 2 3 4"});

    // Back to the common kind: the class returns to 1, the label and the help too.
    dialog.Common_Radio->set_active(true);
    EXPECT_EQ(dialog.Class_Spin->get_value_as_int(), 1);
    EXPECT_EQ(dialog.Class_Label->get_label(), "Difference _interval class:");
    EXPECT_EQ(dialog.Target_Spin->get_value_as_int(), -49);
    EXPECT_FALSE(dialog.Max_Diff_Label->get_visible());
    EXPECT_TRUE(dialog.Target_Spin->get_sensitive());

    // The kind of the last Apply comes back with the window.
    dialog.Cancel_Button->clicked();
    Diff_Coh_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Harmonic_Radio->get_active());
    EXPECT_EQ(again.Class_Spin->get_value_as_int(), 12);
}

TEST_F(Diff_Coh_Dialog_Window, TheNearestKindTakesItsSizeFromTheScaleMemory) {
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    Scale_Desktop::Slot(3) = Scale_Desktop::Current_Scale();
    Make_Scale({"3/2", "2/1"});
    ASSERT_EQ(Scale_Desktop::Length_Of(3), 7);
    Diff_Coh_Dialog_Record& dialog = Open();
    dialog.Nearest_Radio->set_active(true);
    EXPECT_TRUE(dialog.Scale_Nr_Spin->get_sensitive());
    dialog.Scale_Nr_Spin->set_value(3);
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 7);
    EXPECT_FALSE(dialog.Size_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Octave_Combo->get_sensitive());
    EXPECT_EQ(dialog.Class_Spin->get_value_as_int(), 12);  // a first harmonic of at least the size stays
    Forget();
    dialog.Apply_Button->clicked();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "harmonic/nearest 3 12");
    EXPECT_TRUE(queued.empty());
}

TEST_F(Diff_Coh_Dialog_Window, LocationsFollowTheClassAndFareyOpensWithItsPreset) {
    std::vector<Window_Registry::Arguments>& farey = Fake_Window("Farey_Dialog_Pkg");
    Diff_Coh_Dialog_Record& dialog = Open();
    Forget();
    dialog.Locations_Button->clicked();
    dialog.Class_Spin->set_value(3);
    dialog.Locations_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"show/difference locations 1", "show/difference locations 1 3"}));
    dialog.Farey_Button->clicked();
    ASSERT_EQ(farey.size(), 1u);
    EXPECT_EQ(farey.front(), (Window_Registry::Arguments{"Minimal _difference", "1000000", ""}));
}

TEST_F(Diff_Coh_Dialog_Window, TheFareyButtonOpensTheFareyWindow) {
    Diff_Coh_Dialog_Record& dialog = Open();
    dialog.Farey_Button->clicked();
    Gui_Test::Pump();
    ASSERT_NE(Farey_Dialog_Pkg::Farey_Dialog(), nullptr) << Status();
    EXPECT_EQ(Farey_Dialog_Pkg::Farey_Dialog()->Order_Spin->get_value_as_int(), 1000000);
}

}  // namespace
