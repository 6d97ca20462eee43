// Where the windows of the dialogs' layer feed the List of Chords player a chord without a
// command. The player is a view, which dialogs/ cannot include: it installs its two entries here
// when it is built, and until then (or after Install with empty functions) both calls do nothing.
//
//  - Set_Chord: the player takes the scale's degrees 1 to its count as its chord, shows it and,
//    while it sounds a chord, plays the new one (the Morph window's live preview);
//  - Refresh_From_Spins: the player rebuilds its chord from its own chord-tone fields, shows it
//    and, while sounding, plays it anew (a window that stops feeding it).
//
// Neither changes the current scale nor the scale memories. GUI thread only.
#pragma once

#include <functional>

#include "model/scale_bounded.hpp"

namespace Chord_Play_Hooks {

struct Hooks {
    std::function<void(const Scale_Bounded::Scale& chord)> set_chord;
    std::function<void()> refresh_from_spins;
};

// Makes these the player's entries (empty functions: none).
void Install(Hooks hooks);
// The installed entries; nothing when none is installed.
void Set_Chord(const Scale_Bounded::Scale& chord);
void Refresh_From_Spins();

}  // namespace Chord_Play_Hooks
