// The commands that choose a scale's key and reorder its steps.
//
// KEY makes one degree of a scale the new 1/1 (a pending rotation of the slot), by degree number
// or note name, nearest to a pitch, by an attribute, nearest to another or to an equal scale, at
// random, or at the centre of its prime lattice or its chain of fifths; /FREQUENCY and /OFFSET
// first move the base frequency or the offset pitch so that the sounding pitches stay (the old
// value saved as PUSH saves it). KEY/ALL stores the other modes in the scale memories;
// KEY/MAPPING builds the keyboard mapping of a key signature instead.
//
// PERMUTE rebuilds a slot from a new order of its steps (the period stays): the next or previous
// orders, a random order, the most even one, the one of the least attribute sum, the one nearest
// another scale, a rotated generator chain, or the order whose intervals hit a set of targets
// most often. The exhaustive searches can be stopped ("Cancelled") and then leave the slot as it
// was.
//
// "scale" parameters are slot numbers (empty: the current scale); "other scale" parameters are
// slot numbers or scale files. A failure writes its one line and leaves the slot unchanged.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// KEY degree scale (degree empty: 1; a text that is no number is a note name of the current
// scale, else "Note name was not found"); Nearest: the degree nearest the pitch P1; Frequency:
// the base frequency moves to that degree; Offset: the offset pitch becomes that degree's pitch.
// An empty scale is "Scale is empty".
void Do_Key(std::string_view P1, std::string_view P2, bool NEAREST, bool FREQUENCY, bool OFFSET);
// KEY/ALL first: the modes on degrees 1 .. n - 1 into memories First (1 when empty) onwards;
// "No more scale memories" past the last one, the modes stored before it staying.
void Do_Key_All(std::string_view P1);
// KEY/ATTRIBUTE, KEY/MAX_ATTRIB scale: the key of the least sum (maximum) of the absolute values
// of the current attribute; "Invalid attribute for operation" for one without pitch values.
void Do_Key_Attribute(std::string_view P1, bool MAX_ATTRIB);
// KEY/ROOT scale: KEY/MAX_ATTRIB with the attribute MANN, without the attribute line.
void Do_Key_Root(std::string_view P1);
// KEY/CENTRE prime scale: the degree at the mean of the prime vectors (the prime, 2 when empty,
// left out), or the middle of a chain of fifths for a scale with real degrees; "Scale is not
// rational or a cycle of fifths" when neither applies.
void Do_Key_Centre(std::string_view P1, std::string_view P2);
// KEY/EGALIZE scale: the key nearest the equal division of the scale's period.
void Do_Key_Egalize(std::string_view P1);
// KEY/MATCH, KEY/LEASTSQUARE other scale: the key nearest the other scale (mean absolute or
// root-mean-square difference); "Other scale is empty" for one of fewer than 2 notes.
void Do_Key_Leastsquare(std::string_view P1, std::string_view P2, bool LEASTSQUARE);
// KEY/RANDOM scale: a uniformly random key.
void Do_Key_Random(std::string_view P1);
// KEY/MAPPING signature notation scale: the 12-key mapping of the key signature (sharps > 0,
// flats < 0) from the scale's note names in the notation system (empty: the current one).
// "Notation system does not exist", "Not all note names found", "Scale is empty".
void Do_Key_Mapping(std::string_view P1, std::string_view P2, std::string_view P3);

// PERMUTE count slot: Count (1 when empty) orders on in lexicographic order, back when negative;
// the warning "No more permutations" when they run out, the slot unchanged.
void Do_Permute(std::string_view P1, std::string_view P2);
// PERMUTE/ATTRIBUTE slot: "Current attribute is " and its keyword, then the order of the least sum
// of absolute attribute values; "Invalid attribute for operation" for the attributes of whole
// scales (DIFF_ET, DISSONANCE, INTERVAL, MULTIPLE, NOTATION, OTHER_SCALE, SUBMULTIPLE).
void Do_Permute_Attribute(std::string_view P1);
// PERMUTE/EGALIZE slot: the most even order, greedily from the first step.
void Do_Permute_Egalize(std::string_view P1);
// PERMUTE/GENERATOR generator count slot: the chain of the generator with its intervals rotated
// by Count (1 when empty); "Illegal generator value" for one not coprime with the note count.
void Do_Permute_Generator(std::string_view P1, std::string_view P2, std::string_view P3);
// PERMUTE/INTERVALS targets tolerance: the order of the current scale whose intervals come within
// the tolerance of a target most often (then nearest); "Invalid argument for operation" for an
// empty target scale.
void Do_Permute_Intervals(std::string_view P1, std::string_view P2);
// PERMUTE/MATCH, PERMUTE/MIN_ABS other slot: the order nearest the other scale (squares or
// absolute differences); "Other scale is empty" for an empty one.
void Do_Permute_Match(std::string_view P1, std::string_view P2, bool MIN_ABS);
// PERMUTE/RANDOM slot: a random order; "Scale is empty" for an empty slot.
void Do_Permute_Random(std::string_view P1);

// Registers the handlers above with the dispatch table.
void Register_Key_Permute_Handlers();

}  // namespace Scale_Callbacks
