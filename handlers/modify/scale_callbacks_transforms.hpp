// The commands that transform a scale in place through one scale manipulation each: DOUBLE
// (means inserted into the steps), COLLAPSE (intervals and steps), DISCARD (close degrees),
// EGALIZE, INVERT and FLIP, EXTEND (periodic, chord and Stern-Brocot extensions), EXCHANGE,
// EXPONENTIATE, LIMIT (prime, odd, divisor and attribute limits), MOVE (shifts of pitches,
// frequencies, lengths and key), SAMPLE, SIEVE, SORT, UNIQUE and UNCYCLE.
//
// Each handler reads its parameters, picks the slot (the current scale unless a slot parameter
// names another) and calls the manipulation; the dispatcher has saved the current scale for undo
// and raised the scale-changed flag before (UNIQUE/MAPPING changes only the keyboard mapping).
// Every parameter is read before anything changes, and the manipulations commit only on success,
// so a refused command leaves its slot as it was. Malformed numbers and pitches raise
// SCALE_DESKTOP.PARAMETER_ERROR ("Illegal parameter"); a slot that does not exist
// SCALE_DESKTOP.SCALE_NO_ERROR. Handlers that show their own message say so.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// DOUBLE/<mean> [distance [parts or position [position]]]: Mean is the kind of mean (0 geometric
// .. 12 sub2_geometric). GOLDEN and MEDIANT take a position as their second parameter and divide
// in two. Reports "Scale has not all rational pitches" (MEDIANT) or "Invalid argument for
// operation" itself when the division is refused.
void Do_Double(std::string_view P1, std::string_view P2, std::string_view P3, int Mean);

// COLLAPSE [span [slot]], COLLAPSE/ALL, /COMMAS, /ERECT and /ADD_ERECT [slot].
void Do_Collapse(std::string_view P1, std::string_view P2);
void Do_Collapse_All(std::string_view P1);
void Do_Collapse_Commas(std::string_view P1);
void Do_Collapse_Erect(std::string_view P1, bool Add);

// DISCARD [/EQUAL] interval [slot], /NONSUPERPARTICULAR, /RANKING rank, /SMALLEST, /TEMPER
// commas (a slot or a scale file); a slot left empty loses its description.
void Do_Discard(std::string_view P1, std::string_view P2, bool Equal);
void Do_Discard_Nonsuper(std::string_view P1);
void Do_Discard_Ranking(std::string_view P1, std::string_view P2);
void Do_Discard_Smallest(std::string_view P1);
void Do_Discard_Temper(std::string_view P1, std::string_view P2);

// EGALIZE factor [slot] and EGALIZE/SCHROTER [slot].
void Do_Egalize(std::string_view P1, std::string_view P2);
void Do_Egalize_Schroter(std::string_view P1);

// INVERT: no P1 turns the current scale upside down; INVERT i [j [slot]] the part between
// degrees i and j; INVERT/INTERVAL k [slot] mirrors the step pattern about step k. A degree that
// is negative, malformed or beyond the note count is SCALE_BOUNDED.POSITION_ERROR.
void Do_Invert(std::string_view P1, std::string_view P2, std::string_view P3, bool Interval);
// INVERT/REPEAT size [slot]: a size below 1 is POSITION_ERROR.
void Do_Invert_Repeat(std::string_view P1, std::string_view P2);
void Do_Invert_Merge(std::string_view P1);
// INVERT/ARITHMETIC and INVERT/HARMONIC [slot].
void Do_Invert_Arithmetic(std::string_view P1, bool Harmonic);
// FLIP p q [slot]: reports "Not a prime or too high a prime number" itself.
void Do_Flip(std::string_view P1, std::string_view P2, std::string_view P3);

