// The "New JI Hobbit Scale" dialog: the val it works out and its history, OK and Apply following
// the val's count, the answers and lines of a command, and a failing command that neither sorts
// nor changes the scale.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/dialog_session.hpp"
#include "dialogs/new/hobbit_dialog.hpp"

namespace {

using Hobbit_Dialog_Pkg::Hobbit_Dialog;
using Hobbit_Dialog_Pkg::Hobbit_Dialog_Record;

class Hobbit_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Hobbit_Dialog_Pkg::Val_History.clear();
        Hobbit_Dialog_Pkg::Sort_Afterwards = false;
    }
    Hobbit_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "Ho_bbit scale")->activate();
        Gui_Test::Pump();
        if (Hobbit_Dialog() == nullptr) throw std::runtime_error("the dialog did not open: " + Status());
        return *Hobbit_Dialog();
    }
    // The dialog at limit 5, size 12, octave 2/1.
    Hobbit_Dialog_Record& Open_At_Limit_5() {
        Hobbit_Dialog_Record& dialog = Open();
        dialog.Octave_Entry->set_text("2/1");
        dialog.Limit_Entry->set_text("5");
        Forget();
        return dialog;
    }
    static bool Sensitive(Hobbit_Dialog_Record& dialog) {
        EXPECT_EQ(dialog.Ok_Button->get_sensitive(), dialog.Apply_Button->get_sensitive());
        return dialog.Ok_Button->get_sensitive();
    }
};

TEST_F(Hobbit_Dialog_Window, ItOpensWithThePatentValOfTheDefaultLimit) {
    Hobbit_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New JI Hobbit Scale");
    EXPECT_EQ(dialog.Help_Subject(), "HOBBIT");
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog.Limit_Entry->get_text(), "29");
    EXPECT_EQ(dialog.Val_Entry->get_text(), "<12 19 28 34 42 44 49 51 54 58|");
    EXPECT_EQ(dialog.Second_Best_Label->get_name(), "acci");
    EXPECT_TRUE(Sensitive(dialog));
    EXPECT_FALSE(dialog.Full_Norm_Radio->get_active());
    EXPECT_FALSE(dialog.Sort_Check->get_active());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "hobbit_dialog.png").string()));

    // A new size: a new val, and its second-best elements offered in the history.
    dialog.Size_Spin->set_value(19);
    EXPECT_EQ(dialog.Val_Entry->get_text().substr(0, 10), "<19 30 44 ");
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Hobbit_Dialog_Pkg::Val_History, dialog.Second_Best_Label->get_text().raw()));
}

TEST_F(Hobbit_Dialog_Window, ApplyQueuesTheLimitAndTheElementsThenRunsHobbit) {
    Hobbit_Dialog_Record& dialog = Open_At_Limit_5();
    EXPECT_EQ(dialog.Val_Entry->get_text(), "<12 19 28|");
    EXPECT_EQ(dialog.Second_Best_Label->get_text(), "<12 20 27|");
    EXPECT_EQ(Hobbit_Dialog_Pkg::Val_History, (Hist_Combo_Pkg::History{"<12 20 27|", ""}));
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{"5", "12", "19", "28"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"hobbit 12 2/1", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Hobbit_Dialog_Pkg::Val_History.front(), "<12 19 28|");

    // The full norm, sorted afterwards; OK closes the window before the command runs.
    dialog.Full_Norm_Radio->set_active(true);
    dialog.Sort_Check->set_active(true);
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"hobbit/full 12 2/1", "sort", "show scale"}));
    EXPECT_EQ(Hobbit_Dialog(), nullptr);
    EXPECT_TRUE(Hobbit_Dialog_Pkg::Sort_Afterwards);
    EXPECT_TRUE(Open().Sort_Check->get_active());
    // A change of the octave or the limit empties the history: its vals no longer fit.
    Hobbit_Dialog()->Limit_Entry->set_text("7");
    EXPECT_EQ(Hobbit_Dialog_Pkg::Val_History, (Hist_Combo_Pkg::History{"<12 20 27 33|", ""}));
}

