// The List of Chords window on the virtual MIDI device, for the tests of its sounding, its
// memories, its equal division, its actions and its popup menu: a small catalogue, the window
// opened through the registry, rows selected by name, keys pressed in the list, and the notes the
// device was sent read back as the tones they sound (cents above the base frequency, velocity).
#pragma once

#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gtkmm/accellabel.h>
#include <gtkmm/menuitem.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/chords.hpp"
#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "views/analyse/seven_dialog.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/view/chord_degree_images.hpp"
#include "views/view/chord_play_dialog.hpp"

namespace Chord_Play_Test {

namespace CB = Chord_Play_Dialog_Pkg::Callbacks;
using Chord_Play_Dialog_Pkg::Chord_Play_Dialog_Record;

// The catalogue: triads, a dyad, four- and many-tone chords, a chord in cents.
inline constexpr const char* Catalogue =
    "20\n20\n"
    "4:5:6 Major triad\n"
    "10:12:15 Minor triad\n"
    "4:5:6:7 Dominant seventh\n"
    "9:11 Neutral third dyad\n"
    "350.0 350.0 Neutral triad\n"
    "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16 Sixteen harmonics\n"
    "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20 Twenty harmonics\n";

// A tone the device was told to sound: its channel, key, velocity and pitch in cents above the
// base frequency (from the key and the channel's last bend, 4096 a semitone).
struct Tone {
    int channel = 0;
    int key = 0;
    int velocity = 0;
    double cents = 0.0;
};

// The window opened through the registry as the menu opens it, and its first frame run.
inline Chord_Play_Dialog_Record& Open_Chord_Window() {
    Window_Registry::Show("Chord_Play_Dialog_Pkg", {"true"});
    Gui_Test::Pump();
    Chord_Play_Dialog_Record* window = Chord_Play_Dialog_Pkg::Instance();
    if (window == nullptr) throw std::runtime_error("the List of Chords is not open");
    return *window;
}

// Selects the row of the chord listed under Name.
inline void Select_Row(Chord_Play_Dialog_Record& window, const std::string& name) {
    for (const Gtk::TreeModel::Row& row : window.Chord_Store->children())
        if (Glib::ustring(row[window.Columns.Names]).raw() == name) {
            window.Chord_View->get_selection()->select(row);
            Gui_Test::Pump();
            return;
        }
    FAIL() << name << " is not listed";
}

class Chord_Sound_Window : public Gui_Session {
protected:
    // Without a device (a test of the window without MIDI output) no device is installed.
    virtual bool With_Device() { return true; }

    void SetUp() override {
        Gui_Session::SetUp();
        if (With_Device()) {
            device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
            device_->Add_Output_Port({"Synth A:Port 1"});
            Midi_IO::Install_Back_End(device_);
        } else {
            Midi_IO::Install_Back_End(nullptr);
        }
        Scale_Sound::Start_Up();
        home.Write("chordnam.par", Catalogue);
        Chords::Initialize();
        CB::Playing = false;
        CB::Clear_Memories();
        Seven_Dialog_Pkg::Callbacks::Chord.clear();
    }
    void TearDown() override {
        Chord_Play_Dialog_Pkg::Destroy_Window();
        Seven_Dialog_Pkg::Destroy_Window();
        CB::Playing = false;
        CB::Et_Mode = false;
        CB::Division = 12.0;
        CB::Clear_Memories();
        Seven_Dialog_Pkg::Callbacks::Chord.clear();
        Gui_Session::TearDown();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Chords::Initialize();
    }
    Chord_Play_Dialog_Record& Open() {
        Chord_Play_Dialog_Record& window = Open_Chord_Window();
        Sent();
        return window;
    }
    void Select(Chord_Play_Dialog_Record& window, const std::string& name) { Select_Row(window, name); }
    static void Play(Chord_Play_Dialog_Record& window, bool on) {
        window.Play_Button->set_active(on);
        Gui_Test::Pump();
    }
    static void Press(Chord_Play_Dialog_Record& window, guint keyval, guint state = 0) {
        Gui_Test::Press_Key(*window.Chord_View, keyval, state);
    }
    static void Release(Chord_Play_Dialog_Record& window, guint keyval, guint state = 0) {
        GdkEvent* event = gdk_event_new(GDK_KEY_RELEASE);
        event->key.window = GDK_WINDOW(g_object_ref(window.Chord_View->get_window()->gobj()));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.keyval = keyval;
        event->key.state = state;
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
        gtk_widget_event(GTK_WIDGET(window.Chord_View->gobj()), event);
        gdk_event_free(event);
        Gui_Test::Pump();
    }
    static void Click(Gtk::ToolButton& button) {
        g_signal_emit_by_name(button.gobj(), "clicked");
        Gui_Test::Pump();
    }
    static void Action(const std::string& code) {
        CB::Menu_Action(code);
        Gui_Test::Pump();
    }

