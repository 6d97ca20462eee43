/*
 * Keeps one table row for each pitch attribute and answers questions about an attribute from it.
 * The enum value is the row index, so a property query is a bounds check and an array access,
 * while conversion between keywords and enum values goes through a lookup object built from the
 * keyword column of the same table. Separate from the table, two text buffers hold the current
 * attribute text and the one before it, a single pair shared by the whole program and not tied to
 * any scale.
 */
#include "model/scale_attribute.hpp"

#include <array>
#include <string_view>

#include "foundation/variable_length.hpp"
#include "model/discrete_utilities.hpp"

namespace Scale_Attribute {

namespace {

// The views point at string literals, which live as long as the program, so rows can be copied or
// referenced freely. A row's place in the table is its only link to the enum: a new attribute
// needs its row at the same position as its enumerator, and a raised Attribute_Count. With a row
// too few the table still compiles, and its last entry gets empty texts and false flags.
struct Row {
    std::string_view keyword;
    std::string_view description;
    // Empty for an attribute that takes no parameter, so the text doubles as the test for one.
    std::string_view parameter;
    // Independent of pitch_valued, and neither flag can be derived from the other: PITCH_BEND is
    // false here and true there, INTERVAL the reverse, CENTS true in both and PRIMES false in
    // both.
    bool numeric;
    bool pitch_valued;
};

// One row per attribute, in position order.
constexpr std::array<Row, Attribute_Count> Rows = {{
    {"BP", "Bohlen-Pierce complexity: num*den with the factors 2 and 3 removed", "", true, true},
    {"CENTS", "Cents value of pitch", "", true, true},
    {"CONVERGENTS", "Denominators of the convergents of the size in formal octaves", "octave-base", true, true},
    {"COPFR", "Number of prime factors of num*den, each counted as often as it occurs", "", true, true},
    {"DENOMINATOR", "Denominator of ratio", "", true, true},
    {"DEPTH", "Number of terms of the continued fraction of the ratio", "", true, true},
    {"DOREMI", "DoReMi quality of the ratio as a comma", "", true, true},
    {"DUODECIMAL", "Size in octaves (times the factor) written in base 12", "formal-octave", true, true},
    {"ENTROPY", "Harmonic entropy of the interval after Erlich", "tenney-or-farey-order", true, true},
    {"EPIDEN", "Epimoric denominator: 1/(num/den-1)", "", true, true},
    {"EPIMERICITY", "Epimericity of a comma: log(num-den)/log(den)", "", true, true},
    {"ET_STEP", "Nearest whole number of steps of the equal division (its val)", "division", true, true},
    {"EXPONENTS", "Prime exponents of the ratio, 2 included", "", true, true},
    {"EXPRESSION", "Value of the pitch expression set with SET ATTRIBUTE EXPRESSION", "pitch-expression", true, true},
    {"FACTOR", "Frequency ratio times the factor (linear)", "factor", true, true},
    {"FM_CAR", "Carrier frequency ratio of a frequency-modulation pair", "factor", true, true},
    {"FM_MOD", "Modulator frequency ratio of a frequency-modulation pair", "factor", true, true},
    {"FRACTION", "Terms of the continued fraction of the ratio", "", true, true},
    {"FREQUENCY", "Frequency in Hz from the base frequency", "", true, true},
    {"FUSC", "Stern-Brocot fusc values: fusc(num)+fusc(den)-1", "", true, true},
    {"GRADUS", "Euler's gradus suavitatis of num*den", "", true, true},
    {"HARMON", "Barlow's harmonicity, with the current prime weights", "", true, true},
    {"HEIGHT", "Tenney height: L1 norm of the prime exponents weighted by log2 p", "", true, true},
    {"HMEAN", "Harmonic mean of num and den: 2*num*den/(num+den)", "", true, true},
    {"INV_HARMON", "1/|harmonicity| of Barlow, with the current prime weights", "", true, true},
    {"LENGTH", "Euclidean length of the prime exponents, 2 left out", "", true, true},
    {"LIMIT", "Prime limit: largest prime of num and den", "", true, true},
    {"LIM_ODD", "Odd limit: largest of num and den with the factor 2 removed", "", true, true},
    {"LOG_FRACT", "Size as a fraction of the formal octave", "formal-octave", true, true},
    {"MANN", "Arithmetic mean of num and den: (num+den)/2", "", true, true},
    {"MAX", "Larger of num and den", "", true, true},
    {"MEAN", "Geometric mean of num and den: sqrt(num*den)", "", true, true},
    {"MIDI_NOTE", "Fractional MIDI note number of the frequency (69 = 440 Hz)", "", true, true},
    {"MIN", "1 divided by the smaller of num and den", "", true, true},
    {"NONE", "No attribute: the value is 0", "", true, false},
    {"OCTAVE", "Size in octaves times the factor, or in another logarithmic unit", "formal-octave", true, true},
    {"ODD", "Odd complexity: num*den with the factor 2 removed", "", true, true},
    {"PERRY", "Perry's harmonic complexity of the ratio", "", true, true},
    {"PITCH_BEND", "Nearest semitone and pitch-bend amount (-2048..2047) at the resolution", "resolution", false, true},
    {"PRIMES", "Ratio written as a product of primes", "", false, false},
    {"PROOIJEN", "Van Prooijen expressibility: log of the odd part of the larger of num and den", "", true, true},
    {"RECIPROCAL", "Factor divided by the frequency ratio (string length relative to degree 0)", "factor", true, true},
    {"RECTANGULAR", "Rectangular (L1) lattice distance, 2 left out", "", true, true},
    {"REDUCED", "Pitch reduced into the octave 1/1 .. 2/1", "", true, true},
    {"RHSM", "Root of the harmonic square mean: sqrt(2*num^2*den^2/(num^2+den^2))", "", true, true},
    {"SEMITONE", "Nearest semitone and the rest in cents (-50..49)", "", true, true},
    {"SEP_PRIMES", "Odd prime factors written one by one (3.3.5.7)", "", false, false},
    {"STEP_DIFF", "Cents from the nearest step of the step size", "step", true, true},
    {"STERN", "Depth of the ratio in the Stern-Brocot tree", "", true, true},
    {"SULLIVAN", "O'Sullivan harmonicity: (2+1/num+1/den-den/num)/2", "", true, true},
    {"TENNEY", "Tenney harmonic distance: logarithm of num*den", "", true, true},
    {"TE_NORM", "Tenney-Euclidean norm: L2 norm of the exponents weighted by log2 p", "", true, true},
    {"T3_NORM", "L3 norm of the prime exponents weighted by log2 p", "", true, true},
    {"TRIANGLE", "Distance in the triangular lattice, 2 left out", "", true, true},
    {"TR_LOG", "Triangular complexity weighted by log2 p, 2 left out", "", true, true},
    {"TWELVE", "Nearest 12-tone name and the rest in cents (-50..49)", "", true, true},
    {"VECTOR", "Prime exponents of the ratio without the 2", "", false, false},
    {"VOGEL", "Vogel's harmonic complexity of the ratio", "", true, true},
    {"WEIL", "Weil height: logarithm of the larger of num and den", "", true, true},
    {"WILSON", "Wilson complexity: sum of the odd prime factors, with repeats", "", true, true},
    {"DIFF_ET", "Cents from the equal-tempered degree of the same number", "difference-degree", true, true},
    {"DISSONANCE", "Sensory dissonance with 1/1 of tones with the partials of a scale", "scale-with-partials", true, true},
    {"INTERVAL", "Cents from the previous degree, or from the degree INT_STEPS before", "interval-class", true, false},
    {"MULTIPLE", "Whole multiple: every value over the denominator 1", "", true, false},
    {"NOTATION", "Note name with accidentals in the current notation system", "notation-system", false, false},
    {"OTHER_SCALE", "The same degree of another scale memory", "scalenr.", true, false},
    {"SUBMULTIPLE", "Inverse multiple (all values under numerator 1)", "", true, false},
}};

// Derived from Rows at compile time, so a keyword is written once and keeps its row's index:
// PITCH_BEND is entry 38 here, in Rows and in the enum. Being a constant, it is ready before
// Lookup is constructed from it.
constexpr std::array<std::string_view, Attribute_Count> Keywords = [] {
    std::array<std::string_view, Attribute_Count> k{};
    for (size_t i = 0; i < Rows.size(); ++i) k[i] = Rows[i].keyword;
    return k;
}();

using Util = Discrete_Utilities::Utilities<Attribute, Attrib_Util::LEXICAL_ERROR, Attrib_Util::MULTIPLE_MATCH>;
// The two error types are handed over as template arguments, so that failed lookups raise this
// module's own exceptions. An abbreviation depends on the whole keyword set: PR fits both PRIMES
// and PROOIJEN and is ambiguous, PRI fits PRIMES alone. A new keyword can therefore make a prefix
// that worked before ambiguous.
const Util Lookup(Keywords, "scale_attribute", 29);

// Returns a reference into the constant table, valid for the whole run.
const Row& Row_Of(Attribute a) {
    const auto k = static_cast<size_t>(a);
    // The enum is stored in a uint8_t, so a cast can produce values 67 to 255 that name no
    // attribute; these raise here instead of reading past the table. No lower check is needed
    // because the value is unsigned.
    if (k >= Rows.size()) throw CONSTRAINT_ERROR();
    return Rows[k];
}

// One capacity for both buffers, so a copy from either into the other always fits and only text
// coming from a caller can be too long.
constexpr int Text_Capacity = 1024;
Variable_Length::Var_String Current_Text(Text_Capacity);
Variable_Length::Var_String Previous_Text(Text_Capacity);

}  // namespace

namespace Attrib_Util {

std::string Image(Attribute a, int mode) { return Lookup.Image(a, mode); }
Attribute Value(Text_View text) { return Lookup.Value(text); }
Attribute Value_Abbreviated(Text_View text) { return Lookup.Value_Abbreviated(text); }

}  // namespace Attrib_Util

// This and the three queries below share the check in Row_Of, so a value outside the table raises
// CONSTRAINT_ERROR in each.
bool Is_Numeric(Attribute a) { return Row_Of(a).numeric; }
bool Has_Pitch_Value(Attribute a) { return Row_Of(a).pitch_valued; }

namespace Description {

// The view is copied into a new string that the caller owns.
std::string Description_Of(Attribute a) { return std::string(Row_Of(a).description); }
std::string Parameter_Name(Attribute a) { return std::string(Row_Of(a).parameter); }

}  // namespace Description

void Set_Current(Text_View text) {
    // Must come first, since the next line overwrites the text being saved. Only one step is
    // remembered: with A current, setting B and then C leaves B as previous, and A is gone.
    Variable_Length::Copy_Var(Previous_Text, Current_Text, Variable_Length::Truncation::Error);
    Variable_Length::Copy(Current_Text, text, Variable_Length::Truncation::Error);
}

// A copy, not an exchange: after A then B, restoring makes both buffers A, B is lost, and a second
// call changes nothing.
void Restore_Previous() {
    Variable_Length::Copy_Var(Current_Text, Previous_Text, Variable_Length::Truncation::Error);
}

// The caller gets a string of its own, which later changes to the current text do not touch.
std::string Current() { return Current_Text.Str(); }

}  // namespace Scale_Attribute
