// The "Find Interval Combinations" dialog: the line of each method for the given interval and
// for all pitches, the scale file quoted or left out (a quoted one run for each pitch by the
// dialog), nothing for a blank interval, the rows and
// the floats scope that follow the method, and the history across a reopening.
#include <algorithm>
#include <filesystem>

#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/combination_dialog.hpp"

namespace {

using Combination_Dialog_Pkg::Combination_Dialog;
using Combination_Dialog_Pkg::Combination_Dialog_Record;

// Fixture for the combinations dialog. Its two helpers clear the recorded lines at fixed moments,
// so a test sees only the commands its own step has sent.
class Combination_Dialog_Window : public Dialog_Session {
protected:
    Combination_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("Tools", "Find _interval combinations...")->activate();
        Gui_Test::Pump();
        // Throwing fails the test with a message instead of going on to dereference null. Forget
        // follows so that nothing recorded during the opening reaches the first comparison.
        if (Combination_Dialog() == nullptr) throw std::runtime_error("the dialog did not open");
        Forget();
        return *Combination_Dialog();
    }
    // Clears, clicks, lets pending events run and only then reads the lines. They are returned as
    // a copy, which the next call cannot change.
    std::vector<std::string> Calculate(Combination_Dialog_Record& dialog) {
        Forget();
        dialog.Calculate_Button->clicked();
        Gui_Test::Pump();
        return lines;
    }
};

TEST_F(Combination_Dialog_Window, EachMethodAndScopeComposesItsLine) {
    Combination_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Find Interval Combinations");
    EXPECT_EQ(dialog.Help_Subject(), "SHOW COMBINATION");
    EXPECT_EQ(dialog.File_Entry->get_text(), "intnam.par");
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "combination_dialog.png").string()));

    dialog.Interval_Entry->set_text("9/8");
    EXPECT_EQ(Calculate(dialog), std::vector<std::string>{"show combination 9/8 intnam.par"});
    // Clear empties the file name only: the next line still carries 9/8.
    dialog.Clear_Button->clicked();
    EXPECT_EQ(dialog.File_Entry->get_text(), "");
    EXPECT_EQ(Calculate(dialog), std::vector<std::string>{"show combination 9/8"});
    // The blank in the name forces the quotes; intnam.par above went without them.
    dialog.File_Entry->set_text("my intervals.par");
    EXPECT_EQ(Calculate(dialog), std::vector<std::string>{"show combination 9/8 \"my intervals.par\""});
    // The table below expects lines without a file, so the entry has to be empty before it starts.
    dialog.File_Entry->set_text("");

    struct Case {
        Gtk::RadioButton* method;
        Gtk::RadioButton* scope;
        const char* line;
    };
    // With all pitches, Bridge and Simpler iterate over the rational ones only, while the others
    // take the whole scale. In these lines $1 stands for the pitch of the current step and
    // replaces the typed interval.
    const Case cases[] = {
        {dialog.Simpler_Choice, dialog.Given_Interval_Choice, "show/smaller combination 9/8"},
        {dialog.Bridge_Choice, dialog.Given_Interval_Choice, "show/bridge combination 9/8"},
        {dialog.Sums_Choice, dialog.Given_Interval_Choice, "show/interval combination 9/8"},
        {dialog.Subsets_Choice, dialog.Given_Interval_Choice, "show/subset combination 9/8"},
        {dialog.Bridge_Choice, dialog.All_Pitches_Choice, "iterate/rational \"show/bridge combination $1\""},
        {dialog.Simpler_Choice, dialog.All_Pitches_Choice, "iterate/rational \"show/smaller combination $1\""},
        {dialog.Sums_Choice, dialog.All_Pitches_Choice, "iterate/scale \"show/interval combination $1\""},
        {dialog.Subsets_Choice, dialog.Floats_Choice, "iterate/floats_only \"show/subset combination $1\""},
        {dialog.Given_Choice, dialog.Floats_Choice, "iterate/floats_only \"show combination $1\""},
        {dialog.Given_Choice, dialog.All_Pitches_Choice, "iterate/scale \"show combination $1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The method goes first because it can change the scope: Bridge drops the floats choice,
        // so a scope chosen earlier might not survive.
        c.method->set_active(true);
        c.scope->set_active(true);
        EXPECT_EQ(Calculate(dialog), std::vector<std::string>{c.line});
    }
    // A name that needs no quotes fits inside the quoted line of ITERATE, so one command is still
    // enough.
    dialog.File_Entry->set_text("intnam.par");
    EXPECT_EQ(Calculate(dialog), std::vector<std::string>{"iterate/scale \"show combination $1 intnam.par\""});

    dialog.Given_Interval_Choice->set_active(true);
    dialog.Interval_Entry->set_text("  \t ");
    EXPECT_TRUE(Calculate(dialog).empty()) << "a blank interval sends nothing";
}

