// Every window the program registers (and the main window), met by hand through the X server as a
// user meets it, control by control:
//
// - Drop-downs: every combo box's arrow clicked with the pointer shows its rows on the screen
//   (the rows inside its drop-down's window as the server has it, their texts drawn), the first
//   click counted as it comes, and again. (The first meeting in a program just started is
//   tests/gui/test_first_meeting.cpp.)
// - Live previews: every entry that a handler watches as it changes gets a value typed key by key
//   at a person's pace (30 ms a key), a half-typed value on the way ("2/" of "2/1", and one
//   BackSpace back into it), and no box or other window comes while the keys come. And each such
//   field of a window opened afresh: the value typed key by key and then the window's button
//   clicked, against the same value pasted at once (the clipboard and Ctrl+V) into the window
//   opened afresh again: the window shows the same and its button composes the same lines.
// - Numbers: every spin button gets a value typed (decimals with the user's separator: "1,5"
//   in the decimal-comma run), and then the window's default button is clicked with the pointer:
//   the focus leaves the field first, and what the button's handlers read is the typed value.
//   The decimal-comma run meets these alone.
// - Number text fields (the fields of one number or pitch, gui/number_field.hpp): "1,5" typed
//   into each, under a locale that writes decimals with a comma (de_DE in the decimal-comma run,
//   fr_FR in the other, its separator read by the program as at its start), then the window's
//   button clicked: each field shows "1.5", and no line that the window composes carries "1,5".
//
// A window joins by being registered (Window_Registry::Names). Each sweep prints its count of
// windows, controls and faults. The registry runs in quarters, one a test, so that the shards
// of the test program share it; ORVEL_SWEEP_ONLY=<registered name> meets one window alone.
#include <gtkmm/button.h>
#include <gtkmm/combobox.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/viewport.h>
#include <gtkmm/entry.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/togglebutton.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/solve_beat_dialog.hpp"
#include "foundation/os_command.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"
#include "support/drop_downs.hpp"
#include "gui/number_field.hpp"
#include "orvel_test_locale.h"
#include "support/gui_session.hpp"
#include "support/registered_windows.hpp"
#include "support/window_sweep.hpp"
#include "support/x/x_input.hpp"

namespace windows_met_by_hand {

// Windows whose fields take the keys as notes to play (their hover texts say so): a digit typed
// into their spin buttons sounds; they are met by the pointer alone.
const std::set<std::string> Keys_Play = {"Seven_Dialog_Pkg"};

// Whether the window is still there and shown (a button of it may have closed it: the window
// itself may be gone).
bool Still_Shown(GtkWidget* window) {
    const std::vector<GtkWidget*> shown = Registered_Windows::Shown();
    return std::find(shown.begin(), shown.end(), window) != shown.end();
}

// The shown, sensitive widgets of a kind inside the widget, depth first.
template <class Kind>
void Collect(Gtk::Widget& widget, std::vector<Kind*>& found) {
    if (!widget.get_visible() || !widget.is_sensitive() || !widget.get_mapped()) return;
    if (auto* kind = dynamic_cast<Kind*>(&widget)) found.push_back(kind);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children()) Collect(*child, found);
}

GtkWidget* Arrow_Of(Gtk::ComboBox& combo) { return Drop_Downs::Arrow_Of(combo.gobj()); }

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
    if (!moved) return;
    Gui_Test::Pump();
    if (Gtk::Widget* top = widget.get_toplevel(); top != nullptr) Gui_Test::Wait_For_Frame(*top, 500);
}

// Whether a click at the widget's point reaches it: the toolkit's window under the point
// belongs to it or to a widget inside it (a field scrolled out of its view, or under another
// window, does not take the click).
bool Reachable(Gtk::Widget& widget, int x, int y) {
    const X_Input::Point at = X_Input::Screen_Point(widget, x, y);
    X_Input::Move_Pointer(at);
    X_Input::Wait(10);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    if (under == nullptr) return false;
    gpointer owner = nullptr;
    gdk_window_get_user_data(under, &owner);
    for (GtkWidget* w = static_cast<GtkWidget*>(owner); w != nullptr; w = gtk_widget_get_parent(w))
        if (w == widget.gobj()) return true;
    return false;
}

// A click at the widget's point, the pointer brought there first and given a moment: the hover
// text of the widget it leaves goes from the screen (it lies below the pointer, over the next
// field) before the button is pressed.
void Click_At(Gtk::Widget& widget, int x, int y) {
    X_Input::Move_Pointer_To(widget, x, y);
    X_Input::Wait(40);
    X_Input::Click(widget, x, y);
}
void Click_Centre(Gtk::Widget& widget) { Click_At(widget, widget.get_allocated_width() / 2, widget.get_allocated_height() / 2); }

// A click on the combo's arrow, the pointer brought to it from a little aside as a hand brings
// it (a button takes a click only once the pointer has come into it), its release a hand's
// moment after the press however long the drop-down takes to come.
void Click_Arrow(Gtk::ComboBox& combo) {
    Gtk::Widget& arrow = *Glib::wrap(Arrow_Of(combo));
    const X_Input::Area area = X_Input::Screen_Area(arrow);
    X_Input::Move_Pointer({area.x - 4, area.y - 4});
    X_Input::Wait(10);
    X_Input::Move_Pointer(area.Centre());
    X_Input::Wait(40);
    X_Input::Hand_Click(area.Centre());
}

// What the server shows of the combo's drop-down once it shows its rows, or, when it shows
// none, after it has stood for most of a second.
Drop_Downs::Seen Shown_Rows(Gtk::ComboBox& combo) {
    Drop_Downs::Seen seen;
    // A drop-down of hundreds of rows (the notation systems) is built at its first opening: on a
    // loaded server it comes some seconds after the click.
    if (!X_Input::Wait_Until([&] { return Drop_Downs::Look_At(combo.gobj()).shown; }, 5000)) return seen;
    X_Input::Wait_Until([&] { return (seen = Drop_Downs::Look_At(combo.gobj())).Good(); }, 2000);
    return seen;
}

