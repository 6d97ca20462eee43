// The "Quantize" dialog: its opening state and defaults, the line of each resolution, method and
// object (composed whole), the linear step that greys two methods, the history that follows the
// outcome of every line sent, the fit button and the hint that opens the Project window.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/project_dialog.hpp"
#include "dialogs/modify/quantize_dialog.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/os_command.hpp"

namespace {

using Quantize_Dialog_Pkg::Quantize_Dialog;
using Quantize_Dialog_Pkg::Quantize_Dialog_Record;

// Drives the dialog through its widgets and compares the command lines it sends with the expected
// text. The fixture empties two histories and builds a seven-degree just scale; a test then opens
// the window from the menu, sets radio buttons and the entry, clicks a button and reads lines,
// which the session base collects. Where the effect matters too, the resulting scale, the failure
// flags and the resolution history are checked. The histories live outside the windows, so they
// must be emptied before a test opens one; the opening then fills in the default resolutions.
class Quantize_Dialog_Window : public Dialog_Session {
protected:
    // The base goes first because the scale is made through its session. Without the clearing, a
    // text remembered in one test would turn up in the next and break the comparisons with the
    // default list.
    void SetUp() override {
        Dialog_Session::SetUp();
        Quantize_Dialog_Pkg::Resolution_History.clear();
        Project_Dialog_Pkg::Factor_History.clear();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Quantize_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Quantize...", Quantize_Dialog); }
    // Counts exact matches, so that a check for 1 fails on a missing text as well as on one
    // offered twice.
    static long Times(const std::vector<std::string>& texts, const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    }
};

// Two windows are needed: the first shows the untouched state and sends 19, the second shows what
// outlives it. The line ends in %n although no radio button was touched, because the steps of the
// current scale are the default resolution.
TEST_F(Quantize_Dialog_Window, ItOpensOnTheCurrentScaleWithTheDefaultsOfferedOnce) {
    Quantize_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Quantize");
    EXPECT_EQ(dialog.Help_Subject(), "QUANTIZE");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_OK", "_Apply", "_Cancel", "_Help"}));
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Current_Scale_Radio->get_active());
    EXPECT_EQ(dialog.Current_Scale_Radio->get_label(), "_Steps per octave of current scale");
    EXPECT_TRUE(dialog.Nearest_Radio->get_active());
    EXPECT_TRUE(dialog.Pitches_Radio->get_active());
    EXPECT_EQ(dialog.Resolution_Label->get_label(), "Resol_ution:");
    EXPECT_EQ(dialog.Resolution_Entry->get_tooltip_text(), "Enter number of logarithmic steps per octave");
    EXPECT_EQ(dialog.Resolution_Entry->get_text(), "");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Quantize.png").string()));

    // Opening again brings the same window forward.
    dialog.Resolution_Entry->set_text("19");
    Open();
    // The same address and the unsent 19 together show a reused window; a rebuilt one would have
    // an empty entry.
    EXPECT_EQ(Quantize_Dialog(), &dialog);
    EXPECT_EQ(dialog.Resolution_Entry->get_text(), "19");
    dialog.Ok_Button->clicked();
    EXPECT_EQ(Quantize_Dialog(), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"quantize 19 %n"});

    // A fresh window: the entry empty, each default and the remembered text once.
    Quantize_Dialog_Record& again = Open();
    EXPECT_EQ(again.Resolution_Entry->get_text(), "");
    const std::vector<std::string> offered = Combo_Texts(*again.Resolution_Combo);
    for (const char* text : {"72", "53", "31", "19"}) EXPECT_EQ(Times(offered, text), 1) << text;
}

