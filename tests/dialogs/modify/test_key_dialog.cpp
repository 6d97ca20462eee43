// The "Change Key" dialog: its opening state, the line, help subject and frame sensitivity of each
// option, the switch of the spin between a degree and a scale memory (label, range, clamping),
// the note label, the attribute options' tooltips, Enter in the spin, and the scale editor's
// service that puts its selected row into the spin.
#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/key_dialog.hpp"
#include "gui/window_registry.hpp"

namespace {

using Key_Dialog_Pkg::Key_Dialog;
using Key_Dialog_Pkg::Key_Dialog_Record;

class Key_Dialog_Window : public Dialog_Session {
protected:
    std::string More_Settings() override { return "Scale_Count 30\n"; }
    void SetUp() override {
        Dialog_Session::SetUp();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Key_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Key... (transpose)", Key_Dialog); }
    static int Value(const Key_Dialog_Record& dialog) { return static_cast<int>(std::lround(dialog.Degree_Spin->get_value())); }
    static std::pair<double, double> Range(Key_Dialog_Record& dialog) {
        return {dialog.Degree_Spin->get_adjustment()->get_lower(), dialog.Degree_Spin->get_adjustment()->get_upper()};
    }
};

TEST_F(Key_Dialog_Window, ItOpensOnDegreeOne) {
    Key_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Change Key");
    EXPECT_EQ(dialog.Help_Subject(), "KEY");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_OK", "_Apply", "_Cancel", "_Help"}));
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Degree_Radio->get_active());
    EXPECT_EQ(dialog.Degree_Label->get_label(), "_To degree:");
    EXPECT_EQ(dialog.Degree_Label->get_mnemonic_widget(), dialog.Degree_Spin);
    EXPECT_EQ(Value(dialog), 1);
    EXPECT_EQ(Range(dialog), (std::pair<double, double>{-10000, 10000}));
    EXPECT_TRUE(dialog.Parameter_Frame->get_sensitive());
    EXPECT_FALSE(dialog.Select_Check->get_active());
    EXPECT_EQ(dialog.Select_Check->get_label(), "_Select with Edit scale dialog");
    EXPECT_EQ(dialog.Degree_Spin->get_tooltip_text(), "The tonic will be moved so many steps upward");
    EXPECT_NE(dialog.Note_Label->get_text().raw().find("9/8"), std::string::npos) << dialog.Note_Label->get_text();
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Change_Key.png").string()));
}

TEST_F(Key_Dialog_Window, EachOptionSendsItsLineAndShowsItsSubject) {
    Key_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* option;
        int spin;
        const char* line;
        const char* subject;
        bool frame;  // the frame "Parameter" is sensitive
    };
    const Case cases[] = {
        {dialog.Degree_Radio, 3, "key 3", "KEY", true},
        {dialog.Frequency_Radio, 2, "key/frequency 2", "KEY/FREQUENCY", true},
        {dialog.Offset_Radio, -2, "key/offset -2", "KEY/OFFSET", true},
        {dialog.Centre_Radio, 4, "key/centre", "KEY/CENTRE", false},
        {dialog.Root_Radio, 4, "key/root", "KEY/ROOT", false},
        {dialog.Attribute_Sum_Radio, 4, "key/attribute", "KEY/ATTRIBUTE", false},
        {dialog.Attribute_Max_Radio, 4, "key/max_attrib", "KEY/MAX_ATTRIB", false},
        {dialog.Even_Radio, 4, "key/egalize", "KEY/EGALIZE", false},
        {dialog.Random_Radio, 4, "key/random", "KEY/RANDOM", false},
        {dialog.Match_Radio, 2, "key/match 2", "KEY/MATCH", true},
        {dialog.Match_Squares_Radio, 0, "key/leastsquare 0", "KEY/LEASTSQUARE", true},
        {dialog.Copy_All_Radio, 4, "key/all", "KEY/ALL", false},
        {dialog.Merge_All_Radio, 4, "collapse/all", "COLLAPSE/ALL", false},
        // Back from an option without degree: the frame comes back.
        {dialog.Degree_Radio, 5, "key 5", "KEY", true},
    };
    Type("copy 0 2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.option->set_active(true);
        EXPECT_EQ(dialog.Help_Subject(), c.subject);
        EXPECT_EQ(dialog.Parameter_Frame->get_sensitive(), c.frame);
        dialog.Degree_Spin->set_value(c.spin);
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, std::vector<std::string>{c.line}) << "no follow-up line";
    }
}

TEST_F(Key_Dialog_Window, MatchOptionsChooseAScaleMemoryWithinTheMemories) {
    Key_Dialog_Record& dialog = Open();
    ASSERT_EQ(Scale_Desktop::Scale_Count(), 30);
    dialog.Degree_Spin->set_value(45);
    dialog.Match_Radio->set_active(true);
    EXPECT_EQ(Value(dialog), 30);
    EXPECT_EQ(dialog.Degree_Label->get_label(), "Scale _nr:");
    EXPECT_EQ(Range(dialog), (std::pair<double, double>{0, 30}));
    EXPECT_EQ(dialog.Degree_Spin->get_tooltip_text(), "The scale to match the key to");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"key/match 30"});
    // Back in a degree option: the degree range again, the value kept.
    dialog.Degree_Radio->set_active(true);
    EXPECT_EQ(dialog.Degree_Label->get_label(), "_To degree:");
    EXPECT_EQ(Range(dialog), (std::pair<double, double>{-10000, 10000}));
    EXPECT_EQ(Value(dialog), 30);
    // A negative degree becomes memory 0 in the least-squares match.
    dialog.Degree_Spin->set_value(-7);
    dialog.Match_Squares_Radio->set_active(true);
    EXPECT_EQ(Value(dialog), 0);
    EXPECT_EQ(dialog.Degree_Label->get_label(), "Scale _nr:");
    // Between the two match options nothing moves.
    dialog.Degree_Spin->set_value(12);
    dialog.Match_Radio->set_active(true);
    EXPECT_EQ(Value(dialog), 12);
    EXPECT_EQ(Range(dialog), (std::pair<double, double>{0, 30}));
}

