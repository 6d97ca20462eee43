// FRETBOARD, FRETBOARD/CHORD, FRETBOARD/MODE and FRETBOARD/SCALE (each also with /NOTATION): the
// chart of where a pitch list, a chord of the catalogue, a mode of the current scale or a scale
// lies on the strings of an instrument fretted in the current scale (one fret per degree).
//
// After the parameter two questions: the tonic ("Enter tonic [0]: ", a note name or a degree
// number, not negative: "Illegal parameter") and the open strings from the lowest ("Enter
// strings [E A D G B E]: ", note names or degree numbers, at most 24 read). Refused: an empty
// current scale ("Scale is empty"), a notation system of division 1 ("Notation system not
// allowed with this function: " and its code), an unknown chord ("No chord found: " and the
// name), a string or tonic that is neither a note name nor a number ("Cannot match string note
// names with current notation system"), a name no degree carries ("String note names not all
// matched with scale"). The command changes no scale.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// Form: 0 the pitch list P1, 1 the chord named P1, 2 the mode P1 of the current scale, 3 the
// scale P1 (memory or file). NOTATION writes note names on the frets.
void Do_Fretboard(std::string_view P1, int Form, bool NOTATION);

}  // namespace Scale_Callbacks