// The drop-down closed again with Escape. Escape goes only to a drop-down still on the screen:
// one that went by itself (a release that a busy program took late, over a row) leaves the window
// the key, and Escape closes the window.
void Close_Drop_Down(Gtk::ComboBox& combo) {
    if (Drop_Downs::Popup_Window_Of(combo.gobj()) == nullptr) return;
    X_Input::Tap(GDK_KEY_Escape);
    X_Input::Wait_Until([&] { return Drop_Downs::Popup_Window_Of(combo.gobj()) == nullptr; }, 2000);
    if (Drop_Downs::Popup_Window_Of(combo.gobj()) != nullptr) combo.popdown();
    X_Input::Wait(20);
}

// What one click on the combo's arrow shows on the screen (the rows inside its drop-down's window
// on the server, not the rows its menu holds: a menu sized before its rows came holds them all in
// a strip a few pixels high), the drop-down closed again. The click counts as it comes: it is not
// made again when it shows nothing.
Drop_Downs::Seen Rows_On_Click(Gtk::ComboBox& combo) {
    Click_Arrow(combo);
    const Drop_Downs::Seen seen = Shown_Rows(combo);
    Close_Drop_Down(combo);
    return seen;
}

// A click into the text of a field (past its frame and padding, which take no click).
X_Input::Point Text_Point(Gtk::Entry& entry) { return {std::min(20, entry.get_allocated_width() / 3), entry.get_allocated_height() / 2}; }
void Click_Into(Gtk::Entry& entry) {
    Bring_Into_View(entry);
    Click_At(entry, Text_Point(entry).x, Text_Point(entry).y);
}
// Whether a click into the field's text reaches it, once it is brought into view.
bool Text_Reachable(Gtk::Entry& entry) {
    Bring_Into_View(entry);
    return Reachable(entry, Text_Point(entry).x, Text_Point(entry).y);
}

// The button of the window that a user clicks to act on its fields: the one its Enter presses,
// else its OK, Apply or Calculate.
Gtk::Button* Button_To_Click(Gtk::Window& window) {
    const auto usable = [](Gtk::Button* button) { return button != nullptr && button->get_mapped() && button->is_sensitive(); };
    if (auto* button = dynamic_cast<Gtk::Button*>(Glib::wrap(gtk_window_get_default_widget(window.gobj()))); usable(button))
        return button;
    std::vector<Gtk::Button*> buttons;
    Collect(window, buttons);
    for (Gtk::Button* button : buttons) {
        std::string label = button->get_label();
        label.erase(std::remove(label.begin(), label.end(), '_'), label.end());
        if ((label == "OK" || label == "Apply" || label == "Calculate") && usable(button)) return button;
    }
    return nullptr;
}

// An entry's completion list, shown under it as the user types, is closed with Escape, as a
// user closes it before turning to the next field (it lies over the fields below).
void Close_Completion_List() {
    bool shown = false;
    GList* all = gtk_window_list_toplevels();
    for (GList* at = all; at != nullptr; at = at->next) {
        auto* window = static_cast<GtkWidget*>(at->data);
        if (gtk_window_get_window_type(GTK_WINDOW(window)) != GTK_WINDOW_POPUP || !gtk_widget_get_mapped(window)) continue;
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
        if (child != nullptr && GTK_IS_SCROLLED_WINDOW(child)) shown = true;
    }
    g_list_free(all);
    if (!shown) return;
    X_Input::Tap(GDK_KEY_Escape);
    X_Input::Wait(20);
}

// The first value each adjustment took while Record is set: the value a spin button read from its
// text when it took it, before the window's own rules (a value kept to a grid, a range that
// follows another field) change it. The hook runs before the adjustment's handlers.
std::map<GtkAdjustment*, double>*& First_Values() {
    static std::map<GtkAdjustment*, double>* record = nullptr;
    return record;
}

void Record_First_Values() {
    static const bool installed = [] {
        g_type_class_unref(g_type_class_ref(GTK_TYPE_ADJUSTMENT));
        g_signal_add_emission_hook(
            g_signal_lookup("value-changed", GTK_TYPE_ADJUSTMENT), 0,
            [](GSignalInvocationHint*, guint count, const GValue* values, gpointer) -> gboolean {
                if (count < 1 || First_Values() == nullptr) return TRUE;
                auto* adjustment = static_cast<GtkAdjustment*>(g_value_get_object(&values[0]));
                First_Values()->emplace(adjustment, gtk_adjustment_get_value(adjustment));
                return TRUE;
            },
            nullptr, nullptr);
        return true;
    }();
    (void)installed;
}

// Whether the test runs in the decimal-comma locale (the second run of every test).
bool Decimal_Comma_Run() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            return std::string(value).find("de_DE") != std::string::npos;
    return false;
}

