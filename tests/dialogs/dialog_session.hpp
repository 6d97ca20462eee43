// The fixture of the dialogs' window tests: the GUI session with Open_Autoshow on (so that
// Callback_Support::Show_Scale lists), a current scale made to order, and the texts of a button
// row; and the window made ready for a user's hands, which the help windows' tests use too.
#pragma once

#include <gdk/gdkkeysyms.h>
#include <gtkmm/buttonbox.h>
#include <gdk/gdkkeysyms.h>
#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/togglebutton.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/calc_button.hpp"
#include "gui/scale_spin.hpp"
#include "desktop/scale_desktop.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

// Waits until the window is on the screen and drawn, raises it and gives it the server's keyboard
// focus, as a user's hands find it before they type into it or click on it. (A window manager keeps
// a window that a test opens, without a user's event, below the window that has the focus.)
inline ::testing::AssertionResult Ready_For_Hands(Gtk::Window& window) {
    const std::optional<X_Input::Shown> shown = X_Input::Wait_For_Window(window.get_title());
    if (!shown) return ::testing::AssertionFailure() << window.get_title() << " is not shown";
    X_Input::Focus_Window(shown->id);
    Gui_Test::Settle(window);
    if (!Gui_Test::Wait_For_Frame(window) || !X_Input::Focus(window))
        return ::testing::AssertionFailure() << window.get_title() << " got no keyboard focus";
    return ::testing::AssertionSuccess();
}

class Dialog_Session : public Gui_Session {
protected:
    std::string Settings() override { return "Open_Autoshow 1\n" + More_Settings(); }
    virtual std::string More_Settings() { return {}; }