// The rows share one window, so a row sets all three radio groups and the text rather than rely on
// what the row before left. Step size adds /pitch and linear adds /linear; a method other than
// nearest puts its own qualifier after that, with floor spelled truncate. With the intervals
// chosen, the quantize line goes between collapse and collapse/erect.
TEST_F(Quantize_Dialog_Window, EachChoiceComposesItsLineWhole) {
    Quantize_Dialog_Record& dialog = Open();
    // Four characters and 120 zeros make 124, yet the value is still 100, so the command can be
    // expected to succeed as well.
    const std::string long_step = "100." + std::string(120, '0');
    struct Case {
        Gtk::RadioButton* resolution;
        Gtk::RadioButton* method;
        Gtk::RadioButton* object;
        std::string typed;
        // In sending order; an empty list means that the click must send nothing.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {dialog.Octave_1200_Radio, dialog.Nearest_Radio, dialog.Pitches_Radio, "72", {"quantize 72"}},
        {dialog.Current_Scale_Radio, dialog.Floor_Radio, dialog.Pitches_Radio, "72", {"quantize/truncate 72 %n"}},
        {dialog.Step_Size_Radio, dialog.Floor_Radio, dialog.Pitches_Radio, "50", {"quantize/pitch/truncate 50"}},
        {dialog.Current_Scale_Radio, dialog.Best_Radio, dialog.Pitches_Radio, "19", {"quantize/best 19 %n"}},
        {dialog.Octave_1200_Radio, dialog.Consistent_Radio, dialog.Pitches_Radio, "31", {"quantize/consistent 31"}},
        {dialog.Linear_Radio, dialog.Ceiling_Radio, dialog.Pitches_Radio, "1/8", {"quantize/linear/ceiling 1/8"}},
        {dialog.Current_Scale_Radio, dialog.Nearest_Radio, dialog.Intervals_Radio, "12", {"collapse", "quantize 12 %n%32", "collapse/erect"}},
        {dialog.Step_Size_Radio, dialog.Ceiling_Radio, dialog.Intervals_Radio, "100.0",
         {"collapse", "quantize/pitch/ceiling 100.0", "collapse/erect"}},
        // Far beyond 100 characters, and sent whole.
        {dialog.Step_Size_Radio, dialog.Nearest_Radio, dialog.Pitches_Radio, long_step, {"quantize/pitch " + long_step}},
        {dialog.Current_Scale_Radio, dialog.Nearest_Radio, dialog.Intervals_Radio, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resolution->get_label()) + ", " + c.method->get_label().raw() + ", " + c.object->get_label().raw() +
                     " '" + c.typed + "'");
        // The resolution is set before the method because choosing the linear step can move the
        // method to nearest; in this order the row's own method stands.
        c.resolution->set_active(true);
        c.method->set_active(true);
        c.object->set_active(true);
        dialog.Resolution_Entry->set_text(c.typed);
        // Back to the just scale, so that a row does not quantize the result of the one before.
        // The last row expects no lines although its predecessor sent one, so lines has to be
        // empty again by the time of the click.
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.lines);
        // The flag holds the outcome of the last line sent, so for a row with the intervals it
        // speaks of the erection and not of the quantization.
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    }
}

