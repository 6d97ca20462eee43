// One state, shown wherever it shows: every window the program registers, opened at its first
// opening in the test's session and left open while the scale, a scale memory and the settings
// are changed elsewhere, shows the new state as a window opened now shows it, and its OK (or
// Apply) writes none of the old settings back.
//
// The changes come in two ways, each a sweep: typed into the main window's command entry through
// the X server ("equaltemp 7", "copy 0 1", "set frequency 440", "set notation E19" ...), and made
// by other windows, their OK clicked through the server (File > New > Equal temperament with 7
// divisions, the Copy window from 0 to 1, the Base Frequency window at 440 Hz, the toolbar's
// notation field, the options window's Output and Approximation pages, the toolbar's menu).
//
// What a window shows is read control by control (labels, fields, switches, drop-downs, sliders,
// lists, text views), each by its place in the window. The window left open is compared with the
// same window opened after the change, into whose parameter fields (fields the user types that
// show no state: editable and not following the state, Shown_State) the values the open window
// holds are typed, so that what the window derives from its parameters is the same in both. A
// control that a window opened now shows otherwise than one opened before the change (it shows
// the state), and that the open window shows otherwise, did not follow the state. A window joins by being
// registered; ORVEL_SWEEP_ONLY=<registered name> meets one window alone.
#include <gtkmm/button.h>
#include <gtkmm/separatortoolitem.h>
#include <gtkmm/spinbutton.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/copy_dialog.hpp"
#include "dialogs/edit/freq_dialog.hpp"
#include "dialogs/edit/option_dialog.hpp"
#include "dialogs/new/equal_dialog.hpp"
#include "foundation/control_c.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/shown_state.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "support/window_sweep.hpp"

namespace windows_one_state {

// Windows that keep what they showed, by their Parts: named here with the reason.
const std::map<std::string, std::string>& Kept_As_Shown() {
    static const std::map<std::string, std::string> kept = {
        // Without "Auto reload" (its default) the open editor keeps its working copy of the scale.
        {"Edit2_Dialog_Pkg", "the scale editor keeps its working copy without Auto reload"},
        // The browser lists the memories as it filled its list (its status line says that the
        // current scale changed); its Refresh and the Copy window fill it again.
        {"Browser_Dialog_Pkg", "the browser keeps its list until it is filled again"},
    };
    return kept;
}

// Windows whose texts are drawn by chance each time they open (a tip not shown yet).
const std::set<std::string> Drawn_By_Chance = {"Tip_Dialog_Pkg"};

// What a window shows, control by control, keyed by the control's place ("/0/2/1:GtkLabel"),
// and the parameter fields (key -> the field).
struct Shown {
    std::map<std::string, std::string> controls;
    std::map<std::string, GtkWidget*> parameters;
};

std::string Text_Of_View(GtkTextView* view) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string shown = text != nullptr ? text : "";
    g_free(text);
    return shown.substr(0, 2000);
}

// The rows of a list as the view shows them (the text columns of its first rows).
std::string Rows_Of(GtkTreeView* view) {
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    if (model == nullptr) return "(no list)";
    std::string rows = std::to_string(gtk_tree_model_iter_n_children(model, nullptr)) + " rows";
    GtkTreeIter row;
    int shown = 0;
    for (gboolean more = gtk_tree_model_get_iter_first(model, &row); more && shown < 40; more = gtk_tree_model_iter_next(model, &row), ++shown)
        for (int column = 0; column < gtk_tree_model_get_n_columns(model) && column < 6; ++column) {
            if (gtk_tree_model_get_column_type(model, column) != G_TYPE_STRING) continue;
            gchar* text = nullptr;
            gtk_tree_model_get(model, &row, column, &text, -1);
            rows += "|" + std::string(text != nullptr ? text : "");
            g_free(text);
        }
    return rows;
}

bool Is_Parameter(GtkWidget* widget) {
    if (!GTK_IS_ENTRY(widget) || !gtk_editable_get_editable(GTK_EDITABLE(widget))) return false;
    return !Shown_State::Is_Followed(*Glib::wrap(widget));
}

