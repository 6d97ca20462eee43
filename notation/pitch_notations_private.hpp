// Internals shared by the parts of the notation module.
#pragma once

#include <array>
#include <istream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/pitch_notations.hpp"

namespace Pitch_Notations::Detail {

// The run of digits that follows the leading letters of a code's text ("42" of E42AC, "1200" of
// C1200Q); empty for the codes without digits (LT, BP, EITZ ...).
std::string_view Code_Digits(Notation_Code Code);

// The fifth of a system without its alternative fifth (the nearest, or the second-best), and the
// apotome and whole tone that follow from it.
int Default_Fifth(Notation_Code Code);
int Default_Apotome(Notation_Code Code);
int Default_Whole_Tone(Notation_Code Code);

// The spelling variants of the systems named by a nominal and an accidental.
enum class Spelling_Variant {
    None,              // a system named otherwise
    Two_Character,     // letters C to B, accidentals of 2 characters
    Three_Character,   // ... of 3 characters
    Four_Character,    // ... of 4 characters
    Five_Character,    // ... of 5 characters
    Nine_Letter_Four,  // letters C D E F G H J A B, accidentals of 4 characters
    Nine_Letter_Two,   // ... of 2 characters
};
Spelling_Variant Spelling_Variant_Of(Notation_Code Code);
// The width of the accidentals of a variant; CONSTRAINT_ERROR for None.
int Accidental_Width(Spelling_Variant Variant);

// The accidentals of a system for the alterations First .. Last, each Width characters (blank
// padded; entry 0 is blank). A table with First = 0 lists the upward alterations only.
struct Accidental_Table {
    int First = 0;
    int Last = 0;
    int Width = 2;
    std::vector<std::string> Entries;
    // The entry of an alteration; CONSTRAINT_ERROR outside First .. Last.
    const std::string& Entry(int Alteration) const;
};
// The table of a system of the family; CONSTRAINT_ERROR for any other system.
const Accidental_Table& Accidental_Table_Of(Notation_Code Code);
// The text of an alteration: a downward alteration of a table with First = 0 is the inversion of
// the upward entry.
std::string Accidental_Text(int Alteration, const Accidental_Table& Table);

// The subset systems (P5, A17, P17, T17, I22, IN22, T24, YA31, YA36, A34, A34N, T48N) and the
// degrees that each names, ascending; empty for every other system.
bool Is_Subset_System(Notation_Code Code);
std::span<const int> Subset_Degrees(Notation_Code Code);

// The nominals around a degree: L1 the nearest at or below it with the alteration A1 (0 or up),
// L2 the nearest above it with A2 (0 or down); for a degree above the last nominal, L2 is
// nominal 1 of the next period. Nominals holds the steps of the letters of the system, index 0
// up, the last being the period. SA10N and SA15N write E for F and B for A.
struct Nominal_Pair {
    int L1 = 0;
    int A1 = 0;
    int L2 = 0;
    int A2 = 0;
};
Nominal_Pair Find_Nominals(int Degree, std::span<const int> Nominals, Notation_Code Code);

// The nominal positions that the spelling of a system uses (the eight of Nominals_Of, or the
// system's own), and its nominal letters ("CDEFGABC", or "CDEFGHJABC" for the nine-letter
// systems).
std::vector<int> Spelling_Nominals(Notation_Code Code);
std::string_view Spelling_Letters(Notation_Code Code);

// What the frame of Note_Name finds out about a pitch and a system, and the name being written:
// a buffer of 13 blanks of which the first Length characters are the name.
struct Name_Frame {
    explicit Name_Frame(Notation_Code System) : Code(System) {}

    Notation_Code Code;
    bool Exact = false;       // the pitch lies on the system's grid
    double Size = 0.0;        // of the pitch times the offset, in octaves
    double Tolerance = 0.0;   // as passed to Note_Name
    int Division = 0;
    int Steps = 0;            // the nearest whole number of steps
    int Degree = 0;           // Steps mod Division
    Step_And_Fifth Result;
    Nominal_Array Nominals{};
    std::string Buffer = std::string(13, ' ');
    int Length = 10;

