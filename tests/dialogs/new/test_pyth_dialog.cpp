// The "New Linear Temperament" window: its first values, the answers and lines of each kind, the
// degree check, the tools on its fields (half-way, adjust to pure, invert, convergents, copy),
// the extension and LT notation after a command, a failing command, the extension setting kept
// across a restart, and the entries the beat-solving window writes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dialogs/dialog_session.hpp"
#include "dialogs/new/pyth_dialog.hpp"
#include "settings/orvel_ini.hpp"

namespace {

using Pyth_Dialog_Pkg::Pyth_Dialog;
using Pyth_Dialog_Pkg::Pyth_Dialog_Record;

// Tests reach the dialog as a user does: they set its widgets, press its buttons, then compare
// what the session recorded, namely the queued answers, command lines and message boxes. The
// Pyth_Dialog_Pkg values reset here outlive a window, so without the reset a test would depend on
// the ones run before it.
class Pyth_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Pyth_Dialog_Pkg::Last_Size = 0;
        Pyth_Dialog_Pkg::Set_Lt_Notation = false;
        Pyth_Dialog_Pkg::Extend_To_Octave = false;
    }
    // Forget comes last, so whatever opening the window records stays out of the lists a test
    // compares. The returned reference is good only until the window closes, so tests that close
    // it call Open again.
    Pyth_Dialog_Record& Open() {
        Pyth_Dialog_Record& dialog = Open_From_Menu("New", "_Linear temperament", Pyth_Dialog);
        Forget();
        return dialog;
    }
    // Twelve notes from pure fifths around 1/1, five downwards (as far as 256/243) and six upwards
    // (as far as 729/512), reduced into the octave and closed by 2/1.
    void Make_Twelve() {
        Make_Scale({"256/243", "9/8", "32/27", "81/64", "4/3", "729/512", "3/2", "128/81", "27/16", "16/9", "243/128", "2/1"});
    }
    // Generator and period typed, then Apply.
    void Apply(Pyth_Dialog_Record& dialog, const char* generator, const char* period) {
        dialog.Generator_Entry->set_text(generator);
        dialog.Period_Entry->set_text(period);
        // Forgetting after the fields are filled and before the click means the lists hold only
        // what this one Apply caused, so a test can call it again on the same window.
        Forget();
        dialog.Apply_Button->clicked();
        Gui_Test::Pump();
    }
    // Reads the leading number and stops at the first character that does not fit, so it suits
    // fields showing cents: "758.05" gives 758.05, but a ratio such as "3/2" would give 3, and
    // text without a number gives 0.
    static double Cents(Gtk::Entry& entry) { return std::strtod(entry.get_text().c_str(), nullptr); }
};

TEST_F(Pyth_Dialog_Window, FirstUseWithAnEmptyScaleShowsTwelveTonesAndElevenUp) {
    // The defaults below belong to a scale of fewer than two notes; a longer current scale leads
    // to other first values, as the twelve-note test shows.
    ASSERT_LT(Scale_Desktop::Current_Length(), 2);
    Pyth_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Linear Temperament");
    EXPECT_EQ(dialog.Help_Subject(), "LINEARTEMP");
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 0);
    EXPECT_EQ(dialog.Wolves_Spin->get_value_as_int(), 1);
    EXPECT_EQ(dialog.Degree_Entry->get_text(), "0");
    // The number up is size minus wolves minus number down, here 12 - 1 - 0 = 11.
    EXPECT_EQ(dialog.Up_Label->get_text(), "Number up: 11");
    EXPECT_EQ(dialog.Period_Entry->get_text(), "2/1");
    EXPECT_TRUE(dialog.Regular_Radio->get_active());
    EXPECT_EQ(dialog.property_width_request().get_value(), 690);
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "pyth_dialog.png").string()));
}