// ITERATE's line is quoted and cannot hold a quoted file name: with a file name that must be quoted
// the dialog runs the line for each pitch itself, and SHOW COMBINATION gets the whole name.
TEST_F(Combination_Dialog_Window, AQuotedScaleFileReachesTheCommandOfEachPitchWhole) {
    // Three pitches, of which only 701.955 is not a ratio. That gives three runs for the whole
    // scale and one for the floats.
    Make_Scale({"9/8", "701.955", "2/1"});
    std::filesystem::create_directories(work.Path() / "with blank");
    // This path needs quotes because of its slashes, the other one because of its blank as well,
    // so both reasons are covered.
    const std::string slashed = work.File("just_major.orv");
    const std::string blank = (work.Path() / "with blank" / "just major.orv").string();
    for (const std::string& path : {slashed, blank})
        std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_major.orv", path);
    Combination_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* scope;
        std::string file;
        std::size_t runs;  // 1/1's degrees 1 .. 3, or the one float
    };
    const Case cases[] = {
        {dialog.All_Pitches_Choice, slashed, 3},
        {dialog.All_Pitches_Choice, blank, 3},
        {dialog.Floats_Choice, slashed, 1},
        {dialog.Floats_Choice, blank, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + (c.scope == dialog.Floats_Choice ? " (floats)" : ""));
        c.scope->set_active(true);
        dialog.File_Entry->set_text(c.file);
        // Emptied for each row, so a message left by an earlier one cannot satisfy or spoil the
        // checks on the output.
        Window().Output_Buffer->set_text("");
        const std::vector<std::string> sent = Calculate(dialog);
        // The runs send identical text: $1 is sent as it stands and gets its pitch from the
        // iteration, not from the dialog.
        EXPECT_EQ(sent, std::vector<std::string>(c.runs, "show combination $1 \"" + c.file + "\""));
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Output();
        EXPECT_EQ(Output().find("not found"), std::string::npos) << Output();
        // Back at 0 after the runs, as the iteration must not stay active for later commands.
        EXPECT_EQ(Scale_Desktop::Iteration_Counter, 0);
    }
    // Each run is the command typed for that pitch with the file: the same output.
    dialog.Floats_Choice->set_active(true);
    dialog.File_Entry->set_text(blank);
    Window().Output_Buffer->set_text("");
    Calculate(dialog);
    const std::string from_dialog = Output();
    Window().Output_Buffer->set_text("");
    // 701.955 is the scale's one float, so the typed command must print exactly what the dialog's
    // single run did.
    Type("show combination 701.955 \"" + blank + "\"");
    EXPECT_EQ(from_dialog, Output());
    // A file that is not there fails the first run, and the runs stop.
    dialog.All_Pitches_Choice->set_active(true);
    dialog.File_Entry->set_text(work.File("none/missing.orv"));
    // Three pitches are in the scale, yet one line is recorded: the first failure ends the loop.
    EXPECT_EQ(Calculate(dialog).size(), 1u);
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
}

TEST_F(Combination_Dialog_Window, TheRowsFollowTheMethodAndScope) {
    Combination_Dialog_Record& dialog = Open();
    EXPECT_TRUE(dialog.File_Entry->is_sensitive());
    // With a scope other than the given interval the interval is not used, so its row turns grey.
    dialog.Floats_Choice->set_active(true);
    EXPECT_FALSE(dialog.Interval_Combo->is_sensitive());
    EXPECT_FALSE(dialog.Interval_Label->is_sensitive());

    // Chosen while floats is active, the harder case: the dialog has to give up that scope and go
    // back to the given interval, which is why the interval row becomes usable again.
    dialog.Bridge_Choice->set_active(true);
    EXPECT_FALSE(dialog.File_Entry->is_sensitive());
    EXPECT_FALSE(dialog.File_Label->is_sensitive());
    EXPECT_FALSE(dialog.Floats_Choice->is_sensitive());
    EXPECT_FALSE(dialog.Floats_Choice->get_active()) << "bridge intervals have no floats scope";
    EXPECT_TRUE(dialog.Interval_Combo->is_sensitive());
    EXPECT_FALSE(dialog.Interval_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).empty());
    EXPECT_EQ(dialog.Interval_Entry->get_tooltip_text(), "Enter a rational interval to show combinations of");

    // Leaving Bridge brings the floats choice back and removes the entry's icon.
    dialog.Sums_Choice->set_active(true);
    EXPECT_TRUE(dialog.Floats_Choice->is_sensitive());
    EXPECT_TRUE(dialog.Interval_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).empty());
    EXPECT_EQ(dialog.Interval_Entry->get_tooltip_text(), "Enter an interval to show sums of");

    dialog.Given_Choice->set_active(true);
    EXPECT_TRUE(dialog.File_Entry->is_sensitive());
    EXPECT_TRUE(dialog.File_Label->is_sensitive());
    EXPECT_EQ(dialog.Interval_Entry->get_tooltip_text(), "Enter an interval to show combinations of");
}

TEST_F(Combination_Dialog_Window, TheHistoryKeepsWhatPassedAcrossAReopening) {
    Type("equaltemp 12");
    // A pointer and not a reference, because it is set to the second dialog after the first is
    // destroyed.
    Combination_Dialog_Record* dialog = &Open();
    // The list before any calculation is the baseline, so the test does not depend on how many
    // defaults there are.
    const std::vector<std::string> fresh = Combo_Texts(*dialog->Interval_Combo);
    dialog->File_Entry->set_text("");
    dialog->Interval_Entry->set_text("3/2");
    Calculate(*dialog);
    ASSERT_EQ(lines, std::vector<std::string>{"show combination 3/2"});
    // An interval is remembered only if its command gave no warning. The outcome is noted here,
    // before the next command overwrites the flag, and decides what is expected after the
    // reopening.
    const bool passed = !Scale_Callbacks::Command_Warned;
    dialog->Interval_Entry->set_text("abc");
    Calculate(*dialog);
    EXPECT_TRUE(Scale_Callbacks::Command_Warned) << "a bad interval is reported";
    dialog->Close_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(Combination_Dialog(), nullptr);

    dialog = &Open();
    const std::vector<std::string> texts = Combo_Texts(*dialog->Interval_Combo);
    // If 3/2 passed, the list has grown by exactly one. A second round of defaults would make it
    // longer still.
    EXPECT_EQ(texts.size(), fresh.size() + (passed ? 1 : 0)) << "the defaults once, the passed interval kept";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "3/2"), passed ? 1 : 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "abc"), 0);
    // 11/10 is never entered in this test, so it comes from the defaults; a count of 2 would mean
    // that the reopening added them again.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "11/10"), 1);
}

}  // namespace
