// The handle boxes of a window as a user meets them: each painted on the screen (nothing of what
// lay beneath shows through its section or its handle), its section dragged off by the handle
// with the server's pointer into a floating window shown where it was let go, and dragged back by
// the floating window's handle into its place, painted there again.
#pragma once

#include <gtkmm/window.h>

#include <string>
#include <vector>

#include "gui/handle_box.hpp"
#include "support/gui_session.hpp"
#include "support/widget_tree.hpp"
#include "support/x/x_input.hpp"

namespace Handle_Box_Check {

using Handle_Box_Pkg::Handle_Box;

// Every handle box inside the widget, depth first.
inline std::vector<Handle_Box*> In(Gtk::Widget& widget) {
    std::vector<Gtk::Widget*> widgets;
    Gui_Test::Walk_Widgets(widget, widgets);
    std::vector<Handle_Box*> boxes;
    for (Gtk::Widget* w : widgets)
        if (auto* box = dynamic_cast<Handle_Box*>(w)) boxes.push_back(box);
    return boxes;
}

// The colour of the backdrop: no window of the program paints it.
constexpr guint8 Backdrop_Red = 255, Backdrop_Green = 0, Backdrop_Blue = 255;

// A window of the backdrop's colour over the whole screen, shown before the window under test:
// an area of that window that is never painted shows the backdrop.
class Backdrop {
public:
    Backdrop() {
        const X_Input::Area screen = X_Input::Screen();
        window_.set_decorated(false);
        window_.set_title("Backdrop");
        window_.set_default_size(screen.width, screen.height);
        window_.move(0, 0);
        window_.signal_draw().connect(
            [](const Cairo::RefPtr<Cairo::Context>& cr) {
                cr->set_source_rgb(Backdrop_Red / 255.0, Backdrop_Green / 255.0, Backdrop_Blue / 255.0);
                cr->paint();
                return true;
            },
            false);
        window_.show();
        Gui_Test::Wait_For_Frame(window_);
        X_Input::Wait(100);
    }

    Gtk::Window& Window() { return window_; }

private:
    Gtk::Window window_;
};

// What the screen shows of the widget: painted (some colours) and nothing of the backdrop.
inline ::testing::AssertionResult Painted(Gtk::Widget& widget, const std::string& what, int colours = 8) {
    const X_Input::Area area = X_Input::Screen_Area(widget);
    const Glib::RefPtr<Gdk::Pixbuf> pixels = X_Input::Screen_Pixels(area);
    if (!pixels) return ::testing::AssertionFailure() << what << ": the screen cannot be read";
    int backdrop = 0;
    const int channels = pixels->get_n_channels();
    for (int y = 0; y < pixels->get_height(); ++y)
        for (int x = 0; x < pixels->get_width(); ++x) {
            const guint8* p = pixels->get_pixels() + y * pixels->get_rowstride() + x * channels;
            if (p[0] == Backdrop_Red && p[1] == Backdrop_Green && p[2] == Backdrop_Blue) ++backdrop;
        }
    const int seen = Gui_Test::Colour_Count(pixels, colours);
    if (backdrop > 0 || seen < colours)
        return ::testing::AssertionFailure() << what << " at " << area.x << ", " << area.y << " (" << area.width << " x "
                                             << area.height << "): " << backdrop << " pixels show what lies beneath, "
                                             << seen << " colours";
    return ::testing::AssertionSuccess();
}

// Painted, once the server shows it: a window that has just mapped, been moved or taken a section
// back is painted by the toolkit's next frame, which a loaded server (a window manager between,
// other tests beside) shows some moments later. Waits up to 3 s; the last look decides.
inline ::testing::AssertionResult Painted_Once_Shown(Gtk::Widget& widget, const std::string& what, int colours = 8) {
    X_Input::Wait_Until([&] { return static_cast<bool>(Painted(widget, what, colours)); }, 3000);
    return Painted(widget, what, colours);
}

// The box painted with its handle on the right; dragged off by its handle and shown where it was
// let go; dragged back by the floating window's handle, in its place and painted.
inline ::testing::AssertionResult Drags_Off_And_Back(Handle_Box& box) {
    const X_Input::Area place = X_Input::Screen_Area(box);
    const X_Input::Area handle = X_Input::Screen_Area(box.Handle());
    if (handle.x + handle.width != place.x + place.width || handle.height != place.height)
        return ::testing::AssertionFailure() << "the handle is not on the box's right edge";
    if (auto painted = Painted_Once_Shown(box, "the box"); !painted) return painted;
    if (auto painted = Painted_Once_Shown(box.Handle(), "its handle", 2); !painted) return painted;
    // Off, below the place (above where the screen ends first).
    const X_Input::Area screen = X_Input::Screen();
    const X_Input::Point from = handle.Centre();
    X_Input::Point away{from.x - 30, from.y + place.height + 80};
    if (away.y + place.height > screen.height) away.y = std::max(place.height, from.y - place.height - 80);
    X_Input::Drag(from, away);
    if (!X_Input::Wait_Until([&] { return box.Detached(); }, 3000))
        return ::testing::AssertionFailure() << "the section stays in the window";
    Gtk::Window& floating = box.Float_Window();
    X_Input::Wait_Until([&] { return floating.get_mapped(); }, 3000);
    Gui_Test::Wait_For_Frame(floating);
    bool there = false;
    X_Input::Wait_Until(
        [&] {
            const X_Input::Area at = X_Input::Screen_Area(box.Float_Handle());
            there = at.x - 4 <= away.x && away.x < at.x + at.width + 4 && at.y <= away.y && away.y < at.y + at.height;
            return there;
        },
        2000);
    X_Input::Wait(100);
    if (!there) {
        const X_Input::Area at = X_Input::Screen_Area(box.Float_Handle());
        return ::testing::AssertionFailure() << "the floating section is not where it was let go (" << away.x << ", " << away.y
                                             << "): its handle at " << at.x << ", " << at.y << " (" << at.width << " x "
                                             << at.height << "), dragged from " << from.x << ", " << from.y;
    }
    if (auto painted = Painted_Once_Shown(box.Child(), "the floating section"); !painted) return painted;
    if (auto painted = Painted_Once_Shown(box.Float_Handle(), "the floating handle", 2); !painted) return painted;
    // Back by the floating window's handle, over its place.
    X_Input::Drag(X_Input::Screen_Area(box.Float_Handle()).Centre(), from);
    if (!X_Input::Wait_Until([&] { return !box.Detached(); }, 3000))
        return ::testing::AssertionFailure() << "the section does not come back";
    X_Input::Rest_Pointer();
    X_Input::Wait_Until([&] { return !floating.get_mapped(); }, 2000);
    Gui_Test::Wait_For_Frame(*dynamic_cast<Gtk::Window*>(box.get_toplevel()));
    X_Input::Wait(100);
    if (floating.get_mapped()) return ::testing::AssertionFailure() << "the floating window stays";
    if (auto painted = Painted_Once_Shown(box, "the box back in its place"); !painted) return painted;
    return ::testing::AssertionSuccess();
}

}  // namespace Handle_Box_Check
