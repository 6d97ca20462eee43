// orvel_first_clicks: orvel itself (its main procedure, modules, main window and start-up) which,
// once its main window is shown, meets every drop-down of every registered window as a user meets
// it in a program just started: each window opened for the first time, the arrow of each of its
// combo boxes clicked once with the pointer through the X server (XTest), and what the server then
// shows of the drop-down read back from the screen: its place and size on the server and the
// pixels of its rows. That first click counts: it is never made again when it shows nothing. A
// second click follows, and shows the same.
//
// A drop-down that opens as an empty strip (its window on the server too small for a row, or its
// rows not drawn) is a fault; so is one that no click opens. The main window is met first (its
// toolbar's fields), then each window in the registry's order, every other window closed before
// it. Prints one line a window, "window<TAB>name<TAB>drop-downs<TAB>seconds", one a fault,
// "fault<TAB>text", and at the end "done<TAB>windows<TAB>drop-downs<TAB>out of reach<TAB>seconds";
// then ends (its settings are not written). ORVEL_FIRST_CLICKS_ONLY=<registered name> meets that
// window alone (the main window too); ORVEL_FIRST_CLICKS_TRACE=1 prints what each click showed.
#include <gtk/gtk.h>
#include <gtkmm/combobox.h>
#include <gtkmm/container.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/viewport.h>
#include <gtkmm/window.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glibmm/main.h>

#include "gui/callback_support.hpp"
#include "gui/main_window.hpp"
#include "gui/orvel_program.hpp"
#include "gui/window_registry.hpp"
#include "support/drop_downs.hpp"
#include "support/registered_windows.hpp"
#include "support/x/x_input.hpp"

namespace {

bool Trace() {
    static const bool on = std::getenv("ORVEL_FIRST_CLICKS_TRACE") != nullptr;
    return on;
}

using Drop_Downs::Seen;

// ---- The hands ---------------------------------------------------------------------------------

// The shown, sensitive widgets of a kind inside the widget, depth first.
template <class Kind>
void Collect(Gtk::Widget& widget, std::vector<Kind*>& found) {
    if (!widget.get_visible() || !widget.is_sensitive() || !widget.get_mapped()) return;
    if (auto* kind = dynamic_cast<Kind*>(&widget)) found.push_back(kind);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children()) Collect(*child, found);
}

// The widget brought into the view of the scrolled windows that hold it, as a user scrolls to it.
void Bring_Into_View(Gtk::Widget& widget) {
    bool moved = false;
    for (Gtk::Widget* up = widget.get_parent(); up != nullptr; up = up->get_parent()) {
        auto* scrolled = dynamic_cast<Gtk::ScrolledWindow*>(up);
        if (scrolled == nullptr || scrolled->get_child() == nullptr) continue;
        Gtk::Widget* content = scrolled->get_child();
        if (auto* bin = dynamic_cast<Gtk::Viewport*>(content); bin != nullptr && bin->get_child() != nullptr) content = bin->get_child();
        int x = 0, y = 0;
        if (!widget.translate_coordinates(*content, 0, 0, x, y)) continue;
        const double v = scrolled->get_vadjustment()->get_value(), h = scrolled->get_hadjustment()->get_value();
        scrolled->get_vadjustment()->clamp_page(y, y + widget.get_allocated_height());
        scrolled->get_hadjustment()->clamp_page(x, x + widget.get_allocated_width());
        moved = moved || v != scrolled->get_vadjustment()->get_value() || h != scrolled->get_hadjustment()->get_value();
    }
    if (moved) X_Input::Wait(50);
}

// Whether a click at the middle of the widget reaches it (no other window lies over it).
bool Reachable(GtkWidget* widget) {
    const X_Input::Area area = X_Input::Screen_Area(*Glib::wrap(widget));
    X_Input::Move_Pointer(area.Centre());
    X_Input::Wait(10);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    if (under == nullptr) return false;
    gpointer owner = nullptr;
    gdk_window_get_user_data(under, &owner);
    for (GtkWidget* w = static_cast<GtkWidget*>(owner); w != nullptr; w = gtk_widget_get_parent(w))
        if (w == widget) return true;
    return false;
}