void Read(GtkWidget* widget, const std::string& place, Shown& shown) {
    if (!gtk_widget_get_visible(widget)) return;
    const std::string key = place + ":" + G_OBJECT_TYPE_NAME(widget);
    if (Is_Parameter(widget))
        shown.parameters[key] = widget;
    else if (GTK_IS_SPIN_BUTTON(widget))
        shown.controls[key] = gtk_entry_get_text(GTK_ENTRY(widget));
    else if (GTK_IS_ENTRY(widget))
        shown.controls[key] = gtk_entry_get_text(GTK_ENTRY(widget));
    else if (GTK_IS_TOGGLE_BUTTON(widget))
        shown.controls[key] = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget)) ? "on" : "off";
    else if (GTK_IS_LABEL(widget))
        shown.controls[key] = gtk_label_get_text(GTK_LABEL(widget));
    else if (GTK_IS_RANGE(widget))
        shown.controls[key] = std::to_string(gtk_range_get_value(GTK_RANGE(widget)));
    else if (GTK_IS_TEXT_VIEW(widget))
        shown.controls[key] = Text_Of_View(GTK_TEXT_VIEW(widget));
    else if (GTK_IS_TREE_VIEW(widget))
        shown.controls[key] = Rows_Of(GTK_TREE_VIEW(widget));
    if (GTK_IS_COMBO_BOX(widget) && !gtk_combo_box_get_has_entry(GTK_COMBO_BOX(widget)))
        shown.controls[key + " row"] = std::to_string(gtk_combo_box_get_active(GTK_COMBO_BOX(widget)));
    if (!GTK_IS_CONTAINER(widget)) return;
    struct Walk {
        const std::string& place;
        Shown& shown;
        int child = 0;
    } walk{place, shown};
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
            auto* w = static_cast<Walk*>(data);
            Read(child, w->place + "/" + std::to_string(w->child++), w->shown);
        },
        &walk);
}

Shown Read_Window(GtkWidget* window) {
    Shown shown;
    Read(window, "", shown);
    const char* title = gtk_window_get_title(GTK_WINDOW(window));
    shown.controls["title"] = title != nullptr ? title : "";
    return shown;
}

// The settings that the changes change, as the program holds them.
std::map<std::string, std::string> Settings_Now() {
    return {
        {"frequency", Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 6)},
        {"notation", Pitch_Notations::Current_Code()},
        {"attribute", Scale_Attribute::Attrib_Util::Image(Scale_Desktop::Current_Attribute, 2)},
        {"tolerance", Scale_Math::Float_Image(Scale_Desktop::Tolerance, 6)},
        {"first degree", std::to_string(Scale_Desktop::Show_First)},
        {"interval steps", std::to_string(Scale_Desktop::Int_Steps)},
        {"unit names", Scale_Callbacks::Show_Unit ? "on" : "off"},
        {"interval names", Scale_Callbacks::Show_Interval_Names ? "on" : "off"},
        {"maximum difference", Scale_Math::Float_Image(Scale_Desktop::Max_Diff, 9)},
        {"weighting", Scale_Math::Float_Image(Scale_Callbacks::Weighting_Factor, 6)},
        {"offset", Pitches::Image(Scale_Desktop::Offset_Pitch, false, 6)},
        {"all toolbuttons", Main_Window_Pkg::All_Toolbuttons ? "on" : "off"},
    };
}

// The program's state before the changes, and the typed changes.
const std::vector<std::string> Before = {"set notation E12",  "set attribute cents", "equaltemp 12",    "clear 1",
                                         "set frequency 261.6255653005986", "set tolerance 0.3333333333333333",
                                         "set first 0",       "set int_steps -1",    "set unit on",     "set name on",
                                         "set maxdiff 0",     "set weighting 1",     "set offset"};
const std::vector<std::string> Typed_Changes = {"equaltemp 7",       "copy 0 1",          "set frequency 440", "set notation E19",
                                                "set tolerance 0.25", "set first 1",       "set int_steps 2",   "set unit off",
                                                "set name off",      "set maxdiff 10",    "set weighting 2",   "set offset 9/8"};

enum class Changed_By { Typing, Other_Windows };

struct Tally {
    int windows = 0, controls = 0, pressed = 0, modal = 0, waiting = 0;
    std::vector<std::string> faults;
};

class Windows_One_State : public Window_Sweeps::Window_Sweep {
protected:
    // The toolbar shows its notation field.
    std::string Settings() override { return "Init_Commands_Window 0\nToolcombo_Notation 1\n"; }

    void TearDown() override {
        Main_Window_Pkg::All_Toolbuttons = false;
        Window_Sweep::TearDown();
    }

