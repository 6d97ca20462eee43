// The commands that build just scales from factors, series and vals: CPS with its corner,
// expanded, stellated and superstellated forms, EULERFOKKER (full, /CORNER, /TRIANGLE), DWARF
// and HOBBIT, the HARMONIC family, and PIPEDUM, the periodicity blocks.
//
// Each replaces the scale it builds (the current scale, or PIPEDUM's target slot) and clears
// that slot's description; the dispatcher has saved the current scale for undo before. The
// handlers gather what the command line does not give by questions (Ask); a failure leaves the
// target scale as it was. They raise what their readers and generators raise, except where a
// handler says it reports a failure itself.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/command_codes.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Callbacks {

// CPS and its fourteen forms, told apart by Code. The /SCALE forms take their factors from the
// scale that P1 names; the others ask for the number of factors and each factor (/FACTOR: a
// decimal number is an exact ratio). A count above the number of factors is an illegal
// parameter; no factors leave the scale as it was.
void Do_Cps(std::string_view P1, Command_Codes::Command_Code Code);

// EULERFOKKER: the genus of the asked factors up to their multiplicities; Bounded (/CORNER):
// every product up to an asked upper bound; Triangle: the products within the triangle of the
// multiplicities. A factor that is no pitch is asked again; an optional formal octave ends the
// scale.
void Do_Euler_Fokker(bool Bounded, bool Triangle);

// DWARF (Hobbit False) and HOBBIT [/FULL] n [period] [prime limit]: the scale of the patent val
// of the n-step division of the period, or of a val whose entries are asked when P3 is empty.
// Reports "No hobbit found", "Common divisor of steps in val is greater than 1" and
// "No solution" itself.
void Do_Dwarf(std::string_view P1, std::string_view P2, std::string_view P3, bool Hobbit, bool Full);

// HARMONIC [/LOGARITHMIC, /ARITHMETIC] first last [step], HARMONIC/SURD first last [constant].
void Do_Harmonic(std::string_view P1, std::string_view P2, std::string_view P3, bool Logarithmic, bool Arithmetic,
                 bool Surd);
// HARMONIC/DIFFERENTIAL size first-harmonic [period] and HARMONIC/NEAREST scale first-harmonic:
// the differentially coherent subset of a harmonic series; writes how many results were found.
// Reports its search's failures itself.
void Do_Harmonic_Differential(std::string_view P1, std::string_view P2, std::string_view P3, bool Nearest);
// HARMONIC/OVER_UNDER, HARMONIC/RMS: every value asked.
void Do_Harmonic_Over_Under();
void Do_Harmonic_Rms();
// HARMONIC/ROOM_MODES length width height, with the order and the kinds of mode asked.
void Do_Harmonic_Room_Modes(std::string_view P1, std::string_view P2, std::string_view P3);

// PIPEDUM and its /SCALE, /TETRA and /VERTICES forms, told apart by Code: the periodicity block
// of unison vectors typed in (into the slot P1, default the current scale) or taken from the
// slot P1 (into the current scale); writes the determinant and the wedgie. Reports its own
// failures.
void Do_Pipedum(std::string_view P1, Command_Codes::Command_Code Code);

// The wedgie of the unison vectors as one line ("<<1 4 4||"), followed by
// " (no unique TOP tuning)" when an entry of it is 0. HARMONICITY.PRIME_ERROR for a prime above
// 71, HARMONICITY.ARGUMENT_ERROR when no wedgie can be formed.
std::string Wedgie_Image(const Scale_Bounded::Pitch_Array& Vectors);

// Registers the handlers above with the dispatch table.
void Register_Just_Intonation_Handlers();

}  // namespace Scale_Callbacks
