// The sound settings window's own state, free of widgets: the history of the programs used (a
// bounded ring walked by the two arrow buttons) and the try tone that its "Try" button sounds on
// the shared output of Scale_Sound. Both live for the whole run, through any number of openings
// of the window. GUI thread only.
//
// The ring keeps an anchor on the most recently recorded program; going Forward from it meets
// the programs used before, newest first. A full ring records nothing until it is cleared.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/errors.hpp"

namespace Sound_Dialog_Pkg::Callbacks {

namespace Program_Ring {

ORVEL_ERROR(OVERFLOW, "SOUND_DIALOG_PKG.CALLBACKS.PROGRAM_RING.OVERFLOW");
ORVEL_ERROR(ROTATE_ERROR, "SOUND_DIALOG_PKG.CALLBACKS.PROGRAM_RING.ROTATE_ERROR");

enum class Direction { Forward, Backward };

// Positions are 1-based; Position and Anchor are 0 while the ring is empty.
class Ring {
public:
    // A capacity below 1 is taken as the default 128.
    explicit Ring(int capacity = 128);
    int Capacity() const { return capacity_; }
    int Length() const { return static_cast<int>(items_.size()); }
    int Position() const { return position_; }
    int Anchor() const { return anchor_; }
    // OVERFLOW when full.
    void Insert(int item);
    // ROTATE_ERROR when empty.
    void Rotate(Direction direction);
    // The item at the position (ROTATE_ERROR when empty).
    int Current() const;
    void Clear();
    // The items in ring order, from position 1.
    std::vector<int> Items() const { return items_; }

    // A program change applied while recording: below capacity the position goes to the anchor,
    // a program that differs from it is inserted there (the anchor on it), then one step
    // Backward, so that the next walk Forward meets the anchor first.
    void Record(int program);
    // An arrow button with the program shown now (Shown): one rotation, a second when it meets
    // the shown program; returns the program reached.
    int Step(Direction direction, int shown);

private:
    int capacity_;
    std::vector<int> items_;
    int position_ = 0;
    int anchor_ = 0;
};

}  // namespace Program_Ring

// The run's history, made with the setting MIDI_Prog_Hist_Size on first use.
Program_Ring::Ring& History();
// Forgets the history (tests; the next History reads the capacity again).
void Reset_History();

// The try tone. Start applies the program (the caller's routine), opens the shared output when
// no window holds it (and then holds it until Close), plays the next of the two try pitches on
// the next free channel with the default velocity; no free channel leaves nothing sounding.
struct Try_Tone_State {
    bool Output_Held = false;
    bool Try_Sounding = false;
    int32_t Try_Channel = 0;
    int Try_Toggle = 0;
    double Try_Pitch_1 = 0.0;  // octaves relative to the base frequency
    double Try_Pitch_2 = 1.0;
};
Try_Tone_State& Try_Tone();
// Reads the try pitches (MIDI_Try_Pitch_1 and _2, in cents) and starts at the first pitch.
void Init_Try_Pitches();
void Try_Start(const std::function<void()>& apply_program);
// The button's events in the play modes of Scale_Sound.
void Try_Pressed(const std::function<void()>& apply_program);
void Try_Released();
void Try_Activate(const std::function<void()>& apply_program);
// The window closes: the tone stopped and the held output released.
void Try_Close();

}  // namespace Sound_Dialog_Pkg::Callbacks
