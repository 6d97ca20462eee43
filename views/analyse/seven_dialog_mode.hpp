// The chromatic clavier's mode: which keys are active (Is_Active, declared with the layout),
// taken from the mode selected in the Modes window (Load_Mode) or made from the clavier's chord
// (Mode_From_Chord, Toggle_Mode), applied to the current scale with the MODE command
// (Apply_Mode), and used to lay the keyboard out with the mode's tones on the white keys
// (Mode_To_Layout). Tonic, Mode_Count (-1: no mode; 0: a mode of its tonic only) and the layout
// steps are declared with the layout. Degrees are reduced into one period (0 .. N - 1 for the N
// notes of the current scale); without notes no mode is set. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "views/analyse/seven_dialog_callbacks.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

// The mode's degrees after the tonic, Mode_Degrees[0 .. Mode_Count - 1] (Apply_Mode leaves its
// steps there instead).
inline std::vector<int32_t> Mode_Degrees;

// Moves Key to the nearest active key, the lower one on a tie; unchanged when it is active or no
// key is.
void Nearest_Active_Key(int32_t& Key);
// The mode's tones on the white keys: Layout_Steps from the mode, then no mode. Nothing without
// a mode of at least one step. The caller lays the keyboard out again.
void Mode_To_Layout();

namespace Utils {
// The Modes window's selected mode (its steps from its first degree, and its complement toggle).
void Load_Mode();
// Whether Key is playable under the mode (Callbacks::Is_Active).
bool Is_Active(int32_t Key);
// The chord made the mode: its first key the tonic, the others its degrees.
void Mode_From_Chord();
// Clears the clavier's mode, or sets it from the chord, or (empty chord, a mode selected) loads
// the Modes window's. The caller lays the keyboard out again.
void Toggle_Mode();
// Runs "mode " with the mode's steps from its tonic; With_Frequency first "set frequency %K" and
// "set offset %K" for the chord's first key K. Nothing without a mode.
void Apply_Mode(bool With_Frequency);
}  // namespace Utils

}  // namespace Seven_Dialog_Pkg::Callbacks
