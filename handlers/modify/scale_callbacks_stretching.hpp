// The commands that stretch, refit, blend and vary a scale: BISTEP (two step sizes refitted),
// POLYCHORD and PRODUCT (chords stacked, scales combined pitch by pitch), MODULATE (sidebands,
// a wolf moved along the chain, intervals varied by a sine), MORPH (towards another scale),
// MULTIPLY, STRETCH and NORMALIZE (sizes and periods), PAUSE, RECTANGLE and SQUARE (quotient
// scales), SUBTRACT, SYMMETRIZE, VARY and UNRAT.
//
// Each handler reads every parameter before anything changes and calls one manipulation, which
// commits only on success; the dispatcher has saved the current scale for undo and raised the
// scale-changed flag before (PAUSE changes nothing). Malformed numbers and pitches raise
// SCALE_DESKTOP.PARAMETER_ERROR ("Illegal parameter"), a slot that does not exist
// SCALE_DESKTOP.SCALE_NO_ERROR. A handler that shows its own message lowers the scale-changed
// flag and says so below.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// BISTEP [/UNIQUE] reference [slot], BISTEP/MATCH generator [slot], BISTEP/FACTOR x [slot]:
// report "Scale does not have two step sizes" themselves.
void Do_Bistep(std::string_view P1, std::string_view P2, bool Unique);
void Do_Bistep_Match(std::string_view P1, std::string_view P2);
void Do_Bistep_Factor(std::string_view P1, std::string_view P2);
// BISTEP/PERMUTATION [/MIN_ABS] n reference: the current scale becomes the best arrangement.
void Do_Bistep_Permutation(std::string_view P1, std::string_view P2, bool Min_Abs);

// POLYCHORD [/DISJUNCT] [slot] (the chord prompted), POLYCHORD[/DISJUNCT]/SCALE chord [slot]:
// reports "Chord is empty" itself.
void Do_Polychord(std::string_view P1, std::string_view P2, bool Scale, bool Disjunct);
// PRODUCT[/kind] slot, Mode 0 add .. 5 power: reports "Scale has not all rational pitches"
// itself and puts the scale back.
void Do_Product(std::string_view P1, int Mode);

// MODULATE slot (factor and sidebands prompted), MODULATE/GENERATOR g [count [slot]] (reports
// "Illegal generator value" and "No candidate interval in the scale" itself),
// MODULATE/INTERVAL slot (the rest prompted).
void Sd_Modulate(std::string_view P1);
void Sf_Modulate_Gen(std::string_view P1, std::string_view P2, std::string_view P3);
void Sg_Modulate_Int(std::string_view P1);

// MORPH[/mean] other weight, Mode 0 geometric, 2 arithmetic, 3 subcontrary harmonic, 4 root
// mean square, 5 root harmonic square mean.
void Do_Morph(std::string_view P1, std::string_view P2, int Mode);
// MORPH[/mean]/ABSOLUTE other degree target.
void Do_Morph_Absolute(std::string_view P1, std::string_view P2, std::string_view P3, int Mode);
// MORPH/MODE and MORPH/ANTI_MODE other: report "Current scale is not an ET mode" and "Other
// scale is not an ET mode" themselves.
void Do_Morph_Mode(std::string_view P1, bool Anti);
void Do_Morph_Egalize(std::string_view P1);
// MORPH/RANDOM other lowest highest.
void Do_Morph_Random(std::string_view P1, std::string_view P2, std::string_view P3);

// MULTIPLY factor, MULTIPLY/ABSOLUTE period, MULTIPLY/MATCH and /MINIMAX other [tolerance],
// MULTIPLY/RELBEATS first second [ratio].
void Do_Multiply(std::string_view P1);
void Do_Multiply_Absolute(std::string_view P1);
void Do_Multiply_Match(std::string_view P1, std::string_view P2, bool Minimax);
void Do_Multiply_Relbeats(std::string_view P1, std::string_view P2, std::string_view P3);
// NORMALIZE [period [slot]] and NORMALIZE/EGALIZE [slot].
void Do_Normalize(std::string_view P1, std::string_view P2);
void Do_Normalize_Egalize(std::string_view P1);
// PAUSE [seconds]: a number waits that long while events run and the stop key is watched
// (Cancelled); anything else asks for Enter.
void Do_Pause(std::string_view P1);

// RECTANGLE [/ADD, /SUBTRACT, /TRIANGLE]: the ranges prompted.
void Do_Rectangle(bool Add, bool Subtract, bool Triangle);
// SQUARE [/UPPER] (factors prompted) and SQUARE[/UPPER]/SCALE scale; Lower is false for UPPER.
void Do_Square(std::string_view P1, bool Scale, int Lower);
// STRETCH factor, STRETCH/ABSOLUTE period, STRETCH/MATCH and /MINIMAX other [pitch],
// STRETCH/RELBEATS first second [ratio].
void Do_Stretch(std::string_view P1);
void Do_Stretch_Absolute(std::string_view P1);
void Do_Stretch_Match(std::string_view P1, std::string_view P2, bool Minimax);
void Do_Stretch_Relbeats(std::string_view P1, std::string_view P2, std::string_view P3);
// SUBTRACT other, SUBTRACT/DIFFERENCE other, SUBTRACT/<kind> other (Kind 0 golden .. 4
// subtract; reports "Scale has not all rational pitches" itself).
void Do_Subtract(std::string_view P1);
void Do_Subtract_Difference(std::string_view P1);
void Do_Subtract_Golden(std::string_view P1, int Kind);
// SYMMETRIZE/<mean> degree (Kind as Scale_Manipulations::Mean_Kind).
void Do_Symmetrize_Arithmetic(std::string_view P1, int Kind);
// VARY[/CONSTRAINED, /INTERVAL][/distribution] amount [slot], VARY/LINEAR hertz [slot].
void Do_Vary(std::string_view P1, std::string_view P2, bool Interval, int Distribution, bool Constrained);
void Do_Vary_Linear(std::string_view P1, std::string_view P2, int Distribution);
// UNRAT $memory or degree [slot].
void Do_Unrat(std::string_view P1, std::string_view P2);

// Registers the handlers above with the dispatch table.
void Register_Stretching_Handlers();

}  // namespace Scale_Callbacks
