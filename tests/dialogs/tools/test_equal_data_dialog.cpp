// The "Properties of Equal Temperament" dialog: its fields taken from the current scale, the
// best and basic fifth degrees and the fifth's size, the field's meaning and bounds per option,
// the line of each option (the vanishing option's "sort" only after its command succeeded), the
// largest comma size and its link to the options window, and the windows it opens.
#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/equal_data_dialog.hpp"
#include "model/scale_math.hpp"

namespace {

using Equal_Data_Dialog_Pkg::Equal_Data_Dialog;
using Equal_Data_Dialog_Pkg::Equal_Data_Dialog_Record;

class Equal_Data_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Equal_Data_Dialog_Pkg::Callbacks::Full_Data = true;
        Scale_Desktop::Max_Diff = 0.0;
    }
    void TearDown() override {
        Scale_Desktop::Max_Diff = 0.0;
        Dialog_Session::TearDown();
    }
    Equal_Data_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("Tools", "_Equal temperament data...")->activate();
        Gui_Test::Pump();
        if (Equal_Data_Dialog() == nullptr) throw std::runtime_error("the dialog did not open: " + Status());
        return *Equal_Data_Dialog();
    }
    static double Upper(Gtk::SpinButton& spin) {
        double lower = 0, upper = 0;
        spin.get_range(lower, upper);
        return upper;
    }
};

TEST_F(Equal_Data_Dialog_Window, ItOpensOnTheCurrentScalesDivisionWithItsFifths) {
    Type("equaltemp 19 2/1");
    Forget();
    Equal_Data_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Properties of Equal Temperament");
    EXPECT_EQ(dialog.Help_Subject(), "EQUALTEMP/DATA");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box),
              (std::vector<std::string>{"C_alculate", "_Stop", "_Close", "T_ips", "_Help"}));
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    EXPECT_EQ(dialog.Division_Spin->get_value_as_int(), 19);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog.Fifth_Spin->get_value_as_int(), 11);
    EXPECT_EQ(Upper(*dialog.Fifth_Spin), 19);
    EXPECT_EQ(dialog.Info_Label->get_text(), "Basic fifth degree:  11");
    EXPECT_EQ(dialog.Fifth_Size_Label->get_text(), Scale_Math::Cents_Image(11.0 / 19.0, 5, true));
    EXPECT_TRUE(dialog.Data_Radio->get_active());
    EXPECT_FALSE(dialog.Steps_Spin->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "equal_data_dialog.png").string()));
    EXPECT_TRUE(lines.empty());
}

// A division typed and Calculate pressed by its mnemonic (Alt+A) with the focus still in the
// division: the fifth follows the typed division (its best fifth, the nearest whole number to
// 19 log2 3/2) as after Enter, and the report is asked for that division.
TEST_F(Equal_Data_Dialog_Window, ATypedDivisionCountsWhenCalculateIsPressedByItsKey) {
    Equal_Data_Dialog_Record& dialog = Click_Menu("Tools", "_Equal temperament data...", Equal_Data_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Type_Over(*dialog.Division_Spin, "19"));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000)) << Status();
    const long fifth = std::lround(19 * std::log2(1.5));
    EXPECT_EQ(lines, std::vector<std::string>{"equaltemp/data 19 2/1 " + std::to_string(fifth)});
    EXPECT_EQ(dialog.Fifth_Spin->get_value_as_int(), fifth);
    dialog.Close_Button->clicked();
    X_Input::Rest_Pointer();
}

TEST_F(Equal_Data_Dialog_Window, EveryDivisionHasItsBasicFifthDegree) {
    Equal_Data_Dialog_Record& dialog = Open();
    dialog.Octave_Entry->set_text("2/1");
    const std::vector<std::pair<int, std::string>> fifths = {{5, " 3"}, {7, " 4"}, {12, " 7"}, {19, " 11"}, {31, " 18"}, {53, " 31"}};
    for (const auto& [division, basic] : fifths) {
        dialog.Division_Spin->set_value(division);
        EXPECT_EQ(dialog.Info_Label->get_text(), "Basic fifth degree: " + basic) << division;
    }
    dialog.Division_Spin->set_value(12);
    EXPECT_EQ(dialog.Fifth_Spin->get_value_as_int(), 7);
    EXPECT_EQ(dialog.Fifth_Size_Label->get_text(), " 700.00000 cents");
    dialog.Fifth_Spin->set_value(8);
    EXPECT_EQ(dialog.Fifth_Size_Label->get_text(), " 800.00000 cents");
    // An unreadable octave empties what is worked out; the fields keep their texts.
    dialog.Octave_Entry->set_text("abc");
    EXPECT_EQ(dialog.Info_Label->get_text(), "");
    EXPECT_EQ(dialog.Fifth_Size_Label->get_text(), "");
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "abc");
}

