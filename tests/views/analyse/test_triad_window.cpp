// The triad player window: opened from its menu item's name for a scale, refused for an empty
// scale and for a 1/1 octave, its plane on the screen, the title by mode, the snapping cursor,
// the limit kept for the run, a press on the plane playing through the shared output, the cents
// rulers on the screen with their marks following the pointer, and the settings written when it
// closes; and chords played by presses through the X server at points of the plane, their pitches
// worked out from the pixel, snapped to the scale after the Snap button is clicked, a period down
// with Control.
#include <gtest/gtest.h>

#include <gdkmm/pixbuf.h>

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/view_midi.hpp"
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

// The pixels of the picture in the rectangle of the widget (in the window's coordinates) that are
// of a colour: dark (the ticks and numbers) or red (the pointer's mark).
int Pixels_In(const Glib::RefPtr<Gdk::Pixbuf>& picture, Gtk::Widget& widget, Gtk::Window& window, bool red) {
    int left = 0, top = 0;
    if (!widget.translate_coordinates(window, 0, 0, left, top)) return 0;
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(top + widget.get_allocated_height(), picture->get_height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + widget.get_allocated_width(), picture->get_width()); ++x) {
            const guint8* p = picture->get_pixels() + y * picture->get_rowstride() + x * picture->get_n_channels();
            if (red ? (p[0] > 150 && p[1] < 60 && p[2] < 60) : (p[0] < 80 && p[1] < 80 && p[2] < 80)) ++count;
        }
    return count;
}

