// Scale sound: the road by which every window plays pitches on the one shared MIDI output. It
// counts the output's users (the first opens the device, the last closes it, a second is warned
// that the channels are shared), loads the MIDI settings once per run and holds the sound state
// that the sound settings window edits (device, program, velocity, play mode, octave doubling, the
// pitch-bend options, the controllers 0 .. 95). Per channel it keeps how many notes sound and the
// pitch started last, so that each pitch gets its own channel and bend; free channels are chosen
// round robin and a window may reserve one. Relative pitches get the base-frequency offset
// (log2 of the base frequency over middle C), and the sounding notes are retuned when it
// changes. It also offers the relay's note entries: a fixed channel with a key table per
// incoming key, and the next free channel with take-over of a busy one.
//
// Pitches are octaves from middle C. Channels are 0 .. 15 and controllers 0 .. 95
// (CONSTRAINT_ERROR outside). Operations that sound or silence notes do nothing while the output
// is closed (Output_Users 0; with no output device it stays closed and the windows play
// silently). A failing send passes MIDI_IO.NO_SUCCESS on, the bookkeeping done before it kept;
// NO_MORE_CHANNELS when no channel is free.
//
// Every operation holds the sound lock for its whole run, except that Open_Output releases it
// while it shows its warning or error box (Message_Box_Hooks); a box is never shown while the
// calling thread holds the lock (it then takes its default answer). Open_Output, Close_Output,
// Load_Settings, Retune_Sounding_Notes and the setters of the settings run on the GUI thread; the
// player threads and the MIDI input thread use the note operations and the accessors.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/errors.hpp"

namespace Scale_Sound {

ORVEL_ERROR(NO_MORE_CHANNELS, "SCALE_SOUND.NO_MORE_CHANNELS");

// Output_Device: no output; -1 is the system's default device, 0 .. n - 1 the devices.
constexpr int32_t No_Output = -10;
// The MIDI_Out_Port text that means no output.
constexpr std::string_view No_Output_Name = "(No MIDI output)";
constexpr int32_t Controllers = 96;

struct Channel_State {
    // -1 reserved by a window (never chosen as free; may sound), 0 free, n notes sounding.
    int32_t Note_Count = 0;
    // The pitch of the last note started, with the base offset added to a relative pitch.
    double Last_Pitch = 0.0;
    bool Absolute = false;
    // The relay's fixed-channel notes: per incoming key the output key sounding for it, or -1.
    std::array<int32_t, 128> Key_Table;

