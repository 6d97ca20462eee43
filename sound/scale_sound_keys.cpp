// Scale_Sound's notes of a window's own keys.
#include "sound/scale_sound_keys.hpp"

#include "sound/scale_sound_private.hpp"

namespace Scale_Sound {

namespace TMO = Tuned_Midi_Output;
using Detail::State;
using Midi_IO::Sound_Guard;
using Midi_IO::Sound_Lock;

// The note is not entered in Note_Count, and Close_Output and Stop_All_Notes pass over reserved
// channels, so the caller must keep the returned key and release it with Note_Off_Key.
int32_t Note_On_Frequency(int32_t channel, double frequency, int velocity) {
    Sound_Guard guard(Sound_Lock());
    Detail::Check_Channel(channel);
    if (State().users == 0) return -1;
    return TMO::Note_On_Frequency(State().handle, channel, frequency, 0.0, velocity);
}

void Note_Off_Key(int32_t channel, int32_t key) {
    Sound_Guard guard(Sound_Lock());
    Detail::Check_Channel(channel);
    // A -1 from Note_On_Frequency can be handed in unchecked; the range test drops it.
    if (State().users == 0 || key < 0 || key > 127) return;
    TMO::Note_Off_Key(State().handle, channel, key, 0);
}

void Program_Change_Channel(int32_t channel, int32_t program) {
    Sound_Guard guard(Sound_Lock());
    Detail::Check_Channel(channel);
    if (State().users == 0) return;
    TMO::Program_Change_Channel(State().handle, channel, program);
}

}  // namespace Scale_Sound