    // Lets the lines handed in run to their end (a command's own questions answered by the
    // session); a command that runs longer than a few seconds (a search over a large box) is
    // stopped, as a user stops it.
    void Settle() {
        const gint64 start = g_get_monotonic_time();
        std::size_t count = lines.size();
        gint64 quiet_since = start;
        bool stopped = false;
        while (g_get_monotonic_time() - start < 15 * G_USEC_PER_SEC) {
            X_Input::Wait(20);
            const bool running = Control_C::Enable_Count() > 0;
            if (running && !stopped && g_get_monotonic_time() - start > 3 * G_USEC_PER_SEC) {
                Main_Window_Pkg::Callbacks::On_Stop_Clicked();
                stopped = true;
            }
            if (lines.size() != count || running) {
                count = lines.size();
                quiet_since = g_get_monotonic_time();
            } else if (g_get_monotonic_time() - quiet_since > 150 * 1000) {
                return;
            }
        }
    }

    // Lines typed into the command entry through the X server, one after the other as a user
    // types them (a line typed while the one before runs waits for it), and run.
    void Type_Lines(const std::vector<std::string>& typed) {
        X_Input::Focus(Window());
        Entry().grab_focus();
        Gui_Test::Pump();
        const std::size_t before = lines.size();
        std::string keys;
        for (const std::string& line : typed) keys += line + "\n";
        X_Input::Type_Text(keys);
        X_Input::Wait_Until([&] { return lines.size() >= before + typed.size(); }, 5000);
        Settle();
    }
    void Type_Line(const std::string& line) { Type_Lines({line}); }

    void Set_State(const std::vector<std::string>& state) {
        for (const std::string& line : state) Type(line);
        Main_Window_Pkg::All_Toolbuttons = false;
        Main_Window_Pkg::Show_Toolbuttons();
        Gui_Test::Pump();
    }

    // The shown window opened for Name that is not the main window, or nullptr.
    GtkWidget* Shown_Window(const std::string& title) {
        for (GtkWidget* window : Registered_Windows::Shown()) {
            const char* shown = gtk_window_get_title(GTK_WINDOW(window));
            if (window != GTK_WIDGET(Window().gobj()) && shown != nullptr && title == shown) return window;
        }
        return nullptr;
    }

    // Clicks the window's button through the X server and lets its lines run; a command that
    // runs long (a search over a large box) is stopped two seconds on, as a user stops it (the
    // button's handlers run inside the click).
    void Click_And_Settle(Gtk::Widget& button) {
        if (Gtk::Widget* top = button.get_toplevel()) {
            if (auto* window = dynamic_cast<Gtk::Window*>(top)) X_Input::Focus(*window);
        }
        sigc::connection stop = Glib::signal_timeout().connect(
            [] {
                if (Control_C::Enable_Count() > 0) Main_Window_Pkg::Callbacks::On_Stop_Clicked();
                return true;
            },
            2000);
        X_Input::Click(button);
        stop.disconnect();
        Settle();
    }

    // The windows over the main window's menu bar and toolbar moved below them, as a user moves
    // them aside: the windows met stay above the main window, transient for it.
    void Uncover_Toolbar() {
        const X_Input::Area bar = X_Input::Screen_Area(*Window().Toolbar);
        const int below = bar.y + bar.height + 40;
        bool moved = false;
        for (GtkWidget* shown : Registered_Windows::Shown()) {
            if (shown == GTK_WIDGET(Window().gobj())) continue;
            const std::optional<X_Input::Area> frame = X_Input::Frame_Area(X_Input::Window_Id(*Glib::wrap(GTK_WINDOW(shown))));
            if (!frame || frame->y >= below) continue;
            gtk_window_move(GTK_WINDOW(shown), std::max(frame->x, 0), below);
            moved = true;
        }
        if (!moved) return;
        X_Input::Wait_Until([&] {
            for (GtkWidget* shown : Registered_Windows::Shown()) {
                if (shown == GTK_WIDGET(Window().gobj())) continue;
                const std::optional<X_Input::Area> frame = X_Input::Frame_Area(X_Input::Window_Id(*Glib::wrap(GTK_WINDOW(shown))));
                if (frame && frame->y < below) return false;
            }
            return true;
        }, 3000);
        Gui_Test::Pump();
    }

