// Every window the program registers, closed by its close button and opened again: the window
// manager's delete message goes to it through the X server (as a click on the title bar's close
// button sends it), the window goes, a command that refreshes the open windows runs with it
// closed, and the window opened again starts as it started the first time, control by control
// (texts, switches, values, rows, sensitivity and what is shown), paints on the screen, and no
// warning of the toolkit came meanwhile. A window joins the sweep by being registered
// (Window_Registry::Names); a registered name that opens no window is a service of a window,
// named with a "." after the window's name or listed in the sweeps' Services (support/registered_windows.hpp).
//
// Before it closes a window the sweep changes only its size, as a user drags its corner: a window
// that keeps its size under a settings key opens again at the size it was closed at (its
// width, its height or both: Kept_Sizes), every other one at its first size; nothing else of the
// user's is given to it, so it must show what it showed first. The tests of each window meet its
// remembered values. The sweep runs bare and under openbox (ctest openbox_gui); for a look at one
// window, ORVEL_SWEEP_ONLY=<registered name> runs it alone.
#include <gtkmm/checkbutton.h>
#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/range.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/textview.h>
#include <gtkmm/togglebutton.h>
#include <gtkmm/treeview.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "support/gui_session.hpp"
#include "support/registered_windows.hpp"
#include "support/x/x_input.hpp"

namespace {

// Windows whose texts are drawn by chance each time they open (a tip not shown yet): their
// controls are compared, not their texts.
const std::set<std::string> Drawn_By_Chance = {"Tip_Dialog_Pkg"};

// The windows that keep their size for the next opening (under a settings key of their own,
// written when the window goes): the width, the height or both. Every other window opens again
// at the size it first had, whatever size the user gave it.
enum class Kept { Width, Height, Both };
const std::map<std::string, Kept>& Kept_Sizes() {
    static const std::map<std::string, Kept> kept = {
        {"Append_Dialog_Pkg", Kept::Width},         {"Browser_Dialog_Pkg", Kept::Both},
        {"Calc_Dialog_Pkg", Kept::Height},          {"Chord_Play_Dialog_Pkg", Kept::Both},
        {"Circle_Dialog_Pkg", Kept::Both},          {"Command_Dialog_Pkg", Kept::Both},
        {"Controller_Dialog_Pkg", Kept::Both},      {"Diamond_Dialog_Pkg", Kept::Both},
        {"Edit2_Dialog_Pkg", Kept::Both},           {"Efg_Dialog_Pkg", Kept::Width},
        {"Freq_Dialog_Pkg", Kept::Width},           {"Help_Dialog_Pkg", Kept::Both},
        {"Hora_Dialog_Pkg.Show_Horogram", Kept::Both}, {"Input_Dialog_Pkg", Kept::Both},
        {"Lat_Play_Dialog_Pkg", Kept::Both},        {"Make_Temp_Dialog_Pkg", Kept::Height},
        {"Mapping_Dialog_Pkg", Kept::Height},       {"Mode_Dialog_Pkg", Kept::Both},
        {"Mode_Equal_Dialog_Pkg", Kept::Both},      {"Morph_Dialog_Pkg", Kept::Width},
        {"Option_Dialog_Pkg", Kept::Both},          {"Pattern_Dialog_Pkg", Kept::Both},
        {"Pyth_Dialog_Pkg", Kept::Width},           {"Pyth2_Dialog_Pkg", Kept::Both},
        {"Scale_Window_Pkg", Kept::Both},           {"Series_Dialog_Pkg", Kept::Width},
        {"Seven_Dialog_Pkg", Kept::Both},           {"Staff_Dialog_Pkg", Kept::Both},
        {"Tetrachord_Dialog_Pkg", Kept::Both},      {"Tip_Dialog_Pkg", Kept::Both},
        {"Triad_Dialog_Pkg", Kept::Both},           {"Vector_Dialog_Pkg", Kept::Height},
    };
    return kept;
}

// One control's state as the user sees it.
using Snapshot = std::vector<std::string>;

// What the window shows, control by control, depth first: each shown widget with its kind and
// place, whether it takes input, and its text, switch, value, rows or page.
void Take(Gtk::Widget& widget, const std::string& place, Snapshot& out, int& controls) {
    if (!widget.get_visible()) return;
    std::string line = place + " " + G_OBJECT_TYPE_NAME(widget.gobj()) + (widget.get_sensitive() ? "" : " (off)");
    bool control = true;
    if (auto* spin = dynamic_cast<Gtk::SpinButton*>(&widget))
        line += " = " + std::to_string(spin->get_value()) + " \"" + spin->get_text() + "\"";
    else if (auto* entry = dynamic_cast<Gtk::Entry*>(&widget))
        line += " \"" + entry->get_text() + "\"";
    else if (auto* toggle = dynamic_cast<Gtk::ToggleButton*>(&widget))
        line += toggle->get_active() ? " on" : " off";
    else if (auto* combo = dynamic_cast<Gtk::ComboBox*>(&widget))
        line += " row " + std::to_string(combo->get_active_row_number());
    else if (auto* range = dynamic_cast<Gtk::Range*>(&widget))
        line += " = " + std::to_string(range->get_value());
    else if (auto* label = dynamic_cast<Gtk::Label*>(&widget))
        line += " \"" + label->get_text() + "\"", control = false;
    else if (auto* view = dynamic_cast<Gtk::TreeView*>(&widget))
        line += view->get_model() ? " " + std::to_string(view->get_model()->children().size()) + " rows" : " no rows";
    else if (auto* text = dynamic_cast<Gtk::TextView*>(&widget))
        line += " " + std::to_string(text->get_buffer()->size()) + " characters";
    else if (auto* book = dynamic_cast<Gtk::Notebook*>(&widget))
        line += " page " + std::to_string(book->get_current_page());
    else
        control = dynamic_cast<Gtk::Button*>(&widget) != nullptr;
    if (control) ++controls;
    out.push_back(line);
    // The inside of a spin button or a combo's entry is the control itself.
    if (dynamic_cast<Gtk::Entry*>(&widget) != nullptr) return;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
        int index = 0;
        for (Gtk::Widget* child : container->get_children()) Take(*child, place + "/" + std::to_string(index++), out, controls);
    }
}

