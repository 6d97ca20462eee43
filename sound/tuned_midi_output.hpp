// Tuned MIDI output: pitches of any tuning as MIDI channel messages on one open output device.
// A pitch is a real number of octaves from middle C (261.6255653005986 Hz, key 60). It sounds
// either as the nearest key with a 14-bit pitch bend on its channel (one retuned pitch per
// channel at a time; Scale_Sound chooses the channels), or, for the relay's MTS method, as a
// real-time single-note tuning message that retunes one of 128 keys followed by a note-on of that
// key (many pitches on one channel).
//
// The module keeps per channel whether it may be used, the last program and bend sent (an
// unchanged value is not sent again), the relay's external bend and the retuning part of the last
// bend, and the pool of keys that sounding MTS notes hold. The pitch-bend resolution R (bend steps
// per semitone) is fixed by Start_Up from the setting MIDI_Pb_Resolution; the bends 0 .. 16383
// then cover 8192 / R semitones either side of 8192. No message sets an instrument's bend range.
//
// Every operation holds the sound lock (Midi_IO::Sound_Lock) for its whole run, so the bend and
// the note-on of one note are never parted by another thread's messages and the caches match
// what was sent. Channels are 0 .. 15 (CONSTRAINT_ERROR outside); the note operations do not
// look at Enabled, the caller chooses the channel. A failing send passes MIDI_IO.NO_SUCCESS on;
// the state changed before it stays (a bend not sent is not cached).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "sound/midi_io.hpp"

namespace Tuned_Midi_Output {

using Midi_IO::Output_Handle;

constexpr int32_t Void = INT32_MIN;  // no program or bend sent yet
constexpr int32_t Channels = 16;
constexpr int32_t Bend_Centre = 8192;

// Status kinds; the status byte is the kind plus the channel.
constexpr int Note_Off_Kind = 128;
constexpr int Note_On_Kind = 144;
constexpr int Controller_Kind = 176;
constexpr int Program_Kind = 192;
constexpr int Bend_Kind = 224;

struct Channel_Tables {
    std::array<bool, Channels> Enabled{};
    std::array<int32_t, Channels> Program;
    std::array<int32_t, Channels> External_Bend{};
    std::array<int32_t, Channels> Last_Bend;
    std::array<int32_t, Channels> Retune_Bend{};
    std::array<bool, 128> Mts_Key_Used{};
    bool Retune_Active = true;
    bool Always_Send_Bend = false;

    Channel_Tables() {
        Program.fill(Void);
        Last_Bend.fill(Void);
    }
};

// The nearest key of a pitch and its neighbour on the other side.
struct Key_Choice {
    int32_t key;              // 0 .. 127, or -1 outside
    int32_t alternative_key;  // -1 when key is -1 or the neighbour is above 127
    int32_t bend;             // the remainder from key, in bend steps
    int32_t alternative_bend; // the remainder from the alternative key
};

// Fixes R from the setting MIDI_Pb_Resolution and returns the state to that of the start of the
// run (every channel disabled, caches void, no MTS key used, retuning on).
void Start_Up();
double Resolution();
// A copy of the state.
Channel_Tables Tables();

Output_Handle Open(int32_t device);
void Close(Output_Handle& handle);

bool Channel_Enabled(int32_t channel);
// The excluded-channel list that Set_Excluded_Channels applies: MIDI channel numbers 1 .. 16
// between blanks, commas and semicolons (the SET EXCLUDE list); other tokens are skipped. It is
// kept here so that the MIDI input thread never reads the command state.
void Set_Excluded_List(std::string_view list);
// The channels 0 .. 15 that a list names.
std::array<bool, Channels> Listed_Channels(std::string_view list);
// Enables every channel, then disables those of the excluded list.
void Set_Excluded_Channels();

// Note-ons carry the retuning bend (false while pitch-bend output is blocked).
bool Retune_Active();
void Set_Retune_Active(bool active);
// Every note-on sends its bend, changed or not.
bool Always_Send_Bend();
void Set_Always_Send_Bend(bool always);

void Send_To_Enabled(const Output_Handle& handle, int kind, int data_1, int data_2);
void All_Sound_Off(const Output_Handle& handle);
void Send_Controller_Pair(const Output_Handle& handle, int controller_1, int value_1, int controller_2, int value_2);
void Program_Change_Channel(const Output_Handle& handle, int32_t channel, int32_t program);
void Program_Change_All(const Output_Handle& handle, int32_t program);
// Forgets the program sent on every channel, so that the next program change is sent to all of
// them (a bank select takes effect only with the program change after it).
void Void_Program_Cache();

Key_Choice Nearest_Key(double pitch);
// The retuned note-on: the bend (when it changed) and then the note-on of the nearest key.
// Returns the key, or -1 and sends nothing when it lies outside 0 .. 127.
int32_t Note_On_Pitch(const Output_Handle& handle, int32_t channel, double pitch, int velocity);
// Note_On_Pitch of log2 (frequency / 261.6255653005986) + offset; ARGUMENT_ERROR for a
// frequency of 0 or less.
int32_t Note_On_Frequency(const Output_Handle& handle, int32_t channel, double frequency, double offset,
                          int velocity);
// As Note_On_Pitch on the alternative key with its bend; -1 when there is none.
int32_t Note_On_Pitch_Near_Key(const Output_Handle& handle, int32_t channel, double pitch, int velocity);
// A plain note-on of a key (nothing outside 0 .. 127); it sounds with the channel's bend.
void Note_On_Key(const Output_Handle& handle, int32_t channel, int32_t key, int velocity);
void Note_Off_Pitch(const Output_Handle& handle, int32_t channel, double pitch, int velocity);
void Note_Off_Key(const Output_Handle& handle, int32_t channel, int32_t key, int velocity);
// All sound off on the channel, enabled or not; the bend cache void, the external bend 0.
void Reset_Channel(const Output_Handle& handle, int32_t channel);
void Set_Channel_Bend(const Output_Handle& handle, int32_t channel, int32_t external_bend, bool sounding);
void Block_Bend_Retuning(const Output_Handle& handle, bool block);
void Send_Pitch_Bend(const Output_Handle& handle, int32_t channel, int32_t value);

void Clear_Mts_Keys();
// The tuning message of the lowest free key, then its note-on; -1 and nothing sent when the
// pitch cannot be encoded or every key is in use.
int32_t Mts_Note_On(const Output_Handle& handle, int32_t channel, double pitch, int velocity);
void Mts_Note_Off(const Output_Handle& handle, int32_t channel, int32_t key, int velocity);

}  // namespace Tuned_Midi_Output
