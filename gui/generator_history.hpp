// The history of generators that two windows share: the cycle window's generator combo (its
// module owns the list) and the New Temperament window's. It lives here, below both the dialogs'
// and the views' layers, so that each reaches the same list. Empty at start-up; the entries
// typed into either window are remembered at its front (Hist_Combo_Pkg). GUI thread only.
#pragma once

#include "gui/hist_combo_list.hpp"

namespace Cycle_Dialog_Pkg {

inline Hist_Combo_Pkg::History Generator_History;

}  // namespace Cycle_Dialog_Pkg
