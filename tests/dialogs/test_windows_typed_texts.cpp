// Every window the program registers given texts beyond ASCII in each of its text fields (names,
// descriptions, patterns, file names): "é€" (a character beyond Latin-1) and "é" (one that Latin-1
// has) in turn, so that a line made of two fields mixes both kinds, and then its button clicked
// through the X server. Every line the window sends to the interpreter, and every answer it queues
// for a prompt, is valid UTF-8 and holds each typed text as it was typed: the line a user types
// by hand into the command entry, never a Latin-1 piece beside a UTF-8 one.
//
// A window joins by being registered (Window_Registry::Names). The registry runs in halves, one a
// test; ORVEL_SWEEP_ONLY=<registered name> meets one window alone.
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/spinbutton.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/text_characters.hpp"
#include "support/window_sweep.hpp"

namespace windows_typed_texts {

const std::string Beyond_Latin1 = "\xC3\xA9\xE2\x82\xAC";  // "é€"
const std::string Latin1_Letter = "\xC3\xA9";              // "é"

// The shown, sensitive widgets of a kind inside the widget, depth first.
template <class Kind>
void Collect(Gtk::Widget& widget, std::vector<Kind*>& found) {
    if (!widget.get_visible() || !widget.is_sensitive() || !widget.get_mapped()) return;
    if (auto* kind = dynamic_cast<Kind*>(&widget)) found.push_back(kind);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children()) Collect(*child, found);
}

// The button a user clicks to act on the window's fields: the one its Enter presses, else its
// OK, Apply or Calculate.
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

// Whether the window is still there and shown.
bool Still_Shown(GtkWidget* window) {
    const std::vector<GtkWidget*> shown = Registered_Windows::Shown();
    return std::find(shown.begin(), shown.end(), window) != shown.end();
}

// The fault of a line or answer sent, or the empty text: a text that is no UTF-8 (a piece in
// Latin-1), or a Latin-1 "é" inside it.
std::string Fault_Of(const std::string& text) {
    if (!Text_Characters::Is_UTF8(text)) return "not UTF-8";
    if (text.find('\xE9') != std::string::npos) return "holds a Latin-1 letter";
    return {};
}

class Windows_Typed_Texts : public Window_Sweeps::Window_Sweep {
protected:
    struct Tally {
        int windows = 0, fields = 0, carried = 0;
        std::vector<std::string> faults;
    };

    void Meet(const std::string& name, Gtk::Window& window, Tally& tally) {
        std::vector<Gtk::Entry*> all;
        Collect(window, all);
        std::vector<Gtk::Entry*> fields;
        for (Gtk::Entry* entry : all)
            if (entry->get_editable() && dynamic_cast<Gtk::SpinButton*>(entry) == nullptr) fields.push_back(entry);
        Gtk::Button* button = Button_To_Click(window);
        if (fields.empty() || button == nullptr) return;
        ++tally.windows;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            fields[k]->set_text(k % 2 == 0 ? Beyond_Latin1 : Latin1_Letter);
            ++tally.fields;
        }
        Gui_Test::Pump();
        if (!Still_Shown(GTK_WIDGET(window.gobj())) || !button->get_mapped()) return;
        const std::size_t lines_before = lines.size(), queued_before = queued.size();
        const std::string title = window.get_title();
        X_Input::Focus(window);
        X_Input::Click(*button);
        X_Input::Wait_Until([&] { return lines.size() > lines_before || queued.size() > queued_before; }, 1500);
        Gui_Test::Pump();
        bool carried = false;
        const auto check = [&](const std::vector<std::string>& sent, std::size_t from, const char* what) {
            for (std::size_t l = from; l < sent.size(); ++l) {
                if (const std::string fault = Fault_Of(sent[l]); !fault.empty())
                    tally.faults.push_back(name + " (" + title + "): the " + what + " \"" + Text_Characters::To_UTF8(sent[l]) + "\" " + fault);
                carried = carried || sent[l].find(Latin1_Letter) != std::string::npos;
            }
        };
        check(lines, lines_before, "line");
        check(queued, queued_before, "answer");
        tally.carried += carried;
    }

    // The sweep over every Stride'th window from First on.
    void Sweep(std::size_t first, std::size_t stride) {
        Window().present();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
        const std::vector<std::string> windows = Registered_Windows::Names();
        ASSERT_GT(windows.size(), 100u) << "the registry lists the program's windows";
        const char* only = std::getenv("ORVEL_SWEEP_ONLY");
        Tally tally;
        for (std::size_t i = first; i < windows.size(); i += stride) {
            const std::string& name = windows[i];
            if (only != nullptr && name != only) continue;
            SCOPED_TRACE(name);
            Close_Every_Window();
            Type("equaltemp 12");
            X_Input::Rest_Pointer();
            Registered_Windows::Open_And_Meet(name, [&](GtkWidget* found) {
                Gtk::Window& window = *Glib::wrap(GTK_WINDOW(found));
                Gui_Test::Wait_For_Frame(window);
                Meet(name, window, tally);
                // A modal window still there is closed from inside its own loop.
                if (Still_Shown(found) && gtk_window_get_modal(GTK_WINDOW(found))) X_Input::Close(window);
            });
        }
        Close_Every_Window();
        std::printf("[ sweep    ] texts beyond ASCII typed, then a click: %d windows, %d text fields (%d windows carried a text into "
                    "a line or answer), %zu faults\n",
                    tally.windows, tally.fields, tally.carried, tally.faults.size());
        for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
        if (only == nullptr) {
            EXPECT_GT(tally.windows, 10);
            EXPECT_GT(tally.carried, 5) << "the windows' lines carry the typed texts";
        }
    }
};

// Each half runs in a process of its own: the buttons it clicks change what the later tests
// would meet.
TEST_F(Windows_Typed_Texts, FirstHalfSendsEveryTypedTextInUtf8) {
    Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(0, 2); });
}
TEST_F(Windows_Typed_Texts, SecondHalfSendsEveryTypedTextInUtf8) {
    Window_Sweeps::In_A_Process_Of_Its_Own([this] { Sweep(1, 2); });
}

}  // namespace windows_typed_texts
