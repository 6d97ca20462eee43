// Where the Notation Example window puts a note on its treble staff, without the window: the top
// of the staff block in a drawing area, the top edge of a note head by the letter of its nominal
// and its octave in each kind of notation system, the octave in which a note name is drawn, the
// ledger lines a head needs, and how a note name is split into its notes and its deviation. All
// positions are pixels, y downwards, from the top of the drawing area. Pure functions.
//
// The five staff lines lie at Staff_Top + 13.5, 19.5, 25.5, 31.5 and 37.5: in the seven-letter
// systems the lines of E, G, B, D and F of octave 0, with C of octave 0 on the first ledger line
// below. A head's top edge is Note_Y, its centre 4.5 pixels lower.
#pragma once

#include <string>
#include <string_view>

#include "notation/pitch_notations.hpp"

namespace Staff_Dialog_Pkg::Callbacks {

// The top of the staff block for a drawing area Area_Height pixels high: the middle less 25,
// never less than 60.
int Staff_Top(int area_height);

// The top edge of the head of a note of nominal Letter in Octave (System the plain system the
// staff is drawn in).
int Note_Y(char letter, int octave, Pitch_Notations::Notation_Code system, int staff_top);

// The octave in which a note named with Letter is drawn when its pitch lies X periods (octaves,
// or tritaves for the Bohlen-Pierce systems) above the reference and Octave = Floor (X): C, D and
// S just below a whole number belong to the next octave (C flat), B, A (but in P8) and H (but in
// the Bohlen-Pierce systems) at or just above one to the octave below (B sharp).
int Octave_Of_Name(char letter, double x, int octave, Pitch_Notations::Notation_Code system, bool bp_like);

// The ledger lines of a head at Note_Y: below the staff and above it (0 when none).
int Ledgers_Below(int note_y, int staff_top);
int Ledgers_Above(int note_y, int staff_top);
// The y of ledger line K (1, 2 ...) below or above the staff.
double Ledger_Below_Y(int k, int staff_top);
double Ledger_Above_Y(int k, int staff_top);

// The Bohlen-Pierce spelling as the staff writes it: "is" becomes "#", then "es" becomes "b",
// then any "s" left becomes "b".
std::string Bp_Accidentals(std::string_view name);

// A note name of one or two spellings split into its notes: the first up to its first blank, the
// second the rest after the blanks without trailing blanks (empty when there is none).
struct Note_Texts {
    std::string First;
    std::string Second;
};
Note_Texts Split_Names(std::string_view name);

// The deviation number at the end of a note text of C1200, C1200Q or EITZ (digits and "-+", for
// EITZ also "/p"), and the name before it; no deviation for the other systems.
struct Deviation_Split {
    std::string Name;
    std::string Deviation;
};
Deviation_Split Split_Deviation(std::string_view text, Pitch_Notations::Notation_Code system);
// The top of the deviation's text: above a high note, at the top of the staff block, or below a
// low note.
int Deviation_Y(int note_y, int staff_top);

// The degree that Remove deletes for the shown degree D of a scale of N degrees: D mod N, or N
// when that is 0.
int Degree_To_Remove(int d, int n);

}  // namespace Staff_Dialog_Pkg::Callbacks
