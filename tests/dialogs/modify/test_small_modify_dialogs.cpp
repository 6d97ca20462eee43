// The Shift Linear, Reduce Pitches, Exponentiate and Egalize dialogs: the line of each option
// (one table per dialog), the empty field that sends nothing, the Help subject of the operation,
// the check box that Reduce keeps for the run, and the factor sent with a point in any locale.
#include <functional>

#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/densify_dialog.hpp"
#include "dialogs/modify/egalize_dialog.hpp"
#include "dialogs/modify/expon_dialog.hpp"
#include "dialogs/modify/movelen_dialog.hpp"
#include "dialogs/modify/reduce_dialog.hpp"
#include "dialogs/modify/replace_dialog.hpp"
#include "dialogs/modify/stretch_dialog.hpp"

namespace {

// Opens small dialogs from the Modify menu, sets their fields and compares the command lines a
// click sends with the expected text. The fixture resets the check box state that Reduce keeps and
// rebuilds a seven-degree just scale, so that one test does not colour the next. A helper drops
// the recorded lines, clicks a button and hands back what that click recorded. OK closes its
// window, so a test that goes on after it opens the dialog again and works with the new object.
class Small_Modify_Dialogs : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // This state outlives the window; left true by one test, it would make the next Reduce
        // send normalize.
        Reduce_Dialog_Pkg::Also_Normalize = false;
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    // The lines are returned by value, so a result stays intact when a later call forgets them.
    std::vector<std::string> After(Gtk::Button& button) {
        Forget();
        button.clicked();
        return lines;
    }
    using Lines = std::vector<std::string>;
};

