#include "gui/window_placement.hpp"

#include <gtkmm/entry.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "gui/callback_support.hpp"
#include "gui/main_window.hpp"

// Two calls of GDK's X11 back end, declared here: its header brings Xlib's macros (None, Status
// ...), which collide with the toolkit's names in the sources built beside this one.
extern "C" {
GType gdk_x11_display_get_type();
gboolean gdk_x11_screen_supports_net_wm_hint(GdkScreen* screen, GdkAtom property);
}

namespace Window_Placement {

namespace {

using Callback_Support::Guarded;

// The frame a window manager puts around a decorated window, as last seen around one of ours: a
// window placed before it is shown has no frame yet and takes this one's size for its own.
struct Decoration {
    int left = 0, top = 0, right = 0, bottom = 0;
};
Decoration Last_Decoration;

constexpr const char* Watched_Key = "orvel-window-placement-watched";
constexpr const char* Frame_Size_Key = "orvel-window-placement-frame-size";
constexpr const char* Placed_Key = "orvel-window-placement-placed";

Area Work_Area(GdkDisplay* display, GdkMonitor* monitor) {
    if (monitor == nullptr) monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle work{0, 0, 0, 0};
    if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &work);
    return {work.x, work.y, work.width, work.height};
}

// The frame of a shown window, as the X server has it; remembers the window manager's decoration.
Area Frame_Of(GdkWindow* window) {
    GdkRectangle frame{0, 0, 0, 0};
    gdk_window_get_frame_extents(window, &frame);
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    const int width = gdk_window_get_width(window), height = gdk_window_get_height(window);
    if (frame.width > width || frame.height > height) {
        Last_Decoration.left = std::max(0, x - frame.x);
        Last_Decoration.top = std::max(0, y - frame.y);
        Last_Decoration.right = std::max(0, frame.x + frame.width - x - width);
        Last_Decoration.bottom = std::max(0, frame.y + frame.height - y - height);
    }
    return {frame.x, frame.y, frame.width, frame.height};
}

// Moves the shown window's frame back inside its monitor's work area, when it is first seen and
// whenever its frame has changed size since: a window the user moved keeps its place.
void Check(GtkWindow* window) {
    GtkWidget* widget = GTK_WIDGET(window);
    GdkWindow* own = gtk_widget_get_window(widget);
    if (own == nullptr || !gtk_widget_get_mapped(widget) || !gdk_window_is_viewable(own)) return;
    // Maximized or full-screen windows are the window manager's to place.
    if (gdk_window_get_state(own) & (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_ICONIFIED))
        return;
    const Area frame = Frame_Of(own);
    if (frame.width <= 0 || frame.height <= 0) return;
    const std::uintptr_t size = std::uintptr_t(frame.width) << 16 | std::uintptr_t(frame.height);
    if (reinterpret_cast<std::uintptr_t>(g_object_get_data(G_OBJECT(window), Frame_Size_Key)) == size) return;
    g_object_set_data(G_OBJECT(window), Frame_Size_Key, reinterpret_cast<gpointer>(size));
    GdkDisplay* display = gdk_window_get_display(own);
    const Area screen = Work_Area(display, gdk_display_get_monitor_at_window(display, own));
    if (screen.width <= 0 || screen.height <= 0) return;
    const auto [x, y] = Inside(frame, screen);
    // With the usual north-west gravity the position moved to is the frame's top-left corner.
    if (x != frame.x || y != frame.y) gtk_window_move(window, x, y);
}

gboolean On_Configure(GtkWidget* widget, GdkEvent*, gpointer) {
    try {
        Check(GTK_WINDOW(widget));
    } catch (...) {
    }
    return FALSE;
}

gboolean On_Map_Event(GtkWidget* widget, GdkEvent*, gpointer) {
    try {
        Check(GTK_WINDOW(widget));
        // A window manager adds its frame a moment after the window is mapped, and says so by a
        // configure event; where it says nothing, a look a little later finds the frame.
        for (const guint delay : {150u, 600u}) {
            g_object_ref(widget);
            g_timeout_add_full(
                G_PRIORITY_DEFAULT, delay,
                [](gpointer data) -> gboolean {
                    try {
                        Check(GTK_WINDOW(data));
                    } catch (...) {
                    }
                    return G_SOURCE_REMOVE;
                },
                widget, g_object_unref);
        }
    } catch (...) {
    }
    return FALSE;
}

// On a server without a window manager nothing gives the keyboard to the window the user clicks:
// the keys would go on to the window opened last, over whichever window the click was meant for.
// A press in a window without the keyboard gives it the keyboard (and raises it), as a window
// manager's click does.
void Give_Keyboard(GdkEvent* event) {
    if (event->type != GDK_BUTTON_PRESS || event->button.window == nullptr) return;
    GdkWindow* own = gdk_window_get_toplevel(event->button.window);
    if (own == nullptr || !G_TYPE_CHECK_INSTANCE_TYPE(gdk_window_get_display(own), gdk_x11_display_get_type())) return;
    gpointer user = nullptr;
    gdk_window_get_user_data(own, &user);
    if (user == nullptr || !GTK_IS_WINDOW(user)) return;
    GtkWindow* window = GTK_WINDOW(user);
    if (gtk_window_get_window_type(window) != GTK_WINDOW_TOPLEVEL || gtk_window_is_active(window) ||
        !gtk_widget_get_sensitive(GTK_WIDGET(window)))
        return;
    if (gdk_x11_screen_supports_net_wm_hint(gdk_window_get_screen(own), gdk_atom_intern_static_string("_NET_ACTIVE_WINDOW")))
        return;
    gdk_window_focus(own, gdk_event_get_time(event));
}

void On_Event(GdkEvent* event, gpointer) {
    try {
        Give_Keyboard(event);
    } catch (...) {
    }
    gtk_main_do_event(event);
}

void On_Unmap(GtkWidget* widget, gpointer) { g_object_set_data(G_OBJECT(widget), Frame_Size_Key, nullptr); }

gboolean On_Map(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 1) return TRUE;
    GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
    if (object == nullptr || !GTK_IS_WINDOW(object)) return TRUE;
    GtkWindow* window = GTK_WINDOW(object);
    if (gtk_window_get_window_type(window) != GTK_WINDOW_TOPLEVEL) return TRUE;
    if (g_object_get_data(object, Watched_Key) != nullptr) return TRUE;
    g_object_set_data(object, Watched_Key, GINT_TO_POINTER(1));
    gtk_widget_add_events(GTK_WIDGET(window), GDK_STRUCTURE_MASK);
    g_signal_connect_after(object, "configure-event", G_CALLBACK(On_Configure), nullptr);
    g_signal_connect_after(object, "map-event", G_CALLBACK(On_Map_Event), nullptr);
    g_signal_connect_after(object, "unmap", G_CALLBACK(On_Unmap), nullptr);
    return TRUE;
}

