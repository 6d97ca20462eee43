/*
 * Turns a pitch into short descriptive texts and finds its place in the Stern-Brocot tree. The
 * prime-based texts factorise the exact ratio, walk the primes with their signed exponents and
 * append to a buffer of fixed capacity, so long results are cut or starred instead of growing.
 * Several of them write a number with its leading blank and then overwrite that blank with a
 * separator. The tree walk keeps a left and a right bound and narrows them around the pitch. No
 * state is kept between calls.
 */
#include "analysis/pitch_functions_texts.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/harmonicity.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/next_prime.hpp"
#include "foundation/string_utilities.hpp"
#include "model/scale_math_fractions.hpp"

namespace Pitch_Functions {

namespace {

using Rational_Math_Lib::Rational;

// The distinct primes of a 32-bit ratio: at most 9 in the numerator and 9 in the denominator,
// and never more than 15 together.
constexpr size_t Most_Primes = 15;

// Primes[k] and Exponents[k] belong together for k below Count; the rest is unused. A negative
// exponent marks a prime of the denominator. Vector_Image needs the primes ascending, with 2 first
// when present.
struct Factorisation {
    std::array<int32_t, Most_Primes> Primes{};
    std::array<int32_t, Most_Primes> Exponents{};
    int32_t Count = 0;
};

Factorisation Factorize(Rational r) {
    Factorisation f;
    f.Count = Scale_Math::Factorize_Ratio(r.Numerator, r.Denominator, f.Primes, f.Exponents);
    return f;
}

// A text of fixed capacity that grows from its first character: what does not fit is cut, and an
// integer image that does not fit fills the rest with "*" (as String_Utilities::Put_Integer does
// with a whole buffer).
class Bounded_Text {
public:
    explicit Bounded_Text(size_t capacity) : capacity_(capacity) {}

    // The index (from 1) of the next character to be written.
    int Next() const { return static_cast<int>(chars_.size()) + 1; }
    // The length never passes capacity_, so the unsigned difference cannot wrap; each append must
    // keep this true.
    void Put(std::string_view s) { chars_.append(s.substr(0, capacity_ - chars_.size())); }
    void Put_Integer(int32_t value) {
        const std::string image = Int_Image(value);
        // A number is written whole or not at all: with one place left, " 7" becomes a single "*",
        // not a misleading part of the number.
        if (image.size() > capacity_ - chars_.size())
            chars_.append(capacity_ - chars_.size(), '*');
        else
            chars_.append(image);
    }
    // Replaces the character at index I (from 1) when it has been written.
    void Replace(int i, char c) {
        // In a full text the index from Next lies past the end, so the separator is dropped
        // instead of being written out of bounds.
        if (i >= 1 && i <= static_cast<int>(chars_.size())) chars_[static_cast<size_t>(i - 1)] = c;
    }
    const std::string& Str() const { return chars_; }

