// The notation systems: the catalogue of the 982 systems in which pitches are named, the
// program-wide current system, and the structure of every system (division, period, fifth,
// nominal positions, naming tolerance, apotome and whole tone, alternative fifths).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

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

// Log2 of the period: the size in octaves of the interval of repetition of the names.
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
// Note names

// The opposite-direction form of an accidental ("#" and "b", "x" and "bb", "/" and "\", "^" and
// "v", ")" and "(" ...), of the same length: read and written left to right, cut when full,
// padded with blanks.
std::string Invert_Accidental(std::string_view T);

// ---------------------------------------------------------------------------------------------
// The linear-temperament notation LT

// The generator g in steps.
int Lt_Generator();
// The number of keys per period that the clavier shows for LT (7 at start).
int Lt_Count();
// Stores the LT key count; no check.
void Set_Lt_Count(int Count);

}  // namespace Pitch_Notations
