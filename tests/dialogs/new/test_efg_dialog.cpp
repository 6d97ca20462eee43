// The "New Euler-Fokker Genus" window: the preview's counts, the answers of each kind, the
// follow-ups only after a genus was made, the histories (the rank-N list among the intervals),
// the TYPE line of "All _Rank-N", the 2D player, and the stored width.
#include <filesystem>
#include <fstream>

#include "dialogs/dialog_session.hpp"
#include "dialogs/new/efg_dialog.hpp"
#include "foundation/item_lists.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "support/x/x_input.hpp"

namespace {

using Efg_Dialog_Pkg::Efg_Dialog;
using Efg_Dialog_Pkg::Efg_Dialog_Record;

// Each test drives the real window through its widgets and then compares what the session
// recorded: lines holds the commands run, queued holds the answers laid ready for them.
class Efg_Dialog_Window : public Dialog_Session {
protected:
    // The stored width has to be in the settings before the window opens; the last test expects
    // the window to be at least this wide.
    std::string More_Settings() override { return "Euler_Fokker_Dialog_Size 640\n"; }
    void SetUp() override {
        Dialog_Session::SetUp();
        // The histories and the Normalize flag belong to the package, not to the window, so they
        // would carry over from one test to the next. An emptied interval or multiplicity list
        // gets its defaults again when the window opens, which the list test relies on.
        for (Hist_Combo_Pkg::History* list : {&Efg_Dialog_Pkg::Efg_Intervals_History, &Efg_Dialog_Pkg::Efg_Multiplicity_History,
                                              &Efg_Dialog_Pkg::Efg_Bound_History, &Efg_Dialog_Pkg::Efg_Octave_History})
            list->clear();
        Efg_Dialog_Pkg::Efg_Normalize = false;
    }
    Efg_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "Euler-_Fokker genus")->activate();
        Gui_Test::Pump();
        // Throwing ends the test with the status text as its reason, where going on would
        // dereference a null window. The returned reference is good only until the window closes.
        if (Efg_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Efg_Dialog();
    }
    // The preview follows each entry, so between these calls it may see counts that disagree;
    // check it only after all three are set. In the corner kind the second entry is the product
    // bound instead of the multiplicities.
    static void Fill(Efg_Dialog_Record& dialog, const char* intervals, const char* second, const char* octave) {
        dialog.Intervals_Entry->set_text(intervals);
        dialog.Second_Entry->set_text(second);
        dialog.Octave_Entry->set_text(octave);
    }
    // The data lines of the shipped list, in the file's order.
    static std::vector<std::string> Rank_N_Lines() {
        // Read from the source tree, independently of the copy in the test's home. A file that
        // does not open gives an empty list, which the caller's minimum size catches.
        std::ifstream file(ORVEL_SOURCE_DIR "/data/rankntemp.par");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (!line.empty() && line.front() != '!') lines.push_back(line);
        return lines;
    }
};

