// Tones played on a machine without a MIDI sequencer (no /dev/snd), with the output device that
// the program itself chooses at start (no device of the test's own): nothing sounds and nothing
// fails. The Chromatic Clavier is played as a user plays it, by the X server's pointer and
// keyboard (XTest), and the program goes on.
#include <gtkmm/drawingarea.h>
#include <gtkmm/toolbutton.h>

#include <filesystem>
#include <string>

#include "support/gui_session.hpp"

// Xlib's macros collide with GoogleTest's and gtkmm's names: its headers come last.
#include <gdk/gdkx.h>
#include <X11/extensions/XTest.h>

namespace {

// Lets the main loop run for the time, as a user's pause does.
void Wait(int milliseconds) {
    const gint64 end = g_get_monotonic_time() + gint64(milliseconds) * 1000;
    while (g_get_monotonic_time() < end)
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
}

Gtk::Window* Shown_Window(const std::string& title) {
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_mapped() && window->get_title().raw() == title) return window;
    return nullptr;
}

// The widget's largest drawing area: the clavier's keyboard.
Gtk::DrawingArea* Largest_Drawing_Area(Gtk::Widget& widget) {
    Gtk::DrawingArea* found = dynamic_cast<Gtk::DrawingArea*>(&widget);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Gtk::DrawingArea* area = Largest_Drawing_Area(*child);
                area != nullptr && (found == nullptr || area->get_allocated_width() * area->get_allocated_height() >
                                                            found->get_allocated_width() * found->get_allocated_height()))
                found = area;
    return found;
}

class Without_Sequencer : public Gui_Session {
protected:
    Display* X() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

    // The pointer to the point of the widget, as a user's hand moves it.
    void Move_Pointer_To(Gtk::Widget& widget, int x, int y) {
        int origin_x = 0, origin_y = 0;
        widget.get_window()->get_origin(origin_x, origin_y);
        const Gtk::Allocation area = widget.get_allocation();
        XTestFakeMotionEvent(X(), -1, origin_x + area.get_x() + x, origin_y + area.get_y() + y, CurrentTime);
        XFlush(X());
    }
    void Button_One(bool down) {
        XTestFakeButtonEvent(X(), 1, down ? True : False, CurrentTime);
        XFlush(X());
    }
    void Key(KeySym key, bool down) {
        XTestFakeKeyEvent(X(), XKeysymToKeycode(X(), key), down ? True : False, CurrentTime);
        XFlush(X());
    }
    void TearDown() override {
        XTestFakeMotionEvent(X(), -1, 0, 0, CurrentTime);
        XFlush(X());
        Gui_Session::TearDown();
    }
};

TEST_F(Without_Sequencer, TheChromaticClavierPlayedByMouseAndKeyboardSoundsNothingAndTheProgramGoesOn) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound device; the test needs one without";
    Type("equaltemp 12");
    g_signal_emit_by_name(Window().Tool_Play->gobj(), "clicked");
    Gtk::Window* clavier = nullptr;
    for (int i = 0; i < 250 && clavier == nullptr; ++i) {
        Wait(20);
        clavier = Shown_Window("Chromatic Clavier");
    }
    ASSERT_NE(clavier, nullptr) << "the toolbar's Play button opens the clavier";
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*clavier));
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(*clavier, work.File("clavier_without_sequencer.png")));
    Gtk::DrawingArea* keys = Largest_Drawing_Area(*clavier);
    ASSERT_NE(keys, nullptr);
    const int width = keys->get_allocated_width(), height = keys->get_allocated_height();

    // A click on the keyboard's lower half (a white key), held for a moment, then let go.
    for (const int x : {width / 3, width / 2}) {
        Move_Pointer_To(*keys, x, height * 4 / 5);
        Wait(100);
        Button_One(true);
        Wait(200);
        Button_One(false);
        Wait(200);
        EXPECT_TRUE(boxes.empty()) << boxes.front().message;
        EXPECT_FALSE(Main_Loop::Quit_Requested());
    }

    // The computer keyboard: the clavier has the keyboard's focus, and a letter plays a key.
    gdk_window_focus(clavier->get_window()->gobj(), GDK_CURRENT_TIME);
    XSetInputFocus(X(), GDK_WINDOW_XID(clavier->get_window()->gobj()), RevertToParent, CurrentTime);
    Wait(100);
    for (const KeySym key : {XK_c, XK_d, XK_t}) {
        Key(key, true);
        Wait(150);
        Key(key, false);
        Wait(150);
    }
    EXPECT_TRUE(boxes.empty()) << boxes.front().message;
    EXPECT_FALSE(Main_Loop::Quit_Requested());

    // The program goes on: the main window answers a command line.
    Type("show scale");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_NE(Output().find("12:"), std::string::npos) << Output();
}

}  // namespace
