// The "New Dwarf Scale" dialog: the val it works out, the forms of a typed val, OK and Apply
// following the val's count and the limit, the answers and lines of a command, a failing
// command, and the val handed to the Project window.
#include <cmath>

#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/project_dialog.hpp"
#include "dialogs/new/dwarf_dialog.hpp"

namespace {

using Dwarf_Dialog_Pkg::Dwarf_Dialog;
using Dwarf_Dialog_Pkg::Dwarf_Dialog_Record;

const std::vector<std::string> Default_Elements = {"12", "19", "28", "34", "42", "44", "49", "51", "54", "58"};

class Dwarf_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // The history outlives a window, so a val listed by one test would otherwise still be
        // there when the next one looks at the front of the list.
        Dwarf_Dialog_Pkg::Val_History.clear();
    }
    Dwarf_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "D_warf scale")->activate();
        Gui_Test::Pump();
        // A reference is returned, so a window that did not open has to end the test here, before
        // the null pointer is dereferenced.
        if (Dwarf_Dialog() == nullptr) throw std::runtime_error("the dialog did not open: " + Status());
        Forget();
        return *Dwarf_Dialog();
    }
    // OK and Apply must agree at every call; a mismatch is reported without ending the test, and
    // the state of OK is returned.
    static bool Sensitive(Dwarf_Dialog_Record& dialog) {
        EXPECT_EQ(dialog.Ok_Button->get_sensitive(), dialog.Apply_Button->get_sensitive());
        return dialog.Ok_Button->get_sensitive();
    }
};

// The limit and a size typed, then OK pressed by its mnemonic (Alt+O) with the focus still in
// the size: the val answered is that of the typed size in the period 2 (each element the nearest
// whole number to 7 log2 of its prime), not the one of the size before.
TEST_F(Dwarf_Dialog_Window, ATypedSizeGivesItsOwnValWhenOkIsPressedByItsKey) {
    Dwarf_Dialog_Record& dialog = Click_Menu("New", "D_warf scale", Dwarf_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Type_Over(*dialog.Limit_Entry, "5"));
    ASSERT_TRUE(Type_Over(*dialog.Size_Spin, "7"));
    // No Tab or Enter comes before this key, so the typed 7 has to be taken up by the press of OK
    // itself.
    X_Input::Tap(GDK_KEY_o, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([] { return Dwarf_Dialog() == nullptr; }, 3000)) << Status();
    std::vector<std::string> answers{"5"};
    // For size 7 this gives 7, 11 (from 11.09) and 16 (from 16.25), queued after the limit 5.
    for (double prime : {2.0, 3.0, 5.0}) answers.push_back(std::to_string(std::lround(7 * std::log2(prime))));
    EXPECT_EQ(queued, answers);
    EXPECT_EQ(lines, (std::vector<std::string>{"dwarf 7 2", "show scale"}));
    X_Input::Rest_Pointer();
}

