// orvel_bench_windows: orvel itself (its main procedure, modules, main window and start-up), which,
// once its main window is shown, opens its windows one after another as a user does, with the
// pointer, and takes the time from the click to each window's first frame as the X server shows it.
//
// The click is a real one through the X server: the pointer (XTest, on a connection of the
// probe's own) opens the item's menu with a click on the menu bar (and, for an item of a submenu,
// rests on the submenu's item), moves onto the item, and once the item is lit and the menu has
// stood open for longer than GTK's menus ignore a release (half a second) the probe notes the
// time and sends the button's press and release; a tool button is lit under the pointer and
// clicked the same way. Opening the menu is not timed.
//
// The end is the first frame of the new toplevel that the server shows painted: at the end of
// each frame the window's frame clock paints (after GTK's requests have reached the server), the
// window's pixels are read back from the server over the probe's connection (XGetImage of its X
// window), and the frame counts when the window was viewable while it was drawn and its pixels
// are not all of one colour. A frame that is only background (one colour) is not yet painted; a
// frame drawn while the window was not yet viewable (a window manager maps it later) is lost on
// the server and does not count either, nor do the pixels that an unpainted window shows of what
// lay beneath it, since only a drawn frame is read.
//
// Before each window, GTK's own file chooser, opened from an item at the end of the main window's
// File menu, is timed exactly the same way, the baseline. Every window is
// closed before the next opens; a modal one is cancelled once its frame is on the server. Prints
// one line per measurement, "chooser<TAB>seconds" or "window<TAB>name<TAB>seconds" (a window that
// did not show within 10 s, or whose item could not be reached with the pointer: seconds -1,
// with the reason on the error output), then ends. Works on a bare X server and under a window
// manager alike.
#include <gtk/gtk.h>
#include <gtkmm/dialog.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/window.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glibmm/main.h>

#include "gui/callback_support.hpp"
#include "gui/main_window.hpp"
#include "gui/orvel_program.hpp"
#include "gui/window_registry.hpp"

// Run under valgrind's callgrind (--collect-atstart=no), the probe counts the instructions of
// this process from each click to the window's first frame only, and writes them per window
// (the count of one window's work does not move with the load of the machine, as its time does):
//   valgrind --tool=callgrind --collect-atstart=no orvel_bench_windows
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#include <valgrind/valgrind.h>
#define ORVEL_PROBE_SLOWED (RUNNING_ON_VALGRIND != 0)
#define ORVEL_PROBE_COUNT(on) CALLGRIND_TOGGLE_COLLECT
#define ORVEL_PROBE_DUMP(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define ORVEL_PROBE_SLOWED false
#define ORVEL_PROBE_COUNT(on)
#define ORVEL_PROBE_DUMP(name)
#endif

// Xlib's macros (None, Status, True ...) collide with gtkmm's names: its headers come last.
#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using Main_Window_Pkg::Main_Window_Record;

// How a window is opened: the lines run first (a window that needs a scale), then the widget
// that the pointer clicks (a menu item or a tool button's button), nullptr when there is none.
struct Window_Row {
    std::string name;
    std::vector<std::string> lines;
    std::function<Gtk::Widget*(Main_Window_Record&)> target;
};

std::function<Gtk::Widget*(Main_Window_Record&)> Menu(std::string menu, std::string label) {
    return [menu, label](Main_Window_Record&) -> Gtk::Widget* { return Main_Window_Pkg::Find_Menu_Item(menu, label); };
}

std::function<Gtk::Widget*(Main_Window_Record&)> Tool(Gtk::ToolButton* Main_Window_Record::*button) {
    return [button](Main_Window_Record& w) -> Gtk::Widget* {
        Gtk::ToolButton* b = w.*button;
        return b == nullptr ? nullptr : b->get_child();
    };
}

Window_Row Item(std::string menu, std::string label, std::vector<std::string> lines = {}) {
    std::string name = menu + " > " + label;
    return {std::move(name), std::move(lines), Menu(std::move(menu), std::move(label))};
}

