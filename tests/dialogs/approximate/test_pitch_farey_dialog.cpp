// The "Farey Approximation" dialog: the lines of "C_alculate" (one table, the trailing blank of an
// empty prime limit included), the prime limit greyed while "Lo_garithmic" is checked, the history
// that takes only a pitch whose line reported nothing, the order offered again only after a
// Calculate that had a pitch, "_Get From Scale" on an exact and on a tempered scale, and the
// window as the X server shows it.
#include "dialogs/approximate/pitch_farey_dialog.hpp"
#include "dialogs/dialog_session.hpp"

namespace {

using Pitch_Farey_Dialog_Pkg::Pitch_Farey_Dialog;
using Pitch_Farey_Dialog_Pkg::Pitch_Farey_Dialog_Record;

class Pitch_Farey_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Pitch_Farey_Dialog_Pkg::Pitch_History.clear();
        Pitch_Farey_Dialog_Pkg::Last_Order = 48.0;
    }
    Pitch_Farey_Dialog_Record& Open() { return Open_From_Menu("Approximate", "_Pitch by Farey...", Pitch_Farey_Dialog); }
};

TEST_F(Pitch_Farey_Dialog_Window, CalculateSendsTheLineOfTheOptions) {
    Pitch_Farey_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Farey Approximation");
    EXPECT_EQ(dialog.Help_Subject(), "RATIO/FAREY");
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    EXPECT_EQ(dialog.Stop_Button, nullptr);
    EXPECT_EQ(dialog.Order_Spin->get_value_as_int(), 48);
    EXPECT_EQ(dialog.Prime_Entry->get_text(), "");
    EXPECT_FALSE(dialog.Logarithmic_Check->get_active());
    struct Case {
        const char* pitch;
        int order;
        const char* limit;
        bool logarithmic;
        const char* line;  // nullptr: nothing is sent
    };
    const Case cases[] = {
        {"3/2", 48, "7", false, "ratio/farey 3/2 48 7"},
        {"3/2", 48, "", false, "ratio/farey 3/2 48 "},
        {"3/2", 48, "7", true, "ratio/farey/logarithmic 3/2 48"},
        {"701.955", 1, "", true, "ratio/farey/logarithmic 701.955 1"},
        {"$0", 1000000, "11", false, "ratio/farey $0 1000000 11"},
        {"", 48, "7", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.pitch + "\" " + c.limit + (c.logarithmic ? " logarithmic" : ""));
        dialog.Pitch_Entry->set_text(c.pitch);
        dialog.Order_Spin->set_value(c.order);
        dialog.Prime_Entry->set_text(c.limit);
        dialog.Logarithmic_Check->set_active(c.logarithmic);
        EXPECT_EQ(dialog.Prime_Entry->get_sensitive(), !c.logarithmic);
        EXPECT_EQ(dialog.Prime_Label->get_sensitive(), !c.logarithmic);
        Forget();
        dialog.Calculate_Button->clicked();
        EXPECT_EQ(lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
}

TEST_F(Pitch_Farey_Dialog_Window, TheHistoryAndTheOrderFollowOnlyWhatWasCalculated) {
    Pitch_Farey_Dialog_Record& dialog = Open();
    EXPECT_EQ(Combo_Texts(*dialog.Pitch_Combo), (std::vector<std::string>{"$0", "$1", "%c", "%g", "%si", ""}));
    const Hist_Combo_Pkg::History defaults = Pitch_Farey_Dialog_Pkg::Pitch_History;
    // A pitch that the command refuses is not remembered; the order is kept all the same.
    dialog.Pitch_Entry->set_text("abc");
    dialog.Order_Spin->set_value(100);
    dialog.Calculate_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Pitch_Farey_Dialog_Pkg::Pitch_History, defaults);
    EXPECT_EQ(Pitch_Farey_Dialog_Pkg::Last_Order, 100.0);

    dialog.Pitch_Entry->set_text("5/4");
    dialog.Calculate_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Pitch_Farey_Dialog_Pkg::Pitch_History.front(), "5/4");
    EXPECT_EQ(Combo_Texts(*dialog.Pitch_Combo).front(), "5/4");

    // Without a pitch the order typed is not kept.
    dialog.Pitch_Entry->set_text("");
    dialog.Order_Spin->set_value(7);
    dialog.Calculate_Button->clicked();
    EXPECT_EQ(Pitch_Farey_Dialog_Pkg::Last_Order, 100.0);
    dialog.Prime_Entry->set_text("13");
    dialog.Logarithmic_Check->set_active(true);
    dialog.Cancel_Button->clicked();
    Pitch_Farey_Dialog_Record& again = Open();
    EXPECT_EQ(again.Order_Spin->get_value_as_int(), 100);
    EXPECT_EQ(again.Prime_Entry->get_text(), "");
    EXPECT_FALSE(again.Logarithmic_Check->get_active());
    EXPECT_TRUE(again.Prime_Entry->get_sensitive());
    EXPECT_EQ(Combo_Texts(*again.Pitch_Combo).front(), "5/4");
}

TEST_F(Pitch_Farey_Dialog_Window, GetFromScaleTakesTheLargestDenominatorOfAnExactScale) {
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    Pitch_Farey_Dialog_Record& dialog = Open();
    dialog.Get_From_Scale_Button->clicked();
    EXPECT_EQ(dialog.Order_Spin->get_value_as_int(), 8);
    // A pitch in cents has no denominator: the order stays, and nothing is said.
    Make_Scale({"9/8", "350.0", "2/1"});
    dialog.Order_Spin->set_value(30);
    dialog.Get_From_Scale_Button->clicked();
    EXPECT_EQ(dialog.Order_Spin->get_value_as_int(), 30);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "pitch_farey_dialog.png").string()));
}

}  // namespace
