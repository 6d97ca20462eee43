// The readers of command parameter texts: slot numbers, degrees, switches, pitches and pitch
// references, numbers, and the pitch-list reader of command parameters.
#include <cmath>
#include <optional>

#include "analysis/scale_intervals.hpp"
#include "desktop/scale_desktop.hpp"
#include "desktop/scale_desktop_private.hpp"
#include "desktop/scale_desktop_try_pitch.hpp"
#include "foundation/character_utilities.hpp"
#include "foundation/checked.hpp"
#include "foundation/string_utilities.hpp"
#include "model/factors.hpp"
#include "model/integer_literal.hpp"
#include "model/intervals.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Desktop {

namespace {

using Detail::Parameter_Error;
using Detail::Read_Parameter;

[[noreturn]] void Scale_No_Error(int point) { throw SCALE_NO_ERROR(Raise_Point("scale_desktop", point)); }
[[noreturn]] void Pitch_No_Error(int point) { throw PITCH_NO_ERROR(Raise_Point("scale_desktop", point)); }

// The range from HT to CR takes in LF, VT and FF too.
bool Is_Blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The integer of an integer text, or nothing.
std::optional<int32_t> Integer_Of(Text_View text) {
    try {
        // A refused text becomes nothing here, so that each caller can raise its own kind of error
        // at its own point.
        return Integer_Literal::Value(Unquoted(text));
    } catch (const CONSTRAINT_ERROR&) {
        return std::nullopt;
    }
}

// Whole-text keyword comparison, letter case ignored, no blanks removed.
bool Is_Keyword(Text_View text, std::string_view keyword) { return String_Utilities::Equal(text, keyword, false); }

// The index of the first non-blank character; PARAMETER_ERROR for an empty or blank text.
int First_Non_Blank(Text_View text) {
    for (int i = text.First(); i <= text.Last(); ++i)
        if (!Is_Blank(text.At(i))) return i;
    Parameter_Error(402);
}

// A pitch: a reference, or a text read by Read, which gives nothing for a text that it refuses.
// A text that no reader takes (a word) gives nothing at once, and so does a refused one, or one
// of whose lexical or argument errors Read_Parameter would make PARAMETER_ERROR.
template <class Read>
std::optional<Pitch> Try_Pitch_Or_Reference(Text_View quoted, bool exact, Read read) {
    const Text_View text = Unquoted(quoted);
    // An error inside a reference is raised and not turned into nothing; that answer is for plain
    // texts. An empty or blank text raises PARAMETER_ERROR already in Is_Pitch_Reference.
    if (Is_Pitch_Reference(text)) return Read_Parameter([&] { return Evaluate_Pitch_Reference(text); }, 441);
    if (Pitches::Is_Surely_No_Value(text.Chars(), exact)) return std::nullopt;
    try {
        // Read may itself give nothing. Of its exceptions just the two kinds below are absorbed;
        // others pass to the caller.
        return read(text);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        return std::nullopt;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        return std::nullopt;
    }
}

// The same with PARAMETER_ERROR where that gives nothing.
template <class Read>
Pitch Pitch_Or_Reference(Text_View text, bool exact, Read read) {
    const std::optional<Pitch> p = Try_Pitch_Or_Reference(text, exact, read);
    if (!p) Parameter_Error(443);
    return *p;
}

// The "%" forms: Q is the index of the "%".
Pitch Slot_Reference(Text_View text, int q) {
    const int last = text.Last();
    // P becomes the first index of the degree part and R its last, with the slot number starting
    // at R + 2. In "%%3%5", indices from 1, Q is 1, P is 3, the next "%" is at 4, so R is 3 and
    // the slot text "5" starts at 5. Without a second part R is the end of the text and the slot
    // stays 0, the current scale.
    const bool double_form = q + 1 <= last && text.At(q + 1) == '%';
    const int p = double_form ? q + 2 : q + 1;
    if (p > last) Parameter_Error(470);
    const int next = String_Utilities::Index_Char('%', text.From(p));
    const int r = next == 0 ? last : next - 1;

    int32_t slot = 0;
    if (r < last - 1) {
        const std::optional<int32_t> s = Integer_Of(text.From(r + 2));
        // The range is tested before Slot is called, so a slot that does not exist is a malformed
        // reference (PARAMETER_ERROR) here, not SCALE_NO_ERROR as in Scale_Number. Undo slots are
        // allowed.
        if (!s || *s < 0 || *s > Last_Slot()) Parameter_Error(478);
        slot = *s;
    }
    const Scale& s = Slot(slot);
    const char letter = Character_Utilities::Upper(text.At(p));

    int32_t degree;
    if (letter == 'N') {
        degree = s.Count();
    } else if (letter == 'I') {
        degree = Iteration_Counter;
    } else if (letter == 'G') {
        return Scale_Intervals::Myhill_Generator(s);
    } else if (letter == 'C') {
        return Scale_Intervals::Myhill_Chroma(s);
    } else if (Character_Utilities::Is_Digit(letter) || letter == '-') {
        const std::optional<int32_t> d = Integer_Of(text.Slice(p, r));
        if (!d) Parameter_Error(495);
        degree = *d;
    } else {
        const Text_View word = text.Slice(p, r);
        if (Is_Keyword(word, "si")) return Scale_Intervals::Smallest_Interval_Pitch(s);
        if (Is_Keyword(word, "li")) return Scale_Intervals::Largest_Step(s);
        // The average step is the period divided evenly over the notes: 12 notes in 2/1 give
        // 2^(1/12), 100 cents. An empty scale gives the period itself, which avoids the division
        // by 0.
        if (Is_Keyword(word, "ai"))
            return s.Count() == 0 ? Scale_Bounded::Period(s)
                                  : Pitches::Power_Float(Scale_Bounded::Period(s), 1.0 / s.Count());
        Parameter_Error(505);
    }
    // "%%5" is the interval from degree 4 to degree 5. Checked::Sub guards the lowest 32-bit
    // degree, where degree - 1 does not fit.
    if (double_form) return Scale_Bounded::Interval(s, Checked::Sub(degree, 1), degree);
    return Scale_Bounded::Pitch_Of(s, degree);
}

// The "$" forms: Q is the index of the "$".
Pitch Memory_Reference(Text_View text, int q) {
    const int last = text.Last();
    if (q == last) Parameter_Error(430);
    const char d = text.At(q + 1);
    // "-" counts as the start of a number, so "$-1" is reported as a memory that does not exist
    // instead of being looked up as a constant.
    if (Character_Utilities::Is_Digit(d) || d == '-') {
        const std::optional<int32_t> m = Integer_Of(text.From(q + 1));
        if (!m) Parameter_Error(434);
        if (*m < 0 || *m > Pitches_Count()) Pitch_No_Error(436);
        return Pitch_Memory(*m);
    }
    if (d == '$' && q + 1 == last) return Pitch_Memory(0);
    return Intervals::Special_Constant(d);
}

}  // namespace

