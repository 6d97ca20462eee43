// A window that the user moves as it first shows still shows its first frame: the program's file
// chooser for the clavier's keyboard mappings ("Select Clavier Keyboard Mapping"), opened over the
// Chromatic Clavier, its title bar dragged through the X server as soon as the window manager has
// framed it (on a bare server moved by the program, as a manager moves it), and a message box
// moved so at once and up to most of a tenth of a second after it is framed, also while it asks
// for another size: the server shows each painted, never black until it is moved again.
#include <gtkmm/messagedialog.h>

#include <optional>
#include <string>

#include "gui/file_chooser.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace {

// The window's frame once the window manager has framed it (its own area on a bare server).
std::optional<X_Input::Area> Frame_Once_Framed(Gtk::Window& window) {
    std::optional<X_Input::Area> frame;
    bool framed = false;
    X_Input::Wait_Until([&] {
        frame = X_Input::Frame_Area(X_Input::Window_Id(window), &framed);
        return frame && (framed || !X_Input::Window_Manager_Runs());
    }, 3000);
    return frame;
}

// Moves the window as a user does: its title bar dragged under a window manager, else moved by
// the program as a manager would move it.
void Move_As_A_User(Gtk::Window& window, const X_Input::Area& frame) {
    if (X_Input::Window_Manager_Runs()) {
        const X_Input::Point title{frame.x + frame.width / 2, frame.y + 8};
        X_Input::Drag(title, {title.x + 120, title.y + 80}, 6, 5);
    } else {
        window.move(frame.x + 120, frame.y + 80);
    }
}

// The number of colours the server shows in the window's area (at most 16), once it has had a
// moment (up to three seconds) to show more than a few.
int Colours_On_Screen(Gtk::Window& window) {
    int colours = 0;
    X_Input::Wait_Until([&] {
        colours = Gui_Test::Colour_Count(X_Input::Screen_Pixels(X_Input::Screen_Area(window)), 16);
        return colours >= 8;
    }, 3000);
    return colours;
}

class Moved_As_Shown : public Gui_Session {};

TEST_F(Moved_As_Shown, TheClavierMappingChooserMovedAsItFirstShowsIsPainted) {
    Gui_Test::Use_The_Programs_File_Chooser();
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    int colours = -1;
    std::string title;
    // The chooser runs modally: it is met from inside its own loop, and cancelled.
    sigc::connection meet = Glib::signal_timeout().connect(
        [&] {
            for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                if (!window->get_mapped() || window == &Window() || window->get_type_hint() == Gdk::WINDOW_TYPE_HINT_TOOLTIP) continue;
                if (!window->get_title().raw().starts_with("Select Clavier")) continue;
                title = window->get_title();
                if (const std::optional<X_Input::Area> frame = Frame_Once_Framed(*window)) Move_As_A_User(*window, *frame);
                colours = Colours_On_Screen(*window);
                X_Input::Close(*window);
                return false;
            }
            return true;
        },
        5);
    File_Chooser::Request request;
    request.kind = "clv";
    request.parent = &Window();
    EXPECT_FALSE(File_Chooser::Select_File(request).has_value());
    meet.disconnect();
    EXPECT_EQ(title, "Select Clavier Keyboard Mapping");
    EXPECT_GE(colours, 8) << "the chooser shows " << colours << " colours on the screen";
    X_Input::Rest_Pointer();
}

TEST_F(Moved_As_Shown, AMessageBoxMovedAtAnyMomentOfItsFirstShowingIsPainted) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    for (const int delay : {0, 10, 40, 80}) {
        for (const bool resized : {false, true}) {
            SCOPED_TRACE("moved " + std::to_string(delay) + " ms after its map" + (resized ? ", asking for another size" : ""));
            Gtk::MessageDialog box(Window(), "/tmp/music/a file name.mid", false, Gtk::MESSAGE_WARNING, Gtk::BUTTONS_YES_NO, true);
            box.set_title("Delete File?");
            box.show();
            ASSERT_TRUE(X_Input::Wait_Until([&] { return box.get_mapped(); }, 3000));
            const std::optional<X_Input::Area> frame = Frame_Once_Framed(box);
            ASSERT_TRUE(frame);
            if (delay > 0) X_Input::Wait(delay);
            if (resized) box.resize(520, 320);
            Move_As_A_User(box, *frame);
            EXPECT_GE(Colours_On_Screen(box), 8);
            box.hide();
            X_Input::Wait(50);
        }
    }
    X_Input::Rest_Pointer();
}

}  // namespace
