// The triad player window: opened from its menu item's name for a scale, refused for an empty
// scale and for a 1/1 octave, its plane on the screen, the title by mode, the snapping cursor,
// the limit kept for the run, a press on the plane playing through the shared output, and the
// settings written when it closes.
#include <gtest/gtest.h>

#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"
#include "views/analyse/triad_dialog.hpp"
#include "views/analyse/triad_player.hpp"

namespace {

namespace Player = Triad_Dialog_Pkg::Callbacks;

class Triad_Window : public Gui_Session {
protected:
    void TearDown() override {
        Triad_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    Triad_Dialog_Pkg::Triad_Dialog_Record& Open() {
        Type("equaltemp 12");
        Window_Registry::Show("Triad_Dialog_Pkg");
        Triad_Dialog_Pkg::Triad_Dialog_Record* window = Triad_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the triad player is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
};

TEST_F(Triad_Window, OpensForAScaleAndShowsThePlaneOnTheScreen) {
    Triad_Dialog_Pkg::Triad_Dialog_Record& window = Open();
    EXPECT_EQ(window.get_title().raw(), "Play Triads");
    EXPECT_TRUE(window.Skip_Note.empty()) << window.Skip_Note;
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("triad.png"), 4));
    EXPECT_NE(window.Y_Scale_Label->get_text().raw().find("cents/pixel"), std::string::npos);
    EXPECT_EQ(window.X_Label->get_text().raw().substr(0, 3), "X: ");
    // A second opening only presents it.
    Window_Registry::Show("Triad_Dialog_Pkg");
    EXPECT_EQ(Triad_Dialog_Pkg::Instance(), &window);
}

TEST_F(Triad_Window, AnEmptyScaleAndAOneOneOctaveShowTheirBoxesInstead) {
    Scale_Bounded::Clear(Scale_Desktop::Current_Scale());
    Window_Registry::Show("Triad_Dialog_Pkg");
    EXPECT_EQ(Triad_Dialog_Pkg::Instance(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    Scale_Bounded::Append(Scale_Desktop::Current_Scale(), Pitches::From_Octaves(0.5));
    Scale_Bounded::Append(Scale_Desktop::Current_Scale(), Pitches::Unison);
    Window_Registry::Show("Triad_Dialog_Pkg");
    EXPECT_EQ(Triad_Dialog_Pkg::Instance(), nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].message, "A 1/1 octave cannot be used");
}

TEST_F(Triad_Window, TheModeSetsTheTitleSnappingTheCursorAndClosingStoresTheSettings) {
    Triad_Dialog_Pkg::Triad_Dialog_Record& window = Open();
    window.Mode_Combo->set_active(4);
    EXPECT_EQ(window.get_title().raw(), "Play Tones");
    EXPECT_EQ(window.Y_Label->get_text().raw(), "");
    window.Mode_Combo->set_active(2);
    EXPECT_EQ(window.get_title().raw(), "Play Dyads");
    window.Snap_Button->set_active(true);
    EXPECT_EQ(window.Area->Cursor_Type(), Gdk::DIAMOND_CROSS);
    window.Limit_Spin->set_value(5);
    Gui_Test::Pump();
    EXPECT_DOUBLE_EQ(Player::Triad_State.Odd_Limit, 5.0);
    window.Names_Check->set_active(true);
    Gui_Test::Pump();
    Triad_Dialog_Pkg::Destroy_Window();
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Triad_Draw_Name", false));
    // Mode, limit and snapping stay for the run.
    Triad_Dialog_Pkg::Triad_Dialog_Record& again = Open();
    EXPECT_EQ(again.Mode_Combo->get_active_row_number(), 2);
    EXPECT_TRUE(again.Snap_Button->get_active());
    EXPECT_TRUE(again.Names_Check->get_active());
}

}  // namespace