TEST_F(Equal_Data_Dialog_Window, EachOptionRunsItsLine) {
    Type("equaltemp 12 2/1");
    Equal_Data_Dialog_Record& dialog = Open();
    struct Row {
        Gtk::RadioButton* radio;
        std::vector<std::string> lines;
        std::string subject;
        std::string label;
    };
    // The lines are recorded, not run: the consistent divisions are listed until the user stops.
    Callback_Support::Record_Commands(&lines, false);
    const std::vector<Row> rows = {
        {dialog.Vanish_Radio, {"equaltemp/vanish 12 7 2/1 0", "sort"}, "EQUALTEMP/VANISH", "Prime _limit:"},
        {dialog.Super_Radio, {"equaltemp/super 12 7 2/1 0"}, "EQUALTEMP/SUPER", "Prime _limit:"},
        {dialog.Val_Radio, {"equaltemp/val 12 2/1 29"}, "EQUALTEMP/VAL", "Prime _limit:"},
        {dialog.Consistent_Radio, {"equaltemp/consistent 4 2/1"}, "EQUALTEMP/CONSISTENT", "_Limit:"},
        {dialog.Misfit_Radio, {"equaltemp/misfit 12 2/1"}, "EQUALTEMP/MISFIT", "_Best fifth degree:"},
        {dialog.Basic_Radio, {"equaltemp/shortdata 12 2/1 7"}, "EQUALTEMP/DATA", "_Best fifth degree:"},
        {dialog.Data_Radio, {"equaltemp/data 12 2/1 7"}, "EQUALTEMP/DATA", "_Best fifth degree:"},
    };
    for (const Row& row : rows) {
        row.radio->set_active(true);
        EXPECT_EQ(dialog.Help_Subject(), row.subject);
        EXPECT_EQ(dialog.Fifth_Label->get_label(), row.label) << row.subject;
        Forget();
        dialog.Calculate_Button->clicked();
        EXPECT_EQ(lines, row.lines) << row.subject;
        if (row.radio == dialog.Basic_Radio) {
            EXPECT_FALSE(Equal_Data_Dialog_Pkg::Callbacks::Full_Data);
        }
    }
    EXPECT_TRUE(Equal_Data_Dialog_Pkg::Callbacks::Full_Data);
    EXPECT_EQ(Equal_Data_Dialog(), &dialog);

    // The basic option is chosen in the next window after a basic report.
    dialog.Basic_Radio->set_active(true);
    dialog.Calculate_Button->clicked();
    dialog.Close_Button->clicked();
    EXPECT_TRUE(Open().Basic_Radio->get_active());
}