Window_Row Button(std::string name, Gtk::ToolButton* Main_Window_Record::*button, std::vector<std::string> lines = {}) {
    return {"toolbar " + name, std::move(lines), Tool(button)};
}

const std::vector<std::string> Twelve = {"equaltemp 12"};

std::vector<Window_Row> Rows() {
    using W = Main_Window_Record;
    return {
        Item("Help", "_List of commands"),
        Item("Help", "_Contents"),
        Item("Help", "_Tip!"),
        Item("Help", "_About Orvel"),
        Item("Help", "Le_gend: accidentals"),
        Item("Edit", "Sound settin_gs"),
        Item("Edit", "Change si_ze..."),
        Item("Edit", "Base _frequency (internal only)"),
        Item("Edit", "_Edit scale", {"equaltemp 1200"}),
        Item("Edit", "Edit ma_pping"),
        Item("Edit", "_Key to mapping", Twelve),
        Item("Edit", "_Input scale as text"),
        Item("Edit", "gtk-preferences"),
        Item("Edit", "_Browse scales"),
        Item("Edit", "Cop_y or swap..."),
        Item("New", "_Interval pattern scale"),
        Item("New", "Periodicity bloc_k"),
        Item("New", "Euler-_Fokker genus"),
        Item("New", "Recurre_nt series"),
        Item("New", "Differentially c_oherent scale"),
        Item("New", "_Varied interval scale"),
        Item("New", "_Rectangular scale"),
        Item("New", "_Harmonic scale"),
        Item("New", "_Equal temperament"),
        Item("New", "Ho_bbit scale"),
        Item("New", "D_warf scale"),
        Item("New", "_Temperament"),
        Item("New", "Temperament _by sliders"),
        Item("New", "_Linear temperament"),
        Item("New", "_Mode"),
        Item("Modify", "_Sample..."),
        Item("Modify", "M_ove..."),
        Item("Modify", "_Temper..."),
        Item("Modify", "V_ary..."),
        Item("Modify", "_Uncycle..."),
        Item("Modify", "_Stretch..."),
        Item("Modify", "Densi_fy..."),
        Item("Modify", "Replace _via notation..."),
        Item("Modify", "S_hift linear..."),
        Item("Modify", "_Reduce..."),
        Item("Modify", "_Exponentiate..."),
        Item("Modify", "_Egalize..."),
        Item("Modify", "_Collapse..."),
        Item("Modify", "_Quantize..."),
        Item("Modify", "_Project..."),
        Item("Modify", "Multipl_y..."),
        Item("Modify", "_Key... (transpose)"),
        Item("Modify", "_Discard or split..."),
        Item("Modify", "E_xtend chord..."),
        Item("Modify", "_Permute..."),
        Item("Modify", "_Mode...", Twelve),
        Item("Combine", "_Add..."),
        Item("Tools", "Microtuning MIDI Re_lay..."),
        Item("Tools", "_Equal temperament data..."),
        Item("Tools", "_Calculate pitch..."),
        Item("Tools", "_Moment of symmetry..."),
        Item("Tools", "E_uclid...", Twelve),
        Item("Tools", "_Find pitch in scale files..."),
        Item("Tools", "Find _interval combinations..."),
        Item("Tools", "Calculate stri_ng lengths..."),
        Item("Tools", "C_onvergents..."),
        Item("Tools", "_Solve equal beating equation..."),
        Item("Tools", "Superparticular _division..."),
        Item("Tools", "Ratio _vector calculator..."),
        Item("Tools", "_Retune MIDI file...", Twelve),
        Item("Tools", "Transform se_quence to MIDI file..."),
        Item("Tools", "_Transform MIDI to sequence file..."),
        Item("Analyse", "Show _distance..."),
        Item("Analyse", "Show _shifts..."),
        Item("Analyse", "Show _beats..."),
        Item("Analyse", "Show te_mperings..."),
        Item("Analyse", "Show _locations..."),
        Item("Analyse", "Show _fretboard..."),
        Item("Analyse", "_Lattice and player..."),
        Item("Analyse", "_Compare scale..."),
        Item("Analyse", "Show ch_ord presence..."),
        Item("Analyse", "Show c_ycle...", Twelve),
        Item("Analyse", "Tetrachord _player"),
        Item("Analyse", "C_hromatic clavier"),
        Item("Analyse", "T_riad player", Twelve),
        Item("Analyse", "Tonality _diamond"),
        Item("Analyse", "_Tone circle", {"equaltemp 1200"}),
        Item("Analyse", "Show di_fference..."),
        Item("Approximate", "Pitch by _Stern-Brocot..."),
        Item("Approximate", "Pitch by s_uperparticular..."),
        Item("Approximate", "_Farey approximation..."),
        Item("Approximate", "_Pitch by Farey..."),
        Item("Approximate", "Pitch with e_qual division..."),
        Item("Approximate", "Pitch by rational _values..."),
        Item("Approximate", "_Rational approximation..."),
        Item("Approximate", "Pitch with _linear temperament..."),
        Item("Approximate", "I_nterval approximation..."),
        Item("Approximate", "E_T approximation..."),
        Item("Plots", "_Cycle plot...", {"equaltemp 19"}),
        Item("View", "List of tem_peraments"),
        Item("View", "S_taff", Twelve),
        Item("View", "List of c_hords"),
        Item("View", "_Scale window"),
        Item("File", "Sho_w files in directory..."),
        Button("Edit", &W::Tool_Edit, {"equaltemp 1200"}),
        Button("Browse", &W::Tool_Browse),
        Button("Input", &W::Tool_Input),
        Button("Play", &W::Tool_Play),
        Button("Comp", &W::Tool_Comp),
        Button("Mapping", &W::Tool_Mapping),
        Button("Relay", &W::Tool_Relay),
        Button("Calculator", &W::Tool_Calculator),
        Button("Freq", &W::Tool_Freq),
        Button("Options", &W::Tool_Options),
        Button("Sound", &W::Tool_Sound),
        Button("Chord", &W::Tool_Chord),
        Button("Mode", &W::Tool_Mode),
        Button("Open", &W::Tool_Open),
    };
}

