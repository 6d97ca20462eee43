// The "Show Distance" dialog: its first contents on screen, the lines of OK and Apply (the degree
// as typed, the temperings line after a pitch that SHOW DISTANCE rejects too), the history that
// takes only pitches that passed, and the note label that follows the scale and the notation.
#include "dialogs/analyse/distance_dialog.hpp"
#include "dialogs/dialog_session.hpp"

namespace {

using Distance_Dialog_Pkg::Distance_Dialog;
using Distance_Dialog_Pkg::Distance_Dialog_Record;
using Lines = std::vector<std::string>;

// Pitch_History outlives the dialog, so it is emptied before each test. Building the dialog then
// fills in the defaults, and the expected lists can be written out in full.
class Distance_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Distance_Dialog_Pkg::Pitch_History.clear();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Distance_Dialog_Record& Open() { return Open_From_Menu("Analyse", "Show _distance...", Distance_Dialog); }
};

TEST_F(Distance_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Distance_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Distance");
    EXPECT_EQ(dialog.Help_Subject(), "SHOW DISTANCE");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_EQ(Combo_Texts(*dialog.Pitch_Combo), (Lines{"$0", "9/8", "6/5", "5/4", "3/2", ""}));
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "");
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 0);
    EXPECT_FALSE(dialog.Temperings_Check->get_active());
    EXPECT_EQ(dialog.Pitch_Entry->get_tooltip_text(), "Enter the pitch or interval to find the nearest scale pitches for");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "distance_dialog.png").string()));
    dialog.Pitch_Entry->set_text("typed");
    // Comparing addresses proves that no second dialog was built. The typed text shows in addition
    // that the existing one was not reset.
    EXPECT_EQ(&Open(), &dialog) << "opened again: brought to the front as it is";
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "typed");
}

TEST_F(Distance_Dialog_Window, OkAndApplySendTheirLines) {
    Distance_Dialog_Record& dialog = Open();
    struct Case {
        const char* pitch;
        const char* degree;  // typed into the spin button, not confirmed
        bool temperings;
        Lines lines;
        bool remembered;
    };
    // The pitch and the degree are passed on as typed, also when the degree is negative.
    // Temperings adds a second line that carries the pitch alone. The last row shows that an empty
    // pitch sends nothing, even with temperings ticked.
    const Case cases[] = {
        {"3/2", "0", false, {"show distance 3/2 0"}, true},
        {"3/2", "0", true, {"show distance 3/2 0", "show temperings 3/2"}, true},
        {"7/4", "2", false, {"show distance 7/4 2"}, true},
        {"7/4", "-3", true, {"show distance 7/4 -3", "show temperings 7/4"}, true},
        // A pitch that SHOW DISTANCE rejects: its temperings follow all the same; not remembered.
        {"x7", "0", true, {"show distance x7 0", "show temperings x7"}, false},
        {"", "1", true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pitch) + " " + c.degree);
        dialog.Pitch_Entry->set_text(c.pitch);
        // set_text changes only the text and does not commit it as the button's value. The row
        // with degree 2 expects "show distance 7/4 2", so Apply has to take account of text that
        // was never confirmed with Enter.
        dialog.Degree_Spin->set_text(c.degree);
        dialog.Temperings_Check->set_active(c.temperings);
        // A copy of the whole history, so that a rejected or empty pitch is shown to change
        // neither its items nor their order.
        const Hist_Combo_Pkg::History before = Distance_Dialog_Pkg::Pitch_History;
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.lines);
        if (c.remembered)
            EXPECT_TRUE(Hist_Combo_Pkg::Contains(Distance_Dialog_Pkg::Pitch_History, c.pitch));
        else
            EXPECT_EQ(Distance_Dialog_Pkg::Pitch_History, before);
    }
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Distance_Dialog_Pkg::Pitch_History, "x7"));
    // 7/4 was the last pitch that passed. The "x7" and empty rows after it have not displaced it.
    EXPECT_EQ(Distance_Dialog_Pkg::Pitch_History.front(), "7/4");
    EXPECT_EQ(Combo_Texts(*dialog.Pitch_Combo).front(), "7/4") << "the drop-down is reloaded";

    // OK with nothing to send still closes.
    dialog.Pitch_Entry->set_text("");
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Distance_Dialog(), nullptr);
}

TEST_F(Distance_Dialog_Window, APitchRememberedTwiceIsListedOnce) {
    Distance_Dialog_Record& dialog = Open();
    // Counted only after Open, because the history is empty until the dialog has put its defaults
    // in.
    const size_t defaults = Distance_Dialog_Pkg::Pitch_History.size();
    dialog.Pitch_Entry->set_text("7/4");
    dialog.Apply_Button->clicked();
    dialog.Apply_Button->clicked();
    dialog.Pitch_Entry->set_text("5/4");  // a default
    dialog.Ok_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // 7/4 was applied twice and appears once, at the front. 5/4 was already there as a default and
    // keeps its place after 6/5 when the dialog opens again, so the history has grown by one item,
    // not three.
    EXPECT_EQ(Combo_Texts(*Open().Pitch_Combo), (Lines{"7/4", "$0", "9/8", "6/5", "5/4", "3/2", ""}));
    EXPECT_EQ(Distance_Dialog_Pkg::Pitch_History.size(), defaults + 1);
}

TEST_F(Distance_Dialog_Window, TheNoteLabelFollowsTheDegreeTheScaleAndTheNotation) {
    Distance_Dialog_Record& dialog = Open();
    const std::string unison = dialog.Degree_Note->get_text();
    EXPECT_NE(unison.find("1/1"), std::string::npos) << unison;
    // Degree 0 is the unison 1/1, so degree 4 is the fourth pitch given to Make_Scale: 9/8, 5/4,
    // 4/3, 3/2.
    dialog.Degree_Spin->set_value(4);
    const std::string fifth = dialog.Degree_Note->get_text();
    EXPECT_NE(fifth.find("3/2"), std::string::npos) << fifth;
    // Another notation system: the label names it.
    const std::string system = dialog.Degree_Note->get_tooltip_text();
    Type("set notation E24");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    // The system's name stands in the tooltip, which must change as soon as the command has run.
    // The label itself keeps the pitch 3/2, since the notation changes how a degree is named and
    // not its size.
    EXPECT_NE(dialog.Degree_Note->get_tooltip_text(), system);
    EXPECT_NE(dialog.Degree_Note->get_tooltip_text().find("24"), std::string::npos) << dialog.Degree_Note->get_tooltip_text();
    EXPECT_NE(dialog.Degree_Note->get_text().find("3/2"), std::string::npos);
    // With no scale there is no degree to name, although the spin button was left at 4. The label
    // then shows the notice instead of an old pitch.
    Type("clear");
    EXPECT_EQ(dialog.Degree_Note->get_text(), "(scale is empty)");
}

}  // namespace
