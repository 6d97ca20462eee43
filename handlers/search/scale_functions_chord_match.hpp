// The catalogue chords ("chordnam.par", Chords) that a scale contains, as CHORDS/MATCH and
// CHORDS/MATCH/CONSTRAINED list them.
#pragma once

#include <cstdint>
#include <optional>

#include "handlers/common/scale_functions.hpp"
#include "model/catalogue_patterns.hpp"

namespace Scale_Functions {

struct Chord_Match_Search {
    int32_t Size = 0;              // s: 0 every size, > 0 that many tones, < 0 at least |s| tones
    int32_t Root = -1;             // the one root degree, or -1 for every degree 0 .. n - 1
    double Max_Difference = 0.0;   // MAXDIFF, octaves
    double Tolerance = 1.0 / 3.0;  // the note-naming tolerance
    std::optional<Catalogue_Patterns::Name_Pattern> Pattern;  // only entries whose names match
    bool Constrained = false;      // match within max (MAXDIFF, 1e-6) octave, not a quarter step
    bool Show_Note_Names = false;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    Pitch Offset = Pitches::Unison;
    int32_t Line_Length = 400;
};

// For each root degree and each catalogue entry that passes the pattern and the size filter, the
// degrees at or above the root that realise its intervals (Scale_Intervals::Find_Interval_From):
// " 0-4-7: name   chord text", with " diff. " and the deviations in cents when one is not
// exact, and with note names a line of the tones' names (" __" for a tone without one). Then
// "Total of N with M unique" (chords found, entries found). An equal-stepped scale without a root
// writes "Scale is equal tempered, only showing first degree." and uses degree 0 only.
// ARGUMENT_ERROR for a scale that is not ascending; what the catalogue raises passes on.
void Show_Chords(const Output_Procedure& output, const Scale& s, const Chord_Match_Search& search);

}  // namespace Scale_Functions
