// The Stern-Brocot and superparticular approximation dialog: the lines of "C_alculate" in both
// modes (one table), the pitches that send nothing and say nothing (a pitch memory that does not
// exist among them), the parents check that a pitch in cents clears for this and the next window,
// the change of mode that replaces the window, the pitch handed to the convergents window, and the
// window as the X server shows it.
#include "dialogs/approximate/stern_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/conv_dialog.hpp"

namespace {

using Stern_Dialog_Pkg::Stern_Dialog;
using Stern_Dialog_Pkg::Stern_Dialog_Record;

class Stern_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Stern_Dialog_Pkg::Show_Parents = false;
    }
    Stern_Dialog_Record& Open_Stern() { return Open_From_Menu("Approximate", "Pitch by _Stern-Brocot...", Stern_Dialog); }
    Stern_Dialog_Record& Open_Super() { return Open_From_Menu("Approximate", "Pitch by s_uperparticular...", Stern_Dialog); }
};

TEST_F(Stern_Dialog_Window, CalculateSendsTheLinesOfEachMode) {
    struct Case {
        bool stern;
        const char* pitch;
        bool limited;  // "Show _by prime limit" (superparticular mode)
        bool parents;  // the parents check before Calculate
        std::vector<std::string> lines;
        bool parents_after;
    };
    const Case cases[] = {
        {true, "3/2", false, false, {"ratio/stern 3/2"}, false},
        {true, "3/2", false, true, {"ratio/stern 3/2", "ratio/parents/children 3/2"}, true},
        // Cents: the parents check is cleared and only the first line goes.
        {true, "701.955", false, true, {"ratio/stern 701.955"}, false},
        {true, "$1", false, true, {"ratio/stern $1", "ratio/parents/children $1"}, true},
        {false, "7/5", true, false, {"ratio/super/limited 7/5"}, false},
        {false, "7/5", false, false, {"ratio/super 7/5"}, false},
        {false, "9/8", false, true, {"ratio/super 9/8", "ratio/parents/children 9/8"}, true},
        // Nothing is sent and nothing said: no pitch, no pitch parameter, a pitch memory beyond
        // Pitches_Count; the check stays as it was.
        {true, "", false, true, {}, true},
        {true, "abc", false, true, {}, true},
        {true, "$99", false, true, {}, true},
        {false, "$99", true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stern ? "Stern-Brocot" : "superparticular") + " \"" + c.pitch + "\"");
        Stern_Dialog_Record& dialog = c.stern ? Open_Stern() : Open_Super();
        EXPECT_EQ(dialog.Limit_Check == nullptr, c.stern);
        if (dialog.Limit_Check != nullptr) dialog.Limit_Check->set_active(c.limited);
        dialog.Parents_Check->set_active(c.parents);
        dialog.Pitch_Entry->set_text(c.pitch);
        const std::string output = Output();
        Forget();
        dialog.Calculate_Button->clicked();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(dialog.Parents_Check->get_active(), c.parents_after);
        if (c.lines.empty()) {
            EXPECT_EQ(Output(), output) << "nothing is reported";
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(Stern_Dialog_Pkg::Show_Parents, c.parents_after);
        }
    }
}

TEST_F(Stern_Dialog_Window, TheOtherModeReplacesTheWindowAndTheParentsCheckOutlivesIt) {
    Stern_Dialog_Record& stern = Open_Stern();
    EXPECT_EQ(stern.get_title(), "Stern-Brocot Approximation");
    EXPECT_EQ(stern.Help_Subject(), "RATIO/STERN");
    EXPECT_TRUE(stern.Calculate_Button->has_default());
    ASSERT_NE(stern.Stop_Button, nullptr);
    EXPECT_EQ(stern.Stop_Button->get_tooltip_text(), "Stop displaying more results");
    EXPECT_NE(stern.Convergents_Button, nullptr);
    EXPECT_FALSE(stern.Parents_Check->get_active());
    stern.Pitch_Entry->set_text("3/2");
    stern.Parents_Check->set_active(true);
    stern.Calculate_Button->clicked();
    // The same mode presents the window as it is.
    EXPECT_EQ(&Open_Stern(), &stern);
    EXPECT_EQ(stern.Pitch_Entry->get_text(), "3/2");

    Stern_Dialog_Record& super = Open_Super();
    EXPECT_EQ(super.get_title(), "Superparticular Pitch Approximation");
    EXPECT_EQ(super.Help_Subject(), "RATIO/SUPER");
    EXPECT_EQ(super.Pitch_Entry->get_text(), "") << "the Stern-Brocot window's pitch is lost";
    ASSERT_NE(super.Limit_Check, nullptr);
    EXPECT_FALSE(super.Limit_Check->get_active());
    EXPECT_EQ(super.Convergents_Button, nullptr);
    EXPECT_TRUE(super.Parents_Check->get_active()) << "the last Calculate's check";
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        EXPECT_FALSE(window->get_visible() && window->get_title() == "Stern-Brocot Approximation") << "the old window is gone";

    // A pitch in cents clears the check for the next window too.
    super.Pitch_Entry->set_text("701.955");
    super.Calculate_Button->clicked();
    super.Cancel_Button->clicked();
    EXPECT_EQ(Stern_Dialog(), nullptr);
    EXPECT_FALSE(Open_Stern().Parents_Check->get_active());
    EXPECT_TRUE(Stern_Dialog_Pkg::Stern_Mode);
}

TEST_F(Stern_Dialog_Window, ConvergentsHandsThePitchToTheConvergentsWindow) {
    Stern_Dialog_Record& dialog = Open_Stern();
    // The Show Convergents window takes the pitch, in cents as "Li_near value as cents".
    dialog.Pitch_Entry->set_text("702.0");
    dialog.Convergents_Button->clicked();
    Gui_Test::Pump();
    ASSERT_NE(Conv_Dialog_Pkg::Conv_Dialog(), nullptr) << Status();
    EXPECT_EQ(Conv_Dialog_Pkg::Conv_Dialog()->Factor_Entry->get_text(), "702.0");
    EXPECT_TRUE(Conv_Dialog_Pkg::Conv_Dialog()->Linear_Cents_Radio->get_active());
    // What is handed over, exactly.
    std::vector<Window_Registry::Arguments>& convergents = Fake_Window("Conv_Dialog_Pkg");
    for (const char* pitch : {"702.0", "3/2", ""}) {
        dialog.Pitch_Entry->set_text(pitch);
        dialog.Convergents_Button->clicked();
    }
    EXPECT_EQ(convergents, (std::vector<Window_Registry::Arguments>{{"702.0", "Li_near value as cents"}, {"3/2"}, {}}));
    EXPECT_TRUE(lines.empty()) << "nothing is submitted";
}

TEST_F(Stern_Dialog_Window, ShowsOnScreenInBothModes) {
    EXPECT_TRUE(Shows_On_Screen(Open_Stern(), (work.Path() / "stern_dialog.png").string()));
    EXPECT_TRUE(Shows_On_Screen(Open_Super(), (work.Path() / "super_dialog.png").string()));
}

}  // namespace
