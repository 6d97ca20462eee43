// The sweeps over every registered window: a session that opens them one by one through the
// registry (a modal one met from inside its own loop), and where the X server has a window's frame
// once it has stopped moving.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/gui_session.hpp"
#include "support/registered_windows.hpp"
#include "support/x/x_input.hpp"

namespace Window_Sweeps {

inline std::string Image(const X_Input::Area& a) {
    return std::to_string(a.x) + ", " + std::to_string(a.y) + " (" + std::to_string(a.width) + " x " + std::to_string(a.height) + ")";
}

inline bool Inside(const X_Input::Area& frame, const X_Input::Area& screen) {
    return frame.x >= screen.x && frame.y >= screen.y && frame.x + frame.width <= screen.x + screen.width &&
           frame.y + frame.height <= screen.y + screen.height;
}

// Where the window's frame lies once it has stopped moving: a window manager frames and places a
// window a moment after it is mapped, and the program may move it back onto the screen then.
inline std::optional<X_Input::Area> Settled_Frame(Gtk::Window& window) {
    const unsigned long id = X_Input::Window_Id(window);
    if (id == 0) return std::nullopt;
    const bool managed = X_Input::Window_Manager_Runs();
    std::optional<X_Input::Area> last;
    int same = 0;
    const gint64 end = g_get_monotonic_time() + 3 * G_USEC_PER_SEC;
    while (g_get_monotonic_time() < end) {
        bool framed = false;
        const std::optional<X_Input::Area> now = X_Input::Frame_Area(id, &framed);
        same = now && last && *now == *last ? same + 1 : 0;
        last = now;
        // Bare, the place the server gives at the first frame is the place; a manager's frame
        // comes later, so its place is read once the frame is there, until it has held a while.
        if (same >= (managed ? 3 : 1) && (framed || !managed)) break;
        X_Input::Wait(managed ? 25 : 10);
    }
    return last;
}

// A session that opens the registered windows one by one, as the sweeps over every window do.
class Window_Sweep : public Gui_Session {
protected:
    std::string Settings() override { return "Init_Commands_Window 0\n"; }
    void TearDown() override {
        X_Input::Rest_Pointer();
        Gui_Session::TearDown();
    }

    // Every window but the main window and the test's own (Kept) closed, by the registry's closers
    // and then by the window manager's delete message, one at a time: closing one may take others
    // with it.
    void Close_Every_Window() {
        Window_Registry::Close_All();
        Gui_Test::Pump();
        const auto others = [this] {
            std::vector<GtkWidget*> left;
            for (GtkWidget* window : Registered_Windows::Shown())
                if (window != GTK_WIDGET(Window().gobj()) && std::find(kept.begin(), kept.end(), window) == kept.end())
                    left.push_back(window);
            return left;
        };
        for (int round = 0; round < 20; ++round) {
            const std::vector<GtkWidget*> left = others();
            if (left.empty()) break;
            X_Input::Close(*Glib::wrap(GTK_WINDOW(left.front())));
            X_Input::Wait_Until([&] { return others().size() < left.size(); }, 1000);
        }
    }

    // Windows of the test's own that stay open.
    std::vector<GtkWidget*> kept;

    // Opens the registered window with the pointer where it is and gives where its frame settles,
    // its title and its fault; Meet, when given, meets the window once it is shown. A modal window
    // is met from inside its own loop and closed then.
    struct Opened {
        std::optional<X_Input::Area> frame;
        std::string title;
        std::string fault;
    };
    Opened Open(const std::string& name, const std::function<void(Gtk::Window&)>& meet = {}) {
        Opened opened;
        const bool shown = Registered_Windows::Open_And_Meet(
            name,
            [&](GtkWidget* found) {
                Gtk::Window& window = *Glib::wrap(GTK_WINDOW(found));
                opened.title = window.get_title();
                if (!Gui_Test::Wait_For_Frame(window)) opened.fault = "it drew no frame";
                opened.frame = Settled_Frame(window);
                if (meet) meet(window);
                if (gtk_window_get_modal(GTK_WINDOW(found))) X_Input::Close(window);
            },
            10);
        if (!shown && opened.fault.empty()) opened.fault = "no window was shown";
        return opened;
    }
};

// Runs a sweep that acts in every window as a user does (clicks its buttons, types into its
// fields) in a process of its own, the child of a death test: what that leaves behind in the
// program (the windows' histories and remembered values, the keyboard's focus) would otherwise
// meet the later tests of the same process. The child's faults are printed as they come; its
// status says whether there were any.
inline void In_A_Process_Of_Its_Own(const std::function<void()>& sweep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            sweep();
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace Window_Sweeps