// The generator and a size typed, then OK pressed by its mnemonic (Alt+O) with the focus still
// in the size: the command is answered with the typed size, and the scale is the chain of six
// pure fifths upwards, reduced by the octave and sorted (the ratios worked out here).
TEST_F(Pyth_Dialog_Window, ATypedSizeCountsWhenOkIsPressedByItsKey) {
    Pyth_Dialog_Record& dialog = Click_Menu("New", "_Linear temperament", Pyth_Dialog);
    Forget();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Type_Over(*dialog.Generator_Entry, "3/2"));
    // A GTK spin button normally takes typed text into its value on Enter or when the focus
    // leaves. The mnemonic activates OK without moving the focus, so the answer " 7" shows that
    // the text was read in time.
    ASSERT_TRUE(Type_Over(*dialog.Size_Spin, "7"));
    X_Input::Tap(GDK_KEY_o, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([] { return Pyth_Dialog() == nullptr; }, 3000)) << Status();
    // The order is that in which the command asks: size, period, degree, generator, number down.
    // Counts from spin buttons carry a leading space; the degree goes as the text of its entry.
    EXPECT_EQ(queued, (std::vector<std::string>{" 7", "2/1", "0", "3/2", " 0"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "lineartemp");
    std::vector<double> chain;
    // Works in octaves: j fifths are j * log2(1.5), and dropping the whole part reduces them. For
    // j = 2 that is 1.16993 - 1 = 0.16993, the size of 9/8. j = 0 gives 0, which stays first after
    // sorting and matches degree 0.
    for (int j = 0; j < 7; ++j) chain.push_back(j * std::log2(1.5) - std::floor(j * std::log2(1.5)));
    std::sort(chain.begin(), chain.end());
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    ASSERT_EQ(Scale_Bounded::Length(scale), 7);
    for (int degree = 0; degree < 7; ++degree) EXPECT_NEAR(Scale_Bounded::Octaves_Of(scale, degree), chain[degree], 1e-9) << degree;
    X_Input::Rest_Pointer();
}

TEST_F(Pyth_Dialog_Window, OverATwelveNoteScaleThreeGoDownAndEightUp) {
    Make_Twelve();
    Pyth_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 3);
    // 12 notes less one wolf less 3 down leaves 8.
    EXPECT_EQ(dialog.Up_Label->get_text(), "Number up: 8");
}

TEST_F(Pyth_Dialog_Window, EachKindQueuesItsAnswersAndRunsItsCommand) {
    Make_Twelve();
    struct Case {
        const char* name;
        // A pointer to member rather than to a widget, because every case opens a new window and
        // the button must be looked up in that one.
        Gtk::RadioButton* Pyth_Dialog_Record::*kind;
        int wolves;
        std::vector<std::string> answers;
        std::string command;
    };
    const std::vector<Case> cases = {
        {"regular", &Pyth_Dialog_Record::Regular_Radio, 1, {" 12", "2/1", "0", "3/2", " 3"}, "lineartemp"},
        {"two wolves", &Pyth_Dialog_Record::Regular_Radio, 2, {" 12", "2/1", "3/2", " 3", " 7"}, "lineartemp/two_size"},
        {"well-formed", &Pyth_Dialog_Record::Well_Formed_Radio, 1, {" 12", "2/1", "3/2", " 3"}, "lineartemp/wellformed"},
        {"maximally even", &Pyth_Dialog_Record::Max_Even_Radio, 1, {" 12", "2/1", "3/2", " 3"}, "lineartemp/full"},
        {"equal beating", &Pyth_Dialog_Record::Equal_Beating_Radio, 1, {" 12", "2/1", "3/2", "1/1"}, "lineartemp/equalbeats"},
    };
    // With two wolves the degree is not asked for and the number up is added as the last answer:
    // 12 - 2 - 3 = 7. Equal beating ends with "1/1" where the others give the number down.
    for (const Case& c : cases) {
        Pyth_Dialog_Record& dialog = Open();
        (dialog.*c.kind)->set_active(true);
        // The kind is chosen before these fields, since changing it can reset the wolves and the
        // number down. The size precedes the number down because it sets that field's upper limit.
        dialog.Size_Spin->set_value(12);
        dialog.Down_Spin->set_value(c.command == "lineartemp/equalbeats" ? 0 : 3);
        dialog.Wolves_Spin->set_value(c.wolves);
        Apply(dialog, "3/2", "2/1");
        EXPECT_EQ(queued, c.answers) << c.name;
        EXPECT_EQ(lines, (std::vector<std::string>{c.command, "show scale"})) << c.name;
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << c.name << ": " << Status();
        // An answer left in the queue would be there for a later command to read, so the count
        // must be back at zero after each case.
        EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u) << c.name << ": every answer taken";
        EXPECT_EQ(Scale_Desktop::Current_Length(), 12) << c.name;
        dialog.Destroy();
    }
}

