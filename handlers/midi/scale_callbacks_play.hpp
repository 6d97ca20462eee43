// The PLAY commands: PLAY plays a MIDI file in the background (".mid" added when the name has no
// extension), after writing its first track name and, for a file this program retuned, the kind
// of retuning; PLAY/SCALE and PLAY/MODE play a scale (a memory or a scale file) or a mode of the
// catalogue (a name pattern or a step list, as an equal-tempered mode of 2/1) once up and down:
// they write the sequence text "tmpclip.seq", compile it into "tmpclip.mid" and play that. Both
// files live in a directory of the run's own, made once with mkdtemp and removed at the end of
// the run. PLAY/STOP is the player's own Stop. None of these commands changes a scale.
//
// Messages: "File not found or not a MIDI file: " and the name; "MIDI out is busy, close sound
// dialog(s) first" while a window holds the shared MIDI output; "Error playing MIDI file" for
// another failure to play; "Illegal parameter" for a program number outside 1 .. 128, before
// any file is written; the dispatcher's messages for the rest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/scale_bounded.hpp"

namespace Scale_Callbacks {

void Do_Play(std::string_view P1);
void Do_Play_Scale(std::string_view P1, std::string_view P2, bool Mode);

// The sequence text that plays degrees 0 .. N of S up and down with program Program at the base
// frequency Base, one line per element ("0 exclude 8" ... "0 note (2/1) 260").
std::string Play_Scale_Sequence(const Scale_Bounded::Scale& s, int32_t program, double base);

// The run's directory of the clip files, made on first use; DISK_ERROR when it cannot be made.
const std::string& Clip_Directory();

void Register_Play_Handlers();

}  // namespace Scale_Callbacks