// ---- The probe's own connection to the X server ------------------------------------------------

double Seconds() { return static_cast<double>(g_get_monotonic_time()) / G_USEC_PER_SEC; }

// The pointer's clicks and the reading of pixels go through a connection of the probe's own, as
// another client's would: nothing of them waits in GTK's queue of requests.
Display* Probe_X = nullptr;
XErrorHandler Toolkit_Errors = nullptr;

// A window may be destroyed between two requests of the probe (BadWindow, BadMatch): on the
// probe's connection such an error only means "not shown"; GDK's own errors go to GDK.
int On_X_Error(Display* display, XErrorEvent* error) {
    if (display == Probe_X) return 0;
    return Toolkit_Errors != nullptr ? Toolkit_Errors(display, error) : 0;
}

bool Open_Probe_Connection() {
    Probe_X = XOpenDisplay(gdk_display_get_name(gdk_display_get_default()));
    if (Probe_X == nullptr) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(Probe_X, &event, &error, &major, &minor)) return false;
    Toolkit_Errors = XSetErrorHandler(&On_X_Error);
    return true;
}

bool Is_Viewable(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(Probe_X, window, &attributes)) return false;
    return attributes.map_state == IsViewable;
}

// Whether the window's pixels as the server holds them are of more than one colour.
bool Shows_Painted(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(Probe_X, window, &attributes) || attributes.map_state != IsViewable) return false;
    if (attributes.width <= 0 || attributes.height <= 0) return false;
    XImage* image = XGetImage(Probe_X, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool varied = false;
    const unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < image->height && !varied; ++y) {
        if (image->bits_per_pixel == 32) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x)
                if ((row[x] & 0xffffffu) != (first & 0xffffffu)) {
                    varied = true;
                    break;
                }
        } else {
            for (int x = 0; x < image->width; ++x)
                if (XGetPixel(image, x, y) != first) {
                    varied = true;
                    break;
                }
        }
    }
    XDestroyImage(image);
    return varied;
}