TEST_F(Pyth_Dialog_Window, TheKindShapesTheFields) {
    Pyth_Dialog_Record& dialog = Open();
    // The degree and wolves get values other than their defaults first; otherwise the reset to 0
    // and 1 by the well-formed kind could not be seen.
    dialog.Degree_Entry->set_text("5");
    dialog.Wolves_Spin->set_value(2);
    dialog.Well_Formed_Radio->set_active(true);
    EXPECT_EQ(dialog.Size_Label->get_label(), "Minimum scale si_ze:");
    EXPECT_EQ(dialog.Degree_Entry->get_text(), "0");
    EXPECT_EQ(dialog.Wolves_Spin->get_value_as_int(), 1);
    EXPECT_FALSE(dialog.Degree_Entry->get_sensitive());
    EXPECT_FALSE(dialog.Wolves_Spin->get_sensitive());
    EXPECT_TRUE(dialog.Down_Spin->get_sensitive());
    // Set while the field is still usable, so that the fall from 4 to 0 is the work of the
    // equal-beating kind.
    dialog.Down_Spin->set_value(4);
    dialog.Equal_Beating_Radio->set_active(true);
    EXPECT_EQ(dialog.Size_Label->get_label(), "Scale si_ze:");
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 0);
    EXPECT_FALSE(dialog.Down_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Find_Temperament_Button->get_sensitive());
    EXPECT_FALSE(dialog.Half_Way_Button->get_sensitive());
    EXPECT_FALSE(dialog.Generator_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).empty());
    dialog.Regular_Radio->set_active(true);
    EXPECT_TRUE(dialog.Generator_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).empty());
    EXPECT_TRUE(dialog.Degree_Entry->get_sensitive());
    EXPECT_TRUE(dialog.Half_Way_Button->get_sensitive());
}

TEST_F(Pyth_Dialog_Window, EqualBeatingWithAGeneratorInCentsShowsTheBoxAndRunsNothing) {
    Pyth_Dialog_Record& dialog = Open();
    dialog.Equal_Beating_Radio->set_active(true);
    // 700.0 is a size in cents, not a ratio. It is turned down before any answer is queued, so no
    // stray answers remain.
    Apply(dialog, "700.0", "2/1");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "For temperaments calculated from beats the formal fifth must be rational");
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(queued.empty());
    // A text that is no pitch expression: its own box, nothing run, OK keeps the window.
    boxes.clear();
    // Back to the regular kind, so that the box comes from the unreadable text and not from the
    // demand for a rational fifth.
    dialog.Regular_Radio->set_active(true);
    dialog.Generator_Entry->set_text("3/2+");
    dialog.Ok_Button->clicked();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Pyth_Dialog(), &dialog);
}

