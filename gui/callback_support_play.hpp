// The timed players of the windows: a short melody on a mode of the mode catalogue (the about
// box's greeting, the audition of a mode) and a scale played up and down (the scale windows and
// the scale-memory browser). Both play on the GUI thread through the shared scale-sound output,
// each note on a channel of their own that they reserve while they play; between the notes they
// let the GUI handle its pending events once and then sleep. Nothing stops them early: a melody
// or a scale always plays to its end.
//
// The players' time (the clock they read and the sleeps they take) and Play_Notes_Timed's random
// draws go through injectable routines, so that tests play at once and choose the variations.
//
// Failures: a device that cannot be opened has been reported by the scale-sound output, which
// stays closed (the players then play silently); a send that fails (MIDI_IO.NO_SUCCESS) and a
// missing free channel (SCALE_SOUND.NO_MORE_CHANNELS) end the player quietly. In every case the
// player releases the channels it reserved, restores the program it found and gives the output
// up before it returns, so that the output is not left taken.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/modes.hpp"
#include "model/scale_bounded.hpp"

namespace Callback_Support {

using Player_Time = std::chrono::nanoseconds;

// The players' time: Now on a monotonic scale, Sleep for the time given (nothing for a time not
// above zero).
class Player_Clock {
public:
    virtual ~Player_Clock() = default;
    virtual Player_Time Now() = 0;
    virtual void Sleep(Player_Time time) = 0;
};

// Makes the clock the players use; nullptr gives the real clock again.
void Set_Player_Clock(std::shared_ptr<Player_Clock> clock);
// Makes the routine that draws a number Low .. High (both included) for Play_Notes_Timed; an
// empty one gives the program-wide generator (Random_Numbers::Random_Integer) again.
void Set_Player_Draws(std::function<int32_t(int32_t low, int32_t high)> draw);

// Mode: 0 a random mode of the catalogue, -1 the given Steps (1 .. n; at most the catalogue's
// largest mode size is used), a positive number that entry of the catalogue. Period: the size in
// octaves by which each further pass is transposed. Direction: 0 ascending, 1 descending, 2 drawn.
// Random_Program (Mode 0 only): a random program 0 .. 116 for the melody. Returns when the melody
// has ended; with an empty catalogue at once, opening nothing.
void Play_Notes_Timed(int32_t mode, const Modes::Step_Array& steps, double period, int32_t direction,
                      bool random_program);

// Plays degrees 0 .. N and back down to 0 (2N + 1 notes) of the scale; each note lasts
// Play_Scale_Duration / 8 seconds for N up to 7, else Play_Scale_Duration / (N + 1). With_Base:
// every degree but 0 sounds together with the base on a second channel. An empty scale plays
// nothing.
void Play_Scale_Timed(const Scale_Bounded::Scale& scale, bool with_base);

// The setting Play_Scale_Duration (seconds); 5.0 when unset or not above zero.
double Play_Scale_Duration();

}  // namespace Callback_Support