// The user's numeric locale for the program's separator, while it lives: the French one, which
// writes decimals with a comma (made in the build tree where the system lacks it), in the run
// whose locale writes a point; the run's own in the decimal-comma run. The program reads the
// separator again, and once more when the locale goes back.
class Comma_Locale {
public:
    Comma_Locale() : comma_run_(Decimal_Comma_Run()) {
        if (!comma_run_) {
            for (const char* name : {"LC_ALL", "LC_NUMERIC", "LOCPATH"}) {
                const char* value = std::getenv(name);
                saved_.push_back({name, value != nullptr, value != nullptr ? value : ""});
            }
            setenv("LC_ALL", ORVEL_TEST_FRENCH_LOCALE, 1);
            setenv("LC_NUMERIC", ORVEL_TEST_FRENCH_LOCALE, 1);
            if (*ORVEL_TEST_LOCPATH != '\0') setenv("LOCPATH", ORVEL_TEST_LOCPATH, 1);
        }
        Os_Command::Read_Decimal_Separator();
    }
    ~Comma_Locale() {
        for (const Saved& s : saved_) {
            if (s.set)
                setenv(s.name, s.value.c_str(), 1);
            else
                unsetenv(s.name);
        }
        Os_Command::Read_Decimal_Separator();
    }
    Comma_Locale(const Comma_Locale&) = delete;
    Comma_Locale& operator=(const Comma_Locale&) = delete;
    // The locale's name, for the sweep's lines.
    std::string Name() const { return comma_run_ ? "de_DE" : "fr_FR"; }

private:
    struct Saved {
        const char* name;
        bool set;
        std::string value;
    };
    bool comma_run_;
    std::vector<Saved> saved_;
};

// The numbers in a command line, as the line's words read.
std::vector<double> Numbers_In(const std::string& line) {
    std::vector<double> numbers;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = line.find_first_of(" /\t\"'", at);
        const std::string word = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        char* stop = nullptr;
        const double value = std::strtod(word.c_str(), &stop);
        if (!word.empty() && stop != word.c_str() && *stop == '\0') numbers.push_back(value);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return numbers;
}

struct Tally {
    int windows = 0, controls = 0;
    int out_of_reach = 0;  // controls that no click reaches (scrolled away, covered): left alone
    std::vector<std::string> faults;
};

class Windows_Met_By_Hand : public Gui_Session {
protected:
    // The toolbar shows its notation field.
    std::string Settings() override { return "Init_Commands_Window 0\nToolcombo_Notation 1\n"; }

    // The main window as wide as the screen: the toolbar shows its fields, not its overflow.
    void Wide_Main_Window() {
        X_Input::Resize(Window(), 1270, Window().get_allocated_height());
        X_Input::Wait_Until([&] { return Window().get_allocated_width() >= 1200; }, 2000);
        Gui_Test::Wait_For_Frame(Window(), 1000);
    }

    void TearDown() override {
        X_Input::Rest_Pointer();
        Gui_Session::TearDown();
    }

    // Opens the registered window and, once it is shown and has drawn its first frame, runs Meet
    // on it (from inside the loop of a modal window); whether it was shown.
    bool With_Window(const std::string& name, const std::function<void(Gtk::Window&)>& meet) {
        return Registered_Windows::Open_And_Meet(name, [&](GtkWidget* found) {
            Gtk::Window& window = *Glib::wrap(GTK_WINDOW(found));
            Gui_Test::Wait_For_Frame(window);
            // Above the main window (which a bare server keeps where it was raised) and
            // given the keyboard, as a user's click on its title does.
            window.get_window()->raise();
            X_Input::Focus(window);
            meet(window);
            // A modal window ends its own loop when it goes.
            Close_Every_Window();
        });
    }

    void Close_Every_Window() {
        Window_Registry::Close_All();
        Gui_Test::Pump();
        for (GtkWidget* window : Registered_Windows::Shown())
            if (window != GTK_WIDGET(Window().gobj())) X_Input::Close(*Glib::wrap(GTK_WINDOW(window)));
        X_Input::Wait_Until([&] { return Registered_Windows::Shown().size() <= 1; }, 3000);
    }

    // A window that comes while the sweep types: named, and closed so that the sweep goes on.
    void Watch_For_Windows(Gtk::Window& met, std::vector<std::string>& came) {
        const std::vector<GtkWidget*> before = Registered_Windows::Shown();
        watch_.disconnect();
        watch_ = Glib::signal_timeout().connect(
            [&met, &came, before] {
                for (GtkWidget* window : Registered_Windows::Shown())
                    if (std::find(before.begin(), before.end(), window) == before.end() && gtk_widget_get_mapped(window) &&
                        window != GTK_WIDGET(met.gobj())) {
                        const char* title = gtk_window_get_title(GTK_WINDOW(window));
                        came.push_back(title != nullptr ? title : "(untitled)");
                        X_Input::Close(*Glib::wrap(GTK_WINDOW(window)));
                    }
                return true;
            },
            50);
    }

    // (a) Every combo of the window: its arrow clicked, the rows the screen then shows counted
    // (the first click counts); what the keys' drop-down shows is said beside a click that showed
    // none; a late list clicked again.
    void Meet_Combos(const std::string& name, Gtk::Window& window, Tally& tally) {
        std::vector<Gtk::ComboBox*> combos;
        Collect(window, combos);
        if (!combos.empty()) ++tally.windows;
        // The window and its widgets are gone once it closes: nothing of it is touched then.
        GtkWidget* const top = GTK_WIDGET(window.gobj());
        const std::string title = window.get_title();
        for (Gtk::ComboBox* combo : combos) {
            if (!Still_Shown(top)) {
                tally.faults.push_back(name + " (" + title + "): the window closed while its drop-downs were clicked");
                return;
            }
            GtkWidget* arrow = Arrow_Of(*combo);
            if (arrow == nullptr || !gtk_widget_get_mapped(arrow)) continue;
            Bring_Into_View(*combo);
            if (!Reachable(*Glib::wrap(arrow), gtk_widget_get_allocated_width(arrow) / 2, gtk_widget_get_allocated_height(arrow) / 2)) {
                ++tally.out_of_reach;
                continue;
            }
            ++tally.controls;
            const std::string what = name + " (" + title + "), drop-down " + std::to_string(tally.controls);
            X_Input::Focus(window);
            // A list that comes late (none yet) is met by a second click too.
            const bool late = !combo->get_model();
            const Drop_Downs::Seen first = Rows_On_Click(*combo);
            if (!first.Good()) {
                // What the keys' drop-down (the combo's popup, as Alt+Down opens it) shows beside it.
                combo->popup();
                const Drop_Downs::Seen keyed = Shown_Rows(*combo);
                combo->popdown();
                Gui_Test::Pump();
                tally.faults.push_back(what + ": a click on its arrow shows " + first.Image() + ", its keys " + keyed.Image());
                continue;
            }
            if (!late) continue;
            const Drop_Downs::Seen again = Rows_On_Click(*combo);
            if (!again.Good() || again.items != first.items)
                tally.faults.push_back(what + ": clicked again it shows " + again.Image() + ", first " + first.Image());
        }
    }