TEST_F(Pyth_Dialog_Window, OnlyADegreeCoprimeWithTheSizeLeavesOkUsable) {
    Pyth_Dialog_Record& dialog = Open();
    // The size is 12 here. 5 and 7 share no divisor with it, 4 does, and 0 is accepted as a
    // special case. Spaces around the number are ignored, while negative, non-numeric and empty
    // text disables OK.
    const std::vector<std::pair<const char*, bool>> cases = {{"0", true}, {" 5 ", true}, {"7", true}, {"4", false},
                                                             {"12", false}, {"-1", false}, {"x", false}, {"", false}};
    for (const auto& [degree, usable] : cases) {
        dialog.Degree_Entry->set_text(degree);
        EXPECT_EQ(dialog.Ok_Button->get_sensitive(), usable) << '"' << degree << '"';
        // Apply stays usable whatever the degree; the test of a failing command relies on this to
        // send degree 4 of 12.
        EXPECT_TRUE(dialog.Apply_Button->get_sensitive()) << '"' << degree << '"';
    }
    dialog.Degree_Entry->set_text("5");
    // Only the size changes, so this shows that the degree is checked again without its own text
    // being touched.
    dialog.Size_Spin->set_value(10);
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive()) << "5 and 10 share a divisor";
}

TEST_F(Pyth_Dialog_Window, TheCountsFollowTheSize) {
    Pyth_Dialog_Record& dialog = Open();
    dialog.Down_Spin->set_value(9);
    dialog.Wolves_Spin->set_value(2);
    // The upper limit is size minus wolves, 12 - 2 = 10.
    EXPECT_EQ(dialog.Down_Spin->get_adjustment()->get_upper(), 10);
    // The limit drops to 6 - 2 = 4, which pulls the 9 down to 4 and leaves nothing to go up.
    dialog.Size_Spin->set_value(6);
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 4);
    EXPECT_EQ(dialog.Up_Label->get_text(), "Number up: 0");
    // Wolves stop at one less than the size, so 9 becomes 5.
    dialog.Wolves_Spin->set_value(9);
    EXPECT_EQ(dialog.Wolves_Spin->get_value_as_int(), 5);
    dialog.Size_Spin->set_value(12);
    dialog.Wolves_Spin->set_value(1);
    // One wolf in twelve notes leaves 11 steps to share; half of that, rounded down, is 5 down,
    // with 6 up.
    dialog.Half_Way_Button->clicked();
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 5);
}

TEST_F(Pyth_Dialog_Window, AdjustToPureMakesThePeriodPure) {
    Pyth_Dialog_Record& dialog = Open();
    struct Case {
        const char* period;
        const char* pure;
        double generator_cents;  // of 3/2 afterwards; 0: unchanged text
    };
    // About 701.955 cents. In the first case 19/10 is log2(1.9) = 0.926 octaves, so stretching it
    // to 2/1 widens the fifth to 701.955 / 0.926, about 758.05 cents.
    const double fifth = 1200.0 * std::log2(1.5);
    const std::vector<Case> cases = {
        {"19/10", "2/1", fifth / std::log2(1.9)},
        {"5/2", "2/1", fifth / std::log2(2.5)},
        {"301/100", "3/1", 1200.0 * std::log2(std::pow(1.5, 3.0 / 3.01))},
        {"600.0", "600.000000", 0.0},
    };
    for (const Case& c : cases) {
        // Both fields are filled anew each round because the adjustment overwrites them.
        dialog.Generator_Entry->set_text("3/2");
        dialog.Period_Entry->set_text(c.period);
        dialog.Adjust_Button->clicked();
        EXPECT_EQ(dialog.Period_Entry->get_text(), c.pure) << c.period;
        if (c.generator_cents == 0.0)
            EXPECT_EQ(dialog.Generator_Entry->get_text(), "3/2") << c.period;
        else
            EXPECT_NEAR(Cents(*dialog.Generator_Entry), c.generator_cents, 1e-5) << c.period;
    }
    // A period at or below 1/1 changes nothing.
    dialog.Generator_Entry->set_text("3/2");
    dialog.Period_Entry->set_text("1/1");
    dialog.Adjust_Button->clicked();
    EXPECT_EQ(dialog.Period_Entry->get_text(), "1/1");
    EXPECT_TRUE(lines.empty());
}

