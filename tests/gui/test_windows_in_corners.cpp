// Every window the program registers, opened with the pointer in each corner of the screen: the
// window and its frame (a window manager's, under openbox: ctest openbox_gui) lie wholly on the
// screen, as the X server has them. The pointer is moved through the server (XTest) before the
// window opens; its place on the screen is read from the server once it has settled. Then the
// rule a window opened at the pointer keeps: never over the main window's command entry, where
// the user's next click and keys go. A window joins the sweep by being registered; the sweep
// shares the registry's walk with the sweep of closing and opening again.
#include <gtkmm/entry.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "gui/window_placement.hpp"
#include "support/gui_session.hpp"
#include "support/registered_windows.hpp"
#include "support/window_sweep.hpp"
#include "support/x/x_input.hpp"


namespace {

using Window_Sweeps::Image;
using Window_Sweeps::Inside;
using Window_Sweeps::Settled_Frame;
using Window_Sweeps::Window_Sweep;

class Windows_In_Corners : public Window_Sweep {
protected:
    // The sweep with the pointer at the corner (0 top left, 1 top right, 2 bottom left, 3 bottom
    // right), a pixel inside the screen.
    void Sweep(int corner) {
        Window().present();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
        const std::vector<std::string> windows = Registered_Windows::Names();
        ASSERT_GT(windows.size(), 100u) << "the registry lists the program's windows";
        std::ofstream("params.cmd") << "echo Shows a pitch\nshow pitch 'p1'\n";
        const X_Input::Area screen = X_Input::Screen();
        const X_Input::Point at{corner % 2 == 0 ? 1 : screen.width - 2, corner < 2 ? 1 : screen.height - 2};
        int met = 0;
        std::vector<std::string> faults;
        const auto start = std::chrono::steady_clock::now();
        Type("equaltemp 12");  // most windows want a scale, and some do not open on an empty one
        for (const std::string& name : windows) {
            if (const char* only = std::getenv("ORVEL_SWEEP_ONLY"); only != nullptr && name != only) continue;
            Close_Every_Window();
            X_Input::Move_Pointer(at);
            const Opened opened = Open(name);
            if (!opened.fault.empty() || !opened.frame) {
                faults.push_back(name + " (" + opened.title + "): " + (opened.fault.empty() ? "no place on the screen" : opened.fault));
                continue;
            }
            ++met;
            if (!Inside(*opened.frame, screen))
                faults.push_back(name + " (" + opened.title + ") lies at " + Image(*opened.frame) + ", past the screen's " +
                                 std::to_string(screen.width) + " x " + std::to_string(screen.height));
        }
        Close_Every_Window();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("[ sweep    ] %d windows opened with the pointer at %d, %d%s, %zu faults, %.1f s\n", met, at.x, at.y,
                    X_Input::Window_Manager_Runs() ? " under a window manager" : "", faults.size(), seconds);
        std::string all;
        for (const std::string& fault : faults) all += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << faults.size() << " windows off the screen:" << all;
    }
};

TEST_F(Windows_In_Corners, EveryWindowOpenedWithThePointerTopLeftLiesOnTheScreen) { Sweep(0); }
TEST_F(Windows_In_Corners, EveryWindowOpenedWithThePointerTopRightLiesOnTheScreen) { Sweep(1); }
TEST_F(Windows_In_Corners, EveryWindowOpenedWithThePointerBottomLeftLiesOnTheScreen) { Sweep(2); }
TEST_F(Windows_In_Corners, EveryWindowOpenedWithThePointerBottomRightLiesOnTheScreen) { Sweep(3); }

// A dialog opened at the pointer with the pointer low on the screen (15 pixels above its bottom
// edge): all of it shows, its frame too; at GDK_SCALE=2 as well (ctest runs this test so).
TEST_F(Windows_In_Corners, ADialogOpenedWithThePointerLowLiesWhollyOnTheScreen) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    const X_Input::Area screen = X_Input::Screen();
    for (const char* name : {"Option_Dialog_Pkg", "Stretch_Dialog_Pkg", "Scale_Window_Pkg"}) {
        SCOPED_TRACE(name);
        Close_Every_Window();
        X_Input::Move_Pointer({screen.width / 2, screen.height - 15});
        const Opened opened = Open(name);
        ASSERT_TRUE(opened.fault.empty()) << opened.fault;
        ASSERT_TRUE(opened.frame.has_value());
        EXPECT_TRUE(Inside(*opened.frame, screen)) << opened.title << " lies at " << Image(*opened.frame);
    }
}

// A window whose contents grow after it opened low on the screen (a list filled, a label
// wrapped) is moved up with its new size; one at a position stored on a larger screen (here the
// Scale window's, at 1200, 1000) comes back onto this one.
class Windows_Kept_On_Screen : public Window_Sweep {
protected:
    std::string Settings() override { return "Init_Commands_Window 0\nScale_Window_Pos 1200 1000\n"; }
};