    // The changes made by other windows: each opened, its fields set and its OK clicked. A
    // window of them that is among the windows met (Open) is not used: its change is typed.
    void Change_By_Other_Windows(const std::set<std::string>& open) {
        if (!open.contains("Equal_Dialog_Pkg")) {
            Window_Registry::Show("Equal_Dialog_Pkg");
            Gui_Test::Pump();
            Equal_Dialog_Pkg::Equal_Dialog_Record* equal = Equal_Dialog_Pkg::Equal_Dialog();
            ASSERT_NE(equal, nullptr);
            equal->Division_Spin->set_value(7);
            equal->Set_Notation_Check->set_active(false);
            Gui_Test::Wait_For_Frame(*equal);
            Click_And_Settle(*equal->Ok_Button);
        } else {
            Type_Line("equaltemp 7");
        }
        if (!open.contains("Copy_Dialog_Pkg")) {
            Window_Registry::Show("Copy_Dialog_Pkg");
            Gui_Test::Pump();
            Copy_Dialog_Pkg::Copy_Dialog_Record* copy = Copy_Dialog_Pkg::Copy_Dialog();
            ASSERT_NE(copy, nullptr);
            copy->From_Spin->set_value(0);
            copy->To_Spin->set_value(1);
            Gui_Test::Wait_For_Frame(*copy);
            Click_And_Settle(*copy->Copy_Scale_Button);
        } else {
            Type_Line("copy 0 1");
        }
        if (!open.contains("Freq_Dialog_Pkg")) {
            Window_Registry::Show("Freq_Dialog_Pkg");
            Gui_Test::Pump();
            Freq_Dialog_Pkg::Freq_Dialog_Record* freq = Freq_Dialog_Pkg::Freq_Dialog();
            ASSERT_NE(freq, nullptr);
            freq->Frequency_Spin->set_value(440);
            Gui_Test::Wait_For_Frame(*freq);
            Click_And_Settle(*freq->Ok_Button);
        } else {
            Type_Line("set frequency 440");
        }
        // The toolbar's notation field, typed into as a user does (the windows met, which stay
        // above the main window, moved off its toolbar first, as a user moves them).
        ASSERT_NE(Window().Notation_Combo, nullptr);
        Gtk::Entry& notation = *Window().Notation_Combo->get_entry();
        Uncover_Toolbar();
        X_Input::Focus(Window());
        ASSERT_TRUE(X_Input::Wait_Until([&] { return notation.get_mapped(); })) << "the toolbar shows no notation field";
        for (int click = 0; click < 3 && !notation.has_focus(); ++click) {
            X_Input::Click(notation);
            X_Input::Wait_Until([&] { return notation.has_focus(); }, 1000);
        }
        ASSERT_TRUE(notation.has_focus()) << "the click did not reach the toolbar's notation field";
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        const std::size_t typed_from = lines.size();
        X_Input::Type_Text("E19");
        ASSERT_TRUE(X_Input::Wait_Until([&] {
            return std::find(lines.begin() + static_cast<std::ptrdiff_t>(typed_from), lines.end(), "set notation E19") != lines.end();
        })) << "the toolbar's notation field set no notation";
        Settle();
        if (!open.contains("Option_Dialog_Pkg")) {
            Window_Registry::Show("Option_Dialog_Pkg", {"0"});
            Gui_Test::Pump();
            Option_Dialog_Pkg::Option_Dialog_Record* options = Option_Dialog_Pkg::Option_Dialog();
            ASSERT_NE(options, nullptr);
            Option_Dialog_Pkg::Build_All_Pages();
            options->Tolerance_Adjustment->set_value(0.25);
            options->First_Degree_Spin->set_value(1);
            options->Interval_Steps_Spin->set_value(2);
            options->Unit_Names_Check->set_active(false);
            options->Interval_Names_Check->set_active(false);
            options->Maxdiff_Entry->set_text("10");
            options->Weighting_Entry->set_text("2");
            options->Offset_Entry->set_text("9/8");
            Gui_Test::Wait_For_Frame(*options);
            Click_And_Settle(*options->Ok_Button);
        } else {
            Type_Lines({"set tolerance 0.25", "set first 1", "set int_steps 2", "set unit off", "set name off", "set maxdiff 10",
                        "set weighting 2", "set offset 9/8"});
        }
        // The toolbar's menu, by the right button at the toolbar's end: "Show all toolbuttons".
        Uncover_Toolbar();
        X_Input::Focus(Window());
        const X_Input::Area bar = X_Input::Screen_Area(*Window().Toolbar);
        X_Input::Click({bar.x + bar.width - 6, bar.y + bar.height / 2}, 3);
        ASSERT_TRUE(
            X_Input::Wait_Until([&] { return Window().Toolbar_Popup_Menu != nullptr && Window().Toolbar_Popup_Menu->get_mapped(); }, 3000))
            << "no menu on the toolbar's right click";
        for (Gtk::Widget* child : Window().Toolbar_Popup_Menu->get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && item->get_label() == "Show _all toolbuttons") {
                X_Input::Wait(50);
                X_Input::Click(*item);
                break;
            }
        Settle();
        EXPECT_TRUE(Main_Window_Pkg::All_Toolbuttons) << "the toolbar's menu showed every button";
    }

