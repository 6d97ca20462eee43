// The "New Polychordal Scale" dialog: opened from File > New once however often, its first
// contents, the answers it queues and the lines it runs, the chords down held within the
// multiplicity, Get Scale, an empty chord, the multiplicity kept across windows, the history and
// the List button.
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/poly_dialog.hpp"

namespace {

using Poly_Dialog_Pkg::Poly_Dialog;
using Poly_Dialog_Pkg::Poly_Dialog_Record;

class Poly_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Poly_Dialog_Pkg::Intervals_History.clear();
        Poly_Dialog_Pkg::Callbacks::Last_Multiplicity = 3;
    }
    Poly_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "Pol_ychordal scale")->activate();
        Gui_Test::Pump();
        if (Poly_Dialog() == nullptr) throw std::runtime_error("the dialog did not open: " + Status());
        return *Poly_Dialog();
    }
    static double Upper(Gtk::SpinButton& spin) {
        double lower = 0, upper = 0;
        spin.get_range(lower, upper);
        return upper;
    }
};

TEST_F(Poly_Dialog_Window, TheMenuItemOpensItOnceWithItsFirstContents) {
    Poly_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Polychordal Scale");
    EXPECT_EQ(dialog.Help_Subject(), "POLYCHORD");
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "");
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog.Multiplicity_Spin->get_value_as_int(), 3);
    EXPECT_EQ(dialog.Chords_Down_Spin->get_value_as_int(), 0);
    EXPECT_EQ(Upper(*dialog.Chords_Down_Spin), 3);
    EXPECT_FALSE(dialog.Disjunct_Radio->get_active());
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_EQ(Poly_Dialog_Pkg::Intervals_History,
              (Hist_Combo_Pkg::History{"4/3", "500.0", "4/3 3/2", "500.0 700.0", "10:12:15", ""}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "poly_dialog.png").string()));

    dialog.Intervals_Entry->set_text("typed");
    EXPECT_EQ(&Open(), &dialog);
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "typed");
    EXPECT_NE(Status(), "Window not available");
}

TEST_F(Poly_Dialog_Window, ApplyQueuesTheFourAnswersThenRunsTheVerbAndShowScale) {
    Poly_Dialog_Record& dialog = Open();
    dialog.Intervals_Entry->set_text("6:7:8");
    dialog.Octave_Entry->set_text("");
    dialog.Multiplicity_Spin->set_value(3);
    dialog.Chords_Down_Spin->set_value(1);
    dialog.Disjunct_Radio->set_active(true);
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{"6:7:8", "", "3", "1"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"polychord/disjunct", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Poly_Dialog_Pkg::Intervals_History.front(), "6:7:8");
    EXPECT_EQ(Poly_Dialog(), &dialog);

    // Conjunct, with the octave: the plain verb.
    Forget();
    dialog.Intervals_Entry->set_text("4:5:6");
    dialog.Octave_Entry->set_text("2/1");
    dialog.Multiplicity_Spin->set_value(2);
    dialog.Chords_Down_Spin->set_value(0);
    // "Con_junct", the first of the kinds.
    dynamic_cast<Gtk::RadioButton*>(dialog.Disjunct_Radio->get_parent()->get_children().front())->set_active(true);
    EXPECT_FALSE(dialog.Disjunct_Radio->get_active());
    dialog.Ok_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{"4:5:6", "2/1", "2", "0"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"polychord", "show scale"}));
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 3/2 15/8 2/1");
    EXPECT_EQ(Poly_Dialog(), nullptr);
}

TEST_F(Poly_Dialog_Window, LoweringTheMultiplicityPullsTheChordsDownWithIt) {
    Poly_Dialog_Record& dialog = Open();
    dialog.Multiplicity_Spin->set_value(6);
    EXPECT_EQ(Upper(*dialog.Chords_Down_Spin), 6);
    dialog.Chords_Down_Spin->set_value(5);
    dialog.Multiplicity_Spin->set_value(4);
    EXPECT_EQ(dialog.Chords_Down_Spin->get_value_as_int(), 4);
    EXPECT_EQ(Upper(*dialog.Chords_Down_Spin), 4);
    dialog.Multiplicity_Spin->set_value(9);
    EXPECT_EQ(dialog.Chords_Down_Spin->get_value_as_int(), 4);
}

TEST_F(Poly_Dialog_Window, GetScaleTakesThePitchesAfterTheUnison) {
    Make_Scale({"9/8", "5/4", "3/2", "2/1"});
    Poly_Dialog_Record& dialog = Open();
    dialog.Get_Scale_Button->clicked();
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "9/8 5/4 3/2 2/1");
    // A scale too long for the entry: a box, and the entry as it was.
    Type("equaltemp 400");
    dialog.Get_Scale_Button->clicked();
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "9/8 5/4 3/2 2/1");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Poly_Dialog(), &dialog);
}

TEST_F(Poly_Dialog_Window, OkWithoutIntervalsRunsNothingAndTheAppliedMultiplicityOutlivesTheWindow) {
    Poly_Dialog_Record& dialog = Open();
    dialog.Multiplicity_Spin->set_value(7);
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(Poly_Dialog(), nullptr);
    EXPECT_EQ(Poly_Dialog_Pkg::Intervals_History.front(), "4/3");

    Poly_Dialog_Record& again = Open();
    EXPECT_EQ(again.Multiplicity_Spin->get_value_as_int(), 7);
    EXPECT_EQ(Upper(*again.Chords_Down_Spin), 7);
    EXPECT_EQ(again.Intervals_Entry->get_text(), "");
    // Typed but never applied: lost with the window.
    again.Multiplicity_Spin->set_value(9);
    again.Cancel_Button->clicked();
    EXPECT_EQ(Open().Multiplicity_Spin->get_value_as_int(), 7);
}

