// The report routines of the SHOW commands and the helpers that reports, commands and dialogs
// share: the percentage text of a count, the pitches of a scale as one line of text, the value
// of a pitch attribute for a degree of a scale (also the attributes that need the scale or other
// scales), the deletion of degrees by an attribute condition, and a statistic of an attribute.
//
// Report routines write only through the output procedure they are given, stop at once when it
// answers False, and leave the output unit to their handler.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/decimal_image.hpp"
#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Functions {

using Pitches::Pitch;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;

// An attribute or argument that a helper or report cannot use ("Invalid argument for operation").
ORVEL_ERROR(ARGUMENT_ERROR, "SCALE_FUNCTIONS.ARGUMENT_ERROR");
// Raised by the fretboard listing.
ORVEL_ERROR(NO_STRING_ERROR, "SCALE_FUNCTIONS.NO_STRING_ERROR");

// The output procedure of the reports: one finished line; the answer is whether to go on.
using Output_Procedure = std::function<bool(std::string_view line)>;

// Reads the setting Max_Line_Length once: the length of the line buffers of the reports. Later
// changes of the setting count from the next start.
void Initialize();
int Line_Length();

// ---- Helpers ------------------------------------------------------------------------------------

// " 5 = 33.33 %" for 5 of 15. CONSTRAINT_ERROR for a count beyond +-21474836.
std::string Count_Percent_Image(int32_t count, int32_t total);

// Writes the pitches of degrees 1 .. n into Text from its first index (" 9/8 5/4 3/2 2/1", or in
// cents " 203.910 386.314"), cut at its end; returns the index of the last character written
// (the first index - 1 for an empty scale).
int Scale_Pitches_Text(const Scale& s, Text& text, bool as_cents, int decimals);

struct Attribute_Value {
    int32_t Int_Value = 0;
    double Real_Value = 0.0;
    int Last = 0;  // the last character of the value's text in the caller's buffer; 0: none
};

// What the attributes of a degree need besides the pitch: the common multiple of MULTIPLE and
// SUBMULTIPLE (0: none), the base degree of DIFF_ET, the three real attribute parameters, the
// base frequency, and the partials and amplitudes scales of DISSONANCE.
struct Attribute_Context {
    int32_t Common_Multiple = 0;
    int32_t Base_Degree = 0;
    double Log_Unit = 1.0;
    double Linear_Factor = 1.0;
    double Step_Unit = 1.0 / 12.0;
    double Base_Frequency = 261.6255653005986;
    const Scale* Partials = nullptr;
    const Scale* Amplitudes = nullptr;
};

// The attribute A of pitch P, degree Degree of S; Text is filled with blanks first. INTERVAL,
// NOTATION and OTHER_SCALE raise ARGUMENT_ERROR (the reports compute them); arithmetic and
// prime-table failures of an attribute give zero values and an empty text.
Attribute_Value Attribute_Of(const Scale& s, const Pitch& p, int32_t degree, Attribute a, Text& text,
                             const Attribute_Context& context);

