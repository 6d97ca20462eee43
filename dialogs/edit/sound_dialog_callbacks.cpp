// The sound settings window's handlers: Apply, the program list and number, the history buttons
// and the closing work.
#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/controller_dialog.hpp"
#include "dialogs/edit/sound_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/window_registry.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"

namespace Sound_Dialog_Pkg::Callbacks {

namespace {

// While this is false, Apply_Program makes a program current without recording it.
// Step_Program_History clears it around its change of the number, so that walking the ring does
// not insert the programs it meets.
bool history_recording = true;

void Information(std::string_view message) {
    Message_Box::Request request;
    request.kind = Message_Box::Kind::Information;
    request.title = Orvel_Intl::Translate("MIDI information");
    request.message = Orvel_Intl::Translate(message);
    request.parent = Instance();
    Message_Box::Show(request);
}

// The program becomes current and sounds from now on.
void Use_Program(int p) {
    Scale_Sound::Set_Current_Program(p);
    Scale_Sound::Set_Channels_And_Program(true);
    // The Base Frequency window's sounding test tones start again with it.
    if (Window_Registry::Is_Registered("Freq_Dialog_Pkg.Retune_Test_Tones")) Window_Registry::Show("Freq_Dialog_Pkg.Retune_Test_Tones");
    Globals::Refresh_Sound_Dialogs();
}

// The number shown runs from 1 while programs run from 0: a shown 41 is program 40. With the
// window closed the current program is returned, which Apply_Program treats as no change.
int Spin_Program() {
    Sound_Dialog_Record* w = Instance();
    return w == nullptr ? Scale_Sound::Current_Program() : static_cast<int>(std::lround(w->Program_Spin->get_value())) - 1;
}

}  // namespace

void Apply() {
    Sound_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const int32_t n = Midi_IO::Output_Device_Count();
    const int k = w->Device_Combo->get_active_row_number();
    // With n devices, row 0 gives device -1, rows 1 to n give devices 0 to n - 1, and a row from n
    // + 1 on means no output. For n = 2, row 2 is device 1 and row 3 is no output. A combo without
    // an active row returns -1 and changes nothing.
    if (k >= n + 1) {
        if (Scale_Sound::Output_Device() != Scale_Sound::No_Output) {
            Scale_Sound::Set_Output_Device(Scale_Sound::No_Output);
            Information("MIDI output still possible until dialogs with sound are closed");
        }
    } else if (k >= 0) {
        const int32_t d = k - 1;
        if (d != Scale_Sound::Output_Device()) {
            Scale_Sound::Set_Output_Device(d);
            Information("Reopen any open dialogs with sound to apply");
        }
    }
    // The window is looked up again after the message, and once more after the command, because w
    // would dangle if it had been destroyed meanwhile.
    if (Instance() == nullptr) return;
    const std::string text = Callback_Support::To_Program_Text(w->Exclude_Entry->get_text().raw());
    // The entry holds UTF-8 and the channel list Latin-1, so the text is converted before it is
    // compared.
    if (text != Scale_Desktop::Excluded_Channels()) Callback_Support::Execute_Command("set exclude " + text);
    if (Instance() == nullptr) return;
    Apply_Program();
    Controller_Dialog_Pkg::Callbacks::Refresh();
}

void Apply_Program() {
    if (Instance() == nullptr) return;
    const int p = Spin_Program();
    // The program already in use is skipped as well, so a repeated Apply neither sets up the
    // channels again nor adds to the history.
    if (p < 0 || p > 127 || p == Scale_Sound::Current_Program()) return;
    Use_Program(p);
    if (history_recording) History().Record(p);
}

void Select_Program_In_List(int program) {
    Sound_Dialog_Record* w = Instance();
    if (w == nullptr || program < 0 || program > 127) return;
    // The store has two levels, families with eight programs each: program 42 is child 2 of family
    // 5.
    Gtk::TreeIter family = w->Program_Store->children()[program / 8];
    w->Program_Combo->set_active(family->children()[program % 8]);
}

void Program_List_Changed() {
    Sound_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    Gtk::TreeIter active = w->Program_Combo->get_active();
    if (!active) return;
    const int j = (*active)[w->Columns.Program];
    // List and number drive each other. If they differ the number follows the list; if they agree,
    // the selection is put on the program's own row. GTK emits no change when the active row is
    // set again, so the exchange ends.
    if (std::lround(w->Program_Spin->get_value()) != j + 1) {
        w->Program_Spin->set_value(j + 1);
    } else {
        Select_Program_In_List(j);
    }
}

void Program_Value_Changed() {
    Sound_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const int p = Spin_Program();
    if (p < 0 || p > 127) return;
    // Applied before the list is moved; if the setting is off, the program waits for Apply.
    if (Scale_Sound::Pc_Apply()) Apply_Program();
    Select_Program_In_List(p);
}

void Step_Program_History(Program_Ring::Direction direction) {
    Sound_Dialog_Record* w = Instance();
    if (w == nullptr || History().Length() == 0) return;
    // The ring skips the program shown now, so a press moves on whenever another program is next
    // to it.
    const int q = History().Step(direction, Spin_Program());
    history_recording = false;
    w->Program_Spin->set_value(q + 1);
    history_recording = true;
    // Needed when setting the number did not apply the program, as with Pc_Apply off; otherwise q
    // is already current and nothing is sent twice.
    if (q != Scale_Sound::Current_Program()) Use_Program(q);
}

void Clear_History() {
    // The current program goes straight back in, so the ring holds one item and the arrow buttons
    // still have something to meet.
    History().Clear();
    History().Insert(Scale_Sound::Current_Program());
}

void Update_Excluded_Channels() {
    if (Sound_Dialog_Record* w = Instance()) w->Exclude_Entry->set_text(Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Scale_Desktop::Excluded_Channels()));
}

void On_Close() {
    // Comes first, so the tone is stopped and a held output released before the settings are
    // written.
    Try_Close();
    Orvel_Ini::Set_Integer("MIDI_Program", Scale_Sound::Current_Program());
    Orvel_Ini::Set_Integer("MIDI_Velocity", Scale_Sound::Default_Velocity());
    Orvel_Ini::Set_Boolean("MIDI_Pc_Apply", Scale_Sound::Pc_Apply());
    Orvel_Ini::Set_Boolean("MIDI_Oct_Double", Scale_Sound::Octave_Doubling());
    Orvel_Ini::Set_Integer("MIDI_Play_Mode", Scale_Sound::Play_Legato() ? 1 : Scale_Sound::Play_Move_Over() ? 2 : 0);
    const int32_t device = Scale_Sound::Output_Device();
    if (device == Scale_Sound::No_Output) {
        Orvel_Ini::Set_String("MIDI_Out_Port", Scale_Sound::No_Output_Name);
    } else {
        // The device is stored by name; if the name cannot be read, its number is stored under
        // another key.
        try {
            Orvel_Ini::Set_String("MIDI_Out_Port", Midi_IO::Output_Device_Name(device));
        } catch (const Midi_IO::NO_SUCCESS&) {
            Orvel_Ini::Set_Integer("MIDI_Out_Device", device);
        }
    }
}

}  // namespace Sound_Dialog_Pkg::Callbacks