// ---- Numbers and switches -----------------------------------------------------------------------

int32_t Integer_Parameter(Text_View text) {
    const std::optional<int32_t> n = Integer_Of(text);
    if (!n) Parameter_Error(312);
    return *n;
}

int32_t Scale_Number(Text_View quoted) {
    const Text_View text = Unquoted(quoted);
    int32_t n;
    if (text.Is_Empty()) return 0;
    // For slots "N" is the highest slot number, undo history included; in Degree_Number the same
    // letter is the note count.
    if (Is_Keyword(text, "N")) return Last_Slot();
    if (Is_Keyword(text, "%I")) {
        n = Iteration_Counter;
    } else {
        const std::optional<int32_t> value = Integer_Of(text);
        if (!value) Parameter_Error(326);
        n = *value;
    }
    // The iteration counter passes the same range check as a typed number, since a loop can carry
    // it beyond the last slot.
    if (n < 0 || n > Last_Slot()) Scale_No_Error(329);
    return n;
}

int32_t Checked_Scale_Number(Text_View text) {
    try {
        return Scale_Number(text);
    } catch (const PARAMETER_ERROR&) {
        // SCALE_NO_ERROR from Scale_Number passes unchanged; just a text that is no number needs
        // converting.
        Scale_No_Error(337);
    }
}

