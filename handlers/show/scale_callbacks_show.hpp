// The SHOW command handlers: each loads its scale argument into a work scale of its own, opens
// one output unit, runs its report through the output procedure and closes the unit. A scale
// argument with "*", "%" or "?" runs the command once for each matching scale file (ITERATE).
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// SHOW SCALE and SHOW/CENTS, /ATTRIBUTE and /ET_DIFF SCALE: one line per degree.
void Do_Show_Scale(std::string_view P1, bool Cents, bool Attr, bool Et_Diff);
// SHOW/LINE SCALE and its /CENTS, /INTERVAL and /NOTATION forms: the scale on wrapped lines.
void Do_Show_Scale_Line(std::string_view P1, bool Cents, bool Interval, bool Notation);

// SHOW/FREQUENCY SCALE and /HERTZ, /OCTCPS, /MTS and /MIDI_NOTE SCALE: one line per degree in
// absolute pitch (registered as the frequency listing's routine).
void Do_Show_Freq(std::string_view P1, bool Hertz, bool Octcps, bool Mts, bool Midi);
// SHOW/FREQUENCY/LINE SCALE: the frequencies of all degrees on wrapped lines.
void Do_Show_Freq_Line(std::string_view P1);

// SHOW PITCH: a pitch as ratio, cents, decimal ratio and frequency; SHOW/CENTS PITCH in cents
// alone; SHOW/UNITS PITCH in the calculator's units (Show_Pitch_Value). An empty P1 shows pitch
// memory 0.
void Do_Show_Pitch(std::string_view P1, bool Cents, bool Units);
// SHOW/NOTATION PITCH: the note names of the pitch in every notation system (Show_Note_Names).
void Do_Show_Pitch_Notation(std::string_view P1);
// SHOW ANGLE: the angle between the prime-exponent vectors of P1 and P2 without the exponent of
// the prime P3 (2 when empty); "One or both is vector with length 0" for a vector without length.
void Do_Show_Angle(std::string_view P1, std::string_view P2, std::string_view P3);
// SHOW/CHORD SCALE: the scale as a chord of whole numbers and the name of the first chord of the
// chord list that it is.
void Do_Show_Scale_Chord(std::string_view P1);

// SHOW MAPPING: the current keyboard mapping (or the mapping file P1) with the keys from P1 (a
// key number; else the middle key) to P2 (else one period above the middle key).
void Do_Show_Map(std::string_view P1, std::string_view P2);

// The small SHOW commands.
void Do_Show_Between(std::string_view P1, std::string_view P2, std::string_view P3);
void Do_Show_Description(std::string_view P1);
void Do_Show_Explimit();
void Do_Show_Frequency();
void Do_Show_Harmconst();
void Do_Show_Primes(std::string_view P1, std::string_view P2);
void Do_Show_Time(bool With_Fraction, bool Interval);
void Do_Show_Version();

// Registers the handlers above with the dispatch table.
void Register_Show_Handlers();
void Register_Pitch_Show_Handlers();
void Register_Map_Show_Handlers();
void Register_Small_Show_Handlers();

}  // namespace Scale_Callbacks
