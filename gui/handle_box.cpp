/*
 * Moves one child widget between a slot in its window and a floating window, as the mouse drags
 * it. Two grips, one beside the slot and one in the floating window, pass their button and motion
 * events to the owning box in screen coordinates. Press records where the drag began, Motion
 * detaches the child or moves the floating window, and Release may dock it again. Detach and
 * Attach do the reparenting and keep detached_ in step with where the child is, and the map
 * handlers use that flag to show the floating window again.
 */
#include "gui/handle_box.hpp"

#include <gtk/gtk.h>

#include "gui/callback_support.hpp"

namespace Handle_Box_Pkg {

namespace {

// The handle's width, as the old handle boxes had it; the margin around the section's place
// within which a floating section let go comes back.
constexpr int Handle_Width = 10;
constexpr int Dock_Margin = 10;

// The widget's top-left corner on the screen.
void Root_Origin(Gtk::Widget& widget, int& x, int& y) {
    x = y = 0;
    if (Glib::RefPtr<Gdk::Window> window = widget.get_window()) window->get_origin(x, y);
    // A widget without a window of its own reports its parent's, so its place inside that window
    // has to be added. For a widget with its own window the origin is already its corner.
    if (!widget.get_has_window()) {
        const Gtk::Allocation area = widget.get_allocation();
        x += area.get_x();
        y += area.get_y();
    }
}

// The theme's text colour at the alpha.
void Set_Ink(Gtk::Widget& widget, const Cairo::RefPtr<Cairo::Context>& cr, double alpha) {
    Glib::RefPtr<Gtk::StyleContext> style = widget.get_style_context();
    const Gdk::RGBA ink = style->get_color(style->get_state());
    cr->set_source_rgba(ink.get_red(), ink.get_green(), ink.get_blue(), alpha);
}

}  // namespace

Grip::Grip(Handle_Box& owner) : owner_(owner) {
    set_size_request(Handle_Width, -1);
    // Motion is asked for just while a button is held, which is all a drag needs.
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::BUTTON_MOTION_MASK);
}

bool Grip::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
    const int width = get_allocated_width(), height = get_allocated_height();
    get_style_context()->render_background(cr, 0, 0, width, height);
    // Two staggered columns of small dots down the strip, as a grip shows them.
    Set_Ink(*this, cr, 0.55);
    // At a width of 10 the columns start at x = 2 and x = 5. At a height of 20 the dots stand at y
    // = 3, 6, 9, 12 and 15, the last one ending 3 pixels above the bottom.
    const int left = width / 2 - 3;
    for (int y = 3, row = 0; y + 2 <= height - 3; y += 3, ++row) cr->rectangle(left + (row % 2) * 3, y, 2, 2);
    cr->fill();
    return true;
}

void Grip::on_realize() {
    Gtk::DrawingArea::on_realize();
    // The cursor belongs to the GDK window, which does not exist before the widget is realized.
    if (Glib::RefPtr<Gdk::Window> window = get_window()) window->set_cursor(Gdk::Cursor::create(get_display(), Gdk::FLEUR));
}

bool Grip::on_button_press_event(GdkEventButton* event) {
    return Callback_Support::Guarded(
        [this, event] {
            // A double click also sends an event of another type after its second press; taking
            // that one too would start the drag afresh.
            if (event->type != GDK_BUTTON_PRESS || event->button != 1) return false;
            owner_.Press(*this, static_cast<int>(event->x_root), static_cast<int>(event->y_root));
            return true;
        },
        true)();
}

bool Grip::on_motion_notify_event(GdkEventMotion* event) {
    return Callback_Support::Guarded(
        [this, event] {
            owner_.Motion(static_cast<int>(event->x_root), static_cast<int>(event->y_root));
            return true;
        },
        true)();
}

bool Grip::on_button_release_event(GdkEventButton* event) {
    return Callback_Support::Guarded(
        [this, event] {
            if (event->button != 1) return false;
            owner_.Release(static_cast<int>(event->x_root), static_cast<int>(event->y_root));
            return true;
        },
        true)();
}

// The box keeps a plain reference to the child, so the widget must stay alive for every later
// Detach and Attach.
Handle_Box::Handle_Box(Gtk::Widget& child)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0),
      child_(child),
      slot_(Gtk::ORIENTATION_HORIZONTAL, 0),
      grip_(*this),
      float_box_(Gtk::ORIENTATION_HORIZONTAL, 0),
      float_grip_(*this) {
    get_style_context()->add_class("orvel-handle-box");
    slot_.pack_start(child_, true, true, 0);
    pack_start(slot_, true, true, 0);
    pack_start(grip_, false, false, 0);
    slot_.show();
    grip_.show();
    child_.show();
    ghost_.signal_draw().connect(
        Callback_Support::Guarded(
            [this](const Cairo::RefPtr<Cairo::Context>& cr) {
                // The empty place, outlined in dashes.
                const int width = ghost_.get_allocated_width(), height = ghost_.get_allocated_height();
                Set_Ink(ghost_, cr, 0.35);
                cr->set_line_width(1);
                cr->set_dash(std::vector<double>{3, 3}, 0);
                // The half pixel puts the one-pixel line on pixel centres, which keeps it sharp: a
                // width of 100 gives edges at 0.5 and 99.5.
                cr->rectangle(0.5, 0.5, width - 1, height - 1);
                cr->stroke();
                return true;
            },
            true),
        false);

    float_.set_decorated(false);
    float_.set_resizable(false);
    float_.set_skip_taskbar_hint(true);
    float_.set_skip_pager_hint(true);
    // A palette of its window: a window manager gives it the keyboard when it is clicked.
    float_.set_type_hint(Gdk::WINDOW_TYPE_HINT_UTILITY);
    float_frame_.set_shadow_type(Gtk::SHADOW_OUT);
    float_.add(float_frame_);
    float_frame_.add(float_box_);
    // Packed from the end, so the child that Detach packs from the start lands to its left
    // although it is added later.
    float_box_.pack_end(float_grip_, false, false, 0);
    float_frame_.show();
    float_box_.show();
    float_grip_.show();
    // A window manager's close brings the section back.
    float_.signal_delete_event().connect(Callback_Support::Guarded(
                                             [this](GdkEventAny*) {
                                                 Attach();
                                                 // True ends the handling of the close here: Attach
                                                 // has hidden the window, and the same window serves
                                                 // the next Detach.
                                                 return true;
                                             },
                                             true),
                                         false);
}