int32_t Degree_Number(Text_View quoted) {
    const Text_View text = Unquoted(quoted);
    if (text.Is_Empty()) Parameter_Error(343);
    const char first = text.At(text.First());
    if (first == 'N' || first == 'n') {
        // "nan" (any case, alone or as "nan(...)") is the word for no number, as the number
        // readers take it: no degree, and never the note count that N followed by other text is.
        if (text.Length() >= 3 && (text.At(text.First() + 1) | 0x20) == 'a' && (text.At(text.First() + 2) | 0x20) == 'n' &&
            (text.Length() == 3 || text.At(text.First() + 3) == '('))
            Parameter_Error(345);
        const int32_t count = Current_Length();
        // Below three characters there is no room for a sign and a digit, so "N+" is the plain
        // note count.
        if (text.Length() < 3) return count;
        const char sign = text.At(text.First() + 1);
        if (sign != '+' && sign != '-') return count;
        // The sign stays in the text that is read, so one addition serves both forms: with 12
        // notes "N+2" is 12 + 2 = 14 and "N-20" is 12 - 20 = -8. Negative results are allowed
        // here; Checked_Degree_Number refuses them.
        const std::optional<int32_t> k = Integer_Of(text.From(text.First() + 1));
        int32_t result;
        if (!k || __builtin_add_overflow(count, *k, &result)) Parameter_Error(352);
        return result;
    }
    if (Is_Keyword(text, "%I")) return Iteration_Counter;
    const std::optional<int32_t> d = Integer_Of(text);
    if (!d) Parameter_Error(358);
    return *d;
}

int32_t Checked_Degree_Number(Text_View text) {
    const int32_t d = Degree_Number(text);
    if (d < 0) Parameter_Error(364);
    if (d > Max_Scale_Size()) throw Scale_Bounded::OVERFLOW(Raise_Point("scale_desktop", 365));
    return d;
}

bool On_Off_Parameter(Text_View quoted) {
    const Text_View text = Unquoted(quoted);
    if (Is_Keyword(text, "on")) return true;
    if (Is_Keyword(text, "off")) return false;
    Parameter_Error(372);
}

// Spaces alone are removed; a leading HT stays.
Text_View Trim(Text_View text) { return String_Utilities::Trim_Left(' ', text); }

// A second call changes nothing, since the text inside the pair holds no further quote. The
// readers can therefore each call this and still pass their text on to one another.
Text_View Unquoted(Text_View text) {
    int first = text.First(), last = text.Last();
    while (first <= last && Is_Blank(text.At(first))) ++first;
    while (last >= first && Is_Blank(text.At(last))) --last;
    // Fewer than two characters cannot hold a pair, so a lone quote stays as it is. FIRST and LAST
    // serve the test alone: an unquoted text keeps its surrounding blanks.
    if (last - first < 1 || text.At(first) != '"' || text.At(last) != '"') return text;
    const Text_View inside = text.Slice(first + 1, last - 1);
    // In a text such as "a" "b" the outer quotes belong to different words, so it is returned
    // whole.
    if (String_Utilities::Index_Char('"', inside) != 0) return text;
    return inside;
}

std::string Quoted_If_Needed(Text_View name) {
    if (String_Utilities::Index_Set("/ \t", name) != 0) return '"' + name.Str() + '"';
    return name.Str();
}

// ---- Pitches ------------------------------------------------------------------------------------

bool Is_Pitch_Reference(Text_View quoted) {
    const Text_View text = Unquoted(quoted);
    const int q = First_Non_Blank(text);
    const char c = text.At(q);
    if (c == '$' || c == '%' || c == '[') return true;
    // The letter must end the text: "N+1" and words beginning with N are no references and go to
    // the plain readers.
    return (c == 'N' || c == 'n') && q == text.Last();
}

