/*
 * Turns a widget's raw button events into area commands. Attach routes presses and releases to
 * Handle, which finds the area under the pointer, decides whether a press completes a
 * double-click, has Click_Code_Of build the code and calls the handler. The last press is the
 * state carried from one event to the next; the current event is held while the handler runs.
 */
#include "player/gui/click_areas.hpp"

#include <gtk/gtk.h>

#include <cmath>

#include "player/gui/guarded.hpp"

namespace Tembrix {

namespace {

constexpr guint Left = 1;
constexpr guint Right = 3;

// The toolkit's double-click time (ms) and distance (pixels).
void Double_Click_Settings(Gtk::Widget& widget, int& time, int& distance) {
    // These values stand when the widget has no settings object.
    time = 400;
    distance = 5;
    if (GtkSettings* settings = gtk_widget_get_settings(widget.gobj()))
        g_object_get(settings, "gtk-double-click-time", &time, "gtk-double-click-distance", &distance, nullptr);
}

}  // namespace

int Click_Code_Of(GdkEventType type, guint button, guint state, bool double_click) {
    int code = 0;
    if (type == GDK_BUTTON_PRESS) {
        if (button == Left) code = double_click ? Click_Left_Double : Click_Left_Press;
        if (button == Right) code = double_click ? Click_Right_Double : Click_Right_Press;
    } else if (type == GDK_BUTTON_RELEASE) {
        if (button == Left) code = Click_Left_Release;
        if (button == Right) code = Click_Right_Release;
    }
    // Returns before the modifiers are added, so that an ignored button stays 0 even with Ctrl
    // held. A right double-click with both modifiers gives 32 + 256 + 512 = 800.
    if (code == 0) return 0;
    if (state & GDK_CONTROL_MASK) code += Click_Ctrl;
    if (state & GDK_SHIFT_MASK) code += Click_Shift;
    return code;
}

void Click_Areas::Attach(Gtk::Widget& widget, Handler handler) {
    handler_ = std::move(handler);
    widget_ = &widget;
    widget.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
    // The connected handlers hold this object's address, so it must stay in place while the widget
    // can send events. Connected with false, they run before the widget's default handler, and a
    // true result ends the event there.
    const auto take = [this](GdkEventButton* event) { return Guarded([&] { return Handle(*event); }, true); };
    widget.signal_button_press_event().connect(take, false);
    widget.signal_button_release_event().connect(take, false);
}

void Click_Areas::Create(int x, int y, int width, int height, int id) { areas_.push_back({x, y, width, height, id}); }

std::optional<int> Click_Areas::Area_At(int x, int y) const {
    for (const Area& area : areas_)
        if (x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height) return area.id;
    return std::nullopt;
}

bool Click_Areas::Handle(const GdkEventButton& event) {
    // The toolkit's own double- and triple-click events come after the press that made them,
    // which was taken as the double-click already.
    if (event.type == GDK_2BUTTON_PRESS || event.type == GDK_3BUTTON_PRESS) return Area_At(int(event.x), int(event.y)).has_value();
    // Looked up anew for every event, so a release goes to the area under the pointer then, not to
    // the one that was pressed.
    const Area* area = nullptr;
    for (const Area& candidate : areas_)
        if (event.x >= candidate.x && event.y >= candidate.y && event.x < candidate.x + candidate.width &&
            event.y < candidate.y + candidate.height) {
            area = &candidate;
            break;
        }
    bool second = false;
    if (event.type == GDK_BUTTON_PRESS) {
        int time = 400, distance = 5;
        if (widget_ != nullptr) Double_Click_Settings(*widget_, time, distance);
        second = last_press_ && area != nullptr && last_press_->button == event.button && last_press_->id == area->id &&
                 event.time - last_press_->time <= guint32(time) && std::fabs(event.x - last_press_->x) <= distance &&
                 std::fabs(event.y - last_press_->y) <= distance;
        // Forgetting the pair makes a third press an ordinary one. Any other press replaces the
        // remembered one, even one outside all areas, kept with id -1.
        if (second) last_press_.reset();
        else last_press_ = Press{event.button, event.time, event.x, event.y, area != nullptr ? area->id : -1};
    }
    if (area == nullptr || !handler_) return false;
    const int code = Click_Code_Of(event.type, event.button, event.state, second);
    if (code == 0) return false;
    // Keeps the outer event, so that a report nested inside a handler does not leave Current_Event
    // empty for the rest of it.
    const GdkEvent* previous = current_;
    current_ = reinterpret_cast<const GdkEvent*>(&event);
    handler_(area->id, code, int(event.x) - area->x, int(event.y) - area->y);
    current_ = previous;
    return true;
}

}  // namespace Tembrix
