// The windows the program registers, as the sweeps over every window walk them: each registered
// name that opens a window of its own, with the arguments another window opens it with, and the
// program's top-level windows shown at a moment.
#pragma once

#include <glibmm/main.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/window_registry.hpp"

namespace Registered_Windows {

// Registered names that open no window of their own: services that show another window's
// file chooser or boxes.
inline const std::set<std::string> Services = {"Export_Synth_Tuning", "Send_Synth_Tuning"};
// Names with a "." that open a window: the horogram, as the temperament windows open it.
inline const std::set<std::string> Openers = {"Hora_Dialog_Pkg.Show_Horogram"};

// The arguments a window takes when another window opens it (the order its show routine names).
inline const std::map<std::string, Window_Registry::Arguments>& Window_Arguments() {
    static const std::map<std::string, Window_Registry::Arguments> arguments = {
        {"Lat_Play_Dialog_Pkg", {"3/2", "5/4", "false"}},
        {"Hora_Dialog_Pkg.Show_Horogram", {"0.585", "1", "0"}},
        {"Par_Dialog_Pkg", {"params.cmd", "1"}},
    };
    return arguments;
}
inline Window_Registry::Arguments Arguments_Of(const std::string& name) {
    const auto found = Window_Arguments().find(name);
    return found != Window_Arguments().end() ? found->second : Window_Registry::Arguments{};
}

// The windows of the sweeps, in the registry's order.
inline std::vector<std::string> Names() {
    std::vector<std::string> windows;
    for (const std::string& name : Window_Registry::Names())
        if ((name.find('.') == std::string::npos && !Services.contains(name)) || Openers.contains(name)) windows.push_back(name);
    return windows;
}

// The shown top-level windows of the program (tooltips and menus left out).
inline std::vector<GtkWidget*> Shown() {
    std::vector<GtkWidget*> shown;
    GList* all = gtk_window_list_toplevels();
    for (GList* at = all; at != nullptr; at = at->next) {
        auto* window = static_cast<GtkWidget*>(at->data);
        if (gtk_widget_get_visible(window) && gtk_window_get_window_type(GTK_WINDOW(window)) == GTK_WINDOW_TOPLEVEL &&
            gtk_window_get_type_hint(GTK_WINDOW(window)) != GDK_WINDOW_TYPE_HINT_TOOLTIP)
            shown.push_back(window);
    }
    g_list_free(all);
    return shown;
}

// Opens the registered window and calls Meet with it once it is shown: a modal window from inside
// its own loop (Show returns once it has gone, so Meet must close it), any other once Show has
// returned. Whether a new window came within ten seconds; Meet may take as long as it needs.
inline bool Open_And_Meet(const std::string& name, const std::function<void(GtkWidget*)>& meet, int poll_ms = 20) {
    const std::vector<GtkWidget*> before = Shown();
    bool done = false, showing = true, shown = false;
    const gint64 end = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
    sigc::connection poll = Glib::signal_timeout().connect(
        [&] {
            GtkWidget* found = nullptr;
            for (GtkWidget* window : Shown())
                if (std::find(before.begin(), before.end(), window) == before.end() && gtk_widget_get_mapped(window)) found = window;
            if (found == nullptr) {
                done = g_get_monotonic_time() >= end;
                return !done;
            }
            if (showing && !gtk_window_get_modal(GTK_WINDOW(found))) return true;
            shown = true;
            meet(found);
            done = true;
            return false;
        },
        poll_ms);
    Window_Registry::Show(name, Arguments_Of(name));
    showing = false;
    // The poll runs until it has met a window or given up: the loop always comes to an end.
    while (!done) g_main_context_iteration(nullptr, TRUE);
    poll.disconnect();
    return shown;
}

}  // namespace Registered_Windows