TEST_F(Efg_Dialog_Window, ThePreviewCountsTonesAndDegree) {
    Efg_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Euler-Fokker Genus");
    EXPECT_EQ(dialog.Help_Subject(), "EULERFOKKER");
    EXPECT_EQ(dialog.Tones_Label->get_text(), "Number of tones:");
    EXPECT_EQ(dialog.Degree_Label->get_text(), "Degree of genus:");
    EXPECT_EQ(dialog.Second_Label->get_label(), "M_ultiplicities:");
    EXPECT_EQ(dialog.Octave_Hint_Label->get_text(), "empty = none");
    // With nothing typed there is no genus to make, so every button that would use one starts
    // disabled.
    for (Gtk::Widget* button : {dialog.Ok_Button, dialog.Apply_Button, dialog.Lattice_Button, dialog.Play_2D_Button})
        EXPECT_FALSE(button->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "efg_dialog.png").string()));

    Fill(dialog, "3 5 7", "1 2 2", "");
    // Each interval occurs 0 up to its multiplicity times, which gives (1+1)(2+1)(2+1) = 18
    // products. The unison is not counted, so 17 remain; the degree is the sum 1 + 2 + 2 = 5.
    EXPECT_EQ(dialog.Tones_Label->get_text(), "Number of tones: 17");
    EXPECT_EQ(dialog.Degree_Label->get_text(), "Degree of genus: 5");
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
    EXPECT_TRUE(dialog.Play_2D_Button->get_sensitive());
    dialog.Normalize_Check->set_active(true);
    // Normalize with an empty octave takes the first interval as formal octave, and that adds one
    // tone: 17 + 1 = 18. A typed octave adds one in the same way, as checked below.
    EXPECT_EQ(dialog.Tones_Label->get_text(), "Number of tones: 18");
    EXPECT_EQ(dialog.Octave_Hint_Label->get_text(), "empty = first interval is formal octave");
    dialog.Normalize_Check->set_active(false);
    dialog.Octave_Entry->set_text("2/1");
    EXPECT_EQ(dialog.Tones_Label->get_text(), "Number of tones: 18");

    // No tones: red, and Apply stays.
    Fill(dialog, "3", "0", "");
    // Multiplicity 0 leaves only the unison: (0+1) - 1 = 0.
    EXPECT_EQ(dialog.Tones_Label->get_text(), "Number of tones: 0");
    EXPECT_EQ(dialog.Tones_Label->get_name(), "red_text");
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    // The number of items agrees here, two and two, but "x" is not a multiplicity, so both counts
    // fall to 0 instead of going blank.
    Fill(dialog, "3 5", "2 x", "");
    EXPECT_EQ(dialog.Tones_Label->get_text(), "Number of tones: 0");
    EXPECT_EQ(dialog.Degree_Label->get_text(), "Degree of genus: 0");
    // A monzo is one item; a comment is none; the counts must agree.
    Fill(dialog, "|0 1 0> 5 (two intervals)", "2 2", "");
    // Two intervals of multiplicity 2 give 3 * 3 - 1 = 8, and the red name of the earlier zero
    // must be gone again.
    EXPECT_EQ(dialog.Tones_Label->get_text(), "Number of tones: 8");
    EXPECT_EQ(dialog.Tones_Label->get_name(), "");
    // Three intervals against two multiplicities: no number is shown at all, unlike the red 0
    // above, and Apply is disabled.
    Fill(dialog, "3 5 7", "2 2", "");
    EXPECT_EQ(dialog.Tones_Label->get_text(), "Number of tones:");
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    // The formal octave is a single interval, so two of them disable Apply even though the other
    // entries agree.
    Fill(dialog, "3 5", "2 2", "2/1 3/1");
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
}

