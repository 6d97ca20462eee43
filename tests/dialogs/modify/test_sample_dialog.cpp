// The "Sample" dialog: the line of each mode on a 12-tone scale (one table), what each mode
// makes sensitive and how it labels the parameter, an empty pattern, the probability with a
// decimal comma, the pattern history only after a command that reported nothing, and the count's
// range on an empty scale.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/sample_dialog.hpp"

namespace {

using Sample_Dialog_Pkg::Sample_Dialog;
using Sample_Dialog_Pkg::Sample_Dialog_Record;

class Sample_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Sample_Dialog_Pkg::Pattern_History.clear();
        Type("equaltemp 12");
        Forget();
    }
    Sample_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Sample...", Sample_Dialog); }
    static void Range(Gtk::SpinButton& spin, double& lower, double& upper) { spin.get_range(lower, upper); }
};

TEST_F(Sample_Dialog_Window, EachModeSendsItsLine) {
    Sample_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Sample");
    EXPECT_EQ(dialog.Help_Subject(), "SAMPLE\nSIEVE/RANDOM");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.According_Radio->get_active());
    EXPECT_EQ(dialog.Count_Spin->get_value_as_int(), 6);
    double lower = 0, upper = 0;
    Range(*dialog.Count_Spin, lower, upper);
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(1.0, 12.0));

    struct Case {
        Gtk::RadioButton* mode;
        const char* pattern;
        const char* line;  // nullptr: nothing is sent
        const char* label;
        bool pattern_sensitive, count_sensitive, probability_sensitive;
    };
    const Case cases[] = {
        {dialog.According_Radio, "2 1", "sample 2 1", "_Step pattern:", true, false, false},
        {dialog.Complement_Radio, "2 1", "sample/complement 2 1", "_Step pattern:", true, false, false},
        {dialog.Spectrum_Radio, "3/2", "sample/sequence 3/2", "_Step and offset:", true, false, false},
        {dialog.Random_Count_Radio, "2 1", "sample/random 6", "_Step pattern:", false, true, false},
        {dialog.Random_Probability_Radio, "2 1", "sieve/random 0.500000", "_Step pattern:", false, false, true},
        {dialog.According_Radio, "", nullptr, "_Step pattern:", true, false, false},
        {dialog.Spectrum_Radio, "", nullptr, "_Step and offset:", true, false, false},
        {dialog.Random_Count_Radio, "", "sample/random 6", "_Step pattern:", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode->get_label()) + " \"" + c.pattern + "\"");
        Type("equaltemp 12");
        c.mode->set_active(true);
        dialog.Pattern_Entry->set_text(c.pattern);
        EXPECT_EQ(dialog.Parameter_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Parameter_Box->get_sensitive(), c.pattern_sensitive);
        EXPECT_EQ(dialog.Count_Box->get_sensitive(), c.count_sensitive);
        EXPECT_EQ(dialog.Probability_Box->get_sensitive(), c.probability_sensitive);
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        if (c.line != nullptr) {
            EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
        }
        EXPECT_EQ(Sample_Dialog(), &dialog);
    }
    // The entry's hover text follows the mode as the label does.
    EXPECT_EQ(dialog.Pattern_Entry->get_tooltip_text(), "This scale step pattern will be repeated as often as the scale size requires");
    dialog.Spectrum_Radio->set_active(true);
    EXPECT_EQ(dialog.Pattern_Entry->get_tooltip_text(), "Enter the fractional step and offset (default 0) as ratio or floating number");

    // OK sends the line and closes.
    Type("equaltemp 12");
    dialog.According_Radio->set_active(true);
    dialog.Pattern_Entry->set_text("2 2 1");
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"sample 2 2 1"});
    EXPECT_EQ(Sample_Dialog(), nullptr);
    EXPECT_EQ(Current_Scale(), "1/1 200.000 400.000 500.000 700.000 900.000 1000.000 2/1");
}