    // The entries of the window that a handler watches as they change and that a click reaches,
    // in the widgets' order (Out_Of_Reach counts those no click reaches).
    static std::vector<Gtk::Entry*> Watched_Fields(Gtk::Window& window, int* out_of_reach = nullptr) {
        std::vector<Gtk::Entry*> entries, watched;
        Collect(window, entries);
        static const guint changed = (g_type_default_interface_unref(g_type_default_interface_ref(GTK_TYPE_EDITABLE)),
                                      g_signal_lookup("changed", GTK_TYPE_EDITABLE));
        for (Gtk::Entry* entry : entries) {
            if (!entry->get_editable() || !g_signal_has_handler_pending(entry->gobj(), changed, 0, FALSE)) continue;
            if (!Text_Reachable(*entry)) {
                if (out_of_reach != nullptr) ++*out_of_reach;
                continue;
            }
            watched.push_back(entry);
        }
        return watched;
    }

    // The keys typed into a watched field: a value, a BackSpace back into it, its last key again.
    static std::vector<std::string> Keys_For(Gtk::Entry& entry) {
        return dynamic_cast<Gtk::SpinButton*>(&entry) != nullptr ? std::vector<std::string>{"1", "2", "\b", "2"}
                                                                  : std::vector<std::string>{"2", "/", "1", "\b", "1"};
    }

    // (c) Every entry that a handler watches as it changes: a value typed key by key.
    void Meet_Previews(const std::string& name, Gtk::Window& window, Tally& tally) {
        bool counted = false;
        GtkWidget* const top = GTK_WIDGET(window.gobj());
        const std::string title = window.get_title();
        for (Gtk::Entry* entry : Watched_Fields(window, &tally.out_of_reach)) {
            if (!counted) ++tally.windows, counted = true;
            ++tally.controls;
            const std::string what = name + " (" + title + "), field " + std::to_string(tally.controls);
            std::vector<std::string> came;
            Watch_For_Windows(window, came);
            const std::size_t boxes_before = boxes.size();
            X_Input::Focus(window);
            for (int click = 0; click < 3 && (click == 0 || !entry->has_focus()); ++click) {
                Click_Into(*entry);
                X_Input::Wait_Until([&] { return entry->has_focus(); }, 1000);
            }
            X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
            const std::vector<std::string> keys = Keys_For(*entry);
            for (std::size_t k = 0; k < keys.size(); ++k) {
                if (keys[k] == "\b")
                    X_Input::Tap(GDK_KEY_BackSpace);
                else
                    X_Input::Type_Text(keys[k]);
                X_Input::Wait(30);
                if (k + 1 == keys.size()) break;
                if (boxes.size() > boxes_before || !came.empty()) {
                    std::string shown = boxes.size() > boxes_before ? "the box \"" + boxes.back().message + "\"" : "";
                    for (const std::string& title : came) shown += (shown.empty() ? "the window \"" : ", the window \"") + title + "\"";
                    tally.faults.push_back(what + ": after " + std::to_string(k + 1) + " keys of " + std::to_string(keys.size()) +
                                           " (text \"" + entry->get_text() + "\") came " + shown);
                    break;
                }
            }
            watch_.disconnect();
            if (!Still_Shown(top)) break;
            Close_Completion_List();
        }
    }

    // What the window shows: every shown label's and field's text and every toggle's state, in
    // the widgets' order.
    static void Shown_State(Gtk::Widget& widget, std::vector<std::string>& shown) {
        if (!widget.get_visible() || !widget.get_mapped()) return;
        if (auto* entry = dynamic_cast<Gtk::Entry*>(&widget))
            shown.push_back("field \"" + entry->get_text() + "\"");
        else if (auto* label = dynamic_cast<Gtk::Label*>(&widget))
            shown.push_back("label \"" + label->get_text() + "\"");
        else if (auto* toggle = dynamic_cast<Gtk::ToggleButton*>(&widget))
            shown.push_back(std::string("toggle ") + (toggle->get_active() ? "on" : "off"));
        if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
            for (Gtk::Widget* child : container->get_children()) Shown_State(*child, shown);
    }