void Move_Pointer(int x, int y) {
    XTestFakeMotionEvent(Probe_X, -1, x, y, CurrentTime);
    XFlush(Probe_X);
}

void Press_And_Release() {
    XTestFakeButtonEvent(Probe_X, 1, True, CurrentTime);
    XTestFakeButtonEvent(Probe_X, 1, False, CurrentTime);
    XFlush(Probe_X);
}

// ---- The main loop ----------------------------------------------------------------------------

// Runs the main loop until Done answers true or the seconds have passed; whether it did.
bool Pump_Until(const std::function<bool()>& done, double seconds) {
    const double end = Seconds() + seconds;
    // A timer keeps the loop from sleeping past the end when nothing else happens.
    const guint tick = g_timeout_add(5, [](gpointer) -> gboolean { return TRUE; }, nullptr);
    bool reached = done();
    while (!reached && Seconds() < end) {
        g_main_context_iteration(nullptr, TRUE);
        reached = done();
    }
    g_source_remove(tick);
    return reached;
}

void Pump_For(double seconds) {
    Pump_Until([] { return false; }, seconds);
}

void Settle() {
    for (int i = 0; i < 20; ++i)
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
}

// ---- The first frame --------------------------------------------------------------------------

// The state of one measurement: the windows shown before the click, the click's time, the new
// toplevel, whether its frame now being painted was drawn while it was viewable, and the time
// its first painted frame was on the server.
struct Measurement {
    std::set<GtkWidget*> shown_before;
    double clicked = 0.0;
    GtkWidget* window = nullptr;
    GdkFrameClock* clock = nullptr;
    bool drawn_viewable = false;
    double first_frame = -1.0;
    bool done = false;
};

Measurement* Current = nullptr;

bool Is_New_Window(GtkWidget* widget) {
    if (!GTK_IS_WINDOW(widget) || gtk_window_get_window_type(GTK_WINDOW(widget)) != GTK_WINDOW_TOPLEVEL) return false;
    const GdkWindowTypeHint hint = gtk_window_get_type_hint(GTK_WINDOW(widget));
    if (hint == GDK_WINDOW_TYPE_HINT_TOOLTIP || hint == GDK_WINDOW_TYPE_HINT_POPUP_MENU ||
        hint == GDK_WINDOW_TYPE_HINT_DROPDOWN_MENU || hint == GDK_WINDOW_TYPE_HINT_COMBO)
        return false;
    return Current->shown_before.count(widget) == 0;
}

Window X_Window_Of(GtkWidget* widget) {
    GdkWindow* window = gtk_widget_get_window(widget);
    return window == nullptr ? 0 : gdk_x11_window_get_xid(window);
}

// The new toplevel draws its frame: whether its X window is viewable now decides whether what it
// draws reaches the screen. GTK calls a widget's draw function directly, without an emission that
// a handler would see, unless a handler is connected: the new window gets one when it is mapped.
gboolean On_Window_Draw(GtkWidget* widget, cairo_t*, gpointer) {
    if (Current != nullptr && Current->window == widget && !Current->done)
        Current->drawn_viewable = Is_Viewable(X_Window_Of(widget));
    return FALSE;
}

// The frame's paint has ended: once GTK's requests have reached the server, the pixels of a frame
// drawn on the viewable window are read back.
void After_Paint(GdkFrameClock*, gpointer) {
    if (Current == nullptr || Current->done || !Current->drawn_viewable) return;
    Current->drawn_viewable = false;
    gdk_display_sync(gdk_display_get_default());
    const double on_server = Seconds();
    if (Shows_Painted(X_Window_Of(Current->window))) {
        Current->first_frame = on_server - Current->clicked;
        Current->done = true;
        ORVEL_PROBE_COUNT(false);
    }
}

