// The "New Combination Product Set" window: its first state, the counts following the factors,
// the expanded set's answers and lines, the counts kept while the factors are typed, the ten
// verbs, a failing factor, too many factors for the answer queue, and Get Scale.
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/cps_dialog.hpp"

namespace {

using Cps_Dialog_Pkg::Cps_Dialog;
using Cps_Dialog_Pkg::Cps_Dialog_Record;

class Cps_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Cps_Dialog_Pkg::Factors_History.clear();
        Cps_Dialog_Pkg::Cps_Normalize = Cps_Dialog_Pkg::Cps_Delete_Unison = true;
    }
    Cps_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "_Combination Product Set")->activate();
        Gui_Test::Pump();
        if (Cps_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Cps_Dialog();
    }
    // Types the text into the factors entry one key at a time, as the user does.
    static void Type_Factors(Cps_Dialog_Record& dialog, std::string_view text) {
        for (char c : text) Gui_Test::Press_Key(*dialog.Factors_Entry, gdk_unicode_to_keyval(static_cast<guint32>(c)));
    }
    static std::pair<double, double> Range(Gtk::SpinButton& spin) {
        double lower = 0, upper = 0;
        spin.get_range(lower, upper);
        return {lower, upper};
    }
};

TEST_F(Cps_Dialog_Window, ANewWindowWaitsForFactorsWithOkAndApplyInsensitive) {
    Cps_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Combination Product Set");
    EXPECT_EQ(dialog.Help_Subject(), "CPS");
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive());
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    EXPECT_EQ(dialog.Combination_Spin->get_value_as_int(), 2);
    EXPECT_EQ(Range(*dialog.Combination_Spin), std::make_pair(1.0, 2.0));
    EXPECT_FALSE(dialog.Last_Combination_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Last_Combination_Label->get_sensitive());
    EXPECT_TRUE(dialog.Cents_Radio->get_active());
    EXPECT_TRUE(dialog.Normalize_Check->get_active());
    EXPECT_TRUE(dialog.Delete_Unison_Check->get_active());
    const std::vector<std::string> popdown = Combo_Texts(*dialog.Factors_Combo);
    ASSERT_EQ(popdown.size(), 11u);
    EXPECT_EQ(popdown.front(), "1 3 5");
    EXPECT_EQ(popdown[9], "1 3 5 7 9 11 13 15 17");
    EXPECT_EQ(popdown.back(), "");
    // A top-level window: the button row at the end of its own box.
    EXPECT_EQ(dialog.Button_Box->get_parent(), &dialog.Content());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "cps_dialog.png").string()));

    dialog.Factors_Combo->set_active(1);  // "1 3 5 7" from the popdown
    EXPECT_EQ(dialog.Factors_Entry->get_text(), "1 3 5 7");
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
    EXPECT_EQ(Range(*dialog.Combination_Spin).second, 4);
    dialog.Factors_Entry->set_text("");
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
}

TEST_F(Cps_Dialog_Window, AnExpandedSetQueuesBothCountsThenRunsItsFollowUps) {
    Cps_Dialog_Record& dialog = Open();
    dialog.Factors_Entry->set_text("1 3 5 7");
    dialog.Expanded_Radio->set_active(true);
    EXPECT_EQ(dialog.Combination_Label->get_label(), "First com_bination count:");
    EXPECT_TRUE(dialog.Last_Combination_Spin->get_sensitive());
    EXPECT_EQ(dialog.Last_Combination_Spin->get_value_as_int(), 4);
    dialog.Combination_Spin->set_value(2);
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{" 4", " 2", " 4", "1", "3", "5", "7"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"cps/expanded", "delete 0", "normalize", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    // A default of the list keeps its place; a new text goes first.
    EXPECT_EQ(Combo_Texts(*dialog.Factors_Combo)[1], "1 3 5 7");
    dialog.Factors_Entry->set_text("1 3 5 7 13");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Combo_Texts(*dialog.Factors_Combo).front(), "1 3 5 7 13");

    // The last count follows the first upwards and takes it as its lower bound.
    dialog.Last_Combination_Spin->set_value(2);
    dialog.Combination_Spin->set_value(3);
    EXPECT_EQ(dialog.Last_Combination_Spin->get_value_as_int(), 3);
    EXPECT_EQ(Range(*dialog.Last_Combination_Spin), std::make_pair(3.0, 5.0));  // five factors now

    dialog.Stellated_Radio->set_active(true);
    EXPECT_EQ(dialog.Combination_Label->get_label(), "Com_bination count:");
    EXPECT_FALSE(dialog.Last_Combination_Spin->get_sensitive());
}