    // The current scale becomes 1/1 and the pitches (INPUT, its answers queued unrecorded), and
    // the lines and answers recorded so far are forgotten.
    void Make_Scale(std::initializer_list<const char*> pitches) {
        Scale_Win_Interface::Add_Deferred_Line(std::to_string(pitches.size()));
        for (const char* pitch : pitches) Scale_Win_Interface::Add_Deferred_Line(pitch);
        Type("input");
        ASSERT_FALSE(Scale_Callbacks::Command_Warned) << Status();
        Forget();
    }
    void Forget() {
        lines.clear();
        queued.clear();
    }
    // The current scale's pitches, degree 0 first, as "show scale" would list them in one line.
    static std::string Current_Scale() {
        std::string text;
        const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
        for (int32_t i = 0; i <= Scale_Bounded::Length(scale); ++i) {
            std::string image = Pitches::Image(Scale_Bounded::Pitch_Of(scale, i), false, 3);
            text += (text.empty() ? "" : " ") + image.substr(image.find_first_not_of(' '));
        }
        return text;
    }
    // The scale that "normalize" makes of the ratios, worked out here: each ratio N/D brought into
    // the octave from 1/1 up to (not including) 2/1, duplicates dropped, sorted by size, 2/1
    // added; written as Current_Scale writes it.
    static std::string Octave_Reduced(const std::vector<std::pair<int64_t, int64_t>>& ratios) {
        std::vector<std::pair<int64_t, int64_t>> reduced;
        for (auto [n, d] : ratios) {
            while (n >= 2 * d) d *= 2;
            while (n < d) n *= 2;
            const int64_t g = std::gcd(n, d);
            const std::pair<int64_t, int64_t> r{n / g, d / g};
            if (std::find(reduced.begin(), reduced.end(), r) == reduced.end()) reduced.push_back(r);
        }
        if (std::find(reduced.begin(), reduced.end(), std::pair<int64_t, int64_t>{1, 1}) == reduced.end()) reduced.push_back({1, 1});
        std::sort(reduced.begin(), reduced.end(), [](const auto& a, const auto& b) { return a.first * b.second < b.first * a.second; });
        std::string text;
        for (const auto& [n, d] : reduced) text += std::to_string(n) + "/" + std::to_string(d) + " ";
        return text + "2/1";
    }
    // Gui_Test::Shows_On_Screen, tried again twice when it fails: the test programs that ctest
    // runs side by side share one X server, where their windows (most of them opened at the
    // pointer) can cover this one for a moment; each try raises it again first.
    static ::testing::AssertionResult Shows_On_Screen(Gtk::Window& window, const std::string& path) {
        ::testing::AssertionResult shown = Gui_Test::Shows_On_Screen(window, path);
        for (int again = 0; again < 2 && !shown; ++again) {
            g_usleep(200000);
            shown = Gui_Test::Shows_On_Screen(window, path);
        }
        return shown;
    }
    // Types Text over the whole of the entry's text as a user does: a click into the entry, Ctrl+A
    // and the keys, through the X server; whether the entry then holds Text. A window manager may
    // hold a click for a moment to raise the window, so the keys wait until the entry has the
    // focus, as a user waits for its cursor.
    static bool Fill(Gtk::Entry& entry, const std::string& text) {
        // The click goes where the entry stands once the window's layout has settled (a row
        // built or widened a moment ago moves it). An entry that has the focus already is typed
        // into at once: a click held by the window manager would come after some of the keys.
        // A click that the completion list of the field typed before takes (a click outside a
        // shown list closes it and goes no further) is given again, as a user clicks again.
        Gui_Test::Pump();
        for (int click = 0; click < 3 && !entry.has_focus(); ++click) {
            X_Input::Click(entry);
            X_Input::Wait_Until([&] { return entry.has_focus(); }, 1000);
        }
        if (!X_Input::Wait_Until([&] { return entry.has_focus(); }, 1000)) return false;
        // A field that does not show the keys typed (seen on a loaded machine) is typed into
        // again over what it shows, as a user types again; what it showed is said.
        for (int typing = 0; typing < 2; ++typing) {
            X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
            X_Input::Type_Text(text);
            if (X_Input::Wait_Until([&] { return entry.get_text() == text; }, 3000)) return true;
            std::fprintf(stderr, "Fill: \"%s\" typed, the field shows \"%s\" (focus %d)\n", text.c_str(), entry.get_text().c_str(),
                         int(entry.has_focus()));
            if (!entry.has_focus()) return false;
        }
        return false;
    }
    // Types Value over a spin button's text and presses Tab, as Fill types into an entry (the click
    // goes into the text, a quarter of the way along: the frame's padding holds none); whether
    // the spin button then holds Value.
    static bool Fill(Gtk::SpinButton& spin, int value) {
        Gui_Test::Pump();
        for (int click = 0; click < 3 && !spin.has_focus(); ++click) {
            X_Input::Click(spin, spin.get_allocated_width() / 4, spin.get_allocated_height() / 2);
            X_Input::Wait_Until([&] { return spin.has_focus(); }, 1000);
        }
        if (!X_Input::Wait_Until([&] { return spin.has_focus(); }, 1000)) return false;
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(std::to_string(value) + "\t");
        return X_Input::Wait_Until([&] { return spin.get_value() == value && !spin.has_focus(); }, 3000);
    }
    // The rows of a combo box's drop-down.
    static std::vector<std::string> Combo_Texts(Gtk::ComboBox& combo) {
        std::vector<std::string> texts;
        for (const Gtk::TreeModel::Row& row : combo.get_model()->children()) {
            Glib::ustring text;
            row.get_value(0, text);
            texts.push_back(text.raw());
        }
        return texts;
    }
    // The label of each button of the row, in order (a picture button's label too).
    static std::vector<std::string> Button_Labels(Gtk::ButtonBox& box) {
        std::vector<std::string> labels;
        for (Gtk::Widget* child : box.get_children())
            if (auto* button = dynamic_cast<Gtk::Button*>(child)) {
                std::string label = button->get_label().raw();
                if (Gtk::Box* inner = Calc_Button_Pkg::Inner_Box(*button); label.empty() && inner != nullptr)
                    for (Gtk::Widget* part : inner->get_children())
                        if (auto* text = dynamic_cast<Gtk::Label*>(part)) label = text->get_label().raw();
                labels.push_back(label);
            }
        return labels;
    }
    // The entry's (or spin button's) text typed over by real keys: a click in the text, End and
    // one BackSpace per character, then the text; nothing is pressed after it.
    static ::testing::AssertionResult Type_Over(Gtk::Entry& field, const std::string& text) {
        X_Input::Click(field, field.get_allocated_width() / 4, field.get_allocated_height() / 2);
        if (!X_Input::Wait_Until([&] { return field.has_focus(); }, 2000)) return ::testing::AssertionFailure() << "the click did not focus the field";
        X_Input::Tap(GDK_KEY_End);
        for (std::size_t i = field.get_text().size(); i > 0; --i) X_Input::Tap(GDK_KEY_BackSpace);
        X_Input::Type_Text(text);
        if (!X_Input::Wait_Until([&] { return field.get_text() == text; }, 2000))
            return ::testing::AssertionFailure() << "the field shows \"" << field.get_text() << "\"";
        return ::testing::AssertionSuccess();
    }
    // The window manager's close request on the window (its title bar's close box).
    static void Close_Box(Gtk::Window& window) {
        GdkEvent* event = gdk_event_new(GDK_DELETE);
        event->any.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
        gtk_main_do_event(event);
        gdk_event_free(event);
        Gui_Test::Pump();
    }
    // A press of the first mouse button on the widget's own window (an event box's link).
    static void Press(Gtk::Widget& widget) {
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        event->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
        event->button.button = 1;
        gtk_widget_event(widget.gobj(), event);
        gdk_event_free(event);
    }
    // Chooses memory 3, still empty, in the scale-number chooser and checks that its size label
    // follows "copy 0 3" (the refresh after the command): Size, the current scale's size.
    ::testing::AssertionResult Size_Label_Follows_Copy(Gtk::Box& scale_number_spin, const std::string& size) {
        Scale_Spin_Pkg::Set_Scale_Number(scale_number_spin, 3);
        auto* label = dynamic_cast<Gtk::Label*>(scale_number_spin.get_children().at(1));
        if (label == nullptr) return ::testing::AssertionFailure() << "the chooser has no size label";
        if (label->get_text() != "(scale is empty)")
            return ::testing::AssertionFailure() << "memory 3 shows \"" << label->get_text() << "\"";
        Type("copy 0 3");
        if (Scale_Callbacks::Command_Failed) return ::testing::AssertionFailure() << "copy 0 3: " << Status();
        if (label->get_text() != size)
            return ::testing::AssertionFailure() << "after copy 0 3 the label shows \"" << label->get_text() << "\"";
        return ::testing::AssertionSuccess();
    }
    // Opens the window as a user does, through the X server: a click on the menu's title in the
    // main window's menu bar (and on each submenu's item on the way), then on the item; gives the
    // window it opened, as the dialog's accessor tells it.
    template <class Record>
    Record& Click_Menu(std::string_view menu, std::string_view label, Record* (*window)()) {
        Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item(menu, label);
        if (item == nullptr) throw std::runtime_error("no menu item " + std::string(label));
        // The items to click, from the menu bar's title down to the item.
        std::vector<Gtk::Widget*> path{item};
        for (Gtk::Widget* at = item; auto* popup = dynamic_cast<Gtk::Menu*>(at->get_parent());) {
            at = popup->get_attach_widget();
            if (at == nullptr) break;
            path.insert(path.begin(), at);
        }
        // A window that an earlier test of the program left open may cover the menu bar for a
        // moment: the main window is raised and the clicks tried again (after Escape closes a
        // menu that opened), as a user would.
        std::string missed;
        for (int attempt = 0; attempt < 3 && window() == nullptr; ++attempt) {
            Window().present();
            if (!Gui_Test::Wait_For_Frame(Window()) || !X_Input::Focus(Window())) {
                missed = "the main window did not come to the screen";
                continue;
            }
            missed.clear();
            for (Gtk::Widget* step : path) {
                if (!X_Input::Wait_Until([&] { return step->get_mapped() && step->get_allocated_width() > 1; }, 2000)) {
                    missed = "the menu item on the way to " + std::string(label) + " did not show";
                    break;
                }
                X_Input::Click(*step);
            }
            if (missed.empty() && X_Input::Wait_Until([&] { return window() != nullptr; }, 3000)) break;
            for (std::size_t close = 0; close < path.size(); ++close) X_Input::Tap(GDK_KEY_Escape);
            X_Input::Rest_Pointer();
        }
        X_Input::Rest_Pointer();
        if (window() == nullptr) throw std::runtime_error(std::string(label) + " opened no window: " + (missed.empty() ? Status() : missed));
        return *window();
    }
    // A click into the left quarter of the field (the text of a spin button, never its arrows,
    // nor the border and padding around the text), which gives it the keyboard focus. The
    // window is laid out first (rows that came with the last keys move the fields), and the
    // click is tried again when the field took no focus (a window manager may still be placing
    // the window).
    static ::testing::AssertionResult Click_Into(Gtk::Entry& field) {
        for (int attempt = 0; attempt < 3 && !field.has_focus(); ++attempt) {
            Gui_Test::Settle(field);
            Gui_Test::Wait_For_Frame(field);
            X_Input::Click(field, field.get_allocated_width() / 4, field.get_allocated_height() / 2);
            X_Input::Wait_Until([&] { return field.has_focus(); }, 1000);
        }
        if (field.has_focus()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the field showing \"" << field.get_text() << "\" took no focus";
    }
    // A click on the radio or check button, awaited until the button is active. The window is
    // laid out first, and the click is tried again when the button stayed off (a window that has
    // just grown may still be moved by its window manager when the click arrives).
    static ::testing::AssertionResult Tick(Gtk::ToggleButton& button) {
        for (int attempt = 0; attempt < 3 && !button.get_active(); ++attempt) {
            Gui_Test::Settle(button);
            Gui_Test::Wait_For_Frame(button);
            X_Input::Click(button);
            X_Input::Wait_Until([&] { return button.get_active(); }, 2000);
        }
        if (button.get_active()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << button.get_label() << " did not become active";
    }
    // The recordings forgotten, Enter pressed and released, and the wait until Done holds (the
    // window gone, the lines run); the status line of the output view says why when it does not.
    ::testing::AssertionResult Enter_Until(const std::function<bool()>& done) {
        Forget();
        X_Input::Tap(GDK_KEY_Return);
        if (X_Input::Wait_Until(done, 5000)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "after Enter: " << Status();
    }
    // The field clicked into, its whole text selected with Control+A and the text typed over it,
    // key by key; the typing is awaited.
    static ::testing::AssertionResult Retype(Gtk::Entry& field, const std::string& text) {
        if (::testing::AssertionResult focused = Click_Into(field); !focused) return focused;
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(text);
        if (!X_Input::Wait_Until([&] { return field.get_text() == text; }, 3000))
            return ::testing::AssertionFailure() << "the field shows \"" << field.get_text() << "\" for " << text;
        return ::testing::AssertionSuccess();
    }
    // Activates the menu item and gives the window it opened, as the dialog's accessor tells it.
    template <class Record>
    Record& Open_From_Menu(std::string_view menu, std::string_view label, Record* (*window)()) {
        Main_Window_Pkg::Find_Menu_Item(menu, label)->activate();
        Gui_Test::Pump();
        if (window() == nullptr) throw std::runtime_error(std::string(label) + " opened no window: " + Status());
        return *window();
    }
};