    // A watched field's value given once: typed key by key at 30 ms a key (the keys of
    // Keys_For), or pasted at once over the field's text (the clipboard and Ctrl+V); then what
    // the window shows and what the click on its button composes.
    struct Composed {
        bool met = false;                  // the window showed and had the field
        std::string text;                  // what the field then held
        std::vector<std::string> shown;    // the window's texts before the click
        std::vector<std::string> outcome;  // the lines, queued answers, boxes and windows of the click
    };
    Composed Compose(const std::string& name, std::size_t field, const std::optional<std::string>& paste) {
        Composed composed;
        Close_Every_Window();
        Type("equaltemp 12");
        X_Input::Rest_Pointer();
        With_Window(name, [&](Gtk::Window& window) {
            std::vector<Gtk::Entry*> fields = Watched_Fields(window);
            if (field >= fields.size()) return;
            composed.met = true;
            Gtk::Entry& entry = *fields[field];
            GtkWidget* const top = GTK_WIDGET(window.gobj());
            std::vector<std::string> came;
            Watch_For_Windows(window, came);
            X_Input::Focus(window);
            for (int click = 0; click < 3 && (click == 0 || !entry.has_focus()); ++click) {
                Click_Into(entry);
                X_Input::Wait_Until([&] { return entry.has_focus(); }, 1000);
            }
            X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
            if (paste) {
                X_Input::Paste_Text(*paste);
                X_Input::Wait_Until([&] { return entry.get_text() == *paste; }, 2000);
            } else {
                for (const std::string& key : Keys_For(entry)) {
                    if (key == "\b")
                        X_Input::Tap(GDK_KEY_BackSpace);
                    else
                        X_Input::Type_Text(key);
                    X_Input::Wait(30);
                }
            }
            X_Input::Wait(30);
            if (!Still_Shown(top)) {
                watch_.disconnect();
                return;
            }
            Close_Completion_List();
            Gui_Test::Pump();
            composed.text = entry.get_text();
            Shown_State(window, composed.shown);
            const std::size_t lines_before = lines.size(), queued_before = queued.size(), boxes_before = boxes.size();
            if (Gtk::Button* button = Button_To_Click(window)) {
                composed.outcome.push_back("clicked \"" + button->get_label() + "\"");
                Bring_Into_View(*button);
                // A command that the click starts and that runs long (a search over a large
                // range) is stopped after two seconds, as a user stops it: the lines and answers
                // it was given are what is compared.
                sigc::connection stop = Glib::signal_timeout().connect(
                    [] {
                        Main_Window_Pkg::Callbacks::On_Stop_Clicked();
                        return false;
                    },
                    2000);
                Click_Centre(*button);
                // The click's commands run within it; what they leave is read once it has settled.
                std::size_t seen = 0;
                for (int wait = 0; wait < 30; ++wait) {
                    X_Input::Wait(50);
                    const std::size_t now = lines.size() + queued.size() + boxes.size() + came.size();
                    if (now == seen && wait >= 3) break;
                    seen = now;
                }
                stop.disconnect();
            }
            watch_.disconnect();
            for (std::size_t l = lines_before; l < lines.size(); ++l) composed.outcome.push_back("line \"" + lines[l] + "\"");
            for (std::size_t q = queued_before; q < queued.size(); ++q) composed.outcome.push_back("answer \"" + queued[q] + "\"");
            for (std::size_t b = boxes_before; b < boxes.size(); ++b) composed.outcome.push_back("box \"" + boxes[b].message + "\"");
            for (const std::string& title : came) composed.outcome.push_back("window \"" + title + "\"");
        });
        return composed;
    }

