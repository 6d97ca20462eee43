// The lattice diagram of a just scale (LATTICE).
//
// Show_Lattice places every degree 1 .. n of a just scale on the plane spanned by two factors
// (horizontal and vertical, such as 3 and 5) and, with a prime as depth, splits it into layers by
// that prime's exponent. Primes in neither factor are left out ("Primes not mapped:"), so the
// usual factors 3 and 5 give an octave-equivalent diagram; degrees in cents are not drawn.
//
// The routine writes only through the output procedure it is given and ends at once, quietly,
// when it answers False. It does not change the scale.
#pragma once

#include <cstdint>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

struct Lattice_Request {
    Pitch Horizontal = Pitches::Unison;
    Pitch Vertical = Pitches::Unison;
    Pitch Depth = Pitches::Unison;  // 1/1: no layers
    int Line_Width = 80;            // the characters of one line of the output view
    bool Triangular = false;        // each row shifted by half a cell per row above the lowest
    bool Notation = false;          // cells show degree numbers (Tolerance 0) or note names
    Pitch_Notations::Notation_Code Code = Pitch_Notations::Notation_Code::E12;
    Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
};

// Writes the lattice diagram of S: the lines "Prime not present: p" for every prime of a factor
// that no degree has, "Primes not mapped: p q" and "Floating point pitches not mapped" where they
// apply, the header ("hor > 3/1 - ver ^ 5/1", with the depth " - hor >> 7/1" when the layers
// stand side by side or " - ver ^^ 7/1" when they are stacked), one blank line and the rows.
// False when there is no such lattice: a factor or depth that is not an exact ratio, a depth that
// is no prime (1/1 aside) or that a factor contains, factors that do not span a plane, a degree
// off the lattice, or an arithmetic or range failure on the way (the lines written stay). True
// when the diagram was written or the output procedure ended it. Scale_Bounded::OVERFLOW for a
// scale of more distinct primes than the lattice table holds passes.
bool Show_Lattice(const Output_Procedure& output, const Scale& s, const Lattice_Request& request);

}  // namespace Scale_Functions
