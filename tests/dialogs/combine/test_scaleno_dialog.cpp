// The scale-number question: the Combine items' lines ("<>" taking the verb from the help key),
// one question at a time, Cancel and the close box running nothing and freeing the main window,
// the modal form's answer, and the coupling with the Scale window.
#include "dialogs/combine/scaleno_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/view/scale_window.hpp"
#include "gui/main_loop.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Scaleno_Dialog_Pkg::Scaleno_Dialog;
using Scaleno_Dialog_Pkg::Scaleno_Dialog_Record;
using Lines = std::vector<std::string>;

// The question is asked with a four-tone scale both as the current scale and in memory 3. While it
// is open the main window's menus are insensitive, and the tests check that every way of closing
// it frees them again.
class Scaleno_Question : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Make_Scale({"9/8", "5/4", "3/2", "2/1"});
        Type("copy 0 3");
        Forget();
    }
    Scaleno_Dialog_Record& Ask(std::string_view label) {
        return Open_From_Menu("Combine", label, Scaleno_Dialog);
    }
    // Sets the number through the chooser's own setter and lets the main loop run, so that
    // whatever follows the number, such as the Scale window, has caught up before a check.
    static void Set(Scaleno_Dialog_Record& q, int n) {
        Scale_Spin_Pkg::Set_Scale_Number(*q.Number.Scale_Spin, n);
        Gui_Test::Pump();
    }
    // is_sensitive also takes the parents into account, so this is false whether the menu bar
    // itself or the whole main window is disabled.
    bool Menus_Sensitive() { return Window().Menu_Bar->is_sensitive(); }
};

TEST_F(Scaleno_Question, CombineItemsRunTheirLines) {
    struct Case {
        const char* item;
        const char* title;
        int number;  // -1: unchanged
        const char* line;
    };
    // With -1 the number is left as the question proposes it, which shows the default in the line:
    // 1 for Delete By Model, 0 for Product. A case with 0 does set the number, as 0 is the current
    // scale.
    const Case cases[] = {
        {"_Add...", "Add Scale Pitches", 3, "add 3"},
        {"De_lete by model...", "Delete By Model", -1, "delete/model 1"},
        {"_Merge...", "Merge", 0, "merge 0"},
        {"_Product...", "Product With Scale", -1, "product 0"},
        {"Select _by model...", "Select By Model", 3, "select/model 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Scaleno_Dialog_Record& q = Ask(c.item);
        EXPECT_EQ(q.get_title(), c.title);
        EXPECT_FALSE(Menus_Sensitive());
        // Scale_Number stays at -1 as long as the question has no answer, so a reader can tell
        // that from memory 0.
        EXPECT_EQ(Scaleno_Dialog_Pkg::Scale_Number, -1);
        if (c.number >= 0) Set(q, c.number);
        Forget();
        q.Ok_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(lines, (Lines{c.line}));
        EXPECT_EQ(Scaleno_Dialog(), nullptr);
        EXPECT_TRUE(Menus_Sensitive());
    }
}

TEST_F(Scaleno_Question, ASecondItemChangesNothing) {
    Scaleno_Dialog_Record& q = Ask("_Add...");
    Set(q, 3);
    EXPECT_TRUE(Shows_On_Screen(q, work.File("scaleno_dialog.png")));
    // A second request while the question is open must not touch it: title, help subject and
    // chosen number stay those of Add. As "<>" takes its verb from the help key, a replaced
    // subject would show in the line, as "merge 3" instead of "add 3".
    Window_Registry::Show("Scaleno_Dialog_Pkg", {"true", "Merge", "merge", "<>"});
    Gui_Test::Pump();
    EXPECT_EQ(Scaleno_Dialog(), &q);
    EXPECT_EQ(q.get_title(), "Add Scale Pitches");
    EXPECT_EQ(q.Help_Subject(), "ADD");
    EXPECT_EQ(Scale_Spin_Pkg::Get_Scale_Number(*q.Number.Scale_Spin), 3);
    Forget();
    q.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (Lines{"add 3"}));
}

TEST_F(Scaleno_Question, CancelAndTheCloseBoxRunNothing) {
    Scaleno_Dialog_Record& q = Ask("_Merge...");
    q.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Scaleno_Dialog(), nullptr);
    EXPECT_TRUE(Menus_Sensitive());
    // The close box takes another path than the Cancel button, through the window's delete event,
    // and must end the same way: no line, the menus free and the number at -1.
    Close_Box(Ask("_Intersect..."));
    EXPECT_EQ(Scaleno_Dialog(), nullptr);
    EXPECT_TRUE(Menus_Sensitive());
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    EXPECT_EQ(Scaleno_Dialog_Pkg::Scale_Number, -1);
}

TEST_F(Scaleno_Question, TheModalFormAnswersTheNumber) {
    // Each case acts on the question from inside its nested loop.
    struct Case {
        std::function<void(Scaleno_Dialog_Record&)> act;
        int answer;
    };
    const Case cases[] = {
        {[](Scaleno_Dialog_Record& q) { Set(q, 3); q.Ok_Button->clicked(); }, 3},
        {[](Scaleno_Dialog_Record& q) { q.Cancel_Button->clicked(); }, -1},
        {[](Scaleno_Dialog_Record& q) { Close_Box(q); }, -1},
    };
    for (const Case& c : cases) {
        // Ask_Scale_Number returns only when the question is closed, so the action has to be
        // queued before the call; the nested main loop then runs it with the question on the
        // screen. Queued after the call, it would never get its turn and the test would hang.
        Glib::signal_idle().connect_once([&c] {
            if (Scaleno_Dialog() != nullptr) c.act(*Scaleno_Dialog());
        });
        Scaleno_Dialog_Pkg::Ask_Scale_Number(1, "Enter Scale Number", "Scales", "", true);
        EXPECT_EQ(Scaleno_Dialog_Pkg::Scale_Number, c.answer);
        Gui_Test::Pump();
        EXPECT_EQ(Scaleno_Dialog(), nullptr);
    }
    // The modal form only leaves its answer in Scale_Number for the caller to read; even Ok
    // submits no line.
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
}

TEST_F(Scaleno_Question, SelectWithScaleWindowCouplesBothWays) {
    Scaleno_Dialog_Record& q = Ask("_Add...");
    // Ticking the check opens the Scale window if need be and takes over its selected number. From
    // then on a change on either side moves the other: 3 set in the Scale window reaches the
    // question, and 2 set in the question reaches the Scale window.
    q.Number.Select_Check->set_active(true);
    Gui_Test::Pump();
    ASSERT_NE(Scale_Window_Pkg::Window(), nullptr);
    EXPECT_TRUE(Window().Scale_Window_Check_Item->get_active());
    EXPECT_EQ(Scale_Spin_Pkg::Get_Scale_Number(*q.Number.Scale_Spin), Scale_Window_Pkg::Selected);
    Scale_Window_Pkg::Window()->Scale_Nr->set_value(3);
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Spin_Pkg::Get_Scale_Number(*q.Number.Scale_Spin), 3);
    Set(q, 2);
    EXPECT_EQ(Scale_Window_Pkg::Selected, 2);
    // Unticking ends the coupling but leaves the Scale window's selection alone: the question goes
    // on to 1 while Selected stays at 2.
    q.Number.Select_Check->set_active(false);
    Gui_Test::Pump();
    Set(q, 1);
    EXPECT_EQ(Scale_Window_Pkg::Selected, 2);
}

}  // namespace