gboolean On_Map(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
    if (Current == nullptr || Current->window != nullptr) return TRUE;
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (!Is_New_Window(widget)) return TRUE;
    Current->window = widget;
    // A window may be destroyed before the measurement ends (a modal dialog once cancelled).
    g_object_add_weak_pointer(G_OBJECT(widget), reinterpret_cast<gpointer*>(&Current->window));
    g_signal_connect(widget, "draw", G_CALLBACK(&On_Window_Draw), nullptr);
    Current->clock = gtk_widget_get_frame_clock(widget);
    if (Current->clock != nullptr) {
        g_object_ref(Current->clock);
        g_signal_connect(Current->clock, "after-paint", G_CALLBACK(&After_Paint), nullptr);
    }
    return TRUE;
}

std::set<GtkWidget*> Shown_Windows() {
    std::set<GtkWidget*> shown;
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible()) shown.insert(GTK_WIDGET(window->gobj()));
    return shown;
}

// ---- The pointer on the widget ----------------------------------------------------------------

// The middle of the widget on the screen, or false when it is not shown.
bool Middle_Of(Gtk::Widget& widget, int& x, int& y) {
    if (!widget.get_mapped() || !widget.get_window()) return false;
    widget.get_window()->get_origin(x, y);
    const Gtk::Allocation area = widget.get_allocation();
    if (area.get_width() <= 1 || area.get_height() <= 1) return false;
    x += area.get_x() + area.get_width() / 2;
    y += area.get_y() + area.get_height() / 2;
    return true;
}

bool Is_Lit(Gtk::Widget& widget) { return (widget.get_state_flags() & Gtk::STATE_FLAG_PRELIGHT) != 0; }

// The pointer rests off the windows between the measurements: in the screen's far corner.
void Park_Pointer() {
    Move_Pointer(WidthOfScreen(DefaultScreenOfDisplay(Probe_X)) - 1, HeightOfScreen(DefaultScreenOfDisplay(Probe_X)) - 1);
    Pump_For(0.02);
}

// Rests the pointer on the widget until it is lit; whether it is.
bool Point_At(Gtk::Widget& widget) {
    int x = 0, y = 0;
    if (!Middle_Of(widget, x, y)) return false;
    Move_Pointer(x, y);
    return Pump_Until([&widget] { return Is_Lit(widget); }, 2.0);
}

// Opens the menus down to the item's own with the pointer: the menu bar's item is clicked, each
// submenu's item is pointed at until its submenu shows. Whether the item's menu shows.
bool Open_Menu_Of(Gtk::MenuItem& item) {
    auto* menu = dynamic_cast<Gtk::Menu*>(item.get_parent());
    if (menu == nullptr) return false;
    auto* parent_item = dynamic_cast<Gtk::MenuItem*>(menu->get_attach_widget());
    if (parent_item == nullptr) return false;
    if (dynamic_cast<Gtk::MenuBar*>(parent_item->get_parent()) != nullptr) {
        int x = 0, y = 0;
        if (!Middle_Of(*parent_item, x, y)) return false;
        Move_Pointer(x, y);
        Pump_For(0.02);
        Press_And_Release();
    } else {
        if (!Open_Menu_Of(*parent_item) || !Point_At(*parent_item)) return false;
    }
    return Pump_Until([menu] { return menu->get_mapped(); }, 2.0);
}

