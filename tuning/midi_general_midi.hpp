// The names that MIDI numbers have for a user: the 128 program (instrument) names of the General
// MIDI Level 1 sound set and their 16 families, the names of the 128 control-change numbers and
// the names of the registered parameter numbers. Pure functions without state.
//
// A program or controller number outside its range raises CONSTRAINT_ERROR.
#pragma once

#include <string>

namespace Midi::General_MIDI {

// The instrument of Program 0 .. 127 ("Acoustic Grand Piano" for 0; 66 is "Tenor Sax " with a
// trailing blank, as the sound set has always spelt it).
std::string Program_Name(int program);
// The family of Program 0 .. 127: one of 16, Program / 8 ("Piano" for 0 to 7).
std::string Family_Name(int program);
// The name of control change 0 .. 127; unassigned coarse numbers are "undefined controller N
// (coarse)", unassigned fine ones "undefined controller N (fine)" with N the coarse partner
// (the number - 32), and 85, 86, 87, 89, 90 and 102 to 119 the empty text. Controller takes 0 ..
// 255, as a data byte can; 128 and above raise CONSTRAINT_ERROR.
std::string Controller_Name(int controller);
// The name of the registered parameter MSB * 256 + LSB (each 0 .. 255); "(undefined RPN)" for
// a number without one. A byte outside 0 .. 255 raises CONSTRAINT_ERROR.
std::string Registered_Parameter_Name(int msb, int lsb);

}  // namespace Midi::General_MIDI
