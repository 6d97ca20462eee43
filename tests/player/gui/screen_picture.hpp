// What the player's window tests need of the toolkit: the toolkit started once, pending events
// run, and a window's pixels as the X server shows them (read back after its next frame).
#pragma once

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <vector>

namespace Player_Gui_Test {

inline void Pump() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// Runs the main loop until the widget's frame clock has drawn a frame, at most Timeout_Ms.
inline bool Wait_For_Frame(Gtk::Widget& widget, int timeout_ms = 5000) {
    if (!widget.get_mapped()) return false;
    GdkFrameClock* clock = gtk_widget_get_frame_clock(widget.gobj());
    if (clock == nullptr) return false;
    bool painted = false;
    const gulong handler = g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
    gtk_widget_queue_draw(widget.gobj());
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
    const gint64 end = g_get_monotonic_time() + gint64(timeout_ms) * 1000;
    while (!painted && g_get_monotonic_time() < end)
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
    g_signal_handler_disconnect(clock, handler);
    return painted;
}

// The window's pixels as the X server holds them; empty when it is not mapped.
inline Glib::RefPtr<Gdk::Pixbuf> Screen_Picture(Gtk::Window& window) {
    window.show();
    window.present();
    Pump();
    for (int i = 0; i < 500 && !window.get_mapped(); ++i) {
        g_usleep(10000);
        Pump();
    }
    if (!window.get_mapped() || !Wait_For_Frame(window)) return {};
    gdk_display_sync(gdk_display_get_default());
    GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window.gobj()));
    if (gdk_window == nullptr) return {};
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_window, 0, 0, gdk_window_get_width(gdk_window), gdk_window_get_height(gdk_window));
    if (pixels == nullptr) return {};
    return Glib::wrap(pixels);
}

// The distinct colours of a picture, counted up to Limit.
inline int Colour_Count(const Glib::RefPtr<Gdk::Pixbuf>& picture, int limit = 16) {
    std::vector<guint32> seen;
    const int channels = picture->get_n_channels();
    for (int y = 0; y < picture->get_height(); ++y) {
        const guint8* row = picture->get_pixels() + y * picture->get_rowstride();
        for (int x = 0; x < picture->get_width(); ++x) {
            const guint8* p = row + x * channels;
            const guint32 colour = guint32(p[0]) << 16 | guint32(p[1]) << 8 | p[2];
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) {
                seen.push_back(colour);
                if (int(seen.size()) >= limit) return limit;
            }
        }
    }
    return int(seen.size());
}

}  // namespace Player_Gui_Test