// By a user's hands: five factors typed into the entry, the combination count typed over its spin
// button (its range has followed the factors), and Enter there pressing OK. The scale: the ten
// products of three of the factors, the first product taken as 1/1 once "delete 0" has removed
// the unison, reduced into the octave.
TEST_F(Cps_Dialog_Window, TypedByHandEnterInTheCountMakesTheSetOfThreeOfFive) {
    Cps_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Retype(*dialog.Factors_Entry, "1 3 5 9 11"));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Range(*dialog.Combination_Spin).second == 5; }, 2000));
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    ASSERT_TRUE(Retype(*dialog.Combination_Spin, "3"));
    ASSERT_TRUE(Enter_Until([&] { return Cps_Dialog() == nullptr; }));
    EXPECT_EQ(queued, (std::vector<std::string>{" 5", " 3", "1", "3", "5", "9", "11"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"cps", "delete 0", "normalize", "show scale"}));
    const std::vector<int64_t> factors{1, 3, 5, 9, 11};
    std::vector<int64_t> products;
    for (std::size_t i = 0; i < factors.size(); ++i)
        for (std::size_t j = i + 1; j < factors.size(); ++j)
            for (std::size_t k = j + 1; k < factors.size(); ++k) products.push_back(factors[i] * factors[j] * factors[k]);
    std::vector<std::pair<int64_t, int64_t>> tones;
    for (int64_t product : products) tones.push_back({product, products.front()});
    EXPECT_EQ(Current_Scale(), Octave_Reduced(tones));
    EXPECT_EQ(Cps_Dialog_Pkg::Factors_History.front(), "1 3 5 9 11");
    X_Input::Rest_Pointer();
}

// The first factor typed allows a count of 1 only; the count the user chose comes back with the
// second, and OK makes the hexany of four factors, not a scale of the factors themselves.
TEST_F(Cps_Dialog_Window, TypingTheFactorsKeepsTheCountsTheUserChose) {
    Cps_Dialog_Record& dialog = Open();
    Type_Factors(dialog, "1 3 5 7");
    ASSERT_EQ(dialog.Factors_Entry->get_text(), "1 3 5 7");
    EXPECT_EQ(dialog.Combination_Spin->get_value_as_int(), 2);
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{" 4", " 2", "1", "3", "5", "7"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"cps", "delete 0", "normalize", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 6) << Current_Scale();

    // The same for both counts of an expanded set, the factors typed again after a clear.
    Cps_Dialog_Record& again = Open();
    again.Expanded_Radio->set_active(true);
    Type_Factors(again, "1 3 5");
    again.Combination_Spin->set_value(2);
    again.Last_Combination_Spin->set_value(3);
    again.Factors_Entry->set_text("");
    Type_Factors(again, "1 3 5 7");
    EXPECT_EQ(again.Combination_Spin->get_value_as_int(), 2);
    EXPECT_EQ(again.Last_Combination_Spin->get_value_as_int(), 3);
    // Fewer factors than the count still lower it, as far as they must.
    again.Factors_Entry->set_text("1");
    EXPECT_EQ(again.Combination_Spin->get_value_as_int(), 1);
    EXPECT_EQ(again.Last_Combination_Spin->get_value_as_int(), 1);
}

