// The List of Chords window's arithmetic, apart from its widgets: the chord of a catalogue entry
// at an inversion (cycling, or climbing through the periods), the tone rows of the just-chord
// editor (numerators, denominators) written from a chord and read back into one, and the edits
// of those rows (the lowest prime moved between them, the inverse chord, the tones of a scale),
// the chord approximated in an equal division and the texts that the sounding, the actions and
// the popup menu compose from the chord and the settings.
//
// A tone row holds one value per tone column, tone 1 (index 0) being the root; a numerator of 0
// switches its tone off. A value counts as whole when it lies within Step_Size / 2 of an integer.
// Arithmetic that overflows raises the model's errors (COMPUTE_ERROR of the rationals,
// SCALE_BOUNDED.OVERFLOW); the rows passed in are then left as they were where that is said.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/scale_bounded.hpp"

namespace Chord_Play_Dialog_Pkg::Tones {

struct Tone_Rows {
    std::vector<double> Nums;
    std::vector<double> Dens;
    explicit Tone_Rows(int count = 0) : Nums(static_cast<size_t>(count), 0.0), Dens(static_cast<size_t>(count), 1.0) {
        if (count > 0) Nums[0] = 1.0;
    }
    int Count() const { return static_cast<int>(Nums.size()); }
};

// The nearest integer, halves away from zero.
double Round_Away(double v);
// |V - Round_Away (V)| < Step_Size / 2.
bool Is_Whole(double v, double step_size);

// The rows for Chord (degrees 1 .. Count above the root): an exact chord as the integers of its
// chord form over 1 (1/1 5/4 3/2 reads 4 5 6 over 1 1 1); a tempered one by the Farey order
// (nearest ratios of at most that denominator), else with Decimals as real numerators over 1,
// else only the root. Tones beyond the rows are dropped.
Tone_Rows From_Chord(const Scale_Bounded::Scale& chord, int tone_count, int farey_order, bool decimals);

// The chord of the rows: degree 0 the root 1/1, then each sounding tone 2 .. in column order,
// relative to tone 1; exact when every denominator and both values of the tone and of the root
// are whole, else real. Transposition becomes 0 with First_Unison, else log2 of tone 1.
void To_Chord(const Tone_Rows& rows, bool first_unison, double step_size, Scale_Bounded::Scale& chord,
              double& transposition);

// The last tone (1-based) whose numerator is not 0; 1 when none.
int Last_Sounding(const Tone_Rows& rows);

// Moves the lowest prime factor of the whole From values (of sounding tones) to the To values:
// one From value divided by it, every other marked To value multiplied. Up = From denominators
// to numerators. False when no value has a prime factor (the rows unchanged).
bool Move_Lowest_Prime(Tone_Rows& rows, bool up, double step_size);

// The inverse chord: silent tones up to the last sounding one removed, then the tones reversed
// and each replaced by its reciprocal (4:5:6 over 1 1 1 reads 1 1 1 over 6 5 4, the chord
// 10:12:15).
void Invert(Tone_Rows& rows);

// The rows read from the degrees 0 .. of Scale (numerator and denominator of an exact pitch,
// the real ratio over 1 of another); the rest cleared. True when a degree was not exact.
bool From_Scale(const Scale_Bounded::Scale& scale, Tone_Rows& rows);

// ---- Inversions of a catalogue entry ------------------------------------------------------------

struct Inverted {
    int32_t Inversion = 0;       // the inversion reached (reduced unless climbing)
    double Transposition = 0.0;  // octaves of the new bass above the root
    Pitches::Pitch Bass = Pitches::Unison;  // the tone the inverted chord starts from
};
// Chord := the entry's tones Pitches (indices First .. Last, the top last) at inversion
// Inversion + Step. Cycling reduces the inversion modulo the number of inversions (M + 1 for an
// open chord, M when the top is 2/1); climbing keeps it and starts from the tone it names. An
// open chord is rotated within the period (2/1, or 3/1 when Bohlen_Pierce) spanning its top.
Inverted Invert_Entry(const Scale_Bounded::Pitch_Array& pitches, bool bohlen_pierce, int32_t inversion, int step,
                      bool climb, Scale_Bounded::Scale& chord);
// The tones of an inverted chord in cents with one decimal, each after its blank, from its
// bass at Transposition (" 0.0 315.6 813.7"), at most 150 characters.
std::string Inverted_Cents(const Scale_Bounded::Scale& chord, double transposition);

// ---- Texts for other windows ---------------------------------------------------------------------

// The name by which other windows look a catalogue name up: without trailing blanks; a name
// that begins with a double quote loses every double quote; else the part before the first one.
std::string Search_Name(std::string_view name);
// The chord as text: the integer form when there is one (leading blanks dropped), else the
// cents line from after its first blank that follows the first character.
std::string Chord_Text(std::string_view ratio_text, std::string_view cents_text);

// ---- The equal division -------------------------------------------------------------------------

// The range of the fraction slider: the division rounded down (towards minus infinity) and that
// plus 0.99999 (12.5 spans 12 .. 12.99999).
struct Fraction_Range {
    double Lower = 0.0;
    double Upper = 0.0;
};
Fraction_Range Fraction_Slider_Range(double division);
// The division spin's tooltip: "Number of tones per octave, step is" and the step 1 / Division
// in cents with 4 decimals and the unit (12.5: "... step is 96.0000 cents").
std::string Division_Tooltip(double division);
// The chord approximated in Division tones per octave: by the consistent rule when Consistent,
// else to the nearest step. Not_Consistent when the consistent rule was not consistent, and
// Too_Large when a tone's step number (by either rule) passes the largest step number,
// 2147483647 (the spin takes divisions up to that, where a fifth above the octave has more
// steps): the chord is then left as it was, unapproximated. A division that is not finite and
// positive changes nothing (Not_Consistent with Consistent, Done else).
enum class Approximation { Done, Not_Consistent, Too_Large };
Approximation Approximate(Scale_Bounded::Scale& chord, double division, bool consistent);
// The window's message for Too_Large: the chord is not approximated in the division, whose
// steps are too many for its tones.
std::string Too_Large_Message(std::string_view division_text);
// The figures of the division beside "_Approximate by ET": "unique:" and the highest harmonic
// whose ratios all get distinct steps; "limit:" and the highest harmonic up to which the
// division is consistent. Each number with its leading blank. Their work and memory grow with
// the division (at 10,000,000 tones seconds and hundreds of megabytes), so above
// Largest_Figured_Division (rounded) they are not computed: each text then reads its keyword and
// "not computed above 100000".
inline constexpr long long Largest_Figured_Division = 100000;
std::string Unique_Text(double division);
std::string Limit_Text(double division);
// The name of a chord that is not in the catalogue while the approximation is on, from the
// division spin's text: "Chord in 12.0000-tone ET".
std::string Et_Chord_Name(std::string_view division_text);

// ---- Actions ------------------------------------------------------------------------------------

// The command that appends the chord's steps to the current scale: "append/line/interval", one
// blank, and for each degree the step from the one below as Pitches::Image with 6 decimals and
// no unit, each with its own leading blank (4:5:6 gives "append/line/interval  5/4 6/5"). Empty
// for a chord without a tone above its root (the command would ask for them).
std::string Append_Line(const Scale_Bounded::Scale& chord);
// The chord as a scale of its own (the clavier plays it on an empty current scale): its degrees,
// and 2/1 appended as a new degree when the top lies below it. OVERFLOW when Target is full.
void Chord_As_Scale(const Scale_Bounded::Scale& chord, Scale_Bounded::Scale& target);
// The scale memory that "Copy to scale" fills, from the setting "Chord_Copy_Scale": a negative
// value or one above the number of scale memories gives 1.
int Copy_Scale_Number_Of(int setting, int scale_count);

// ---- Texts of the popup menu --------------------------------------------------------------------

// "Copy to scale" (translated), " _" and the number, so that its digits carry the mnemonic.
std::string Copy_Scale_Label(int number);
// The tooltip of chord memory K's submenu item, from the memory's length (its degrees above the
// root): "Copy to the memory played by key 3" when empty, else ": 4 tones" follows.
std::string Memory_Tooltip(int k, int32_t length);
// The chord memories hold 15 degrees above the root, 16 tones.
inline constexpr int32_t Memory_Capacity = 15;

}  // namespace Chord_Play_Dialog_Pkg::Tones