    Channel_State() { Key_Table.fill(-1); }
};

struct Relay_Choice {
    int32_t channel;  // -1 when no channel is enabled (nothing sounded)
    bool taken_over;  // a busy channel was silenced for the note
};

// ---- Start-up -----------------------------------------------------------------------------------

// The state of the start of a run (output closed, settings not loaded, the default controller
// values), the settings MIDI_Use_Warning and MIDI_Pc_Apply, and Tuned_Midi_Output's start-up.
// Touches no device.
void Start_Up();
// Current_Program := the setting MIDI_Program when it lies in 0 .. 127.
void Read_Program_Setting();
// At the end of the run: the output closes as after its last user.
void Finalize();
// Once per run: reads the MIDI settings and chooses the output device by the name
// MIDI_Out_Port, else by the number MIDI_Out_Device.
void Load_Settings();

// ---- The shared output --------------------------------------------------------------------------

// The first user's open, when it leaves the output closed (no MIDI device, none chosen, or the
// chosen one does not open; the last also shows the error box), tells the notice hook once a run
// why nothing sounds: a line that begins "No MIDI output: ".
void Open_Output();
void Close_Output();
// Where that line goes: the front end's status line. Installed at start-up; none: it is dropped.
using Notice_Hook = void (*)(std::string_view text);
void Set_Notice_Hook(Notice_Hook hook);
// A player that plays silently because no output device is chosen or found (a MIDI file played
// without a device) tells the notice hook why, once a run, as the first open does.
void Tell_Silent_Play();
// A start that the user asked for and that cannot be made without the output (Start Relaying)
// tells the notice hook why, every time, in the same words.
void Tell_No_Output_Now();
int32_t Output_Users();

// ---- Notes --------------------------------------------------------------------------------------

void Note_On(int32_t channel, double pitch, int velocity, bool absolute);
// Note_On of a relative pitch with the default velocity.
void Play_Pitch(int32_t channel, double pitch);
// Releases the last note started on the channel.
void Note_Off_Channel(int32_t channel);
// As Note_Off_Channel for the given relative pitch.
void Note_Off_Pitch(int32_t channel, double pitch);
void Change_Channel_Pitch(int32_t channel, double pitch);
void Stop_All_Notes();
// Base offset from the base frequency, then the sounding notes restarted at it.
void Retune_Sounding_Notes();

// ---- Channels -----------------------------------------------------------------------------------

// A free enabled channel, round robin from the last choice (moved one step first when advance).
int32_t Next_Free_Channel(bool advance);
// Note_Count := -1 (reserve) or 0; works whether the output is open or not.
void Reserve_Channel(int32_t channel, bool reserve);
// The notes sounding on the channel; 0 when reserved, free or closed.
int32_t Channel_Note_Count(int32_t channel);
// The enabled channels, counted when the first user opened the output.
int32_t Enabled_Channel_Count();
// Releases the listed channels that hold notes, then excludes them.
void Set_Excluded_Channels(std::string_view list);
// Applies the excluded channels and sends the program where it changed; restart: the sounding
// notes start again with it.
void Set_Channels_And_Program(bool restart);
// After a bank select: every channel's cached program forgotten, then Set_Channels_And_Program,
// so the program change that makes the bank take effect reaches every enabled channel.
void Resend_Program(bool restart);
Channel_State Channel(int32_t channel);

// ---- Options ------------------------------------------------------------------------------------

void Set_Octave_Doubling(bool on);
bool Octave_Doubling();
void Set_Pitch_Bend_Block(bool block);
bool Pitch_Bend_Blocked();
void Set_Pitch_Bend_Always(bool always);
bool Pitch_Bend_Always();
// The relay's incoming bend on every enabled channel; sounding channels follow at once.
void Set_External_Bend(int32_t steps);

int32_t Output_Device();
void Set_Output_Device(int32_t device);
int32_t Current_Program();
void Set_Current_Program(int32_t program);
int Default_Velocity();
void Set_Default_Velocity(int velocity);
bool Play_Legato();
void Set_Play_Legato(bool on);
bool Play_Move_Over();
void Set_Play_Move_Over(bool on);
bool Pc_Apply();
void Set_Pc_Apply(bool on);
bool Use_Warning();
bool Keep_Controllers();
void Set_Keep_Controllers(bool keep);
double Base_Offset();
int32_t Last_Channel();
void Set_Last_Channel(int32_t channel);
bool Settings_Loaded();

// ---- Controllers --------------------------------------------------------------------------------

int Controller_Value(int controller);
int Default_Controller_Value(int controller);
// Stores a changed value and sends it on every enabled channel while the output is open.
void Set_Controller(int controller, int value);
// Stores both and sends both, changed or not (bank select: controllers 0 and 32).
void Set_Controller_Pair(int controller_1, int value_1, int controller_2, int value_2);
void Reset_Controllers();

// ---- The relay's notes --------------------------------------------------------------------------

// On the incoming channel: preempt releases the channel's notes first; a pitch whose nearest key
// a neighbouring incoming key already holds goes to the alternative key. With octave doubling
// the key 12 above sounds too, without a bend of its own.
void Relay_Note_On_Fixed(int32_t channel, int32_t key, double pitch, int velocity, bool preempt, bool absolute);
// On the next free channel; when none is free the channel chosen by the previous call is
// silenced and taken over.
Relay_Choice Relay_Note_On_Next(double pitch, int velocity, bool absolute);
// Releases what Relay_Note_On_Fixed started for the incoming key (and its double).
void Relay_Note_Off(int32_t channel, int32_t key);

}  // namespace Scale_Sound
