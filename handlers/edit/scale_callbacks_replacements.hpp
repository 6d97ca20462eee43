// The commands that change degrees of the current scale in place or combine it with another
// scale: the REPLACE family (a degree set to a pitch, an interval above the degree before it, a
// frequency, the degree nearest a pitch, powers of one interval; every step of the largest,
// smallest or of given sizes; the pitches of a model scale; re-tuning by note names), REVERSE,
// the ADD family (a second scale combined degree by degree, or its pair sums), AVERAGE (each
// degree the mean of itself and degrees at given distances) and ASSUME (float degrees turned
// back into the exact ratios that a reference scale supplies).
//
// The dispatcher saves the current scale for undo before every one of them, so UNDO steps back
// after a success. Every check of a parameter runs before the scale changes, and each handler
// works on a copy where one operation sets several degrees, so a failure leaves the scale as it
// was. Failures: "Illegal position" (a degree outside the scale, a frequency that gives no
// pitch), "Scale is empty", "Illegal parameter", "Notation system does not exist", "Scale does
// not exist" and "Scale file not found: " with the name; ADD/GOLDEN and ADD/MEDIANT on a float
// pitch report "Scale has not all rational pitches" themselves.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// ---- REPLACE ------------------------------------------------------------------------------------

// REPLACE: degree Degree (0 .. Count; 0 re-bases the scale, Count sets the period) := Pitch;
// with Interval (Degree at least 1) := degree Degree - 1 times Pitch.
void Do_Replace(std::string_view Degree, std::string_view Pitch, bool Interval);
// REPLACE/FREQUENCY: degree Degree := Frequency (Hz) over the base frequency, a real pitch; a
// frequency that gives no finite pitch of at least 0 is "Illegal position".
void Do_Replace_Frequency(std::string_view Degree, std::string_view Frequency);
// REPLACE/NEAREST: the degree 1 .. Count nearest in size to Key (empty: to Pitch) := Pitch.
void Do_Replace_Nearest(std::string_view Pitch, std::string_view Key);
// REPLACE/REPEAT: degrees K, 2K, 3K ... := G, G**2, G**3 ...; K in 1 .. Count.
void Do_Replace_Repeat(std::string_view K, std::string_view G);
// REPLACE/LARGEST and /SMALLEST: every step equal to the largest (smallest) step := Pitch.
void Do_Replace_Largest(std::string_view Pitch);
void Do_Replace_Smallest(std::string_view Pitch);
// REPLACE/EQUAL: the pitch list of From, a blank and To read as pairs (step, replacement), at
// most 16 pitches; every step equal to the first of a pair becomes the second, pair by pair.
void Do_Replace_Equal(std::string_view From, std::string_view To);
// REPLACE/MODEL: the degrees nearest to the pitches of the model scale (a memory or a scale
// file) take those pitches.
void Do_Replace_Model(std::string_view Model);
// REPLACE/NOTATION: every degree that system From names (within the tolerance) takes the pitch
// of the same name in system To (empty: the current system), in the same period; the count of
// degrees changed is reported as "Number of pitches changed:".
void Do_Replace_Notation(std::string_view From, std::string_view To);
// REPLACE/LT_GENS: every degree that the linear-temperament notation names is rebuilt from the
// generator and period counts of its name with Generator and Period (empty: 2/1); the count is
// reported as for REPLACE/NOTATION.
void Do_Replace_Lt_Gens(std::string_view Generator, std::string_view Period);
// REVERSE: the degrees 0 .. Count of scale memory Slot in reverse order; any failure to read
// the slot is "Scale does not exist".
void Do_Revert(std::string_view Slot);

// ---- ADD, AVERAGE and ASSUME ------------------------------------------------------------------

// ADD, /ADD, /GOLDEN, /MEANSQUARE, /MEDIANT and /POWER (Mode 4, 0, 1, 2, 3, 5, the kinds of
// Scale_Manipulations::Add_Kind): degree i of the current scale combined with degree i of the
// other scale (a memory or a scale file, its description shown), the shorter continued by its
// period.
void Do_Add(std::string_view Other, int Mode);
// ADD/SUMMATION: the current scale := the pair sums of the other scale's degrees.
void Do_Add_Summation(std::string_view Other);
// AVERAGE and its forms (Mode: the kinds of Scale_Manipulations::Mean_Kind 0 .. 4): every degree
// the mean of itself and the degrees at the running sums of the integers of List; exact pitches
// of the scale before come back exact. A scale of fewer than two degrees is left as it is.
void Do_Average(std::string_view List, int Mode);
// ASSUME and ASSUME/COMBINATION: the float degrees of scale memory Slot (empty: the current
// scale) that equal a power of 2/1 or an exact pitch of Reference (with Combination also a
// product or quotient of two) take that exact ratio.
void Do_Assume(std::string_view Reference, std::string_view Slot, bool Combination);

// Registers the handlers above with the dispatch table.
void Register_Replacement_Handlers();

}  // namespace Scale_Callbacks