// A window of the program that lies over the widget (the Command History window, placed over
// the main window's toolbar) goes down to the screen's foot, as a user would move it out of the
// way of the button to click.
void Move_Windows_Off(Gtk::Widget& widget) {
    int x = 0, y = 0;
    if (!Middle_Of(widget, x, y)) return;
    Gtk::Window* own = dynamic_cast<Gtk::Window*>(widget.get_toplevel());
    const int screen_height = HeightOfScreen(DefaultScreenOfDisplay(Probe_X));
    bool moved = false;
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
        if (window == own || !window->get_visible() || window->get_window_type() != Gtk::WINDOW_TOPLEVEL) continue;
        int left = 0, top = 0, width = 0, height = 0;
        window->get_position(left, top);
        window->get_size(width, height);
        if (x < left || x >= left + width || y < top || y >= top + height) continue;
        window->move(left, std::max(0, screen_height - height - 40));
        moved = true;
    }
    if (moved) Pump_For(0.1);
}

// Brings the pointer onto the widget, lit and ready for the click, with its menu open (a menu
// item) for longer than GTK's menus ignore a release after they open. An empty text, or why not.
std::string Ready_To_Click(Gtk::Widget* widget) {
    if (widget == nullptr) return "no such item or button";
    // A window left above the main window (the Command History) goes beneath it first, as a
    // user would bring the main window up.
    if (Main_Window_Record* main = Main_Window_Pkg::Main_Window; main != nullptr && main->get_window()) {
        main->get_window()->raise();
        Pump_For(0.02);
    }
    if (auto* item = dynamic_cast<Gtk::MenuItem*>(widget)) {
        const double opened = Seconds();
        if (!Open_Menu_Of(*item)) return "its menu did not open under the pointer";
        if (!Point_At(*item)) return "the item was not lit under the pointer";
        Pump_For(opened + 0.6 - Seconds());
    } else {
        Move_Windows_Off(*widget);
        // A menu that closed over the button (the Combine menu's first item lies on toolbar Play)
        // can leave the toolkit sure that the pointer is on the button already, so that a pointer
        // that jumps there from the screen's corner is not met with a crossing: a user's pointer
        // comes in from beside the button, and so does this one when the first try fails.
        if (!Point_At(*widget)) {
            int x = 0, y = 0;
            if (Middle_Of(*widget, x, y)) {
                Move_Pointer(x, y + widget->get_allocated_height());
                Pump_For(0.05);
            }
        }
        if (!Is_Lit(*widget) && !Point_At(*widget)) {
            int x = 0, y = 0;
            Middle_Of(*widget, x, y);
            return "the button was not lit under the pointer at " + std::to_string(x) + "," + std::to_string(y) +
                   (widget->is_sensitive() ? "" : " (insensitive)");
        }
        Pump_For(0.02);
    }
    Settle();
    return "";
}