    // (d) Every watched field of a window opened afresh: the value typed key by key, the button
    // clicked; the window opened afresh again, the same value pasted at once, the button clicked.
    // Both show the same and compose the same.
    //
    // A click leaves the window's remembered values behind (a setting it wrote, a history), which
    // the next opening starts from: the value is typed and the button clicked once before, so
    // that both the typed and the pasted value meet the window in the state such a click leaves.
    void Meet_Pasted(const std::string& name, Tally& tally) {
        bool counted = false;
        for (std::size_t field = 0;; ++field) {
            const auto timed = [&](const std::optional<std::string>& paste) {
                const auto start = std::chrono::steady_clock::now();
                Composed composed = Compose(name, field, paste);
                // A click that takes long is named: the sweep must stay quick.
                if (const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); took > 3) {
                    std::printf("[ sweep    ] %s, field %zu, %s, took %.1f s:", name.c_str(), field + 1, paste ? "pasted" : "typed", took);
                    for (const std::string& part : composed.outcome) std::printf(" %s;", part.c_str());
                    std::printf("\n");
                }
                return composed;
            };
            if (!timed(std::nullopt).met) break;
            const Composed typed = timed(std::nullopt);
            if (!typed.met) break;
            const Composed pasted = timed(typed.text);
            if (!pasted.met) break;
            if (!counted) ++tally.windows, counted = true;
            ++tally.controls;
            const std::string what = name + ", field " + std::to_string(field + 1) + " (\"" + typed.text + "\")";
            const auto differ = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
                std::string said;
                for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
                    const std::string x = i < a.size() ? a[i] : "nothing", y = i < b.size() ? b[i] : "nothing";
                    if (x != y) said += " " + x + " typed, " + y + " pasted;";
                }
                return said;
            };
            if (pasted.text != typed.text)
                tally.faults.push_back(what + ": pasted, the field shows \"" + pasted.text + "\"");
            else if (const std::string said = differ(typed.shown, pasted.shown); !said.empty())
                tally.faults.push_back(what + ": the window shows" + said);
            else if (const std::string said = differ(typed.outcome, pasted.outcome); !said.empty())
                tally.faults.push_back(what + ": its button composes" + said);
        }
        Close_Every_Window();
    }

    // Whether the window shows a number text field that takes typing.
    static bool Has_Number_Fields(Gtk::Window& window) {
        std::vector<Gtk::Entry*> entries;
        Collect(window, entries);
        for (Gtk::Entry* entry : entries)
            if (dynamic_cast<Gtk::SpinButton*>(entry) == nullptr && entry->get_editable() && Number_Field::Takes_Decimal_Comma(*entry))
                return true;
        return false;
    }

    // (b) Every spin button (With_Spins): a value typed (the next spin button clicked into takes
    // the focus from it), then the default button clicked; what the button's handlers read. And
    // before them every number text field: "1,5" typed, which it must show as "1.5"; after the
    // click no line may carry "1,5".
    void Meet_Numbers(const std::string& name, Gtk::Window& window, Tally& tally, int& carried, Tally& texts, int& texts_carried,
                      bool with_spins) {
        std::vector<Gtk::SpinButton*> all;
        if (with_spins) Collect(window, all);
        std::vector<Gtk::SpinButton*> spins;
        for (Gtk::SpinButton* spin : all)
            if (spin->get_editable() && spin->get_adjustment()->get_upper() > spin->get_adjustment()->get_lower()) spins.push_back(spin);
        std::vector<Gtk::Entry*> entries, fields;
        Collect(window, entries);
        for (Gtk::Entry* entry : entries)
            if (dynamic_cast<Gtk::SpinButton*>(entry) == nullptr && entry->get_editable() && Number_Field::Takes_Decimal_Comma(*entry))
                fields.push_back(entry);
        std::erase_if(fields, [&](Gtk::Entry* field) {
            const bool away = !Text_Reachable(*field);
            texts.out_of_reach += away;
            return away;
        });
        if (spins.empty() && fields.empty()) return;
        if (!spins.empty()) ++tally.windows;
        if (!fields.empty()) ++texts.windows;
        const bool comma = Decimal_Comma_Run();
        const std::string title = window.get_title();
        // The button clicked may close the window: it is not touched after the click.
        GtkWidget* const top = GTK_WIDGET(window.gobj());
        struct Typed {
            Gtk::SpinButton* spin;
            double value;
            std::string text;
            int digits;
            double read = std::nan("");
        };
        std::vector<Typed> typed;
        for (Gtk::SpinButton* spin : spins) {
            const Glib::RefPtr<Gtk::Adjustment> a = spin->get_adjustment();
            const int digits = static_cast<int>(spin->get_digits());
            const double step = digits > 0 ? 0.5 : 1.0;
            // A step down where the field allows it (a smaller size is quick to make), else up.
            double value = a->get_value() - step >= a->get_lower() ? a->get_value() - step : a->get_value() + step;
            if (value > a->get_upper()) continue;
            if (digits == 0) value = std::round(value);
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", digits > 0 ? std::min(digits, 2) : 0, value);
            std::string shown = text;
            if (digits > 0) {
                while (shown.back() == '0') shown.pop_back();
                if (shown.back() == '.') shown.pop_back();
                if (comma) std::replace(shown.begin(), shown.end(), '.', ',');
            }
            typed.push_back({spin, std::stod(text), shown, digits});
        }
        std::erase_if(typed, [&](Typed& t) {
            const bool away = !Text_Reachable(*t.spin);
            tally.out_of_reach += away;
            return away;
        });
        if (typed.empty() && fields.empty()) return;
        std::vector<std::string> came;
        Watch_For_Windows(window, came);
        X_Input::Focus(window);
        // The number text fields first: "1,5" typed into each, which it shows with the point.
        std::vector<std::string> shown_texts;
        for (Gtk::Entry* field : fields) {
            ++texts.controls;
            for (int click = 0; click < 3 && (click == 0 || !field->has_focus()); ++click) {
                Click_Into(*field);
                X_Input::Wait_Until([&] { return field->has_focus(); }, 1000);
            }
            X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
            X_Input::Type_Text("1,5");
            // A loaded machine delivers the keys late.
            X_Input::Wait_Until([&] { return field->get_text() == "1.5" || field->get_text() == "1,5"; }, 1000);
            shown_texts.push_back(field->get_text());
            Close_Completion_List();
        }
        // Each field read as the focus leaves it for the next one (a later field may change it:
        // a frequency and its note), as the value it took from its text.
        Record_First_Values();
        std::map<GtkAdjustment*, double> first_values;
        const auto value_taken = [&](Typed& t) {
            const auto taken = first_values.find(t.spin->get_adjustment()->gobj());
            return taken != first_values.end() ? taken->second : t.spin->get_value();
        };
        for (std::size_t k = 0; k < typed.size(); ++k) {
            ++tally.controls;
            Gtk::SpinButton& spin = *typed[k].spin;
            for (int click = 0; click < 3 && (click == 0 || !spin.has_focus()); ++click) {
                Click_Into(spin);
                X_Input::Wait_Until([&] { return spin.has_focus(); }, 1000);
            }
            if (k > 0) typed[k - 1].read = value_taken(typed[k - 1]);
            First_Values() = nullptr;
            first_values.clear();
            X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
            X_Input::Type_Text(typed[k].text);
            // A loaded machine delivers the keys late.
            // (A field that takes numbers alone shows a typed comma as its point.)
            X_Input::Wait_Until(
                [&] {
                    std::string shown = spin.get_text(), text = typed[k].text;
                    std::replace(shown.begin(), shown.end(), ',', '.');
                    std::replace(text.begin(), text.end(), ',', '.');
                    return shown == text;
                },
                1000);
            First_Values() = &first_values;
        }
        // The last one: the button the window's Enter presses clicked, or the window's OK,
        // Apply or Calculate; where there is none, another field of the window.
        Gtk::Button* button = Button_To_Click(window);
        const std::size_t lines_before = lines.size();
        bool read = false;
        Typed* const last = typed.empty() ? nullptr : &typed.back();
        const auto read_last = [&] {
            if (last != nullptr) last->read = value_taken(*last);
            read = true;
        };
        sigc::connection probe;
        std::string clicked = "another field";
        if (button != nullptr) {
            clicked = "\"" + button->get_label() + "\"";
            Bring_Into_View(*button);
            probe = button->signal_clicked().connect(read_last, false);
            Click_Centre(*button);
            X_Input::Wait_Until([&] { return read; }, 2000);
            probe.disconnect();
            // A value that the window refuses turns its button off as the field takes it (when
            // the press takes the focus): the field is read as the press left it.
            if (!read && Still_Shown(top) && !button->is_sensitive()) {
                clicked += " (turned off by the value)";
                read_last();
            }
        } else {
            Gtk::Entry* const focused = last != nullptr ? static_cast<Gtk::Entry*>(last->spin) : fields.back();
            Gtk::Entry* other = nullptr;
            for (Gtk::Entry* entry : entries)
                if (entry != focused && entry->get_can_focus()) other = other != nullptr ? other : entry;
            if (other == nullptr) {
                // Nothing else takes the focus: the window is left as it is.
                if (last != nullptr) {
                    --tally.controls;
                    typed.pop_back();
                }
                read = true;
            } else {
                Click_Into(*other);
                X_Input::Wait_Until([&] { return !focused->has_focus(); }, 1000);
                read_last();
            }
        }
        First_Values() = nullptr;
        X_Input::Wait(50);
        watch_.disconnect();
        if (!read) {
            (typed.empty() ? texts : tally).faults.push_back(name + " (" + title + "): its default button took no click");
            return;
        }
        for (std::size_t k = 0; k < fields.size(); ++k)
            if (shown_texts[k] != "1.5")
                texts.faults.push_back(name + " (" + title + "), number text field " + std::to_string(k + 1) +
                                       ": \"1,5\" typed, it shows \"" + shown_texts[k] + "\"");
        bool carries_point = false;
        for (std::size_t l = lines_before; l < lines.size(); ++l) {
            if (!fields.empty() && lines[l].find("1,5") != std::string::npos)
                texts.faults.push_back(name + " (" + title + "): \"1,5\" typed into its number fields, " + clicked +
                                       " clicked: the line \"" + lines[l] + "\" carries the comma");
            for (double number : Numbers_In(lines[l])) carries_point = carries_point || std::fabs(number - 1.5) <= 1e-9;
        }
        if (carries_point) texts_carried += static_cast<int>(fields.size());
        for (std::size_t k = 0; k < typed.size(); ++k) {
            const Typed& t = typed[k];
            const double tolerance = 0.5 * std::pow(10.0, -static_cast<double>(t.digits)) + 1e-9;
            if (!(std::fabs(t.read - t.value) <= tolerance))
                tally.faults.push_back(name + " (" + title + "), number field " + std::to_string(k + 1) + ": \"" + t.text +
                                       "\" typed, " + (k + 1 == typed.size() ? clicked : std::string("the next field")) +
                                       " clicked: the field gave " + std::to_string(t.read));
            bool found = false;
            for (std::size_t l = lines_before; l < lines.size() && !found; ++l)
                for (double number : Numbers_In(lines[l])) found = found || std::fabs(number - t.value) <= tolerance;
            if (found) ++carried;
        }
    }

    // The sweep over every Stride'th window from First on (the main window with the first).
    void Sweep(std::size_t first, std::size_t stride) {
        Window().present();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
        const std::vector<std::string> windows = Registered_Windows::Names();
        ASSERT_GT(windows.size(), 100u) << "the registry lists the program's windows";
        Tally combos, previews, pasted, numbers, number_texts;
        int carried = 0, texts_carried = 0, met = 0;
        std::vector<std::string> unshown;
        const auto start = std::chrono::steady_clock::now();
        const char* only = std::getenv("ORVEL_SWEEP_ONLY");
        // The decimal-comma run meets the number fields alone: the drop-downs and the typing of
        // pitches do not depend on the locale.
        const bool comma = Decimal_Comma_Run();
        const Comma_Locale locale;
        if (first == 0 && only == nullptr) {
            ++met;
            Wide_Main_Window();
            X_Input::Focus(Window());
            if (!comma) {
                Meet_Combos("main window", Window(), combos);
                Meet_Previews("main window", Window(), previews);
            }
            Entry().set_text("");
        }
        for (std::size_t i = first; i < windows.size(); i += stride) {
            const std::string& name = windows[i];
            if (only != nullptr && name != only) continue;
            SCOPED_TRACE(name);
            Close_Every_Window();
            Type("equaltemp 12");
            X_Input::Rest_Pointer();
            const auto window_start = std::chrono::steady_clock::now();
            bool number_fields = false;
            const bool shown = With_Window(name, [&](Gtk::Window& window) {
                ++met;
                GtkWidget* const top = GTK_WIDGET(window.gobj());
                if (!comma) Meet_Combos(name, window, combos);
                if (Keys_Play.contains(name)) return;
                if (comma) {
                    if (Still_Shown(top)) Meet_Numbers(name, window, numbers, carried, number_texts, texts_carried, true);
                    return;
                }
                number_fields = Has_Number_Fields(window);
                if (Still_Shown(top)) Meet_Previews(name, window, previews);
            });
            if (!shown) unshown.push_back(name);
            // The number text fields of the other run in a window opened anew: the texts that the
            // previews typed (a button would keep them in the windows' histories) are gone.
            if (number_fields) {
                Close_Every_Window();
                Type("equaltemp 12");
                X_Input::Rest_Pointer();
                With_Window(name, [&](Gtk::Window& window) {
                    Meet_Numbers(name, window, numbers, carried, number_texts, texts_carried, false);
                });
            }
            if (shown && !comma && !Keys_Play.contains(name)) Meet_Pasted(name, pasted);
            // A window that takes long is named: the sweep must stay quick.
            if (const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - window_start).count(); took > 4)
                std::printf("[ sweep    ] %s took %.1f s\n", name.c_str(), took);
        }
        Close_Every_Window();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("[ sweep    ] %d windows met by hand in %.1f s\n", met, seconds);
        std::printf("[ sweep    ] drop-downs clicked: %d windows, %d combo boxes (%d out of reach), %zu faults\n", combos.windows,
                    combos.controls, combos.out_of_reach, combos.faults.size());
        std::printf("[ sweep    ] typed at 30 ms a key: %d windows, %d watched fields (%d out of reach), %zu faults\n", previews.windows,
                    previews.controls, previews.out_of_reach, previews.faults.size());
        std::printf("[ sweep    ] typed key by key and pasted at once, then a click: %d windows, %d watched fields, %zu faults\n",
                    pasted.windows, pasted.controls, pasted.faults.size());
        std::printf("[ sweep    ] numbers typed, then a click: %d windows, %d spin buttons (%d carried into a command line, %d out of "
                    "reach), %zu faults\n",
                    numbers.windows, numbers.controls, carried, numbers.out_of_reach, numbers.faults.size());
        std::printf("[ sweep    ] \"1,5\" typed under %s, then a click: %d windows, %d number text fields (%d carried into a "
                    "command line, %d out of reach), %zu faults\n",
                    locale.Name().c_str(), number_texts.windows, number_texts.controls, texts_carried, number_texts.out_of_reach,
                    number_texts.faults.size());
        std::string all;
        for (const Tally* tally : {&combos, &previews, &pasted, &numbers, &number_texts})
            for (const std::string& fault : tally->faults) all += "\n  " + fault;
        for (const std::string& name : unshown) all += "\n  " + name + ": no window was shown";
        EXPECT_TRUE(all.empty()) << all;
    }

