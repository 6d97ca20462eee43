// A box holding one section of a window, with a handle at its right edge by which the user drags
// the section off the window into a small floating window of its own, and back: where a toolkit of
// the old kind had a handle box, this one takes its place (it draws itself as any widget does).
//
// Attached, the box shows the section and, beside it, the handle (dots on the theme's ground).
// A press on the handle and a move beyond the drag threshold takes the section off: it follows the
// pointer in its floating window (undecorated, kept above its window) and stays where the button
// is let go; its place in the window is kept empty, outlined, so that the window's layout does not
// jump. Dragged by the floating window's own handle and let go over that place, the section comes
// back. Closing the floating window (a window manager's close) brings it back as well, and the
// floating window hides and shows again with the window the box is in.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/frame.h>
#include <gtkmm/window.h>

namespace Handle_Box_Pkg {

class Handle_Box;

// The handle: a narrow strip that draws its dots and takes the drags.
class Grip : public Gtk::DrawingArea {
public:
    explicit Grip(Handle_Box& owner);

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    void on_realize() override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    bool on_button_release_event(GdkEventButton* event) override;

private:
    Handle_Box& owner_;
};

class Handle_Box : public Gtk::Box {
public:
    // The box around Child (which it shows from now on).
    explicit Handle_Box(Gtk::Widget& child);
    ~Handle_Box() override;
    Handle_Box(const Handle_Box&) = delete;
    Handle_Box& operator=(const Handle_Box&) = delete;

    // Whether the section is off the window, in its floating window.
    bool Detached() const { return detached_; }
    void Detach(int root_x, int root_y);
    void Attach();
    Gtk::Widget& Child() { return child_; }
    // The handle in the window, and the one of the floating window.
    Gtk::Widget& Handle() { return grip_; }
    Gtk::Widget& Float_Handle() { return float_grip_; }
    Gtk::Window& Float_Window() { return float_; }

protected:
    void on_map() override;
    void on_unmap() override;

private:
    friend class Grip;
    // A drag of either handle, in the root window's coordinates.
    void Press(Grip& grip, int root_x, int root_y);
    void Motion(int root_x, int root_y);
    void Release(int root_x, int root_y);
    // Whether the point lies on the section's place in the window (or near it).
    bool Over_Place(int root_x, int root_y);

    Gtk::Widget& child_;
    Gtk::Box slot_;
    Gtk::DrawingArea ghost_;  // the empty place, outlined, while the section is off
    Grip grip_;
    Gtk::Window float_;
    Gtk::Frame float_frame_;
    Gtk::Box float_box_;
    Grip float_grip_;
    bool detached_ = false;
    Grip* dragging_ = nullptr;
    bool moved_ = false;
    int press_x_ = 0, press_y_ = 0;    // where the drag began
    int offset_x_ = 0, offset_y_ = 0;  // the pointer's place inside the section's box
};

// A new managed box around Child: what a window packs where its section goes.
Handle_Box* New(Gtk::Widget& child);

}  // namespace Handle_Box_Pkg
