// Report routines that search a scale for simple structures and list what they find: the chords
// of harmonics within an odd limit (CHORDS/ODD_LIMIT), the equal divisions in which the scale is
// nearly a mode (FIT/MODE, FIT/ALL_MODE) and the segments of the harmonic series that approximate
// it (FIT/HARMONIC, FIT/HARMONIC/MINIMAX).
//
// They write only through the output procedure they are given and stop at once when it answers
// False. The fits are called once per division or harmonic by their handler, with one record
// that keeps the best values found so far and the continue flag between the calls. Long loops
// run the cheap cancellation check (Control_C::Control_C passes to the caller).
#pragma once

#include <cstdint>
#include <vector>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

// ---- Chords of an odd limit -----------------------------------------------------------------------

struct Odd_Chord_Search {
    int32_t Odd_Limit = 2;          // L; nothing is listed below 2
    int32_t Start = -1;             // the one start degree, or -1 for every degree 0 .. n - 1
    double Max_Difference = 1.0e-6; // octaves, the matching tolerance
    bool Show_Note_Names = false;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    double Tolerance = 1.0 / 3.0;
    Pitch Offset = Pitches::Unison;
    int32_t Line_Length = 400;
};

// For each start degree and each root harmonic r = 1 .. L * L - 1, the largest chord r:h2:h3...
// (at most 32 notes, harmonics up to L * L, no two notes an interval of odd limit above L, none a
// period multiple of another candidate) whose notes the scale has above the start degree within
// the maximum difference, in lowest terms; one line each: the degrees (" 0-4-7"), the harmonics
// from column 14 (" 4:5:6") and, when the last note is not exact, "diff. " and the deviations in
// cents. Then "Total of" and the number of chords. An equal-stepped scale without a start degree
// writes "Scale is equal tempered, only showing first degree." and uses degree 0 only.
// ARGUMENT_ERROR for a scale that is not ascending.
void Show_Chords_Odd(const Output_Procedure& output, const Scale& s, const Odd_Chord_Search& search);

// ---- Modes of equal divisions ---------------------------------------------------------------------

// What the calls of one FIT/MODE or FIT/ALL_MODE share.
struct Mode_Fit {
    int32_t Notes = 0;              // n
    std::vector<double> Sizes;      // the sizes of degrees 0 .. n in octaves
    int32_t Lower = 1;
    int32_t Upper = 0;
    bool All = false;
    double Best_Squares = 1.0e10;   // Q*, R*, X*
    double Best_Rms = 1.0e10;
    double Best_Max = 1.0e10;
    double Last_Squares = 1.0e10;   // Q of the last call (the fit of its shifted mode)
    bool Go_On = true;
    int32_t Line_Length = 400;
};
Mode_Fit Make_Mode_Fit(const Scale& s, int32_t lower, int32_t upper, bool all);

// The scale as a mode of M equal steps of its period, with the best shift of the whole; written
// (" 12:  2 2 1 2 2 2 1", the property code, " SD:" and the RMS deviation, " c. M:" and the
// largest deviation, " c. ", the catalogue name of the step pattern) when it improves on the
// best values, or always with All. A pattern with a common factor (Upper 0) or a zero step
// (All with Lower 0) is passed over. COMPUTE_ERROR for a step count beyond the 32-bit range.
void Show_Mode_Approximations(const Output_Procedure& output, Mode_Fit& fit, int32_t m);

// ---- Segments of the harmonic series ----------------------------------------------------------------

// What the calls of one FIT/HARMONIC share.
struct Harmonic_Fit {
    const Scale* S = nullptr;
    int32_t Notes = 0;
    std::vector<double> Sizes;      // degrees 0 .. n in octaves
    int32_t Start = 0;              // the first parameter: one harmonic (> 0), a scan from 1 or -Start
    bool Minimax = false;
    double Largest = 2.0;           // the largest ratio of the scale, at most 12000
    Scale Work{1};                  // the harmonic series of the current call
    double Best_Squares = 1.0e10;
    double Best_Max = 1.0e10;
    bool Go_On = true;
};
// ARGUMENT_ERROR when the largest ratio of S is not above 1/1.
Harmonic_Fit Make_Harmonic_Fit(const Scale& s, int32_t start, bool minimax);
// The largest harmonic a scan of Fit reaches: min (|Start| + 600, 12000 / round (Largest)).
int32_t Last_Harmonic(const Harmonic_Fit& fit);

// Every degree matched with the harmonic h + k of the series on H nearest to it, when the two
// are mutually nearest: " 8:9:10:11:12:13:15:16" (" x" for a degree without a match; for 16
// notes or more " 8 .. 16  match: 12"), "  H" (superparticular and consecutive), "  S"
// (superparticular) or "   ", and " SD:" with the least-squares value (" MD:" and the largest
// deviation with Minimax) in cents. Written when it improves on the best value, when a degree is
// unmatched, or always for a negative Start; an exact match of every degree ends the scan.
// COMPUTE_ERROR when the series does not fit the work scale.
void Show_Harm_Approximations(const Output_Procedure& output, Harmonic_Fit& fit, int32_t h);

}  // namespace Scale_Functions