// The limit and a size typed, then OK pressed by its mnemonic (Alt+O) with the focus still in
// the size: the val that answers the command is the patent val of the typed size (each element
// the nearest whole number to size times log2 of its prime), not the one of the size before.
TEST_F(Hobbit_Dialog_Window, ATypedSizeGivesItsOwnValWhenOkIsPressedByItsKey) {
    Hobbit_Dialog_Record& dialog = Click_Menu("New", "Ho_bbit scale", Hobbit_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Type_Over(*dialog.Limit_Entry, "5"));
    ASSERT_TRUE(Type_Over(*dialog.Size_Spin, "7"));
    X_Input::Tap(GDK_KEY_o, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([] { return Hobbit_Dialog() == nullptr; }, 3000)) << Status();
    std::vector<std::string> answers{"5"};
    for (double prime : {2.0, 3.0, 5.0}) answers.push_back(std::to_string(std::lround(7 * std::log2(prime))));
    EXPECT_EQ(queued, answers);
    EXPECT_EQ(lines, (std::vector<std::string>{"hobbit 7 2/1", "show scale"}));
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7) << Status();
    X_Input::Rest_Pointer();
}

// Sizes 11 and 13 with the start's limit 29, typed and OK pressed by its mnemonic: the hobbit of
// the ten primes' patent val comes at once (the whole box of some 3 * 10**9 points took minutes),
// every degree an exact ratio that the val maps onto it (worked out here from its factors).
TEST_F(Hobbit_Dialog_Window, SizesElevenAndThirteenOfThe29LimitComeAtOnce) {
    for (const int32_t n : {11, 13}) {
        Forget();
        Hobbit_Dialog_Record& dialog = Click_Menu("New", "Ho_bbit scale", Hobbit_Dialog);
        ASSERT_TRUE(Ready_For_Hands(dialog));
        ASSERT_EQ(dialog.Limit_Entry->get_text(), "29");
        ASSERT_TRUE(Type_Over(*dialog.Size_Spin, std::to_string(n)));
        X_Input::Tap(GDK_KEY_o, {GDK_KEY_Alt_L});
        ASSERT_TRUE(X_Input::Wait_Until([] { return Hobbit_Dialog() == nullptr; }, 3000)) << Status();
        ASSERT_TRUE(X_Input::Wait_Until([n] { return Scale_Desktop::Current_Length() == n; }, 3000)) << Status();
        EXPECT_EQ(lines, (std::vector<std::string>{"hobbit " + std::to_string(n) + " 2/1", "show scale"}));
        const int32_t primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
        for (int32_t d = 1; d < n; ++d) {
            const Pitches::Pitch p = Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), d);
            ASSERT_TRUE(p.Is_Rational()) << n << " " << d;
            int64_t num = p.Exact().Numerator, den = p.Exact().Denominator, steps = 0;
            for (const int32_t prime : primes) {
                const int64_t v = std::lround(n * std::log2(static_cast<double>(prime)));
                for (; num % prime == 0; num /= prime) steps += v;
                for (; den % prime == 0; den /= prime) steps -= v;
            }
            EXPECT_EQ(num * den, 1) << n << " " << d;
            EXPECT_EQ(steps, d) << n << " " << d;
        }
    }
    X_Input::Rest_Pointer();
}

TEST_F(Hobbit_Dialog_Window, OkAndApplyFollowTheValsCount) {
    Hobbit_Dialog_Record& dialog = Open_At_Limit_5();
    dialog.Val_Entry->set_text("<12 19|");
    EXPECT_FALSE(Sensitive(dialog));
    dialog.Val_Entry->set_text("<12 19 27|");
    EXPECT_TRUE(Sensitive(dialog));
    dialog.Val_Entry->set_text("12, 19: 28");
    EXPECT_TRUE(Sensitive(dialog));
    // A limit that is no prime, no number or empty.
    for (const char* limit : {"10", "x", "", "0"}) {
        dialog.Limit_Entry->set_text("5");
        EXPECT_TRUE(Sensitive(dialog)) << limit;
        dialog.Limit_Entry->set_text(limit);
        EXPECT_FALSE(Sensitive(dialog)) << limit;
    }
    EXPECT_EQ(dialog.Val_Entry->get_text(), "");
    EXPECT_EQ(dialog.Second_Best_Label->get_text(), "");
    dialog.Limit_Entry->set_text("5");
    dialog.Octave_Entry->set_text("abc");
    EXPECT_EQ(dialog.Val_Entry->get_text(), "");
    EXPECT_FALSE(Sensitive(dialog));
}

TEST_F(Hobbit_Dialog_Window, AFailingCommandIsNotSortedAndLeavesTheScale) {
    Make_Scale({"9/8", "5/4", "2/1"});
    Hobbit_Dialog_Record& dialog = Open_At_Limit_5();
    dialog.Octave_Entry->set_text("abc");
    dialog.Val_Entry->set_text("<12 19 28|");
    dialog.Sort_Check->set_active(true);
    ASSERT_TRUE(Sensitive(dialog));
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"hobbit 12 abc"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 2/1");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Hobbit_Dialog_Pkg::Val_History, "<12 19 28|"));
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
}

}  // namespace