Pitch Evaluate_Pitch_Reference(Text_View quoted) {
    const Text_View text = Unquoted(quoted);
    const int q = First_Non_Blank(text);
    try {
        switch (text.At(q)) {
            case 'N':
            case 'n':
                // The note count becomes a ratio: 12 notes give 12/1. For an empty scale it is 0,
                // which Pitch_Or_Zero_Parameter accepts and Pitch_Parameter refuses.
                if (q == text.Last()) return Pitches::From_Integer(Current_Length());
                break;
            case '$':
                return Memory_Reference(text, q);
            case '%':
                return Slot_Reference(text, q);
            case '[': {
                // The first "]" closes the reference, so brackets do not nest: in "[[3/2]]" the
                // inner text "[3/2" has no closing bracket and is refused.
                const int close = String_Utilities::Index_Char(']', text.From(q + 1));
                if (close == 0) Parameter_Error(452);
                // The inner text may be a reference too, as in "[$0]". Its decimals are cents even
                // when the caller reads with Exact, because this is Pitch_Parameter.
                const Pitch p = Pitch_Parameter(text.Slice(q + 1, close - 1));
                return Scale_Utilities::Nearest_Pitch(Current_Scale(), p);
            }
            default:
                break;
        }
    } catch (const Scale_Bounded::POSITION_ERROR&) {
        // A degree that the scale refuses, or a value out of range, reaches the caller as
        // PARAMETER_ERROR, like a malformed text.
        Parameter_Error(460);
    } catch (const CONSTRAINT_ERROR&) {
        Parameter_Error(462);
    }
    // Reached by a text that begins with N but goes on after it, and by one that begins like no
    // reference.
    Parameter_Error(464);
}

namespace {

// A value of a parameter is a finite number: "nan", "inf" and a decimal beyond the largest double
// ("1e309") read as such by the number readers, and no size, count or weight can be made of them.
Pitch Finite_Pitch(const Pitch& p) {
    if (!std::isfinite(p.Ratio())) Parameter_Error(447);
    return p;
}

}  // namespace

Pitch Pitch_Or_Zero_Parameter(Text_View text, bool exact) {
    if (exact)
        return Finite_Pitch(
            Pitch_Or_Reference(text, true, [](Text_View t) { return Pitches::Try_Value_Exact_Decimal(t); }));
    return Finite_Pitch(Pitch_Or_Reference(text, false, [](Text_View t) { return Pitches::Try_Value_Whole(t); }));
}

// Gives nothing, without an exception, for a plain text that does not read and for a value that is
// not finite. A blank text or a malformed reference still raises.
std::optional<Pitch> Try_Pitch_Or_Zero_Parameter(Text_View text, bool exact) {
    const std::optional<Pitch> p =
        exact ? Try_Pitch_Or_Reference(text, true, [](Text_View t) { return Pitches::Try_Value_Exact_Decimal(t); })
              : Try_Pitch_Or_Reference(text, false, [](Text_View t) { return Pitches::Try_Value_Whole(t); });
    if (p && !std::isfinite(p->Ratio())) return std::nullopt;
    return p;
}

bool May_Be_Pitch(Text_View quoted, bool exact) {
    const Text_View text = Unquoted(quoted);
    // Blank texts must be sorted out first, because Is_Pitch_Reference raises for them. A
    // reference counts as a possible pitch whether or not it can be evaluated.
    for (int i = text.First(); i <= text.Last(); ++i)
        if (!Is_Blank(text.At(i))) return Is_Pitch_Reference(text) || !Pitches::Is_Surely_No_Value(text.Chars(), exact);
    return false;
}

namespace {

// A pitch is a frequency ratio above 0: the ratio 0 (written "0", or a reference to it) has no
// size, and no period, step or degree can be made of it.
Pitch Positive_Pitch(const Pitch& p) {
    if (!(p.Ratio() > 0.0)) Parameter_Error(446);
    return p;
}

}  // namespace

Pitch Pitch_Parameter(Text_View text) { return Positive_Pitch(Pitch_Or_Zero_Parameter(text, false)); }

