// The "New Rectangular Scale" window: the count of its first state with and without normalizing,
// its six answers and lines, the steps' grid, the first value raising the last, the lower
// triangle, the diagram after a failing command, the play window, and the count at overflow.
// Also the count on its own for the four kinds and the empty triangle.
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/rect_dialog.hpp"

namespace {

using Rect_Dialog_Pkg::Rect_Dialog;
using Rect_Dialog_Pkg::Rect_Dialog_Record;

class Rect_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Rect_Dialog_Pkg::Rect_Normalize = true;
    }
    Rect_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "_Rectangular scale")->activate();
        Gui_Test::Pump();
        if (Rect_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Rect_Dialog();
    }
};

TEST_F(Rect_Dialog_Window, ItCountsTheTonesAndQueuesTheSixValuesAsShown) {
    Rect_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Rectangular Scale");
    EXPECT_EQ(dialog.Help_Subject(), "RECTANGLE");
    EXPECT_EQ(dialog.Count_Label->get_text(), "Number of tones: 3");
    EXPECT_EQ(dialog.Count_Label->get_name(), "");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "rect_dialog.png").string()));
    dialog.Normalize_Check->set_active(false);
    EXPECT_EQ(dialog.Count_Label->get_text(), "Number of tones: 8");
    dialog.Normalize_Check->set_active(true);

    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{"1", "4", "1.0000", "2", "4", "1.0000"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"rectangle", "normalize", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Current_Scale(), "1/1 4/3 3/2 2/1");

    dialog.Triangle_Radio->set_active(true);
    dialog.Normalize_Check->set_active(false);
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"rectangle/triangle", "show scale"}));
    EXPECT_FALSE(Open().Normalize_Check->get_active());
}

TEST_F(Rect_Dialog_Window, TheLastValueKeepsToTheFirstAndToTheGridOfTheStep) {
    Rect_Dialog_Record& dialog = Open();
    dialog.Num_Step_Spin->set_value(3);
    dialog.Last_Num_Spin->set_value(8);
    EXPECT_EQ(dialog.Last_Num_Spin->get_value_as_int(), 7);
    // 2.25 counts as 2, and is queued with its four decimals; 2.5 counts as 3.
    dialog.Num_Step_Spin->set_value(2.25);
    dialog.Last_Num_Spin->set_value(6);
    EXPECT_EQ(dialog.Last_Num_Spin->get_value_as_int(), 5);
    dialog.Num_Step_Spin->set_value(2.5);
    dialog.Last_Num_Spin->set_value(6);
    EXPECT_EQ(dialog.Last_Num_Spin->get_value_as_int(), 4);
    dialog.Num_Step_Spin->set_value(2.25);
    Forget();
    dialog.Apply_Button->clicked();
    ASSERT_EQ(queued.size(), 6u);
    EXPECT_EQ(queued[2], "2.2500");

    // A first value above the last raises it, and the last cannot go below the first.
    dialog.First_Den_Spin->set_value(9);
    EXPECT_EQ(dialog.Last_Den_Spin->get_value_as_int(), 9);
    dialog.Last_Den_Spin->set_value(3);
    EXPECT_EQ(dialog.Last_Den_Spin->get_value_as_int(), 9);
}

TEST_F(Rect_Dialog_Window, AnOverflowShowsInRedAndTheDiagramFollowsOnlySuccess) {
    std::vector<Window_Registry::Arguments>& diamond = Fake_Window("Diamond_Dialog_Pkg");
    Make_Scale({"9/8", "2/1"});
    Rect_Dialog_Record& dialog = Open();
    dialog.Last_Num_Spin->set_value(1000000);
    dialog.First_Den_Spin->set_value(1);
    dialog.Last_Den_Spin->set_value(1000000);
    EXPECT_EQ(dialog.Count_Label->get_text(), "Overflow in scale size");
    EXPECT_EQ(dialog.Count_Label->get_name(), "red_text");
    Forget();
    dialog.Diagram_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"rectangle"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
    Forget();
    dialog.Play_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"rectangle"});
    EXPECT_EQ(diamond.size(), 1u);

    dialog.Last_Num_Spin->set_value(4);
    dialog.Last_Den_Spin->set_value(4);
    EXPECT_EQ(dialog.Count_Label->get_name(), "");
    Forget();
    dialog.Diagram_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"rectangle", "normalize", "show scale", "lattice/diamond"}));
}

// By a user's hands: the six values typed over their spin buttons, the numerator step before
// the last numerator, so that leaving that field (Tab) puts 9 on the step's grid from 2 (8) and the
// count follows; then Enter in a field presses OK. The scale: every numerator 2, 5, 8 over every
// denominator 3, 4, 5, reduced into the octave.
TEST_F(Rect_Dialog_Window, TypedByHandTheLastNumeratorKeepsToTheGridAndEnterPressesOk) {
    Rect_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Retype(*dialog.First_Den_Spin, "3"));
    ASSERT_TRUE(Retype(*dialog.Last_Den_Spin, "5"));
    ASSERT_TRUE(Retype(*dialog.Num_Step_Spin, "3"));
    ASSERT_TRUE(Retype(*dialog.First_Num_Spin, "2"));
    ASSERT_TRUE(Retype(*dialog.Last_Num_Spin, "9"));
    X_Input::Tap(GDK_KEY_Tab);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Last_Num_Spin->get_text() == "8"; }, 2000)) << dialog.Last_Num_Spin->get_text();
    std::vector<std::pair<int64_t, int64_t>> tones;
    for (int64_t n = 2; n <= 8; n += 3)
        for (int64_t d = 3; d <= 5; ++d) tones.push_back({n, d});
    const std::string scale = Octave_Reduced(tones);
    const auto degrees = std::count(scale.begin(), scale.end(), ' ');
    EXPECT_EQ(dialog.Count_Label->get_text(), "Number of tones: " + std::to_string(degrees));
    ASSERT_TRUE(Retype(*dialog.First_Den_Spin, "3"));
    ASSERT_TRUE(Enter_Until([&] { return Rect_Dialog() == nullptr; }));
    EXPECT_EQ(queued, (std::vector<std::string>{"2", "8", "3.0000", "3", "5", "1.0000"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"rectangle", "normalize", "show scale"}));
    EXPECT_EQ(Current_Scale(), scale);
    X_Input::Rest_Pointer();
}

TEST(Rect_Count, TheFourKindsAndTheEmptyTriangle) {
    Rect_Dialog_Pkg::Rectangle_Values values;
    values.normalize = false;
    EXPECT_EQ(Rect_Dialog_Pkg::Tone_Count(values), 8);
    values.triangle = true;
    EXPECT_EQ(Rect_Dialog_Pkg::Tone_Count(values), 5);  // 1/4 1/3 1/2 2/3 3/4
    values.triangle = false;
    values.add = true;
    EXPECT_EQ(Rect_Dialog_Pkg::Tone_Count(values), 9);
    values.add = false;
    values.subtract = true;
    EXPECT_EQ(Rect_Dialog_Pkg::Tone_Count(values), 6);  // 1/4 1/3 1/2 2/3 3/4 1/1 (the base)
    // Numerators 500,000 and up over denominators up to 400,000: no ratio below 1/1.
    const Rect_Dialog_Pkg::Rectangle_Values empty{.first_num = 500000, .last_num = 1000000, .num_step = 1, .first_den = 1,
                                                  .last_den = 400000, .den_step = 1, .triangle = true, .normalize = true};
    EXPECT_EQ(Rect_Dialog_Pkg::Tone_Count(empty), 1);  // 2/1 alone, the period
}

}  // namespace
