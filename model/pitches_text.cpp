// The text forms of pitches: the image written in listings and scale files, and the readers of
// the scale-file line syntax.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "foundation/checked.hpp"
#include "foundation/next_prime.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "model/integer_literal.hpp"
#include "model/pitch_lines.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Pitches {

namespace RML = Rational_Math_Lib;
using Math_Exceptions::ARGUMENT_ERROR;
using Math_Exceptions::COMPUTE_ERROR;
using Math_Exceptions::LEXICAL_ERROR;
using String_Utilities::Index_Char;

namespace {

[[noreturn]] void Lexical_Error(int point) { throw LEXICAL_ERROR(Raise_Point("pitches", point)); }

// The vector between the first "|" of S and the first ">" of S, when that ">" stands after the
// "|"; nothing otherwise.
std::optional<Text_View> Vector_Text(Text_View s) {
    const int bar = Index_Char('|', s);
    const int closing = Index_Char('>', s);
    if (bar == 0 || closing <= bar) return std::nullopt;
    return s.Slice(bar + 1, closing - 1);
}

// The exact pitch of a plain ratio text; nothing for a text that the ratio reader does not take
// (where it raises LEXICAL_ERROR or ARGUMENT_ERROR) and for a negative ratio. The readers then
// try the text as a real ratio, which most such texts ("12x", "1e3") are: without an exception
// on the way.
std::optional<Pitch> Exact_Ratio(Text_View text) {
    const std::optional<RML::Rational> r = RML::Try_Value(text);
    if (!r || RML::Is_Negative(*r)) return std::nullopt;
    return From_Rational(*r);
}

// The value of the digits after a decimal point (at most seven); nothing when they are not all
// digits.
std::optional<int32_t> Decimals(Text_View digits) {
    if (!String_Utilities::Is_Digits(digits)) return std::nullopt;
    return Integer_Literal::Value(digits);
}

// Where a reader refuses a text: the raise point of its LEXICAL_ERROR, in this module or, for a
// real that Scale_Math::Float_Value does not read, in that one.
struct Refusal {
    int point = 0;
    bool real = false;
};

[[noreturn]] void Refuse(const Refusal& r) {
    if (r.real) throw LEXICAL_ERROR(Raise_Point("scale_math", r.point));
    Lexical_Error(r.point);
}

// Scale_Math::Float_Value, its refusal into R.
std::optional<double> Real_Of(Text_View text, Refusal& r) {
    const std::optional<double> x = Scale_Math::Try_Float_Value(text);
    if (!x) r = Refusal{333, true};
    return x;
}

// Value_Float_Ratio, its refusal into R instead of raised.
std::optional<Pitch> Float_Ratio(Text_View text, Refusal& r) {
    if (text.Is_Empty()) {
        r = Refusal{522};
        return std::nullopt;
    }
    double x;
    const int l = Index_Char('/', text);
    if (l == 0) {
        const std::optional<double> v = Real_Of(text, r);
        if (!v) return std::nullopt;
        x = *v;
    } else {
        if (l == text.First() || l == text.Last()) {
            r = Refusal{527};
            return std::nullopt;
        }
        const std::optional<double> n = Real_Of(text.Up_To(l - 1), r);
        if (!n) return std::nullopt;
        const std::optional<double> d = Real_Of(text.From(l + 1), r);
        if (!d) return std::nullopt;
        x = *n / *d;
    }
    if (!(x >= 0.0 && x <= std::numeric_limits<double>::max())) {
        r = Refusal{534};
        return std::nullopt;
    }
    return Pitch::Make_Real(x);
}

// 10 ** K for K = 1 .. 7.
int32_t Power_Of_Ten(int k) {
    int32_t p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// C - '0' as an unsigned number: 0 .. 9 for a digit, above 9 for any other character.
constexpr uint32_t Digit_Value(char c) { return static_cast<uint32_t>(static_cast<unsigned char>(c)) - '0'; }

// The greatest common divisor of A and D for A < D < Small_Divisors (D for A = 0), made at compile
// time: Reduced looks it up for a small denominator instead of running Euclid's algorithm.
constexpr uint32_t Small_Divisors = 64;
struct Small_Gcd_Table {
    uint8_t of[Small_Divisors][Small_Divisors] = {};
    constexpr Small_Gcd_Table() {
        for (uint32_t d = 1; d < Small_Divisors; ++d) {
            for (uint32_t a = 0; a < d; ++a) {
                uint32_t x = a, y = d;
                while (x != 0) {
                    const uint32_t r = y % x;
                    y = x;
                    x = r;
                }
                of[a][d] = static_cast<uint8_t>(y);
            }
        }
    }
};
constexpr Small_Gcd_Table Small_Gcd;

// N/D in lowest terms for N >= 0 and D > 0, both below 2**31: what Rational_Math_Lib::Make gives
// them (0/D is 0/1), by Euclid's algorithm on the unsigned values.
Rational Reduced(uint32_t n, uint32_t d) {
    if (n == 0) return Rational{0, 1};
    uint32_t g;
    if (d < Small_Divisors) {
        // The first step of Euclid's algorithm, then the rest from the table.
        g = Small_Gcd.of[n % d][d];
    } else {
        // Two steps of Euclid's algorithm a turn, each remainder taken in place: G is the last
        // divisor that left none.
        uint32_t a = n, b = d;
        for (;;) {
            a %= b;
            if (a == 0) {
                g = b;
                break;
            }
            b %= a;
            if (b == 0) {
                g = a;
                break;
            }
        }
    }
    // Most ratios are in lowest terms already.
    if (g == 1) return Rational{static_cast<int32_t>(n), static_cast<int32_t>(d)};
    return Rational{static_cast<int32_t>(n / g), static_cast<int32_t>(d / g)};
}

// 10 ** K for K = 0 .. 19, as integers and as doubles (all exact).
constexpr uint64_t Integer_Powers[] = {
    1ull,           10ull,           100ull,           1000ull,           10000ull,
    100000ull,      1000000ull,      10000000ull,      100000000ull,      1000000000ull,
    10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull,
    1000000000000000ull, 10000000000000000ull, 100000000000000000ull, 1000000000000000000ull,
    10000000000000000000ull};
constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                             1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};

// The quick case of Decimal_Value for Count digits in all (at most 19), After of them behind the
// point, read without the point as Integer: that integer, when it is at most 2**53, divided once
// by the power of ten; nothing otherwise.
inline std::optional<double> Exact_Decimal_Of(uint64_t integer, size_t after) {
    if (integer > (uint64_t{1} << 53)) return std::nullopt;
    return static_cast<double>(integer) / Powers[after];
}

// The same from the values of the digits before and after the point; nothing for more than 19
// digits.
inline std::optional<double> Exact_Decimal(size_t count, uint64_t whole, uint64_t part, size_t after) {
    if (count > 19) return std::nullopt;
    // At most 19 digits: the integer fits 64 bits, and after <= 19.
    return Exact_Decimal_Of(whole * Integer_Powers[after] + part, after);
}

// The value of Digits, a run of digits with a point and After digits behind it, as
// std::from_chars reads it: the double nearest to the decimal number. Whole and Part are the
// values of the digits before and after the point (meaningful when there are at most 19 in all).
// When together, read without the point, they make an integer of at most 2**53, that integer and
// the power of ten of the digits after the point are both exact doubles, and their quotient,
// rounded once, is that nearest double; other numbers go to std::from_chars. Nothing when that
// refuses the number (beyond the range of doubles).
std::optional<double> Decimal_Value(std::string_view digits, uint64_t whole, uint64_t part, size_t after) {
    if (const std::optional<double> x = Exact_Decimal(digits.size() - 1, whole, part, after)) return x;
    double x = 0.0;
    const std::from_chars_result read = std::from_chars(digits.data(), digits.data() + digits.size(), x);
    if (read.ec != std::errc() || read.ptr != digits.data() + digits.size()) return std::nullopt;
    return x;
}

// The number of a plain form: its digits (from the first to the last), their values before and
// after the separator ("/" or "."), and the number of digits after it.
struct Plain_Line {
    std::string_view Digits;
    uint64_t Whole = 0;
    uint64_t Part = 0;
    size_t After = 0;
    char Separator = '/';
};

// Reads the digits from P on (up to End) into Value; returns the first other position.
const char* Digit_Run(const char* p, const char* end, uint64_t& value) {
    uint32_t digit;  // the value of the character at P when it is a digit, above 9 otherwise
    for (; p < end && (digit = Digit_Value(*p)) <= 9; ++p) value = value * 10 + digit;
    return p;
}

// The number of a plain form from First on: digits, a "/" or ".", digits, into Line (its Digits,
// values and separator); returns the position after the second run of digits, nullptr when the
// text there is not of that shape or is a ratio beyond nine digits or with a denominator of 0.
const char* Plain_Number(const char* first, const char* end, Plain_Line& line) {
    uint64_t whole = 0;
    const char* p = Digit_Run(first, end, whole);
    const size_t before = static_cast<size_t>(p - first);
    if (before == 0 || p == end) return nullptr;
    const char separator = *p++;
    if (separator != '/' && separator != '.') return nullptr;
    uint64_t part = 0;
    const char* const second = p;
    p = Digit_Run(second, end, part);
    const size_t after = static_cast<size_t>(p - second);
    if (after == 0) return nullptr;
    if (separator == '/' && (before > 9 || after > 9 || part == 0)) return nullptr;
    line.Digits = std::string_view(first, static_cast<size_t>(p - first));
    line.Whole = whole;
    line.Part = part;
    line.After = after;
    line.Separator = separator;
    return p;
}

// The value of a plain form that Plain_Number read; nothing when the cents are beyond the range
// of doubles.
std::optional<Pitch> Plain_Value(const Plain_Line& line) {
    if (line.Separator == '/')
        return Pitch::Make_Exact(Reduced(static_cast<uint32_t>(line.Whole), static_cast<uint32_t>(line.Part)));
    const std::optional<double> cents = Decimal_Value(line.Digits, line.Whole, line.Part, line.After);
    if (!cents) return std::nullopt;
    return From_Octaves(*cents / 1200.0);
}

// The two forms that fill most scale files, read without the general readers, which give them
// the same values: a ratio of two numbers of at most nine digits each (the denominator not 0),
// and a size in cents of digits, a point and digits; blanks may stand around either. Nothing for
// any other text. The text is scanned once, its digits read as they are passed.
std::optional<Pitch> Plain_Form(std::string_view s) {
    const char* first = s.data();
    const char* end = first + s.size();
    while (first < end && *first == ' ') ++first;
    while (end > first && end[-1] == ' ') --end;
    Plain_Line line;
    if (Plain_Number(first, end, line) != end) return std::nullopt;
    return Plain_Value(line);
}

}  // namespace

