// The "Moment Of Symmetry" dialog: its defaults from the current scale, the lines of "_Show"
// and Apply per operation, the buttons that follow the gcd of parent and second value and the
// note count, the second value kept below the parent, the labels and help subject of each
// operation, and the refresh after a command that changed the scale.
#include <cmath>
#include <iterator>
#include <set>
#include <numeric>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/mos_dialog.hpp"

namespace {

using Mos_Dialog_Pkg::Mos_Dialog;
using Mos_Dialog_Pkg::Mos_Dialog_Record;

class Mos_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Type("equaltemp 12");
        Forget();
    }
    Mos_Dialog_Record& Open() { return Open_From_Menu("Tools", "_Moment of symmetry...", Mos_Dialog); }
    static int Lower(Gtk::SpinButton& spin) {
        double lower = 0, upper = 0;
        spin.get_range(lower, upper);
        return static_cast<int>(lower);
    }
};

TEST_F(Mos_Dialog_Window, ItOpensOnTheScalesSizeShowingAllGenerators) {
    Mos_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Moment Of Symmetry");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_Show", "_Apply", "_Close", "_Help"}));
    EXPECT_TRUE(dialog.Show_Button->has_default());
    EXPECT_EQ(dialog.Help_Subject(), "MOS/ALL_SHOW");
    EXPECT_TRUE(dialog.All_Radio->get_active());
    EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Value_Spin->get_value_as_int(), 1);
    EXPECT_FALSE(dialog.Value_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    EXPECT_TRUE(dialog.Show_Button->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "mos_dialog.png").string()));
    dialog.Show_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"mos/all_show 12"});
    dialog.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Mos_Dialog(), nullptr);

    Type("equaltemp 2");
    EXPECT_EQ(Open().Parent_Spin->get_value_as_int(), 12) << "a scale of 2 tones is no parent";
}

TEST_F(Mos_Dialog_Window, EachOperationHasItsLineLabelsAndHelp) {
    Mos_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* operation;
        int value;
        const char* show;  // nullptr: "_Show" is grey
        const char* value_label;
        const char* hint;
        const char* help;
        bool value_sensitive;
        bool parent_sensitive;
    };
    const Case cases[] = {
        {dialog.One_Generator_Radio, 5, "mos/show 12 5", "Genera_tor:", "", "MOS/SHOW\nMOS", true, true},
        {dialog.One_Generator_Radio, 4, nullptr, "Genera_tor:", "", "MOS/SHOW\nMOS", true, true},
        {dialog.One_Size_Radio, 4, "mos/all_show 12 4", "Number of _tones:", "", "MOS/ALL_SHOW\nMOS/SIZE", true, true},
        {dialog.One_Even_Size_Radio, 5, "mos/full_show 12 5", "Number of _tones:", "", "MOS/FULL_SHOW", true, true},
        {dialog.One_Even_Size_Radio, 8, nullptr, "Number of _tones:", "", "MOS/FULL_SHOW", true, true},
        {dialog.All_Even_Radio, 8, "mos/full_show 12", "Genera_tor:", "", "MOS/FULL_SHOW", false, true},
        {dialog.All_Radio, 8, "mos/all_show 12", "Genera_tor:", "", "MOS/ALL_SHOW", false, true},
        {dialog.Random_Radio, 1, nullptr, "Minimum scale si_ze:", "1 = any", "MOS/RANDOM", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation->get_label()) + " " + std::to_string(c.value));
        c.operation->set_active(true);
        dialog.Value_Spin->set_value(c.value);
        Gui_Test::Pump();
        EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), 12);
        EXPECT_EQ(dialog.Value_Label->get_label(), c.value_label);
        EXPECT_EQ(dialog.Hint_Label->get_text(), c.hint);
        EXPECT_EQ(dialog.Help_Subject(), c.help);
        EXPECT_EQ(dialog.Value_Spin->get_sensitive(), c.value_sensitive);
        EXPECT_EQ(dialog.Value_Label->get_sensitive(), c.value_sensitive);
        EXPECT_EQ(dialog.Parent_Spin->get_sensitive(), c.parent_sensitive);
        EXPECT_EQ(dialog.Show_Button->get_sensitive(), c.show != nullptr);
        if (c.show == nullptr) continue;
        Forget();
        dialog.Show_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(lines, std::vector<std::string>{c.show});
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    }
}

TEST_F(Mos_Dialog_Window, ApplyNeedsAFittingScaleAndTheParentFollowsTheNewScale) {
    Mos_Dialog_Record& dialog = Open();
    dialog.One_Generator_Radio->set_active(true);
    dialog.Value_Spin->set_value(4);
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive()) << "gcd(12, 4) = 4";
    dialog.Value_Spin->set_value(5);
    ASSERT_TRUE(dialog.Apply_Button->get_sensitive());
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"mos 5"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    const int32_t size = Scale_Desktop::Current_Length();
    EXPECT_NE(size, 12);
    EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), size);
    EXPECT_EQ(dialog.Apply_Button->get_sensitive(), 5 < size && std::gcd(size, 5) == 1);

    // One scale size needs fewer tones than the scale has.
    Type("equaltemp 12");
    dialog.One_Size_Radio->set_active(true);
    dialog.Parent_Spin->set_value(12);
    dialog.Value_Spin->set_value(7);
    ASSERT_TRUE(dialog.Apply_Button->get_sensitive());
    Forget();
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"mos/size 7 1"});
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7) << Status();
    EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), 7);

    // Random: grey on 2 tones, "mos/random 1" on 7.
    dialog.Random_Radio->set_active(true);
    EXPECT_EQ(dialog.Value_Spin->get_value_as_int(), 1);
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
    EXPECT_FALSE(dialog.Show_Button->get_sensitive());
    Forget();
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"mos/random 1"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Type("equaltemp 2");
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive()) << "the refresh follows the scale";
}

