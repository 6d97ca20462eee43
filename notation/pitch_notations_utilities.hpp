// What the on-screen clavier needs of the notation systems: the key of a note name's first
// letter, the nominal and key of a step in the linear-temperament notation, and the scale file
// of the current system's native tuning.
#pragma once

#include <string>

#include "notation/pitch_notations.hpp"

namespace Pitch_Notations::Utilities {

// The key index (from 0) on which the first letter of a note name lies on a clavier of Keys keys
// per period, or -1 for a letter that the system does not use. LT has no letters:
// Math_Exceptions::ARGUMENT_ERROR.
int Key_Index_Of_Letter(char Letter, Notation_Code Code, int Keys);

// The nominal (0 to 6 for C to B) of an LT step on a clavier of seven keys, with Fifth the LT
// fifth in steps. CONSTRAINT_ERROR when the boundaries leave the integer range.
int Lt_Nominal_Index(int Step, int Fifth);

// The key of an LT step on a clavier of Keys keys: Step × Keys / max (LT division, Keys),
// rounded with halves away from zero, at most the LT division.
int Lt_Key_Of_Step(int Step, int Keys);

// The scale file that holds the native tuning of the current notation system, or the empty text.
// The clavier looks for it in a folder of its own settings; no such file ships with Orvel.
std::string Native_Scale_File();

}  // namespace Pitch_Notations::Utilities
