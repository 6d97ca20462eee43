// The "Show Chord on Fretboard" dialog: its first contents on screen, the line and the two
// queued answers of each kind, the tuning's comment left out of its answer, a notation system of
// division 1 refused in red with OK and Apply grey, the tonic and its list after a change of the
// scale, answers of a command that refused an empty scale dropped, what a change of kind does, the
// histories (shared with Show Locations), what the next dialog starts from, and the string
// tunings file: its reading rules, every shipped tuning accepted by FRETBOARD, and the built-in
// tuning alone without the file.
#include <filesystem>

#include "dialogs/analyse/fretboard_dialog.hpp"
#include "dialogs/analyse/location_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "gui/scale_spin.hpp"
#include "orvel_build_paths.h"

namespace {

using Fretboard_Dialog_Pkg::Fretboard_Dialog;
using Fretboard_Dialog_Pkg::Fretboard_Dialog_Record;
using Lines = std::vector<std::string>;

class Fretboard_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Fretboard_Dialog_Pkg::Interval_History.clear();
        Fretboard_Dialog_Pkg::Tonic_History.clear();
        Fretboard_Dialog_Pkg::Tuning_History.clear();
        Fretboard_Dialog_Pkg::Last_Kind = 1;
        Fretboard_Dialog_Pkg::Show_Note_Names = false;
        Location_Dialog_Pkg::Interval_History.clear();
        Location_Dialog_Pkg::Mode_History.clear();
        Location_Dialog_Pkg::Class_History.clear();
        Type("equaltemp 12");
        ASSERT_FALSE(Scale_Callbacks::Command_Warned) << Status();
        Forget();
    }
    Fretboard_Dialog_Record& Open() { return Open_From_Menu("Analyse", "Show _fretboard...", Fretboard_Dialog); }
    // The lines of one Apply (the answers it queued in Queued).
    Lines Apply(Fretboard_Dialog_Record& dialog) {
        Forget();
        dialog.Apply_Button->clicked();
        Gui_Test::Pump();
        return lines;
    }
    static Lines Shipped_Tunings() { return Fretboard_Dialog_Pkg::Read_Tunings(ORVEL_SOURCE_DIR "/data/fretstr.par"); }
};

TEST_F(Fretboard_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Fretboard_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Chord on Fretboard");
    EXPECT_EQ(dialog.Help_Subject(), "FRETBOARD");
    EXPECT_TRUE(dialog.Apply_Button->has_default());
    EXPECT_TRUE(dialog.Intervals_Radio->get_active());
    EXPECT_EQ(dialog.Entry_Label->get_label(), "_Intervals:");
    EXPECT_EQ(dialog.Parameter_Entry->get_text(), "");
    EXPECT_EQ(Combo_Texts(*dialog.Parameter_Combo), (Lines{"4:5:6", "400.0 700.0", "10:12:15", "300.0 700.0", "20:25:30:36", ""}));
    EXPECT_FALSE(dialog.List_Button->get_sensitive());
    EXPECT_FALSE(dialog.Scale_Spin->get_sensitive());
    EXPECT_EQ(dialog.Tonic_Entry->get_text(), "0");
    EXPECT_EQ(dialog.Tuning_Entry->get_text(), "E A D G B E");
    Lines tunings = Shipped_Tunings();
    ASSERT_GE(tunings.size(), 16u);
    EXPECT_EQ(tunings.front(), "E A D G B E (standard guitar)");
    tunings.push_back("");
    EXPECT_EQ(Combo_Texts(*dialog.Tuning_Combo), tunings);
    EXPECT_FALSE(dialog.Names_Check->get_active());
    EXPECT_EQ(dialog.Status_Label->get_text(), "Current tolerance: 0.33333, max. difference = 16.667 cents");
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Status_Label));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "fretboard_dialog.png").string()));
}