    // Writes Text from Column (counted from 1); CONSTRAINT_ERROR beyond the buffer.
    void Write(int Column, std::string_view Text);
    std::string Name() const { return Buffer.substr(0, static_cast<size_t>(Length)); }
};

// The spelling of Degree by the nominals around it (positions Nominals, letters of the variant)
// with the accidentals of Table, written into the frame's buffer as the variant lays it out.
void Spell_By_Nominals(Name_Frame& F, Spelling_Variant Variant, const Accidental_Table& Table,
                       std::span<const int> Nominals, int Degree);

// The systems named from a list of names (one per degree, or for a subset of the degrees) and
// the name of the frame's degree from it.
bool Has_Name_List(Notation_Code Code);
std::string Listed_Name(Name_Frame& F);
// P7 takes its degree by cents: the degree (0 to 6) for the nearest step count K of a pitch of
// Size octaves.
int P7_Degree(int K, double Size);

// The systems whose names a rule of their own computes (F31, the cents notations, the tripod,
// decimal and twelve-letter notations, V31, P55, T55, the Sagittal equal temperaments, LT), and
// the name of the frame's pitch X.
bool Has_Computed_Name(Notation_Code Code);
std::string Computed_Name(Name_Frame& F, const Pitches::Pitch& X);
// Pieces of the computed names: the alteration in cents of C1200 (4 characters) and the
// quarter-tone sign and remainder of C1200Q (5 characters); the ten nominal positions of a
// tripod system (0, g, 2g, e, e + g, e + 2g, 2e, 2e + g, 2e + 2g and the division, with e the
// steps of 380 cents and g those of 120 cents); the LT name of the pitch X.
std::string Cents_Alteration_Text(int Cents);
std::string Quarter_Tone_Offset_Text(int Cents);
std::array<int, 10> Tripod_Nominals(Notation_Code Code);
std::string Linear_Notation_Name(const Pitches::Pitch& X);
// The nominals of a Sagittal equal-temperament definition from its fifth c and division h (C 0,
// D 2c - h, E 4c - 2h, F h - c, G c, A 3c - h, B 5c - 2h, upper C h), with the step size and
// the fifth; CONSTRAINT_ERROR for a code that is no Sagittal equal-temperament system.
Step_And_Fifth Sagittal_Nominals(Notation_Code Definition, Nominal_Array& Nominals);

// The start state of the structure tables (alternative fifths, flag from the settings).
void Initialize_Structure();
// The code whose text is Name, without regard to letter case, whether available or not.
std::optional<Notation_Code> Find_Code(std::string_view Name);

// The start state of the Sagittal symbol table: empty, with the capacity Sag_Acc_Count.
void Initialize_Sagittal();
// The start state of the Sagittal JI symbol table: empty, no system loaded.
void Initialize_Sagittal_Ji();
// The lines of a symbol file of the home directory, each cut into pieces of at most 160
// characters (LF or CR LF line ends); nothing when the file cannot be opened, and nothing with a
// red line naming the file when a line is beyond the bound of every line reader.
std::optional<std::vector<std::string>> Read_Symbol_File_Lines(std::string_view Name);
// What takes the pieces of a symbol file one at a time: false to stop reading.
using Each_Line = std::function<bool(const std::string&)>;
// The same pieces handed to Each as they are read, so that no file is held whole: false when the
// file cannot be opened or read to its end (with the red line above), true when it was read or
// Each stopped it.
bool Each_Symbol_File_Line(std::string_view Name, const Each_Line& Each);
// The same for the lines of In, the text of File.
bool Each_Line_Of(std::istream& In, const std::string& File, const Each_Line& Each);
// Runs the load that the start left for the first use of the Sagittal table, if it did.
void Ensure_Sagittal_Loaded();
// The tokens of a line, separated by runs of blanks and tabs.
std::vector<std::string> Tokens_Of(const std::string& Line);
// The same into Tokens, whose room a reader of many lines keeps from line to line.
void Tokens_Of(const std::string& Line, std::vector<std::string>& Tokens);

// The division, period, generator size (octaves) and offset of the linear-temperament notation.
int Lt_Division();
const Pitches::Pitch& Lt_Period();
double Lt_Generator_Size();
int Lt_Offset();
// SET FIFTH on LT: the LT notation with Generator and the division, offset and period of its
// saved copy.
void Set_Lt_Generator(int Generator);

// The start state of the linear-temperament notation and its saved copy.
void Initialize_Linear();

}  // namespace Pitch_Notations::Detail