    // The image of String_Utilities::Put_Integer: a leading blank when not negative.
    static std::string Int_Image(int32_t value) { return (value >= 0 ? " " : "") + std::to_string(value); }

private:
    size_t capacity_;
    std::string chars_;
};

// The image of an integer without blanks.
std::string Bare_Image(int32_t value) { return std::to_string(value); }

constexpr const char* Note_Names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

}  // namespace

std::string Primes_Image(const Pitch& p) {
    if (!p.Is_Rational()) return {};
    const Factorisation f = Factorize(p.Exact());
    if (f.Count == 0) return " 1";
    Bounded_Text text(79);
    for (int32_t k = 0; k < f.Count; ++k) {
        const int start = text.Next();
        text.Put_Integer(f.Primes[k]);
        // The blank before a prime becomes the dot, except for the first prime. For 45/32 the text
        // grows as " 2", "^-5", ".3", "^2", ".5".
        if (k > 0) text.Replace(start, '.');
        const int32_t e = f.Exponents[k];
        // A negative image has no leading blank to overwrite, so "^" is written before it; a
        // positive exponent has its blank replaced. An exponent of 1 is left out.
        if (e < 0) {
            text.Put("^");
            text.Put_Integer(e);
        } else if (e > 1) {
            const int at = text.Next();
            text.Put_Integer(e);
            text.Replace(at, '^');
        }
    }
    return text.Str();
}

std::string Separate_Primes_Image(const Pitch& p) {
    if (!p.Is_Rational()) return {};
    const Factorisation f = Factorize(p.Exact());
    Bounded_Text text(132);
    bool first = true;
    // 0 means no denominator prime yet, as positions count from 1.
    int first_of_denominator = 0;
    const auto write = [&](int32_t prime) {
        const int start = text.Next();
        text.Put_Integer(prime);
        if (!first) text.Replace(start, '.');
        first = false;
        return start;
    };
    for (int32_t k = 0; k < f.Count; ++k)
        if (f.Primes[k] != 2 && f.Exponents[k] > 0)
            for (int32_t j = 0; j < f.Exponents[k]; ++j) write(f.Primes[k]);
    for (int32_t k = 0; k < f.Count; ++k)
        if (f.Primes[k] != 2 && f.Exponents[k] < 0)
            for (int32_t j = 0; j < -f.Exponents[k]; ++j) {
                const int start = write(f.Primes[k]);
                if (first_of_denominator == 0) first_of_denominator = start;
            }
    if (first_of_denominator != 0) text.Replace(first_of_denominator, '/');
    const std::string& s = text.Str();
    return !s.empty() && s.front() == ' ' ? s.substr(1) : s;
}

std::string Factors_Text(const Pitch& p) {
    if (!p.Is_Rational()) return {};
    try {
        const std::string primes = Primes_Image(p);
        const Factorisation f = Factorize(p.Exact());
        // For a power of two such as 8/1 the list of odd primes would be empty, so " 2^3" stands
        // alone.
        if (f.Count == 1 && f.Primes[0] == 2) return primes;
        return primes + " = " + Separate_Primes_Image(p);
    } catch (const Control_C::Control_C&) {
        return " * factors interrupted *";
    }
}

std::string Exponents_Image(const Pitch& p, bool comma) {
    if (!p.Is_Rational() || Rational_Math_Lib::Is_Zero(p.Exact())) return {};
    const Indexed_Vector<int32_t> primes = Harmonicity::Prime_Table();
    Indexed_Vector<int32_t> exponents(primes.First(), primes.Last(), 0);
    const Rational r = p.Exact();
    const Scale_Math::Ratio_Rest rest =
        Scale_Math::Factorize_Over(r.Numerator, r.Denominator, primes.Items(), exponents.Items());
    // A rest other than 1/1 holds primes the table does not cover.
    const bool remainder = !(rest.Numerator == 1 && rest.Denominator == 1);
    // k ends as the index of the last exponent that is not 0. It can use 0 for "none" only while
    // the table's indices start at 1 or higher.
    int32_t k = 0;
    for (int32_t i = primes.First(); i <= primes.Last(); ++i)
        if (exponents(i) != 0) k = i;
    Bounded_Text text(4 * static_cast<size_t>(primes.Length()));
    if (k == 0) {
        text.Put(remainder ? "..." : " 0");
        return text.Str();
    }
    for (int32_t i = primes.First(); i <= k; ++i) {
        if (comma && i > primes.First()) text.Put(",");
        // Other exponents bring their own blank; without commas a negative one needs this extra
        // blank to stay apart from its neighbour.
        if (!comma && exponents(i) < 0) text.Put(" ");
        text.Put(Bounded_Text::Int_Image(exponents(i)));
    }
    if (remainder) text.Put("...");
    return text.Str();
}

Vector_Result Vector_Image(const Pitch& p, Text& text) {
    const Factorisation f = Factorize(Pitches::Rational_Value(p));
    // Last starts one before the first index, so it is right even when nothing is written. The
    // writer stops silently at the end of the caller's text.
    Vector_Result result{text.First() - 1, 0.0};
    const auto write = [&](std::string_view s) {
        for (char c : s) {
            if (result.Last >= text.Last()) return;
            text(++result.Last) = c;
        }
    };
    // The prime 2 is skipped here, so its exponent enters neither the text nor Value.
    int32_t k = f.Count > 0 && f.Primes[0] == 2 ? 1 : 0;
    int32_t prime = 2;
    bool reached_odd = false, reached_five = false;
    while (k < f.Count) {
        // Visits every odd prime in turn, including those missing from the ratio, which print 0.
        // For 7/4 the primes 3, 5 and 7 give " 0", ", 0" and ", 1".
        prime = Next_Prime(prime + 1);
        reached_odd = true;
        if (prime >= 5) reached_five = true;
        if (prime != 3) write(",");
        if (prime == f.Primes[k]) {
            const int32_t e = f.Exponents[k];
            write(Bounded_Text::Int_Image(e));
            // The small deduction tells signs apart: 15/1 gives 2.0008, but 5/3 gives 2.00079.
            result.Value += std::abs(e) + prime / 10000.0;
            if (e < 0) result.Value -= 1.0e-5;
            ++k;
        } else {
            write(" 0");
        }
        // One round writes at most a comma and a three-character exponent, so with more than 20
        // places before it ",..." still fits after it. The inner loop adds the unwritten primes to
        // Value and brings k to Count, which ends the outer loop.
        if (k < f.Count && text.Last() - result.Last <= 20) {
            write(",...");
            for (; k < f.Count; ++k) result.Value += std::abs(f.Exponents[k]) + f.Primes[k] / 10000.0;
        }
    }
    if (!reached_odd)
        write(" 0, 0");
    else if (!reached_five)
        write(", 0");
    return result;
}

std::string Twelve_Tone_Image(const Pitch& p) {
    const Scale_Math::Semitone_Split split = Split_Pitch_Semitones(p, 100.0);
    const int32_t s = split.Semitones;
    // Rounding down puts semitone -1 in octave -1; integer division would give octave 0.
    const std::string text = std::string(Note_Names[Checked::Mod(s, 12)]) +
                             Bare_Image(static_cast<int32_t>(std::floor(s / 12.0))) + "." +
                             Bare_Image(split.Remainder);
    return text.substr(0, 20);
}

std::string Fraction_Image(const Pitch& p) {
    return p.Is_Rational() ? Scale_Math::Continued_Fraction_Image(p.Exact())
                           : Scale_Math::Real_Continued_Fraction_Image(p.Ratio());
}

int32_t Continued_Fraction_Depth(const Pitch& p) {
    return p.Is_Rational() ? Scale_Math::Continued_Fraction_Length(p.Exact()) : 0;
}

void Stern_Brocot_Walk(const Pitch& p, int32_t& steps) {
    const double r = p.Ratio();
    // Starting at floor (r) skips the long run 1/1, 2/1, 3/1 and so on; Stern_Brocot_Depth adds
    // the skipped nodes back.
    Rational node{r > 16.0 ? Checked::Round(std::floor(r)) : 1, 1};
    Rational left{0, 1}, right{0, 1};  // right: no bound while right_open
    bool right_open = true;
    try {
        for (int32_t round = 0; round < INT32_MAX; ++round) {
            Control_C::Check_Break_Sometimes();
            // Counted through the reference, so the caller keeps the count reached even when a
            // stop ends the walk by an exception.
            steps = Checked::Add(steps, 1);
            if (Pitches::Equal(Pitch::Make_Exact(node), p)) return;
            const bool above = p.Is_Rational() ? Rational_Math_Lib::Less(node, p.Exact())
                                               : r > Rational_Math_Lib::To_Long_Float(node);
            if (above) {
                left = node;
                // With no upper bound yet the next node is the next whole number. For 5/4 the walk
                // visits 1/1, 2/1, 3/2, 4/3 and 5/4; the first node above the pitch, 2/1, closes
                // the right side.
                node = right_open ? Rational{Checked::Add(node.Numerator, 1), node.Denominator}
                                  : Rational_Math_Lib::Mediant(left, right);
            } else {
                right = node;
                right_open = false;
                node = Rational_Math_Lib::Mediant(left, right);
            }
        }
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // A mediant beyond 32 bits: the walk ends where it is.
    }
}

int32_t Stern_Brocot_Depth(const Pitch& p) {
    // Starts at -1 because the walk also counts its first node, so 1/1 has depth 0.
    int32_t steps = -1;
    Stern_Brocot_Walk(p, steps);
    const double r = p.Ratio();
    // For 17/1 the walk meets its start at once and leaves 0; adding 17 - 1 gives 16.
    if (r > 16.0) steps = Checked::Add(steps, Checked::Sub(Checked::Round(std::floor(r)), 1));
    return std::max(steps, 0);
}

bool Is_Octave_Power(const Pitch& p) {
    // The denominator must be 1, so 1/2 gives False although it is a power of two.
    return p.Is_Rational() && p.Exact().Denominator == 1 && Scale_Math::Is_Power_Of_Two(p.Exact().Numerator);
}

Scale_Math::Semitone_Split Split_Pitch_Semitones(const Pitch& p, double resolution) {
    return Scale_Math::Split_Semitones(Pitches::Log2_Of(p), resolution);
}

}  // namespace Pitch_Functions