TEST_F(Fretboard_Dialog_Window, EachKindSendsItsLineAfterTheTwoAnswers) {
    Fretboard_Dialog_Record& dialog = Open();
    Type("copy 0 3");
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 3);
    struct Case {
        Gtk::RadioButton* kind;
        bool names;
        const char* text;  // nullptr: the scale memory's pitches
        const char* tonic;
        const char* tuning;
        const char* line;  // nullptr: none
        Lines answers;
    };
    const Case cases[] = {
        {dialog.Intervals_Radio, false, "4:5:6", "0", "E A D G B E (standard guitar)", "fretboard 4:5:6", {"0", "E A D G B E "}},
        {dialog.Intervals_Radio, true, "4:5:6", "2", "D A D G B E", "fretboard/notation 4:5:6", {"2", "D A D G B E"}},
        {dialog.Chord_Radio, false, "Major triad", "0", "E A D G (bass, four strings)", "fretboard/chord Major triad",
         {"0", "E A D G "}},
        {dialog.Chord_Radio, true, "Major triad", "0", "G D A E", "fretboard/chord/notation Major triad", {"0", "G D A E"}},
        {dialog.Mode_Radio, false, "2 2 1 2 2 2 1", "0", "E A D G B E", "fretboard/mode 2 2 1 2 2 2 1", {"0", "E A D G B E"}},
        {dialog.Mode_Radio, true, "2 2 1 2 2 2 1", "0", "E A D G B E", "fretboard/mode/notation 2 2 1 2 2 2 1",
         {"0", "E A D G B E"}},
        // Two blanks before the number without names.
        {dialog.Scale_Radio, false, nullptr, "0", "E A D G B E", "fretboard/scale  3", {"0", "E A D G B E"}},
        {dialog.Scale_Radio, true, nullptr, "0", "E A D G B E", "fretboard/scale/notation  3", {"0", "E A D G B E"}},
        // A tuning that is all comment: an empty answer, the command's own strings.
        {dialog.Intervals_Radio, false, "5/4", "0", "(mine)", "fretboard 5/4", {"0", ""}},
        {dialog.Intervals_Radio, false, "", "0", "E A D G B E", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->get_label()) + (c.names ? " names '" : " '") + (c.text ? c.text : "memory 3") + "'");
        c.kind->set_active(true);
        dialog.Names_Check->set_active(c.names);
        if (c.text != nullptr) dialog.Parameter_Entry->set_text(c.text);
        dialog.Tonic_Entry->set_text(c.tonic);
        dialog.Tuning_Entry->set_text(c.tuning);
        EXPECT_EQ(Apply(dialog), c.line == nullptr ? Lines{} : Lines{c.line});
        EXPECT_EQ(queued, c.answers);
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
        EXPECT_EQ(Fretboard_Dialog_Pkg::Show_Note_Names, c.names);
    }
}

TEST_F(Fretboard_Dialog_Window, ANotationSystemWithoutEqualStepsIsRefused) {
    Fretboard_Dialog_Record& dialog = Open();
    Type("set notation JI");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(dialog.Status_Label->get_text(), "Current notation system JI not usable");
    EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Status_Label));
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive());
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    // An empty scale leaves the buttons as they are.
    Type("clear");
    EXPECT_EQ(dialog.Status_Label->get_text(), "Current tolerance: 0.33333 (scale is empty)");
    EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Status_Label));
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    Type("equaltemp 12");
    Type("set notation E12");
    EXPECT_EQ(dialog.Status_Label->get_text(), "Current tolerance: 0.33333, max. difference = 16.667 cents");
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Status_Label));
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
}

TEST_F(Fretboard_Dialog_Window, AfterAScaleChangeTheTonicIsZeroWithTheDegreesNames) {
    Fretboard_Dialog_Record& dialog = Open();
    dialog.Tonic_Entry->set_text("E");
    Type("equaltemp 12");
    EXPECT_EQ(dialog.Tonic_Entry->get_text(), "0");
    EXPECT_EQ(Combo_Texts(*dialog.Tonic_Combo),
              (Lines{"0", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B", ""}));
    // Five tones of which two share a name.
    Make_Scale({"9/8", "5/4", "81/64", "3/2", "2/1"});
    EXPECT_EQ(Combo_Texts(*dialog.Tonic_Combo), (Lines{"0", "C", "D", "E", "G", ""}));
}

TEST_F(Fretboard_Dialog_Window, AnswersThatAnEmptyScaleLeftAreDropped) {
    Fretboard_Dialog_Record& dialog = Open();
    Type("clear");
    EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Status_Label));
    dialog.Parameter_Entry->set_text("4:5:6");
    EXPECT_EQ(Apply(dialog), Lines{"fretboard 4:5:6"});
    EXPECT_EQ(queued, (Lines{"0", "E A D G B E"}));
    EXPECT_EQ(Status(), "Scale is empty");
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    // Not remembered; the tuning is, whatever the outcome.
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Fretboard_Dialog_Pkg::Interval_History, "4:5:6:7"));
    dialog.Parameter_Entry->set_text("4:5:6:7");
    dialog.Tuning_Entry->set_text("C G D A");
    Apply(dialog);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Fretboard_Dialog_Pkg::Interval_History, "4:5:6:7"));
    EXPECT_EQ(Fretboard_Dialog_Pkg::Tuning_History.front(), "C G D A");
    // The next command's questions are the user's.
    Type("equaltemp 12");
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
}

