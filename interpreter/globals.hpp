// The program-wide change flags. The dispatcher raises them before a command's handler runs (as
// the command's pre-action says) and lowers some of them when the command fails; handlers raise
// them too (CHANGE_DIR raises Directory_Changed). After each command the front end's refresh
// reads them, brings the open windows up to date and clears them. GUI thread only.
#pragma once

namespace Globals {

inline bool Scale_Changed = false;      // the current scale changed
inline bool Mapping_Changed = false;    // the keyboard mapping changed
inline bool Frequency_Changed = false;  // the base or reference frequency changed
inline bool Channels_Changed = false;   // the excluded MIDI channels changed
inline bool Directory_Changed = false;  // the current directory changed
inline bool Notation_Changed = false;   // how pitches are shown changed (notation, units ...)

// Lowers all six flags.
void Clear_Change_Flags() noexcept;

}  // namespace Globals
