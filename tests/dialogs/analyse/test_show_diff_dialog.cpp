// "Show Difference": the line of each comparison, Apply keeping the window, "_Show", the
// base-frequency label following the command, and the number following the Scale window.
#include "dialogs/analyse/show_diff_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/view/scale_window.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Show_Diff_Dialog_Pkg::Show_Diff_Dialog;
using Show_Diff_Dialog_Pkg::Show_Diff_Dialog_Record;
using Lines = std::vector<std::string>;

// The scale is also copied to memory 4, so that the comparisons have a filled memory to name. The
// lines of the set-up are forgotten last, which leaves the record empty for the test.
class Show_Diff_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Make_Scale({"9/8", "5/4", "3/2", "2/1"});
        Type("copy 0 4");
        Forget();
    }
    Show_Diff_Dialog_Record& Open() { return Open_From_Menu("Analyse", "Show di_fference...", Show_Diff_Dialog); }
    // Returns a copy of the lines that one click sends. Earlier lines are dropped first, and the
    // events are pumped before the copy is made, so that work queued by the click has run. The
    // button isn't touched after the click, because OK closes its window.
    Lines After(Gtk::Button& button) {
        Forget();
        button.clicked();
        Gui_Test::Pump();
        return lines;
    }
};

// Nothing is chosen before OK, so the line shows the defaults: the nearest comparison and memory
// 1.
TEST_F(Show_Diff_Window, OkAtOnceComparesWithMemoryOne) {
    Show_Diff_Dialog_Record& d = Open();
    EXPECT_EQ(d.get_title(), "Show Difference");
    EXPECT_EQ(d.Help_Subject(), "SHOW DIFFERENCE");
    EXPECT_EQ(d.Base_Label->get_text(), "(base = 261.625565 Hertz)");
    EXPECT_TRUE(Shows_On_Screen(d, work.File("show_diff_dialog.png")));
    EXPECT_EQ(After(*d.Ok_Button), (Lines{"show/nearest difference 1"}));
    EXPECT_EQ(Show_Diff_Dialog(), nullptr);
}

TEST_F(Show_Diff_Window, EachComparisonRunsItsLine) {
    Show_Diff_Dialog_Record& d = Open();
    const std::pair<Gtk::RadioButton*, const char*> cases[] = {
        {d.Degree_Radio, "show difference 4"},
        {d.Largest_Radio, "show/largest difference 4"},
        {d.Frequency_Radio, "show/frequency difference 4"},
        {d.Largest_Frequency_Radio, "show/frequency/largest difference 4"},
        {d.Step_Radio, "show/interval difference 4"},
        {d.Nearest_Radio, "show/nearest difference 4"},
    };
    // Set once before the loop: the number has to survive all six presses of Apply, as the
    // expected lines all end in 4.
    Scale_Spin_Pkg::Set_Scale_Number(*d.Number.Scale_Spin, 4);
    for (const auto& [radio, line] : cases) {
        radio->set_active(true);
        EXPECT_EQ(After(*d.Apply_Button), (Lines{line}));
        EXPECT_EQ(Show_Diff_Dialog(), &d);
    }
    d.Largest_Frequency_Radio->set_active(true);
    Scale_Spin_Pkg::Set_Scale_Number(*d.Number.Scale_Spin, 3);
    EXPECT_EQ(After(*d.Ok_Button), (Lines{"show/frequency/largest difference 3"}));
}

TEST_F(Show_Diff_Window, ShowListsTheMemoryAndTheLabelsFollowCommands) {
    Show_Diff_Dialog_Record& d = Open();
    Scale_Spin_Pkg::Set_Scale_Number(*d.Number.Scale_Spin, 4);
    // A comparison other than the default is chosen to show that "_Show" ignores it: the line is
    // "show 4", without a qualifier.
    d.Step_Radio->set_active(true);
    EXPECT_EQ(After(*d.Show_Button), (Lines{"show 4"}));
    Type("set frequency 440");
    Gui_Test::Pump();
    EXPECT_EQ(d.Base_Label->get_text(), "(base = 440.000000 Hertz)");
    // The second child of the spin is the label that describes the memory. at() throws and the
    // cast gives null if the layout changes, so the test fails here and not on a bad pointer.
    auto* size = dynamic_cast<Gtk::Label*>(d.Number.Scale_Spin->get_children().at(1));
    ASSERT_NE(size, nullptr);
    const std::string before = size->get_text();
    // The memory's contents change while its number stays 4, so a different text can come only
    // from following the command.
    Type("copy 5 4");
    EXPECT_NE(size->get_text(), before);
}

TEST_F(Show_Diff_Window, SelectWithScaleWindowOpensItAndFollowsIt) {
    Show_Diff_Dialog_Record& d = Open();
    d.Number.Select_Check->set_active(true);
    Gui_Test::Pump();
    // Asserted and not just expected, because the window is dereferenced below.
    ASSERT_NE(Scale_Window_Pkg::Window(), nullptr);
    Scale_Spin_Pkg::Set_Scale_Number(*d.Number.Scale_Spin, 4);
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Window_Pkg::Selected, 4);
    // The other direction: a number set in the Scale window must come back to the dialog.
    Scale_Window_Pkg::Window()->Scale_Nr->set_value(2);
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Spin_Pkg::Get_Scale_Number(*d.Number.Scale_Spin), 2);
}

}  // namespace

namespace {

// A memory number typed from the keyboard and Apply or OK pressed through its mnemonic while the
// number is still in its field: the line names the number that the field shows.
TEST_F(Show_Diff_Window, ApplyAndOkTakeTheNumberTypedInTheField) {
    Show_Diff_Dialog_Record& d = Open();
    // Real key presses reach the dialog only once it is on screen and has the X focus, so both are
    // secured before the first key.
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(d));
    ASSERT_TRUE(X_Input::Focus(d));
    // Apply is tried first because OK closes the window: Alt+A sends the line with 4, then Alt+O
    // the one with 3.
    for (const auto& [number, button] : {std::pair{"4", GDK_KEY_a}, std::pair{"3", GDK_KEY_o}}) {
        Forget();
        X_Input::Tap(GDK_KEY_n, {GDK_KEY_Alt_L});  // Scale _nr:
        // Selects the field's text so that the typed digit replaces it; otherwise the digit would
        // join the number already there.
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(number);
        X_Input::Tap(button, {GDK_KEY_Alt_L});
        // The keys travel through the X server and arrive later, so the line is waited for and not
        // read at once.
        ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); })) << number;
        EXPECT_EQ(lines, Lines{std::string("show/nearest difference ") + number});
    }
    EXPECT_EQ(Show_Diff_Dialog(), nullptr);
}

}  // namespace
