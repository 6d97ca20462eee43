// SHOW CYCLE, SHOW BEST_CYCLE and SHOW GENERATORS: a scale seen as a chain of one generator.
//
// SHOW CYCLE walks a chain of a "formal fifth" of a given number of degrees through the scale and
// lists, degree by degree, how far each pitch lies from the pure chain (cents, units of 1/720 of
// a Pythagorean comma, comma names or fractions) with summary statistics; SHOW BEST_CYCLE first
// finds the generator of a step count that fits best (Scale_Intervals::Best_Cycle). SHOW
// GENERATORS takes the current scale as a subset of M equal steps of its period and ranks every
// generator of that division by the length of chain the scale needs, with the minimax fit of one
// generator to the real pitches.
//
// The handlers report "Illegal generator value" for a generator they cannot walk (a degree below
// 1, a step count that shares a factor with the note count); SHOW GENERATORS raises the
// empty-scale error, SCALE_FUNCTIONS.ARGUMENT_ERROR for a division below 2 and
// SCALE_DESKTOP.PARAMETER_ERROR for a range failure. Nothing changes a scale or setting.
#pragma once

#include <cstdint>
#include <string_view>

#include "handlers/common/scale_functions.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Functions {

// The switches and values of one cycle listing.
struct Cycle_Listing {
    bool Centered = true;     // cents centred on the point, ratios aligned on "/" or "."
    bool Cents = false;       // values in cents rather than ratios
    bool Interval = false;    // the deviation of each step in place of the scale's step
    bool Comma_Parts = false; // one short line of note names and step deviation per member
    bool Index = true;        // degree labels
    bool Unit = true;         // " cents" after cents values
    int32_t Degree = 7;       // degrees spanned by one generator, at least 1
    Pitch Generator = Pitches::Unison;
    bool Note_Names = false;  // note names of the degrees from column 75
    Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
};

// The cycle listing of S. ARGUMENT_ERROR for a degree below 1.
void Show_Cycle(const Output_Procedure& output, const Scale& s, const Cycle_Listing& listing);

// The generators of the division of the period Q into M steps that place S on a chain, sorted
// by chain size. ARGUMENT_ERROR for an empty scale or M below 2; CONSTRAINT_ERROR for a period
// below 1/1. Cancellable (Control_C::Control_C) between candidates.
void Show_Generators(const Output_Procedure& output, const Scale& s, int32_t m, const Pitch& q, bool best,
                     bool consistent);

}  // namespace Scale_Functions

namespace Scale_Callbacks {

void Do_Show_Cycle(std::string_view P1, bool Cents, bool Interval, bool Comma_Parts);
void Do_Show_Best_Cycle(std::string_view P1, std::string_view P2, bool Interval);
void Do_Show_Generators(std::string_view P1, std::string_view P2, bool Best, bool Consistent);

// Registers the three handlers with the dispatch table.
void Register_Cycle_Show_Handlers();

}  // namespace Scale_Callbacks