private:
    sigc::connection watch_;
};

// The equal-beating window, met as a user meets it: the arrow of its "Formal octave:" field and
// the toolbar's notation field clicked; "2/1" typed into "Formal octave:" at a person's pace (no
// box; a half-typed "2/" clears the preview, and Calculate gives the box); "1,5" typed into
// "Beating ratio r2 : r1:" and Multiply clicked with the pointer.
TEST_F(Windows_Met_By_Hand, TheEqualBeatingWindowByPointerAndKeys) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    // The toolbar's notation field: its rows come at the first click.
    ASSERT_NE(Window().Notation_Combo, nullptr);
    Gtk::ComboBox& notation = *Window().Notation_Combo;
    Wide_Main_Window();
    ASSERT_TRUE(X_Input::Wait_Until([&] { return notation.get_mapped(); }, 3000)) << "the toolbar shows the field";
    ASSERT_TRUE(X_Input::Focus(Window()));
    for (int click = 0; click < 2; ++click) {
        const Drop_Downs::Seen seen = Rows_On_Click(notation);
        EXPECT_TRUE(seen.Good() && seen.rows > 10) << "click " << click + 1 << ": " << seen.Image();
    }
    Type("equaltemp 12");
    const bool shown = With_Window("Solve_Beat_Dialog_Pkg", [&](Gtk::Window& window) {
        ASSERT_TRUE(X_Input::Focus(window));
        Solve_Beat_Dialog_Pkg::Solve_Beat_Dialog_Record& dialog = *Solve_Beat_Dialog_Pkg::Solve_Beat_Dialog();
        Gtk::ComboBox* octave = nullptr;
        for (Gtk::Widget* up = dialog.Octave_Entry->get_parent(); up != nullptr && octave == nullptr; up = up->get_parent())
            octave = dynamic_cast<Gtk::ComboBox*>(up);
        ASSERT_NE(octave, nullptr);
        for (int click = 0; click < 2; ++click) {
            const Drop_Downs::Seen seen = Rows_On_Click(*octave);
            EXPECT_TRUE(seen.Good() && seen.rows >= 30) << "click " << click + 1 << ": " << seen.Image();
        }

        dialog.Ratio1_Entry->set_text("3/2");
        dialog.Ratio2_Entry->set_text("5/4");
        // "2/1" at 30 ms a key ("2/" on the way): no box, and the preview shows the whole value.
        Click_Into(*dialog.Octave_Entry);
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text("2/1", 30);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Octave_Entry->get_text() == "2/1"; }, 2000));
        X_Input::Wait(30);
        EXPECT_TRUE(boxes.empty()) << boxes.front().message;
        EXPECT_NE(dialog.Generator1_Label->get_text(), "");
        Close_Completion_List();
        // "1,5" typed, then Multiply clicked: the focus leaves the field first.
        for (const char* typed : {"1,5", "1.5"}) {
            SCOPED_TRACE(typed);
            // (A click that the octave field's completion list takes, as it goes, comes first.)
            for (int click = 0; click < 3 && !dialog.Beating_Spin->has_focus(); ++click) {
                Click_Into(*dialog.Beating_Spin);
                X_Input::Wait_Until([&] { return dialog.Beating_Spin->has_focus(); }, 500);
            }
            ASSERT_TRUE(dialog.Beating_Spin->has_focus());
            X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
            X_Input::Type_Text(typed);
            ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Beating_Spin->get_text() == typed; }, 2000));
            const std::size_t before = lines.size();
            X_Input::Click(*dialog.Multiply_Button);
            ASSERT_TRUE(X_Input::Wait_Until([&] { return lines.size() > before; }, 2000));
            const std::string line = lines[before];
            EXPECT_EQ(line.rfind("multiply/relbeats 3/2 5/4 ", 0), 0u) << line;
            const std::vector<double> numbers = Numbers_In(line);
            ASSERT_FALSE(numbers.empty()) << line;
            EXPECT_DOUBLE_EQ(numbers.back(), 1.5) << line;
            EXPECT_DOUBLE_EQ(dialog.Beating_Spin->get_value(), 1.5);
            Type("equaltemp 12");
        }
    });
    EXPECT_TRUE(shown);
}

// Each quarter runs in a process of its own: its clicks change what the later tests would meet.
TEST_F(Windows_Met_By_Hand, FirstQuarterByPointerAndKeys) { Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(0, 4); }); }
TEST_F(Windows_Met_By_Hand, SecondQuarterByPointerAndKeys) { Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(1, 4); }); }
TEST_F(Windows_Met_By_Hand, ThirdQuarterByPointerAndKeys) { Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(2, 4); }); }
TEST_F(Windows_Met_By_Hand, FourthQuarterByPointerAndKeys) { Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(3, 4); }); }

}  // namespace windows_met_by_hand