TEST_F(Efg_Dialog_Window, ApplyQueuesEachIntervalWithItsMultiplicityThenNormalizes) {
    Efg_Dialog_Record& dialog = Open();
    Fill(dialog, "3 5 7", "1 2 2", "");
    dialog.Normalize_Check->set_active(true);
    Forget();
    dialog.Apply_Button->clicked();
    // The answers are in the order in which the command asks: the number of intervals with a
    // leading blank, then each interval followed by its own multiplicity, and the formal octave
    // last, empty if none was typed.
    EXPECT_EQ(queued, (std::vector<std::string>{" 3", "3", "1", "5", "2", "7", "2", ""}));
    // With no octave typed, the normalize line names the first interval, 3. It runs between the
    // genus and the display, so that the scale shown is already normalized.
    EXPECT_EQ(lines, (std::vector<std::string>{"eulerfokker", "normalize 3", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    // A default of the list keeps its place.
    EXPECT_EQ(Efg_Dialog_Pkg::Efg_Intervals_History.front(), "3 5");
    EXPECT_TRUE(Efg_Dialog_Pkg::Efg_Normalize);

    Fill(dialog, "3 7", "2 2", "9/4");
    dialog.Triangle_Radio->set_active(true);
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "3", "2", "7", "2", "9/4"}));
    // Normalize is still ticked from the first round. Since an octave was typed this time, the
    // line carries %n in place of the first interval.
    EXPECT_EQ(lines, (std::vector<std::string>{"eulerfokker/triangle", "normalize %n", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    // "3 7" is not among the defaults, so it goes to the front, unlike "3 5 7" before.
    EXPECT_EQ(Efg_Dialog_Pkg::Efg_Intervals_History.front(), "3 7");
    EXPECT_EQ(Efg_Dialog_Pkg::Efg_Octave_History.front(), "9/4");
}

TEST_F(Efg_Dialog_Window, TheCornerKindTakesOneBoundIntoItsOwnHistory) {
    Efg_Dialog_Record& dialog = Open();
    Fill(dialog, "3 5", "2 2", "");
    dialog.Corner_Radio->set_active(true);
    // Changing to the corner kind empties the second entry, because multiplicities make no sense
    // as a bound; Apply therefore waits until a bound is typed.
    EXPECT_EQ(dialog.Second_Entry->get_text(), "");
    EXPECT_EQ(dialog.Second_Label->get_label(), "Product _upper bound:");
    EXPECT_FALSE(dialog.Tones_Label->get_sensitive());
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    dialog.Second_Entry->set_text("200");
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
    EXPECT_FALSE(dialog.Degree_Label->get_sensitive());
    // A copy, not a reference: it is compared after Apply to show that the bound did not slip into
    // the multiplicities.
    const Hist_Combo_Pkg::History multiplicities = Efg_Dialog_Pkg::Efg_Multiplicity_History;
    Forget();
    dialog.Apply_Button->clicked();
    // One bound serves all intervals, so the intervals follow each other without multiplicities
    // between them, then come 200 and the empty octave.
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "3", "5", "200", ""}));
    EXPECT_EQ(lines, (std::vector<std::string>{"eulerfokker/corner", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Efg_Dialog_Pkg::Efg_Bound_History.front(), "200");
    EXPECT_EQ(Efg_Dialog_Pkg::Efg_Multiplicity_History, multiplicities);
    // Back to the normal kind: the text stays.
    dialog.Normal_Radio->set_active(true);
    EXPECT_EQ(dialog.Second_Entry->get_text(), "200");
    EXPECT_EQ(dialog.Second_Label->get_label(), "M_ultiplicities:");
}

TEST_F(Efg_Dialog_Window, AFailingGenusLeavesTheScaleAndTheHistories) {
    Make_Scale({"9/8", "3/2"});
    Efg_Dialog_Record& dialog = Open();
    // The counts agree, so Apply is enabled, and it is the command itself that refuses -4.
    Fill(dialog, "3 5", "1 -4", "");
    dialog.Normalize_Check->set_active(true);
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    // Normalize is ticked, yet neither its line nor "show scale" follows: after a failure they
    // would act on the old scale.
    EXPECT_EQ(lines, std::vector<std::string>{"eulerfokker"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 3/2");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Efg_Dialog_Pkg::Efg_Multiplicity_History, "1 -4"));
    // Nothing may stay deferred either, or a follow-up could still run later on.
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
}

// An interval the genus cannot read ("zz" of "3 zz"), Normalize ticked and Apply clicked through
// the X server: the refused factor fails the command at once, so that the multiplicity queued
// after it is not read as the factor asked again and nothing is left to ask the user; no
// "normalize 3", no history entry, the scale as it was.
TEST_F(Efg_Dialog_Window, AnIntervalThatDoesNotReadFailsTheGenusWithoutFollowUp) {
    Make_Scale({"9/8", "3/2"});
    Efg_Dialog_Record& dialog = Open();
    Fill(dialog, "3 zz", "1 1", "");
    // Real clicks need a window that is already drawn, since they go to a place on the screen.
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    X_Input::Click(*dialog.Normalize_Check);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Normalize_Check->get_active(); }, 2000));
    bool asked = false;
    // Must be set before the click on Apply. Should the genus ask after all, Stop is pressed for
    // the user, so that the test can go on and report the question.
    When_Asked([this, &asked] {
        asked = true;
        g_signal_emit_by_name(Window().Tool_Stop->gobj(), "clicked");
    });
    X_Input::Click(*dialog.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 5000));
    Gui_Test::Pump();
    // The answers were all queued, those after "zz" included; the checks below show that none of
    // them was taken in its place.
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "3", "1", "zz", "1", ""}));
    EXPECT_EQ(lines, std::vector<std::string>{"eulerfokker"});
    EXPECT_FALSE(asked) << "the genus asked the user for the rest";
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Status(), "Illegal parameter");
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_TRUE(Window().Tool_Stop->get_sensitive());
    EXPECT_TRUE(Window().Menu_Bar->get_sensitive()) << "the main window waits for nothing";
    EXPECT_EQ(Current_Scale(), "1/1 9/8 3/2");
    EXPECT_TRUE(Efg_Dialog_Pkg::Efg_Intervals_History.empty() ||
                !Hist_Combo_Pkg::Contains(Efg_Dialog_Pkg::Efg_Intervals_History, "3 zz"));
    X_Input::Rest_Pointer();
}