TEST_F(Mos_Dialog_Window, TheSecondValueStaysBelowTheParent) {
    Mos_Dialog_Record& dialog = Open();
    // One size 12 of a parent 12: a new operation lowers the value to 11 ...
    dialog.Value_Spin->set_value(12);
    dialog.One_Size_Radio->set_active(true);
    EXPECT_EQ(dialog.Value_Spin->get_value_as_int(), 11);
    EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), 12);
    // ... and a new value of 13 raises the parent to 14 instead.
    dialog.Value_Spin->set_value(13);
    EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), 14);
    EXPECT_EQ(dialog.Value_Spin->get_value_as_int(), 13);
    // A size is at least 2, a generator at least 1.
    EXPECT_EQ(Lower(*dialog.Value_Spin), 2);
    dialog.Value_Spin->set_value(1);
    EXPECT_EQ(dialog.Value_Spin->get_value_as_int(), 2);
    dialog.One_Generator_Radio->set_active(true);
    EXPECT_EQ(Lower(*dialog.Value_Spin), 1);

    // The buttons follow the values the spin buttons show after the change: a parent of 12
    // lowers the generator 12 to 11, which has no common factor with 12.
    dialog.Parent_Spin->set_value(13);
    dialog.Value_Spin->set_value(12);
    dialog.Parent_Spin->set_value(12);
    EXPECT_EQ(dialog.Value_Spin->get_value_as_int(), 11);
    EXPECT_TRUE(dialog.Show_Button->get_sensitive());
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive()) << "11 < 12 tones, gcd 1";
    // A generator of 14 raises the parent to 15: gcd(15, 14) = 1.
    dialog.Value_Spin->set_value(14);
    EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), 15);
    EXPECT_TRUE(dialog.Show_Button->get_sensitive());
    Forget();
    dialog.Show_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"mos/show 15 14"});
}

TEST_F(Mos_Dialog_Window, GetFromScaleTakesTheNoteCountWithinTheParentsRange) {
    Mos_Dialog_Record& dialog = Open();
    dialog.Parent_Spin->set_value(20);
    dialog.Get_From_Scale_Button->clicked();
    EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), 12);
    Type("equaltemp 2");
    dialog.Get_From_Scale_Button->clicked();
    EXPECT_EQ(dialog.Parent_Spin->get_value_as_int(), 3) << "the lower end of the range";
}

}  // namespace

// The dialog met as its user meets it, through the X server: the operation clicked, the parent
// size and the generator typed into their spin buttons with Tab, "_Show" and Apply clicked; the
// scale that Apply makes checked against the chain of generators worked out here.
TEST_F(Mos_Dialog_Window, TypedSizesAndClickedButtonsShowAndApplyTheMoments) {
    Mos_Dialog_Record& dialog = Open_From_Menu("Tools", "_Moment of symmetry...", Mos_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    X_Input::Click(*dialog.One_Generator_Radio);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Value_Spin->is_sensitive(); }, 3000));
    ASSERT_TRUE(Fill(*dialog.Parent_Spin, 12));
    ASSERT_TRUE(Fill(*dialog.Value_Spin, 4));
    EXPECT_FALSE(dialog.Show_Button->is_sensitive()) << "4 and 12 have a common factor";
    ASSERT_TRUE(Fill(*dialog.Value_Spin, 5));
    ASSERT_TRUE(dialog.Show_Button->is_sensitive());
    Forget();
    X_Input::Click(*dialog.Show_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"mos/show 12 5"});
    Forget();
    X_Input::Click(*dialog.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"mos 5"});
    // The largest moment below 12 of the generator 5: seven notes, two sizes of step (the
    // diatonic pattern of whole and half tones).
    std::set<int> chain;
    for (int k = 0; k < 7; ++k) chain.insert(5 * k % 12);
    std::vector<int> steps;
    for (auto at = chain.begin(); at != chain.end(); ++at) steps.push_back((std::next(at) == chain.end() ? 12 : *std::next(at)) - *at);
    ASSERT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 7) << Current_Scale();
    std::vector<int> made;
    for (int32_t i = 1; i <= 7; ++i)
        made.push_back(static_cast<int>(std::lround(
            1200 * (Pitches::Log2_Of(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), i)) -
                    Pitches::Log2_Of(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), i - 1))) / 100)));
    EXPECT_EQ(std::multiset<int>(made.begin(), made.end()), std::multiset<int>(steps.begin(), steps.end())) << Current_Scale();
    EXPECT_TRUE(X_Input::Wait_Until([&] { return dialog.Parent_Spin->get_value() == 7; }, 3000)) << "the parent follows the new scale";
    X_Input::Rest_Pointer();
}