TEST_F(Sample_Dialog_Window, AProbabilityShownWithADecimalCommaGoesWithAPoint) {
    Sample_Dialog_Record& dialog = Open();
    dialog.Random_Probability_Radio->set_active(true);
    // As a locale with a decimal comma shows it.
    dialog.Probability_Spin->set_text("0,250000");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"sieve/random 0.250000"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
}

// Typed by keys: the spin button takes the text when Apply takes the focus, and reads the comma as
// a point there (not as 0, which would empty the scale).
TEST_F(Sample_Dialog_Window, AProbabilityTypedWithADecimalCommaIsSentAsThatProbability) {
    Sample_Dialog_Record& dialog = Open();
    ASSERT_TRUE(X_Input::Wait_For_Window("Sample"));
    ASSERT_TRUE(X_Input::Focus(dialog));
    X_Input::Click(*dialog.Random_Probability_Radio);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Probability_Spin->has_focus(); }, 2000));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("0,75");
    X_Input::Click(*dialog.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    X_Input::Rest_Pointer();
    EXPECT_EQ(lines, std::vector<std::string>{"sieve/random 0.750000"});
    EXPECT_EQ(dialog.Probability_Spin->get_value(), 0.75);
}

TEST_F(Sample_Dialog_Window, APatternJoinsTheHistoryOnlyAfterACommandThatReportedNothing) {
    Sample_Dialog_Record& dialog = Open();
    const Hist_Combo_Pkg::History defaults{"2", "3", "1 2", "2 1", "1 3", "3 1", "1 1 2", "1 2 1", "1 2 2", "2 1 1", "2 1 2", "2 2 1", ""};
    EXPECT_EQ(Sample_Dialog_Pkg::Pattern_History, defaults);
    EXPECT_EQ(Combo_Texts(*dialog.Pattern_Combo), defaults);

    dialog.Pattern_Entry->set_text("x y");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"sample x y"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Sample_Dialog_Pkg::Pattern_History, defaults);
    EXPECT_EQ(Current_Scale().substr(0, 12), "1/1 100.000 ") << "the failed command kept the scale";

    dialog.Pattern_Entry->set_text("3 2");
    dialog.Apply_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Sample_Dialog_Pkg::Pattern_History.front(), "3 2");
    EXPECT_EQ(Combo_Texts(*dialog.Pattern_Combo).front(), "3 2");
    // A default applied again stays where it is; the random modes never touch the list.
    Type("equaltemp 12");
    dialog.Pattern_Entry->set_text("2 1");
    dialog.Apply_Button->clicked();
    dialog.Random_Count_Radio->set_active(true);
    dialog.Pattern_Entry->set_text("9 9");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Sample_Dialog_Pkg::Pattern_History.size(), defaults.size() + 1);
    EXPECT_EQ(Sample_Dialog_Pkg::Pattern_History.front(), "3 2");
}

TEST_F(Sample_Dialog_Window, OnAnEmptyScaleTheCountRunsFromOneToOne) {
    Make_Scale({});
    Sample_Dialog_Record& dialog = Open();
    double lower = 0, upper = 0;
    Range(*dialog.Count_Spin, lower, upper);
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(1.0, 1.0));
    EXPECT_EQ(dialog.Count_Spin->get_text(), "1");
    dialog.Random_Count_Radio->set_active(true);
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"sample/random 1"});

    // The range is that of the scale when the window was built: a new scale shows in the next.
    Type("equaltemp 7");
    Range(*dialog.Count_Spin, lower, upper);
    EXPECT_EQ(upper, 1.0);
    dialog.Cancel_Button->clicked();
    Sample_Dialog_Record& again = Open();
    Range(*again.Count_Spin, lower, upper);
    EXPECT_EQ(upper, 7.0);
    EXPECT_EQ(again.Count_Spin->get_value_as_int(), 4);
}

}  // namespace