TEST_F(Pyth_Dialog_Window, InvertAndConvergentsWorkOnTheFields) {
    Pyth_Dialog_Record& dialog = Open();
    dialog.Generator_Entry->set_text("3/2");
    dialog.Invert_Button->clicked();
    // The inversion is taken within the period, still 2/1 from opening: 2/1 divided by 3/2 is 4/3.
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "4/3");
    dialog.Generator_Entry->set_text("3/2");
    dialog.Max_Even_Radio->set_active(true);
    Forget();
    dialog.Convergents_Button->clicked();
    dialog.Regular_Radio->set_active(true);
    dialog.Convergents_Button->clicked();
    dialog.Period_Entry->set_text("1/1");
    dialog.Convergents_Button->clicked();
    // Three clicks but two lines: a period of 1/1 has size zero and cannot divide the generator,
    // so the last click sends nothing. The number is log2(3/2) / log2(2). Maximally even asks for
    // plain convergents, regular for semiconvergents.
    EXPECT_EQ(lines, (std::vector<std::string>{"convergents 0.5849625007211562",
                                               "convergents/semi 0.5849625007211562 2/1 1.0E-10"}));
}

TEST_F(Pyth_Dialog_Window, CopyPutsGeneratorAndPeriodIntoTheMemories) {
    Pyth_Dialog_Record& dialog = Open();
    dialog.Generator_Entry->set_text("3/2");
    dialog.Period_Entry->set_text("2/1");
    Forget();
    dialog.Copy_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"copy/pitch 3/2 0", "copy/pitch 2/1 1"}));
    EXPECT_EQ(Pitches::Image(Scale_Desktop::Pitch_Memory(0), false, 3), " 3/2");
    Forget();
    // An empty period holds back both copies, even though the generator is still readable.
    dialog.Period_Entry->set_text("");
    dialog.Copy_Button->clicked();
    EXPECT_TRUE(lines.empty());
}

