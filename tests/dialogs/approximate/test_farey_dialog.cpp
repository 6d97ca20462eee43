// The "Farey" dialog: the line of each method (one table) with the sensitivities it leaves, the
// prime limit that counts only as a whole number other than 1, OK that closes the window before
// its line runs, the order kept for the next window, the preset of the New Differentially
// Coherent Scale window, "_Get From Scale", and the window as the X server shows it.
#include "dialogs/approximate/farey_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/diff_coh_dialog.hpp"
#include "gui/globals.hpp"

namespace {

using Farey_Dialog_Pkg::Farey_Dialog;
using Farey_Dialog_Pkg::Farey_Dialog_Record;

// Checks the command lines that the dialog builds from its method, order, prime limit and base,
// and how other windows and the scale preset those inputs. The fixture starts from order 48 and a
// seven-note exact scale, because the sent commands work on the current scale and the order is
// remembered outside the window. Tests set widgets, click Apply or OK, then compare the recorded
// lines.
class Farey_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // The last order outlives a window, so without this reset an order of 60 or 1000000 used
        // by one test would become the starting order of the next.
        Farey_Dialog_Pkg::Last_Order = 48.0;
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Farey_Dialog_Record& Open() { return Open_From_Menu("Approximate", "_Farey approximation...", Farey_Dialog); }
};

TEST_F(Farey_Dialog_Window, EachMethodSendsItsLine) {
    Farey_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Farey");
    EXPECT_EQ(dialog.Help_Subject(), "FAREY");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Difference_Radio->get_active());
    EXPECT_EQ(dialog.Order_Spin->get_value_as_int(), 48);
    EXPECT_EQ(dialog.Prime_Entry->get_text(), "");
    EXPECT_EQ(dialog.Base_Entry->get_text(), "2/1");
    EXPECT_FALSE(dialog.Base_Combo->get_sensitive());
    EXPECT_FALSE(dialog.Base_Label->get_sensitive());
    struct Case {
        Gtk::RadioButton* method;
        bool floats;
        int order;
        const char* limit;
        const char* base;
        const char* line;
        bool limit_sensitive;  // the prime limit, its label and "_Floats only"
        bool base_sensitive;
    };
    // The prime limit reaches the line only for the difference and beats methods, and the base
    // only for the logarithmic one, whatever text the other field still holds. So limit 7 with
    // base 3/1 gives "farey/logarithmic 12 3/1". An empty base leaves a trailing blank, while an
    // empty or ignored limit leaves none.
    const Case cases[] = {
        {dialog.Difference_Radio, false, 48, "", "2/1", "farey 48", true, false},
        {dialog.Difference_Radio, false, 48, "7", "2/1", "farey 48 7", true, false},
        {dialog.Difference_Radio, false, 48, "1", "2/1", "farey 48", true, false},
        {dialog.Difference_Radio, false, 48, "x7", "2/1", "farey 48", true, false},
        {dialog.Difference_Radio, false, 48, " 7 ", "2/1", "farey 48 7", true, false},
        // A negative limit stays apart from the order, for the command to refuse.
        {dialog.Difference_Radio, false, 48, "-7", "2/1", "farey 48 -7", true, false},
        {dialog.Difference_Radio, true, 48, "5", "2/1", "farey/floats_only 48 5", true, false},
        {dialog.Beats_Radio, true, 48, "", "2/1", "farey/beats/floats_only 48", true, false},
        {dialog.Logarithmic_Radio, true, 12, "7", "3/1", "farey/logarithmic 12 3/1", false, true},
        {dialog.Logarithmic_Radio, false, 12, "7", "", "farey/logarithmic 12 ", false, true},
        {dialog.Least_Squares_Radio, true, 48, "7", "2/1", "farey/leastsquare 48", false, false},
        {dialog.Minimax_Radio, false, 48, "7", "2/1", "farey/minimax 48", false, false},
        {dialog.Find_Key_Radio, false, 31, "7", "2/1", "farey/find_key 31", false, false},
        {dialog.Beats_Radio, false, 48, "7", "2/1", "farey/beats 48 7", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method->get_label()) + " " + c.line);
        // Apply runs the command on the current scale and may change it, so the scale is rebuilt
        // for each row.
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
        // Ticked before the method is chosen, because choosing a method without a prime limit has
        // to clear it. A radio button that is already active sends no signal when activated again,
        // so a row that expects the clearing should follow a row with another method.
        dialog.Floats_Check->set_active(c.floats);
        c.method->set_active(true);
        dialog.Order_Spin->set_value(c.order);
        dialog.Prime_Entry->set_text(c.limit);
        dialog.Base_Entry->set_text(c.base);
        EXPECT_EQ(dialog.Floats_Check->get_sensitive(), c.limit_sensitive);
        EXPECT_EQ(dialog.Prime_Combo->get_sensitive(), c.limit_sensitive);
        EXPECT_EQ(dialog.Prime_Label->get_sensitive(), c.limit_sensitive);
        if (!c.limit_sensitive) {
            EXPECT_FALSE(dialog.Floats_Check->get_active()) << "the method clears it";
        }
        EXPECT_EQ(dialog.Base_Combo->get_sensitive(), c.base_sensitive);
        EXPECT_EQ(dialog.Base_Label->get_sensitive(), c.base_sensitive);
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        // The order is stored by methods of both kinds, with or without a prime limit.
        EXPECT_EQ(Farey_Dialog_Pkg::Last_Order, c.order);
    }
    // The same window object is still registered after the whole table, so none of the Apply
    // clicks closed and reopened it.
    EXPECT_EQ(Farey_Dialog(), &dialog) << "Apply keeps the window";
}