TEST_F(Poly_Dialog_Window, AnAppliedChordJoinsTheHistoryOnce) {
    Poly_Dialog_Record& dialog = Open();
    const Hist_Combo_Pkg::History defaults = Poly_Dialog_Pkg::Intervals_History;
    dialog.Intervals_Entry->set_text("10:12:15");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Poly_Dialog_Pkg::Intervals_History, defaults);
    dialog.Intervals_Entry->set_text("7/6 x");  // remembered before the command judges it
    dialog.Apply_Button->clicked();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Poly_Dialog_Pkg::Intervals_History.front(), "7/6 x");
    EXPECT_EQ(Poly_Dialog_Pkg::Intervals_History.size(), defaults.size() + 1);
    dialog.Cancel_Button->clicked();
    EXPECT_EQ(Combo_Texts(*Open().Intervals_Combo).front(), "7/6 x");
}

// By a user's hands through the X server: the menu clicked, the chord typed into the entry that
// has the focus, the count downwards and the multiplicity typed over their spin buttons, and
// Enter in the multiplicity, which presses OK with the counts as typed (the multiplicity's range
// for the count downwards follows the typed value). The scale: the chord 4:5:6 chained twice,
// once downwards from 1/1, each chord's top the next one's root, reduced into the octave.
TEST_F(Poly_Dialog_Window, TypedByHandEnterInTheMultiplicityPressesOkWithTheTypedCounts) {
    Poly_Dialog_Record& dialog = Click_Menu("New", "Pol_ychordal scale", Poly_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Intervals_Entry->has_focus(); }, 2000));
    ASSERT_TRUE(Retype(*dialog.Intervals_Entry, "4:5:6"));
    ASSERT_TRUE(Retype(*dialog.Chords_Down_Spin, "1"));
    ASSERT_TRUE(Retype(*dialog.Multiplicity_Spin, "2"));
    ASSERT_TRUE(Enter_Until([&] { return Poly_Dialog() == nullptr; }));
    EXPECT_EQ(queued, (std::vector<std::string>{"4:5:6", "2/1", "2", "1"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"polychord", "show scale"}));
    EXPECT_EQ(Poly_Dialog_Pkg::Callbacks::Last_Multiplicity, 2);
    // Chords from (3/2)^-1 and (3/2)^0: the tones 1, 5/4 and 3/2 of each.
    std::vector<std::pair<int64_t, int64_t>> tones;
    for (const auto& [rn, rd] : {std::pair<int64_t, int64_t>{2, 3}, {1, 1}})
        for (const auto& [cn, cd] : {std::pair<int64_t, int64_t>{1, 1}, {5, 4}, {3, 2}}) tones.push_back({rn * cn, rd * cd});
    EXPECT_EQ(Current_Scale(), Octave_Reduced(tones));
    X_Input::Rest_Pointer();
}

// The history's drop-down by a user's keys: with the focus in the chord's entry the arrow keys
// step through the remembered chords, newest first, and OK takes the one shown.
TEST_F(Poly_Dialog_Window, TheArrowKeysStepThroughTheHistoryInTheEntry) {
    Poly_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Click_Into(*dialog.Intervals_Entry));
    const std::vector<std::pair<unsigned, std::string>> steps = {
        {GDK_KEY_Down, "4/3"}, {GDK_KEY_Down, "500.0"}, {GDK_KEY_Down, "4/3 3/2"}, {GDK_KEY_Up, "500.0"}};
    for (const auto& [key, shown] : steps) {
        X_Input::Tap(key);
        EXPECT_TRUE(X_Input::Wait_Until([&] { return dialog.Intervals_Entry->get_text() == shown; }, 2000))
            << shown << ": " << dialog.Intervals_Entry->get_text();
    }
    Forget();
    X_Input::Click(*dialog.Ok_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Poly_Dialog() == nullptr; }, 5000)) << Status();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.front(), "500.0");
    X_Input::Rest_Pointer();
}

TEST_F(Poly_Dialog_Window, TheListButtonOpensTheListOfChords) {
    Poly_Dialog_Record& dialog = Open();
    Gtk::Button* list = nullptr;
    for (Gtk::Widget* widget : dialog.Intervals_Combo->get_parent()->get_children())
        if (auto* button = dynamic_cast<Gtk::Button*>(widget)) list = button;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->get_tooltip_text(), "Open list to select chord from, then double click");
    list->clicked();
    // The List of Chords opens (through the registry); the fake below takes its place.
    Gtk::Window* chord_list = nullptr;
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window->get_title() == "List of Chords") chord_list = window;
    ASSERT_NE(chord_list, nullptr);
    chord_list->close();
    std::vector<Window_Registry::Arguments>& chords = Fake_Window("Chord_Play_Dialog_Pkg");
    list->clicked();
    EXPECT_EQ(chords.size(), 1u);

    // The List of Chords hands a chord back by the registry: it replaces the text, in the open
    // window or in a new one.
    dialog.Intervals_Entry->set_text("old");
    Window_Registry::Show("Poly_Dialog_Pkg", {"4:5:6:7"});
    EXPECT_EQ(Poly_Dialog(), &dialog);
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "4:5:6:7");
    dialog.Cancel_Button->clicked();
    Window_Registry::Show("Poly_Dialog_Pkg", {"10:12:15"});
    ASSERT_NE(Poly_Dialog(), nullptr);
    EXPECT_EQ(Poly_Dialog()->Intervals_Entry->get_text(), "10:12:15");
}

}  // namespace
