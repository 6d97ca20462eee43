// The LINEARTEMP family (also typed PYTHAGOREAN): scales made of a chain of one generator, the
// "formal fifth", within a period, the "formal octave".
//
// Every command asks its values in the output view, builds the scale in a work scale and copies
// it into the target slot named by P1 (empty: the current scale), whose description is then
// cleared. A failure, a "Cancelled" answer or an answer longer than its buffer (160 characters
// for the chains, 40 for the tempered and beating chains: "Illegal parameter") leaves the slot as
// it was; the dispatcher saved the current scale for undo before.
//
// Failures raise the readers' and generators' errors, which the dispatcher turns into one line
// ("Illegal parameter", "Invalid argument for operation", "Overflow in scale size", "Syntax error
// in expression", "Scale does not exist"), except: a unison period and an arithmetic overflow
// (COMPUTE_ERROR, "Expression overflow") of the chains and the tempered chain are reported by the
// handlers themselves.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// LINEARTEMP and its forms /VARIED (the generator is multiplied by an asked variation at every
// step), /TWO_SIZE (counts down and up of pure generators; the rest close the circle with one
// second size), /WELLFORMED and /FULL (the asked size is a minimum, raised to the next well-formed
// size or convergent denominator of the generator). The plain and varied chains may fix the chain
// to degrees by a "fifth degree" and then first write the range of generators that keeps the
// scale monotonic.
void Do_Pythagorean(std::string_view P1, bool Varied, bool Two_Size, bool Wellformed, bool Full);

// LINEARTEMP/TEMPERAMENT: a closed chain of fifths, each narrowed by its own part of a comma
// ("x" for an equal share of what the given parts leave); tones that come out within
// 8.3e-07 octave of a ratio of the fifth's and the comma's primes (at most 13) become that ratio.
void Do_Pythagorean_Temp(std::string_view P1);

// LINEARTEMP/GIVENBEATS (Givenbeats): a chain of an exact fifth whose fifths beat at asked rates
// in Hertz at the current base frequency. LINEARTEMP/EQUALBEATS (neither) and /RELBEATS
// (Relbeats): a closed circle, or one ending on an asked last pitch, whose fifths beat at one
// common rate or at rates in asked proportions.
void Sc_Pythagorean_Eb(std::string_view P1, bool Givenbeats, bool Relbeats);

// Registers the handlers above with the dispatch table.
void Register_Lineartemp_Handlers();

}  // namespace Scale_Callbacks
