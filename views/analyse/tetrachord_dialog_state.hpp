// What the tetrachord window's construction and its handlers share (inside the views only).
#pragma once

#include "gui/hist_combo.hpp"
#include "views/analyse/tetrachord_dialog.hpp"

namespace Tetrachord_Dialog_Pkg::Callbacks::State {

// The entries of the fourth's combo, for the run.
Hist_Combo_Pkg::History& Fourth_History();
// The fourth, the shares, the speed, the numbers frame and the plot of a new window.
void Initialise(Tetrachord_Dialog_Record& window);
// The handlers of the window's controls and of its drawing area.
void Connect(Tetrachord_Dialog_Record& window);
// The window goes away: the player stopped, the settings stored.
void On_Remove(Tetrachord_Dialog_Record& window);
// A new player thread in the place of any earlier one.
void Start_Player();

}  // namespace Tetrachord_Dialog_Pkg::Callbacks::State