// Clicks the widget with the pointer and waits for the new window's first painted frame on the
// server; a modal dialog is cancelled from a timer inside its own loop once that frame is there.
// The seconds, -1 when no window showed.
double Measure(Gtk::Widget* target, const std::string& name) {
    const std::string not_ready = Ready_To_Click(target);
    if (!not_ready.empty()) {
        std::string shown;
        for (Gtk::Window* window : Gtk::Window::list_toplevels())
            if (window->get_visible()) {
                int x = 0, y = 0, width = 0, height = 0;
                window->get_position(x, y);
                window->get_size(width, height);
                shown += " \"" + window->get_title() + "\" (" + std::to_string(width) + "x" + std::to_string(height) + "+" +
                         std::to_string(x) + "+" + std::to_string(y) + ")";
            }
        std::fprintf(stderr, "orvel_bench_windows: %s: %s (windows shown:%s)\n", name.c_str(), not_ready.c_str(),
                     shown.c_str());
        // A menu left open closes (the menu bar's own deactivation) before the next measurement.
        Park_Pointer();
        if (Main_Window_Pkg::Main_Window != nullptr) Main_Window_Pkg::Main_Window->Menu_Bar->deactivate();
        Settle();
        return -1.0;
    }
    Measurement m;
    m.shown_before = Shown_Windows();
    Current = &m;
    sigc::connection cancel = Glib::signal_timeout().connect(
        [&m] {
            if (!m.done || m.window == nullptr) return true;
            if (GTK_IS_DIALOG(m.window) && gtk_window_get_modal(GTK_WINDOW(m.window)))
                gtk_dialog_response(GTK_DIALOG(m.window), GTK_RESPONSE_CANCEL);
            return false;
        },
        5);
    m.clicked = Seconds();
    ORVEL_PROBE_COUNT(true);
    Press_And_Release();
    // Under valgrind the program runs some fifty times slower.
    Pump_Until([&m] { return m.done; }, ORVEL_PROBE_SLOWED ? 300.0 : 10.0);
    if (!m.done) ORVEL_PROBE_COUNT(false);
    ORVEL_PROBE_DUMP(name.c_str());
    cancel.disconnect();
    Current = nullptr;
    if (m.clock != nullptr) {
        g_signal_handlers_disconnect_by_func(m.clock, reinterpret_cast<gpointer>(&After_Paint), nullptr);
        g_object_unref(m.clock);
    }
    if (m.window != nullptr) {
        g_signal_handlers_disconnect_by_func(m.window, reinterpret_cast<gpointer>(&On_Window_Draw), nullptr);
        g_object_remove_weak_pointer(G_OBJECT(m.window), reinterpret_cast<gpointer*>(&m.window));
    }
    if (!m.done) std::fprintf(stderr, "orvel_bench_windows: %s: no painted frame within 10 s\n", name.c_str());
    // ORVEL_BENCH_WINDOWS_MARKS=1: the click's and the first frame's times on the monotonic clock
    // (a profile recorded with that clock keeps only the samples between them).
    if (m.done && std::getenv("ORVEL_BENCH_WINDOWS_MARKS") != nullptr)
        std::fprintf(stderr, "mark\t%s\t%.6f\t%.6f\n", name.c_str(), m.clicked, m.clicked + m.first_frame);
    Park_Pointer();
    // Every window the click opened closes as the window manager's close would close it; the
    // toolkit's own popups (a tooltip shown meanwhile, a menu) are not windows of the program and
    // stay the toolkit's: a tooltip's window closed here would be used by the toolkit after it
    // was destroyed.
    for (GtkWidget* window : Shown_Windows())
        if (m.shown_before.count(window) == 0 && gtk_window_get_window_type(GTK_WINDOW(window)) == GTK_WINDOW_TOPLEVEL)
            gtk_window_close(GTK_WINDOW(window));
    return m.done ? m.first_frame : -1.0;
}

// The baseline: GTK's own file chooser (a Gtk::FileChooserDialog to open a file, with its Cancel
// and Open buttons), opened from an item at the end of the main window's File menu, as a user of
// any GTK program meets it; a menu of its own on the menu bar when there is no File menu.
Gtk::MenuItem* Chooser_Item = nullptr;
std::unique_ptr<Gtk::FileChooserDialog> Chooser_Dialog;

void Add_Chooser_Item(Main_Window_Record& main) {
    Gtk::Menu* menu = nullptr;
    for (Gtk::Widget* child : main.Menu_Bar->get_children())
        if (auto* top = dynamic_cast<Gtk::MenuItem*>(child); top != nullptr && top->get_label() == "_File")
            menu = top->get_submenu();
    if (menu == nullptr) {
        auto* top = Gtk::manage(new Gtk::MenuItem("_File chooser", true));
        menu = Gtk::manage(new Gtk::Menu());
        top->set_submenu(*menu);
        main.Menu_Bar->append(*top);
        top->show_all();
    }
    Chooser_Item = Gtk::manage(new Gtk::MenuItem("GTK's file c_hooser", true));
    Chooser_Item->signal_activate().connect([&main] {
        Chooser_Dialog = std::make_unique<Gtk::FileChooserDialog>(main, "Open File", Gtk::FILE_CHOOSER_ACTION_OPEN);
        Chooser_Dialog->add_button("_Cancel", Gtk::RESPONSE_CANCEL);
        Chooser_Dialog->add_button("_Open", Gtk::RESPONSE_ACCEPT);
        Chooser_Dialog->show();
    });
    menu->append(*Chooser_Item);
    Chooser_Item->show();
}

