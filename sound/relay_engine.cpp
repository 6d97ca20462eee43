/*
 * Turns incoming MIDI messages into output retuned by the key tables, and starts and stops that
 * relaying. Midi_In_Callback unpacks a message and takes the sound lock, under which Handle picks
 * the action by status; Note_On records where each key sounds so that Note_Off can release it
 * there. Clavier key events are gathered under the lock and posted after it, and failures are
 * posted to the main loop, which stops the relay. Start prepares tables and rules before it opens
 * any device and starts the input last; Stop halts the input before it releases the notes still
 * held.
 */
#include "sound/relay_engine.hpp"

#include <algorithm>
#include <string>

#include "foundation/main_loop_post.hpp"
#include "foundation/message_box_hooks.hpp"
#include "foundation/orvel_intl.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/clavier_key_events.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_key_tables.hpp"
#include "sound/relay_view.hpp"
#include "sound/scale_sound.hpp"
#include "sound/scale_sound_private.hpp"
#include "sound/tuned_midi_output.hpp"

namespace Relay_Dialog_Pkg::Callbacks {

namespace {

namespace Boxes = Message_Box_Hooks;
namespace TMO = Tuned_Midi_Output;
using Midi_IO::Sound_Guard;
using Midi_IO::Sound_Lock;

Relay_State_Record state;
// Atomic because Running() reads it without the sound lock. Midi_In_Callback tests it again under
// the lock.
std::atomic<bool> running{false};
Midi_IO::Input_Handle input;
// True while an error notice waits in the main loop, so a burst of failing messages queues one
// notice.
std::atomic<bool> notice_pending{false};

// The engine's own tables, written on the input thread (and by Stop, after the input stopped).
std::array<std::array<uint8_t, 128>, Rows> out_channel{};
// Indexed by table row and incoming key. -1 means that no MTS key is held; zero initialization
// would not do, as 0 counts as a key here.
std::array<std::array<int32_t, 128>, Rows> mts_key = [] {
    std::array<std::array<int32_t, 128>, Rows> t;
    for (auto& row : t) row.fill(-1);
    return t;
}();
// Which incoming (channel, key) holds a note, so that Stop can send its note-off.
std::array<std::array<bool, 128>, Rows> held{};

Relay_View* view = nullptr;

const Midi_IO::Output_Handle& Out() { return Scale_Sound::Detail::State().handle; }

void Box(Boxes::Box_Kind kind, const std::string& message, const std::string& help) {
    Boxes::Message_Box box;
    box.kind = kind;
    box.message = Orvel_Intl::Translate(message);
    box.buttons = {{Boxes::Response::OK, ""}, {Boxes::Response::Help, ""}};
    box.help_text = Orvel_Intl::Translate(help);
    Boxes::Show(box);
}

// Up to three clavier key events of one message, posted after the sound lock is released.
struct Key_Events {
    Seven_Dialog_Pkg::Callbacks::Key_Event events[3];
    int count = 0;
    // In the calls here kind 0 goes with a new note and carries its degree, 1 with the release of
    // a channel, 2 with all notes off and 3 with a channel taken over.
    void Add(int32_t key, uint8_t kind, int32_t channel) {
        // Three places suffice: a key struck again in the channel swapping method adds one event
        // for the release and at most two for the new note.
        if (count < 3) events[count++] = {key, kind, static_cast<uint8_t>(channel)};
    }
    void Post() const {
        for (int i = 0; i < count; ++i)
            Seven_Dialog_Pkg::Callbacks::Post_Key_Event(events[i].key, events[i].kind, events[i].channel);
    }
};

// Sends the note-off of every MTS key the relay holds, then frees the keys.
void Release_Mts_Keys() {
    for (int32_t r = 0; r < Rows; ++r) {
        for (int k = 0; k < 128; ++k) {
            if (mts_key[r][k] >= 0) TMO::Mts_Note_Off(Out(), r, mts_key[r][k], 0);
            // Forgotten at once, so a later Note_Off for this key finds -1 and sends no second
            // note-off.
            mts_key[r][k] = -1;
        }
    }
    TMO::Clear_Mts_Keys();
}

// Releases the note by the same method Note_On uses, with Mts_Tuning taking precedence over
// No_Swapping. held is indexed by incoming channel, mts_key by row.
void Note_Off(int32_t ch, int32_t row, int k, int velocity, Key_Events& events) {
    held[ch][k] = false;
    if (state.Mts_Tuning) {
        const int32_t key = mts_key[row][k];
        mts_key[row][k] = -1;
        // -1 means the key was already released, or never sounded, and nothing is sent.
        if (key >= 0) TMO::Mts_Note_Off(Out(), row, key, velocity);
    } else if (state.No_Swapping) {
        Scale_Sound::Relay_Note_Off(ch, k);
    } else {
        // The channel Note_On stored for this key; in this method it generally differs from the
        // incoming one.
        const int32_t o = out_channel[ch][k];
        Scale_Sound::Note_Off_Channel(o);
        events.Add(0, 1, o);
    }
}

void Note_On(int32_t ch, int32_t row, int k, int32_t d, double p, int velocity, Key_Events& events) {
    // A key struck again while it is held (no note-off came between) first releases the note it
    // sounds, in every method: the new note would otherwise take the place of the old one, whose
    // note-off never came (on another channel, or counted twice by the output).
    if (held[ch][k]) Note_Off(ch, row, k, 0, events);
    const int v = Curve_Velocity(state.Velocity_Curve, velocity);
    held[ch][k] = true;
    // held is kept per channel but mts_key per row. Without Multi_Mapping, key 60 on channels 2
    // and 5 shares mts_key[0][60], so the second strike passes the held test above and must still
    // release the first one's MTS key.
    if (state.Mts_Tuning) {
        // A retriggered key first releases the MTS key it still holds.
        if (mts_key[row][k] >= 0) TMO::Mts_Note_Off(Out(), row, mts_key[row][k], 0);
        mts_key[row][k] = TMO::Mts_Note_On(Out(), row, p, v);
    } else if (state.No_Swapping) {
        // The note stays on its incoming channel, so a new note there replaces the pitch of the
        // previous one; the clavier is told of the release before the new key.
        Scale_Sound::Relay_Note_On_Fixed(ch, k, p, v, state.Preempt, true);
        events.Add(0, 1, ch);
        events.Add(d, 0, ch);
        out_channel[ch][k] = static_cast<uint8_t>(ch);
    } else {
        const Scale_Sound::Relay_Choice choice = Scale_Sound::Relay_Note_On_Next(p, v, true);
        // No channel was found and nothing sounds. held is taken back so that a new strike or Stop
        // does not release a note that never began.
        if (choice.channel < 0) {
            held[ch][k] = false;
            return;
        }
        if (choice.taken_over) events.Add(0, 3, choice.channel);
        out_channel[ch][k] = static_cast<uint8_t>(choice.channel);
        events.Add(d, 0, choice.channel);
    }
}

// Called on the input thread, where neither a box may be shown nor the input closed, so both are
// left to the main loop.
void Post_Notice(bool device_error, std::string text) {
    bool expected = false;
    if (!notice_pending.compare_exchange_strong(expected, true)) return;
    Main_Loop_Post::Post([device_error, text = std::move(text)] {
        // Reset before the early return, so that a later error can be reported even if this notice
        // turns out to be stale.
        notice_pending = false;
        // The user may have stopped the relay while the notice waited; then there is nothing to
        // stop and no box appears.
        if (!Running()) return;
        Stop_After_Input_Error();
        if (device_error) {
            Box(Boxes::Box_Kind::Error, "Error using MIDI input device", "Check if the device you chose works correctly");
        } else {
            Boxes::Message_Box box;
            box.kind = Boxes::Box_Kind::Error;
            box.message = Orvel_Intl::Translate("Internal error: ") + text;
            box.buttons = {{Boxes::Response::OK, ""}};
            Boxes::Show(box);
        }
    });
}

void Handle(uint8_t status, uint8_t d1, uint8_t d2, uint32_t message, Key_Events& events) {
    // The low four bits are the channel and the high four the kind: status 147 gives channel 3 and
    // kind 9, a note-on.
    const int32_t ch = status % 16;
    const int kind = status / 16;
    // Forwarded before anything else is looked at, so in this mode no command rule fires and no
    // note is tracked.
    if (state.Thru_All) {
        Midi_IO::Send_Short(Out(), message);
        return;
    }
    // Kind 15 holds system messages, whose low four bits are not a channel, so the test for
    // excluded channels must leave them out.
    if (kind < 15 && state.Excluded_Thru && !TMO::Channel_Enabled(ch)) {
        Midi_IO::Send_Short(Out(), message);
        return;
    }
    // Comes before the channel filter, so a rule can fire for a channel that is not relayed. This
    // takes pending_lock inside the sound lock, the order to keep everywhere.
    Actions::Match_Message(status, d1, d2);
    if (ch != state.In_Channel && !state.Omni) return;
    // With Multi_Mapping each incoming channel has its own row of the key tables; otherwise all of
    // them use row 0.
    const int32_t row = state.Multi_Mapping ? ch : 0;
    // Looked up for every kind, but d1 is a key for kinds 8 to 10 alone; the mask keeps the index
    // within the row.
    const int k = d1 & 127;
    const int32_t d = Degree_Table()[row][k];
    const bool unmapped = d == Unmapped;
    const double p = Pitch_Table()[row][k];
    const Midi_IO::Output_Handle& out = Out();
    switch (kind) {
        case 8:
        case 9:
            if (unmapped) return;
            // By MIDI convention a note-on with velocity 0 is a note-off.
            if (kind == 8 || d2 == 0) {
                Note_Off(ch, row, k, d2, events);
            } else {
                Note_On(ch, row, k, d, p, d2, events);
            }
            return;
        case 10:
            if (state.Poly_After_To_Bend) {
                // With the default coefficient of 128, a pressure of 64 gives a bend of 8192.
                // Large products leave the 14-bit range, hence the clamp in the MTS case.
                const int32_t b = d2 * state.Poly_Bend_Coef;
                if (state.Mts_Tuning) {
                    TMO::Send_Pitch_Bend(out, ch, std::clamp(TMO::Bend_Centre + b, 0, 16383));
                } else if (state.No_Swapping) {
                    TMO::Set_Channel_Bend(out, ch, b, true);
                } else if (!unmapped) {
                    TMO::Set_Channel_Bend(out, out_channel[ch][k], b, true);
                }
            } else if (state.Mts_Tuning || state.No_Swapping) {
                Midi_IO::Send_Short(out, message);
            } else if (!unmapped) {
                // Sent on the channel where Note_On put this key, since the incoming channel may
                // be sounding another note or none.
                Midi_IO::Send_3(out, 160 + out_channel[ch][k], d1, d2);
            }
            return;
        case 11:
            if (!state.Accept_Controllers) return;
            // Controller 123 is All Notes Off. It is carried out here rather than forwarded, and
            // held is cleared with it so that Stop does not release these notes again.
            if (d1 == 123) {
                if (state.Mts_Tuning) Release_Mts_Keys();
                Scale_Sound::Stop_All_Notes();
                for (auto& row_held : held) row_held.fill(false);
                events.Add(0, 2, row);
            } else if (state.Mts_Tuning || state.No_Swapping) {
                Midi_IO::Send_Short(out, message);
            } else {
                // Notes are spread over the enabled channels in this method, so a controller has
                // to reach all of them to affect every note.
                TMO::Send_To_Enabled(out, 176, d1, d2);
            }
            return;
        case 12:
            if (!state.Accept_Prog_Change) return;
            if (state.Mts_Tuning || state.No_Swapping) {
                Midi_IO::Send_Short(out, message);
            } else {
                Scale_Sound::Set_Current_Program(d1);
                Scale_Sound::Set_Channels_And_Program(false);
                // The view is updated from the main loop, not from the input thread, and is
                // fetched again there because it may have gone by then.
                Main_Loop_Post::Post([] {
                    if (Relay_View* v = View()) v->Refresh_Sound();
                });
            }
            return;
        case 13:
            if (state.No_Swapping) {
                Midi_IO::Send_Short(out, message);
            } else {
                // Channel pressure is spread in MTS mode too; No_Swapping alone passes it on
                // unchanged.
                for (int32_t c = 0; c < TMO::Channels; ++c) {
                    if (TMO::Channel_Enabled(c)) Midi_IO::Send_2(out, 208 + c, d1);
                }
            }
            return;
        case 14: {
            if (!state.Accept_Bends) return;
            // d1 holds the low seven bits and d2 the high seven: 0 and 64 give 8192, 127 and 127
            // give 16383. Subtracting the centre leaves a signed offset.
            const int32_t b = d1 + 128 * d2 - TMO::Bend_Centre;
            if (state.Mts_Tuning) {
                TMO::Send_Pitch_Bend(out, ch, std::clamp(TMO::Bend_Centre + b, 0, 16383));
            } else if (state.No_Swapping) {
                TMO::Set_Channel_Bend(out, ch, b, true);
            } else {
                Scale_Sound::Set_External_Bend(b);
            }
            return;
        }
        default: return;
    }
}

// Sends the note-off of every note the relay still holds (input stopped, sound lock held).
void Release_Held_Notes() {
    // These events are not posted, as Stop has already told the clavier that all notes are off.
    Key_Events ignored;
    for (int32_t ch = 0; ch < Rows; ++ch) {
        for (int k = 0; k < 128; ++k) {
            if (!held[ch][k]) continue;
            try {
                Note_Off(ch, state.Multi_Mapping ? ch : 0, k, 0, ignored);
            } catch (const Orvel_Error&) {
                // One note that cannot be released does not keep the others from being tried.
                held[ch][k] = false;
            }
        }
    }
    // Picks up MTS keys that the loop over held did not release, and clears the key table of the
    // output.
    if (state.Mts_Tuning) Release_Mts_Keys();
}

void Show_State() {
    if (view == nullptr) return;
    view->Show_Running(Running());
}

// Whether the input would receive what the relay sends, judged by equal port names or by both
// being through ports. An unknown device or a failing query gives false, which leaves the error to
// the opening of the device.
bool Loops_Back(int32_t in_device) {
    try {
        const std::vector<Midi_IO::Port> ins = Midi_IO::Current_Back_End()->Input_Ports();
        const std::vector<Midi_IO::Port> outs = Midi_IO::Current_Back_End()->Output_Ports();
        if (in_device < 0 || static_cast<std::size_t>(in_device) >= ins.size()) return false;
        const Midi_IO::Port& in = ins[static_cast<std::size_t>(in_device)];
        int32_t out_device = Scale_Sound::Output_Device();
        if (out_device == -1) {
            // The default output: the first port that is not the through port.
            out_device = 0;
            for (std::size_t i = 0; i < outs.size(); ++i) {
                if (!outs[i].through) {
                    out_device = static_cast<int32_t>(i);
                    break;
                }
            }
        }
        if (out_device < 0 || static_cast<std::size_t>(out_device) >= outs.size()) return false;
        const Midi_IO::Port& out = outs[static_cast<std::size_t>(out_device)];
        return in.name == out.name || (in.through && out.through);
    } catch (const Orvel_Error&) {
        return false;
    }
}

void Start() {
    if (view != nullptr) view->Read_Settings();
    bool multi = false;
    bool automatic = false;
    int32_t in_device = -1;
    {
        // Copied under the lock, so that building tables and showing boxes happen without blocking
        // the input thread or the players.
        Sound_Guard guard(Sound_Lock());
        multi = state.Multi_Mapping;
        automatic = state.Auto_Mapping;
        in_device = state.In_Device;
    }
    // From here to the loop test no device is open, so each early return has nothing to close.
    if (multi) Check_Mapping_File();
    try {
        if (automatic) {
            Apply_Auto_Mapping();
        } else {
            Build_Key_Tables();
        }
    } catch (const Orvel_Error& e) {
        Box(Boxes::Box_Kind::Error, Orvel_Intl::Translate("Error in multichannel mapping: ") + e.what(), "");
        return;
    }
    try {
        Actions::Load_Command_List();
    } catch (const Orvel_Error&) {
        Actions::Show_Format_Box();
        return;
    }
    if (Loops_Back(in_device)) {
        Box(Boxes::Box_Kind::Error, "The MIDI input device is the MIDI output's own port: relaying would loop back",
            "Choose another MIDI input or output device");
        return;
    }
    // Compared after Open_Output to learn whether this call added a user; only then may the error
    // path below close the output again.
    const int32_t users_before = Scale_Sound::Output_Users();
    bool output_opened = false;
    try {
        Scale_Sound::Open_Output();
        output_opened = Scale_Sound::Output_Users() > users_before;
        if (Scale_Sound::Output_Users() == 0) {
            // Relaying cannot start without the output: the status line says why, at every start
            // the user asks for (the players say it at their first sound).
            Scale_Sound::Tell_No_Output_Now();
            return;
        }
        if (!output_opened) return;
        {
            Sound_Guard guard(Sound_Lock());
            // Cleared before the input is opened, so that the first note is not taken for a key
            // struck again.
            for (auto& row : held) row.fill(false);
            for (auto& row : mts_key) row.fill(-1);
        }
        input = Midi_IO::Open_Input(in_device, &Midi_In_Callback);
        bool local = false;
        {
            Sound_Guard guard(Sound_Lock());
            local = state.Local_Control;
            // Controller 122 with 0 turns off the instrument's local control, so its keys sound
            // through the relay alone; Stop sends 127 to turn it on again. Controller 121 resets
            // the other controllers.
            if (local) Midi_IO::Send_3(Out(), 176, 122, 0);
            TMO::Send_To_Enabled(Out(), 176, 121, 0);
            // Must precede Start_Input, because the callback drops messages while this is false,
            // and Install_Idle_Handler, which does nothing unless relaying runs.
            running = true;
        }
        Midi_IO::Start_Input(input);
        Actions::Install_Idle_Handler();
    } catch (const Midi_IO::NO_SUCCESS&) {
        running = false;
        if (input.Is_Open()) {
            // A failure to close the input is swallowed, so the output is still closed and the
            // user sees the original error.
            try {
                Midi_IO::Close_Input(input);
            } catch (const Midi_IO::NO_SUCCESS&) {
            }
        }
        input = Midi_IO::Input_Handle();
        if (output_opened) Scale_Sound::Close_Output();
        Box(Boxes::Box_Kind::Error, "Error opening MIDI input device",
            "Check if the device you chose is not in use. If you play(ed) a MIDI file with this device, do PLAY/STOP "
            "or click the Stop button");
    }
}

void Stop() {
    Seven_Dialog_Pkg::Callbacks::Post_Key_Event(0, 2, 0);
    // Pending commands run while the relay is still up. Messages that arrive afterwards are
    // relayed but no longer matched against rules.
    Actions::Stop_Command_Handler();
    bool output_closed = false;
    try {
        // The input stops before the held notes are released; otherwise a new note could start
        // behind the loop and stay on.
        Midi_IO::Stop_Input(input);
        {
            Sound_Guard guard(Sound_Lock());
            Release_Held_Notes();
            if (state.Local_Control) Midi_IO::Send_3(Out(), 176, 122, 127);
        }
        Midi_IO::Close_Input(input);
        // Set before the call, so that an exception from Close_Output itself does not lead to a
        // second close in the handler.
        output_closed = true;
        Scale_Sound::Close_Output();
        running = false;
    } catch (const Midi_IO::NO_SUCCESS&) {
        Box(Boxes::Box_Kind::Error, "Error closing MIDI input or output device",
            "Check if the devices you chose are still present");
        if (!output_closed) Scale_Sound::Close_Output();
        running = false;
    }
    input = Midi_IO::Input_Handle();
    Scale_Sound::Stop_All_Notes();
}

}  // namespace

Relay_State_Record& Relay_State() { return state; }
bool Running() { return running; }

void Set_View(Relay_View* v) { view = v; }
Relay_View* View() { return view; }

void Start_Up() {
    Sound_Guard guard(Sound_Lock());
    state = Relay_State_Record{};
    running = false;
    notice_pending = false;
    input = Midi_IO::Input_Handle();
    for (auto& row : out_channel) row.fill(0);
    for (auto& row : mts_key) row.fill(-1);
    for (auto& row : held) row.fill(false);
    Reset_Key_Tables();
}

void Read_Relay_Settings() {
    namespace Ini = Orvel_Ini;
    const std::string port = Ini::Get_String("MIDI_In_Port", "");
    // The first device is the fallback, and -1 stands for no device at all. If several devices
    // bear the saved name, the last one is taken.
    int32_t device = Midi_IO::Input_Device_Count() > 0 ? 0 : -1;
    for (int32_t i = 0; i < Midi_IO::Input_Device_Count(); ++i) {
        if (!port.empty() && Midi_IO::Input_Device_Name(i) == port) device = i;
    }
    const int channel = Ini::Get_Integer("MIDI_In_Channel", 1);
    const std::string file = Ini::Get_String("MIDI_Mapping_File", "");
    Sound_Guard guard(Sound_Lock());
    state.In_Device = device;
    state.Omni = channel == 0;
    // The setting counts channels from 1 and the state from 0: 10 becomes 9. A setting of 0 means
    // all channels, and anything outside 1 to 16 leaves channel 0.
    state.In_Channel = channel >= 1 && channel <= 16 ? channel - 1 : 0;
    state.Excluded_Thru = Ini::Get_Boolean("MIDI_Excluded_Thru", true);
    state.Accept_Prog_Change = Ini::Get_Boolean("MIDI_Accept_Prog_Change", true);
    // Stored as "ignore" but kept as "accept", so this value and the next are negated here and
    // again when saved.
    state.Accept_Controllers = !Ini::Get_Boolean("MIDI_Ignore_Controller", false);
    state.Accept_Bends = !Ini::Get_Boolean("MIDI_Ignore_Pitch_Bend", false);
    state.Accept_Scale_Change = Ini::Get_Boolean("MIDI_Accept_Scale_Change", true);
    state.Accept_Map_Change = Ini::Get_Boolean("MIDI_Accept_Map_Change", true);
    state.Auto_Mapping = Ini::Get_Boolean("MIDI_Auto_Mapping", false);
    state.Multi_Mapping = Ini::Get_Boolean("MIDI_Multi_Mapping", false);
    state.Multi_Octave = Ini::Get_Boolean("MIDI_Multi_Octave", false);
    state.Mts_Tuning = Ini::Get_Boolean("MIDI_MTS_Tuning", false);
    state.No_Swapping = Ini::Get_Boolean("MIDI_No_Swapping", false);
    state.Preempt = Ini::Get_Boolean("MIDI_Preempt_No_Swapping", false);
    state.Poly_After_To_Bend = Ini::Get_Boolean("MIDI_Poly_After_To_Bend", false);
    state.Poly_Bend_Coef = Ini::Get_Integer("MIDI_Poly_Bend_Coef", 128);
    state.Local_Control = Ini::Get_Boolean("MIDI_Local_Control", false);
    Set_Mapping_File_Name(file);
}

void Save_Relay_Settings() {
    namespace Ini = Orvel_Ini;
    Relay_State_Record s;
    {
        Sound_Guard guard(Sound_Lock());
        // A copy, so the lock is not held while the settings are written.
        s = state;
    }
    std::string port;
    if (s.In_Device >= 0 && s.In_Device < Midi_IO::Input_Device_Count()) port = Midi_IO::Input_Device_Name(s.In_Device);
    Ini::Set_String("MIDI_In_Port", port);
    Ini::Set_Integer("MIDI_In_Channel", s.Omni ? 0 : s.In_Channel + 1);
    Ini::Set_Boolean("MIDI_Excluded_Thru", s.Excluded_Thru);
    Ini::Set_Boolean("MIDI_Accept_Prog_Change", s.Accept_Prog_Change);
    Ini::Set_Boolean("MIDI_Ignore_Controller", !s.Accept_Controllers);
    Ini::Set_Boolean("MIDI_Ignore_Pitch_Bend", !s.Accept_Bends);
    Ini::Set_Boolean("MIDI_Accept_Scale_Change", s.Accept_Scale_Change);
    Ini::Set_Boolean("MIDI_Accept_Map_Change", s.Accept_Map_Change);
    Ini::Set_Boolean("MIDI_Auto_Mapping", s.Auto_Mapping);
    Ini::Set_Boolean("MIDI_Multi_Mapping", s.Multi_Mapping);
    Ini::Set_String("MIDI_Mapping_File", Mapping_File_Name());
    Ini::Set_Boolean("MIDI_MTS_Tuning", s.Mts_Tuning);
    Ini::Set_Boolean("MIDI_No_Swapping", s.No_Swapping);
    Ini::Set_Boolean("MIDI_Preempt_No_Swapping", s.Preempt);
    Ini::Set_Boolean("MIDI_Poly_After_To_Bend", s.Poly_After_To_Bend);
    Ini::Set_Boolean("MIDI_Local_Control", s.Local_Control);
}

void Start_Stop_Relay() {
    // Both Start and Stop can show a message box; the button is disabled meanwhile so that a click
    // does not begin another switch.
    if (view != nullptr) view->Set_Relay_Button_Sensitive(false);
    if (Running()) {
        Stop();
    } else {
        Start();
    }
    Show_State();
    if (view != nullptr) view->Set_Relay_Button_Sensitive(true);
}

void Midi_In_Callback(uint32_t message, uint32_t /*time_ms*/) {
    // The status is in the lowest byte: 0x643C90 gives status 0x90, key 60 and velocity 100.
    const uint8_t status = message & 0xFF;
    const uint8_t d1 = (message >> 8) & 0xFF;
    const uint8_t d2 = (message >> 16) & 0xFF;
    // A message begins with its status byte and its data bytes are below 128: a stray data byte
    // or a status byte among the data (a damaged stream) is no message, and is passed over
    // rather than sent on, where the output would refuse it and relaying would stop.
    if (status < 0x80 || d1 >= 0x80 || d2 >= 0x80) return;
    Key_Events events;
    try {
        Sound_Guard guard(Sound_Lock());
        // Tested under the lock, so a message that waited here while the relay went down is
        // dropped.
        if (!running) return;
        Handle(status, d1, d2, message, events);
    } catch (const Midi_IO::NO_SUCCESS&) {
        // The guard has been released by the unwinding, so the sound lock is not held while the
        // notice is posted.
        Post_Notice(true, {});
    } catch (const std::exception& e) {
        Post_Notice(false, e.what());
    }
    // Outside the sound lock, and also reached after an error, so events gathered before the
    // failure still arrive.
    events.Post();
}

void All_Notes_Off() {
    {
        Sound_Guard guard(Sound_Lock());
        if (state.Thru_All) return;
        try {
            if (state.Mts_Tuning) Release_Mts_Keys();
            Scale_Sound::Stop_All_Notes();
        } catch (const Midi_IO::NO_SUCCESS&) {
        }
        // Done even when the output refused the messages, so that the next strike of a key counts
        // as a new note.
        for (auto& row : held) row.fill(false);
    }
    Seven_Dialog_Pkg::Callbacks::Post_Key_Event(0, 2, 0);
}

void Stop_After_Input_Error() {
    if (Running()) Start_Stop_Relay();
}

// Heavy lowers the velocity: 100 becomes 80 and 40 becomes 26. Light raises it up to a point,
// keeping the result within 127: 40 becomes 60, 60 becomes 80, 100 becomes 110 and 127 becomes
// 123. Fixed ignores the input, and any other curve returns it unchanged.
int Curve_Velocity(int32_t curve, int v) {
    switch (curve) {
        case Heavy: return v > 50 ? v - 20 : (2 * v) / 3;
        case Light: return v <= 40 ? v + v / 2 : v > 80 ? v / 2 + 60 : v + 20;
        case Fixed: return Scale_Sound::Default_Velocity();
        default: return v;
    }
}

// Gives -1 when the key holds no MTS key; at() throws for a row or key out of range.
int32_t Mts_Key(int32_t row, int32_t key) { return mts_key.at(row).at(key); }
int32_t Out_Channel(int32_t channel, int32_t key) { return out_channel.at(channel).at(key); }

}  // namespace Relay_Dialog_Pkg::Callbacks