// The main window's command entry on the screen, or an empty area.
Area Command_Entry_Area(const Gtk::Window& opening) {
    Main_Window_Pkg::Main_Window_Record* main = Main_Window_Pkg::Main_Window;
    if (main == nullptr || main == &opening || main->Command_Entry == nullptr || !main->get_mapped()) return {};
    Gtk::Entry& entry = *main->Command_Entry;
    if (!entry.get_mapped() || !main->get_window()) return {};
    int x = 0, y = 0, origin_x = 0, origin_y = 0;
    if (!entry.translate_coordinates(*main, 0, 0, x, y)) return {};
    main->get_window()->get_origin(origin_x, origin_y);
    return {origin_x + x, origin_y + y, entry.get_allocated_width(), entry.get_allocated_height()};
}

// Places the window centred on the pointer, or on the middle of the pointer's monitor (Centre).
void Place(Gtk::Window& window, bool centre) {
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    if (pointer == nullptr) return;
    int pointer_x = 0, pointer_y = 0;
    gdk_device_get_position(pointer, nullptr, &pointer_x, &pointer_y);
    const Area screen = Work_Area(display, gdk_display_get_monitor_at_point(display, pointer_x, pointer_y));
    if (screen.width <= 0 || screen.height <= 0) return;
    if (centre) {
        pointer_x = screen.x + screen.width / 2;
        pointer_y = screen.y + screen.height / 2;
    }
    // The size it opens at: its default size where it has one, else what its contents ask.
    Gtk::Requisition minimum, natural;
    window.get_preferred_size(minimum, natural);
    int width = natural.width, height = natural.height;
    int default_width = -1, default_height = -1;
    window.get_default_size(default_width, default_height);
    if (default_width > 0) width = std::max(default_width, minimum.width);
    if (default_height > 0) height = std::max(default_height, minimum.height);
    const Decoration frame = window.get_decorated() ? Last_Decoration : Decoration{};
    const auto [x, y] = Pointer_Place(width + frame.left + frame.right, height + frame.top + frame.bottom, pointer_x, pointer_y,
                                      screen, Command_Entry_Area(window));
    window.move(x, y);
}

}  // namespace