// Attribute_Of for CENTS of a pitch of Octaves octaves (its Pitches::Log2_Of, already at hand).
Attribute_Value Cents_Attribute_Of(double octaves, Text& text);
// Put_Cents_Attribute for an integer part from 10**4 on (or a value that is not taken), written
// apart and copied behind its blanks; Column and the 29 columns after it lie in Line.
bool Put_Long_Cents_Attribute(double cents, Text& line, int column, Attribute_Value& value);
// The text of Cents_Attribute_Of for a value of Cents cents whose magnitude with 6 decimals,
// rounded half away from zero, is Scaled, below 10**10 (an integer part below 10**4), written
// at At, index Column of a line with room for its 12 characters there: the fixed-point image
// behind the blank of a value that is not negative, its point moved to the sixth column when it
// lies before it, with blanks in front. Value as Put_Cents_Attribute sets it.
[[gnu::always_inline]] inline void Put_Short_Cents_Attribute(double cents, uint64_t scaled, char* at, int column,
                                                             Attribute_Value& value) {
    namespace Short = Decimal_Image::Short;
    // Twelve columns, the sign (or blank) and the integer's digits behind blanks in the first
    // five, the point in the sixth, the decimals after it.
    const auto whole = static_cast<uint32_t>(scaled / 1000000);
    const auto decimals = static_cast<uint32_t>(scaled - uint64_t{whole} * 1000000);
    const uint32_t digits = Short::Four_Digits(whole);
    const int zeros = Short::Leading_Zeros(digits);
    // The digits in bytes 1 to 4, the bytes up to the last leading zero blank, and the blank
    // just before the first digit a "-" (a blank plus 0x0D) for a value below zero.
    const uint64_t blanks = (uint64_t{1} << (8 * (zeros + 1))) - 1;
    uint64_t head = ((uint64_t{digits} << 8) & ~blanks) | (0x20202020u & blanks);
    if (Short::Signed(cents)) head += uint64_t{0x0D} << (8 * zeros);
    const uint32_t high = decimals / 10000;
    uint16_t pair;
    std::memcpy(&pair, Short::Pairs + 2 * high, 2);
    head |= (uint64_t{'.'} << 40) | (uint64_t{pair} << 48);
    const uint32_t tail = Short::Four_Digits(decimals - high * 10000);
    std::memcpy(at, &head, 8);
    std::memcpy(at + 8, &tail, 4);
    value = {0, cents, column + 11};
}
// The text of Cents_Attribute_Of written straight into Line from index Column on, as a listing
// copies it there, and its value (Last is then the index in Line of its last character). Taken
// only for a value whose text surely fits the line from Column on (of the order of 10**15 cents
// or less); otherwise false, with Line and Value untouched. In line where the listing calls it.
[[gnu::always_inline]] inline bool Put_Cents_Attribute(double octaves, Text& line, int column, Attribute_Value& value) {
    const double cents = 1200.0 * octaves;
    // The text that Scale_Format::Put_Cents (with 10 columns and 6 decimals) writes there, for
    // a value below 10**15 and 29 columns of the line.
    if (column < line.First() || line.Last() - column < 29) return false;
    uint64_t scaled;
    namespace Short = Decimal_Image::Short;
    if (!Short::Words || !Short::Scaled_Magnitude(cents, 6, scaled) || scaled >= 10000000000u)
        return Put_Long_Cents_Attribute(cents, line, column, value);
    Put_Short_Cents_Attribute(cents, scaled, line.chars.data() + (column - line.First()), column, value);
    return true;
}

// The common multiple that MULTIPLE (denominators) or SUBMULTIPLE (numerators) of S use; 0 for
// other attributes or when it cannot be computed.
int32_t Common_Multiple(const Scale& s, Attribute a);

// The relations of Delete_By_Attribute, in this order.
enum class Relation : uint8_t { Keep_Equal, Keep_Unequal, Keep_At_Most, Keep_At_Least };
// Deletes the degrees 1 .. n whose attribute value fails the relation with Value (within a
// millionth of Value). ARGUMENT_ERROR for an attribute without a pitch value.
void Delete_By_Attribute(Scale& s, Attribute a, double value, Relation relation, const Attribute_Context& context);

enum class Statistic : uint8_t { Maximum = 2, Minimum = 3, Sum = 4 };
// The statistic of the absolute attribute values of degrees 1 .. n (undefined values skipped);
// the undefined value 3.4028234663852886e38 when there is none. ARGUMENT_ERROR for an attribute
// without a pitch value.
double Attribute_Statistic(const Scale& s, Attribute a, Statistic statistic, const Attribute_Context& context);

// ---- SHOW SCALE listings --------------------------------------------------------------------

// What the scale listing shows and with which settings.
struct Scale_Listing {
    int32_t First = 0;         // the first degree listed; the last is n
    bool Cents = false;        // pitches in cents
    bool Attr = false;         // the attribute header, values alone and their averages
    bool Index = true;         // degree labels
    bool Centered = true;      // pitch values aligned on a fixed column
    bool Unit = true;          // " cents" after cents values
    bool Name = true;          // interval names of ratios
    Attribute A = Attribute::CENTS;
    Attribute_Context Context;
    int32_t Int_Steps = -1;    // the steps of INTERVAL
    const Scale* Other = nullptr;  // the memory of OTHER_SCALE
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
    int Decimals = 3;
};
// One line per degree First .. n: the label, the pitch (unless Attr), the attribute value and
// the interval name; with Attr the header "Current attribute is ..." and the averages.
void Show_Scale(const Output_Procedure& output, const Scale& s, const Scale_Listing& listing);

