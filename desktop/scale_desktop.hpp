// The program-wide working state that every command shares: the current scale (slot 0), the
// scale memories (slots 1 .. Scale_Count), the undo history (the next Undo_Slots slots, the
// first of them the most recent entry), a description per slot, the pitch memories "$0" ..
// "$n", the base frequency, the offset pitch, the saved copies behind PUSH and POP, the name of
// the last scale file, and the values that SET commands change. Beside them: the memory
// commands, undo, the emergency save after a fatal error, the time report, and the readers that
// turn command parameter texts into slot numbers, degrees, pitches and numbers (pitch
// references such as "$3", "%5", "%3%5", "%G", "[7/5]" and "N" among them).
//
// Everything is made by Initialize from the settings (on first use when nobody has run it) and
// lives until the program ends. All of it runs on the GUI thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "foundation/variable_length.hpp"
#include "model/note_map.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Desktop {

using Pitches::Pitch;
using Scale_Bounded::Scale;

ORVEL_ERROR(NO_UNDO, "SCALE_DESKTOP.NO_UNDO");
ORVEL_ERROR(SCALE_NO_ERROR, "SCALE_DESKTOP.SCALE_NO_ERROR");
ORVEL_ERROR(PITCH_NO_ERROR, "SCALE_DESKTOP.PITCH_NO_ERROR");
ORVEL_ERROR(PARAMETER_ERROR, "SCALE_DESKTOP.PARAMETER_ERROR");

// ---- Start-up and sizes -------------------------------------------------------------------------

// Makes everything anew from the settings, in this order: sizes, empty slots, pitch memories
// (1/1), the program-wide values, tip flags, descriptions and texts, then pitch memory 0 := 3/2.
// CONSTRAINT_ERROR when Scale_Count + Undo_Slots exceeds the 32-bit range.
void Initialize();

int32_t Max_Scale_Size();
int32_t Scale_Count();
int32_t Undo_Slots();
int32_t Pitches_Count();
// Scale_Count + Undo_Slots, the highest slot number (the oldest undo entry).
int32_t Last_Slot();
// Scale_Count + 1, the undo slot of the most recent entry.
int32_t First_Undo_Slot();

// ---- Slots --------------------------------------------------------------------------------------
// A slot number outside 0 .. Last_Slot (-1 .. Last_Slot for descriptions) is CONSTRAINT_ERROR.

Scale& Slot(int32_t k);
// Slot K, or null when K names no slot (below 0 or above Last_Slot): no CONSTRAINT_ERROR.
const Scale* Slot_Or_None(int32_t k);
// Slot 0, the scale nearly every command works on.
Scale& Current_Scale();
int32_t Current_Length();
int32_t Length_Of(int32_t k);
// The note count of slot K; an empty slot also loses its description.
int32_t Length_Or_Forget(int32_t k);
// Description -1 belongs to the work scale that handlers keep outside this module.
std::string Description_Of(int32_t k);
// The same text where it is kept: valid until the description of slot K changes.
const std::string& Stored_Description(int32_t k);
// A text over 200 characters keeps its first 200.
void Set_Description(int32_t k, Text_View text);
void Clear_Description(int32_t k);
// The target's scale and description become copies of the source's.
void Copy_Slot(int32_t source, int32_t target);
// Exchanges scales and descriptions.
void Swap_Slots(int32_t a, int32_t b);
// The interval class that holds the generator of a scale with Myhill's property: 1 for one step
// size (or at most one note), 0 without the property.
int32_t Generator_Class(int32_t k);
// The generator of the slot's scale.
Pitch Generator_Pitch(int32_t k);
// The name of a degree (any integer) of the current scale in the current notation system, with
// Offset_Pitch and Tolerance, leading blanks removed; empty when it has none.
std::string Note_Name_Of_Degree(int32_t degree);

// ---- Pitch memories -----------------------------------------------------------------------------

// Memory M (0 .. Pitches_Count); CONSTRAINT_ERROR outside.
Pitch& Pitch_Memory(int32_t m);

