// The "Show Temperings" dialog: its first contents on screen, the line of each unit with and
// without sums (typed intervals or a scale memory), the intervals list shared with Show Beats
// (each default once, texts remembered here offered there and the other way round), the Clear
// button, the sums option kept for the next window and the intervals of a scale memory.
#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/tempering_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Tempering_Dialog_Pkg::Tempering_Dialog;
using Tempering_Dialog_Pkg::Tempering_Dialog_Record;
using Lines = std::vector<std::string>;

class Tempering_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Beats_Dialog_Pkg::Intervals_History.clear();
        Beats_Dialog_Pkg::Beat_History.clear();
        Tempering_Dialog_Pkg::Show_Sums = false;
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Tempering_Dialog_Record& Open() { return Open_From_Menu("Analyse", "Show te_mperings...", Tempering_Dialog); }
    Beats_Dialog_Pkg::Beats_Dialog_Record& Open_Beats() {
        return Open_From_Menu("Analyse", "Show _beats...", Beats_Dialog_Pkg::Beats_Dialog);
    }
};

TEST_F(Tempering_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Tempering_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Temperings");
    EXPECT_EQ(dialog.Help_Subject(), "SHOW TEMPERINGS");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Cents_Radio->get_active());
    EXPECT_FALSE(dialog.Sums_Check->get_active());
    EXPECT_FALSE(dialog.From_Scale_Check->get_active());
    EXPECT_FALSE(dialog.Scale_Spin->get_sensitive());
    EXPECT_EQ(Combo_Texts(*dialog.Intervals_Combo), (Lines{"2:3", "4:5", "4:5:6", "6:8:9", "10:12:15", ""}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "tempering_dialog.png").string()));
}

TEST_F(Tempering_Dialog_Window, EachUnitSendsItsLine) {
    Tempering_Dialog_Record& dialog = Open();
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 2);
    struct Case {
        Gtk::RadioButton* unit;
        bool sums;
        bool from_scale;
        const char* intervals;
        const char* line;  // nullptr: none
    };
    const Case cases[] = {
        {dialog.Cents_Radio, false, false, "4:5:6", "show temperings 4:5:6"},
        {dialog.Comma_Radio, false, false, "4:5:6", "show/commaparts temperings 4:5:6"},
        {dialog.Units_Radio, false, false, "3/2 5/4", "show/units temperings 3/2 5/4"},
        {dialog.Cents_Radio, true, false, "4:5", "show/total temperings 4:5"},
        {dialog.Comma_Radio, true, false, "4:5", "show/total/commaparts temperings 4:5"},
        {dialog.Units_Radio, true, true, "", "show/total/units/scale temperings 2"},
        {dialog.Cents_Radio, false, true, "", "show/scale temperings 2"},
        {dialog.Comma_Radio, false, false, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit->get_label()) + (c.sums ? " sums '" : " '") + c.intervals + "'");
        c.unit->set_active(true);
        dialog.Sums_Check->set_active(c.sums);
        dialog.From_Scale_Check->set_active(c.from_scale);
        // With the scale on, the entry shows the memory's pitches and is not read.
        dialog.Intervals_Entry->set_text(c.intervals);
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.line == nullptr ? Lines{} : Lines{c.line});
    }
}

TEST_F(Tempering_Dialog_Window, TheIntervalsListIsShowBeatsOneWithEachDefaultOnce) {
    // Show Beats built first: its defaults lowest.
    Open_Beats().Cancel_Button->clicked();
    Tempering_Dialog_Record& dialog = Open();
    const Lines both{"2:3", "4:5", "3/2", "5/4", "6/5", "4:5:6", "6:8:9", "10:12:15", ""};
    EXPECT_EQ(Combo_Texts(*dialog.Intervals_Combo), both);
    // Remembered here when the line passed; a scale number never.
    dialog.Intervals_Entry->set_text("7:9");
    dialog.Apply_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    dialog.Intervals_Entry->set_text("x/y");
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    dialog.From_Scale_Check->set_active(true);
    dialog.Ok_Button->clicked();
    EXPECT_EQ(Beats_Dialog_Pkg::Intervals_History.size(), both.size() + 1);
    // ... and offered by Show Beats, which adds nothing twice.
    Beats_Dialog_Pkg::Beats_Dialog_Record& beats = Open_Beats();
    Lines offered = both;
    offered.insert(offered.begin(), "7:9");
    EXPECT_EQ(Combo_Texts(*beats.Intervals_Combo), offered);
    // What Show Beats remembers, offered here.
    beats.Intervals_Entry->set_text("8:10:11");
    beats.Ok_Button->clicked();
    EXPECT_EQ(Combo_Texts(*Open().Intervals_Combo).front(), "8:10:11");
}

TEST_F(Tempering_Dialog_Window, ClearEmptiesTheEntryOnly) {
    Tempering_Dialog_Record& dialog = Open();
    const Hist_Combo_Pkg::History before = Beats_Dialog_Pkg::Intervals_History;
    dialog.Intervals_Entry->set_text("4:5:6:7");
    dialog.Clear_Button->clicked();
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "");
    EXPECT_TRUE(dialog.Intervals_Entry->has_focus());
    EXPECT_EQ(Beats_Dialog_Pkg::Intervals_History, before);
}

TEST_F(Tempering_Dialog_Window, TheSumsOptionComesBackTheUnitDoesNot) {
    Tempering_Dialog_Record& dialog = Open();
    dialog.Sums_Check->set_active(true);
    dialog.Units_Radio->set_active(true);
    dialog.Intervals_Entry->set_text("4:5");
    dialog.Ok_Button->clicked();
    Tempering_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Sums_Check->get_active());
    EXPECT_TRUE(again.Cents_Radio->get_active());
    // OK with nothing to send keeps the option as it was.
    again.Sums_Check->set_active(false);
    again.Intervals_Entry->set_text("");
    again.Ok_Button->clicked();
    EXPECT_TRUE(Open().Sums_Check->get_active());
}

TEST_F(Tempering_Dialog_Window, TheIntervalsOfAScaleMemoryFollowTheScaleWhileTheCheckIsOn) {
    Tempering_Dialog_Record& dialog = Open();
    dialog.Intervals_Entry->set_text("typed");
    dialog.From_Scale_Check->set_active(true);
    EXPECT_TRUE(dialog.Scale_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Intervals_Box->get_sensitive());
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "") << "memory 1 is empty";
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 0);
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // A long scale comes whole: no pitch cut short at a fixed length.
    Type("equaltemp 60");
    const std::string long_text = dialog.Intervals_Entry->get_text();
    EXPECT_GT(long_text.size(), 256u);
    EXPECT_TRUE(long_text.starts_with("20.0 40.0 60.0 ")) << long_text;
    EXPECT_TRUE(long_text.ends_with(" 1140.0 1160.0 1180.0 2/1")) << long_text;
    Make_Scale({"6/5", "3/2", "2/1"});
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "6/5 3/2 2/1");
    dialog.From_Scale_Check->set_active(false);
    EXPECT_TRUE(dialog.Intervals_Box->get_sensitive());
    EXPECT_TRUE(dialog.Intervals_Entry->has_focus());
    Make_Scale({"9/8", "2/1"});
    EXPECT_EQ(dialog.Intervals_Entry->get_text(), "6/5 3/2 2/1") << "the scale off: the entry stays";
}

}  // namespace
