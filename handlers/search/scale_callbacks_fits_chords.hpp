// The catalogue-chord commands (CHORDS/MATCH, CHORDS/ALL_SHOW and its sorted and cents forms),
// the search for equal scale memories (COMPARE/EQUAL) and the random and named copies into
// memories (COPY/RANDOM, COPY/PITCH/RANDOM, COPY/NOTATION); with the registration of these and
// of the FIT family's step, sequence and multiplier fits.
//
// Only COPY/RANDOM changes a scale (its target slot) and COPY/NOTATION and COPY/PITCH/RANDOM a
// pitch memory; the others only write one output unit. Unreadable parameters raise what their
// readers raise ("Illegal parameter", "Scale does not exist", "Pitch memory does not exist").
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// CHORDS/MATCH [root degree or name pattern] [size]: Scale_Functions::Show_Chords on the current
// scale. A first parameter with ":" or "/" writes "Use SHOW LOCATIONS for a list of intervals".
// Constrained: match within MAXDIFF (at least 1e-6 octave) instead of a quarter of the average
// step (at least 50 cents).
void Do_Chords_Match(std::string_view P1, std::string_view P2, bool Constrained);
// CHORDS/ALL_SHOW [pattern] [size] (Cents: /CENTS_SHOW, the tones in cents and the name; Sorted:
// /SORTED_SHOW, in the catalogue's sorted order): the catalogue entries whose names match and
// whose tone count is Size (any for 0). "chordnam.par was not found" for an empty catalogue.
void Do_Chords_Show(std::string_view P1, std::string_view P2, bool Cents, bool Sorted);

// COMPARE/EQUAL [first slot]: each pair of non-empty slots from the first one up to the last undo
// slot that hold the same note count and degrees within 1e-9 octave: "scale i and j, size: n"
// and the two descriptions.
void Do_Compare_Equal(std::string_view P1);
// COPY/RANDOM [target slot]: one of the non-empty memories 1 .. Scale_Count, drawn at random,
// copied (with its description) to the target; "No empty scale memories" when all are empty.
void Do_Copy_Random(std::string_view P1);
// COPY/NOTATION name [pitch memory] [notation code]: the pitch of the note name in the system
// (the current one when empty); "Note name was not found" leaves the memory as it was.
void Do_Copy_Notation(std::string_view P1, std::string_view P2, std::string_view P3);
// COPY/PITCH/RANDOM low high [pitch memory]: a real pitch drawn uniformly in octaves from low up
// to (not including) high.
void Do_Copy_Pitch_Random(std::string_view P1, std::string_view P2, std::string_view P3);

// Registers the commands above and FIT, FIT/MINIMAX, FIT/ARITHMETIC and FIT/LINEAR.
void Register_Fit_Chord_Handlers();

}  // namespace Scale_Callbacks
