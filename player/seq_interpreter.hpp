// The event interpreter of the player: it reads one event of one track (seq_file.hpp), sends what
// it means to the MIDI device (midi_dev.hpp), keeps the sequencer's channel state Seq_State and
// tells the display through the state operations (playback_state.hpp). It also holds the channel
// operations that the user's commands apply during a playback (mute, solo, program, controller,
// tempo, re-send), and the tempo map from ticks to microseconds.
//
// Tempo is kept as the file gives it, in microseconds per quarter note (the display shows whole
// beats per minute), and a tick's time is computed from the tick of the last tempo change, so it
// is exact to the microsecond and does not drift. A tempo of 0 and a time signature whose
// denominator is 2^16 or more are ignored. An event that passes the end of its chunk, or a
// variable-length quantity of more than four bytes, ends its track before anything of it is sent
// (one line of the debug list); the other tracks play on.
//
// Only the playback thread calls these (the fuzz target: one thread); Seq_State needs no lock.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tembrix {

// ---- The tempo map ----------------------------------------------------------------------------

// Starts the map for a playback: tick 0 at time 0, the header's division, 500000 us a quarter.
void Seq_Start_Timing(uint16_t division);
// The tick that the engine is at; a tempo change applies from it on.
uint64_t Seq_Current_Tick();
void Seq_Set_Current_Tick(uint64_t tick);
// The time in microseconds at which Tick falls due (Tick not before the last tempo change);
// INT64_MAX when it lies beyond.
int64_t Seq_Tick_Time(uint64_t tick);
// The first tick from the current one on whose time is later than Time.
uint64_t Seq_First_Tick_After(int64_t time);

// Microseconds per quarter note from the current tick on (Us > 0), shown as whole BPM.
void Seq_Set_Tempo_Us(uint32_t us);
// The same from beats per minute (the user's tempo command); 0 is ignored.
void Seq_Set_Tempo(uint16_t bpm);
// Whole beats per minute of a tempo in microseconds per quarter, at most 65535.
uint16_t Seq_Bpm_Of(uint32_t us);

// Notes of drum channels other than channel 10 are played on channel 10 (taken at the start of a
// playback from the device configuration).
void Seq_Set_Drum_Remap(bool on);

// ---- Events -----------------------------------------------------------------------------------

// Reads and performs the next event of Track; false ends the whole playback (an unknown system
// event, "Unknown System Event"). An event that does not lie whole inside its chunk ends the track.
bool Seq_Dispatch_Event(size_t track);
// Ends Track because its data ran out or is malformed at its position.
void Seq_End_Broken_Track(size_t track);

// The channel on which a note of Channel is played (channel 10 for a remapped drum channel).
int Seq_Note_Channel(int channel);

// ---- Channel operations (also the user's commands) ---------------------------------------------

// Sends the controller (Value Not_Set: its default; volume not at all while the channel is muted)
// and shows Value.
void Seq_Controller(int channel, uint8_t number, uint8_t value);
// Sends the program (Not_Set as 0) and shows it.
void Seq_Program(int channel, uint8_t program);
// Kind 0 mutes, 1 unmutes, 2 toggles, any other keeps the flag; then the volume goes out at once:
// 0 when muted, else the file's last volume of the channel (127 when none).
void Seq_Mute_Channel(int channel, int kind);
void Seq_Solo_Channel(int channel);
void Seq_Unmute_All();
// Bank select, program and tempo as the file last set them, for every channel.
void Seq_Resend_Channel_State();

}  // namespace Tembrix
