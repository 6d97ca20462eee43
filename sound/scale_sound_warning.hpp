// The switch of the warning that the MIDI output is shared by several windows (Use_Warning of
// scale_sound.hpp), set by the options window at once; it is written to the setting
// MIDI_Use_Warning when that window closes.
#pragma once

namespace Scale_Sound {

void Set_Use_Warning(bool on);

}  // namespace Scale_Sound