TEST_F(Triad_Window, TheCentsRulersShowTheRangeOfThePlaneAndFollowThePointer) {
    Triad_Dialog_Pkg::Triad_Dialog_Record& window = Open();
    View_Ruler::Ruler& h = window.H_Ruler;
    View_Ruler::Ruler& v = window.V_Ruler;
    EXPECT_DOUBLE_EQ(h.Lower(), Player::Triad_State.X_Scale * 1200);
    EXPECT_DOUBLE_EQ(h.Upper(), 1200.0);
    EXPECT_DOUBLE_EQ(v.Lower(), 1200.0);
    EXPECT_DOUBLE_EQ(v.Upper(), Player::Triad_State.Y_Scale * 1200);
    // Above the plane and sharing its columns; left of it and sharing its rows.
    int ax = 0, ay = 0, hx = 0, hy = 0, vx = 0, vy = 0;
    ASSERT_TRUE(window.Area->translate_coordinates(window, 0, 0, ax, ay));
    ASSERT_TRUE(h.Area().translate_coordinates(window, 0, 0, hx, hy));
    ASSERT_TRUE(v.Area().translate_coordinates(window, 0, 0, vx, vy));
    EXPECT_EQ(hx, ax);
    EXPECT_EQ(h.Area().get_allocated_width(), window.Area->get_allocated_width());
    EXPECT_EQ(hy + h.Area().get_allocated_height(), ay);
    EXPECT_EQ(vy, ay);
    EXPECT_EQ(v.Area().get_allocated_height(), window.Area->get_allocated_height());
    EXPECT_EQ(vx + v.Area().get_allocated_width(), ax);
    EXPECT_EQ(h.Area().get_allocated_height(), View_Ruler::Thickness);

    const Glib::RefPtr<Gdk::Pixbuf> before = Gui_Test::Screen_Picture(window);
    ASSERT_TRUE(before);
    before->save(work.File("triad_rulers.png"), "png");
    EXPECT_GT(Pixels_In(before, h.Area(), window, false), 100) << "ticks and numbers on the screen";
    EXPECT_GT(Pixels_In(before, v.Area(), window, false), 100);
    EXPECT_EQ(Pixels_In(before, h.Area(), window, true), 0) << "no mark before the pointer comes";

    // The pointer over the plane, a third across and a quarter down.
    const int x = window.Area->get_allocated_width() / 3, y = window.Area->get_allocated_height() / 4;
    int origin_x = 0, origin_y = 0;
    window.Area->get_window()->get_origin(origin_x, origin_y);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    gdk_device_warp(pointer, gdk_screen_get_default(), origin_x + x, origin_y + y);
    for (int i = 0; i < 200 && (h.Mark() != x || v.Mark() != y); ++i) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    EXPECT_EQ(h.Mark(), x);
    EXPECT_EQ(v.Mark(), y);
    EXPECT_NEAR(h.Position(), h.Lower() + (h.Upper() - h.Lower()) * x / h.Area().get_allocated_width(), 1e-9);
    const Glib::RefPtr<Gdk::Pixbuf> after = Gui_Test::Screen_Picture(window);
    ASSERT_TRUE(after);
    after->save(work.File("triad_rulers_mark.png"), "png");
    EXPECT_GT(Pixels_In(after, h.Area(), window, true), 10) << "the mark above the pointer";
    EXPECT_GT(Pixels_In(after, v.Area(), window, true), 10) << "the mark beside the pointer";
    gdk_device_warp(pointer, gdk_screen_get_default(), 0, 0);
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

TEST_F(Triad_Window, PressesOnTheScreenPlayTheChordsOfTheirPointsAndSnapToTheScale) {
    View_Test::Virtual_Midi midi;
    Triad_Dialog_Pkg::Triad_Dialog_Record& window = Open();  // 12 equal steps of an octave
    ASSERT_TRUE(X_Input::Focus(window));
    Gui_Test::Pump();
    const int w = window.Area->get_allocated_width(), h = window.Area->get_allocated_height();
    // The chord 1/1, X, Y of the pixel: the column over W - 1 columns of an octave, the height
    // above the bottom row over H - 1 rows.
    const auto at = [&](double x_part, double y_part) {
        const int x = int(std::lround(x_part * (w - 1))), above = int(std::lround(y_part * (h - 1)));
        return std::pair{X_Input::Screen_Point(*window.Area, x, h - 1 - above),
                         std::vector<double>{0.0, 1200.0 * x / (w - 1), 1200.0 * above / (h - 1)}};
    };
    struct Case {
        double x_part, y_part;
        bool snap, control;
        std::vector<double> snapped;  // the scale's pitches, when snapping
    };
    midi.Take();
    for (const Case& c : {Case{0.3, 0.55, false, false, {}}, Case{0.58, 0.34, true, false, {0, 700, 400}},
                          Case{0.58, 0.34, true, true, {-1200, -500, -800}}}) {
        if (c.snap && !window.Snap_Button->get_active()) {
            X_Input::Click(*window.Snap_Button);
            ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Snap_Button->get_active(); }));
            midi.Take();
        }
        const auto [point, free] = at(c.x_part, c.y_part);
        const std::vector<double> wanted = c.snap ? c.snapped : free;
        X_Input::Move_Pointer(point);
        if (c.control) X_Input::Key(GDK_KEY_Control_L, true);
        X_Input::Button(1, true);
        std::vector<double> cents;
        const bool played = X_Input::Wait_Until([&] {
            const std::vector<double> more = midi.Take().cents;
            cents.insert(cents.end(), more.begin(), more.end());
            return cents.size() >= 3;
        }, 3000);
        X_Input::Button(1, false);
        if (c.control) X_Input::Key(GDK_KEY_Control_L, false);
        ASSERT_TRUE(played) << cents.size() << " notes at " << c.x_part << ", " << c.y_part;
        ASSERT_EQ(cents.size(), 3u) << ::testing::PrintToString(cents) << " wanted " << ::testing::PrintToString(wanted);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(cents[k], wanted[k], 0.1) << "tone " << k << " at " << c.x_part << ", " << c.y_part << (c.snap ? " snapped" : "")
                                                  << (c.control ? " with Control" : "");
        EXPECT_TRUE(X_Input::Wait_Until([&] { return midi.Take().sounding == 0; }, 3000)) << "the release left the chord sounding";
    }
    X_Input::Rest_Pointer();
}

}  // namespace