std::string Image(const Pitch& p, bool unit, int aft) {
    try {
        if (p.Is_Rational()) return Scale_Math::Rational_Image(p.Exact());
        return Scale_Math::Cents_Image(Log2_Of(p), aft, unit);
    } catch (const CONSTRAINT_ERROR&) {
        return "********* cents";
    }
}

namespace {

// A pitch that a scale file can hold: a real ratio must be positive and finite, or its image in
// cents would be stars that no reader takes back. Nothing (the refusal "pitches:486") otherwise.
std::optional<Pitch> Writable(const Pitch& p, Refusal& r) {
    if (!p.Is_Rational() && !(p.Ratio() > 0.0 && std::isfinite(p.Ratio()))) {
        r = Refusal{486};
        return std::nullopt;
    }
    return p;
}

// Cents, a vector or an exact ratio; the real ratio reader where these fail. Nothing where no
// form reads the text, its refusal into R.
std::optional<Pitch> Value_Of_Line(Text_View s, Refusal& r) {
    try {
        const int d = Index_Char('.', s);
        const int l = Index_Char('/', s);
        if (d != 0 && (l == 0 || d < l)) {
            if (const std::optional<double> cents = Scale_Math::Try_Float_Value(s)) return From_Octaves(*cents / 1200.0);
        } else if (const std::optional<Text_View> vector = Vector_Text(s)) {
            return Value_Monzo(*vector);
        } else if (const std::optional<Pitch> exact = Exact_Ratio(s)) {
            return *exact;
        }
    } catch (const LEXICAL_ERROR&) {
    } catch (const ARGUMENT_ERROR&) {
    }
    return Float_Ratio(s, r);
}

// What may follow the value of a pitch text.
enum class After_Value {
    Comment,  // a blank and then anything: the rest of a scale-file line is a comment
    Blanks,   // blanks alone: the text is the value (a command parameter)
};

bool Is_Blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of a pitch text read whole: the positions (of Text's own range) of its first and last
// character, or nothing when the text is no value written whole. Before the value only blanks;
// then a vector from "|" to the next ">", or a number or ratio as Scale_Math reads one whole (a
// size in cents, a number with a point, is not followed by a "/": the cents reader would stop
// there); after it what After allows.
std::optional<std::pair<int, int>> Whole_Value(Text_View text, After_Value after) {
    const std::string_view s = text.Chars();
    size_t p = 0;
    while (p < s.size() && Is_Blank(s[p])) ++p;
    if (p == s.size()) return std::nullopt;
    size_t end;
    if (s[p] == '|') {
        const size_t closing = s.find('>', p + 1);
        if (closing == std::string_view::npos) return std::nullopt;
        end = closing + 1;
    } else {
        const std::optional<Scale_Math::Ratio_Extent> ratio = Scale_Math::Scan_Ratio(s, p);
        if (!ratio || (ratio->Numerator.Point && ratio->Denominator)) return std::nullopt;
        end = ratio->End;
    }
    if (end < s.size()) {
        if (!Is_Blank(s[end])) return std::nullopt;
        if (after == After_Value::Blanks)
            for (size_t q = end; q < s.size(); ++q)
                if (!Is_Blank(s[q])) return std::nullopt;
    }
    return std::pair{text.First() + static_cast<int>(p), text.First() + static_cast<int>(end) - 1};
}

// Value of any other text: the part before a "!" read by the general readers, its value read
// whole. A text that is no value written whole keeps the refusal of the readers where they refuse
// it too, and is refused with "pitches:538" where they would read a part of it. Kept out of line
// so that the plain forms take no part in its frame.
[[gnu::noinline]] std::optional<Pitch> General_Value(Text_View text, After_Value after, Refusal& r) {
    const int bang = Index_Char('!', text);
    const Text_View line = bang == 0 ? text : text.Slice(text.First(), bang - 1);
    const std::optional<std::pair<int, int>> whole = Whole_Value(line, after);
    if (!whole) {
        // The readers of the forms only tell which refusal is the text's: one that they read in
        // part, or whose part they cannot compute, is refused as not whole.
        try {
            if (Value_Of_Line(line, r)) r = Refusal{538};
        } catch (const COMPUTE_ERROR&) {
            r = Refusal{538};
        }
        return std::nullopt;
    }
    const std::optional<Pitch> p = Value_Of_Line(line.Slice(whole->first, whole->second), r);
    if (!p) return std::nullopt;
    return Writable(*p, r);
}

// Value, its refusal into R instead of raised.
std::optional<Pitch> Line_Value(Text_View text, After_Value after, Refusal& r) {
    if (const std::optional<Pitch> plain = Plain_Form(text.Chars())) return Writable(*plain, r);
    return General_Value(text, after, r);
}

}  // namespace

Pitch Value(Text_View text) {
    Refusal r;
    if (const std::optional<Pitch> p = Line_Value(text, After_Value::Comment, r)) return *p;
    Refuse(r);
}

std::optional<Pitch> Try_Value(Text_View text) {
    Refusal r;
    return Line_Value(text, After_Value::Comment, r);
}

std::optional<Pitch> Try_Value_Whole(Text_View text) {
    Refusal r;
    return Line_Value(text, After_Value::Blanks, r);
}

namespace {

// The largest size in cents that the line scan turns into a pitch itself: 2 ** (Cents / 1200)
// lies far inside the range of doubles. A larger one may be refused, which the general way
// reports.
constexpr double Largest_Plain_Cents = 1.0e6;

// The pitch of a plain size in cents, as From_Octaves (Cents / 1200) gives it, for Cents in
// 0 .. Largest_Plain_Cents: there From_Octaves's checks all pass (no NaN; the ratio, at most
// 2 ** 834, is finite and in range), so what remains of it is its unison for a size of almost
// nothing and otherwise the ratio of Scale_Math::Exp2, the library's exp of the octaves times ln 2.
inline Pitch Plain_Cents_Pitch(double cents) {
    const double octaves = cents / 1200.0;
    if (octaves < 3.0e-26) return Unison;
    return Pitch::Make_Real(std::exp(octaves * 0.6931471805599453));
}

// Reads the run of digits from P on into Value (Value * 10 + digit for each) and returns the
// position after it, the Digit_Value of the character there in Stop. Without Bounded, a byte
// before End ends the run (an LF), so a digit always has a further character behind it and the
// digits are taken two at a time: Value * 100 + (first * 10 + second) is the same number, in
// the same arithmetic modulo 2 ** 64.
template <bool Bounded>
[[gnu::always_inline]] inline const char* Digit_Run_Into(const char* p, const char* const end, uint64_t& value,
                                                         uint32_t& stop) {
    if constexpr (Bounded) {
        uint32_t digit = 10;
        for (; p < end && (digit = Digit_Value(*p)) <= 9; ++p) value = value * 10 + digit;
        stop = digit;
        return p;
    } else {
        (void)end;
        for (;;) {
            const uint32_t first = Digit_Value(p[0]);
            if (first > 9) {
                stop = first;
                return p;
            }
            const uint32_t second = Digit_Value(p[1]);
            if (second > 9) {
                value = value * 10 + first;
                stop = second;
                return p + 1;
            }
            value = value * 100 + (first * 10 + second);
            p += 2;
        }
    }
}

// The end of a plain line from P on (up to End), after its number: blanks, an optional CR and an
// LF, with at most Max_Length characters from Start before the line end. Returns the position
// after the LF, nullptr when the line does not end so. The common end, an LF right after the
// number, is tested first.
template <bool Bounded>
[[gnu::always_inline]] inline const char* Line_End(const char* p, const char* const end, const char* const start,
                                                   size_t max_length) {
    const auto more = [end](const char* q) { return !Bounded || q < end; };
    if (!more(p) || *p != '\n') {
        while (more(p) && *p == ' ') ++p;
        if (static_cast<size_t>(p - start) > max_length) return nullptr;
        if (more(p) && *p == '\r') ++p;
        if (!more(p) || *p != '\n') return nullptr;
        return p + 1;
    }
    if (static_cast<size_t>(p - start) > max_length) return nullptr;
    return p + 1;
}

// One plain line from Start on (up to End), its pitch into Pitch; returns the position after its
// LF, nullptr (Pitch unchanged) when the line there is not plain. Without Bounded, a byte before
// End is an LF that ends every run of blanks or digits, so that no run tests for the end; Start
// then lies before End. The digits of a size in cents are read as one integer, the point left
// out, which is the integer that the exact division takes.
template <bool Bounded>
const char* Scan_Line(const char* const start, const char* const end, size_t max_length, Pitch& pitch) {
    const auto more = [end](const char* p) { return !Bounded || p < end; };
    const char* p = start;
    while (more(p) && *p == ' ') ++p;
    const char* const first = p;
    uint32_t digit;  // the value of the character that ended a run of digits, above 9
    uint64_t value = 0;
    p = Digit_Run_Into<Bounded>(p, end, value, digit);
    const size_t before = static_cast<size_t>(p - first);
    if (before == 0 || !more(p)) return nullptr;
    // The separator, told by its Digit_Value (that of the character which ended the digits), so
    // that the loop above keeps no copy of the character itself.
    constexpr uint32_t Ratio_Bar = Digit_Value('/'), Decimal_Point = Digit_Value('.');
    const char* const second = ++p;
    if (digit == Decimal_Point) {
        p = Digit_Run_Into<Bounded>(p, end, value, digit);
        const size_t after = static_cast<size_t>(p - second);
        if (after == 0) return nullptr;
        p = Line_End<Bounded>(p, end, start, max_length);
        if (p == nullptr) return nullptr;
        double cents;
        if (before <= 6 && before + after <= 15) {
            // Below 10**15 as an integer and below 10**6 cents: the bounds below hold.
            cents = static_cast<double>(value) / Powers[after];
        } else {
            if (before + after > 19) return nullptr;
            const std::optional<double> exact = Exact_Decimal_Of(value, after);
            if (!exact || *exact > Largest_Plain_Cents) return nullptr;
            cents = *exact;
        }
        pitch = Plain_Cents_Pitch(cents);
        return p;
    }
    if (digit != Ratio_Bar) return nullptr;
    uint64_t part = 0;
    p = Digit_Run_Into<Bounded>(p, end, part, digit);
    const size_t after = static_cast<size_t>(p - second);
    if (after == 0) return nullptr;
    p = Line_End<Bounded>(p, end, start, max_length);
    if (p == nullptr || before > 9 || after > 9 || part == 0 || value == 0) return nullptr;
    pitch = Pitch::Make_Exact(Reduced(static_cast<uint32_t>(value), static_cast<uint32_t>(part)));
    return p;
}

// Plain_Lines_Values over Start .. End.
template <bool Bounded>
size_t Scan_Lines(const char* const start, const char* const end, size_t max_length, Pitch* pitches, size_t room,
                  size_t& lines) {
    const char* p = start;
    size_t n = 0;
    for (; n < room && p != end; ++n) {
        const char* const next = Scan_Line<Bounded>(p, end, max_length, pitches[n]);
        if (next == nullptr) break;
        p = next;
    }
    lines = n;
    return static_cast<size_t>(p - start);
}

}  // namespace

size_t Detail::Scan_Plain_Lines(std::string_view held, size_t max_length, Pitch* pitches, size_t room, size_t& lines) {
    const char* const start = held.data();
    const char* const end = start + held.size();
    if (end[-1] == '\n') return Scan_Lines<false>(start, end, max_length, pitches, room, lines);
    return Scan_Lines<true>(start, end, max_length, pitches, room, lines);
}

size_t Plain_Line_Value(std::string_view held, size_t max_length, Pitch& pitch) {
    size_t lines = 0;
    return Plain_Lines_Values(held, max_length, &pitch, 1, lines);
}

bool Is_Surely_No_Value(std::string_view text, bool exact) {
    if (text.find('|') != std::string_view::npos) return false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') return false;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    // Without a letter or a digit the exact reader still takes a lone point as 0.
    return !exact;
}

Pitch Value_Monzo(Text_View text) {
    constexpr const char* separators = " ,[]";
    String_Utilities::Token_Scanner scanner(text.Length() + 1);
    String_Utilities::Start(scanner, text);
    String_Utilities::Next_Token(scanner, separators);
    if (String_Utilities::Token_Length(scanner) == 0) Lexical_Error(494);
    Pitch r = Unison;
    int32_t prime = 2;
    try {
        for (;;) {
            const Text token = String_Utilities::Token(scanner);
            bool integral = true;
            int32_t e = 0;
            try {
                e = Integer_Literal::Value(token);
            } catch (const CONSTRAINT_ERROR&) {
                integral = false;
            }
            if (!integral) {
                const double x = Scale_Math::Whole_Ratio_Value(token);
                r = Multiply(r, From_Octaves(Scale_Math::Log2(prime) * x));
            } else if (e != 0) {
                r = Multiply(r, Power(From_Integer(prime), e));
            }
            String_Utilities::Next_Token(scanner, separators);
            if (String_Utilities::Token_Length(scanner) == 0) return r;
            prime = Next_Prime(Checked::Add(prime, 1));
        }
    } catch (const LEXICAL_ERROR&) {
        Lexical_Error(515);
    } catch (const CONSTRAINT_ERROR&) {
        Lexical_Error(515);
    } catch (const ARGUMENT_ERROR&) {
        // A ratio token with a zero denominator is no number either.
        Lexical_Error(515);
    }
}

Pitch Value_Float_Ratio(Text_View text) {
    Refusal r;
    if (const std::optional<Pitch> p = Float_Ratio(text, r)) return *p;
    Refuse(r);
}

namespace {

// Value_Exact_Decimal's exact forms; nothing for a text that the real ratio reader reads instead,
// and for one that no form reads, its refusal into R then.
std::optional<Pitch> Exact_Decimal(Text_View text, Refusal& r) {
    const int d = Index_Char('.', text);
    if (d != 0) {
        // E: the last character before the trailing run of zeros after the point.
        const int e = String_Utilities::Skip_Char('0', text.From(d + 1), true, false) - 1;
        const int k = e - d;
        if (k <= 7) {
            Pitch fraction = From_Integer(0);
            if (k > 0) {
                const std::optional<int32_t> decimals = Decimals(text.Slice(d + 1, e));
                if (!decimals) {
                    r = Refusal{600};
                    return std::nullopt;
                }
                fraction = From_Fraction(*decimals, Power_Of_Ten(k));
            }
            if (d == text.First()) return fraction;
            // A ratio with a decimal operand ("3/2.5") is a real linear value.
            const Text_View before = text.Up_To(d - 1);
            if (Index_Char('/', before) != 0) return std::nullopt;
            const std::optional<Pitch> whole = Exact_Ratio(before);
            if (!whole) return std::nullopt;
            if (k == 0) return *whole;
            // "-0.5": the integer part -0 reads as 0, but the number is below zero; the real ratio
            // reader refuses it as it refuses "-1.5", instead of the sign being lost (1/2).
            if (whole->Ratio() == 0.0 && Index_Char('-', before) != 0) return std::nullopt;
            return Add(*whole, fraction);
        }
    }
    if (const std::optional<Text_View> vector = Vector_Text(text)) return Value_Monzo(*vector);
    return Exact_Ratio(text);
}

// Value_Exact_Decimal of the value alone, its refusal into R instead of raised.
std::optional<Pitch> Exact_Decimal_Of_Value(Text_View text, Refusal& r) {
    r = Refusal{};
    try {
        if (const std::optional<Pitch> exact = Exact_Decimal(text, r)) return *exact;
        if (r.point != 0) return std::nullopt;
    } catch (const COMPUTE_ERROR&) {
        r = Refusal{600};
        return std::nullopt;
    } catch (const CONSTRAINT_ERROR&) {
        r = Refusal{600};
        return std::nullopt;
    } catch (const ARGUMENT_ERROR&) {
    } catch (const LEXICAL_ERROR&) {
    }
    return Float_Ratio(text, r);
}

// Value_Exact_Decimal, its refusal into R instead of raised: the value read whole, as Value reads
// it (blanks around it allowed). A text that is no value written whole keeps the refusal of the
// readers where they refuse it too, and is refused with "pitches:600" where they would read a
// part of it.
std::optional<Pitch> Exact_Decimal_Value(Text_View text, Refusal& r) {
    std::optional<std::pair<int, int>> whole = Whole_Value(text, After_Value::Blanks);
    // A lone point is the number 0 to this reader, as ".0" is.
    if (!whole) {
        const int point = Index_Char('.', text);
        if (point != 0 && String_Utilities::Is_Blank(text.Up_To(point - 1)) && String_Utilities::Is_Blank(text.From(point + 1)))
            whole = std::pair{point, point};
    }
    if (!whole) {
        if (Exact_Decimal_Of_Value(text, r)) r = Refusal{600};
        return std::nullopt;
    }
    return Exact_Decimal_Of_Value(text.Slice(whole->first, whole->second), r);
}

}  // namespace

Pitch Value_Exact_Decimal(Text_View text) {
    Refusal r;
    if (const std::optional<Pitch> p = Exact_Decimal_Value(text, r)) return *p;
    Refuse(r);
}

std::optional<Pitch> Try_Value_Exact_Decimal(Text_View text) {
    Refusal r;
    return Exact_Decimal_Value(text, r);
}

}  // namespace Pitches
