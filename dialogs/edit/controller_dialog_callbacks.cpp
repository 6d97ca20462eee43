// The MIDI controller window's handlers: the refresh from the settings and the controller
// table, the sliders, the bank and the closing work.
#include <cmath>

#include "dialogs/edit/controller_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/inst_label.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"

namespace Controller_Dialog_Pkg::Callbacks {

namespace {

// The spin button holds a double; rounding instead of truncating keeps a value a hair under 7 from
// becoming 6.
int Number_Of(const Slider& s) { return static_cast<int>(std::lround(s.Number_Spin->get_value())); }

// Takes the red_text name off the device label again once a send has gone through.
void Plain_Device(Controller_Dialog_Record& w) { w.Device_Label->set_name(""); }

}  // namespace

void Refresh() {
    Controller_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    try {
        Scale_Sound::Load_Settings();
        for (int i = 1; i <= static_cast<int>(w->Sliders.size()); ++i) {
            // -1 tells an absent key from a stored 0. Without its key slider 2 gets its default 7,
            // while a stored 0 gives controller 0.
            const int stored = Orvel_Ini::Find_Key(Slider_Key(i)) == 0 ? -1 : Orvel_Ini::Get_Integer(Slider_Key(i), Slider_Default(i));
            // A number that differs from the one shown emits a change and so already runs
            // Update_Sliders by way of Controller_Number_Changed.
            w->Sliders[static_cast<std::size_t>(i - 1)].Number_Spin->set_value(Slider_Controller(i, stored));
        }
        // Still needed, because spin buttons that already held their number emitted nothing.
        Update_Sliders();
        const int32_t device = Scale_Sound::Output_Device();
        if (device == Scale_Sound::No_Output) {
            w->Device_Label->set_text(Orvel_Intl::Translate("(No MIDI output)"));
            w->Device_Label->set_name("red_text");
        } else {
            // GTK labels take UTF-8, hence the conversion of the device name.
            w->Device_Label->set_text(Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Midi_IO::Output_Device_Name(device)));
            w->Device_Label->set_name("");
        }
    } catch (const Midi_IO::NO_SUCCESS&) {
        // The failure stops here, so Initialize goes on to connect the bank and show the window.
        w->Device_Label->set_text("");
    }
}

void Update_Instrument() {
    if (Controller_Dialog_Record* w = Instance()) Inst_Label_Pkg::Update(*w->Instrument_Label);
}

// Pulls everything shown from the controller table, so it can be called after any change. It
// covers all sliders because two of them may be set to the same controller.
void Update_Sliders() {
    Controller_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    // Bank_Changed sends controller 0 as 0, so a bank chosen in this window does not meet this
    // condition.
    if (Scale_Sound::Controller_Value(0) == 121) w->Bank_Spin->set_value(Scale_Sound::Controller_Value(32));
    const Name_List& names = Controller_Names();
    for (Slider& s : w->Sliders) {
        const int c = Number_Of(s);
        if (names.index[static_cast<std::size_t>(c)] >= 0) {
            // Comes back through Controller_Name_Chosen, which sets the number belonging to the
            // name; a number equal to the one shown emits nothing, and the round ends.
            s.Name_Combo->set_active(names.index[static_cast<std::size_t>(c)]);
            s.Value_Scale->set_tooltip_text(names.names[static_cast<std::size_t>(names.index[static_cast<std::size_t>(c)])]);
        } else {
            // Clears the choice; Controller_Name_Chosen then sees an empty text and returns.
            s.Name_Combo->set_active(-1);
            s.Value_Scale->set_tooltip_text(Orvel_Intl::Translate("MIDI controller") + " " + std::to_string(c));
        }
        // A switch moves by its whole range. With a step of 1, a key press would give 1, which
        // Snap_Value turns back into 0, and the slider would be stuck.
        const double step = Is_Switch(c) ? 127 : 1;
        const double page = Is_Switch(c) ? 127 : 8;
        s.Value_Adjustment->configure(Scale_Sound::Controller_Value(c), 0, 127, step, page, 0);
    }
}

void Slider_Moved(int slider) {
    Controller_Dialog_Record* w = Instance();
    if (w == nullptr || slider < 1 || slider > static_cast<int>(w->Sliders.size())) return;
    Slider& s = w->Sliders[static_cast<std::size_t>(slider - 1)];
    const int c = Number_Of(s);
    // At 70 a slider on controller 64 sends 127, one on controller 7 sends 70.
    const int v = Snap_Value(c, static_cast<int>(std::lround(s.Value_Adjustment->get_value())));
    try {
        Scale_Sound::Set_Controller(c, v);
        // Shows the snapped value and moves other sliders on the same controller. Moving a switch
        // from 70 to 127 calls this handler again, but 127 snaps to itself, so it settles there.
        Update_Sliders();
        Plain_Device(*w);
    } catch (const Midi_IO::NO_SUCCESS&) {
        w->Device_Label->set_name("red_text");
    }
}

void Controller_Number_Changed(int) { Update_Sliders(); }

void Controller_Name_Chosen(int slider) {
    Controller_Dialog_Record* w = Instance();
    if (w == nullptr || slider < 1 || slider > static_cast<int>(w->Sliders.size())) return;
    Slider& s = w->Sliders[static_cast<std::size_t>(slider - 1)];
    const std::string text = s.Name_Combo->get_active_text().raw();
    if (text.empty()) return;
    const int c = Controller_Of_Name(text);
    // Emits the number change, which makes Controller_Number_Changed load the value of the new
    // controller.
    if (c >= 0) s.Number_Spin->set_value(c);
}

void Bank_Changed() {
    Controller_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const int b = static_cast<int>(std::lround(w->Bank_Spin->get_value()));
    try {
        Scale_Sound::Set_Controller_Pair(0, 0, 32, b);
        // By the MIDI standard a bank select takes effect with the next program change, so the
        // program has to follow the controller pair.
        Scale_Sound::Resend_Program(true);
        Plain_Device(*w);
    } catch (const Midi_IO::NO_SUCCESS&) {
        w->Device_Label->set_name("red_text");
    }
}

void Reset_All() {
    Scale_Sound::Reset_Controllers();
    Update_Sliders();
}

void On_Close() {
    Controller_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    Orvel_Ini::Set_Integer_Pair("Controller_Dialog_Size", w->get_width(), w->get_height());
    Orvel_Ini::Set_Integer("Controller_Count", Controller_Count());
    for (int i = 1; i <= static_cast<int>(w->Sliders.size()); ++i)
        Orvel_Ini::Set_Integer(Slider_Key(i), Number_Of(w->Sliders[static_cast<std::size_t>(i - 1)]));
}

}  // namespace Controller_Dialog_Pkg::Callbacks