Handle_Box::~Handle_Box() = default;

void Handle_Box::Detach(int root_x, int root_y) {
    if (detached_) return;
    // Both sizes must be read before the child leaves the slot. With a slot of 300 by 40 and a
    // handle 10 wide, the ghost asks for 300 by 40 and the floating box for 310 by 40.
    ghost_.set_size_request(slot_.get_allocated_width(), slot_.get_allocated_height());
    // The floating section keeps the size it had in its place, its handle under the pointer.
    float_box_.set_size_request(get_allocated_width(), get_allocated_height());
    // Removing the child drops the container's reference, which for a managed widget may be the
    // last; this one keeps it alive until it is packed again.
    child_.reference();
    slot_.remove(child_);
    float_box_.pack_start(child_, true, true, 0);
    child_.unreference();
    slot_.pack_start(ghost_, true, true, 0);
    ghost_.show();
    detached_ = true;
    // A widget not yet placed in a window gets its topmost ancestor here, which need not be a
    // window.
    if (auto* top = dynamic_cast<Gtk::Window*>(get_toplevel()); top != nullptr && top->get_is_toplevel()) {
        float_.set_transient_for(*top);
        float_.set_screen(top->get_screen());
    }
    const int border = float_frame_.get_style_context()->get_border(Gtk::STATE_FLAG_NORMAL).get_left();
    // Puts the box inside the frame, not the window's corner, where the pointer expects it. With
    // the box at x = 200 and a press at 505 the offset is 305; at pointer 520 and a border of 1
    // the window goes to 214, so the box starts at 215.
    float_.move(root_x - offset_x_ - border, root_y - offset_y_ - border);
    float_.show();
}

void Handle_Box::Attach() {
    if (!detached_) return;
    child_.reference();
    float_box_.remove(child_);
    slot_.remove(ghost_);
    slot_.pack_start(child_, true, true, 0);
    child_.unreference();
    detached_ = false;
    // Ends a drag still in progress, so that further motion does not move the hidden window.
    dragging_ = nullptr;
    float_.hide();
}

void Handle_Box::Press(Grip& grip, int root_x, int root_y) {
    dragging_ = &grip;
    moved_ = false;
    press_x_ = root_x;
    press_y_ = root_y;
    int x = 0, y = 0;
    // The floating handle measures from the window's corner, the other from this box's corner,
    // which has no frame around it. Motion must make the same distinction.
    if (&grip == &float_grip_) {
        if (Glib::RefPtr<Gdk::Window> window = float_.get_window()) window->get_root_origin(x, y);
    } else {
        Root_Origin(*this, x, y);
    }
    offset_x_ = root_x - x;
    offset_y_ = root_y - y;
}

void Handle_Box::Motion(int root_x, int root_y) {
    if (dragging_ == nullptr) return;
    if (!moved_) {
        // Until the threshold is passed a press counts as a click. After that moved_ stays set, so
        // coming back near the start still moves the window.
        if (!gtk_drag_check_threshold(GTK_WIDGET(dragging_->gobj()), press_x_, press_y_, root_x, root_y)) return;
        moved_ = true;
    }
    // Detach places the window for this pointer position itself.
    if (!detached_) {
        Detach(root_x, root_y);
        return;
    }
    if (dragging_ == &float_grip_)
        float_.move(root_x - offset_x_, root_y - offset_y_);
    else
        float_.move(root_x - offset_x_ - float_frame_.get_style_context()->get_border(Gtk::STATE_FLAG_NORMAL).get_left(),
                    root_y - offset_y_ - float_frame_.get_style_context()->get_border(Gtk::STATE_FLAG_NORMAL).get_top());
}

void Handle_Box::Release(int root_x, int root_y) {
    // Worked out before dragging_ is cleared. Either handle may end over the place, so a section
    // pulled off and let go close by docks again at once.
    const bool dragged = dragging_ != nullptr && moved_;
    dragging_ = nullptr;
    if (dragged && detached_ && Over_Place(root_x, root_y)) Attach();
}

bool Handle_Box::Over_Place(int root_x, int root_y) {
    if (!get_mapped()) return false;
    int x = 0, y = 0;
    Root_Origin(*this, x, y);
    // The left and top limits are inside, the right and bottom ones outside. For a box at x = 200
    // and 310 wide, x from 190 to 519 counts.
    return root_x >= x - Dock_Margin && root_y >= y - Dock_Margin && root_x < x + get_allocated_width() + Dock_Margin &&
           root_y < y + get_allocated_height() + Dock_Margin;
}

void Handle_Box::on_map() {
    Gtk::Box::on_map();
    if (detached_) float_.show();
}

void Handle_Box::on_unmap() {
    // detached_ is left as it is, so on_map knows to bring the floating window back.
    float_.hide();
    Gtk::Box::on_unmap();
}

// Managed, so the container it is packed into takes over its lifetime.
Handle_Box* New(Gtk::Widget& child) { return Gtk::manage(new Handle_Box(child)); }

}  // namespace Handle_Box_Pkg