TEST_F(Efg_Dialog_Window, TheIntervalListOffersEveryRankNLineAndEachMakesAGenus) {
    Efg_Dialog_Record& dialog = Open();
    const std::vector<std::string> rank_n = Rank_N_Lines();
    ASSERT_GE(rank_n.size(), 24u);
    std::vector<std::string> expected = {"3 5", "3 5 7", "3 5 7 11", "3 5 7 11 13"};
    expected.insert(expected.end(), rank_n.begin(), rank_n.end());
    // The order is fixed: the four defaults, the lines of the rank-N file as they stand, and an
    // empty entry at the end.
    expected.push_back("");
    EXPECT_EQ(Combo_Texts(*dialog.Intervals_Combo), expected);
    EXPECT_EQ(Combo_Texts(*dialog.Second_Combo),
              (std::vector<std::string>{"2 2", "2 3", "3 2", "3 3", "1 2 2", "2 2 2", "3 3 3", ""}));
    for (const std::string& line : rank_n) {
        dialog.Intervals_Entry->set_text(line);
        std::string ones;
        // One multiplicity for each item as the library counts them, so that comments in a line do
        // not upset the agreement of the counts.
        for (int i = 0; i < Item_Lists::Count_Items(line); ++i) ones += "1 ";
        dialog.Second_Entry->set_text(ones);
        ASSERT_TRUE(dialog.Apply_Button->get_sensitive()) << line;
        dialog.Apply_Button->clicked();
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << line << ": " << Status();
        // With all multiplicities 1, n intervals give 2^n products. The unison is not part of the
        // length, hence the + 1: three intervals give length 7, and 7 + 1 = 1 << 3.
        EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()) + 1, 1 << Item_Lists::Count_Items(line)) << line;
    }
}

TEST_F(Efg_Dialog_Window, AllRankNTypesTheQuotedListEvenWithABlankInTheHomePath) {
    const std::filesystem::path blank_home = work.Path() / "my home";
    std::filesystem::create_directories(blank_home);
    std::filesystem::copy_file(home.Path() / "rankntemp.par", blank_home / "rankntemp.par");
    for (const std::filesystem::path& directory : {home.Path(), blank_home}) {
        // The home is taken from the environment by Initialize, so the variable is set first and
        // the window is opened only after both.
        setenv("ORVEL_HOME", directory.c_str(), 1);
        Scale_Home::Initialize();
        Efg_Dialog_Record& dialog = Open();
        Forget();
        dialog.Rank_N_Button->clicked();
        const std::string path = (directory / "rankntemp.par").string();
        // Without the quotes the blank in "my home" would split the path into two arguments.
        EXPECT_EQ(lines, std::vector<std::string>{"type \"" + path + "\""});
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        // A text from inside the file shows that it was really typed out, not just that the
        // command was accepted.
        EXPECT_NE(Output().find("(Marvel) 225/224"), std::string::npos);
        // The window has to go before the next round, which opens it again under the other home.
        dialog.Cancel_Button->clicked();
        Gui_Test::Pump();
    }
}

TEST_F(Efg_Dialog_Window, TwoDPlayOpensThePlayerOnTheFirstTwoIntervals) {
    std::vector<Window_Registry::Arguments>& player = Fake_Window("Lat_Play_Dialog_Pkg");
    Efg_Dialog_Record& dialog = Open();
    Fill(dialog, "3 5", "2 2", "");
    dialog.Play_2D_Button->clicked();
    EXPECT_EQ(player, (std::vector<Window_Registry::Arguments>{{"3/1", "5/1"}}));
    Fill(dialog, "3", "2", "");
    dialog.Play_2D_Button->clicked();
    ASSERT_EQ(player.size(), 2u);
    // The player takes two intervals, so with only one typed the unison fills the second place.
    EXPECT_EQ(player[1], (Window_Registry::Arguments{"3/1", "1/1"}));
    Forget();
    dialog.Lattice_Button->clicked();
    // The lattice button makes the genus and shows it before it asks for the lattice.
    EXPECT_EQ(lines, (std::vector<std::string>{"eulerfokker", "show scale", "lattice 3"}));
}

TEST_F(Efg_Dialog_Window, TheWidthIsStoredWhenTheWindowGoes) {
    Efg_Dialog_Record& dialog = Open();
    Gui_Test::Pump();
    // At least, not exactly: the contents may need more room than the stored width.
    EXPECT_GE(dialog.get_allocated_width(), 640);
    // Read before Cancel, because the window cannot be asked once it is closed. The default -1
    // below could not pass for a width.
    const int width = dialog.get_allocated_width();
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Orvel_Ini::Get_Integer(Efg_Dialog_Pkg::Size_Key, -1), width);
}

}  // namespace