TEST_F(Fretboard_Dialog_Window, AChangeOfKindSetsLabelListAndEntry) {
    Fretboard_Dialog_Record& dialog = Open();
    Location_Dialog_Pkg::Mode_History = {"2 2 1 2 2 2 1", ""};
    struct Case {
        Gtk::RadioButton* kind;
        const char* label;
        const Hist_Combo_Pkg::History* list;
    };
    const Case cases[] = {
        {dialog.Chord_Radio, "Chord _name:", &Fretboard_Dialog_Pkg::Interval_History},
        {dialog.Mode_Radio, "Steps or mode _name:", &Location_Dialog_Pkg::Mode_History},
        {dialog.Scale_Radio, "_Intervals:", &Location_Dialog_Pkg::Mode_History},
        {dialog.Intervals_Radio, "_Intervals:", &Fretboard_Dialog_Pkg::Interval_History},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->get_label());
        dialog.Parameter_Entry->set_text("typed");
        c.kind->set_active(true);
        EXPECT_EQ(dialog.Entry_Label->get_label(), c.label);
        EXPECT_EQ(Combo_Texts(*dialog.Parameter_Combo), *c.list);
        const bool scale = c.kind == dialog.Scale_Radio;
        EXPECT_EQ(dialog.Parameter_Combo->get_sensitive(), !scale);
        EXPECT_EQ(dialog.Scale_Spin->get_sensitive(), scale);
        EXPECT_EQ(dialog.List_Button->get_sensitive(), c.kind == dialog.Chord_Radio);
        // Memory 1 is empty.
        EXPECT_EQ(dialog.Parameter_Entry->get_text(), "");
    }
    // The scale-number kind shows the memory's pitches; an empty memory sends nothing.
    // The spin button is the window's focus widget (whether the window itself has the server's
    // focus depends on what else runs on the server).
    dialog.Scale_Radio->set_active(true);
    EXPECT_TRUE(Scale_Spin_Pkg::Get_Spin_Button(*dialog.Scale_Spin).is_focus());
    EXPECT_EQ(Apply(dialog), Lines{});
    Make_Scale({"6/5", "3/2", "2/1"});
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 0);
    EXPECT_EQ(dialog.Parameter_Entry->get_text(), "6/5 3/2 2/1");
    EXPECT_EQ(Apply(dialog), Lines{"fretboard/scale  0"});
}

TEST_F(Fretboard_Dialog_Window, HistoriesAreSharedWithShowLocations) {
    // A text remembered in Show Locations is offered here.
    Location_Dialog_Pkg::Location_Dialog_Record& locations =
        Open_From_Menu("Analyse", "Show _locations...", Location_Dialog_Pkg::Location_Dialog);
    locations.Entry->set_text("6:7:8");
    locations.Ok_Button->clicked();
    Gui_Test::Pump();
    Fretboard_Dialog_Record& dialog = Open();
    // Below the defaults, which a new dialog puts at the front.
    EXPECT_EQ(Combo_Texts(*dialog.Parameter_Combo),
              (Lines{"4:5:6", "400.0 700.0", "10:12:15", "300.0 700.0", "20:25:30:36", "6:7:8", ""}));
    // A mode remembered here is offered there.
    dialog.Mode_Radio->set_active(true);
    dialog.Parameter_Entry->set_text("2 2 3 2 3");
    Apply(dialog);
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Location_Dialog_Pkg::Mode_History.front(), "2 2 3 2 3");
    dialog.Cancel_Button->clicked();
    Location_Dialog_Pkg::Location_Dialog_Record& again =
        Open_From_Menu("Analyse", "Show _locations...", Location_Dialog_Pkg::Location_Dialog);
    again.Mode_Radio->set_active(true);
    EXPECT_EQ(Combo_Texts(*again.Combo), (Lines{"2 2 3 2 3", ""}));
}

TEST_F(Fretboard_Dialog_Window, TheNextDialogStartsFromTheLastKindSentAndTheNamesCheck) {
    Fretboard_Dialog_Record& dialog = Open();
    dialog.Chord_Radio->set_active(true);
    dialog.Names_Check->set_active(true);
    dialog.Ok_Button->clicked();  // nothing sent: the check is kept, the kind is not
    Gui_Test::Pump();
    Fretboard_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Intervals_Radio->get_active());
    EXPECT_TRUE(again.Names_Check->get_active());
    again.Mode_Radio->set_active(true);
    again.Parameter_Entry->set_text("2 2 1 2 2 2 1");
    again.Ok_Button->clicked();
    Gui_Test::Pump();
    Fretboard_Dialog_Record& third = Open();
    EXPECT_TRUE(third.Mode_Radio->get_active());
    EXPECT_EQ(third.Entry_Label->get_label(), "Steps or mode _name:");
    EXPECT_EQ(third.Parameter_Entry->get_text(), "");
    EXPECT_EQ(third.Tonic_Entry->get_text(), "0");
    EXPECT_EQ(third.Tuning_Entry->get_text(), "E A D G B E");
}

