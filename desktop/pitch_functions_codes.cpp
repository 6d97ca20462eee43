/*
 * Turns the pitch code at the start of an ECHO text into its value. Substitute_Pitch_Code finds
 * the parentheses and the comma, cuts out the code and its arguments, and hands them to Value_Of,
 * which evaluates the pitch and formats it. Value_Of also answers which delimiter the tail
 * follows. Position 0 means not found, and positions found in a slice are used directly in the
 * whole text, so slices must keep its numbering. Failures other than a cancellation end in
 * Substitute_Pitch_Code, which then answers with the unchanged text.
 */
#include <cmath>
#include <string>

#include "analysis/calc_evaluate.hpp"
#include "analysis/pitch_functions_texts.hpp"
#include "desktop/pitch_functions.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "model/intervals.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_reading.hpp"

namespace Pitch_Functions {

namespace {

// The frequency of MIDI key 0 and the octave-point-decimal offset, kept at these digits rather
// than at full precision: the texts of "%ellis" and "%octcps" are made with them.
constexpr double Ellis_Key_0 = 8.17579891564;
// Log2 of Middle_C is about 8.0313597, so subtracting this makes "%octcps" of 1/1 at that
// frequency 8.
constexpr double Octcps_Offset = 0.0313597135;
constexpr double Middle_C = 261.6255653005986;

bool Is_White_Space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text without blanks at either end.
std::string Trimmed(const std::string& s) {
    // A text of blanks alone has no first character to keep; substr would throw on npos.
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Lower(Text_View t) { return String_Utilities::To_Lower(t).chars; }

// What follows the value: the text after the closing parenthesis, or after the first ",".
enum class Tail : uint8_t { After_Close, After_Comma };

struct Code_Text {
    std::string value;
    Tail tail;
};

// Without a comma, second is empty and has_comma is false. The flag tells that case from an empty
// argument after a comma, which Notation_Of passes on instead of taking the current notation.
struct Arguments {
    Text_View first;
    Text_View second;
    bool has_comma;
};

Pitch_Notations::Notation_Code Notation_Of(const Arguments& a) {
    return a.has_comma ? Pitch_Notations::Value_Of_Code(Trimmed(a.second.Str())) : Pitch_Notations::Current_Notation;
}

// The value of a code; CONSTRAINT_ERROR for a code that is not one.
Code_Text Value_Of(const std::string& code, const Arguments& a, double frequency) {
    using T = Tail;
    // Handled before Evaluate because the first argument is a note name, not a pitch expression.
    if (code == "%noteval")
        return {Pitches::Image(Pitch_Notations::Value_Of_Note(a.first.Chars(), Notation_Of(a)), true, 3), T::After_Close};
    Pitches::Pitch p;
    Calc_Evaluate::Evaluate(a.first, false, p);
    const double r = p.Ratio(), l = Pitches::Log2_Of(p);
    if (code == "%image") return {Pitches::Image(p, true, 3), T::After_Comma};
    if (code == "%cents") return {Scale_Math::Cents_Image(l, 6, false), T::After_Comma};
    if (code == "%hertz") return {Scale_Math::Float_Image(frequency * r, 6), T::After_Comma};
    if (code == "%bpm") return {Scale_Math::Float_Image(frequency * 60.0 * r, 6), T::After_Comma};
    if (code == "%factor") return {Scale_Math::Float_Image(r, 8), T::After_Comma};
    if (code == "%den") return {Int_Utilities::Image(Pitches::Rational_Value(p).Denominator), T::After_Comma};
    if (code == "%num") return {Int_Utilities::Image(Pitches::Rational_Value(p).Numerator), T::After_Comma};
    // Middle_C counts as five octaves above key 0: there 1/1 gives 12 * 5 = 60 and 3/2 about
    // 67.01955.
    if (code == "%midi")
        return {Scale_Math::Float_Image(12.0 * (Scale_Math::Log2(frequency / Middle_C) + l + 5.0), 6), T::After_Comma};
    if (code == "%octcps")
        return {Scale_Math::Float_Image(Scale_Math::Log2(frequency) + l - Octcps_Offset, 6), T::After_Comma};
    // The second argument is the size of the octave: 1200 makes 3/2 about 701.955.
    if (code == "%units") return {Scale_Math::Float_Image(Scale_Math::Ratio_Value(a.second) * l, 6), T::After_Close};
    if (code == "%reci")
        return {Scale_Math::Float_Image(Scale_Math::Ratio_Value(a.second) * Pitches::Reciprocal(p).Ratio(), 8),
                T::After_Close};
    if (code == "%log_fract") return {Log_Fraction_Image(l), T::After_Comma};
    if (code == "%primes") return {Primes_Image(p), T::After_Comma};
    if (code == "%sep_primes") return {Separate_Primes_Image(p), T::After_Comma};
    if (code == "%name") return {Intervals::Name_Of_Pitch(p), T::After_Comma};
    if (code == "%noteoct")
        return {Trimmed(Pitch_Notations::Pitch_Name(p, Notation_Of(a), Pitches::Unison, 0.5)), T::After_Close};
    if (code == "%note2")
        return {Trimmed(Pitch_Notations::Note_Name(p, Notation_Of(a), Pitches::Unison, 0.5)), T::After_Close};
    if (code == "%note")
        return {Trimmed(Pitch_Notations::Note_Name_Image(p, Notation_Of(a), Pitches::Unison, 0.5)), T::After_Close};
    // x is the height above key 0 in octaves. Floor, unlike truncation, leaves a remainder that is
    // not negative below key 0 too. For 3/2 on Middle_C x is about 5.585, so the text is 4
    // followed by the cents of 0.585 octave.
    if (code == "%ellis") {
        const double x = Scale_Math::Log2(frequency * r / Ellis_Key_0);
        const int32_t o = Scale_Math::Floor(x);
        return {Int_Utilities::Image(o - 1) + Scale_Math::Cents_Image(x - o, 5, true), T::After_Comma};
    }
    if (code == "%attrib") {
        const Scale_Attribute::Attribute kind = Scale_Attribute::Attrib_Util::Value(a.second);
        if (static_cast<int>(kind) > static_cast<int>(Scale_Attribute::Attribute::WILSON)) throw CONSTRAINT_ERROR();
        // Attribute_Of fills the buffer with blanks, so the text is cut at Last; Last 0 leaves it
        // empty.
        Text buffer(std::string(40, ' '));
        const Attribute_Result result = Attribute_Of(p, kind, 1.0, 1.0, 1.0 / 12.0, buffer);
        return {buffer.View().Up_To(result.Last).Str(), T::After_Close};
    }
    throw CONSTRAINT_ERROR();
}

}  // namespace

int Closing_Parenthesis(Text_View text, bool is_noteval) {
    const int c = String_Utilities::Index_Char(')', text);
    if (c == 0 || !is_noteval) return c;
    const int comma = String_Utilities::Index_Char(',', text);
    if (comma == 0) {
        // A note name may hold ")": the last one before the white space that ends the name.
        int end = c;
        while (end < text.Last() && !Is_White_Space(text.At(end + 1))) ++end;
        // The slice starts at the first ")", so one is found: "(C(1)) x" has c = 5 and end = 6,
        // and gives 6.
        return String_Utilities::Index_Char(')', text.Slice(c, end), true, false);
    }
    // The ")" at c belongs to the note name: in "(C(1),E12)" c is 5 and the comma 6, so the answer
    // is 10.
    if (comma >= c) return String_Utilities::Index_Char(')', text.From(comma + 1));
    return c;
}

std::string Substitute_Pitch_Code(Text_View text, double frequency) {
    const int open = String_Utilities::Index_Char('(', text);
    if (open == 0) return text.Str();
    const std::string code = Lower(text.Up_To(open - 1));
    const int close = Closing_Parenthesis(text.From(open), code == "%noteval");
    if (close == 0) return text.Str();
    const int found = String_Utilities::Index_Char(',', text.Slice(open, close));
    // A missing comma is placed at the closing parenthesis, which ends the first argument there
    // and makes both kinds of tail equal. "%cents(3/2) ok" has open 7 and comma = close = 11, so
    // the argument is 8 .. 10 and the tail starts at 12.
    const int comma = found == 0 ? close : found;
    const Arguments arguments{text.Slice(open + 1, comma - 1), found == 0 ? Text_View() : text.Slice(comma + 1, close - 1),
                              found != 0};
    try {
        const Code_Text v = Value_Of(code, arguments, frequency);
        return v.value + text.From((v.tail == Tail::After_Close ? close : comma) + 1).Str();
    } catch (const Control_C::Control_C&) {
        // Must stand before the wider handler, so that a cancellation during the evaluation
        // reaches the caller and is not answered with the unchanged text.
        throw;
    } catch (const Orvel_Error&) {
        // A misspelt code or a bad argument leaves the code as it was written.
        return text.Str();
    }
}

}  // namespace Pitch_Functions
