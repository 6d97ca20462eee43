// The "Extend Chord" dialog: its first contents, the line of OK and Apply with its follow-ups
// only after success, Enter in the minimum spin, the history, the normalize choice kept by OK and
// Apply and lost by Cancel, and a chord handed to the open window.
#include <algorithm>

#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/extend_chord_dialog.hpp"

namespace {

using Extend_Chord_Dialog_Pkg::Extend_Chord_Dialog;
using Extend_Chord_Dialog_Pkg::Extend_Chord_Dialog_Record;
using Lines = std::vector<std::string>;

// Opens the dialog through its menu entry, works its widgets and compares the command lines
// gathered in `lines` with the expected ones. The chord history and the normalize choice live
// outside the window and outlast it, so SetUp resets both before each test. Open gives back the
// record of the window already open, or of a new one after OK or Cancel has closed the last.
class Extend_Chord_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Extend_Chord_Dialog_Pkg::Chord_History.clear();
        Extend_Chord_Dialog_Pkg::Normalize = false;
        Make_Scale({"5/4", "3/2", "2/1"});
    }
    Extend_Chord_Dialog_Record& Open() { return Open_From_Menu("Modify", "E_xtend chord...", Extend_Chord_Dialog); }
};

TEST_F(Extend_Chord_Dialog_Window, OpensOnceWithItsFirstContentsAndShowsOnScreen) {
    Extend_Chord_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Extend Chord");
    EXPECT_EQ(dialog.Help_Subject(), "EXTEND/CHORD");
    EXPECT_TRUE(dialog.Apply_Button->has_default());
    EXPECT_TRUE(dialog.Ok_Button->get_can_default());
    EXPECT_EQ(dialog.Chord_Entry->get_text(), "");
    EXPECT_EQ(dialog.Present_Spin->get_value_as_int(), 1);
    double lower = 0, upper = 0;
    dialog.Present_Spin->get_range(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 19);
    EXPECT_FALSE(dialog.Normalize_Check->get_active());
    // SetUp emptied the history, so these entries can only come from opening the window.
    EXPECT_EQ(Extend_Chord_Dialog_Pkg::Chord_History,
              (Hist_Combo_Pkg::History{"4:5:6", "(4:5:6)", "4:5:6:7", "(4:5:6:7)", "3:5:7:11:13", ""}));
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (Lines{"_OK", "_Apply", "_Cancel", "_Help"}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "extend_chord_dialog.png").string()));

    // The typed text marks this window: a second Open from the menu must return the same record
    // and leave the entry alone.
    dialog.Chord_Entry->set_text("typed");
    EXPECT_EQ(&Open(), &dialog);
    EXPECT_EQ(dialog.Chord_Entry->get_text(), "typed");
}

TEST_F(Extend_Chord_Dialog_Window, ApplySendsTheLineThenNormalizeAndShowScaleOnlyAfterSuccess) {
    Extend_Chord_Dialog_Record& dialog = Open();
    struct Case {
        const char* chord;
        int minimum;
        bool normalize;
        Lines sent;
        // Also stands for success: the loop expects Command_Failed to be its opposite.
        bool remembered;
    };
    const Case cases[] = {
        {"4:5:6", 1, false, {"extend/chord 1 4:5:6", "show scale"}, true},
        {"4:5:6:7", 2, true, {"extend/chord 2 4:5:6:7", "normalize", "show scale"}, true},
        // A chord the command cannot read: nothing more, nothing remembered.
        {"4:x:6", 1, true, {"extend/chord 1 4:x:6"}, false},
    };
    // The cases share one window and one scale, so their order counts: the second adds the 7/4
    // looked for after the loop, and the failing third must leave it there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chord);
        dialog.Chord_Entry->set_text(c.chord);
        dialog.Present_Spin->set_value(c.minimum);
        dialog.Normalize_Check->set_active(c.normalize);
        // A copy, not a reference, so that the failing case can be compared with the history as it
        // stood before the click.
        const Hist_Combo_Pkg::History before = Extend_Chord_Dialog_Pkg::Chord_History;
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.sent);
        EXPECT_EQ(Scale_Callbacks::Command_Failed, !c.remembered) << Status();
        if (c.remembered)
            EXPECT_NE(std::find(Extend_Chord_Dialog_Pkg::Chord_History.begin(), Extend_Chord_Dialog_Pkg::Chord_History.end(), c.chord), Extend_Chord_Dialog_Pkg::Chord_History.end());
        else
            EXPECT_EQ(Extend_Chord_Dialog_Pkg::Chord_History, before);
        EXPECT_EQ(Extend_Chord_Dialog(), &dialog);
    }
    // The 7/4 of the last chord is in the scale, reduced into the octave.
    EXPECT_NE(Current_Scale().find("7/4"), std::string::npos) << Current_Scale();
}