// Measured in thirteenths of 3/1, the steps 9/7, 49/45, 25/21, 27/25, 25/21, 49/45, 25/21 and
// 27/25 round to 3, 1, 2, 1, 2, 1, 2 and 1. These add up to 13, so the erected scale ends on 3/1
// again.
TEST_F(Quantize_Dialog_Window, IntervalsAreQuantizedInTheOctaveOfTheScaleBeforeTheCollapse) {
    // A tritave scale: its steps quantized to 13 steps of 3/1 come back as a mode of that division.
    Make_Scale({"9/7", "7/5", "5/3", "9/5", "15/7", "7/3", "25/9", "3/1"});
    Quantize_Dialog_Record& dialog = Open();
    dialog.Intervals_Radio->set_active(true);
    dialog.Resolution_Entry->set_text("13");
    dialog.Apply_Button->clicked();
    ASSERT_EQ(lines, (std::vector<std::string>{"collapse", "quantize 13 %n%32", "collapse/erect"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    ASSERT_EQ(Scale_Bounded::Length(scale), 8);
    // In octaves: log2 of 3 is about 1.58496, so a step is about 0.12192, or 146.3 cents.
    const double step = std::log2(3.0) / 13;
    for (int32_t i = 1; i <= 8; ++i) {
        // A quotient close to a whole number marks a multiple of the step: degree 1 should lie
        // near 0.36576 octaves, which is 3 steps.
        const double octaves = Pitches::Log2_Of(Scale_Bounded::Pitch_Of(scale, i));
        EXPECT_NEAR(octaves / step, std::round(octaves / step), 1e-9) << "degree " << i;
    }
    // The loop would also accept a scale that ends on 12 or 14 steps; this fixes the end at 13.
    EXPECT_NEAR(Pitches::Log2_Of(Scale_Bounded::Pitch_Of(scale, 8)), std::log2(3.0), 1e-9);
    EXPECT_EQ(Quantize_Dialog_Pkg::Resolution_History.front(), "13");
}

// Under a locale that writes decimals with a comma, a step size typed "100,5" goes into the line
// and the history with the point, and the degrees become the nearest multiples of 100.5 cents.
TEST_F(Quantize_Dialog_Window, AStepSizeTypedWithTheLocalesDecimalCommaQuantizesToThatStep) {
    const char before = Os_Command::Decimal_Separator();
    Os_Command::Set_Decimal_Separator(',');
    Quantize_Dialog_Record& dialog = Open();
    dialog.Step_Size_Radio->set_active(true);
    // The field clicked into (a value typed as any), then the keys of "100,5" over it.
    ASSERT_TRUE(Fill(*dialog.Resolution_Entry, "7"));
    // Control+A selects the 7, so that the first key typed replaces it.
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("100,5");
    // The keys arrive as events, so the text is awaited. The length is compared because 100,5 and
    // 100.5 both have five characters; the check below decides which of them stands there.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Resolution_Entry->get_text().size() == 5; }, 3000))
        << dialog.Resolution_Entry->get_text();
    // The point is in the field before Apply is clicked, so the comma is converted on entry and
    // not when the line is composed.
    EXPECT_EQ(dialog.Resolution_Entry->get_text(), "100.5");
    dialog.Apply_Button->clicked();
    Os_Command::Set_Decimal_Separator(before);
    ASSERT_EQ(lines, std::vector<std::string>{"quantize/pitch 100.5"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    // The 1/1 has no entry here, so degree i is compared with just[i - 1].
    const double just[] = {9.0 / 8, 5.0 / 4, 4.0 / 3, 3.0 / 2, 5.0 / 3, 15.0 / 8, 2.0};
    ASSERT_EQ(Scale_Bounded::Length(scale), 7);
    for (int32_t i = 1; i <= 7; ++i) {
        const double cents = 1200.0 * std::log2(just[i - 1]);
        // Degrees are rounded by their distance from 1/1: 9/8 is 203.91 cents or 2.03 steps and
        // becomes 201, while 2/1 is 11.94 steps and becomes 1206, so even the octave moves.
        EXPECT_NEAR(1200.0 * Pitches::Log2_Of(Scale_Bounded::Pitch_Of(scale, i)), 100.5 * std::round(cents / 100.5), 1e-6)
            << "degree " << i;
    }
    EXPECT_EQ(Quantize_Dialog_Pkg::Resolution_History.front(), "100.5");
}

TEST_F(Quantize_Dialog_Window, TheHistoryTakesATextOnlyWhenEveryLineReportedNothing) {
    Quantize_Dialog_Record& dialog = Open();
    // A copy taken after the opening, because SetUp has emptied the list and the opening fills it.
    const Hist_Combo_Pkg::History defaults = Quantize_Dialog_Pkg::Resolution_History;
    dialog.Octave_1200_Radio->set_active(true);
    dialog.Resolution_Entry->set_text("nonsense");
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Quantize_Dialog_Pkg::Resolution_History, defaults);

    // A failing quantization of the intervals is still followed by the erection, which puts the
    // scale back as it was; the text is not remembered.
    const std::string before = Current_Scale();
    dialog.Intervals_Radio->set_active(true);
    Forget();
    dialog.Apply_Button->clicked();
    // The 1200 resolution is still chosen, so the middle line has no %n%32.
    EXPECT_EQ(lines, (std::vector<std::string>{"collapse", "quantize nonsense", "collapse/erect"}));
    // The flag now describes the erection, which has replaced the failure of the middle line. The
    // dialog therefore has to note the outcome line by line; reading the flag once at the end
    // would put the text into the history.
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << "the erection passed: " << Status();
    EXPECT_EQ(Current_Scale(), before);
    EXPECT_EQ(Quantize_Dialog_Pkg::Resolution_History, defaults);

    dialog.Resolution_Entry->set_text("24");
    // The intervals are still chosen, so this is the three-line case passing.
    dialog.Apply_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Quantize_Dialog_Pkg::Resolution_History.front(), "24");

    // A collapse that fails sends nothing more: no quantization and erection of the uncollapsed
    // scale. The lines are only recorded, and each reads as failed.
    Callback_Support::Record_Commands(&lines, false);
    // No command runs here to set the flags, so they are raised by hand; the dialog finds them up
    // after its first line and stops.
    Scale_Callbacks::Command_Failed = Scale_Callbacks::Command_Warned = true;
    Forget();
    dialog.Resolution_Entry->set_text("12");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"collapse"});
    EXPECT_EQ(Quantize_Dialog_Pkg::Resolution_History.front(), "24");
}

// A row starts from the resolution the row before left. The second picks Best while the linear
// step still greys it: greying does not stop a change made from code, and leaving the linear step
// must then keep Best. Floor is not greyed and stays through the linear step.
TEST_F(Quantize_Dialog_Window, TheLinearStepGreysBestModeAndConsistentAndFallsBackToNearest) {
    Quantize_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* method;      // chosen first
        Gtk::RadioButton* resolution;  // then this
        Gtk::RadioButton* method_now;  // the method afterwards
        bool greyed;
        const char* label;
        const char* tooltip;
    };
    const Case cases[] = {
        {dialog.Best_Radio, dialog.Linear_Radio, dialog.Nearest_Radio, true, "Linear _step:", "Enter quantization step for relative frequency"},
        {dialog.Best_Radio, dialog.Octave_1200_Radio, dialog.Best_Radio, false, "Resol_ution:", "Enter number of logarithmic steps per octave"},
        {dialog.Consistent_Radio, dialog.Linear_Radio, dialog.Nearest_Radio, true, "Linear _step:", "Enter quantization step for relative frequency"},
        {dialog.Ceiling_Radio, dialog.Step_Size_Radio, dialog.Ceiling_Radio, false, "_Step:", "Enter logarithmic quantization step"},
        {dialog.Floor_Radio, dialog.Linear_Radio, dialog.Floor_Radio, true, "Linear _step:", "Enter quantization step for relative frequency"},
        {dialog.Floor_Radio, dialog.Current_Scale_Radio, dialog.Floor_Radio, false, "Resol_ution:", "Enter number of logarithmic steps per octave"},
        {dialog.Nearest_Radio, dialog.Octave_1200_Radio, dialog.Nearest_Radio, false, "Resol_ution:", "Enter number of logarithmic steps per octave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method->get_label()) + " then " + c.resolution->get_label().raw());
        // The method goes first, because what the resolution does to a method already chosen is
        // measured here.
        c.method->set_active(true);
        c.resolution->set_active(true);
        EXPECT_TRUE(c.method_now->get_active());
        // Rows two, four and six follow a linear row, so they also show that the buttons become
        // sensitive again.
        EXPECT_EQ(dialog.Best_Radio->get_sensitive(), !c.greyed);
        EXPECT_EQ(dialog.Consistent_Radio->get_sensitive(), !c.greyed);
        EXPECT_EQ(dialog.Resolution_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Resolution_Entry->get_tooltip_text(), c.tooltip);
    }
}

// The listing without a number goes out in all rows. The second line needs a text and one of the
// two resolutions that count steps per octave; 19 as a step size or a linear step is no division,
// so it is left out.
TEST_F(Quantize_Dialog_Window, FitToModeListsAndThenListsTheTypedDivision) {
    Quantize_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* resolution;
        const char* typed;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {dialog.Current_Scale_Radio, "19", {"fit/mode", "fit/mode 19"}},
        {dialog.Octave_1200_Radio, "19", {"fit/mode", "fit/mode 19"}},
        {dialog.Current_Scale_Radio, "", {"fit/mode"}},
        {dialog.Step_Size_Radio, "19", {"fit/mode"}},
        {dialog.Linear_Radio, "19", {"fit/mode"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resolution->get_label()) + " '" + c.typed + "'");
        c.resolution->set_active(true);
        dialog.Resolution_Entry->set_text(c.typed);
        Forget();
        dialog.Fit_Button->clicked();
        EXPECT_EQ(lines, c.lines);
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    }
    // The list is as the opening left it: 19 went out in two rows and was not added, unlike a text
    // sent by Apply.
    EXPECT_EQ(Quantize_Dialog_Pkg::Resolution_History, (Hist_Combo_Pkg::History{"31", "53", "72", ""})) << "no history";
}

