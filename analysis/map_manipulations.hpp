// Map_Manipulations: keyboard mappings made from scales and scales made from keyboard mappings.
// Key_Mapping places a scale on the twelve keys of an octave by a key signature and the note
// names of the scale (the key-mapping command, the automatic mapping of the relay window);
// Map_From_Scale makes the mapping that plays a scale's distinct pitches in order; Apply_Mapping
// makes the scale that a mapping plays from a scale (before a tuning is saved or sent through a
// mapping); Reference_Deviation (also Note_Offset_Cents) measures how far the mapping's reference
// frequency lies from the pitch that the mapping gives its reference key.
//
// Key_Mapping names the twelve keys from a chromatic set of the 26-step equal division (C C# D
// Eb E F F# G G# A Bb B for no signature; sharps replace flats as sharps are added, flats replace
// sharps as flats are) and puts each key on the first degree of the scale whose note name, in
// the plain equal system of the scale's notation, holds the key's name; a key without such a
// degree goes to the degree nearest in size to the pitch of its name. A mapping is changed only
// when all twelve keys have their degree.
//
// Raises MATH_EXCEPTIONS.ARGUMENT_ERROR for an empty scale or a signature beyond 7 sharps or
// flats (Key_Mapping) and for an unmapped entry (Apply_Mapping); NAME_NOT_FOUND when a key's name
// cannot be read in the scale's notation; CONSTRAINT_ERROR for a mapping too small for the
// entries it must take and for degree arithmetic beyond 32 bits.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "foundation/errors.hpp"
#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Map_Manipulations {

ORVEL_ERROR(NAME_NOT_FOUND, "MAP_MANIPULATIONS.NAME_NOT_FOUND");

// The size in octaves of the reference frequency's distance from middle C is measured from this.
inline constexpr double Middle_C_Frequency = 261.6255653005986;

// Sets Map to 12 entries that place the degrees of S on the 12 keys, by the key signature
// (sharps > 0, flats < 0) and the note names of S in Notation; the formal octave is degree
// Count (S). The entries of keys C and C# are folded down by a period when they lie above half
// the scale, that of B up when below it.
void Key_Mapping(Note_Map::Key_Map& map, const Scale_Bounded::Scale& s, int32_t signature,
                 Pitch_Notations::Notation_Code notation);

// The scale that Map plays from S: a copy of S for a linear mapping; otherwise degree q is the
// pitch of S at entry q, relative to the pitch at entry 0, and the period the pitch of S at the
// formal-octave degree. Result may be S itself.
void Apply_Mapping(const Note_Map::Key_Map& map, const Scale_Bounded::Scale& s, Scale_Bounded::Scale& result);

// A mapping of Count (S) entries and formal octave Count (S) that plays the distinct pitches of
// S: entry d is the degree of the pitch of S's degree d among those distinct pitches in
// ascending order. Scales of fewer than 2 notes set only the size and the formal octave.
void Map_From_Scale(Note_Map::Key_Map& map, const Scale_Bounded::Scale& s);

// log2 (reference frequency / middle C) minus the size of the degree that Keys (one degree or
// Note_Map::Unmapped per key 0 .. 127) gives the reference key, in octaves; when that key is
// unmapped, the degree is the reference key's offset from the middle key. Below 1.0e-7 in
// absolute value the result is 0.
double Reference_Deviation(const Note_Map::Key_Map& map, const Scale_Bounded::Scale& s, std::span<const int32_t> keys);

// The shift in octaves (not cents, despite the name that the tuning exports know it by) that
// makes the reference key sound at the mapping's reference frequency: Reference_Deviation.
inline double Note_Offset_Cents(const Note_Map::Key_Map& map, const Scale_Bounded::Scale& s,
                                std::span<const int32_t> keys) {
    return Reference_Deviation(map, s, keys);
}

// The beats in Hertz of the just intervals (degrees 1 .. m of Intervals, ratios only) on every
// mapped key: the base frequency that the mapping gives 1/1, a header, and for each key 0 .. 127
// that plays a degree the degree label (with Show_Index), the key's name and in each interval's
// column (20, 33, 46 ...) the beat q x u - p x l times that frequency, u the degree nearest to the
// just upper note, or " --" when no key plays that degree. Lines are Line_Length characters at
// most; Output answers whether to go on. MATH_EXCEPTIONS.ARGUMENT_ERROR for an interval that is
// not a ratio, before any line; CONSTRAINT_ERROR as Note_Map::Key_Degrees.
void Show_Key_Beats(const std::function<bool(std::string_view)>& output, const Scale_Bounded::Scale& s,
                    const Scale_Bounded::Scale& intervals, const Note_Map::Key_Map& map, bool show_index, int line_length);

// Where intervals (degrees 1 .. m of Intervals) lie on the keys of a keyboard mapping: a header,
// then for each mapped key 0 .. 127 as the root the key whose degree of S is nearest in size to
// the root's pitch times each interval (the lowest such key on ties), found when within
// Tolerance (octaves). Without Subset a root is dropped when one interval is not found, with
// Subset when none is; a missing interval leaves the width of a key name blank. Deviations
// (target minus size, cents with 3 decimals) follow when they are not all 0; the last line
// counts the rows. Nothing for an empty scale. Lines are Line_Length characters at most.
void Show_Key_Locations(const std::function<bool(std::string_view)>& output, const Scale_Bounded::Scale& s,
                        const Scale_Bounded::Scale& intervals, bool subset, double tolerance, const Note_Map::Key_Map& map,
                        int line_length);

}  // namespace Map_Manipulations
