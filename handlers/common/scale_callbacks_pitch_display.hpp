// The display of one pitch that CALCULATE and SHOW PITCH share: its value as ratio, decimal,
// cents, savarts, commas, calculator units and octaves, and its note names in every notation
// system that names it. Both write into the output unit their caller has opened.
#pragma once

#include "model/pitches.hpp"

namespace Scale_Callbacks {

// The value line (ratio, prime factorisation and decimal value; the decimal alone for a real
// pitch) and the size line in cents and savarts. Unless Short, ", or" ends the size line and the
// comma lines, one line per unit of "calcval.par", the size in octaves (not for 1/1) and the
// interval name of a ratio follow. Lines are cut at the width of the output view.
void Show_Pitch_Value(const Pitches::Pitch& Pitch, bool Short);

// One line per available notation system that names the pitch (with the offset pitch and the
// note-name tolerance): the code and ":" from column 1, the note name from column 8 and the
// system's title from column 23, cut at the width of the output view.
void Show_Note_Names(const Pitches::Pitch& Pitch);

}  // namespace Scale_Callbacks