TEST_F(Dwarf_Dialog_Window, ApplyQueuesTheLimitAndTheDefaultValThenRunsDwarf) {
    Dwarf_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Dwarf Scale");
    EXPECT_EQ(dialog.Help_Subject(), "DWARF");
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2");
    EXPECT_EQ(dialog.Limit_Entry->get_text(), "29");
    EXPECT_EQ(dialog.Val_Entry->get_text(), "<12 19 28 34 42 44 49 51 54 58|");
    EXPECT_FALSE(dialog.Second_Best_Label->get_text().empty());
    EXPECT_TRUE(Sensitive(dialog));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "dwarf_dialog.png").string()));

    dialog.Apply_Button->clicked();
    std::vector<std::string> answers = {"29"};
    answers.insert(answers.end(), Default_Elements.begin(), Default_Elements.end());
    EXPECT_EQ(queued, answers);
    EXPECT_EQ(lines, (std::vector<std::string>{"dwarf 12 2", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Dwarf_Dialog_Pkg::Val_History.front(), "<12 19 28 34 42 44 49 51 54 58|");
    // Apply leaves the very same window open, where OK closes it.
    EXPECT_EQ(Dwarf_Dialog(), &dialog);
}

TEST_F(Dwarf_Dialog_Window, AValTypedWithoutBracketsIsAccepted) {
    Dwarf_Dialog_Record& dialog = Open();
    for (const char* typed : {"12,19,28,34,42,44,49,51,54,58", "12:19:28:34:42:44:49:51:54:58", "12 19 28 34 42 44 49 51 54\t58"}) {
        dialog.Val_Entry->set_text(typed);
        EXPECT_TRUE(Sensitive(dialog)) << typed;
        Forget();
        dialog.Apply_Button->clicked();
        // Eleven answers are the limit and ten elements; the check must stop the test, since
        // begin() + 1 below needs a non-empty list.
        ASSERT_EQ(queued.size(), 11u) << typed;
        EXPECT_EQ(std::vector<std::string>(queued.begin() + 1, queued.end()), Default_Elements) << typed;
    }
    // Three elements do not match the ten primes up to 29, so both buttons go insensitive.
    dialog.Val_Entry->set_text("12,19,28");
    EXPECT_FALSE(Sensitive(dialog));
}

TEST_F(Dwarf_Dialog_Window, ALimitOrPeriodThatIsNoWholeNumberEmptiesTheVal) {
    Dwarf_Dialog_Record& dialog = Open();
    // 12 is a whole number but no prime, and is refused like the others.
    for (const char* limit : {"", "0", "x", "12"}) {
        // Going back to 29 makes the buttons sensitive again, so each refusal is seen as a change
        // and not left over from the limit before.
        dialog.Limit_Entry->set_text("29");
        ASSERT_TRUE(Sensitive(dialog));
        dialog.Limit_Entry->set_text(limit);
        EXPECT_FALSE(Sensitive(dialog)) << limit;
    }
    dialog.Limit_Entry->set_text("");
    EXPECT_EQ(dialog.Val_Entry->get_text(), "");
    EXPECT_EQ(dialog.Second_Best_Label->get_text(), "");
    // A good limit is restored first, so that the val emptied next can only be due to the period
    // 3/2.
    dialog.Limit_Entry->set_text("5");
    EXPECT_EQ(dialog.Val_Entry->get_text(), "<12 19 28|");
    dialog.Octave_Entry->set_text("3/2");
    EXPECT_EQ(dialog.Val_Entry->get_text(), "");
    EXPECT_FALSE(Sensitive(dialog));
    dialog.Octave_Entry->set_text("3");
    // Twelve steps to the period 3 put the prime 2 at 12 / log2 3 = 7.57 steps, hence 8.
    EXPECT_EQ(dialog.Val_Entry->get_text().substr(0, 3), "<8 ");
}

TEST_F(Dwarf_Dialog_Window, OkWithAFailingCommandClosesAndListsNothing) {
    Make_Scale({"9/8", "2/1"});
    Dwarf_Dialog_Record& dialog = Open();
    // The limit goes first because changing it rewrites the val. Three zeros then fit the three
    // primes up to 5, so OK stays sensitive and the failure comes from the command.
    dialog.Limit_Entry->set_text("5");
    dialog.Val_Entry->set_text("<0 0 0|");
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(Dwarf_Dialog(), nullptr);
    EXPECT_TRUE(Scale_Callbacks::Command_Failed) << Status();
    // After the failure "show scale" does not follow.
    EXPECT_EQ(lines, std::vector<std::string>{"dwarf 12 2"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Dwarf_Dialog_Pkg::Val_History, "<0 0 0|"));
}

TEST_F(Dwarf_Dialog_Window, CopyValHandsTheValToTheProjectWindow) {
    Dwarf_Dialog_Record& dialog = Open();
    dialog.Copy_Val_Button->clicked();
    // The Project window opens in its val mode with the val.
    Project_Dialog_Pkg::Project_Dialog_Record* project_window = Project_Dialog_Pkg::Project_Dialog();
    ASSERT_NE(project_window, nullptr) << Status();
    EXPECT_TRUE(project_window->Val_Radio->get_active());
    EXPECT_EQ(project_window->Factor_Entry->get_text(), "<12 19 28 34 42 44 49 51 54 58|");
    // From here on the calls are recorded instead of opening the real window, which the first
    // press has already shown to work.
    std::vector<Window_Registry::Arguments>& project = Fake_Window("Project_Dialog_Pkg.Show_Val");
    dialog.Limit_Entry->set_text("5");
    dialog.Copy_Val_Button->clicked();
    EXPECT_EQ(project, std::vector<Window_Registry::Arguments>{{"<12 19 28|"}});
    // An empty or unfinished val is not handed over, so the count stays at the one call made
    // above.
    for (const char* shorter : {"", "<1"}) {
        dialog.Val_Entry->set_text(shorter);
        dialog.Copy_Val_Button->clicked();
    }
    EXPECT_EQ(project.size(), 1u);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