// A click on the arrow as a hand makes it: the pointer brought from a little aside, a moment's
// rest on the arrow, the release a hand's 50 ms after the press.
void Click_Arrow(GtkWidget* arrow) {
    const X_Input::Area area = X_Input::Screen_Area(*Glib::wrap(arrow));
    X_Input::Move_Pointer({area.x - 4, area.y - 4});
    X_Input::Wait(10);
    X_Input::Move_Pointer(area.Centre());
    X_Input::Wait(40);
    X_Input::Hand_Click(area.Centre());
}

// What one click on the arrow shows once the server shows its drop-down with rows, or, when it
// shows none, what it shows after the drop-down has stood for a second and a half (a drop-down that
// comes empty and fills itself at once is no fault; one that stays empty is).
Seen Click_And_Look(GtkComboBox* combo, GtkWidget* arrow) {
    Click_Arrow(arrow);
    Seen seen;
    if (!X_Input::Wait_Until([&] { return Drop_Downs::Look_At(combo).shown; }, 5000)) return seen;
    X_Input::Wait_Until([&] { return (seen = Drop_Downs::Look_At(combo)).Good(); }, 1500);
    return seen;
}

// The drop-down closed again with Escape, as a user closes it (the program's own popdown when it
// stays).
void Close_Drop_Down(GtkComboBox* combo) {
    if (Drop_Downs::Popup_Window_Of(combo) == nullptr) return;
    X_Input::Tap(GDK_KEY_Escape);
    X_Input::Wait_Until([&] { return Drop_Downs::Popup_Window_Of(combo) == nullptr; }, 1500);
    if (Drop_Downs::Popup_Window_Of(combo) != nullptr) gtk_combo_box_popdown(combo);
    X_Input::Wait(20);
}

struct Tally {
    int windows = 0, combos = 0, out_of_reach = 0;
    std::vector<std::string> faults;
};

void Fault(Tally& tally, const std::string& text) {
    tally.faults.push_back(text);
    std::printf("fault\t%s\n", text.c_str());
    std::fflush(stdout);
}

// Every drop-down of the window: its arrow clicked once (that click counts), then again.
int Meet_Combos(const std::string& name, Gtk::Window& window, Tally& tally) {
    std::vector<Gtk::ComboBox*> combos;
    Collect(window, combos);
    const std::string title = window.get_title();
    int met = 0;
    for (Gtk::ComboBox* combo : combos) {
        GtkComboBox* c = combo->gobj();
        GtkWidget* arrow = Drop_Downs::Arrow_Of(c);
        if (arrow == nullptr || !gtk_widget_get_mapped(arrow)) continue;
        Bring_Into_View(*combo);
        if (!Reachable(arrow)) {
            ++tally.out_of_reach;
            continue;
        }
        ++met;
        ++tally.combos;
        const std::string what = name + " (" + title + "), drop-down " + std::to_string(met);
        X_Input::Focus(window);
        const Seen first = Click_And_Look(c, arrow);
        Close_Drop_Down(c);
        if (Trace()) std::printf("trace\t%s: the first click shows %s\n", what.c_str(), first.Image().c_str());
        if (first.Good()) continue;
        // What a second click shows is said beside it (the click that failed still counts).
        const Seen again = Click_And_Look(c, arrow);
        Close_Drop_Down(c);
        Fault(tally, what + ": the first click on its arrow shows " + first.Image() + "; a second click shows " + again.Image());
    }
    return met;
}