// EXTEND count [slot], /RELATIVE factor [slot] (a count of the factor times the current scale's
// note count), /ABSOLUTE pitch [slot]; a slot left empty loses its description.
void Do_Extend(std::string_view P1, std::string_view P2, bool Relative, bool Absolute);
// EXTEND/CHORD count chord: the chord of at most 19 pitches is typed as a pitch list.
void Do_Extend_Chord(std::string_view P1, std::string_view P2);
void Do_Extend_Children(std::string_view P1);
void Do_Extend_Parents(std::string_view P1);
void Do_Extend_Children_Parents(std::string_view P1);

// EXCHANGE i j [slot] (degrees) and EXCHANGE/INTERVAL i j [slot] (steps 1 .. count): every
// refused position is POSITION_ERROR.
void Do_Exchange_Pos(std::string_view P1, std::string_view P2, std::string_view P3, bool Interval);
// EXCHANGE/EQUAL a b [slot]: PARAMETER_ERROR on an empty slot.
void Do_Exchange_Equal(std::string_view P1, std::string_view P2, std::string_view P3);
// EXPONENTIATE x [base] and EXPONENTIATE/LOGARITHMIC [addend [base [first degree]]] on the
// current scale; a base not above 1/1 is SCALE_UTILITIES.ARGUMENT_ERROR.
void Do_Exponentiate(std::string_view P1, std::string_view P2, std::string_view P3, bool Logarithmic);

// LIMIT [/ODD, /EQUAL] [/DELETE] [limit [slot]]: an empty limit is the largest prime in use.
void Do_Limit(std::string_view P1, std::string_view P2, bool Delete, bool Odd, bool Equal);
// LIMIT/ATTRIBUTE, /NOT_ATTRIB, /MAX_ATTRIB, /MIN_ATTRIB value [slot] (Kind 0 .. 3): reports
// "Invalid attribute for operation" itself for an attribute without values.
void Do_Limit_Attribute(std::string_view P1, std::string_view P2, int Kind);

// MOVE [/ABSOLUTE] pitch [start degree].
void Do_Shift(std::string_view P1, std::string_view P2, bool Absolute);
// MOVE/FREQUENCY and MOVE/LENGTH amount [start degree], their /ABSOLUTE forms target [degree].
void Do_Shift_Freq(std::string_view P1, std::string_view P2, bool Absolute, bool Length);
// MOVE/KEY degree or note name: reports "Note name was not found" itself.
void Do_Shift_Key(std::string_view P1);
// MOVE/MATCH and MOVE/MINIMAX other scale [start degree]: reports "Other scale is empty" itself.
void Do_Shift_Match(std::string_view P1, std::string_view P2, bool Minimax);

// SAMPLE [/COMPLEMENT] "step list", SAMPLE/RANDOM count, SAMPLE/SEQUENCE step [offset].
void Do_Sample(std::string_view P1, bool Complement);
void Do_Sample_Random(std::string_view P1);
void Do_Sample_Sequence(std::string_view P1, std::string_view P2);
// SIEVE [/COMPLEMENT] "offset modulus ...", SIEVE/RANDOM probability.
void Do_Sieve(std::string_view P1, bool Complement);
void Do_Sieve_Random(std::string_view P1);
// SORT [/INTERVAL] [slot] and SORT/ATTRIBUTE [slot] (reports "Invalid attribute for operation"
// itself).
void Do_Sort(std::string_view P1, bool Interval);
void Do_Sort_Attribute(std::string_view P1);
// UNIQUE [slot]; UNIQUE/MAPPING scale (a slot or a scale file) sets the keyboard mapping.
void Do_Unique(std::string_view P1);
void Do_Unique_Mapping(std::string_view P1);
// UNCYCLE generator [count down [slot]] (reports "Illegal generator value" itself) and
// UNCYCLE/NEAREST generator pitch [count down [slot]].
void Do_Uncycle(std::string_view P1, std::string_view P2, std::string_view P3);
void Do_Uncycle_Nearest(std::string_view P1, std::string_view P2, std::string_view P3);

// Registers the handlers above with the dispatch table.
void Register_Transform_Handlers();

}  // namespace Scale_Callbacks
