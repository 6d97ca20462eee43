// The chord listing of CHORDS: every chord A1:A2:...:Ak of k whole numbers (harmonics) from a
// range that a scale can play, with the scale degrees that play it, the spread of their
// deviations, the reciprocal chord and the chord's name in the chord catalogue.
//
// The listing only writes lines, through the output procedure it is given; it stops at once when
// that answers False and then clears Go_On, which the caller shares across the sizes it lists.
// Each candidate runs the cheap cancellation check (Control_C::Control_C passes to the caller).
// A line longer than Line_Length is CONSTRAINT_ERROR.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Bounded::Presentations {

using Chord_Output = std::function<bool(std::string_view line)>;

struct Chord_Search {
    int32_t Size = 3;                // k, at least 2
    int32_t Lowest = 1;              // the range of harmonics, 1 <= Lowest <= Highest
    int32_t Highest = 1;
    bool Utonal = false;             // list the reciprocal chords (descending degrees)
    bool Constrained = false;        // every note within Max_Difference and the exponent limits
    double Max_Difference = 1.0e-6;  // octaves
    int32_t Prime_Count = 10;        // the exponent limits checked when Constrained
    bool Show_Note_Names = false;    // a line of note names after each chord
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    double Tolerance = 1.0 / 3.0;
    Pitch Offset = Pitches::Unison;
    int32_t Line_Length = 400;
};

// Lists the chords of Search.Size harmonics for the ascending scale S (sorted, normalized):
// the reduced chord from column 1 (" 4:5:6"), the degrees after it (" 0-2-4"), " SD:" and the
// root mean square deviation in cents, for up to five notes the reciprocal chord (" 15:12:10"),
// and for three notes or more a blank and the catalogue name of a chord with the same intervals.
// A chord whose reduced form lies in the range is listed only in that form; a chord two of whose
// notes fall on one degree is not listed.
void List_Chords(const Chord_Output& output, const Scale& s, const Chord_Search& search, bool& go_on);

}  // namespace Scale_Bounded::Presentations
