// The playback engine of the player: the sequencer's states (open, play, stop, close), the
// playback thread that turns the clock's time into MIDI ticks, the lead-in before and the
// lead-out after a piece, the bar, beat and time counters of the display, and the command port
// through which the user's actions reach the playback thread.
//
// States change by compare-and-swap, so a stop that races the natural end of a playback is
// either taken (Stopping, then Stop) or refused because the playback has already ended; either
// way the state comes to Stop. Seq_Wait_State waits for a state without burning the processor.
//
// The playback thread sleeps on the player's clock (play_clock.hpp) to the time of the next tick
// that has something to do (an event, a beat, a new second), at most 1 ms, and then runs every
// tick whose time has come: a late wake-up delays events but shifts none of the later ones, and
// after a skip forward the events of the skipped time go out in one burst. It applies at most one
// command per wake-up. A playback that ends, by itself or stopped, sends note-offs for the notes
// still sounding before it closes the device; a stopped one sends the configured reset as well.
//
// Threads: the GUI thread and the player's workers call Seq_Open, Seq_Play (whose reset and
// lead-in run on the caller), Seq_Stop and Seq_Close; the command port may be posted to from any
// thread; the playback thread owns Seq_State and the device while it runs.
#pragma once

#include <cstdint>
#include <string>

namespace Tembrix {

enum class Seq_Status : int {
    Free = 0,      // no file loaded
    Loading = 1,   // the file is being read and parsed
    Stop = 2,      // a file is loaded, not playing
    Stopping = 3,  // stop requested, the playback thread is finishing
    Play = 4,      // the playback thread runs (also while paused)
    Closing = 5,   // the file is being released
};

// "Free", "Loading", "Stop", "Stopping", "Play", "Closing".
const char* Seq_Status_Name(Seq_Status status);

void Seq_Init();
Seq_Status Seq_Get_State();
// Stores the state and shows its name (the main dialog's field and a line of the debug list).
void Seq_Set_State(Seq_Status status);
// Waits until the state is Status.
void Seq_Wait_State(Seq_Status status);

// Free -> Loading -> Stop: reads and checks the file ("Error opening file", "Error reading
// header" in the debug list, and the same followed by ": " and the path as the one line of the
// main dialog's text list); "MIDI Stream: Can't Open" in any state but Free.
bool Seq_Open(const std::string& path);
// Stop -> Play: opens the device ("Error opening midi device" in the debug list, and
// No_Midi_Output_Text as the one line of the main dialog's text list), prepares the playback
// (reset, lead-in) on the calling thread and starts the playback thread; "MIDI Stream: Can't
// Play" in any state but Stop.
bool Seq_Play();
inline constexpr const char* No_Midi_Output_Text =
    "No MIDI output: no MIDI device could be opened; start a software synthesizer such as "
    "timidity -iA or FluidSynth, then choose it in Setup...";
// Play -> Stopping; "MIDI Stream: Can't Stop" in any other state.
bool Seq_Stop();
// Stop -> Closing -> Free, the file released; "MIDI Stream: Can't Close" in any state but Stop.
bool Seq_Close();
const std::string& Seq_File_Name();

// Stops a playback and waits for its end, then closes the file; false (with "Funny, closed but
// not freed") when the file could not be released.
bool Player_Stop_And_Close();

// ---- The playback's parts, for the playback thread and the fuzz target ------------------------

// Every track from its start: running status 0x90, its first delta time read; the next due tick.
void Seq_Prepare_Tracks();
// The events of the current tick (Seq_Current_Tick), called when it is the next due tick: every
// track's events of that tick in track order. True when all tracks are done.
bool Seq_Dispatch_Track_Events();
// The smallest next tick of the tracks that go on (UINT64_MAX when none).
uint64_t Seq_Next_Due_Tick();

// ---- The command port -------------------------------------------------------------------------

enum Command_Id : uint32_t {
    Command_Pause = 2027,
    Command_Skip = 2028,
    Command_Resend = 2124,
    Command_Program = 2125,
    Command_Controller = 2126,
    Command_Mute = 2127,
    Command_Solo = 2128,
    Command_Unmute_All = 2129,
    Command_Tempo = 2134,
};

// Queues a command for the playback thread; dropped when no playback runs.
void Player_Post_Command(uint32_t message, uint32_t wparam, uint32_t lparam);
// Toggles pause; resuming moves the clock back to the time of the current tick.
void Player_Post_Pause();
// Moves the clock Milliseconds forward from the current tick's time.
void Player_Post_Skip(uint32_t milliseconds);
void Player_Post_Resend();
void Player_Post_Program(int channel, int program);
void Player_Post_Controller(int channel, int number, int value);
void Player_Post_Mute(int channel, int kind);
void Player_Post_Solo(int channel);
void Player_Post_Unmute_All();
void Player_Post_Tempo(int bpm);

}  // namespace Tembrix
