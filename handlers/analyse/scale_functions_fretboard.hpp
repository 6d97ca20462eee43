// The fretboard chart (FRETBOARD): where the notes of a work scale, taken as intervals above a
// tonic degree, lie on the strings of a fretted instrument whose frets follow the current scale
// (one fret per degree).
//
// Strings and the tonic are note names of the plain equal system the current notation system is
// based on, or degree numbers. String_Degree and Read_Strings raise ARGUMENT_ERROR for a text
// that is neither, NO_STRING_ERROR for a name that no degree 0 .. n-1 carries, and
// CONSTRAINT_ERROR when the string degrees leave the 32-bit range. Show_Fretboard writes only
// through the output procedure it is given, stops quietly when it answers False, and changes
// no scale; a tonic, string or note so far up or down that its pitch lies beyond the range of
// pitches raises Math_Exceptions::COMPUTE_ERROR, which ends the chart.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

// The most strings read; further ones are ignored.
inline constexpr int Max_Strings = 24;

// The degree of S whose note name (Code's plain equal base system, Offset, tolerance 1.0) is
// Text; the first of degrees 0 .. n-1. A text that is no note name there and a whole number is
// that degree.
int32_t String_Degree(std::string_view text, const Scale& s, Pitch_Notations::Notation_Code code, const Pitch& offset);

struct Fretboard_Strings {
    std::vector<int32_t> Degrees;  // the open strings, lowest first, each above the one before
    int32_t Largest_Gap = 0;       // the largest distance between neighbouring strings
};
// The strings of Text (tokens separated by blanks and commas, at most Max_Strings): every string
// after the first is raised by periods of n degrees until it lies above the one before.
Fretboard_Strings Read_Strings(std::string_view text, const Scale& s, Pitch_Notations::Notation_Code code,
                               const Pitch& offset);

struct Fretboard_Request {
    int32_t Tonic = 0;            // a degree of the current scale, not negative
    Fretboard_Strings Strings;
    bool Notation = false;        // note names on the frets instead of note numbers
    Pitch_Notations::Notation_Code Code = Pitch_Notations::Notation_Code::E12;
    Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0; // SET TOLERANCE: the match tolerance and the names of the notes
    int Line_Width = 80;          // the characters of one line of the output view
    int Line_Length = 400;        // the header is cut to it
};

// The chart of the notes 1 .. m of W (note 0 the tonic itself) on S: the header, "Match is not
// exact" when a note lies off the frets within the tolerance, the fret ruler, one line per
// string from the highest, and "Notes on different strings" when every note has a string of its
// own. A note farther than the tolerance from every fret writes "No match found" and ends the
// chart. With Notation every cell is two columns wider than the longest note name of the system
// and of the notes, so that the wire after a name never covers its last letter. Nothing is
// written for an empty S or W, nor without strings.
void Show_Fretboard(const Output_Procedure& output, const Scale& s, const Scale& w, const Fretboard_Request& request);

}  // namespace Scale_Functions