    // The state the changes make, made again by the lines they amount to (in-process).
    void Set_Changed_State(Changed_By by) {
        Set_State(Before);
        for (const std::string& line : Typed_Changes) Type(line);
        if (by == Changed_By::Other_Windows) {
            Main_Window_Pkg::All_Toolbuttons = true;
            Main_Window_Pkg::Show_Toolbuttons();
            Gui_Test::Pump();
        }
    }

    // The window opened now (Name), its parameter fields given Parameters' texts; what it
    // shows, and it closed. Nothing when no window came.
    std::optional<Shown> Opened_Now(const std::string& name, const std::map<std::string, std::string>* parameters) {
        std::optional<Shown> shown;
        Registered_Windows::Open_And_Meet(name, [&](GtkWidget* window) {
            Gui_Test::Pump();
            // One field at a time, the window read again after each: a field may follow another,
            // or make the window build some of its rows again. A field that does not take the
            // text (a range of its own) is given it once.
            std::set<std::string> given_once;
            for (int step = 0; parameters != nullptr && step < 400; ++step) {
                bool set = false;
                for (const auto& [key, field] : Read_Window(window).parameters) {
                    const auto given = parameters->find(key);
                    if (given == parameters->end() || given_once.contains(key) || gtk_entry_get_text(GTK_ENTRY(field)) == given->second)
                        continue;
                    given_once.insert(key);
                    gtk_entry_set_text(GTK_ENTRY(field), given->second.c_str());
                    if (GTK_IS_SPIN_BUTTON(field)) gtk_spin_button_update(GTK_SPIN_BUTTON(field));
                    Gui_Test::Pump();
                    set = true;
                    break;
                }
                if (!set) break;
            }
            shown = Read_Window(window);
            if (gtk_window_get_modal(GTK_WINDOW(window))) X_Input::Close(*Glib::wrap(GTK_WINDOW(window)));
        });
        Close_Every_Window();
        return shown;
    }

    // The window's OK: the button that sends its fields.
    static Gtk::Button* Ok_Button_Of(GtkWidget* window) {
        Gtk::Button* found = nullptr;
        std::function<void(GtkWidget*)> walk = [&](GtkWidget* widget) {
            if (found != nullptr || !gtk_widget_get_mapped(widget)) return;
            if (GTK_IS_BUTTON(widget) && gtk_widget_is_sensitive(widget)) {
                const char* label = gtk_button_get_label(GTK_BUTTON(widget));
                if (label != nullptr && std::string(label) == "_OK") found = Glib::wrap(GTK_BUTTON(widget));
            }
            if (GTK_IS_CONTAINER(widget)) {
                GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
                for (GList* c = children; c != nullptr; c = c->next) walk(static_cast<GtkWidget*>(c->data));
                g_list_free(children);
            }
        };
        walk(window);
        return found;
    }