TEST_F(Equal_Data_Dialog_Window, TheFieldTakesEachOptionsBoundsAndSensitivity) {
    Equal_Data_Dialog_Record& dialog = Open();
    dialog.Division_Spin->set_value(12);
    dialog.Octave_Entry->set_text("2/1");
    // The prime limit is set after the bound is raised, never cut to the division's 12.
    dialog.Val_Radio->set_active(true);
    EXPECT_EQ(dialog.Fifth_Spin->get_value_as_int(), 29);
    EXPECT_EQ(Upper(*dialog.Fifth_Spin), 1000000);
    EXPECT_TRUE(dialog.Steps_Label->get_sensitive());
    EXPECT_FALSE(dialog.Steps_Spin->get_sensitive());
    dialog.Fifth_Spin->set_value(100);
    dialog.Super_Radio->set_active(true);
    EXPECT_EQ(dialog.Fifth_Spin->get_value_as_int(), 41);
    EXPECT_EQ(Upper(*dialog.Fifth_Spin), 41);
    EXPECT_TRUE(dialog.Steps_Spin->get_sensitive());
    EXPECT_EQ(dialog.Fifth_Size_Label->get_text(), "");
    dialog.Consistent_Radio->set_active(true);
    EXPECT_FALSE(dialog.Division_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Division_Label->get_sensitive());
    EXPECT_EQ(dialog.Fifth_Spin->get_value_as_int(), 4);
    dialog.Misfit_Radio->set_active(true);
    EXPECT_FALSE(dialog.Fifth_Spin->get_sensitive());
    EXPECT_TRUE(dialog.Division_Spin->get_sensitive());
    // With a data option a change of the division resets the field to its best fifth.
    dialog.Data_Radio->set_active(true);
    EXPECT_TRUE(dialog.Fifth_Spin->get_sensitive());
    dialog.Division_Spin->set_value(31);
    EXPECT_EQ(dialog.Fifth_Spin->get_value_as_int(), 18);
    EXPECT_EQ(Upper(*dialog.Fifth_Spin), 31);
}

TEST_F(Equal_Data_Dialog_Window, TheVanishingOptionShowsTheLargestCommaAndLinksToTheOptions) {
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    Equal_Data_Dialog_Record& dialog = Open();
    dialog.Division_Spin->set_value(12);
    dialog.Octave_Entry->set_text("2/1");
    Press(*dialog.Info_Event_Box);
    EXPECT_TRUE(options.empty());  // a data option: the line only informs
    dialog.Vanish_Radio->set_active(true);
    EXPECT_EQ(dialog.Info_Label->get_text(), "Maximum comma size:  200.0000 cents");
    Press(*dialog.Info_Event_Box);
    EXPECT_EQ(options, std::vector<Window_Registry::Arguments>{{"23"}});
    Scale_Desktop::Max_Diff = 0.5 / 12;
    Equal_Data_Dialog_Pkg::Callbacks::Update();
    EXPECT_EQ(dialog.Info_Label->get_text(), "Maximum comma size:  50.0000 cents");
    dialog.Super_Radio->set_active(true);
    EXPECT_EQ(dialog.Info_Label->get_text(), "");
}

TEST_F(Equal_Data_Dialog_Window, AFailedVanishingCommandIsNotFollowedBySort) {
    Make_Scale({"9/8", "2/1"});
    Equal_Data_Dialog_Record& dialog = Open();
    dialog.Vanish_Radio->set_active(true);
    dialog.Octave_Entry->set_text("abc");
    Forget();
    dialog.Calculate_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"equaltemp/vanish 2 1 abc 0"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
}

TEST_F(Equal_Data_Dialog_Window, ButtonsAndOtherWindowsReachItsNeighbours) {
    std::vector<Window_Registry::Arguments>& tips = Fake_Window("Tip_Dialog_Pkg");
    Equal_Data_Dialog_Record& dialog = Open();
    dialog.Division_Spin->set_value(12);
    dialog.Octave_Entry->set_text("");
    dialog.Calculate_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"equaltemp/data 12 2 7"});  // an empty octave is 2
    Forget();
    dialog.Show_Notations_Button->clicked();
    dialog.Show_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"show notation 12", "show scale"}));
    dialog.Tips_Button->clicked();
    EXPECT_EQ(tips, std::vector<Window_Registry::Arguments>{{"-3"}});
    dialog.Fractional_Check->set_active(true);
    EXPECT_EQ(dialog.Division_Spin->get_digits(), 5u);

    // The periodicity-block dialog opens it with the vanishing option.
    dialog.Close_Button->clicked();
    EXPECT_EQ(Equal_Data_Dialog(), nullptr);
    Window_Registry::Show("Equal_Data_Dialog_Pkg", {"true"});
    ASSERT_NE(Equal_Data_Dialog(), nullptr);
    EXPECT_TRUE(Equal_Data_Dialog()->Vanish_Radio->get_active());
    EXPECT_EQ(Equal_Data_Dialog()->Help_Subject(), "EQUALTEMP/VANISH");
}

}  // namespace
