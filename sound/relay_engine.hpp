// The real-time MIDI relay: every message from a MIDI input device goes on to the shared MIDI
// output of Scale_Sound, each note retuned to the pitch its key plays (Relay key tables), by one
// of three methods: MIDI Tuning Standard single-note retuning on one channel, pitch bend on the
// next free channel (round robin), or pitch bend on the note's own input channel (No_Swapping).
// Velocity curves, thru options, controller, program-change and bend handling complete it;
// messages may trigger command lines (Relay command actions).
//
// Midi_In_Callback runs on the MIDI input thread and holds the sound lock for one message; it
// touches nothing of the GUI: clavier key events go through the clavier's queue, the refresh
// after a program change and the error notice are posted to the main loop (at most one notice
// pending). Start, Stop and every change of Relay_State run on the GUI thread under the sound
// lock (State_Guard). When relaying stops every note it started has had its note-off.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "sound/midi_io.hpp"

namespace Relay_Dialog_Pkg::Callbacks {

enum Velocity_Curve_Kind : int32_t { Heavy = 0, Normal = 1, Light = 2, Fixed = 3 };

struct Relay_State_Record {
    int32_t In_Device = -1;
    int32_t In_Channel = 0;  // 0 .. 15
    bool Omni = false;
    bool Excluded_Thru = true;
    bool Accept_Prog_Change = true;
    bool Accept_Controllers = true;
    bool Accept_Bends = true;
    bool Accept_Scale_Change = true;
    bool Accept_Map_Change = true;
    bool Auto_Mapping = false;
    bool Multi_Mapping = false;
    bool Multi_Octave = false;
    bool Mts_Tuning = false;
    bool No_Swapping = false;
    bool Preempt = false;
    bool Poly_After_To_Bend = false;
    int32_t Poly_Bend_Coef = 128;
    bool Local_Control = false;
    int32_t Velocity_Curve = Normal;
    bool Thru_All = false;
};

// The state, to be read or changed only while holding the sound lock.
Relay_State_Record& Relay_State();
// Relaying is on (readable from any thread).
bool Running();

// The state back to the start of a run (stopped, defaults, engine tables cleared).
void Start_Up();
// The relay settings of "orvel.ini" into the state; the input device by its name.
void Read_Relay_Settings();
// The state into the settings (MIDI_Multi_Octave and MIDI_Poly_Bend_Coef are not written).
void Save_Relay_Settings();

// The relay button: starts relaying when stopped, stops it when running.
void Start_Stop_Relay();
// The input device's callback (any thread). A message that does not begin with a status byte,
// or whose data bytes are not below 128, is passed over.
void Midi_In_Callback(uint32_t message, uint32_t time_ms);
// The All Notes Off button.
void All_Notes_Off();
// GUI thread: stops relaying after an error on the input thread.
void Stop_After_Input_Error();

// The velocity that a curve makes of an incoming velocity 1 .. 127.
int Curve_Velocity(int32_t curve, int velocity);

// The MTS key sounding for (row, key), -1 for none; the output channel of (channel, key).
int32_t Mts_Key(int32_t row, int32_t key);
int32_t Out_Channel(int32_t channel, int32_t key);

}  // namespace Relay_Dialog_Pkg::Callbacks