TEST_F(Fretboard_Dialog_Window, EveryShippedTuningIsAcceptedInTwelveTones) {
    Fretboard_Dialog_Record& dialog = Open();
    dialog.Parameter_Entry->set_text("4:5:6");
    for (const std::string& tuning : Shipped_Tunings()) {
        SCOPED_TRACE(tuning);
        EXPECT_NE(tuning.find(" ("), std::string::npos) << "a comment in parentheses";
        dialog.Tuning_Entry->set_text(tuning);
        EXPECT_EQ(Apply(dialog), Lines{"fretboard 4:5:6"});
        EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
        EXPECT_NE(Output().find("Fretboard positions of"), std::string::npos);
    }
}

TEST_F(Fretboard_Dialog_Window, WithoutTheFileOnlyTheBuiltInTuningIsOffered) {
    std::filesystem::remove(home.File("fretstr.par"));
    Fretboard_Dialog_Record& dialog = Open();
    EXPECT_EQ(Combo_Texts(*dialog.Tuning_Combo), (Lines{"E A D G B E (standard guitar)", ""}));
}

TEST_F(Fretboard_Dialog_Window, TheFilesTuningsAreItsLinesInPiecesOfAtMost128Characters) {
    const std::string long_line = std::string(100, 'A') + " " + std::string(100, 'B');
    home.Write("fretstr.par", "! a comment\r\n\r\nC G D A (mine)\r\n!\n" + long_line + "\n D G\n");
    EXPECT_EQ(Fretboard_Dialog_Pkg::Read_Tunings(home.File("fretstr.par")),
              (Lines{"C G D A (mine)", long_line.substr(0, 128), long_line.substr(128), " D G"}));
    Fretboard_Dialog_Record& dialog = Open();
    EXPECT_EQ(Combo_Texts(*dialog.Tuning_Combo), (Lines{"C G D A (mine)", long_line.substr(0, 128), long_line.substr(128), " D G", ""}));
    EXPECT_EQ(Fretboard_Dialog_Pkg::Read_Tunings(home.File("missing.par")), Lines{});
}

// A tunings file of many lines: the list takes the first Max_File_Items tunings, each once, in the
// file's order (every line inserted one by one, each searched for in the list, froze the window
// for minutes on 50,000 lines). The window opens from its menu item as the other tests of this
// window open it: late in the whole program's run, clicks on the main window's menu bar no longer
// open its menus (the toolkit reports events for a widget that is not realized), so the Series
// window's test, which runs early, is the one that opens its window by clicks.
TEST_F(Fretboard_Dialog_Window, AFileOfManyTuningsGivesTheFirstOfThemEachOnce) {
    const int lines = 1500;
    std::string text = "! many tunings\n";
    for (int i = 0; i < lines; ++i) text += "C G D A (" + std::to_string(i % 1200) + ")\n";
    home.Write("fretstr.par", text);
    Fretboard_Dialog_Record& dialog = Open();
    Lines expected;
    for (std::size_t i = 0; i < Hist_Combo_Pkg::Max_File_Items; ++i) expected.push_back("C G D A (" + std::to_string(i) + ")");
    expected.emplace_back();
    EXPECT_EQ(Combo_Texts(*dialog.Tuning_Combo), expected);
}

TEST_F(Fretboard_Dialog_Window, SetModeSelectsTheModeKindWithTheTextAndFocusesTheEntry) {
    Window_Registry::Show("Fretboard_Dialog_Pkg.Set_Mode", {"Major"});
    Gui_Test::Pump();
    EXPECT_EQ(Fretboard_Dialog(), nullptr);
    Fretboard_Dialog_Record& dialog = Open();
    dialog.Chord_Radio->set_active(true);
    Window_Registry::Show("Fretboard_Dialog_Pkg.Set_Mode", {"Major"});
    Gui_Test::Pump();
    EXPECT_TRUE(dialog.Mode_Radio->get_active());
    EXPECT_EQ(dialog.Parameter_Entry->get_text(), "Major");
    EXPECT_EQ(dialog.get_focus(), dialog.Parameter_Entry);
    EXPECT_EQ(Apply(dialog), Lines{"fretboard/mode Major"});
}

TEST_F(Fretboard_Dialog_Window, SetChordSelectsTheChordNameKindWithTheName) {
    Window_Registry::Show("Fretboard_Dialog_Pkg.Set_Chord", {"Major triad"});
    Gui_Test::Pump();
    EXPECT_EQ(Fretboard_Dialog(), nullptr);
    Fretboard_Dialog_Record& dialog = Open();
    dialog.Mode_Radio->set_active(true);
    Window_Registry::Show("Fretboard_Dialog_Pkg.Set_Chord", {"Major triad"});
    Gui_Test::Pump();
    EXPECT_TRUE(dialog.Chord_Radio->get_active());
    EXPECT_EQ(dialog.Parameter_Entry->get_text(), "Major triad");
    EXPECT_EQ(Apply(dialog), Lines{"fretboard/chord Major triad"});
}

}  // namespace
