// The commands that show how the current scale is built from a few intervals: LATTICE (its
// degrees on a lattice of two factors, optionally in layers of a third prime), LATTICE/LOAD (the
// reverse: the current scale from a lattice drawn in a text file) and EUCLIDES (the Euclidean
// algorithm applied to its intervals). FRETBOARD, registered with them, is declared in
// scale_callbacks_fretboard.hpp.
//
// Only LATTICE/LOAD changes the current scale (the dispatcher saves it for undo first); the
// others write one output unit. Unreadable parameters are "Illegal parameter".
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// LATTICE horizontal vertical [depth]: the lattice diagram of the current scale with the
// factors given and, with a prime as depth, its layers; Triangular slants the rows, Notation
// shows degree numbers (SET TOLERANCE 0) or note names. A diagram that cannot be drawn is
// "Horizontal and vertical factor cannot be the same" for two identical factors, else "No such
// lattice"; the lines written before stay. A scale of more distinct primes than the lattice
// holds is "Too many prime numbers in scale".
// LATTICE/LOAD horizontal vertical file: the current scale from the lattice picture in the file
// (Make_Scale::Lattice_Picture); a file that cannot be opened is "File not found: " and its name.
void Do_Lattice(std::string_view P1, std::string_view P2, std::string_view P3, bool LOAD, bool TRIANGULAR,
                bool NOTATION);

// LATTICE/DIAMOND[/NOTATION]: the tonality diamond chart of the current scale
// (Scale_Functions::Show_Diamond_Lattice), note names with Notation; it only prints.
void Do_Lattice_Diamond(bool NOTATION);

// EUCLIDES iterations [rank]: the Euclidean approximation listing of the current scale for
// iterations 0 .. Iterations ("N" the note count) with Rank (1 when empty); a negative count or
// a rank below 1 is "Illegal parameter", a scale of Rank notes or fewer "Scale should have"
// Rank + 1 " tones or more".
void Do_Euclid(std::string_view P1, std::string_view P2);

// Registers the handlers above with the dispatch table.
void Register_Structure_Handlers();

}  // namespace Scale_Callbacks
