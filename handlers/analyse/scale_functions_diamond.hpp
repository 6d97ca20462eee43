// The tonality diamond chart of a just scale (LATTICE/DIAMOND).
//
// Every odd number up to the largest odd part of the scale's numerators is a column, every odd
// number up to the largest odd part of its denominators a row; the cell (row r, column c) stands
// for c/r with octaves disregarded. A degree's cell shows "*" (or its note name), the diagonal
// the origin "0", and a cell whose c/r is not in lowest terms "." when its reduced ratio is a
// degree. The routine writes only through the output procedure it is given and ends at once,
// quietly, when it answers False. It does not change the scale.
#pragma once

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

struct Diamond_Request {
    int Line_Width = 80;      // the characters of one line of the output view
    int Line_Length = 400;    // the reports' line length; every row is cut at Line_Length + 8
    bool Notation = false;    // note names instead of signs
    Pitch_Notations::Notation_Code Code = Pitch_Notations::Notation_Code::E12;
    Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
};

// Odd parts of 100 or more do not widen the chart; such degrees stay unmapped. After the rows
// "Not all pitches mapped" when an exact degree (other than an octave of 1/1) found no cell,
// else "Floating point pitches not mapped" when a degree in cents was left out.
void Show_Diamond_Lattice(const Output_Procedure& output, const Scale& s, const Diamond_Request& request);

}  // namespace Scale_Functions