    // The windows of Names, each opened before the change (what a window shows then), then
    // all of them open together while the state is changed once (by typing or by the other
    // windows), each read, each OK pressed; then each opened in the changed state with the
    // parameters it held, and compared.
    void Meet_Together(const std::vector<std::string>& names, Changed_By by, Tally& tally) {
        std::map<std::string, Shown> before;
        for (const std::string& name : names) {
            Close_Every_Window();
            Set_State(Before);
            if (const std::optional<Shown> shown = Opened_Now(name, nullptr)) before[name] = *shown;
        }
        Close_Every_Window();
        Set_State(Before);
        // Left open together: a modal window cannot stay open while the main window is used.
        struct Open {
            std::string name, title;
            GtkWidget* window = nullptr;
            Shown shown;
            std::map<std::string, std::string> parameters;
        };
        std::vector<Open> open;
        std::set<std::string> open_names;
        kept.clear();
        for (const std::string& name : names) {
            if (!before.contains(name)) continue;
            GtkWidget* opened = nullptr;
            bool modal = false;
            Registered_Windows::Open_And_Meet(name, [&](GtkWidget* window) {
                modal = gtk_window_get_modal(GTK_WINDOW(window));
                if (modal) X_Input::Close(*Glib::wrap(GTK_WINDOW(window)));
                opened = window;
            });
            if (modal || opened == nullptr) {
                tally.modal += modal;
                continue;
            }
            // A window that holds the main window in its waiting state (the command file's
            // parameters) leaves the toolbar and the menus insensitive, as it should: met by the
            // typed sweep alone.
            if (by == Changed_By::Other_Windows && !Window().Menu_Bar->is_sensitive()) {
                ++tally.waiting;
                X_Input::Close(*Glib::wrap(GTK_WINDOW(opened)));
                X_Input::Wait_Until([&] { return Window().Menu_Bar->is_sensitive(); }, 2000);
                continue;
            }
            const char* title = gtk_window_get_title(GTK_WINDOW(opened));
            open.push_back({name, title != nullptr ? title : "", opened, {}, {}});
            open_names.insert(name);
            kept.push_back(opened);
            // A window opened with another may take it along (a window of its own kind).
            Close_Every_Window();
        }
        // Each open window still there (one may have closed another of its kind).
        const auto still_shown = [](GtkWidget* window) {
            const std::vector<GtkWidget*> shown = Registered_Windows::Shown();
            return std::find(shown.begin(), shown.end(), window) != shown.end();
        };
        std::erase_if(open, [&](const Open& o) { return !still_shown(o.window); });
        tally.windows += static_cast<int>(open.size());
        if (by == Changed_By::Typing)
            Type_Lines(Typed_Changes);
        else
            Change_By_Other_Windows(open_names);
        if (HasFatalFailure()) return;
        // A window built again while the state changed (the options window's OK closes the
        // scale editor and opens it again) is met as the window of its title.
        for (Open& o : open) {
            if (still_shown(o.window)) continue;
            o.window = nullptr;
            for (GtkWidget* window : Registered_Windows::Shown()) {
                const char* title = gtk_window_get_title(GTK_WINDOW(window));
                if (window != GTK_WIDGET(Window().gobj()) && title != nullptr && o.title == title) o.window = window;
            }
            if (o.window == nullptr)
                tally.faults.push_back(o.name + " (" + o.title + "): the window went while the state was changed");
            else
                kept.push_back(o.window);
        }
        // The other windows of the changes go; the windows met stay.
        Close_Every_Window();
        for (Open& o : open) {
            if (o.window == nullptr) continue;
            o.shown = Read_Window(o.window);
            for (const auto& [key, field] : o.shown.parameters) o.parameters[key] = gtk_entry_get_text(GTK_ENTRY(field));
        }
        // Each OK sends what its window shows: none of the settings as they were before.
        const std::map<std::string, std::string>& old = before_settings_;
        for (Open& o : open) {
            if (o.window == nullptr || !still_shown(o.window)) continue;
            Gtk::Button* ok = Ok_Button_Of(o.window);
            if (ok == nullptr) continue;
            ++tally.pressed;
            const std::map<std::string, std::string> changed = Settings_Now();
            Click_And_Settle(*ok);
            Close_Every_Window();
            const std::map<std::string, std::string> after = Settings_Now();
            for (const auto& [setting, value] : after)
                if (value == old.at(setting) && value != changed.at(setting))
                    tally.faults.push_back(o.name + " (" + o.title + "): its OK wrote the old " + setting + " back (" + value + ", was " +
                                           changed.at(setting) + ")");
        }
        kept.clear();
        Close_Every_Window();

        // Each window opened in the changed state with the parameters the open one held.
        for (const Open& o : open) {
            if (o.window == nullptr) continue;
            Set_Changed_State(by);
            const std::optional<Shown> now = Opened_Now(o.name, &o.parameters);
            if (!now) {
                tally.faults.push_back(o.name + " (" + o.title + "): it did not open again after the change");
                continue;
            }
            if (Kept_As_Shown().contains(o.name) || Drawn_By_Chance.contains(o.name)) continue;
            const Shown& was_shown = before.at(o.name);
            for (const auto& [key, shown_now] : now->controls) {
                const auto was = was_shown.controls.find(key);
                const auto shown_open = o.shown.controls.find(key);
                if (was == was_shown.controls.end() || shown_open == o.shown.controls.end()) continue;
                if (was->second == shown_now) continue;  // it shows no state that changed
                ++tally.controls;
                if (shown_open->second != shown_now)
                    tally.faults.push_back(o.name + " (" + o.title + "), " + key + ": shows \"" + shown_open->second.substr(0, 80) +
                                           "\", a window opened now \"" + shown_now.substr(0, 80) + "\"");
            }
        }
        Close_Every_Window();
    }

