// The List of Chords player's entries for the dialogs.
#include "gui/chord_play_hooks.hpp"

#include <utility>

namespace Chord_Play_Hooks {

namespace {

Hooks& Installed() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void Install(Hooks hooks) { Installed() = std::move(hooks); }

void Set_Chord(const Scale_Bounded::Scale& chord) {
    if (Installed().set_chord) Installed().set_chord(chord);
}

void Refresh_From_Spins() {
    if (Installed().refresh_from_spins) Installed().refresh_from_spins();
}

}  // namespace Chord_Play_Hooks
