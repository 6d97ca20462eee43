// The List of Chords player's entries for the dialogs.
#include "gui/chord_play_hooks.hpp"

#include <string>
#include <utility>
#include <vector>

namespace Chord_Play_Hooks {

namespace {

Hooks& Installed() {
    static Hooks hooks;
    return hooks;
}

std::function<void(const Scale_Bounded::Scale&)>& Clavier() {
    static std::function<void(const Scale_Bounded::Scale&)> entry;
    return entry;
}

std::vector<std::pair<std::string, Chord_Receiver>>& Receivers() {
    static std::vector<std::pair<std::string, Chord_Receiver>> receivers;
    return receivers;
}

}  // namespace

void Install(Hooks hooks) { Installed() = std::move(hooks); }

void Set_Chord(const Scale_Bounded::Scale& chord) {
    if (Installed().set_chord) Installed().set_chord(chord);
}

void Refresh_From_Spins() {
    if (Installed().refresh_from_spins) Installed().refresh_from_spins();
}

void Install_Clavier(std::function<void(const Scale_Bounded::Scale& chord)> set_chord_pitches) {
    Clavier() = std::move(set_chord_pitches);
}

void Set_Chord_Pitches(const Scale_Bounded::Scale& chord) {
    if (Clavier()) Clavier()(chord);
}

void Add_Receiver(const std::string& window, Chord_Receiver receiver) {
    for (auto& [name, entry] : Receivers())
        if (name == window) {
            entry = std::move(receiver);
            return;
        }
    Receivers().emplace_back(window, std::move(receiver));
}

void Clear_Receivers() { Receivers().clear(); }

bool Offer_Chord(const std::string& search_name, const std::string& chord_text) {
    bool taken = false;
    for (const auto& [name, receiver] : Receivers())
        if (receiver && receiver(search_name, chord_text)) taken = true;
    return taken;
}

}  // namespace Chord_Play_Hooks
