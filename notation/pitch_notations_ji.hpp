// The notations of exact ratios: the just-intonation names of JI and JI2 (a nominal of the chain
// of fifths and one comma symbol for each factor of a prime from 5 to 31), the Eitz names (a
// Pythagorean nominal and a signed count of commas) and the Sagittal just-intonation names of
// SAJI1 to SAJI4, SA12R and SAHTT, whose symbols come from a symbol file of each system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/pitches.hpp"
#include "notation/pitch_notations.hpp"

namespace Pitch_Notations {

// The whole name of the pitch X in a system that names ratios by a rule of its own (JI and JI2,
// the Eitz systems, the Sagittal JI systems), whatever its grid; nothing for any other system.
std::optional<std::string> Ratio_Notation_Name(const Pitches::Pitch& X, Notation_Code Code);

// ---------------------------------------------------------------------------------------------
// Just intonation

// The name of an exact ratio in JI or JI2: the nominal, then the symbols of the primes 29, 17,
// 19, 23, 13, 31, 11, 7 and 5 in that order. " " (one blank) for a real pitch or a ratio with a
// prime factor above 31. CONSTRAINT_ERROR for another code, for more than 30 symbol characters
// and for a nominal beyond 9 flats or 10 sharps.
std::string Ji_Notation(const Pitches::Pitch& X, Notation_Code Code);

// The nominal of a position on the chain of pure fifths (C 0, G 1, F -1): a letter and its sharps
// ("#", "x", "x#" ...) or flats. CONSTRAINT_ERROR beyond 9 flats or 10 sharps.
std::string Fifths_Name(int Position);

// The opposite-direction form of an accidental symbol text: every character replaced by its
// partner ("/" and "\", "|" and "!", "#" and "b", "'" and "." ...), "x" by "bb"; other
// characters kept. CONSTRAINT_ERROR for a result of more than 16 characters.
std::string Ji_Symbol_Text(std::string_view Symbol);

// ---------------------------------------------------------------------------------------------
// Eitz notation

// The Eitz name of a pitch: for a 5-limit ratio (7-limit with Septimal) its Pythagorean nominal
// and the signed number of syntonic commas ("E-1" for 5/4; septimal symbols stay in the name);
// for any other pitch the nearest Pythagorean note with a count of syntonic commas, or of
// Pythagorean commas (Septimal false, suffix "p") or septimal commas (Septimal true, suffix
// "a"). The empty text when no count fits.
std::string Eitz_Notation(const Pitches::Pitch& X, bool Septimal);

// A size in octaves as a signed count of commas ("+1", "-2", "+1/2", "-1p", "+3/4a"): syntonic
// commas, or Pythagorean (septimal) ones, with small denominators first; empty when none fits.
std::string Comma_Count_Image(double Size, bool Septimal);
// Comma_Count_Image (Size, false), or the size in cents with four decimals when it is empty.
std::string Comma_Count_Or_Cents_Image(double Size);

// ---------------------------------------------------------------------------------------------
// Sagittal JI notations: SAJI1 to SAJI4 (just intonation of increasing precision), SA12R (fifths
// of the size of 12-tone equal temperament) and SAHTT (high-tolerance temperaments). Each system
// reads its symbols from a file of the home directory; one table holds the symbols of the system
// used last.

// True for SAJI1 to SAJI4, SA12R and SAHTT.
constexpr bool Is_Saj_System(Notation_Code Code) {
    return Code >= Notation_Code::SAJI1 && Code <= Notation_Code::SAHTT;
}
// "sag_ji1.par" to "sag_ji4.par", "sag_12r.par", "sag_htt.par"; CONSTRAINT_ERROR for another code.
std::string_view Saj_File_Name(Notation_Code Code);

// One symbol of the table.
struct Saj_Entry {
    double Bound = 0.0;                       // cents: the smallest deviation written with it
    std::string Symbol;                       // the pure forms and the mixed long form
    Pitches::Pitch Pitch = Pitches::Unison;   // the interval it stands for
    std::string Short;                        // the mixed short form
};

// The parameters of the search for names, set by the keywords of the file.
struct Saj_Parameter_Set {
    double Max_Abs_Slope = 8.28;
    int Commatic_Low = -6;        // fifths positions preferred for small deviations
    int Commatic_High = 10;
    int Non_Commatic_Low = -1;    // fifths positions always preferred (the naturals)
    int Non_Commatic_High = 5;
    Pitches::Pitch Octave = Pitches::Octave;
    double Octave_Size = 1.0;     // octaves
    Pitches::Pitch Fifth = Fifth_Pitch;
    int Max_Names = 2;
    int Natural_Index = 1;        // the entry of the natural sign
};

// The most entries a table holds, the built-in entry 1 included.
inline constexpr int Saj_Capacity = 300;

// Reads the named file of the home directory into the table, with the parameters reset to their
// defaults first and entry 1 built in (bound 1.0e10, "|//|", 1/1, short "e"). A file that cannot
// be opened gives an empty table. A malformed file raises Sag_File_Error, whose message names
// the file, the line and the fault; the table and the parameters are then those of before.
void Read_Saj_Symbols(std::string_view File_Name);
// Reads the file of a Sagittal JI system unless its table is the one loaded.
void Load_Saj_Symbols(Notation_Code Code);

// The number of entries (0 when no file was read), entry K (1 .. count; CONSTRAINT_ERROR
// otherwise) and the parameters of the table.
int Saj_Count();
const Saj_Entry& Saj_Symbol(int K);
const Saj_Parameter_Set& Saj_Parameters();
// Entry K as the current Sagittal form writes it: its short text in the mixed short form, else
// its symbol text.
std::string Saj_Symbol_Text(int K);

// The name of a pitch in a Sagittal JI system: one name, or two when a second nominal is nearly
// as good, at most 22 characters; "error" when no nominal fits. Without symbols (no file), the
// nominal and the deviation in whole cents ("E-22").
std::string Saj_Notation(const Pitches::Pitch& X, Notation_Code Code);
// The pitch of the accidentals of a name (the text after its letter): "#", "b" and "x" any
// number of times and at most one symbol of the table in the current form.
// Math_Exceptions::LEXICAL_ERROR for anything else, and for any symbol when the table is empty.
Pitches::Pitch Saj_Value_Of(std::string_view Text, Notation_Code Code);

// A pure symbol in its long form: trailing blanks removed, "N" written "||" and "M" "|||".
std::string Long_Sagittal_Form(std::string_view Symbol);

// Whether Text begins with the whole Pattern, and the number of characters matched (an empty
// pattern matches with length 0).
struct Pattern_Match {
    bool Matches = false;
    int Length = 0;
};
Pattern_Match Starts_With(std::string_view Pattern, std::string_view Text);

}  // namespace Pitch_Notations
