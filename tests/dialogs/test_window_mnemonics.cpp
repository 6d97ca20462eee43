// The buttons of every window's row of standard buttons (OK, Apply, Close, Help, Cancel) are
// pressed by their mnemonic keys, with the toolkit's own labels in English and in French (the
// setting "Language fr": "_Valider", "A_ppliquer", "A_nnuler"...): no other label of the window
// shares a row button's key (the toolkit only moves the focus among the widgets that share one,
// and no key then presses the button), and Alt with the OK button's key, pressed through the X
// server, presses it. The button's own handlers are held meanwhile: the window stays as it was.
// A window joins by being registered; each half of the registry is a test of its own;
// ORVEL_SWEEP_ONLY=<registered name> meets one window alone.
#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "foundation/orvel_intl.hpp"
#include "gui/stock_items.hpp"
#include "support/window_sweep.hpp"

namespace window_mnemonics {

// The stock buttons of a window's row, in the order in which they keep their keys.
const char* const Row_Stock[] = {"gtk-ok", "gtk-apply", "gtk-close", "gtk-help", "gtk-cancel"};

// Every shown label of the window with a mnemonic key, with its text; inside buttons too.
void Collect_Mnemonics(GtkWidget* widget, std::vector<GtkLabel*>& found) {
    if (!gtk_widget_get_visible(widget)) return;
    if (GTK_IS_LABEL(widget) && gtk_label_get_mnemonic_keyval(GTK_LABEL(widget)) != GDK_KEY_VoidSymbol)
        found.push_back(GTK_LABEL(widget));
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget), [](GtkWidget* child, gpointer data) { Collect_Mnemonics(child, *static_cast<std::vector<GtkLabel*>*>(data)); },
            &found);
}

// The button that holds the label, or nullptr.
GtkWidget* Button_Of(GtkLabel* label) {
    for (GtkWidget* up = gtk_widget_get_parent(GTK_WIDGET(label)); up != nullptr; up = gtk_widget_get_parent(up))
        if (GTK_IS_BUTTON(up)) return up;
    return nullptr;
}

// The stock id of a row button's label, or nullptr.
const char* Row_Stock_Of(GtkLabel* label) {
    const std::string text = gtk_label_get_label(label);
    for (const char* id : Row_Stock)
        if (text == Stock_Items::Label(id)) return id;
    return nullptr;
}

guint Key_Of(GtkLabel* label) { return gdk_keyval_to_lower(gtk_label_get_mnemonic_keyval(label)); }

struct Tally {
    int windows = 0, buttons = 0, pressed = 0;
    std::vector<std::string> faults;
};

class Window_Mnemonics : public Window_Sweeps::Window_Sweep {
protected:
    void TearDown() override {
        Window_Sweeps::Window_Sweep::TearDown();
        Orvel_Intl::Set_Language("locale");
    }