TEST_F(Pyth_Dialog_Window, ExtensionAndLtNotationFollowASuccessfulCommandOnly) {
    Make_Twelve();
    Pyth_Dialog_Record& dialog = Open();
    dialog.Lt_Notation_Check->set_active(true);
    Apply(dialog, "3/2", "2/1");
    // The -3 agrees with the three notes down that the window chose over the twelve-note scale.
    // The notation is set after the command has succeeded and before the scale is shown.
    EXPECT_EQ(lines, (std::vector<std::string>{"lineartemp", "set lt_pars 7 n -3 %n", "set notation lt", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();

    dialog.Lt_Notation_Check->set_active(false);
    dialog.Extend_Check->set_active(true);
    dialog.Size_Spin->set_value(5);
    dialog.Down_Spin->set_value(0);
    Apply(dialog, "9/8", "3/2");
    // A period of 3/2 is 702 cents, short of the octave; two of them make 1404 and pass it, which
    // agrees with the 2 in the line.
    EXPECT_EQ(lines, (std::vector<std::string>{"lineartemp", "extend/relative 2", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    // One octave or more, and 1/1, extend nothing.
    for (const char* period : {"2/1", "3/1", "1/1"}) {
        Apply(dialog, "9/8", period);
        ASSERT_FALSE(lines.empty()) << period;
        EXPECT_EQ(lines.front(), "lineartemp") << period;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "extend/relative 2"), 0) << period;
    }

    // A failing command: neither extension nor notation ("show scale" is asked for and lists
    // nothing after a failure).
    dialog.Lt_Notation_Check->set_active(true);
    // Both check boxes are now on and the period used below is under an octave, so either extra
    // line would appear if a failure did not hold it back.
    dialog.Size_Spin->set_value(12);
    Apply(dialog, "3/2", "3/2+");
    EXPECT_TRUE(lines.empty()) << "no pitch: nothing at all";
    dialog.Degree_Entry->set_text("4");
    Apply(dialog, "3/2", "3/2");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed) << "degree 4 of 12 is refused";
    EXPECT_EQ(lines, std::vector<std::string>{"lineartemp"});
}

TEST_F(Pyth_Dialog_Window, TheExtensionChoiceAndTheWidthSurviveARestart) {
    Pyth_Dialog_Record& dialog = Open();
    dialog.Extend_Check->set_active(true);
    Apply(dialog, "3/2", "2/1");
    dialog.Cancel_Button->clicked();
    ASSERT_EQ(Pyth_Dialog(), nullptr);
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Lineartemp_Extend", false));
    EXPECT_GE(Orvel_Ini::Get_Integer("Lineartemp_Dialog_Size", 0), 690);
    Orvel_Ini::Save();
    Orvel_Ini::Load();
    // Cleared after the settings are reloaded, so the tick in the next window can only come from
    // the saved setting and not from the value left in memory.
    Pyth_Dialog_Pkg::Extend_To_Octave = false;
    EXPECT_TRUE(Open().Extend_Check->get_active());
    EXPECT_EQ(Pyth_Dialog()->Size_Spin->get_value_as_int(), 12) << "the last size";
}

TEST_F(Pyth_Dialog_Window, TheBeatSolverWritesTheWellFormedFields) {
    // The arguments are period, generator, size and number down, in that order. No window is open
    // beforehand, so the call must create it as well as fill it.
    Window_Registry::Show("Pyth_Dialog_Pkg.Set_Well_Formed", {"2/1", "696.58", "19", "6"});
    Pyth_Dialog_Record* dialog = Pyth_Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Well_Formed_Radio->get_active());
    EXPECT_EQ(dialog->Period_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog->Generator_Entry->get_text(), "696.58");
    EXPECT_EQ(dialog->Size_Spin->get_value_as_int(), 19);
    EXPECT_EQ(dialog->Down_Spin->get_value_as_int(), 6);
}

TEST_F(Pyth_Dialog_Window, AChosenGeneratorMovesTheSizeToTheNextWellFormedOne) {
    Pyth_Dialog_Record& dialog = Open();
    dialog.Well_Formed_Radio->set_active(true);
    dialog.Generator_Entry->set_text("3/2");
    dialog.Size_Spin->set_value(6);
    // The handler is called directly, after the size is set, so it starts from 6. Chains of 3/2
    // within 2/1 are well-formed at 5, 7, 12, 17, 29 and 41 notes, among others, and the next one
    // is 7.
    Pyth_Dialog_Pkg::Callbacks::Generator_Changed();
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 7);
    dialog.Size_Spin->set_value(13);
    dialog.Max_Even_Radio->set_active(true);
    Pyth_Dialog_Pkg::Callbacks::Generator_Changed();
    // The maximally even kind passes over 17 and 29, which are well-formed sizes but not
    // denominators of convergents of log2(3/2); after 12 the next such denominator is 41.
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 41);
}

TEST_F(Pyth_Dialog_Window, FindTemperamentAndTheWindowsOfOtherIssuesOpenThroughTheRegistry) {
    Pyth_Dialog_Record& dialog = Open();
    std::vector<Window_Registry::Arguments>& list = Fake_Window("Lintemp_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& horogram = Fake_Window("Hora_Dialog_Pkg.Show_Horogram");
    std::vector<Window_Registry::Arguments>& calculator = Fake_Window("Calc_Dialog_Pkg");
    dialog.Generator_Entry->set_text("3/2");
    dialog.Find_Temperament_Button->clicked();
    EXPECT_EQ(list, (std::vector<Window_Registry::Arguments>{{"true", "2/1", "3/2"}}));
    dialog.Horogram_Button->clicked();
    ASSERT_EQ(horogram.size(), 1u);
    // The value is a size in octaves: log2 of the period 2/1 is 1.
    EXPECT_EQ(horogram[0].at(1), " 1.0000000000000000");
    // Pressed last because it replaces the generator text with "$0", and the steps above need 3/2
    // there.
    dialog.Calculate_Button->clicked();
    EXPECT_EQ(calculator.size(), 1u);
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "$0");
}

}  // namespace
