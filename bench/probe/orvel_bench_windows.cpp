// orvel_bench_windows: orvel itself (its main procedure, modules, main window and start-up), which,
// once its main window is shown, opens its windows one after another as a user does, from their
// menu items and tool buttons, and takes the time from the click to each window's first frame:
// from the activation of the item to the end of the first paint of the new window's frame clock.
// Before each window, a bare dialog with one label opened from a menu item of its own is timed
// the same way, the baseline. Every window is closed before the next opens; a modal one is
// cancelled once its frame is drawn. Prints one line per measurement, "bare<TAB>seconds" or
// "window<TAB>name<TAB>seconds" (a window that did not show within 10 s: seconds -1), then ends.
#include <gtk/gtk.h>
#include <gtkmm/dialog.h>
#include <gtkmm/label.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/window.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glibmm/main.h>

#include "gui/callback_support.hpp"
#include "gui/main_window.hpp"
#include "gui/orvel_program.hpp"
#include "gui/window_registry.hpp"

namespace {

using Main_Window_Pkg::Main_Window_Record;

// How a window is opened: the lines run first (a window that needs a scale), then the click.
struct Window_Row {
    std::string name;
    std::vector<std::string> lines;
    std::function<void(Main_Window_Record&)> click;
};

std::function<void(Main_Window_Record&)> Menu(std::string menu, std::string label) {
    return [menu, label](Main_Window_Record&) {
        if (Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item(menu, label)) item->activate();
    };
}

std::function<void(Main_Window_Record&)> Tool(Gtk::ToolButton* Main_Window_Record::*button) {
    return [button](Main_Window_Record& w) {
        if (Gtk::ToolButton* b = w.*button) g_signal_emit_by_name(b->gobj(), "clicked");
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
        Item("Analyse", "_Tone circle", Twelve),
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

// ---- Timing ------------------------------------------------------------------------------------

double Seconds() { return static_cast<double>(g_get_monotonic_time()) / G_USEC_PER_SEC; }

// The state of one measurement: the windows shown before the click, the click's time, and once
// the new window's first draw has begun, the end of that frame's paint.
struct Measurement {
    std::set<GtkWidget*> shown_before;
    double clicked = 0.0;
    GtkWidget* window = nullptr;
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

void After_Paint(GdkFrameClock* clock, gpointer) {
    g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(&After_Paint), nullptr);
    if (Current == nullptr || Current->done) return;
    gdk_display_sync(gdk_display_get_default());
    Current->first_frame = Seconds() - Current->clicked;
    Current->done = true;
}

// A new toplevel's first draw marks its first frame, whose paint ends at the frame clock's
// "after-paint". GTK calls a widget's draw function directly, without an emission that a hook
// would see, unless a handler is connected: the new window gets one when it is mapped (each
// widget's map passes the hook below), before its first frame.
gboolean On_Window_Draw(GtkWidget* widget, cairo_t*, gpointer) {
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(&On_Window_Draw), nullptr);
    if (Current == nullptr || Current->window != widget || Current->done) return FALSE;
    GdkFrameClock* clock = gtk_widget_get_frame_clock(widget);
    if (clock == nullptr) {
        Current->first_frame = Seconds() - Current->clicked;
        Current->done = true;
    } else {
        g_signal_connect(clock, "after-paint", G_CALLBACK(&After_Paint), nullptr);
    }
    return FALSE;
}

gboolean On_Map(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
    if (Current == nullptr || Current->window != nullptr) return TRUE;
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (!Is_New_Window(widget)) return TRUE;
    Current->window = widget;
    g_signal_connect(widget, "draw", G_CALLBACK(&On_Window_Draw), nullptr);
    return TRUE;
}

// Runs the main loop until the measurement is done or 10 s have passed (a modal window's loop
// runs inside the click: its measurement ends there and the window is cancelled).
void Wait_For(Measurement& m) {
    const double end = Seconds() + 10.0;
    while (!m.done && Seconds() < end)
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(500);
}

std::set<GtkWidget*> Shown_Windows() {
    std::set<GtkWidget*> shown;
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible()) shown.insert(GTK_WIDGET(window->gobj()));
    return shown;
}

// Clicks and waits for the new window's first frame; a modal dialog is cancelled from a timer
// inside its own loop once its frame is drawn. The seconds, -1 when no window showed.
double Measure(const std::function<void()>& click) {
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
    click();
    Wait_For(m);
    cancel.disconnect();
    Current = nullptr;
    // Every window the click opened closes as the window manager's close would close it.
    for (GtkWidget* window : Shown_Windows())
        if (m.shown_before.count(window) == 0) gtk_window_close(GTK_WINDOW(window));
    return m.done ? m.first_frame : -1.0;
}

// The baseline: a bare dialog with one label, opened from a menu item's activation.
double Measure_Bare_Dialog() {
    Gtk::MenuItem item("_Bare", true);
    std::unique_ptr<Gtk::Dialog> dialog;
    item.signal_activate().connect([&dialog] {
        dialog = std::make_unique<Gtk::Dialog>("Bare dialog");
        auto* label = Gtk::manage(new Gtk::Label("A bare dialog"));
        dialog->get_content_area()->pack_start(*label);
        dialog->show_all();
    });
    const double seconds = Measure([&item] { item.activate(); });
    dialog.reset();
    return seconds;
}

void Settle() {
    for (int i = 0; i < 20; ++i)
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
}

void Run_All() {
    Main_Window_Record& main = *Main_Window_Pkg::Main_Window;
    for (const Window_Row& row : Rows()) {
        std::printf("bare\t%.6f\n", Measure_Bare_Dialog());
        Settle();
        for (const std::string& line : row.lines) Callback_Support::Execute_Command(line);
        Settle();
        const double seconds = Measure([&] { row.click(main); });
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
            g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, &On_Map, nullptr, nullptr);
            Settle();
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