double Measure_File_Chooser() {
    const double seconds = Measure(Chooser_Item, "GTK's file chooser");
    Settle();
    Chooser_Dialog.reset();
    return seconds;
}

// Whether the name holds one of the texts of the list ("|" between them).
bool Holds_Any(const std::string& name, std::string_view list) {
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t bar = std::min(list.find('|', start), list.size());
        if (bar > start && name.find(list.substr(start, bar - start)) != std::string::npos) return true;
        start = bar + 1;
    }
    return false;
}

void Run_All() {
    Main_Window_Record& main = *Main_Window_Pkg::Main_Window;
    // Every tool button shows, as the setting of all buttons shows them, so that the pointer
    // reaches the buttons hidden by default (Sound, Chord) too; with icons alone (the toolbar's
    // style setting) and the main window as wide as the screen, the toolbar holds every button
    // instead of putting the last ones into its overflow menu.
    Main_Window_Pkg::All_Toolbuttons = true;
    Main_Window_Pkg::Show_Toolbuttons();
    Main_Window_Pkg::Toolbar_Style = 0;
    Main_Window_Pkg::Set_Toolbar_Style();
    int width = 0, height = 0;
    main.get_size(width, height);
    main.resize(WidthOfScreen(DefaultScreenOfDisplay(Probe_X)), height);
    main.move(0, 0);
    Pump_For(0.3);
    Add_Chooser_Item(main);
    Settle();
    Park_Pointer();
    // ORVEL_BENCH_WINDOWS_ONLY=text keeps the rows whose name holds the text, or one of the texts
    // of a list with "|" between them (to profile a few windows); the benchmark sets none and
    // measures every row.
    // ORVEL_BENCH_WINDOWS_REPEAT=n measures each kept row n times over (a profile of one window
    // gathers more of its samples); 1 when not set.
    const char* only = std::getenv("ORVEL_BENCH_WINDOWS_ONLY");
    const char* repeat_text = std::getenv("ORVEL_BENCH_WINDOWS_REPEAT");
    const int repeat = repeat_text != nullptr ? std::max(1, std::atoi(repeat_text)) : 1;
    std::vector<Window_Row> rows;
    for (const Window_Row& row : Rows())
        for (int i = 0; i < repeat; ++i) rows.push_back(row);
    for (const Window_Row& row : rows) {
        if (only != nullptr && *only != '\0' && !Holds_Any(row.name, only)) continue;
        std::printf("chooser\t%.6f\n", Measure_File_Chooser());
        Settle();
        for (const std::string& line : row.lines) Callback_Support::Execute_Command(line);
        Settle();
        const double seconds = Measure(row.target(main), row.name);
        std::printf("window\t%s\t%.6f\n", row.name.c_str(), seconds);
        std::fflush(stdout);
        Settle();
        Callback_Support::Execute_Command("clear");
        Settle();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Once the main loop runs and the main window has drawn, the windows are opened in turn; the
    // program then ends at once (its settings are not written).
    g_timeout_add(
        50,
        [](gpointer) -> gboolean {
            Main_Window_Record* w = Main_Window_Pkg::Main_Window;
            if (w == nullptr || !w->get_mapped()) return TRUE;
            if (!Open_Probe_Connection()) {
                std::fprintf(stderr, "orvel_bench_windows: no XTest on the X server\n");
                _exit(1);
            }
            g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, &On_Map, nullptr, nullptr);
            Pump_For(0.3);
            try {
                Run_All();
            } catch (...) {
                std::fflush(stdout);
                _exit(1);
            }
            std::fflush(stdout);
            _exit(0);
        },
        nullptr);
    return Orvel_Program::Main(argc, argv, &Window_Registry::Register_All_Views);
}