TEST_F(Quantize_Dialog_Window, TheHintOpensTheProjectWindowInItsValMode) {
    Quantize_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Project_Hint->get_tooltip_text(), "Click to open Project dialog");
    Press(*dialog.Project_Hint);
    Project_Dialog_Pkg::Project_Dialog_Record* project = Project_Dialog_Pkg::Project_Dialog();
    ASSERT_NE(project, nullptr) << Status();
    EXPECT_TRUE(project->Val_Radio->get_active());
    EXPECT_EQ(project->Factor_Label->get_label(), "_Val and formal octave:");
    EXPECT_EQ(project->Help_Subject(), "PROJECT/VAL");

    // Open already, in another mode with a text: the same window, the text kept, the val mode.
    project->Flip_Radio->set_active(true);
    project->Factor_Entry->set_text("5 7");
    Press(*dialog.Project_Hint);
    EXPECT_EQ(Project_Dialog_Pkg::Project_Dialog(), project);
    EXPECT_TRUE(project->Val_Radio->get_active());
    EXPECT_EQ(project->Factor_Entry->get_text(), "5 7");
    EXPECT_NE(Quantize_Dialog(), nullptr) << "the hint leaves the Quantize window open";
    // Covers both presses, since no lines were dropped in between: neither opening the Project
    // window nor switching its mode sends a command.
    EXPECT_TRUE(lines.empty());
}

}  // namespace