// ---- Keyboard mapping -------------------------------------------------------------------------

// The current keyboard mapping, of capacity Max_Map_Size: linear, keys 0 to 127, middle and
// reference key 60 at 261.6255653005986 Hz at start.
Note_Map::Key_Map& Current_Map();

// ---- Program-wide values ------------------------------------------------------------------------

enum class Calc_Output_Kind : uint8_t { None, Short, Long, All, Names };

inline double Base_Frequency = 261.6255653005986;  // Hz, degree 0 of the current scale
inline double Saved_Frequency = 261.6255653005986;
inline Pitch Offset_Pitch = Pitches::Unison;        // applied when notes of the scale are named
inline Pitch Saved_Offset = Pitches::Unison;
inline Scale_Attribute::Attribute Current_Attribute = Scale_Attribute::Attribute::CENTS;
inline Scale_Attribute::Attribute Saved_Attribute = Scale_Attribute::Attribute::CENTS;
inline Pitch_Notations::Notation_Code Saved_Notation = Pitch_Notations::Notation_Code::E12;
inline double Tolerance = 1.0 / 3.0;  // note-name matching, a fraction of a step
inline double Saved_Tolerance = 1.0 / 3.0;
inline double Max_Diff = 0.0;  // SET MAXDIFF, octaves, 0 = none
inline double Saved_Maxdiff = 0.0;
inline double Saved_Compdiff = 0.0;
inline Calc_Output_Kind Calc_Output = Calc_Output_Kind::Long;
inline int32_t Diff_Degree = 0;
inline int32_t Int_Steps = -1;
inline double Step_Unit = 1.0 / 12.0;  // octaves
inline int32_t Iteration_Counter = 0;
inline bool Suppress_Undo = false;
inline int32_t Show_First = 0;
inline bool Show_Centered = true;
inline bool Load_Show_Name = false;
inline int32_t Synth_Model = 0;
inline int32_t Prime_Count = 10;
// The number of primes, counted from 2, up to the prime limit (SET LIMIT); starts as Prime_Count.
inline int32_t Prime_Limit_Index = 10;
inline double Pb_Resolution = 4096.0;
inline double Pb_Resolution_Work = 4096.0;
// One flag per tip, set when the tip has been shown.
inline std::vector<bool> Tips_Shown;

// ---- Memory commands ----------------------------------------------------------------------------

// PUSH: memories move one place up (the current scale also becomes memory 1; the last is lost).
void Push();
// POP: memory 1 becomes the current scale, the others move down; the last is then held twice.
void Pop();
void Push_Pitch();
void Pop_Pitch();
// Single-level saved copies: PUSH copies the current value, POP copies it back.
void Push_Attribute();
// When both the saved and the current attribute are EXPRESSION the previous expression text
// comes back and the attribute stays; otherwise the saved attribute becomes current.
void Pop_Attribute();
void Push_Compdiff();
void Pop_Compdiff();
void Push_Frequency();
void Pop_Frequency();
void Push_Maxdiff();
void Pop_Maxdiff();
void Push_Notation();
void Pop_Notation();
void Push_Offset();
void Pop_Offset();
void Push_Tolerance();
void Pop_Tolerance();

// ---- Undo ---------------------------------------------------------------------------------------

// Records the current scale as the most recent undo entry, the others moving towards the old end
// when the first entry is taken. Nothing while Suppress_Undo is set, nor for an empty current
// scale unless Force.
void Save_For_Undo(bool force);
// Brings back the most recent entry; the history turns as a ring, the old current scale going
// to its far end. NO_UNDO when the current scale and the first entry are both empty.
void Undo();

// ---- File names ---------------------------------------------------------------------------------

// Last_File := the simple name of Name; LENGTH_ERROR for one over 512 characters (the old name
// stays).
void Set_Last_File_Name(Text_View name);
std::string Last_File();
// Last_File with the extension from its last "." replaced by Suffix (when both exist); else
// "orvel-temp" when both are empty; else Last_File followed by Suffix.
std::string Default_File_Name(Text_View suffix);
// At most 10 characters of Last_File before its first "."; empty when it begins with ".".
std::string Short_File_Name();