TEST_F(Windows_Kept_On_Screen, AWindowThatGrowsAfterItOpenedAndOneAtAPositionOffThisScreenLieOnIt) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    const X_Input::Area screen = X_Input::Screen();
    Close_Every_Window();
    X_Input::Move_Pointer({screen.width / 2, screen.height - 15});
    Opened opened = Open("Stretch_Dialog_Pkg");
    ASSERT_TRUE(opened.fault.empty()) << opened.fault;
    ASSERT_TRUE(opened.frame.has_value());
    Gtk::Window* stretch = nullptr;
    for (GtkWidget* window : Registered_Windows::Shown())
        if (window != GTK_WIDGET(Window().gobj())) stretch = Glib::wrap(GTK_WINDOW(window));
    ASSERT_NE(stretch, nullptr);
    // Its contents ask for 120 pixels more than it had.
    stretch->get_child()->set_size_request(-1, stretch->get_child()->get_allocated_height() + 120);
    X_Input::Wait_Until(
        [&] {
            const std::optional<X_Input::Area> now = X_Input::Frame_Area(X_Input::Window_Id(*stretch));
            return now && now->height > opened.frame->height;
        },
        3000);
    const std::optional<X_Input::Area> grown = Settled_Frame(*stretch);
    ASSERT_TRUE(grown.has_value());
    EXPECT_GT(grown->height, opened.frame->height) << "the window did not grow";
    EXPECT_TRUE(Inside(*grown, screen)) << "grown, it lies at " << Image(*grown);

    Close_Every_Window();
    opened = Open("Scale_Window_Pkg");
    ASSERT_TRUE(opened.fault.empty()) << opened.fault;
    ASSERT_TRUE(opened.frame.has_value());
    EXPECT_TRUE(Inside(*opened.frame, screen)) << opened.title << " lies at " << Image(*opened.frame);
}

// The user points at the command entry and opens a window there (User Options, centred on the
// screen, and Stretch, at the pointer): the window opens clear of the entry, so the click on the
// entry and the line typed after it go to the entry, not into the window's fields.
TEST_F(Windows_In_Corners, AWindowOpenedOverTheCommandEntryLeavesItToTheUsersClick) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    for (const char* name : {"Option_Dialog_Pkg", "Stretch_Dialog_Pkg"}) {
        SCOPED_TRACE(name);
        Close_Every_Window();
        const X_Input::Area entry = X_Input::Screen_Area(Entry());
        X_Input::Move_Pointer(entry.Centre());
        const Opened opened = Open(name);
        ASSERT_TRUE(opened.fault.empty()) << opened.fault;
        ASSERT_TRUE(opened.frame.has_value());
        const X_Input::Area& frame = *opened.frame;
        const bool overlaps = frame.x < entry.x + entry.width && entry.x < frame.x + frame.width &&
                              frame.y < entry.y + entry.height && entry.y < frame.y + frame.height;
        EXPECT_FALSE(overlaps) << opened.title << " at " << Image(frame) << " covers the entry at " << Image(entry);
        const std::size_t before = lines.size();
        X_Input::Click(entry.Centre());
        // The user types once the click has given the main window the keyboard.
        EXPECT_TRUE(X_Input::Wait_Until([&] { return Window().is_active(); }, 3000)) << "the click left the keyboard elsewhere";
        X_Input::Type_Text("equaltemp 7\n");
        X_Input::Wait_Until([&] { return lines.size() > before; }, 3000);
        ASSERT_GT(lines.size(), before) << "the typed line did not reach the command entry";
        EXPECT_EQ(lines.back(), "equaltemp 7");
    }
}

// Where a window opened at the pointer goes, worked by hand on a screen of 1280 x 1024 with the
// command entry at 100, 300 (600 x 30).
TEST(Window_Placement, PointerPlaceCentresClampsAndStepsAsideFromTheEntry) {
    using Window_Placement::Area;
    const Area screen{0, 0, 1280, 1024};
    const Area entry{100, 300, 600, 30};
    const Area nothing{};
    struct Case {
        int width, height, x, y;
        Area avoid;
        int want_x, want_y;
    };
    for (const Case& c : std::vector<Case>{
             {400, 300, 640, 700, nothing, 440, 550},   // centred on the pointer
             {400, 300, 640, 1009, nothing, 440, 724},  // low: its bottom on the screen's
             {400, 300, 2, 2, nothing, 0, 0},           // top left
             {400, 300, 1278, 1022, nothing, 880, 724}, // bottom right
             {1400, 1100, 640, 512, nothing, 0, 0},     // larger than the screen: its top-left corner
             {400, 300, 400, 340, entry, 200, 336},     // over the entry: below it (nearer than above)
             {400, 300, 400, 315, entry, 200, 0},       // above it, touching it where the room is short
             {400, 300, 400, 250, nothing, 200, 100},   // the same without an entry to avoid
             {400, 900, 400, 315, entry, 200, 0},       // too tall to go above or below: stays clamped
             {400, 694, 400, 315, entry, 200, 330},     // below it, touching it where the room is short
         }) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.x) + ", " +
                     std::to_string(c.y));
        const auto [x, y] = Window_Placement::Pointer_Place(c.width, c.height, c.x, c.y, screen, c.avoid);
        EXPECT_EQ(x, c.want_x);
        EXPECT_EQ(y, c.want_y);
    }
    // Above the entry where below it does not fit.
    const Area low_entry{100, 900, 600, 30};
    const auto [x, y] = Window_Placement::Pointer_Place(400, 300, 400, 915, screen, low_entry);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 900 - 6 - 300);
}

}  // namespace
