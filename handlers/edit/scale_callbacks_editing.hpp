// The everyday edits of a scale slot in place: the DELETE family (degrees by number, by pitch, by
// factor, by model, at random, the step interval, the most even deletion, the dominating
// numerators or denominators), the set operations DIFFERENCE, INTERSECT and MERGE (with /ALL over
// a range of memories), the divisor set CPS/DUDON, and the SELECT family (typed degrees,
// convergents, the keyboard mapping, a model scale, a range of degrees) with QUANTIZE/MODEL.
//
// Every parameter is read before anything changes, and each command works on a copy of its slot
// and commits at the end, so a refused command leaves every slot as it was. A slot parameter is
// read by Scale_Desktop::Scale_Number (empty: the current scale); a scale argument by
// Load_Scale_Argument (a memory or a scale file). After every DELETE form except /EGALIZE a slot
// left empty loses its description. Handlers that show their own message say so.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// DELETE degree [slot] and DELETE/START degree [slot] (that degree and every later one). A degree
// that is no number, below 1 or beyond the count: DELETE shows "Illegal position, use REMOVE for
// files", DELETE/START "Illegal position".
void Do_Delete(std::string_view P1, std::string_view P2, bool Start);
// DELETE/EQUAL, /GREATER, /SMALLER pitch [slot]: the degrees equal to, above or below the pitch,
// the period included.
void Do_Delete_Equal(std::string_view P1, std::string_view P2, bool Greater, bool Smaller);
// DELETE/FACTOR and /DEN_FACTOR ratio [slot]; a real ratio is "Invalid argument for operation".
void Do_Delete_Factor(std::string_view P1, std::string_view P2, bool Denominator_Only);
// DELETE/EGALIZE [slot]: the degree whose removal leaves the most even scale, if any.
void Do_Delete_Egalize(std::string_view P1);
// DELETE/FLOATS [slot]: the degrees that are not exact ratios.
void Do_Delete_Floats(std::string_view P1);
// DELETE/INTERVAL step [slot]: one step removed, the later degrees lowered by it; a step that is
// no number, below 1 or beyond the count is "Illegal position".
void Do_Delete_Interval(std::string_view P1, std::string_view P2);
// DELETE/MODEL model [slot]: the degree nearest to each pitch of the model; the period stays.
void Do_Delete_Model(std::string_view P1, std::string_view P2);
// DELETE/NEAREST pitch [slot]: the degree nearest in size (the lower one on a tie).
void Do_Delete_Nearest(std::string_view P1, std::string_view P2);
// DELETE/RANDOM [count [slot]]: shows "Not enough pitches in the scale" itself when the slot has
// fewer notes than the count.
void Do_Delete_Random(std::string_view P1, std::string_view P2);
// DELETE/OVER, /UNDER, /ODD_OVER, /ODD_UNDER [slot].
void Do_Delete_Over(std::string_view P1, bool Odd, bool Over);

// DIFFERENCE, INTERSECT and MERGE other [slot]; with All: first [last] memory, applied to the
// current scale with each memory in turn. "Overflow in scale size" leaves the target unchanged.
void Do_Difference(std::string_view P1, std::string_view P2, bool Difference, bool Merge, bool All);
// CPS/DUDON ratios and CPS/DUDON/SCALE scale: the current scale becomes the divisors above 1 of
// the generators' numerators and denominators, sorted. A real generator is "Invalid argument for
// operation" and leaves the current scale and its description as they were.
void Do_Cps_Dudon(std::string_view P1, bool From_Scale);

// SELECT [memory]: asks for the degrees to keep, one a line, until 0 (-1 leaves the memory).
void Sc_Select(std::string_view P1);
// SELECT/CONVERGENTS denominators: on the current scale, with the period ratio of SET ATTRIBUTE
// CONVERGENTS.
void Do_Select_Convergents(std::string_view P1);
// SELECT/MAPPING [memory]: the degrees the keyboard mapping plays; shows "Unmapped keys in
// keyboard mapping" itself.
void Do_Select_Mapping(std::string_view P1);
// SELECT/MODEL model [memory] (Quantize false) and QUANTIZE/MODEL model [memory] (true).
void Do_Quantize_Model(std::string_view P1, std::string_view P2, bool Quantize);
// SELECT/RANGE first last [memory]: degrees first .. last remain, renumbered from 1.
void Do_Select_Range(std::string_view P1, std::string_view P2, std::string_view P3);

// Registers the routines above with the dispatch table.
void Register_Editing_Handlers();

}  // namespace Scale_Callbacks