// ---- Fatal error, time --------------------------------------------------------------------------

// Saves a non-empty current scale as "saved.orv": where the program writes its own files
// (Scale_Home::User_File_For_Writing), else in the home directory, else in the working directory.
// Never raises. Returns the path written, empty when nothing was saved.
std::string Save_On_Fatal_Error() noexcept;
// "05-MAR-2024 14:03:09", or with Milliseconds "14:03:09.125"; with Interval the time since the
// last report (or start-up), on the monotonic clock, instead of the time of day. Every call
// resets the reference time.
std::string Time_Report(bool milliseconds, bool interval);
// The decimal digits of N with a leading "0" below 10 ("07", "10", "123").
std::string Two_Digit_Image(int32_t n);

// ---- Numbers and switches of command parameters ---------------------------------------------
//
// A parameter is read whole: the whole text is a value of its kind, or it is refused ("2,5",
// "12abc" and "1.5e" are no numbers). A text wholly in one pair of double quotes is the text
// between them, as the parser gives a quoted word: the last parameter of a line, taken with its
// quotes, reads as the same text unquoted ("-1" as -1).

// Text without one pair of double quotes that holds it whole (blanks around them allowed, no
// other quote between them); any other text unchanged.
Text_View Unquoted(Text_View text);

// The integer of an integer text (blanks around, sign, "_" between digits, based and exponent
// forms); PARAMETER_ERROR otherwise.
int32_t Integer_Parameter(Text_View text);
// Empty: 0; "N": Last_Slot; "%I": Iteration_Counter; else an integer text. PARAMETER_ERROR for
// another text, SCALE_NO_ERROR for a number outside 0 .. Last_Slot.
int32_t Scale_Number(Text_View text);
// As Scale_Number with SCALE_NO_ERROR for every failure.
int32_t Checked_Scale_Number(Text_View text);
// "N" (or "n") is the note count of the current scale, "N+k" and "N-k" that count plus or minus
// k; "%I" the iteration counter; else an integer text (any value). PARAMETER_ERROR otherwise.
int32_t Degree_Number(Text_View text);
// As Degree_Number within 0 .. Max_Scale_Size: PARAMETER_ERROR below 0, OVERFLOW above.
int32_t Checked_Degree_Number(Text_View text);
// True for "on", False for "off" (any case); PARAMETER_ERROR otherwise.
bool On_Off_Parameter(Text_View text);
// The text without its leading spaces; indices kept.
Text_View Trim(Text_View text);
// The name between double quotes when it holds "/", a space or a HT; else unchanged.
std::string Quoted_If_Needed(Text_View name);

// ---- Pitches of command parameters ----------------------------------------------------------

