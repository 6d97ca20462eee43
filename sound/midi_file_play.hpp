// The MIDI file player: plays one Standard MIDI File in the background on an output device of its
// own (the device of the sound settings), and stops it. Play reads the whole file first (every
// track, merged by time; the tempo map from the tempo events of all tracks), so a file that
// cannot be read fails before anything plays; then a thread sends the channel and system-
// exclusive events at their times. There is one playing slot: a new Play stops the file that
// plays. Stop ends the thread, releases every note that it started and closes its output; it is
// harmless when nothing plays. The program's end stops a playing file the same way.
//
// Time goes through one injectable clock (Set_Clock), so tests can run the timeline at once.
// With the sound settings at "no MIDI output" the file plays silently (the timeline runs, nothing
// is sent), as the windows play silently then.
//
// Raises: Persist_Exceptions::OPEN_ERROR from Play when the file is missing or is not a MIDI file
// that can be read (nothing plays then); PLAY_ERROR when a window holds the shared MIDI output
// (Scale_Sound::Output_Users above 0) or the output device cannot be opened. Play, Stop and
// Is_Playing are called from the GUI thread; the clock is called from the player's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/errors.hpp"

namespace Midi_File_Play {

ORVEL_ERROR(PLAY_ERROR, "MIDI_FILE_PLAY.PLAY_ERROR");

// The player's time: Now in seconds on a monotonic scale, and Sleep for at most the time given.
// The player sleeps in slices of at most Sleep_Slice seconds and looks for a stop after each.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
    virtual void Sleep(double seconds) = 0;
};
constexpr double Sleep_Slice = 0.01;

// Makes the clock every later Play uses; nullptr gives the real clock again.
void Set_Clock(std::shared_ptr<Clock> clock);

void Play(const std::string& file_name);
void Stop();
// True from a successful Play until the file has ended or Stop has returned.
bool Is_Playing();

// One event of a file on the player's timeline: its time in seconds from the start and its
// bytes (a channel message, or a system-exclusive message beginning with F0).
struct Timed_Event {
    double Time = 0.0;
    std::vector<uint8_t> Bytes;
};
// The events of the MIDI file, in the order they are played: tracks merged by time (at equal
// times the earlier track first, and a track's own order kept), ticks turned into seconds by the
// tempo map (500000 microseconds per quarter note until the first tempo event). Meta events are
// left out. OPEN_ERROR as Play.
std::vector<Timed_Event> Read_Timeline(const std::string& file_name);

}  // namespace Midi_File_Play