// The scale by intervals: one line per degree First .. n with the interval that spans Int_Steps
// degrees ending at it (Int_Steps < 0) or starting at it, unless Attr; the value of the listing's
// attribute, DIFF_ET meaning the deviation from the equal division of the period into n steps;
// and the interval name. With Attr the header "Current attribute is ..." and the averages.
// ARGUMENT_ERROR for an attribute that cannot be given for an interval.
void Show_Interval(const Output_Procedure& output, const Scale& s, const Scale_Listing& listing);

// The whole scale on wrapped lines of Width characters: the pitches of the degrees First .. n
// (or, with Interval, the step intervals over K degrees from max (First, 1)), in cents with
// Cents, as note names with Notation (" __" for a pitch without an exact name).
void Show_Scale_Line(const Output_Procedure& output, const Scale& s, bool cents, int32_t first, int width, int32_t k,
                     bool interval, bool notation, Pitch_Notations::Notation_Code code, const Pitch& offset,
                     double tolerance, int decimals);

// ---- Moments of symmetry --------------------------------------------------------------------

// Lists the chain of Generator over the equal division of N degrees (0 < Generator < N): the
// chain selects Generator, 2 Generator, ... mod N besides 0 and N; every selection whose steps
// have at most two sizes is a moment of symmetry and gets the next ordinal. A set is shown when
// Tones is 0 or its step count, and with Full only when every interval class has one size or
// two sizes a step apart. Each shown set gives two lines: the ordinal's degree label, the
// selected degrees and " = 5L 2s"; then "(7)" in five columns, the steps and the catalogue
// name. With_Header writes "Generator 7:" before the chain's first shown set. The chain ends at
// its first set whose steps are all 1 or 2. Returns False when the output procedure stopped the
// listing. CONSTRAINT_ERROR for N < 1 and for a line longer than Line_Length; ARGUMENT_ERROR for
// a generator not below N or not coprime to it.
bool Show_Moment_Of_Sym(const Output_Procedure& output, int32_t n, int32_t generator, int32_t tones, bool full,
                        bool with_header);

// ---- SHOW SCALE frequencies --------------------------------------------------------------------

// The frequency of MIDI note 0 in Hz: the reference of MIDI note numbers and MTS words.
inline constexpr double Midi_Note_Zero_Hertz = 8.175798915643707;

// What the frequency listing shows: one of Hertz (frequency and note name), Octcps (octave-point-
// decimal alone), Mts (the MIDI Tuning Standard frequency word) and Midi (the fractional MIDI note
// number), or none of them (frequency, octave-point-decimal, MIDI note, octave and cents).
struct Frequency_Listing {
    bool Hertz = false, Octcps = false, Mts = false, Midi = false;
    int32_t First = 0;    // the first degree listed; the last is n
    bool Index = true;    // degree labels
    bool Unit = true;     // "Hertz" and "oct" after the values
    double Base_Frequency = 261.6255653005986;  // Hz of 1/1
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
};
// The MTS frequency word of X octaves above MIDI note 0: X * 196608 rounded (halves up), 0 below
// note 0, at most 2097150. CONSTRAINT_ERROR when X * 196608 leaves the 32-bit range.
int32_t Mts_Word(double octaves_above_note_zero);
// One line per degree First .. n in absolute pitch. MATH_EXCEPTIONS.ARGUMENT_ERROR for a pitch
// whose frequency is not positive, after the lines before it.
void Show_Freq(const Output_Procedure& output, const Scale& s, const Frequency_Listing& listing);
// The frequencies of degrees 0 .. n with 4 decimals on lines of at most Width - 2 characters.
void Show_Freq_Line(const Output_Procedure& output, const Scale& s, double base_frequency, int width);

// ---- Single pitches ----------------------------------------------------------------------------

// SHOW/ATTRIBUTE PITCH (and CALCULATE's attribute lines): every pitch attribute BP .. WILSON of
// the pitch Text names (pitch memory 0 when empty) whose text is not empty, the keyword and ":"
// in columns 1 .. 15 and the value from column 16, then the note name in the current notation
// system. With Exponents only the prime exponents, "|-5 2 1>", and nothing for a real pitch.
// Opens and closes its own output unit.
void Show_Pitch_Attr(std::string_view Text, bool Exponents);

}  // namespace Scale_Functions