TEST_F(Cps_Dialog_Window, EachKindAndNumberFormComposesItsVerb) {
    Cps_Dialog_Record& dialog = Open();
    dialog.Factors_Entry->set_text("1 3 5");
    dialog.Delete_Unison_Check->set_active(false);
    dialog.Normalize_Check->set_active(false);
    const std::vector<std::pair<Gtk::RadioButton*, std::string>> kinds = {
        {nullptr, "cps"},
        {dialog.Corner_Radio, "cps/corner"},
        {dialog.Expanded_Radio, "cps/expanded"},
        {dialog.Stellated_Radio, "cps/stellated"},
        {dialog.Superstellated_Radio, "cps/superstellated"}};
    for (bool linear : {false, true}) {
        (linear ? dialog.Linear_Radio : dialog.Cents_Radio)->set_active(true);
        for (const auto& [radio, verb] : kinds) {
            if (radio != nullptr) {
                radio->set_active(true);
            } else {
                // "Nor_mal CPS", the first of the kinds.
                dynamic_cast<Gtk::RadioButton*>(dialog.Corner_Radio->get_parent()->get_children().front())->set_active(true);
            }
            Forget();
            dialog.Apply_Button->clicked();
            const std::string expected = verb + (linear ? "/factor" : "");
            ASSERT_FALSE(lines.empty()) << expected;
            EXPECT_EQ(lines.front(), expected);
            EXPECT_EQ(lines.size(), 2u) << expected << ": " << Status();
            EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u) << expected;
        }
    }
}

TEST_F(Cps_Dialog_Window, AFailingFactorLeavesTheHistoryAndTheScaleAlone) {
    Make_Scale({"9/8", "2/1"});
    Cps_Dialog_Record& dialog = Open();
    dialog.Factors_Entry->set_text("1 3 x");
    dialog.Ok_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, std::vector<std::string>{"cps"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Cps_Dialog_Pkg::Factors_History, "1 3 x"));
    EXPECT_EQ(Cps_Dialog(), nullptr);
}

TEST_F(Cps_Dialog_Window, MoreFactorsThanTheAnswerQueueHoldsGiveItsErrorAndRunNothing) {
    Cps_Dialog_Record& dialog = Open();
    std::string factors;
    for (int i = 1; i <= 300; ++i) factors += std::to_string(i) + " ";
    dialog.Factors_Entry->set_text(factors);
    Forget();
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Status(), "Too many answers for one command");
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Cps_Dialog(), nullptr);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Cps_Dialog_Pkg::Factors_History, factors));
}

TEST_F(Cps_Dialog_Window, GetScaleTakesTheDegreesAfterTheUnisonAndChoosesCents) {
    Make_Scale({"5/4", "3/2", "2/1"});
    Cps_Dialog_Record& dialog = Open();
    dialog.Linear_Radio->set_active(true);
    dialog.Get_Scale_Button->clicked();
    EXPECT_EQ(dialog.Factors_Entry->get_text(), "5/4 3/2 2/1");
    EXPECT_TRUE(dialog.Cents_Radio->get_active());
    EXPECT_EQ(Range(*dialog.Combination_Spin).second, 3);
}

TEST_F(Cps_Dialog_Window, TheChecksAsLastAppliedOutliveTheWindow) {
    Cps_Dialog_Record& dialog = Open();
    dialog.Factors_Entry->set_text("1 3 5 7");
    dialog.Delete_Unison_Check->set_active(false);
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"cps", "normalize", "show scale"}));
    Cps_Dialog_Record& again = Open();
    EXPECT_FALSE(again.Delete_Unison_Check->get_active());
    EXPECT_TRUE(again.Normalize_Check->get_active());
    EXPECT_EQ(again.Factors_Entry->get_text(), "");
}

}  // namespace
