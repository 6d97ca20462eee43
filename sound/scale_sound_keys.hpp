// Scale_Sound for a window that sounds its own notes on a channel it reserved (the test tones of
// the "Base Frequency" window): a frequency as the nearest key with its bend, the key it used
// released again, and a program change of that one channel. Each does nothing (and the note-on
// gives -1) while the shared output is closed; a failing send passes MIDI_IO.NO_SUCCESS on;
// CONSTRAINT_ERROR for a channel outside 0 .. 15. The sound lock is held throughout.
#pragma once

#include <cstdint>

namespace Scale_Sound {

// Tuned_Midi_Output::Note_On_Frequency without an offset: the key sounded, or -1 and nothing sent
// when it lies outside 0 .. 127. No octave doubling.
int32_t Note_On_Frequency(int32_t channel, double frequency, int velocity);
// The note-off of the key, velocity 0; nothing for a key outside 0 .. 127.
void Note_Off_Key(int32_t channel, int32_t key);
// The program change of the channel (sent only when it differs from the program sent last).
void Program_Change_Channel(int32_t channel, int32_t program);

}  // namespace Scale_Sound