    // The tones started since the last reading, and how many sound now.
    std::vector<Tone> Sent() {
        std::vector<Tone> started;
        if (!device_) return started;
        const std::vector<Midi_Virtual_Device::Sent_Message> sent = device_->Sent();
        for (std::size_t k = read_; k < sent.size(); ++k) {
            const std::vector<uint8_t>& b = sent[k].bytes;
            if (b.size() != 3) continue;
            const int kind = b[0] & 0xF0;
            const int channel = b[0] & 0x0F;
            if (kind == 0xE0) {
                bends_[channel] = b[1] | (b[2] << 7);
            } else if (kind == 0x90 && b[2] > 0) {
                const double cents = (b[1] - 60) * 100.0 + (bends_[channel] - 8192) * 100.0 / 4096.0 -
                                     Scale_Sound::Base_Offset() * 1200.0;
                started.push_back({channel, b[1], b[2], cents});
                ++sounding_[channel * 128 + b[1]];
            } else if ((kind == 0x80 || kind == 0x90) && sounding_[channel * 128 + b[1]] > 0) {
                --sounding_[channel * 128 + b[1]];
            }
        }
        read_ = sent.size();
        return started;
    }
    int Sounding() {
        Sent();
        int count = 0;
        for (int n : sounding_) count += n;
        return count;
    }
    static std::vector<double> Cents_Of(const std::vector<Tone>& tones) {
        std::vector<double> out;
        for (const Tone& t : tones) out.push_back(std::round(t.cents * 10.0) / 10.0);
        return out;
    }
    static std::vector<int> Velocities_Of(const std::vector<Tone>& tones) {
        std::vector<int> out;
        for (const Tone& t : tones) out.push_back(t.velocity);
        return out;
    }
    // The chord's degrees: "5/4" for an exact one, the cents rounded to 0.1 for a real one.
    static std::vector<std::string> Degrees(const Scale_Bounded::Scale& chord = CB::Chord()) {
        return Degree_Images(chord, [](const Pitches::Pitch& p) {
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", std::round(Pitches::Log2_Of(p) * 12000.0) / 10.0);
            return std::string(text);
        });
    }

    // The popup menu's items in order (separators too), and an item's label as shown.
    static std::vector<Gtk::MenuItem*> Items(Gtk::Menu& menu) {
        std::vector<Gtk::MenuItem*> out;
        for (Gtk::Widget* child : menu.get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child)) out.push_back(item);
        return out;
    }
    static std::string Label(Gtk::MenuItem& item) {
        Gtk::Widget* child = item.get_child();
        if (auto* label = dynamic_cast<Gtk::Label*>(child)) return label->get_label();
        if (auto* box = dynamic_cast<Gtk::Box*>(child))
            for (Gtk::Widget* part : box->get_children())
                if (auto* label = dynamic_cast<Gtk::Label*>(part)) return label->get_label();
        return {};
    }
    static std::string Accel(Gtk::MenuItem& item) {
        Gtk::Widget* child = item.get_child();
        Gtk::AccelLabel* label = dynamic_cast<Gtk::AccelLabel*>(child);
        if (auto* box = dynamic_cast<Gtk::Box*>(child))
            for (Gtk::Widget* part : box->get_children())
                if (auto* l = dynamic_cast<Gtk::AccelLabel*>(part)) label = l;
        if (label == nullptr) return {};
        guint key = 0;
        Gdk::ModifierType modifiers{};
        label->get_accel(key, modifiers);
        if (key == 0) return {};
        gchar* name = gtk_accelerator_name(key, static_cast<GdkModifierType>(modifiers));
        std::string text = name;
        g_free(name);
        return text;
    }
    // Opens the menu as the Menu button does; its items.
    std::vector<Gtk::MenuItem*> Popup(Chord_Play_Dialog_Record& window) {
        if (window.Popup_Menu) window.Popup_Menu->popdown();
        window.Menu_Button->clicked();
        Gui_Test::Pump();
        if (!window.Popup_Menu) throw std::runtime_error("no popup menu");
        return Items(*window.Popup_Menu);
    }

    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;

private:
    std::size_t read_ = 0;
    int bends_[16] = {8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192};
    std::vector<int> sounding_ = std::vector<int>(16 * 128, 0);
};

}  // namespace Chord_Play_Test