TEST_F(Farey_Dialog_Window, OkClosesTheWindowBeforeItsLineRuns) {
    Farey_Dialog_Record& dialog = Open();
    dialog.Order_Spin->set_value(60);
    // The refresh after the command (it changed the scale) sees the window hidden already.
    std::vector<bool> visible;
    // The routine runs as part of the refresh that follows a command, which makes it a probe of
    // the window's state at that moment. The pointer is tested first because the window may
    // already be gone by then.
    Globals::Register_Update_Routine("Approx_Et_Dialog_Pkg.Callbacks.Update", [&visible](bool, bool) {
        visible.push_back(Farey_Dialog() != nullptr && Farey_Dialog()->get_visible());
    });
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"farey 60"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // One entry means one refresh, and false means the window was no longer visible when it came.
    EXPECT_EQ(visible, std::vector<bool>{false});
    EXPECT_EQ(Farey_Dialog(), nullptr);
    Farey_Dialog_Record& again = Open();
    // The order comes back because it was stored outside the closed window.
    EXPECT_EQ(again.Order_Spin->get_value_as_int(), 60) << "the order of that command";
    EXPECT_TRUE(again.Difference_Radio->get_active());
}

TEST_F(Farey_Dialog_Window, TheDifferentiallyCoherentScaleWindowOpensItWithItsPreset) {
    // The preset must hold both for a newly built window and for one already open with other
    // settings. The second pass selects the logarithmic method and limit 7 first, so values that
    // were merely left alone would fail the checks below.
    for (const bool open_before : {false, true}) {
        SCOPED_TRACE(open_before ? "open before" : "closed before");
        if (open_before) {
            Farey_Dialog_Record& dialog = Open();
            dialog.Logarithmic_Radio->set_active(true);
            dialog.Prime_Entry->set_text("7");
        }
        Main_Window_Pkg::Find_Menu_Item("New", "Differentially c_oherent scale")->activate();
        Gui_Test::Pump();
        ASSERT_NE(Diff_Coh_Dialog_Pkg::Diff_Coh_Dialog(), nullptr);
        Diff_Coh_Dialog_Pkg::Diff_Coh_Dialog()->Farey_Button->clicked();
        ASSERT_NE(Farey_Dialog(), nullptr);
        // Fetched again through the accessor, since in the first pass no Farey window existed
        // before the click.
        Farey_Dialog_Record& dialog = *Farey_Dialog();
        EXPECT_TRUE(dialog.Difference_Radio->get_active());
        EXPECT_EQ(dialog.Order_Spin->get_value_as_int(), 1000000);
        EXPECT_EQ(dialog.Prime_Entry->get_text(), "");
        EXPECT_TRUE(dialog.Prime_Combo->get_sensitive());
        EXPECT_FALSE(dialog.Base_Combo->get_sensitive());
        // Drops what was recorded while the windows were opened, leaving only the line from Apply
        // to compare.
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, std::vector<std::string>{"farey 1000000"});
        // Both windows are closed so that the next pass starts without a leftover one.
        Window_Registry::Close_All();
        Gui_Test::Pump();
    }
}

TEST_F(Farey_Dialog_Window, GetFromScaleTakesTheLargestDenominatorOfAnExactScale) {
    Farey_Dialog_Record& dialog = Open();
    dialog.Get_From_Scale_Button->clicked();
    // The denominators of the fixture's scale are 8, 4, 3, 2, 3, 8 and 1, so the order goes from
    // 48 to 8.
    EXPECT_EQ(dialog.Order_Spin->get_value_as_int(), 8);
    EXPECT_TRUE(dialog.Order_Spin->has_focus());
    Make_Scale({"9/8", "350.0", "2/1"});
    // 30 differs from both the initial 48 and the 8 just taken, so an unchanged 30 shows that the
    // button wrote nothing.
    dialog.Order_Spin->set_value(30);
    dialog.Get_From_Scale_Button->clicked();
    EXPECT_EQ(dialog.Order_Spin->get_value_as_int(), 30) << "a pitch in cents leaves the order";
    // The pitch without a denominator is passed over silently, with no message box.
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "farey_dialog.png").string()));
}

}  // namespace