    // The settings as Before makes them.
    std::map<std::string, std::string> Before_Settings() {
        if (before_settings_.empty()) {
            Set_State(Before);
            before_settings_ = Settings_Now();
        }
        return before_settings_;
    }

    void Sweep(const std::vector<std::string>& names, Changed_By by) {
        Window().present();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
        X_Input::Resize(Window(), 1270, Window().get_allocated_height());
        X_Input::Wait_Until([&] { return Window().get_allocated_width() >= 1200; }, 2000);
        (void)Before_Settings();
        Tally tally;
        const auto start = std::chrono::steady_clock::now();
        Meet_Together(names, by, tally);
        if (HasFatalFailure()) return;
        Close_Every_Window();
        Set_State(Before);
        std::printf("[ sweep    ] %s: %d windows left open together (%d modal, %d holding the main window waiting passed over) in "
                    "%.1f s, %d controls that show the state, %d OKs pressed, %zu faults\n",
                    by == Changed_By::Typing ? "typed" : "other windows", tally.windows, tally.modal, tally.waiting,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), tally.controls, tally.pressed,
                    tally.faults.size());
        std::string all;
        for (const std::string& fault : tally.faults) all += "\n  " + fault;
        EXPECT_TRUE(all.empty()) << all;
    }

    // Every Stride'th registered window from First on (ORVEL_SWEEP_ONLY: that one), those of
    // Left_Out passed over.
    static std::vector<std::string> Windows(std::size_t first, std::size_t stride, const std::set<std::string>& left_out = {}) {
        const std::vector<std::string> all = Registered_Windows::Names();
        EXPECT_GT(all.size(), 100u);
        const char* only = std::getenv("ORVEL_SWEEP_ONLY");
        std::vector<std::string> names;
        for (std::size_t i = first; i < all.size(); i += stride)
            if ((only == nullptr || all[i] == only) && !left_out.contains(all[i])) names.push_back(all[i]);
        return names;
    }

private:
    std::map<std::string, std::string> before_settings_;
};

// The windows that make the changes of the other-window sweeps; they are met together by the
// others' changes in a sweep of their own.
const std::set<std::string> Changing_Windows = {"Equal_Dialog_Pkg", "Copy_Dialog_Pkg", "Freq_Dialog_Pkg", "Option_Dialog_Pkg"};

TEST_F(Windows_One_State, FirstHalfFollowsTypedCommands) { Sweep(Windows(0, 2), Changed_By::Typing); }
TEST_F(Windows_One_State, SecondHalfFollowsTypedCommands) { Sweep(Windows(1, 2), Changed_By::Typing); }
TEST_F(Windows_One_State, FirstHalfFollowsOtherWindows) { Sweep(Windows(0, 2, Changing_Windows), Changed_By::Other_Windows); }
TEST_F(Windows_One_State, SecondHalfFollowsOtherWindows) { Sweep(Windows(1, 2, Changing_Windows), Changed_By::Other_Windows); }
// The base frequency window, the Copy and the Equal temperament windows changed by the options
// window (and the toolbar); the options window changed by those three (and the toolbar).
TEST_F(Windows_One_State, TheChangingWindowsFollowEachOther) {
    std::vector<std::string> three;
    for (const std::string& name : Windows(0, 1))
        if (Changing_Windows.contains(name) && name != "Option_Dialog_Pkg") three.push_back(name);
    if (!three.empty()) Sweep(three, Changed_By::Other_Windows);
    Set_State(Before);
    if (!Windows(0, 1).empty() && (std::getenv("ORVEL_SWEEP_ONLY") == nullptr || std::string(std::getenv("ORVEL_SWEEP_ONLY")) == "Option_Dialog_Pkg"))
        Sweep({"Option_Dialog_Pkg"}, Changed_By::Other_Windows);
}

}  // namespace windows_one_state
