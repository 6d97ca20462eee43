// The scales of step patterns: moments of symmetry (MOS and its forms), scales from the modes
// of the mode catalogue or typed step lists (the MODE forms that build or list), and the
// polynomial, power-sum and recurrence scales with the roots of such functions (POLYNOMIAL).
//
// The changing commands leave the scale they work on as it was when they fail; the dispatcher
// saved it for undo before they ran. A MOS selection that finds no set ends with the warning
// "No solution". Every question's answer is read into an 80-character buffer; a longer one is
// "Illegal parameter". The other failures pass to the dispatcher ("Scale is empty", "Illegal
// generator value", "No mode was found", "Illegal pattern", "Invalid argument for operation").
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/modes.hpp"

namespace Scale_Callbacks {

// A mode parameter resolved: the steps of the first match (1 .. m), its start, the number of
// catalogue modes that matched, and the distinct step sizes in ascending order.
struct Resolved_Mode {
    Modes::Step_Array Steps;
    int32_t Start = 0;
    int32_t Matches = 0;
    std::vector<int32_t> Sizes;
};
// The mode that Text names (a catalogue name pattern or a step list). "No mode was found" when
// none matches, "Illegal pattern" for a malformed text, "Overflow in scale size" for more steps
// than a scale holds.
Resolved_Mode Resolve_Mode(std::string_view Text);

// MOS: slot Slot (empty: the current scale) keeps the Number-th moment of symmetry (empty:
// the last) on the chain of Generator; 0 keeps the base and the period.
void Do_Mos(std::string_view Generator, std::string_view Number, std::string_view Slot);
// MOS/SIZE: the Occurrence-th (empty: the last) moment of symmetry of Size notes.
void Do_Mos_Size(std::string_view Size, std::string_view Occurrence, std::string_view Slot);
// MOS/RANDOM: a random moment of symmetry of at least Smallest notes (empty: 1).
void Do_Mos_Random(std::string_view Smallest, std::string_view Slot);
// MOS/CREATE: asks the size, the generator and the two step intervals; slot Slot becomes the
// scale of Size - Generator first and Generator second intervals placed by the chain.
void Sb_Mos_Create(std::string_view Slot);
// MOS/SHOW (one generator), MOS/ALL_SHOW (every generator coprime to N, Parameter 2 the number
// of tones to show, empty: all) and MOS/FULL_SHOW (only sets whose interval classes have sizes
// a step apart): the moment-of-symmetry sets of the equal division of N.
void Sd_Mos_Show(std::string_view N, std::string_view Second, bool All, bool Full);

// MODE/CREATE (Scale empty: the intervals are asked), MODE/SCALE (the intervals are the degrees
// of Scale) and MODE/SOLVE (the intervals are solved so that the target Scale's degrees come
// out exactly): the current scale becomes the mode of Mode with one interval per step size.
void Do_Mode_Create(std::string_view Scale, std::string_view Mode, bool Solve);
// MODE/SOLVE's part: the counts of each step size in each target interval are asked, the
// linear system solved, and the mode built. "Scale is empty", the two target-count messages
// and "No solution" end it without a change.
void Solve_Mode_Steps(std::string_view Scale, std::string_view Mode);
// MODE/EQUAL: the equal-tempered mode within 2/1.
void Do_Mode_Equal(std::string_view Mode);
// MODE/FACTOR: asks the period and a weight per step size; the steps divide the period in
// proportion to their weights.
void Do_Mode_Factor(std::string_view Mode);
// MODE/SEQUENCE: the mode of floor (i Slope + Offset), i = 1 .. Size, in the division of 2/1
// into the last value's parts.
void Do_Mode_Sequence(std::string_view Size, std::string_view Slope, std::string_view Offset);
// MODE/KEY: memory i (1 .. N) gets the current scale rotated by i - 1 degrees reduced to the
// mode (with Complement the degrees the mode leaves out). "No more scale memories" when they
// run out first.
void Do_Mode_Key(std::string_view Mode, bool Complement);
// MODE/NOTATION: the current scale's degrees named by Names, the first named becoming 1/1.
void Do_Mode_Notation(std::string_view Names);
// MODE/SHOW (one mode, with its catalogue name), MODE/ALL_SHOW and MODE/FIND (the catalogue,
// or its modes of a division and size "12 7", or those whose names match a pattern (ALL) or
// contain words (FIND)). Also serves SHOW ITEMS with the settings of MODE/ALL_SHOW.
void Sb_Mode_Show(std::string_view Parameter, bool All, bool Find);
// MODE/STEPS_SHOW: the catalogue modes of Small + Large steps of two sizes, Small of the
// smaller.
void Do_Mode_Steps_Show(std::string_view Small, std::string_view Large);

// POLYNOMIAL and its forms: asks the scale size, the order or number of terms and the
// coefficients (and powers, initial terms, operand offset) and builds slot Slot (empty: the
// current scale); /SOLVE reports the positive roots instead ("Root is ...") and stores the first
// in pitch memory 0. Log: the values are sizes in octaves; Cents: coefficients in cents.
void Do_Polynomial(std::string_view Slot, int Log, bool Cents, bool Power, bool Series, bool Solve);
// Writes "Root is " X with 11 decimals and its size in cents (with the octave complement when X
// is below 1, stored in pitch memory 1), then the temperament of the list whose generator it is.
void Report_Polynomial_Root(double X);

// Registers the handlers above with the dispatch table.
void Register_Pattern_Handlers();

}  // namespace Scale_Callbacks