Pitch Pitch_Parameter_Alt_Syntax(Text_View text) { return Positive_Pitch(Pitch_Or_Zero_Parameter(text, true)); }

Pitch Pitch_Parameter_Alt(Text_View text, bool exact) {
    return exact ? Pitch_Parameter_Alt_Syntax(text) : Pitch_Parameter(text);
}

std::optional<Pitch> Try_Pitch_Parameter_Alt(Text_View text, bool exact) {
    // A reference's pitch of the ratio 0 raises as it does there.
    if (Is_Pitch_Reference(Unquoted(text))) return Pitch_Parameter_Alt(text, exact);
    const std::optional<Pitch> p = Try_Pitch_Or_Zero_Parameter(text, exact);
    // A plain text with a ratio of 0 or below gives nothing, where Pitch_Parameter_Alt would
    // raise.
    if (p && !(p->Ratio() > 0.0)) return std::nullopt;
    return p;
}

// Exact reading makes "1.5" the number 1.5 and not 1.5 cents.
double Ratio_Parameter(Text_View text) { return Pitch_Or_Zero_Parameter(text, true).Ratio(); }

double Real_Parameter(Text_View quoted) {
    const Text_View text = Unquoted(quoted);
    if (Is_Pitch_Reference(text)) return Ratio_Parameter(text);
    const double x = Read_Parameter([&] { return Scale_Math::Whole_Ratio_Value(text); }, 520);
    // The plain path does not pass through Finite_Pitch as references do, so infinities and NaN
    // are stopped here.
    if (!std::isfinite(x)) Parameter_Error(521);
    return x;
}

// Errors of Scale_Math leave unconverted, so a caller that wants its own error wraps the call, as
// Set_Frequency does with Checked_Read.
double Whole_Ratio_Parameter(Text_View text) { return Scale_Math::Whole_Ratio_Value(Unquoted(text)); }

double Whole_Real_Parameter(Text_View text) { return Scale_Math::Whole_Float_Value(Unquoted(text)); }

int32_t Natural_Parameter(Text_View text) {
    const Pitch p = Pitch_Or_Zero_Parameter(text, true);
    // A rational is divided in integers, with no detour through a double: "7/2" gives 3, and
    // "2.9", read exactly as 29/10, gives 2.
    const int32_t n = p.Is_Rational() ? p.Exact().Numerator / p.Exact().Denominator : Scale_Math::Floor(p.Ratio());
    if (n < 0) Parameter_Error(528);
    return n;
}

int32_t Positive_Parameter(Text_View text) {
    const int32_t n = Natural_Parameter(text);
    // The test is on the whole part, so a ratio between 0 and 1 such as "1/2" is refused too.
    if (n == 0) Parameter_Error(534);
    return n;
}

int32_t Pitch_Memory_Number(Text_View quoted) {
    const Text_View text = Unquoted(quoted);
    if (text.Is_Empty()) return 0;
    int32_t n;
    try {
        // "$3" and "3" both give 3. A "$" with nothing after it leaves an empty text, whose
        // PARAMETER_ERROR becomes PITCH_NO_ERROR below like the other failures.
        n = Natural_Parameter(text.From(String_Utilities::Skip_Char('$', text) + 1));
    } catch (const Orvel_Error&) {
        Pitch_No_Error(543);
    }
    // Natural_Parameter gives no negative number, so the upper bound is the one left to test;
    // Pitches_Count itself is a valid memory.
    if (n > Pitches_Count()) Pitch_No_Error(545);
    return n;
}

void Scale_From_Text(Scale& s, Text_View text, bool chord) {
    // The items go through the pitch readers above, so a list may hold references. As S changes
    // last, an item such as "%5" still reads the old notes when S is the current scale. In a chord
    // "1.25" is 5/4, in a plain list 1.25 cents.
    Scale_Utilities::Read_Pitch_List(
        Unquoted(text), s, chord, [](Text_View item) { return Pitch_Parameter(item); },
        [](Text_View item) { return Pitch_Parameter_Alt_Syntax(item); }, [] { Parameter_Error(556); });
}

}  // namespace Scale_Desktop