    // The row buttons of the window, each with the labels that share its key; the OK button (the
    // window's default when it has no OK) pressed by Alt and its key through the X server.
    void Meet(const std::string& name, Gtk::Window& window, Tally& tally) {
        std::vector<GtkLabel*> labels;
        Collect_Mnemonics(GTK_WIDGET(window.gobj()), labels);
        const std::string title = window.get_title();
        GtkLabel* to_press = nullptr;
        bool counted = false;
        for (GtkLabel* label : labels) {
            const char* id = Row_Stock_Of(label);
            GtkWidget* button = Button_Of(label);
            if (id == nullptr || button == nullptr || !gtk_widget_is_sensitive(button) || !gtk_widget_get_mapped(button)) continue;
            if (!counted) ++tally.windows, counted = true;
            ++tally.buttons;
            std::string sharing;
            for (GtkLabel* other : labels)
                if (other != label && Key_Of(other) == Key_Of(label))
                    sharing += std::string(sharing.empty() ? "" : ", ") + "\"" + gtk_label_get_label(other) + "\"";
            if (!sharing.empty())
                tally.faults.push_back(name + " (" + title + "): its button \"" + gtk_label_get_label(label) + "\" shares Alt+" +
                                       gdk_keyval_name(Key_Of(label)) + " with " + sharing);
            else if (std::string(id) == "gtk-ok")
                to_press = label;
        }
        if (to_press == nullptr) return;
        // Alt and the key through the server: the button is pressed (its handlers held).
        GtkWidget* button = Button_Of(to_press);
        const guint clicked = g_signal_lookup("clicked", GTK_TYPE_BUTTON);
        // (GLib blocks handlers by their signal alone only one by one.)
        std::vector<gulong> held;
        for (gulong id; (id = g_signal_handler_find(button, GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_UNBLOCKED), clicked, 0,
                                                    nullptr, nullptr, nullptr)) != 0;) {
            g_signal_handler_block(button, id);
            held.push_back(id);
        }
        bool pressed = false;
        const gulong probe = g_signal_connect_swapped(button, "clicked", G_CALLBACK(+[](bool* done) { *done = true; }), &pressed);
        X_Input::Focus(window);
        X_Input::Tap(Key_Of(to_press), {GDK_KEY_Alt_L});
        X_Input::Wait_Until([&] { return pressed; }, 2000);
        g_signal_handler_disconnect(button, probe);
        for (const gulong id : held) g_signal_handler_unblock(button, id);
        if (pressed)
            ++tally.pressed;
        else
            tally.faults.push_back(name + " (" + title + "): Alt+" + gdk_keyval_name(Key_Of(to_press)) + " does not press its button \"" +
                                   gtk_label_get_label(to_press) + "\"");
    }

    void Sweep(std::size_t first, std::size_t stride) {
        Window().present();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
        const std::vector<std::string> windows = Registered_Windows::Names();
        ASSERT_GT(windows.size(), 100u);
        const auto start = std::chrono::steady_clock::now();
        Tally tally;
        const char* only = std::getenv("ORVEL_SWEEP_ONLY");
        for (std::size_t i = first; i < windows.size(); i += stride) {
            const std::string& name = windows[i];
            if (only != nullptr && name != only) continue;
            Close_Every_Window();
            Type("equaltemp 12");
            X_Input::Rest_Pointer();
            const auto window_start = std::chrono::steady_clock::now();
            const Opened opened = Open(name, [&](Gtk::Window& window) { Meet(name, window, tally); });
            if (!opened.fault.empty()) tally.faults.push_back(name + ": " + opened.fault);
            // A window that takes long is named: the sweep must stay quick.
            if (const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - window_start).count(); took > 3)
                std::printf("[ sweep    ] %s took %.1f s\n", name.c_str(), took);
        }
        Close_Every_Window();
        std::printf("[ sweep    ] %d windows with %d row buttons in %.1f s, %d OK buttons pressed by Alt and their key, %zu faults\n",
                    tally.windows, tally.buttons, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    tally.pressed, tally.faults.size());
        std::string all;
        for (const std::string& fault : tally.faults) all += "\n  " + fault;
        EXPECT_TRUE(all.empty()) << all;
        if (only == nullptr) {
            EXPECT_GT(tally.pressed, 10) << "OK buttons pressed by their key";
        }
    }
};

// The toolkit's labels in French.
class Window_Mnemonics_French : public Window_Mnemonics {
protected:
    std::string Settings() override { return Window_Mnemonics::Settings() + "Language fr\n"; }
};

// Each half runs in a process of its own: the OK buttons it presses change what the later tests
// would meet.
TEST_F(Window_Mnemonics, FirstHalfEveryRowButtonHasAKeyOfItsOwn) {
    Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(0, 2); });
}
TEST_F(Window_Mnemonics, SecondHalfEveryRowButtonHasAKeyOfItsOwn) {
    Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(1, 2); });
}
TEST_F(Window_Mnemonics_French, FirstHalfEveryRowButtonHasAKeyOfItsOwn) {
    ASSERT_EQ(Stock_Items::Label("gtk-ok"), "_Valider") << "the toolkit's French labels";
    Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(0, 2); });
}
TEST_F(Window_Mnemonics_French, SecondHalfEveryRowButtonHasAKeyOfItsOwn) {
    ASSERT_EQ(Stock_Items::Label("gtk-ok"), "_Valider") << "the toolkit's French labels";
    Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(1, 2); });
}

}  // namespace window_mnemonics
