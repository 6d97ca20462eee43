// Internals shared by the parts of the notation module.
#pragma once

#include <string_view>

#include "notation/pitch_notations.hpp"

namespace Pitch_Notations::Detail {

// The run of digits that follows the leading letters of a code's text ("42" of E42AC, "1200" of
// C1200Q); empty for the codes without digits (LT, BP, EITZ ...).
std::string_view Code_Digits(Notation_Code Code);

// The start state of the structure tables (alternative fifths, flag from the settings).
void Initialize_Structure();
// The division of the linear-temperament notation and the size of its period in octaves.
int Lt_Division();
double Lt_Period_Size();
// SET FIFTH on LT: the LT notation with Generator and the division, offset and period of its
// saved copy.
void Set_Lt_Generator(int Generator);

// The start state of the linear-temperament notation and its saved copy.
void Initialize_Linear();

}  // namespace Pitch_Notations::Detail