// The snapshot without the texts of labels and text views.
Snapshot Controls_Only(const Snapshot& snapshot) {
    Snapshot controls;
    for (const std::string& line : snapshot) {
        const std::size_t kind_end = line.find(' ', line.find(' ') + 1);
        if (line.rfind("title ", 0) == 0) continue;
        const bool text = line.find("GtkLabel") != std::string::npos || line.find("GtkTextView") != std::string::npos;
        controls.push_back(text ? line.substr(0, kind_end) : line);
    }
    return controls;
}

// The toolkit's warnings and criticals while the sweep runs.
std::vector<std::string>& Toolkit_Warnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

void Record_Warning(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    Toolkit_Warnings().push_back(std::string(domain ? domain : "") + ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ") +
                                 (message ? message : ""));
}

// A window met once: what it showed when it was open, and how the meeting went.
struct Meeting {
    std::optional<Snapshot> shown;
    int width = 0, height = 0;                 // its size as it was shown
    int closing_width = 0, closing_height = 0;  // its size when it was closed, after the user's resizing
    std::string title;
    std::string fault;
    int controls = 0;
    bool closed = false;
};

class Windows_Closed_And_Reopened : public Gui_Session {
protected:
    std::string Settings() override { return "Init_Commands_Window 0\n"; }

    void SetUp() override {
        Gui_Session::SetUp();
        Toolkit_Warnings().clear();
        for (const char* domain : {"Gtk", "Gdk", "GLib-GObject", "GLib", "Pango", "GdkPixbuf"})
            handlers_.emplace_back(domain, g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                                                             Record_Warning, nullptr));
    }
    void TearDown() override {
        for (const auto& [domain, id] : handlers_) g_log_remove_handler(domain, id);
        X_Input::Rest_Pointer();
        Gui_Session::TearDown();
    }

    // Opens the window; once the new top-level window is shown and has drawn its first frame,
    // takes what it shows and, with Close, closes it by the window manager's delete message
    // through the X server and waits until it has gone. A modal window runs its own loop inside
    // Show: all of this happens from inside that loop.
    Meeting Meet(const std::string& name, bool close, const std::string& picture) {
        Meeting meeting;
        const bool shown = Registered_Windows::Open_And_Meet(name, [&](GtkWidget* found) {
            GtkWidget* kept = found;
            g_object_add_weak_pointer(G_OBJECT(found), reinterpret_cast<gpointer*>(&kept));
            Gtk::Window& window = *Glib::wrap(GTK_WINDOW(found));
            meeting.title = window.get_title();
            if (!picture.empty()) {
                if (::testing::AssertionResult on_screen = Gui_Test::Shows_On_Screen(window, picture); !on_screen)
                    meeting.fault = on_screen.message();
            } else if (!Gui_Test::Wait_For_Frame(window)) {
                meeting.fault = "it drew no frame";
            }
            // What comes once the first picture is on the screen (a view's resolution, the
            // title a drawing sets) is in place before the window is read: it is read frame by
            // frame until two readings agree (a busy machine draws late).
            Snapshot snapshot;
            for (int reading = 0; reading < 20; ++reading) {
                Gui_Test::Pump();
                Gui_Test::Wait_For_Frame(window, 500);
                Gui_Test::Pump();
                Snapshot now{"title \"" + window.get_title() + "\""};
                int controls = 0;
                Take(window, "", now, controls);
                meeting.controls = controls;
                const bool settled = now == snapshot;
                snapshot = std::move(now);
                if (settled) break;
            }
            meeting.title = window.get_title();
            meeting.width = window.get_allocated_width();
            meeting.height = window.get_allocated_height();
            meeting.shown = snapshot;
            if (close) {
                // The user makes it larger first, dragging its corner: a window that keeps its
                // size opens at this one next time.
                Gdk::Rectangle screen;
                window.get_display()->get_monitor_at_window(window.get_window())->get_geometry(screen);
                const int wider = meeting.width + 60 <= screen.get_width() - 40 ? meeting.width + 60 : meeting.width - 60;
                const int taller = meeting.height + 40 <= screen.get_height() - 60 ? meeting.height + 40 : meeting.height - 40;
                X_Input::Resize(window, wider, taller);
                X_Input::Wait_Until([&] { return window.get_allocated_width() != meeting.width; }, 1000);
                Gui_Test::Wait_For_Frame(window, 1000);
                meeting.closing_width = window.get_allocated_width();
                meeting.closing_height = window.get_allocated_height();
                X_Input::Close(window);
                meeting.closed = X_Input::Wait_Until(
                    [&] { return kept == nullptr || !gtk_widget_get_visible(kept) || !gtk_widget_get_mapped(kept); }, 5000);
                if (!meeting.closed && meeting.fault.empty()) meeting.fault = "its close button did not close it";
            }
            if (kept != nullptr) g_object_remove_weak_pointer(G_OBJECT(kept), reinterpret_cast<gpointer*>(&kept));
        });
        if (!shown && meeting.fault.empty()) meeting.fault = "no window was shown";
        return meeting;
    }

    // Every window but the main window closed, by the registry's closers and then by the window
    // manager's delete message (a window an earlier test left open would not count as new).
    void Close_Every_Window() {
        Window_Registry::Close_All();
        Gui_Test::Pump();
        for (GtkWidget* window : Registered_Windows::Shown())
            if (window != GTK_WIDGET(Window().gobj())) X_Input::Close(*Glib::wrap(GTK_WINDOW(window)));
        X_Input::Wait_Until([&] { return Registered_Windows::Shown().size() <= 1; }, 3000);
    }

    // The sweep over every Stride'th window from First on: closed, a refresh, opened again.
    void Sweep(std::size_t first, std::size_t stride) {
        Window().present();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
        const std::vector<std::string> windows = Registered_Windows::Names();
        ASSERT_GT(windows.size(), 100u) << "the registry lists the program's windows";
        // The same scale in every undo slot: the command between two openings (below) then leaves
        // the memories as they were, and the windows that list them list the same.
        for (int i = 0; i <= Scale_Desktop::Undo_Slots(); ++i) Type("equaltemp 12");
        int met = 0, controls = 0;
        std::vector<std::string> faults;
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = first; i < windows.size(); i += stride) {
            const std::string& name = windows[i];
            SCOPED_TRACE(name);
            if (const char* only = std::getenv("ORVEL_SWEEP_ONLY"); only != nullptr && name != only) continue;
            Close_Every_Window();
            // Most windows want a scale to work on, and some do not open on an empty one.
            Type("equaltemp 12");
            Toolkit_Warnings().clear();
            // The pointer where it rests: a window that reads it at its opening (the triad
            // player's point) reads the same each time.
            X_Input::Rest_Pointer();
            const Meeting first_time = Meet(name, true, work.File("first_" + std::to_string(i) + ".png"));
            if (!first_time.fault.empty() || !first_time.shown) {
                faults.push_back(name + " (" + first_time.title + "): " + first_time.fault);
                continue;
            }
            // A command with the window closed: the refresh calls the update routines of every
            // window, which must leave a closed one alone.
            Type("equaltemp 12");
            X_Input::Rest_Pointer();
            const Meeting again = Meet(name, false, work.File("reopened_" + std::to_string(i) + ".png"));
            ++met;
            controls += first_time.controls;
            if (!again.fault.empty() || !again.shown) {
                faults.push_back(name + " (" + first_time.title + ") opened again: " + again.fault);
                continue;
            }
            // The size it opens at: the one it was closed at where it keeps it, else its first.
            const auto kept = Kept_Sizes().find(name);
            const bool width_kept = kept != Kept_Sizes().end() && kept->second != Kept::Height;
            const bool height_kept = kept != Kept_Sizes().end() && kept->second != Kept::Width;
            const int width = width_kept ? first_time.closing_width : first_time.width;
            const int height = height_kept ? first_time.closing_height : first_time.height;
            if (again.width != width || again.height != height)
                faults.push_back(name + " (" + first_time.title + ") opened again at " + std::to_string(again.width) + " x " +
                                 std::to_string(again.height) + ", not " + std::to_string(width) + " x " + std::to_string(height) +
                                 " (first " + std::to_string(first_time.width) + " x " + std::to_string(first_time.height) +
                                 ", closed at " + std::to_string(first_time.closing_width) + " x " +
                                 std::to_string(first_time.closing_height) + ")");
            const bool chance = Drawn_By_Chance.contains(name);
            if (again.title != first_time.title && !chance)
                faults.push_back(name + ": titled \"" + again.title + "\", first \"" + first_time.title + "\"");
            Snapshot a = chance ? Controls_Only(*first_time.shown) : *first_time.shown;
            Snapshot b = chance ? Controls_Only(*again.shown) : *again.shown;
            // A view at a kept size shows its resolution for that size.
            if (width_kept || height_kept)
                for (Snapshot* s : {&a, &b})
                    for (std::string& line : *s)
                        if (line.find("GtkLabel") != std::string::npos && line.find("/pixel\"") != std::string::npos)
                            line = line.substr(0, line.find(" \""));
            if (a != b) {
                std::string difference;
                for (std::size_t k = 0; k < std::max(a.size(), b.size()) && difference.size() < 600; ++k) {
                    const std::string left = k < a.size() ? a[k] : "(none)";
                    const std::string right = k < b.size() ? b[k] : "(none)";
                    if (left != right) difference += "\n    first:  " + left + "\n    again:  " + right;
                }
                faults.push_back(name + " (" + first_time.title + ") opened again differs:" + difference);
            }
            for (const std::string& warning : Toolkit_Warnings()) faults.push_back(name + " (" + first_time.title + "): " + warning);
        }
        Window_Registry::Close_All();
        Gui_Test::Pump();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The count of the sweep, for the closing note of an issue.
        std::printf("[ sweep    ] %d windows closed by their close button and opened again, %d controls met, %zu faults, %.1f s\n",
                    met, controls, faults.size(), seconds);
        std::string all;
        for (const std::string& fault : faults) all += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << faults.size() << " windows differ:" << all;
    }

private:
    std::vector<std::pair<const char*, guint>> handlers_;
};

// The registry in four quarters, so that the shards of the test program share the windows.
TEST_F(Windows_Closed_And_Reopened, FirstQuarterStartsAgainAsFirstOpened) { Sweep(0, 4); }
TEST_F(Windows_Closed_And_Reopened, SecondQuarterStartsAgainAsFirstOpened) { Sweep(1, 4); }
TEST_F(Windows_Closed_And_Reopened, ThirdQuarterStartsAgainAsFirstOpened) { Sweep(2, 4); }
TEST_F(Windows_Closed_And_Reopened, FourthQuarterStartsAgainAsFirstOpened) { Sweep(3, 4); }

}  // namespace