// The two radio groups act on different things. The parameter decides the label, the /absolute
// qualifier and whether the position counts; the operation decides between frequency and length,
// in the line and in the Help subject.
TEST_F(Small_Modify_Dialogs, ShiftLinearSendsTheLineOfOperationAndParameter) {
    auto& dialog = Open_From_Menu("Modify", "S_hift linear...", Movelen_Dialog_Pkg::Movelen_Dialog);
    EXPECT_EQ(dialog.get_title(), "Shift Linear");
    EXPECT_EQ(dialog.Help_Subject(), "MOVE/FREQUENCY");
    struct Case {
        Gtk::RadioButton* parameter;
        Gtk::RadioButton* operation;
        const char* part;
        const char* line;  // nullptr: nothing
        const char* label;
        bool position_sensitive;
        const char* help;
    };
    const Case cases[] = {
        {dialog.Relative_Radio, dialog.Frequency_Radio, "0.5", "move/frequency 0.5 2", "_Part:", true, "MOVE/FREQUENCY"},
        {dialog.New_Octave_Radio, dialog.Frequency_Radio, "3/1", "move/frequency/absolute 3/1", "_New octave:", false,
         "MOVE/FREQUENCY"},
        {dialog.Relative_Radio, dialog.Reciprocal_Radio, "0.5", "move/length 0.5 2", "_Part:", true, "MOVE/LENGTH"},
        {dialog.New_Octave_Radio, dialog.Reciprocal_Radio, "3/1", "move/length/absolute 3/1", "_New octave:", false, "MOVE/LENGTH"},
        {dialog.Relative_Radio, dialog.Frequency_Radio, "", nullptr, "_Part:", true, "MOVE/FREQUENCY"},
        {dialog.New_Octave_Radio, dialog.Reciprocal_Radio, "", nullptr, "_New octave:", false, "MOVE/LENGTH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter->get_label()) + " " + c.operation->get_label() + " '" + c.part + "'");
        c.parameter->set_active(true);
        c.operation->set_active(true);
        dialog.Part_Entry->set_text(c.part);
        // Set in the rows with a new octave too, where the spin is insensitive: their lines end
        // after the octave, which shows that the position is left out.
        dialog.Position_Spin->set_value(2);
        EXPECT_EQ(dialog.Part_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Position_Spin->get_sensitive(), c.position_sensitive);
        EXPECT_EQ(dialog.Position_Label->get_sensitive(), c.position_sensitive);
        EXPECT_EQ(dialog.Help_Subject(), c.help);
        // The null test has to come first, because a std::string must not be built from a null
        // pointer.
        EXPECT_EQ(After(*dialog.Apply_Button), c.line == nullptr ? Lines{} : Lines{c.line});
    }
    // The last row left the new octave, the reciprocal and an empty part, so these three are set
    // anew; the position is still 2.
    dialog.Relative_Radio->set_active(true);
    dialog.Frequency_Radio->set_active(true);
    dialog.Part_Entry->set_text("0.5");
    EXPECT_EQ(After(*dialog.Ok_Button), Lines{"move/frequency 0.5 2"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
}

TEST_F(Small_Modify_Dialogs, ReduceRemembersItsCheckBoxEvenWhenNothingIsSent) {
    // A pointer and not a reference, because OK closes the window and the variable must move on to
    // the next one.
    auto* dialog = &Open_From_Menu("Modify", "_Reduce...", Reduce_Dialog_Pkg::Reduce_Dialog);
    EXPECT_EQ(dialog->get_title(), "Reduce Pitches");
    EXPECT_EQ(dialog->Help_Subject(), "REDUCE");
    EXPECT_EQ(dialog->Value_Entry->get_text(), "2/1");
    EXPECT_FALSE(dialog->Normalize_Check->get_active());
    EXPECT_EQ(After(*dialog->Ok_Button), Lines{"reduce 2/1"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();

    dialog = &Open_From_Menu("Modify", "_Reduce...", Reduce_Dialog_Pkg::Reduce_Dialog);
    dialog->Normalize_Check->set_active(true);
    // The check box changes the command from reduce to normalize and leaves the value alone.
    EXPECT_EQ(After(*dialog->Ok_Button), Lines{"normalize 2/1"});
    dialog = &Open_From_Menu("Modify", "_Reduce...", Reduce_Dialog_Pkg::Reduce_Dialog);
    EXPECT_TRUE(dialog->Normalize_Check->get_active());
    dialog->Value_Entry->set_text("");
    EXPECT_EQ(After(*dialog->Apply_Button), Lines{});
    // The stored state has been true since the second OK. The next Apply sends nothing because the
    // value is empty, yet the window opened at the end is unchecked, so the box is stored whether
    // or not a line goes out.
    dialog->Normalize_Check->set_active(false);
    EXPECT_EQ(After(*dialog->Apply_Button), Lines{});
    dialog->Cancel_Button->clicked();
    EXPECT_FALSE(Open_From_Menu("Modify", "_Reduce...", Reduce_Dialog_Pkg::Reduce_Dialog).Normalize_Check->get_active());
}

TEST_F(Small_Modify_Dialogs, ExponentiateNeedsAPower) {
    auto& dialog = Open_From_Menu("Modify", "_Exponentiate...", Expon_Dialog_Pkg::Expon_Dialog);
    EXPECT_EQ(dialog.get_title(), "Exponentiate");
    EXPECT_EQ(dialog.Help_Subject(), "EXPONENTIATE");
    // The base already holds 2/1 here, so it is the empty power that holds the line back.
    EXPECT_EQ(After(*dialog.Apply_Button), Lines{});
    dialog.Power_Entry->set_text("2");
    EXPECT_EQ(After(*dialog.Apply_Button), Lines{"exponentiate 2 2/1"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    dialog.Base_Entry->set_text("");
    // An empty base does not hold the line back: it goes out with the blank after the power and
    // nothing behind it.
    EXPECT_EQ(After(*dialog.Apply_Button), Lines{"exponentiate 2 "});
}

TEST_F(Small_Modify_Dialogs, EgalizeSendsTheFactorWithAPointInAnyLocale) {
    auto& dialog = Open_From_Menu("Modify", "_Egalize...", Egalize_Dialog_Pkg::Egalize_Dialog);
    EXPECT_EQ(dialog.get_title(), "Egalize");
    EXPECT_EQ(dialog.Help_Subject(), "EGALIZE");
    EXPECT_EQ(After(*dialog.Ok_Button), Lines{"egalize 0.5000"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();

    // The spin shows what a decimal-comma locale shows.
    auto& again = Open_From_Menu("Modify", "_Egalize...", Egalize_Dialog_Pkg::Egalize_Dialog);
    // A numeric GTK spin button filters the text put into it and could refuse the comma; the check
    // of the text below makes sure that the comma is there before Apply is clicked.
    again.Factor_Spin->set_numeric(false);
    again.Factor_Spin->set_text("0,5000");
    EXPECT_EQ(again.Factor_Spin->get_text(), "0,5000");
    EXPECT_EQ(After(*again.Apply_Button), Lines{"egalize 0.5000"});
}

TEST_F(Small_Modify_Dialogs, TheSevenWindowsShowOnScreen) {
    struct Row {
        const char* label;
        // A function and not a stored pointer, since it is asked twice in a row of the table:
        // after the opening, and after Cancel, when it must answer null. The lambdas return
        // different dialog types, which convert to the common base.
        std::function<Dialog_Base::Dialog_Window*()> window;
        const char* picture;
    };
    const Row rows[] = {
        {"_Stretch...", [] { return Stretch_Dialog_Pkg::Stretch_Dialog(); }, "Stretch.png"},
        {"Densi_fy...", [] { return Densify_Dialog_Pkg::Densify_Dialog(); }, "Densify.png"},
        {"Replace _via notation...", [] { return Replace_Dialog_Pkg::Replace_Dialog(); }, "Replace_Via_Notation.png"},
        {"S_hift linear...", [] { return Movelen_Dialog_Pkg::Movelen_Dialog(); }, "Shift_Linear.png"},
        {"_Reduce...", [] { return Reduce_Dialog_Pkg::Reduce_Dialog(); }, "Reduce_Pitches.png"},
        {"_Exponentiate...", [] { return Expon_Dialog_Pkg::Expon_Dialog(); }, "Exponentiate.png"},
        {"_Egalize...", [] { return Egalize_Dialog_Pkg::Egalize_Dialog(); }, "Egalize.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Main_Window_Pkg::Find_Menu_Item("Modify", row.label)->activate();
        Gui_Test::Pump();
        Dialog_Base::Dialog_Window* window = row.window();
        ASSERT_NE(window, nullptr) << Status();
        EXPECT_TRUE(window->Ok_Button->has_default());
        EXPECT_TRUE(Shows_On_Screen(*window, (work.Path() / row.picture).string()));
        window->Cancel_Button->clicked();
        EXPECT_EQ(row.window(), nullptr);
        // Lines are not dropped between the rows, so one sent while opening or closing an earlier
        // window would fail here too.
        EXPECT_TRUE(lines.empty()) << "Cancel sends nothing";
    }
}

}  // namespace
