// The frame that every window of the graphical views shares: a top-level window that the user
// may shrink and grow, of the size its settings key keeps, joined to the program's accelerator
// group, placed at its stored position or where the views place it, with its row of buttons at
// the bottom. GUI thread only.
//
// A view's size key holds two integers, width and height ("Circle_Dialog_Size 700 600"); it is the
// window's size when it opens. (A window of GTK 2 could be shrunk below its size request; GTK 3
// cannot shrink a window below it, so the stored size is the window's default size instead.)
#pragma once

#include <gtkmm/buttonbox.h>
#include <gtkmm/flowbox.h>
#include <gtkmm/window.h>

#include <memory>
#include <string_view>
#include <utility>

#include "gui/callback_support.hpp"

namespace View_Window {

// The one window of a view (Record, a Gtk::Window): none while it is closed. A view's module keeps
// one for the run. Destroy takes the window away; Get answers nullptr already while the window is
// being destroyed, so that the window's own closing work (its "remove" handler) finds it closed.
// A handler of the window's own widgets destroys it from an idle callback, after its signal.
template <typename Record>
class Single_Window {
public:
    Record* Get() const { return window_.get(); }
    // Presents the open window and answers true; false when none is open.
    bool Present() {
        if (!window_) return false;
        Callback_Support::Present_Window(*window_);
        return true;
    }
    // A new window in the place of any open one.
    Record& Make() {
        window_ = std::make_unique<Record>();
        return *window_;
    }
    void Destroy() { window_.reset(); }
    // Takes the window out: Get answers nullptr from now on and the caller owns it (a handler of
    // the window's own widgets lets it go after its signal).
    std::unique_ptr<Record> Release() { return std::move(window_); }

private:
    std::unique_ptr<Record> window_;
};

// Resizable, the size of the setting Size_Key (Width x Height without it), the program's
// accelerator group added, placed as given.
void Prepare(Gtk::Window& window, std::string_view size_key, int width, int height,
             Gtk::WindowPosition position = Gtk::WIN_POS_CENTER);
// The window's size from the setting Size_Key, Width x Height without it; a stored value below
// 1 takes the default of its own.
std::pair<int, int> Stored_Size(std::string_view size_key, int width, int height);
// Moves the window to the position of the setting Pos_Key ("10 20") when its x is 0 or more;
// otherwise the window opens at the mouse pointer.
void Place(Gtk::Window& window, std::string_view pos_key);

// A row (managed) of two groups of controls, Start at its beginning and End at its end, side by
// side when the window is wide enough for both and End on a line of its own below Start when it
// is not: the toolkit's controls are wider than a view's stored size may allow for, and a window
// is never narrower than its controls. Neither group takes the keyboard focus itself.
Gtk::FlowBox* New_Wrapping_Row(Gtk::Widget& start, Gtk::Widget& end);

// A new row of buttons (managed): horizontal, the buttons at its end, 25 pixels apart, a border
// of 6 pixels.
Gtk::ButtonBox* New_Button_Box();

}  // namespace View_Window