TEST_F(Key_Dialog_Window, TheNoteLabelTellsAMemoryOfAnotherSize) {
    Key_Dialog_Record& dialog = Open();
    Type("copy 0 2");
    Make_Scale({"6/5", "3/2", "2/1"});  // memory 2 keeps the seven-note scale
    Type("copy 0 3");
    dialog.Match_Radio->set_active(true);
    dialog.Degree_Spin->set_value(2);
    EXPECT_EQ(dialog.Note_Label->get_text(), "(not the same size)");
    dialog.Degree_Spin->set_value(3);
    EXPECT_EQ(dialog.Note_Label->get_text(), "");
    // The refresh after a command that changes the scale: now memory 3 differs.
    Make_Scale({"9/8", "2/1"});
    EXPECT_EQ(dialog.Note_Label->get_text(), "(not the same size)");
    // A degree option shows the note of the degree again.
    dialog.Degree_Radio->set_active(true);
    dialog.Degree_Spin->set_value(1);
    EXPECT_NE(dialog.Note_Label->get_text().raw().find("9/8"), std::string::npos) << dialog.Note_Label->get_text();
}

TEST_F(Key_Dialog_Window, TheAttributeOptionsNameTheCurrentAttribute) {
    Key_Dialog_Record& dialog = Open();
    const std::string sum = "Change to key with least sum of absolute values of current attribute: ";
    const std::string max = "Change to key with lowest maximum absolute value of current attribute: ";
    const std::string before = Scale_Attribute::Attrib_Util::Image(Scale_Desktop::Current_Attribute, 0);
    EXPECT_EQ(dialog.Attribute_Sum_Radio->get_tooltip_text(), sum + before);
    EXPECT_EQ(dialog.Attribute_Max_Radio->get_tooltip_text(), max + before);
    Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::HARMON;
    Make_Scale({"9/8", "5/4", "2/1"});  // a command that changes the scale refreshes the window
    EXPECT_EQ(dialog.Attribute_Sum_Radio->get_tooltip_text(), sum + "HARMON");
    EXPECT_EQ(dialog.Attribute_Max_Radio->get_tooltip_text(), max + "HARMON");
}

TEST_F(Key_Dialog_Window, EnterInTheSpinAppliesAndCloses) {
    Key_Dialog_Record& dialog = Open();
    dialog.Degree_Spin->set_value(3);
    dialog.Degree_Spin->activate();
    for (int wait = 0; wait < 100 && Key_Dialog() != nullptr; ++wait) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    EXPECT_EQ(Key_Dialog(), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"key 3"});
}

TEST_F(Key_Dialog_Window, OpeningItAgainKeepsWhatTheUserChose) {
    Key_Dialog_Record& dialog = Open();
    dialog.Offset_Radio->set_active(true);
    dialog.Degree_Spin->set_value(4);
    Key_Dialog_Record& again = Open();
    EXPECT_EQ(&again, &dialog);
    EXPECT_TRUE(again.Offset_Radio->get_active());
    EXPECT_EQ(Value(again), 4);
    // Cancel sends nothing; the next opening starts afresh.
    again.Cancel_Button->clicked();
    EXPECT_EQ(Key_Dialog(), nullptr);
    EXPECT_TRUE(lines.empty());
    Key_Dialog_Record& fresh = Open();
    EXPECT_TRUE(fresh.Degree_Radio->get_active());
    EXPECT_EQ(Value(fresh), 1);
}

TEST_F(Key_Dialog_Window, TheScaleEditorsSelectionSetsTheDegree) {
    std::vector<Window_Registry::Arguments> editor;
    int reports = 0;
    int focus = 0;
    Window_Registry::Register("Edit2_Dialog_Pkg", [&](const Window_Registry::Arguments& a) { editor.push_back(a); });
    Window_Registry::Register("Edit2_Dialog_Pkg.Report_Selection", [&] { ++reports; });
    Window_Registry::Register("Edit2_Dialog_Pkg.Focus_Grid", [&] { ++focus; });
    const auto select = [](const char* degree) { Window_Registry::Show("Key_Dialog_Pkg.Take_Position_From_Editor", {degree}); };
    Key_Dialog_Record& dialog = Open();
    // Check off: the selection does not reach the spin.
    select("5");
    EXPECT_EQ(Value(dialog), 1);
    dialog.Select_Check->set_active(true);
    EXPECT_EQ(editor, std::vector<Window_Registry::Arguments>{{"true"}});
    EXPECT_EQ(reports, 1) << "the editor is asked for its selection";
    select("5");
    EXPECT_EQ(Value(dialog), 5);
    // Two rows selected: the editor's grid gets the focus, the spin stays.
    select("-1");
    EXPECT_EQ(Value(dialog), 5);
    EXPECT_EQ(focus, 1);
    // An option without degree ignores the selection.
    dialog.Random_Radio->set_active(true);
    select("2");
    EXPECT_EQ(Value(dialog), 5);
    // Off again: the spin takes the focus and the selection no longer counts.
    dialog.Degree_Radio->set_active(true);
    dialog.Select_Check->set_active(false);
    select("2");
    EXPECT_EQ(Value(dialog), 5);
    EXPECT_EQ(editor.size(), 1u);
    dialog.Cancel_Button->clicked();
    // Closed: nothing happens.
    select("3");
    EXPECT_EQ(Key_Dialog(), nullptr);
}

}  // namespace
