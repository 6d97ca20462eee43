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
//
// The other way round, the player hands its chord on through entries that other windows install:
//  - the clavier's Set_Chord_Pitches (it approximates the chord on the current scale); nothing
//    while no clavier installed it;
//  - the receivers of a chosen row (the dialogs that take a chord by its name or its text): each
//    answers whether it took the chord; a row nobody took goes to the clipboard.
#pragma once

#include <functional>
#include <string>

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

// The clavier's entry (empty function: none), and the call that reaches it.
void Install_Clavier(std::function<void(const Scale_Bounded::Scale& chord)> set_chord_pitches);
void Set_Chord_Pitches(const Scale_Bounded::Scale& chord);

// A receiver of a chosen row: Search_Name is the catalogue name to look up, Chord_Text the chord
// as text ("4:5:6"); true when it took the chord (a window takes it only while it is open).
// Each window adds its receiver under its own name when it registers; adding a name again
// replaces that window's receiver.
using Chord_Receiver = std::function<bool(const std::string& search_name, const std::string& chord_text)>;
void Add_Receiver(const std::string& window, Chord_Receiver receiver);
void Clear_Receivers();
// Offers the chord to every receiver; true when one took it.
bool Offer_Chord(const std::string& search_name, const std::string& chord_text);

}  // namespace Chord_Play_Hooks
