// The notation systems: the catalogue of the 982 systems in which pitches are named, the
// program-wide current system, the structure of every system (division, period, fifth, nominal
// positions, naming tolerance, apotome and whole tone, alternative fifths), the Sagittal symbols
// of the equal temperaments, the linear-temperament notation, and the note names of pitches.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"

namespace Pitch_Notations {

// ---------------------------------------------------------------------------------------------
// The catalogue

// The notation systems, numbered 0 to 981 in catalogue order.
enum class Notation_Code : uint16_t {
#define ORVEL_NOTATION(Code) Code,
#include "notation/notation_codes.def"
#undef ORVEL_NOTATION
};

inline constexpr int Code_Count = 982;

// The number of a code (its position in the catalogue).
constexpr int Number(Notation_Code Code) { return static_cast<int>(Code); }
// The code of a number; CONSTRAINT_ERROR outside 0 .. 981.
Notation_Code Code_At(int Number);

// A text names no selectable system.
ORVEL_ERROR(No_Notation, "PITCH_NOTATIONS.NO_NOTATION");
// The reader of the Sagittal JI symbol files met a line it cannot read.
ORVEL_ERROR(Sag_File_Error, "PITCH_NOTATIONS.SAG_FILE_ERROR");

// The current notation system, E12 at start. Dialogs and the notation stack assign it directly;
// Set_Current_Code is the validating way to set it from a text.
inline Notation_Code Current_Notation = Notation_Code::E12;

// The code text of a system, in upper case ("E12", "SA5N").
std::string_view Code_Text(Notation_Code Code);
// The code text of Current_Notation.
std::string Current_Code();

// The system named by Text: the current system for an empty text; otherwise Text without its
// leading and trailing spaces, matched without regard to letter case. No_Notation when nothing
// matches or when the match is a Sagittal equal-temperament system without a definition.
Notation_Code Value_Of_Code(std::string_view Text);
// Value_Of_Code, then stores the result in Current_Notation (an empty text changes nothing).
void Set_Current_Code(std::string_view Text);

// True for every system up to SAHTT; a Sagittal equal-temperament system only when defined.
bool Is_Available(Notation_Code Code);
// The number of available systems.
int Available_Count();

// The descriptive title of a system.
std::string Title_Of(Notation_Code Code);
// True for LT and for the systems with a title of their own.
bool Has_Own_Title(Notation_Code Code);

// The system that the equal-temperament dialogs use for a division in a naming scheme ("E",
// "SA", "LT" or another prefix). Never fails; a negative division is CONSTRAINT_ERROR.
Notation_Code Notation_Of_Text(std::string_view Prefix, int Division);

// For a Sagittal code text, its "N" variant (the native fifth added or removed), in upper case,
// copied into Result (truncated to Result's length); Last is the index of its last character in
// Result. True when the variant is an available system. False for a text that does not begin
// with "SA".
bool Sagittal_Variant_Of(std::string_view Text, ::Text& Result, int& Last);

// For a code text that names no available system, a close code that does: the "N" variant of a
// Sagittal code (SA17 for SA17N and the reverse). Empty when there is none, and for a text that
// names an available system.
std::string Suggest_Code(std::string_view Text);

// The plain equal-temperament system whose steps a variant system names (C12 gives E12, T48N
// gives T24); every other code gives itself.
Notation_Code Equal_Base_System(Notation_Code Code);

// Families of systems.
bool Is_Tempered_Named(Notation_Code Code);       // names steps of a division, not exact ratios
bool In_Fixed_System_Set(Notation_Code Code);     // named by nominals with accidentals
bool Is_Ji_Sagittal(Notation_Code Code);          // written with Sagittal symbols from files
bool Uses_Sagittal_Symbols(Notation_Code Code);   // accidentals drawn with Sagittal glyphs
bool Has_Pentatonic_Nominals(Notation_Code Code); // E coincides with F and B with C
bool Is_Pythagorean_Based(Notation_Code Code);    // names made of whole words
bool Uses_Second_Best_Fifth(Notation_Code Code);  // named from the second-best fifth

// The definition that a Sagittal equal-temperament system (SA2 to SA342) uses; E12 means that
// the symbol file does not define it. Filled by the loader of the Sagittal symbol file; every
// entry is E12 after Initialize. CONSTRAINT_ERROR for a code that is not such a system.
Notation_Code Sag_Definition(Notation_Code Code);
void Set_Sag_Definition(Notation_Code Code, Notation_Code Definition);

// Constants of the module: the exact apotome 2187/2048, the real fifth 1.5, and the sizes in
// octaves of the septimal comma 64/63, the syntonic comma 81/80 and the Pythagorean comma.
inline const Pitches::Pitch Apotome_Pitch = Pitches::Pitch::Make_Exact(Rational_Math_Lib::Rational{2187, 2048});
inline const Pitches::Pitch Fifth_Pitch = Pitches::Pitch::Make_Real(1.5);
inline const double Septimal_Comma_Size = std::log2(64.0 / 63.0);
inline const double Syntonic_Comma_Size = std::log2(81.0 / 80.0);
inline const double Pythagorean_Comma_Size = std::log2(531441.0 / 524288.0);

// Landmarks of the catalogue.
inline constexpr Notation_Code Last_Fixed_Code = Notation_Code::SAHTT;         // 651
inline constexpr Notation_Code First_Sagittal_Et_Code = Notation_Code::SA2;    // 652
inline constexpr Notation_Code Last_Code = Notation_Code::SA342;               // 981

// True for the Sagittal equal-temperament systems SA2 to SA342.
constexpr bool Is_Sagittal_Et(Notation_Code Code) { return Code >= First_Sagittal_Et_Code; }

// The module's start-up: the constants, the title table, the empty Sagittal tables, LT's saved
// copy and the alternative fifths from the settings. Running it again restores the start state.
void Initialize();

// ---------------------------------------------------------------------------------------------
// Structure of the systems

// The number of equal steps of the period.
int Division_Of(Notation_Code Code);
// Division_Of (Current_Notation).
int Current_Division();

// The interval of repetition of the names: the octave but for LT (its period), A34, A34N and
// T48N (4/1), Q9 to Q22 (3/2) and the Bohlen-Pierce systems (3/1).
Pitches::Pitch Period_Of(Notation_Code Code);
// Log2 of the period: its size in octaves.
double Period_Value_Of(Notation_Code Code);

// The tolerance in octaves within which a pitch counts as a step of the system; X is the
// tolerance as a fraction of one step (ignored by the systems with a fixed tolerance).
double Step_Cents_Of(Notation_Code Code, double X);

// The size of one step in octaves and the fifth in steps.
struct Step_And_Fifth {
    double Step = 0.0;
    int Fifth = 0;
};
// The steps of C, D, E, F, G, A, B and the upper C (always the division).
using Nominal_Array = std::array<int, 8>;

// Step size, fifth (the alternative fifth when one is in use) and nominal steps of a system.
void Nominals_Of(Notation_Code Code, Step_And_Fifth& Result, Nominal_Array& Nominals);

// The apotome (the sharp) in steps, given twice. Defined for the nominal-based systems and for
// O16 to O60; Math_Exceptions::ARGUMENT_ERROR for the others.
std::pair<int, int> System_Pair_Property(Notation_Code Code);
// The whole tone in steps, given twice. Defined for the nominal-based systems;
// Math_Exceptions::ARGUMENT_ERROR for the others.
std::pair<int, int> Whole_Tone_Steps(Notation_Code Code);

// The title suffix of a code: the alternative fifth in use, or " with Pythagorean names".
std::string Title_Suffix(Notation_Code Code);

// True for LT and for every nominal-based system from E5 to C1200Q.
bool Has_Alt_Fifth(Notation_Code Code);
// The alternative fifth stored for a code 1 .. 575 (0 for none or for any other code).
int Alt_Fifth_Of(Notation_Code Code);
// True when the alternative fifths are in use.
bool Alt_Fifth_Flag();
// SET FIFTH: for LT, the LT notation with Fifth as its generator (and the division, offset and
// period of its saved copy); for a system with an alternative fifth, stores Fifth (0: the
// nearest fifth again) and turns the alternative fifths on. Math_Exceptions::ARGUMENT_ERROR for
// a fifth that shares a factor with the division, No_Notation for a system without a chain of
// fifths; nothing changes then.
void Set_Alt_Fifth(Notation_Code Code, int Fifth);
// Start-up: the alternative fifths of the settings "ET_Alt_" followed by each code.
void Read_Alt_Fifths();

// ---------------------------------------------------------------------------------------------
// The Sagittal symbols of the equal-temperament systems, from the file "sag_et.par"

// Reads "sag_et.par" of the home directory and rebuilds the symbol table and the definitions
// it names; the table is then in the form of the file (pure short). A file that cannot be
// opened leaves the table empty. A line that cannot be accepted is reported as the one-line
// message "Invalid format of sag_et.par: " and the line, and the load goes on without it (it
// ends there when the table is full).
void Load_Sag_Et_File();
// The start-up test of the file: definition and alias lines that name no catalogue system are
// reported as red lines of the output view.
void Check_Sag_Et_File();
// The start-up test and the load of one reading of the file: Check_Sag_Et_File, then
// Load_Sag_Et_File.
void Check_And_Load_Sag_Et_File();
// What the start does with the file: Check_And_Load_Sag_Et_File and the long symbol form (a file
// whose symbols do not fit the long form keeps the short one, with a red line that says so;
// the start raises nothing). When the
// home holds the shipped file (and the table has room for it), which loads without a message,
// that waits until a Sagittal notation is first used.
void Start_Sag_Et_File();
// Why the last start took no Sagittal equal-temperament system from the file, as the one-line
// report that names it (File_Access::Why_Not_Read: not found, cannot be read, or its format);
// empty when it took some, or when no start has read it. Value_Of_Code carries it in the
// No_Notation of such a system, after its raising point and ": ".
const std::string& Sagittal_File_Problem();
// Selects a symbol form and rewrites the table into it, from the symbols as the file wrote them.
// A symbol too long for the form (6 characters) raises Persist_Exceptions::INVALID_FILE_DATA;
// the table and the form are then unchanged.
void Set_Sagittal_Form(bool Long, bool Mixed);
void Set_Sagittal_Long(bool Long);
void Set_Sagittal_Mixed(bool Mixed);
bool Sagittal_Long();
bool Sagittal_Mixed();
// "pure long", "pure short", "mixed long" or "mixed short".
std::string Sagittal_Form_Image();

// Stores Text, filled with blanks to 6 characters, in entry Index of the table; CONSTRAINT_ERROR
// for an index outside 1 .. capacity (the setting Sag_Acc_Count) or a longer text.
void Set_Str(int Index, std::string_view Text);
// Entry Index (1 .. capacity) of the table: 6 characters.
const std::string& Sag_Symbols(int Index);
// The number of entries in use.
int Sag_Count();
// For a Sagittal equal-temperament system: the fifth in steps of its definition, and its
// symbols, Sag_Symbols (Sag_First + 1 .. Sag_Last). CONSTRAINT_ERROR for any other system.
int Sag_Fifth(Notation_Code Code);
int Sag_First(Notation_Code Code);
int Sag_Last(Notation_Code Code);

// ---------------------------------------------------------------------------------------------
// Note names

// The name of the pitch P times Offset in a system: a fixed-width, left-aligned, blank-padded text
// of one or two spellings (10 characters unless the system's spelling says otherwise), only
// blanks when the pitch is not on the system's grid. Tolerance is the largest deviation from the
// grid, as a fraction of one step, at which a pitch still counts as on the grid.
std::string Note_Name(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Offset, double Tolerance);
// Whether the pitch P times Offset lies on the grid of a system closely enough to be named.
bool Has_Note_Name(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Offset, double Tolerance);
// One blank and the preferred spelling of the name (the simpler of two); " " for a blank name.
std::string Note_Name_Image(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Offset, double Tolerance);
// The preferred spelling of P times Q followed by "." and the number of the period that P lies in
// (" G.0" for 3/2 in 12-tone equal, " C.-1" for 1/2); the empty text when it has no name.
std::string Pitch_Name(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Q, double X);
// Pitch_Name when P times Q has a name, else the value text of P itself (" 25/24", or its size
// in cents with three decimals and " cents").
std::string Scale_Notation_Check(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Q, double X);

// The opposite-direction form of an accidental ("#" and "b", "x" and "bb", "/" and "\", "^" and
// "v", ")" and "(" ...), of the same length: read and written left to right, cut when full,
// padded with blanks.
std::string Invert_Accidental(std::string_view T);

// The Sagittal mirror of an accidental written in Sagittal ASCII (a sharp symbol's flat
// counterpart), character by character: the pairs ! |, " ;, # b, $ s, % &, ' ., * i, + -, / \,
// < >, = _, ? j, @ o, M W, N U, X Y, [ ], ^ v, a g, c r, d q, f t, h p, k y, m w, n u, { } and
// the Latin-1 pairs A1 A6, A2 AC, A3 B5, A4 B0, A5 B1, A7 B6, A9 AE, AA E6, AB BB, AF F7, BF E7,
// DF FE, F0 F8 are exchanged; "x" becomes "bb"; "z" becomes "~"; "~" becomes "z" only when the
// text has no shaft (none of |!NUMWXY); every other character stays. CONSTRAINT_ERROR when the
// result is longer than Max_Mirror_Length characters.
inline constexpr std::size_t Max_Mirror_Length = 16;
std::string Mirror_Accidental(std::string_view T);

// ---------------------------------------------------------------------------------------------
// The linear-temperament notation LT: generator g, division N, offset b, period P (7, 12, 0 and
// 2/1 at start).

// Sets g, N, b and P; the generator's size becomes g × size of P / N.
// Math_Exceptions::ARGUMENT_ERROR, with nothing changed, for g = 0, a unison period, N <= 0 or
// g and N sharing a factor.
void Set_Linear_Notation(int G, int N, int B, const Pitches::Pitch& P);
// Sets the period and the two sizes from pitches, keeping g, N and b;
// Math_Exceptions::ARGUMENT_ERROR for a unison period.
void Set_Linear_Sizes(const Pitches::Pitch& Generator, const Pitches::Pitch& Period);
// Stores the LT key count (the keys per period that the clavier shows, 7 at start); no check.
void Set_Lt_Count(int Count);
// Copies g, N, b, the period and the generator size into the saved copy.
void Save_Linear_Notation();
// Makes the saved copy current (its generator size as saved); the checks of
// Set_Linear_Notation, Math_Exceptions::ARGUMENT_ERROR with nothing changed.
void Restore_Linear_Notation();

int Lt_Generator();
int Lt_Count();
void Lt_Parameters(int& G, int& N, int& B, Pitches::Pitch& Period);
// "g = 7, N = 12, b = 0, oct = 2/1" at start.
std::string Lt_Parameters_Image();
// The "lt_pars" line of sequence files: " 7 12  0 2/1" at start.
std::string Lt_Sequence_Image();
// The "lt_gens" line of sequence files: the generator's and the period's pitch images.
std::string Lt_Sizes_Image();

}  // namespace Pitch_Notations
