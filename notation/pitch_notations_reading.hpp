// Reading note names: the step number of a name in a system that names the steps of an equal
// division, and the pitch of a name in any system. They read what Note_Name writes: a name read
// back gives the step (or ratio) it was made from.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/pitches.hpp"
#include "notation/pitch_notations.hpp"

namespace Pitch_Notations {

// The step of a note name counted from the system's C, including the period number written
// after the name's last "." ("C#.1" is 13 in 12-tone equal). Leading blanks are skipped.
// Math_Exceptions::LEXICAL_ERROR for a text that is no name of the system;
// Math_Exceptions::ARGUMENT_ERROR for a system whose names this cannot read (the just-intonation,
// Eitz and Sagittal just-intonation systems, and a Sagittal equal temperament without a
// definition).
int Parse_Note_Name(std::string_view Text, Notation_Code Code);

// The pitch of a note name in any system: the names of ratios (JI, JI2, the Eitz and Sagittal JI
// systems) by their nominals and the sizes of their accidentals, the LT names by their generator
// counts, the others by their steps. Math_Exceptions::LEXICAL_ERROR for a text that is no name
// of the system; Math_Exceptions::ARGUMENT_ERROR as Parse_Note_Name.
Pitches::Pitch Value_Of_Note(std::string_view Text, Notation_Code Code);

// The pitch of a note name as Value_Of_Note reads it, but with the names of ratios of JI, JI2,
// EITZ and EITZ7 read on the chain of the exact fifth 3/2: the exact ratio the name spells ("E.0"
// of JI2 is 81/64; an Eitz name whose comma count is a fraction stays real). For a window that
// takes a typed name for the ratio it names. The other systems, and the failures, as Value_Of_Note.
Pitches::Pitch Ratio_Of_Note(std::string_view Text, Notation_Code Code);

// The steps of the accidentals "|" and ";" of a system; Math_Exceptions::ARGUMENT_ERROR for the
// systems that are not named from a chain of fifths.
int Up_Steps(Notation_Code Code);

// The steps of C, D, E, F, G, H, A, B and the upper C of the octatonic systems O16 to O60: four
// equal parts of the octave with a small step above each; CONSTRAINT_ERROR for another code.
std::array<int, 9> Octatonic_Nominals(Notation_Code Code);

// The value paired with the first position of Letter in Letters (a lower-case letter matches its
// capital); Math_Exceptions::LEXICAL_ERROR when the letter is not there.
int Letter_Value(char Letter, std::string_view Letters, std::span<const int> Values);

}  // namespace Pitch_Notations
