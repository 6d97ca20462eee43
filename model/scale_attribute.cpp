#include "model/scale_attribute.hpp"

#include <array>
#include <string_view>

#include "foundation/variable_length.hpp"
#include "model/discrete_utilities.hpp"

namespace Scale_Attribute {

namespace {

struct Row {
    std::string_view keyword;
    std::string_view description;
    std::string_view parameter;
    bool numeric;
    bool pitch_valued;
};

// One row per attribute, in position order.
constexpr std::array<Row, Attribute_Count> Rows = {{
    {"BP", "Bohlen-Pierce complexity: num*den (without primes 2 and 3)", "", true, true},
    {"CENTS", "Cents value of pitch", "", true, true},
    {"CONVERGENTS", "Denominators of successive convergents of the logarithmic value", "octave-base", true, true},
    {"COPFR", "Count of prime factors with repeats", "", true, true},
    {"DENOMINATOR", "Denominator of ratio", "", true, true},
    {"DEPTH", "Length of the continued fraction expansion of the linear value", "", true, true},
    {"DOREMI", "DoReMi comma quality value", "", true, true},
    {"DUODECIMAL", "Number of octaves in number base 12 (if unit=1.0)", "formal-octave", true, true},
    {"ENTROPY", "Erlich harmonic entropy value", "tenney-or-farey-order", true, true},
    {"EPIDEN", "Epimoric Denominator: 1/(num/den-1)", "", true, true},
    {"EPIMERICITY", "Comma complexity value: log(|num-den|)/log(den)", "", true, true},
    {"ET_STEP", "Number of consistent steps of an equal temperament (val)", "division", true, true},
    {"EXPONENTS", "Harmonic vector of primes including 2 (VECTOR without 2)", "", true, true},
    {"EXPRESSION", "Result of a definable pitch expression", "pitch-expression", true, true},
    {"FACTOR", "Frequency ratio as a linear factor (if factor=1.0)", "factor", true, true},
    {"FM_CAR", "Frequency Modulation carrier frequency", "factor", true, true},
    {"FM_MOD", "Frequency Modulation modulator frequency", "factor", true, true},
    {"FRACTION", "Continued fraction expansion of the linear value", "", true, true},
    {"FREQUENCY", "Frequency in Hz", "", true, true},
    {"FUSC", "Stern's diatomic series, Dijkstra's fusc function. fusc(num)+fusc(den)-1", "", true, true},
    {"GRADUS", "Gradus Suavitatis of Euler", "", true, true},
    {"HARMON", "Barlow harmonicity value (prime weights dependent, set harmconst)", "", true, true},
    {"HEIGHT", "Tenney (log prime) weighted L1 norm", "", true, true},
    {"HMEAN", "Harmonic mean of num and den: 2*num*den/(num+den)", "", true, true},
    {"INV_HARMON", "Absolute reciprocal of Barlow's harmonicity value (prime weights dep.)", "", true, true},
    {"LENGTH", "Length of unweighted harmonic vector (L2 norm) (without prime 2)", "", true, true},
    {"LIMIT", "Prime limit: highest prime number in num and den", "", true, true},
    {"LIM_ODD", "Odd limit: max(num,den without prime 2)", "", true, true},
    {"LOG_FRACT", "Number of octaves as a ratio (if unit=2.0)", "formal-octave", true, true},
    {"MANN", "Arithmetic mean of num and den: (num+den)/2", "", true, true},
    {"MAX", "Maximum of num and den: max(num,den)", "", true, true},
    {"MEAN", "Geometric mean of num and den: sqrt(num*den)", "", true, true},
    {"MIDI_NOTE", "Frequency in fractional MIDI semitones: 440 Hz = 69.0", "", true, true},
    {"MIN", "Reciprocal of minimum of num and den: 1/min(num,den)", "", true, true},
    {"NONE", "No attribute (numeric value=0)", "", true, false},
    {"OCTAVE", "Number of octaves (if unit=1.0) or other logarithmic unit", "formal-octave", true, true},
    {"ODD", "Odd complexity: num*den (without prime 2)", "", true, true},
    {"PERRY", "Perry harmonic complexity value", "", true, true},
    {"PITCH_BEND", "Semitone roundoff and pitch bend values (-2048..2047)", "resolution", false, true},
    {"PRIMES", "Prime factorisation of ratio", "", false, false},
    {"PROOIJEN", "Van Prooijen harmonic expressibility: log(max(num,den without prime 2))", "", true, true},
    {"RECIPROCAL", "Reciprocal ratio with degree 0, (rel. string length)", "factor", true, true},
    {"RECTANGULAR", "Rectangular distance in lattice space (L1 norm) (without prime 2)", "", true, true},
    {"REDUCED", "Octave 2/1 reduced pitch", "", true, true},
    {"RHSM", "Root harmonic square mean of num and den: sqrt(2*num^2*den^2/(num^2+den^2))", "", true, true},
    {"SEMITONE", "Semitone roundoff value and remainder (-50..49 c.)", "", true, true},
    {"SEP_PRIMES", "Prime factors except 2 separately (i.e. 3.3.5.7)", "", false, false},
    {"STEP_DIFF", "Difference in cents with the nearest e.t. step", "step", true, true},
    {"STERN", "Length of the path in the Stern-Brocot tree", "", true, true},
    {"SULLIVAN", "O'Sullivan harmonicity value: (2+1/num+1/den-den/num)/2", "", true, true},
    {"TENNEY", "Tenney harmonic distance value: log(num*den)", "", true, true},
    {"TE_NORM", "Tenney weighted Euclidean harmonic vector length (L2 norm)", "", true, true},
    {"T3_NORM", "Tenney (log prime) weighted L3 norm", "", true, true},
    {"TRIANGLE", "Distance in triangular lattice space (without prime 2)", "", true, true},
    {"TR_LOG", "Triangular logarithmic complexity (without prime 2)", "", true, true},
    {"TWELVE", "Nearest semitone name and difference (-50..49 c.)", "", true, true},
    {"VECTOR", "Harmonic vector of primes other than 2 (EXPONENTS including 2)", "", false, false},
    {"VOGEL", "Vogel harmonic complexity value", "", true, true},
    {"WEIL", "Weil height: log(max(num,den))", "", true, true},
    {"WILSON", "Wilson harmonic complexity value: sum of primes without 2", "", true, true},
    {"DIFF_ET", "Difference in cents with the equal tempered value", "difference-degree", true, true},
    {"DISSONANCE", "Sensory dissonance of the dyad with 1/1", "scale-with-partials", true, true},
    {"INTERVAL", "Interval with previous or other position in cents", "interval-class", true, false},
    {"MULTIPLE", "Integer multiple (all values under denominator 1)", "", true, false},
    {"NOTATION", "Note name and accidentals according to a given notation", "notation-system", false, false},
    {"OTHER_SCALE", "Same degree of another scale", "scalenr.", true, false},
    {"SUBMULTIPLE", "Inverse multiple (all values under numerator 1)", "", true, false},
}};

constexpr std::array<std::string_view, Attribute_Count> Keywords = [] {
    std::array<std::string_view, Attribute_Count> k{};
    for (size_t i = 0; i < Rows.size(); ++i) k[i] = Rows[i].keyword;
    return k;
}();

using Util = Discrete_Utilities::Utilities<Attribute, Attrib_Util::LEXICAL_ERROR, Attrib_Util::MULTIPLE_MATCH>;
const Util Lookup(Keywords, "scale_attribute", 29);

const Row& Row_Of(Attribute a) {
    const auto k = static_cast<size_t>(a);
    if (k >= Rows.size()) throw CONSTRAINT_ERROR();
    return Rows[k];
}

constexpr int Text_Capacity = 1024;
Variable_Length::Var_String Current_Text(Text_Capacity);
Variable_Length::Var_String Previous_Text(Text_Capacity);

}  // namespace

namespace Attrib_Util {

std::string Image(Attribute a, int mode) { return Lookup.Image(a, mode); }
Attribute Value(Text_View text) { return Lookup.Value(text); }
Attribute Value_Abbreviated(Text_View text) { return Lookup.Value_Abbreviated(text); }

}  // namespace Attrib_Util

bool Is_Numeric(Attribute a) { return Row_Of(a).numeric; }
bool Has_Pitch_Value(Attribute a) { return Row_Of(a).pitch_valued; }

namespace Description {

std::string Description_Of(Attribute a) { return std::string(Row_Of(a).description); }
std::string Parameter_Name(Attribute a) { return std::string(Row_Of(a).parameter); }

}  // namespace Description

void Set_Current(Text_View text) {
    Variable_Length::Copy_Var(Previous_Text, Current_Text, Variable_Length::Truncation::Error);
    Variable_Length::Copy(Current_Text, text, Variable_Length::Truncation::Error);
}

void Restore_Previous() {
    Variable_Length::Copy_Var(Current_Text, Previous_Text, Variable_Length::Truncation::Error);
}

std::string Current() { return Current_Text.Str(); }

}  // namespace Scale_Attribute