// Every window but the main window closed, by the registry's closers and then as the window
// manager's close would close it.
void Close_Every_Window() {
    Window_Registry::Close_All();
    X_Input::Wait(10);
    GtkWidget* main = GTK_WIDGET(Main_Window_Pkg::Main_Window->gobj());
    for (int round = 0; round < 20; ++round) {
        std::vector<GtkWidget*> left;
        for (GtkWidget* window : Registered_Windows::Shown())
            if (window != main) left.push_back(window);
        if (left.empty()) break;
        X_Input::Close(*Glib::wrap(GTK_WINDOW(left.front())));
        X_Input::Wait_Until([&] { return Registered_Windows::Shown().size() < left.size() + 1; }, 1000);
    }
}

// Runs the main loop until the window has painted a frame (at most two seconds).
void Wait_For_Frame(Gtk::Window& window) {
    GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window.gobj()));
    if (clock == nullptr) return;
    bool painted = false;
    const gulong handler = g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
    gtk_widget_queue_draw(GTK_WIDGET(window.gobj()));
    X_Input::Wait_Until([&] { return painted; }, 2000);
    g_signal_handler_disconnect(clock, handler);
}

double Seconds_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Run_All() {
    const auto start = std::chrono::steady_clock::now();
    Main_Window_Pkg::Main_Window_Record& main = *Main_Window_Pkg::Main_Window;
    const char* only = std::getenv("ORVEL_FIRST_CLICKS_ONLY");
    Tally tally;
    // The main window as wide as the screen, so that its toolbar shows its fields.
    X_Input::Resize(main, X_Input::Screen().width - 10, main.get_allocated_height());
    X_Input::Wait_Until([&] { return main.get_allocated_width() >= X_Input::Screen().width - 80; }, 2000);
    X_Input::Wait(100);
    X_Input::Focus(main);
    {
        const auto window_start = std::chrono::steady_clock::now();
        const int met = Meet_Combos("main window", main, tally);
        ++tally.windows;
        std::printf("window\tmain window\t%d\t%.2f\n", met, Seconds_Since(window_start));
    }
    for (const std::string& name : Registered_Windows::Names()) {
        if (only != nullptr && name != only) continue;
        Close_Every_Window();
        Callback_Support::Execute_Command("equaltemp 12");
        X_Input::Rest_Pointer();
        const auto window_start = std::chrono::steady_clock::now();
        int met = 0;
        const bool shown = Registered_Windows::Open_And_Meet(name, [&](GtkWidget* found) {
            Gtk::Window& window = *Glib::wrap(GTK_WINDOW(found));
            X_Input::Wait_Until([&] { return window.get_mapped(); }, 3000);
            Wait_For_Frame(window);
            window.get_window()->raise();
            X_Input::Focus(window);
            met = Meet_Combos(name, window, tally);
            // A modal window ends its own loop when it goes.
            Close_Every_Window();
        });
        if (!shown) {
            std::printf("unshown\t%s\n", name.c_str());
            continue;
        }
        ++tally.windows;
        std::printf("window\t%s\t%d\t%.2f\n", name.c_str(), met, Seconds_Since(window_start));
        std::fflush(stdout);
    }
    Close_Every_Window();
    std::printf("done\t%d\t%d\t%d\t%.1f\n", tally.windows, tally.combos, tally.out_of_reach, Seconds_Since(start));
    std::fflush(stdout);
    return tally.faults.empty() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Once the main loop runs and the main window has drawn, the windows are met in turn; the
    // program then ends at once.
    g_timeout_add(
        50,
        [](gpointer) -> gboolean {
            Main_Window_Pkg::Main_Window_Record* w = Main_Window_Pkg::Main_Window;
            if (w == nullptr || !w->get_mapped()) return TRUE;
            X_Input::Wait(300);
            int status = 1;
            try {
                status = Run_All();
            } catch (const std::exception& e) {
                std::printf("fault\tthe probe stopped: %s\n", e.what());
            } catch (...) {
                std::printf("fault\tthe probe stopped\n");
            }
            std::fflush(stdout);
            _exit(status);
        },
        nullptr);
    return Orvel_Program::Main(argc, argv, &Window_Registry::Register_All_Views);
}