// True when the first non-blank character is "$", "%" or "[", or the text is blanks and a lone
// N or n. PARAMETER_ERROR for an empty or blank text.
bool Is_Pitch_Reference(Text_View text);
// The pitch a reference stands for: "N" the note count; "$m" pitch memory m, "$$" memory 0,
// "$x" the constant of letter x; "%d" degree d and "%%d" the step ending at degree d of the
// current scale, "%d%s" and "%%d%s" of slot s; "%N", "%I", "%G" (generator), "%C" (chroma),
// "%si", "%li", "%ai" (smallest interval, largest step, average step); "[p]" the pitch of the
// current scale nearest to p. PARAMETER_ERROR for a malformed reference, PITCH_NO_ERROR for a
// memory that does not exist.
Pitch Evaluate_Pitch_Reference(Text_View text);
// A reference, or a pitch in the scale-file syntax ("3/2"; "701.955" in cents; "|-1 1>").
// PARAMETER_ERROR for a ratio of 0 ("0", "0/5", a reference to such a pitch), as for a negative one.
Pitch Pitch_Parameter(Text_View text);
// A reference, or a pitch in which a decimal number is an exact ratio ("1.25" is 5/4); the ratio 0
// as for Pitch_Parameter.
Pitch Pitch_Parameter_Alt_Syntax(Text_View text);
// Pitch_Parameter_Alt_Syntax when Exact, else Pitch_Parameter.
Pitch Pitch_Parameter_Alt(Text_View text, bool exact);
// As Pitch_Parameter_Alt, the ratio 0 accepted: for the values that may be 0 (an offset that the
// command warns of, a frequency of 0 Hz, the calculator's operands, counts).
Pitch Pitch_Or_Zero_Parameter(Text_View text, bool exact);
// False only when Pitch_Or_Zero_Parameter surely raises PARAMETER_ERROR for Text (a blank text,
// or one that Pitches::Is_Surely_No_Value refuses): a reader that would drop such a text skips
// it without the error.
bool May_Be_Pitch(Text_View text, bool exact);
// The frequency ratio of Pitch_Or_Zero_Parameter with Exact: a number, 0 included.
double Ratio_Parameter(Text_View text);
// A reference's frequency ratio, else a ratio or real number read whole.
double Real_Parameter(Text_View text);
// A ratio ("5/4") or real number ("1.5"), and a real number alone, read whole as
// Scale_Math::Whole_Ratio_Value and Whole_Float_Value read them (their errors pass), a pair of
// double quotes that holds the text removed: the readers of the handlers that take a parameter
// or an answer as a plain number.
double Whole_Ratio_Parameter(Text_View text);
double Whole_Real_Parameter(Text_View text);
// The whole part of the ratio of Pitch_Or_Zero_Parameter with Exact: PARAMETER_ERROR when negative,
// COMPUTE_ERROR beyond the 32-bit range.
int32_t Natural_Parameter(Text_View text);
// As Natural_Parameter; 0 is PARAMETER_ERROR too.
int32_t Positive_Parameter(Text_View text);
// Empty: 0; else leading "$" removed and the rest read by Natural_Parameter. PITCH_NO_ERROR for
// every failure and for a number above Pitches_Count.
int32_t Pitch_Memory_Number(Text_View text);
// The pitch-list reader with these readers: plain items by Pitch_Parameter, chord items by
// Pitch_Parameter_Alt_Syntax. PARAMETER_ERROR for a list that does not read; S changes only
// when the whole list has been read.
void Scale_From_Text(Scale& s, Text_View text, bool chord);

// ---- Memory commands with parameter texts ---------------------------------------------------
// Every parameter is read and checked before anything changes.

void Clear_Scale(Text_View slot);
// Slots 0 up to the given one; an empty text means Scale_Count (not the undo history).
void Clear_All(Text_View slot);
void Copy_Scale(Text_View source, Text_View target);
void Swap_Scales(Text_View a, Text_View b);
void Copy_Pitch(Text_View pitch, Text_View memory);
void Swap_Pitches(Text_View a, Text_View b);

// ---- SET handlers -------------------------------------------------------------------------------

void Set_Calc_Output(Text_View text);
void Set_Diff_Degree(Text_View text);
void Set_First(Text_View text);
void Set_Int_Steps(Text_View text);
// The name unchanged; LENGTH_ERROR over 512 characters (the old name stays).
void Set_Interval_Names_File(Text_View text);
std::string Interval_Names_File();
void Set_Step_Unit(Text_View text);
void Set_Tolerance(Text_View text);
// A list of MIDI channels 1 .. 16 separated by runs of " ", "," and ";", at most 40 characters;
// PARAMETER_ERROR for anything else (the old list stays).
void Set_Exclude(Text_View text);
std::string Excluded_Channels();
// Base_Frequency := F, a frequency in Hz (a ratio or number; "-" the setting C_Freq; "$..." or
// "%..." a ratio times the present frequency), taken as the frequency of degree D when D is
// given (a degree number or a note name of the current notation).
void Set_Frequency(Text_View frequency, Text_View degree);

}  // namespace Scale_Desktop