void Keep_On_Screen() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, On_Map, nullptr, nullptr);
    gdk_event_handler_set(On_Event, nullptr, nullptr);
}

namespace {

// How the window is placed when it is shown: the value kept under Placed_Key.
enum Mode { Unplaced = 0, Pointer = 1, Centre = 2, Given = 3 };

void Place_When_Shown(Gtk::Window& window, Mode mode) {
    Keep_On_Screen();
    window.set_position(Gtk::WIN_POS_NONE);
    const bool connected = window.get_data(Placed_Key) != nullptr;
    window.set_data(Placed_Key, GINT_TO_POINTER(mode));
    if (connected || mode == Given) return;
    // Before the toolkit's own handler, which computes the position it maps the window at.
    window.signal_show().connect(Guarded([&window] {
                                     const int now = GPOINTER_TO_INT(window.get_data(Placed_Key));
                                     if (now == Pointer || now == Centre) Place(window, now == Centre);
                                 }),
                                 false);
}

}  // namespace

Placed How(Gtk::Window& window) {
    switch (GPOINTER_TO_INT(window.get_data(Placed_Key))) {
        case Pointer:
            return Placed::Pointer;
        case Centre:
            return Placed::Centre;
        case Given:
            return Placed::Given;
        default:
            return Placed::None;
    }
}

void At_Pointer(Gtk::Window& window) { Place_When_Shown(window, Pointer); }

void Centred(Gtk::Window& window) { Place_When_Shown(window, Centre); }

void At_Position(Gtk::Window& window, int x, int y) {
    Place_When_Shown(window, Given);
    window.move(x, y);
}

std::pair<int, int> Inside(const Area& frame, const Area& screen) {
    const int x = frame.width >= screen.width ? screen.x : std::clamp(frame.x, screen.x, screen.Right() - frame.width);
    const int y = frame.height >= screen.height ? screen.y : std::clamp(frame.y, screen.y, screen.Bottom() - frame.height);
    return {x, y};
}

std::pair<int, int> Pointer_Place(int width, int height, int pointer_x, int pointer_y, const Area& screen, const Area& avoid) {
    Area frame{pointer_x - width / 2, pointer_y - height / 2, width, height};
    std::tie(frame.x, frame.y) = Inside(frame, screen);
    if (avoid.width <= 0 || avoid.height <= 0 || !frame.Overlaps(avoid)) return {frame.x, frame.y};
    // Clear of the entry, below it or above it, whichever fits and moves it less: a few pixels
    // away from it where the screen leaves room for them.
    constexpr int Gap = 6;
    std::optional<int> best;
    const auto consider = [&](int y, bool clear) {
        if (clear && y >= screen.y && y + height <= screen.Bottom() && (!best || std::abs(y - frame.y) < std::abs(*best - frame.y)))
            best = y;
    };
    const int below = std::min(avoid.Bottom() + Gap, screen.Bottom() - height);
    consider(below, below >= avoid.Bottom());
    const int above = std::max(avoid.y - Gap - height, screen.y);
    consider(above, above + height <= avoid.y);
    if (best) frame.y = *best;
    return {frame.x, frame.y};
}

}  // namespace Window_Placement
