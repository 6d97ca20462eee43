/*
 * Keeps the one sound state and the lifetime of the MIDI output that the windows share.
 * Open_Output loads the settings, then either counts one more user or lets First_Open take the
 * device and send program and controllers; Close_Output counts down and gives the device up with
 * the last user. The users count is the switch: at 0 the controller setters change the stored
 * state alone, above 0 they send as well. When an open leaves the output closed, the notice
 * functions work out a reason and hand it to the installed hook. Methods here call one another
 * while holding the sound lock, so it has to be re-entrant.
 */
#include "sound/scale_sound.hpp"

#include <memory>
#include <mutex>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/message_box_hooks.hpp"
#include "foundation/orvel_intl.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound_private.hpp"
#include "sound/scale_sound_warning.hpp"
#include "tuning/tuning_standards.hpp"

namespace Scale_Sound {

namespace TMO = Tuned_Midi_Output;
using Midi_IO::Sound_Guard;
using Midi_IO::Sound_Lock;

namespace Detail {

namespace {
// The function-local static builds a state at first use, so a call that comes before Start_Up
// still finds one. Start_Up puts a new object in its place, so a reference obtained from State()
// must not be kept across it.
std::unique_ptr<Sound_State>& State_Pointer() {
    static std::unique_ptr<Sound_State> state = std::make_unique<Sound_State>();
    return state;
}
}  // namespace

Sound_State& State() { return *State_Pointer(); }

void Check_Channel(int32_t channel) {
    // Throws before Channel_Of casts the number to an unsigned index, where -1 would become a huge
    // one.
    if (channel < 0 || channel >= TMO::Channels) throw CONSTRAINT_ERROR(Raise_Point("scale_sound", 31));
}

Channel_State& Channel_Of(int32_t channel) {
    Check_Channel(channel);
    return State().channels[static_cast<std::size_t>(channel)];
}

// Steps round the 16 channels: 14 gives 15, and 15 gives 0.
uint8_t Next_Channel(uint8_t channel) { return channel >= 15 ? 0 : static_cast<uint8_t>(channel + 1); }

}  // namespace Detail

using Detail::State;

namespace {

void Check_Controller(int controller) {
    if (controller < 0 || controller >= Controllers) throw CONSTRAINT_ERROR(Raise_Point("scale_sound", 51));
}

void Check_Data_Byte(int value) {
    // MIDI data bytes carry seven bits, so 128 is the first value refused. Callers check before
    // they store, so a bad value leaves the state unchanged.
    if (value < 0 || value > 127) throw CONSTRAINT_ERROR(Raise_Point("scale_sound", 55));
}

// A box is never shown while this thread holds the sound lock: another thread may be waiting for
// the lock, and the box waits for the user. The default answer stands in for it then.
Message_Box_Hooks::Response Ask(const Message_Box_Hooks::Message_Box& box) {
    // Open_Output lets go of its own hold before it asks, but a caller further up may hold the
    // lock as well; this test catches that case.
    if (Sound_Lock().Held_By_This_Thread()) return box.default_response;
    return Message_Box_Hooks::Show(box);
}

// True when the user chose "_Don't warn anymore".
bool Warn_Shared_Output(int32_t enabled_channels) {
    Message_Box_Hooks::Message_Box box;
    box.kind = Message_Box_Hooks::Box_Kind::Warning;
    box.title = Orvel_Intl::Translate("MIDI out warning");
    box.message = Orvel_Intl::Translate("There is another dialog which also uses MIDI output.") + "\n" +
                  Orvel_Intl::Translate("The MIDI messages might interfere with each other") + "\n" +
                  Orvel_Intl::Translate("because the amount of channels is limited to") + " " +
                  std::to_string(enabled_channels);
    box.buttons = {{Message_Box_Hooks::Response::OK, ""},
                   {Message_Box_Hooks::Response::Accept, Orvel_Intl::Translate("_Don't warn anymore")}};
    // When Ask cannot show the box, this answer comes back. It is not Accept, so the warning stays
    // switched on for the next time.
    box.default_response = Message_Box_Hooks::Response::OK;
    return Ask(box) == Message_Box_Hooks::Response::Accept;
}

Notice_Hook The_Notice_Hook = nullptr;

// Why the output is closed.
enum class No_Output_Reason { Open_Failed, None_Chosen, None_Found };

// The reason as the notice tells it.
void Tell_Why(No_Output_Reason reason) {
    if (The_Notice_Hook == nullptr) return;
    const std::string start = "; start a software synthesizer such as timidity -iA or FluidSynth, then choose it in the sound settings";
    switch (reason) {
        case No_Output_Reason::Open_Failed:
            The_Notice_Hook("No MIDI output: the MIDI output device could not be opened" + start);
            break;
        case No_Output_Reason::None_Chosen: The_Notice_Hook("No MIDI output: none is chosen in the sound settings"); break;
        case No_Output_Reason::None_Found: The_Notice_Hook("No MIDI output: no MIDI sequencer or device was found" + start); break;
    }
}

// Once a run (the GUI thread, as Open_Output).
void Tell_No_Output(bool open_failed) {
    {
        // The flag is tested and set under one hold of the lock, so two callers cannot both get
        // past it. The hook is called after this block, outside that hold. Open_Output and
        // Tell_Silent_Play share the flag: whichever comes first uses it up.
        Sound_Guard guard(Sound_Lock());
        if (State().no_output_told) return;
        State().no_output_told = true;
    }
    // A failed open is known from the caller; without one, the stored port name decides between
    // output switched off by choice and no device found.
    Tell_Why(open_failed                                                         ? No_Output_Reason::Open_Failed
             : Orvel_Ini::Get_String("MIDI_Out_Port", "") == No_Output_Name ? No_Output_Reason::None_Chosen
                                                                                 : No_Output_Reason::None_Found);
}

void Report_Open_Error() {
    Message_Box_Hooks::Message_Box box;
    box.kind = Message_Box_Hooks::Box_Kind::Error;
    box.message = Orvel_Intl::Translate("Error opening MIDI output device");
    box.buttons = {{Message_Box_Hooks::Response::OK, ""}, {Message_Box_Hooks::Response::Help, ""}};
    box.default_response = Message_Box_Hooks::Response::OK;
    box.help_text = Orvel_Intl::Translate(
        "Check if the device you chose is not in use. If you play(ed) a MIDI file with this device, do "
        "PLAY/STOP or click the Stop button");
    Ask(box);
}

// Sends every controller whose value differs from its default on every enabled channel (a device
// that has just been opened is taken to hold the defaults).
void Send_Differing_Controllers() {
    Detail::Sound_State& s = State();
    for (int c = 0; c < Controllers; ++c) {
        // With a default of 100, a stored 100 sends nothing and a stored 90 is sent.
        if (s.controller_values[c] != s.default_controller_values[c]) {
            TMO::Send_To_Enabled(s.handle, TMO::Controller_Kind, c, s.controller_values[c]);
        }
    }
}

// Every controller whose value differs from its default takes the default, sent on every
// enabled channel while the output is open; with Ignore_Failures a failing send does not stop
// the others.
void Restore_Default_Controllers(bool ignore_failures) {
    Detail::Sound_State& s = State();
    for (int c = 0; c < Controllers; ++c) {
        if (s.controller_values[c] == s.default_controller_values[c]) continue;
        // The table changes before the send, so after a failing send the default is on record and
        // a later call passes over this controller. With ignore_failures false the exception ends
        // the loop, and the controllers after this one keep their values.
        s.controller_values[c] = s.default_controller_values[c];
        if (s.users == 0) continue;
        try {
            TMO::Send_To_Enabled(s.handle, TMO::Controller_Kind, c, s.controller_values[c]);
        } catch (const Midi_IO::NO_SUCCESS&) {
            if (!ignore_failures) throw;
        }
    }
}

// The first user's open. False when the device or a send failed; the output is closed again.
bool First_Open() {
    Detail::Sound_State& s = State();
    // No device counts as success, with users still 0; Open_Output recognises the silent case by
    // that count.
    if (s.output_device == No_Output) {
        s.enabled_count = 0;
        return true;
    }
    try {
        // If Open throws, users is still 0 and the Close_Output in the handler returns at once. A
        // throw after users has become 1 makes Close_Output give the device up.
        s.handle = TMO::Open(s.output_device);
        // Counts, pitches and key tables left from an earlier opening describe notes that are
        // gone, so the channels start anew.
        for (Channel_State& channel : s.channels) channel = Channel_State();
        // Must come before Set_Channels_And_Program, which returns without sending anything while
        // users is 0.
        s.users = 1;
        s.last_channel = 15;  // the first advancing choice gives channel 0
        // Set_Channels_And_Program puts this list into effect, so the list goes first. The enabled
        // channels are counted after both, which leaves the excluded ones out of enabled_count.
        TMO::Set_Excluded_List(Scale_Desktop::Excluded_Channels());
        Set_Channels_And_Program(false);
        Send_Differing_Controllers();
        s.enabled_count = 0;
        for (int32_t c = 0; c < TMO::Channels; ++c) s.enabled_count += TMO::Channel_Enabled(c) ? 1 : 0;
        return true;
    } catch (const Midi_IO::NO_SUCCESS&) {
        try {
            Close_Output();
        } catch (const Midi_IO::NO_SUCCESS&) {
            // Close_Output has given the device up already.
        }
        return false;
    }
}

}  // namespace

// ---- Start-up -----------------------------------------------------------------------------------

void Start_Up() {
    Sound_Guard guard(Sound_Lock());
    Detail::State_Pointer() = std::make_unique<Detail::Sound_State>();
    Detail::Sound_State& s = State();
    // First_Open takes a fresh device to hold these values and sends just the differences, so a
    // change here also changes what is sent. Load_Settings copies the table into
    // controller_values. Controllers 42 and 43 are the fine partners of 10 and 11, 32 numbers
    // higher.
    s.default_controller_values[7] = 100;   // volume
    s.default_controller_values[10] = 64;   // pan
    s.default_controller_values[11] = 127;  // expression
    s.default_controller_values[42] = 64;   // pan, fine
    s.default_controller_values[43] = 127;  // expression, fine
    s.use_warning = Orvel_Ini::Get_Boolean("MIDI_Use_Warning", true);
    s.pc_apply = Orvel_Ini::Get_Boolean("MIDI_Pc_Apply", false);
    TMO::Start_Up();
}

void Read_Program_Setting() {
    Sound_Guard guard(Sound_Lock());
    // A missing setting gives -1, which fails the range test and leaves the program as it was; a
    // stored 128 is passed over in the same way.
    const int program = Orvel_Ini::Get_Integer("MIDI_Program", -1);
    if (program >= 0 && program <= 127) State().current_program = program;
}

void Finalize() {
    Sound_Guard guard(Sound_Lock());
    if (State().users == 0) return;
    // Forces the last-user path of Close_Output: with 3 users left it would otherwise count down
    // to 2 and leave the device open.
    State().users = 1;
    // Close_Output sets users to 0 before it closes the device, so a failure swallowed here still
    // leaves the state closed.
    try {
        Close_Output();
    } catch (const Midi_IO::NO_SUCCESS&) {
    }
}

void Load_Settings() {
    Sound_Guard guard(Sound_Lock());
    Detail::Sound_State& s = State();
    const std::string port = Orvel_Ini::Get_String("MIDI_Out_Port", "");
    const int mode = Orvel_Ini::Get_Integer("MIDI_Play_Mode", 0);
    if (s.settings_loaded) return;
    // Open_Output calls this method every time; the flag keeps a later call from overwriting
    // settings that were edited during the run.
    s.settings_loaded = true;
    const int32_t n = Midi_IO::Output_Device_Count();
    s.last_channel = 0;
    s.octave_double = Orvel_Ini::Get_Boolean("MIDI_Oct_Double", false);
    // Mode 1 gives legato and mode 2 gives move-over; with another number both are off. The two
    // cannot both come on here.
    s.play_legato = mode == 1;
    s.play_move_over = mode == 2;
    TMO::Set_Retune_Active(!Orvel_Ini::Get_Boolean("MIDI_Pb_Block", false));
    TMO::Set_Always_Send_Bend(Orvel_Ini::Get_Boolean("MIDI_Pb_Always", false));
    if (port == No_Output_Name || n == 0) {
        s.output_device = No_Output;
    } else {
        // The stored number is the fallback: a device whose name equals port replaces it, and
        // among equal names the last one wins. The loop starts at -1 to take in the system's
        // default device.
        int32_t d = Orvel_Ini::Get_Integer("MIDI_Out_Device", -1);
        for (int32_t b = -1; b < n; ++b) {
            try {
                if (Midi_IO::Output_Device_Name(b) == port) d = b;
            } catch (const Midi_IO::NO_SUCCESS&) {
                // A device whose name cannot be read is passed over.
            }
        }
        // With 2 devices, no matching name and a stored number of 5, device 0 is chosen; a stored
        // -1 stays as the system's default.
        s.output_device = d >= -1 && d < n ? d : 0;
    }
    const int velocity = Orvel_Ini::Get_Integer("MIDI_Velocity", -1);
    if (velocity >= 0 && velocity <= 127) s.default_velocity = velocity;
    // Works out base_offset from the current base frequency; while the output is closed no note is
    // restarted.
    Retune_Sounding_Notes();
    // Both tables are equal from here on, so the first open sends no controller unless one was
    // changed in between.
    s.controller_values = s.default_controller_values;
}

// ---- The shared output --------------------------------------------------------------------------

void Open_Output() {
    // A unique_lock instead of Sound_Guard, because the lock has to be let go while a box waits
    // for the user and taken again afterwards.
    std::unique_lock lock(Sound_Lock());
    Load_Settings();
    if (State().users > 0) {
        if (State().use_warning) {
            // Copied while the lock is held, since the box is built after it has been released.
            const int32_t enabled = State().enabled_count;
            lock.unlock();
            const bool stop_warning = Warn_Shared_Output(enabled);
            lock.lock();
            if (stop_warning) {
                // The setting is written as well, so the choice outlasts the run; Set_Use_Warning
                // changes the state alone.
                State().use_warning = false;
                Orvel_Ini::Set_Boolean("MIDI_Use_Warning", false);
            }
        }
        // The others may have closed the output while the warning was shown; then this user opens
        // it as the first.
        if (State().users > 0) {
            // Joining sends nothing: program and controllers stay as the first open and later
            // changes left them.
            ++State().users;
            return;
        }
    }
    if (First_Open()) {
        // Read before the unlock, after which another thread could change the count.
        const bool silent = State().users == 0;
        lock.unlock();
        if (silent) Tell_No_Output(false);
        return;
    }
    lock.unlock();
    Report_Open_Error();
    Tell_No_Output(true);
}

void Set_Notice_Hook(Notice_Hook hook) { The_Notice_Hook = hook; }

void Tell_Silent_Play() { Tell_No_Output(false); }

void Tell_No_Output_Now() {
    No_Output_Reason reason = No_Output_Reason::None_Found;
    {
        Sound_Guard guard(Sound_Lock());
        // A device chosen, and yet the output is closed: its open failed; none chosen while there
        // are devices: the user's choice.
        if (State().output_device != No_Output)
            reason = No_Output_Reason::Open_Failed;
        else if (Midi_IO::Output_Device_Count() > 0 || Orvel_Ini::Get_String("MIDI_Out_Port", "") == No_Output_Name)
            reason = No_Output_Reason::None_Chosen;
        // This method does not test the flag, but it sets it, so that Tell_No_Output does not give
        // the notice again later in the run.
        State().no_output_told = true;
    }
    Tell_Why(reason);
}

void Close_Output() {
    Sound_Guard guard(Sound_Lock());
    Detail::Sound_State& s = State();
    // The close that follows a silent or failed open ends here, so the count does not go below 0.
    if (s.users == 0) return;
    if (s.users >= 2) {
        --s.users;
        return;
    }
    for (int32_t c = 0; c < TMO::Channels; ++c) {
        Channel_State& channel = s.channels[c];
        // Reserved channels (-1) are passed over together with the free ones, so this loop does
        // not release a note on them.
        if (!TMO::Channel_Enabled(c) || channel.Note_Count <= 0) continue;
        // The try lies inside the loop, so that one failing channel does not keep the following
        // ones from being silenced.
        try {
            Note_Off_Channel(c);
            TMO::Reset_Channel(s.handle, c);
        } catch (const Midi_IO::NO_SUCCESS&) {
            // The close goes on.
        }
        channel.Note_Count = 0;
    }
    // Has to run before users becomes 0, because Restore_Default_Controllers sends nothing then.
    // With keep_controllers on, the values stay in the table, and the next First_Open sends those
    // that differ from the defaults.
    if (!s.keep_controllers) Restore_Default_Controllers(true);
    // The device is given up even when closing it fails, so that the next user opens it anew.
    s.users = 0;
    TMO::Close(s.handle);
}

int32_t Output_Users() {
    Sound_Guard guard(Sound_Lock());
    return State().users;
}

// ---- Options ------------------------------------------------------------------------------------

void Set_Pitch_Bend_Block(bool block) {
    Sound_Guard guard(Sound_Lock());
    // Block is the opposite of retuning being active. An open output gets the change through its
    // handle; for a closed one the flag alone is set, ready for the next open.
    if (State().users > 0) {
        TMO::Block_Bend_Retuning(State().handle, block);
    } else {
        TMO::Set_Retune_Active(!block);
    }
}

bool Pitch_Bend_Blocked() { return !TMO::Retune_Active(); }

void Set_Pitch_Bend_Always(bool always) { TMO::Set_Always_Send_Bend(always); }

bool Pitch_Bend_Always() { return TMO::Always_Send_Bend(); }

int32_t Output_Device() {
    Sound_Guard guard(Sound_Lock());
    return State().output_device;
}

void Set_Output_Device(int32_t device) {
    Sound_Guard guard(Sound_Lock());
    // An open output goes on with the handle it has; First_Open reads this number at the next
    // opening.
    State().output_device = device;
}

int32_t Current_Program() {
    Sound_Guard guard(Sound_Lock());
    return State().current_program;
}

void Set_Current_Program(int32_t program) {
    Check_Data_Byte(program);
    Sound_Guard guard(Sound_Lock());
    // Stored, not sent: Set_Channels_And_Program passes it on to the channels.
    State().current_program = program;
}

int Default_Velocity() {
    Sound_Guard guard(Sound_Lock());
    return State().default_velocity;
}

void Set_Default_Velocity(int velocity) {
    Check_Data_Byte(velocity);
    Sound_Guard guard(Sound_Lock());
    State().default_velocity = velocity;
}

bool Play_Legato() {
    Sound_Guard guard(Sound_Lock());
    return State().play_legato;
}

void Set_Play_Legato(bool on) {
    Sound_Guard guard(Sound_Lock());
    State().play_legato = on;
}

bool Play_Move_Over() {
    Sound_Guard guard(Sound_Lock());
    return State().play_move_over;
}

void Set_Play_Move_Over(bool on) {
    Sound_Guard guard(Sound_Lock());
    State().play_move_over = on;
}

bool Pc_Apply() {
    Sound_Guard guard(Sound_Lock());
    return State().pc_apply;
}

void Set_Pc_Apply(bool on) {
    Sound_Guard guard(Sound_Lock());
    State().pc_apply = on;
}

bool Use_Warning() {
    Sound_Guard guard(Sound_Lock());
    return State().use_warning;
}

void Set_Use_Warning(bool on) {
    Sound_Guard guard(Sound_Lock());
    State().use_warning = on;
}

bool Keep_Controllers() {
    Sound_Guard guard(Sound_Lock());
    return State().keep_controllers;
}

void Set_Keep_Controllers(bool keep) {
    Sound_Guard guard(Sound_Lock());
    State().keep_controllers = keep;
}

double Base_Offset() {
    Sound_Guard guard(Sound_Lock());
    return State().base_offset;
}

int32_t Last_Channel() {
    Sound_Guard guard(Sound_Lock());
    return State().last_channel;
}

void Set_Last_Channel(int32_t channel) {
    Detail::Check_Channel(channel);
    Sound_Guard guard(Sound_Lock());
    // The next advancing choice starts one channel further on: after 4 the search begins at 5,
    // after 15 at 0.
    State().last_channel = static_cast<uint8_t>(channel);
}

bool Settings_Loaded() {
    Sound_Guard guard(Sound_Lock());
    return State().settings_loaded;
}

// ---- Controllers --------------------------------------------------------------------------------

int Controller_Value(int controller) {
    Check_Controller(controller);
    Sound_Guard guard(Sound_Lock());
    return State().controller_values[controller];
}

int Default_Controller_Value(int controller) {
    Check_Controller(controller);
    Sound_Guard guard(Sound_Lock());
    return State().default_controller_values[controller];
}

void Set_Controller(int controller, int value) {
    Check_Controller(controller);
    Check_Data_Byte(value);
    Sound_Guard guard(Sound_Lock());
    Detail::Sound_State& s = State();
    // Treats the table as what the device holds, so a repeated value costs no message. A caller
    // that must send regardless uses Set_Controller_Pair.
    if (s.controller_values[controller] == value) return;
    s.controller_values[controller] = static_cast<uint8_t>(value);
    if (s.users > 0) TMO::Send_To_Enabled(s.handle, TMO::Controller_Kind, controller, value);
}

void Set_Controller_Pair(int controller_1, int value_1, int controller_2, int value_2) {
    Check_Controller(controller_1);
    Check_Controller(controller_2);
    Check_Data_Byte(value_1);
    Check_Data_Byte(value_2);
    Sound_Guard guard(Sound_Lock());
    Detail::Sound_State& s = State();
    // The four arguments have been checked by now, so a bad second value leaves the first
    // controller untouched too.
    s.controller_values[controller_1] = static_cast<uint8_t>(value_1);
    s.controller_values[controller_2] = static_cast<uint8_t>(value_2);
    if (s.users > 0) TMO::Send_Controller_Pair(s.handle, controller_1, value_1, controller_2, value_2);
}

void Reset_Controllers() {
    Sound_Guard guard(Sound_Lock());
    // False lets a failing send reach the caller, whereas the close goes on past it.
    Restore_Default_Controllers(false);
}

// ---- Base frequency -----------------------------------------------------------------------------

void Retune_Sounding_Notes() {
    Sound_Guard guard(Sound_Lock());
    // A relative note's Last_Pitch has the old offset in it, so that offset is kept for
    // Restart_Sounding_Notes to subtract. The new one must be stored before that call, because
    // Note_On adds it. Moving the base from middle C to the octave above changes the offset from 0
    // to 1: a relative note at 0.5 is released there and starts again at 1.5.
    const double old_offset = State().base_offset;
    State().base_offset =
        Scale_Math::Log2(Scale_Desktop::Base_Frequency / Tuning_Standards::Middle_C_Hertz);
    Detail::Restart_Sounding_Notes(old_offset);
}

}  // namespace Scale_Sound