TEST_F(Extend_Chord_Dialog_Window, TheNormalizeChoiceSurvivesOkAndApplyButNotCancel) {
    // A pointer, because each closing ends the record and the next Open has to be assigned to the
    // same variable.
    Extend_Chord_Dialog_Record* dialog = &Open();
    dialog->Chord_Entry->set_text("4:5:6");
    dialog->Normalize_Check->set_active(true);
    dialog->Apply_Button->clicked();
    // Just closes the window. The stored choice was false after SetUp, so an active check in the
    // next window must come from Apply.
    dialog->Cancel_Button->clicked();
    EXPECT_EQ(Extend_Chord_Dialog(), nullptr);
    dialog = &Open();
    EXPECT_TRUE(dialog->Normalize_Check->get_active()) << "kept by Apply";

    // Cancel loses a change.
    dialog->Normalize_Check->set_active(false);
    dialog->Cancel_Button->clicked();
    dialog = &Open();
    EXPECT_TRUE(dialog->Normalize_Check->get_active()) << "Cancel keeps nothing";

    // OK keeps it, and closes the window even when the line failed.
    dialog->Normalize_Check->set_active(false);
    // An unreadable chord makes the line fail, which shows that storing the choice doesn't depend
    // on success; the missing "show scale" below confirms the failure.
    dialog->Chord_Entry->set_text("not a chord");
    Forget();
    dialog->Ok_Button->clicked();
    EXPECT_EQ(lines, (Lines{"extend/chord 1 not a chord"}));
    EXPECT_EQ(Extend_Chord_Dialog(), nullptr);
    EXPECT_FALSE(Open().Normalize_Check->get_active());
}

TEST_F(Extend_Chord_Dialog_Window, EnterInTheSpinAppliesAndKeepsTheWindow) {
    Extend_Chord_Dialog_Record& dialog = Open();
    dialog.Chord_Entry->set_text("4:5:6");
    dialog.Present_Spin->set_value(1);
    dialog.Present_Spin->grab_focus();
    Forget();
    dialog.Present_Spin->activate();
    // The line may come some time after activate(), so events are pumped for up to 100 rounds of
    // 10 ms, about a second. The loop ends at the first line seen, so "show scale" must have
    // arrived in that same round.
    for (int wait = 0; wait < 100 && lines.empty(); ++wait) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    EXPECT_EQ(lines, (Lines{"extend/chord 1 4:5:6", "show scale"}));
    EXPECT_EQ(Extend_Chord_Dialog(), &dialog);
}

TEST_F(Extend_Chord_Dialog_Window, AChordHandedToTheOpenWindowReplacesTheEntry) {
    Extend_Chord_Dialog_Record& dialog = Open();
    // Differs from the opening value 1, so a window that was rebuilt or reset would show.
    dialog.Present_Spin->set_value(2);
    // The window is reached by its registered name, and the chord travels as the single argument.
    Window_Registry::Show("Extend_Chord_Dialog_Pkg", {"(4:5:6:7)"});
    Gui_Test::Pump();
    EXPECT_EQ(Extend_Chord_Dialog(), &dialog) << "not rebuilt";
    EXPECT_EQ(dialog.Chord_Entry->get_text(), "(4:5:6:7)");
    EXPECT_EQ(dialog.Present_Spin->get_value_as_int(), 2);
}

}  // namespace
