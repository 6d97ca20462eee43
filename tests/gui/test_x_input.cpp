// The window tests' input through the X server: a window of the test's own gets typed text with
// its capitals and punctuation, key releases, a click at a point of a widget with a window of its
// own, and the server finds the window by its title and shows its pixels.
#include <gtkmm/box.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/entry.h>
#include <gtkmm/window.h>

#include <gtest/gtest.h>

#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace {

// The test's window: an entry above a drawing area (a widget with a window of its own), made once
// the toolkit runs.
struct Test_Window {
    Gtk::Window window;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL};
    Gtk::Entry entry;
    Gtk::DrawingArea area;
    std::optional<X_Input::Point> pressed_at;

    Test_Window() {
        window.set_title("X input test window");
        window.set_default_size(300, 200);
        box.pack_start(entry, false, false);
        area.set_size_request(200, 120);
        area.add_events(Gdk::BUTTON_PRESS_MASK);
        area.signal_button_press_event().connect([this](GdkEventButton* event) {
            pressed_at = X_Input::Point{int(event->x), int(event->y)};
            return true;
        });
        box.pack_start(area, true, true);
        window.add(box);
        window.show_all();
    }
};

class X_Input_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Gui_Test::Start_Toolkit();
        made = std::make_unique<Test_Window>();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(made->window));
    }
    void TearDown() override {
        X_Input::Rest_Pointer();
        made.reset();
        Gui_Test::Pump();
    }
    std::unique_ptr<Test_Window> made;
};

TEST_F(X_Input_Test, TypedTextReachesTheFocusedEntryAndAClickLandsOnItsPoint) {
    Gtk::Window& window = made->window;
    Gtk::Entry& entry = made->entry;
    ASSERT_TRUE(X_Input::Focus(window));
    entry.grab_focus();
    X_Input::Type_Text("Equaltemp 12 \"a/b\" ~x");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return entry.get_text() == "Equaltemp 12 \"a/b\" ~x"; }, 2000))
        << entry.get_text().raw();

    int released = 0;
    entry.signal_key_release_event().connect(
        [&](GdkEventKey* event) {
            if (event->keyval == GDK_KEY_Return) ++released;
            return false;
        },
        false);
    X_Input::Tap(GDK_KEY_Return);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return released == 1; }, 2000));

    X_Input::Click(made->area, 37, 53);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return made->pressed_at.has_value(); }, 2000));
    EXPECT_EQ(made->pressed_at->x, 37);
    EXPECT_EQ(made->pressed_at->y, 53);

    const std::optional<X_Input::Shown> shown = X_Input::Wait_For_Window("X input test window", 2000);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->area, X_Input::Screen_Area(window));
    const Glib::RefPtr<Gdk::Pixbuf> pixels = X_Input::Screen_Pixels(shown->area);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->get_width(), shown->area.width);
    EXPECT_GE(Gui_Test::Colour_Count(pixels), 2);
}

}  // namespace
