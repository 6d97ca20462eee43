// The List of Chords window's arithmetic: inversions and the just-chord editor's tone rows.
#include "views/view/chord_play_tones.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/rational_math_lib.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Chord_Play_Dialog_Pkg::Tones {

namespace {

using Rational_Math_Lib::Rational;

// The bound is a double, which holds this integer exactly, so values can be tested against it
// before they are narrowed to 32 bits.
constexpr double Largest_Value = 2147483647.0;

// The integer of a whole value; COMPUTE_ERROR beyond the 32-bit range.
int32_t Whole(double v) {
    const double r = Round_Away(v);
    // The test is written as a negated range so that NaN, which fails every comparison, is refused
    // too. The range is symmetric: -2147483648 is refused although the type could hold it.
    if (!(r >= -Largest_Value && r <= Largest_Value)) throw Math_Exceptions::COMPUTE_ERROR("chord_play_tones:1");
    return static_cast<int32_t>(r);
}

// The smallest prime factor of N >= 2 (0 for N < 2).
int32_t Smallest_Prime(int32_t n) {
    if (n < 2) return 0;
    if (n % 2 == 0) return 2;
    // The square is taken in 64 bits because near the top of the range it passes the 32-bit limit:
    // 46341 * 46341 is 2147488281. A number left without a divisor up to its root is itself prime.
    for (int32_t q = 3; static_cast<int64_t>(q) * q <= n; q += 2)
        if (n % q == 0) return q;
    return n;
}

// A real pitch of ratio X; COMPUTE_ERROR outside 0 .. the largest real.
Pitches::Pitch Real_Pitch(double x) {
    if (!Pitches::Is_Ratio_Of_Pitch(x)) throw Math_Exceptions::COMPUTE_ERROR("chord_play_tones:2");
    return Pitches::From_Float(x);
}

}  // namespace

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
double Round_Away(double v) { return std::round(v); }

// Whole means nearer to an integer than half a step. With a step of 0.01, 2.004 counts as whole
// and 2.006 does not; NaN never does.
bool Is_Whole(double v, double step_size) { return std::fabs(v - Round_Away(v)) < step_size / 2.0; }

// Row 1 stands for the chord's 1/1 and row i for its degree i - 1. Tones beyond tone_count are
// dropped, and rows beyond the chord keep what the constructor gave them.
Tone_Rows From_Chord(const Scale_Bounded::Scale& chord, int tone_count, int farey_order, bool decimals) {
    Tone_Rows rows(tone_count);
    const int32_t k = Scale_Bounded::Length(chord);
    if (tone_count < 1) return rows;
    if (Scale_Bounded::Is_Rational(chord)) {
        Scale_Bounded::Pitch_Array pitches(1, k);
        for (int32_t i = 1; i <= k; ++i) pitches(i) = Scale_Bounded::Pitch_Of(chord, i);
        // A rational chord is written as whole numbers over a common denominator: 5/4 and 3/2 have
        // the multiple 4, so the rows become 4, 5, 6. That is why row 1 takes the multiple itself
        // and the other rows need only a numerator.
        const int32_t lcm = Harmonicity::Denominators_Lcm(pitches);
        rows.Nums[0] = lcm;
        for (int i = 2; i <= tone_count && i <= k + 1; ++i) {
            const Rational r = Rational_Math_Lib::Multiply_Integer(lcm, pitches(i - 1).Exact());
            rows.Nums[static_cast<size_t>(i - 1)] = r.Numerator;
        }
        return rows;
    }
    for (int i = 2; i <= tone_count && i <= k + 1; ++i) {
        const double ratio = Scale_Bounded::Linear_Of(chord, i - 1);
        const size_t at = static_cast<size_t>(i - 1);
        // A Farey order of 1 or more wins over decimals. With neither, the tones are not written
        // and the rows stay as constructed.
        if (farey_order >= 1) {
            const Rational r = Rational_Math_Lib::Nearest_Approximation(ratio, farey_order);
            rows.Nums[at] = r.Numerator;
            rows.Dens[at] = r.Denominator;
        } else if (decimals) {
            rows.Nums[at] = ratio;
        }
    }
    return rows;
}

// Reads every sounding row relative to row 1, so 4, 5, 6 gives 5/4 and 3/2. What that division
// loses, the height of row 1 itself, goes into the transposition in octaves: log2(4) = 2 here, or
// 0 when first_unison is set.
void To_Chord(const Tone_Rows& rows, bool first_unison, double step_size, Scale_Bounded::Scale& chord,
              double& transposition) {
    const int count = rows.Count();
    const double n1 = count > 0 ? rows.Nums[0] : 1.0;
    const double d1 = count > 0 ? rows.Dens[0] : 1.0;
    bool all_whole = true;
    for (double d : rows.Dens) all_whole = all_whole && Is_Whole(d, step_size);
    // One fractional denominator, or a fractional first numerator, makes every tone real. A
    // fractional numerator in a later row makes only that tone real.
    const bool exact = all_whole && Is_Whole(n1, step_size);
    Rational root{1, 1};
    if (exact) root = Rational_Math_Lib::Make(Whole(n1), Whole(d1));
    // Everything that can fail is worked out before the chord and the transposition change.
    std::vector<Pitches::Pitch> tones;
    for (int i = 2; i <= count; ++i) {
        const double ni = rows.Nums[static_cast<size_t>(i - 1)];
        const double di = rows.Dens[static_cast<size_t>(i - 1)];
        // A row with a zero, negative or NaN numerator yields no tone, so later tones move down to
        // close the gap.
        if (!(ni > 0.0)) continue;
        if (exact && Is_Whole(ni, step_size))
            tones.push_back(Pitches::From_Rational(Rational_Math_Lib::Divide(Rational_Math_Lib::Make(Whole(ni), Whole(di)), root)));
        else
            tones.push_back(Real_Pitch((ni / di) * (d1 / n1)));
    }
    // The capacity is checked before Clear, so a chord that is too small keeps its old tones and
    // the transposition its old value.
    if (static_cast<int32_t>(tones.size()) > chord.Max()) throw Scale_Bounded::OVERFLOW("chord_play_tones:3");
    const double shift = first_unison ? 0.0 : Scale_Math::Log2(n1 / d1);
    Scale_Bounded::Clear(chord);
    for (const Pitches::Pitch& tone : tones) Scale_Bounded::Append(chord, tone);
    transposition = shift;
}

// The row number is 1-based. The answer is also 1 when no row sounds, so 1 alone does not prove
// that row 1 sounds.
int Last_Sounding(const Tone_Rows& rows) {
    for (int i = rows.Count(); i >= 1; --i)
        if (rows.Nums[static_cast<size_t>(i - 1)] != 0.0) return i;
    return 1;
}

// Multiplies (up) or divides the marked rows by one common prime, which keeps the ratios between
// them. Going down from 4/1, 5/1, 6/1 the prime is 2: the first row becomes 2/1 and the others 5/2
// and 6/2. The last is reduced to 3/1 only at the next call.
bool Move_Lowest_Prime(Tone_Rows& rows, bool up, double step_size) {
    // The work is done on copies written back at the end, so a false result or an exception leaves
    // the rows untouched.
    std::vector<double> from = up ? rows.Dens : rows.Nums;
    std::vector<double> to = up ? rows.Nums : rows.Dens;
    std::vector<size_t> marked;
    int32_t prime = 0;  // 0: none found yet
    for (size_t i = 0; i < from.size(); ++i) {
        // Silent rows, and rows whose entry on the side to be divided is not whole, are neither
        // searched nor scaled.
        if (rows.Nums[i] == 0.0 || !Is_Whole(from[i], step_size)) continue;
        marked.push_back(i);
        if (Is_Whole(to[i], step_size)) {
            const int32_t g = Scale_Math::Gcd(Whole(from[i]), Whole(to[i]));
            if (g > 1) {
                from[i] = Whole(from[i]) / g;
                to[i] = Whole(to[i]) / g;
            }
        }
        // No smaller prime can follow 2, so the search is skipped, but the loop must go on to mark
        // and reduce the remaining rows.
        if (prime == 2) continue;
        const int32_t q = Smallest_Prime(Whole(from[i]));
        if (q != 0 && (prime == 0 || q < prime)) prime = q;
    }
    // No prime is found when each marked entry is below 2 after reduction, as with denominators
    // that are all 1.
    if (prime == 0) return false;
    size_t divided = marked.size();
    // Finds the first marked row that holds the prime; marked.size() means not found yet. Only
    // this row is divided. The others get the factor on their opposite side, which has the same
    // effect on their value.
    for (size_t m = 0; m < marked.size() && divided == marked.size(); ++m)
        if (Whole(from[marked[m]]) % prime == 0) divided = m;
    for (size_t m = 0; m < marked.size(); ++m) {
        const size_t i = marked[m];
        if (m == divided) {
            from[i] = Whole(from[i]) / prime;
        } else {
            const double product = to[i] * prime;
            if (product > Largest_Value) throw Math_Exceptions::COMPUTE_ERROR("chord_play_tones:4");
            to[i] = product;
        }
    }
    (up ? rows.Dens : rows.Nums) = from;
    (up ? rows.Nums : rows.Dens) = to;
    return true;
}

// Takes the reciprocals of the sounding rows in reverse order, so that a rising chord stays
// rising: 4, 5, 6 becomes 1/6, 1/5, 1/4.
void Invert(Tone_Rows& rows) {
    const int last = Last_Sounding(rows);
    Tone_Rows result(rows.Count());
    std::vector<size_t> kept;
    for (int i = 1; i <= last; ++i)
        if (rows.Nums[static_cast<size_t>(i - 1)] != 0.0) kept.push_back(static_cast<size_t>(i - 1));
    size_t at = 0;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it, ++at) {
        result.Nums[at] = rows.Dens[*it];
        result.Dens[at] = rows.Nums[*it];
    }
    // Rows after the last sounding one are carried over unchanged, right behind the inverted
    // tones.
    for (int i = last + 1; i <= rows.Count(); ++i, ++at) {
        result.Nums[at] = rows.Nums[static_cast<size_t>(i - 1)];
        result.Dens[at] = rows.Dens[static_cast<size_t>(i - 1)];
    }
    // Silent rows between sounding ones were squeezed out, so as many rows are left at the end and
    // become 0/1: 4, 0, 6 gives 1/6, 1/4, 0/1.
    for (; at < static_cast<size_t>(rows.Count()); ++at) {
        result.Nums[at] = 0.0;
        result.Dens[at] = 1.0;
    }
    rows = result;
}

// Row 1 takes degree 0 of the scale. The result tells whether a tone that was written is not
// rational; degrees that do not fit in the rows are not looked at.
bool From_Scale(const Scale_Bounded::Scale& scale, Tone_Rows& rows) {
    rows = Tone_Rows(rows.Count());
    bool non_rational = false;
    const int32_t count = Scale_Bounded::Length(scale);
    for (int j = 1; j <= rows.Count() && j - 1 <= count; ++j) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(scale, j - 1);
        const size_t at = static_cast<size_t>(j - 1);
        if (p.Is_Rational()) {
            rows.Nums[at] = p.Exact().Numerator;
            rows.Dens[at] = p.Exact().Denominator;
        } else {
            rows.Nums[at] = p.Ratio();
            rows.Dens[at] = 1.0;
            non_rational = true;
        }
    }
    return non_rational;
}

// Builds the inversion from the root position in pitches, not from the chord's present content, so
// repeated steps do not add up errors. Without climb the number wraps round; with climb it keeps
// counting and the bass moves with it.
Inverted Invert_Entry(const Scale_Bounded::Pitch_Array& pitches, bool bohlen_pierce, int32_t inversion, int step,
                      bool climb, Scale_Bounded::Scale& chord) {
    const int32_t m = pitches.Length();
    const Pitches::Pitch top = pitches(pitches.Last());
    const bool open = !Pitches::Equal(top, Pitches::Octave);
    int32_t q = inversion + step;
    int32_t low = 0;
    if (!climb) {
        // A chord that does not end on the octave has m + 1 inversions, since 1/1 is a bass
        // besides its m tones; one ending on it has m. The second addition handles the negative
        // remainder of C++: a step of -1 from 0 with modulus 3 gives 2.
        const int32_t modulus = open ? m + 1 : m;
        q = ((q % modulus) + modulus) % modulus;
    } else {
        low = q;
    }
    Inverted result;
    result.Inversion = q;
    Scale_Bounded::Set_From_Array(pitches, chord);
    // At root position the chord is the given pitches, and Bass and Transposition keep their
    // initial values.
    if (q == 0) return result;
    if (open) {
        const Pitches::Pitch period = Pitches::From_Integer(bohlen_pierce ? 3 : 2);
        // The span is the smallest power of the period not below the top tone: for a top of 5/2 it
        // is 4 with octaves and 3 with Bohlen-Pierce.
        Pitches::Pitch span = period;
        while (Pitches::Less(span, top)) span = span * period;
        Scale_Bounded::Append(chord, span);
    }
    // The bass is read before Rotate, which changes the degrees. Without climb, low is still 0.
    result.Bass = Scale_Bounded::Pitch_Of(chord, low);
    result.Transposition = Pitches::Log2_Of(result.Bass);
    // The rotation needs the span in place, and only then can the closing tone go: 5/4, 3/2, 2
    // turned by 1 is 6/5, 8/5, 2, which leaves 6/5, 8/5.
    Scale_Bounded::Rotate(chord, q);
    if (open) Scale_Bounded::Delete(chord, m + 1);
    return result;
}

std::string Inverted_Cents(const Scale_Bounded::Scale& chord, double transposition) {
    std::string text;
    for (int32_t k = 0; k <= Scale_Bounded::Length(chord); ++k) {
        const std::string image = Scale_Math::Cents_Image(Scale_Bounded::Octaves_Of(chord, k) + transposition, 1, false);
        // Stops before a figure that would pass 150 characters, so no figure is cut in half.
        if (text.size() + image.size() > 150) break;
        text += image;
    }
    return text;
}

// Keeps what stands before the first quote, without trailing blanks: Major "root" gives Major. A
// name that opens with a quote keeps all its words and loses just the quotes.
std::string Search_Name(std::string_view name) {
    const auto trimmed = [](std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return std::string(s);
    };
    const size_t quote = name.find('"');
    if (quote == std::string_view::npos) return trimmed(name);
    if (quote == 0) {
        std::string result;
        for (char c : name)
            if (c != '"') result += c;
        return result;
    }
    return trimmed(name.substr(0, quote));
}

// Prefers the ratios. Otherwise it takes the cents without their first figure: the search starts
// at 1 to pass a leading blank, so " 0.0 386.3 702.0" gives "386.3 702.0". A single figure gives
// an empty text.
std::string Chord_Text(std::string_view ratio_text, std::string_view cents_text) {
    const size_t start = ratio_text.find_first_not_of(' ');
    if (start != std::string_view::npos) return std::string(ratio_text.substr(start));
    const size_t blank = cents_text.size() > 1 ? cents_text.find(' ', 1) : std::string_view::npos;
    if (blank == std::string_view::npos) return {};
    return std::string(cents_text.substr(blank + 1));
}

// ---- The equal division -------------------------------------------------------------------------

namespace {

using Orvel_Intl::Translate;

bool Usable_Division(double division) { return std::isfinite(division) && division > 0.0; }

std::string Blank_Image(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// The rounded division, or nothing when it is too large for its figures.
std::optional<long long> Figured_Division(double division) {
    // The extra half admits exactly the values that round to the limit or below, and the negated
    // test turns NaN away as well. Small divisions are raised to 1, so 0.3 counts as 1.
    if (!(division < static_cast<double>(Largest_Figured_Division) + 0.5)) return std::nullopt;
    return std::max(std::llround(division), 1LL);
}

std::string Not_Computed() { return " " + Translate("not computed above") + Blank_Image(Largest_Figured_Division); }

}  // namespace

Fraction_Range Fraction_Slider_Range(double division) {
    const double lower = std::floor(division);
    // The upper end stays just under the next integer, so moving the fraction cannot change the
    // whole part: 12.31 gives 12 to 12.99999.
    return {lower, lower + 0.99999};
}

std::string Division_Tooltip(double division) {
    return Translate("Number of tones per octave, step is") + Scale_Math::Cents_Image(1.0 / division, 4, true);
}

Approximation Approximate(Scale_Bounded::Scale& chord, double division, bool consistent) {
    // An unusable division leaves the chord as it is, and without the consistent option this still
    // reports Done.
    if (!Usable_Division(division)) return consistent ? Approximation::Not_Consistent : Approximation::Done;
    // Quantizing works on a copy, so the chord changes only on success.
    Scale_Bounded::Scale work = chord;
    try {
        if (!consistent) {
            Scale_Manipulations::Quantize(work, division, Scale_Manipulations::Quantize_Kind::Round);
        } else if (!Scale_Manipulations::Quantize_Consistent(work, division)) {
            return Approximation::Not_Consistent;
        }
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // A step number of the patent val beyond the integers.
        return Approximation::Too_Large;
    } catch (const CONSTRAINT_ERROR&) {
        // A tone's nearest step beyond the integers.
        return Approximation::Too_Large;
    }
    chord = std::move(work);
    return Approximation::Done;
}

std::string Too_Large_Message(std::string_view division_text) {
    return Translate("The chord is not approximated: in") + " " + std::string(division_text) + " " +
           Translate("tones per octave its tones have more steps than 2147483647");
}

std::string Unique_Text(double division) {
    const std::optional<long long> whole = Figured_Division(division);
    if (!whole) return Translate("unique:") + Not_Computed();
    // The step comes from the unrounded division and the tone count from the rounded one: 12.1
    // gives a step of 1/12.1 octave and 12 tones.
    return Translate("unique:") + Blank_Image(Tuning_Math::Unique_Limit(1.0 / division, static_cast<int32_t>(*whole), false));
}

std::string Limit_Text(double division) {
    // The rounded figure serves only as a size check here; the limit is worked out from the exact
    // step.
    if (!Figured_Division(division)) return Translate("limit:") + Not_Computed();
    return Translate("limit:") + Blank_Image(Tuning_Math::Consistency_Limit(1, 1.0 / division));
}

std::string Et_Chord_Name(std::string_view division_text) {
    return Translate("Chord in ") + std::string(division_text) + Translate("-tone ET");
}

// ---- Actions ------------------------------------------------------------------------------------

std::string Append_Line(const Scale_Bounded::Scale& chord) {
    const int32_t count = Scale_Bounded::Length(chord);
    if (count < 1) return {};
    std::string line = "append/line/interval ";
    // Writes the steps between neighbouring degrees, not the degrees: 5/4, 3/2 becomes 5/4 and
    // 6/5.
    for (int32_t i = 0; i < count; ++i)
        line += Pitches::Image(Pitches::Divide(Scale_Bounded::Pitch_Of(chord, i + 1), Scale_Bounded::Pitch_Of(chord, i)),
                               false, 6);
    return line;
}

void Chord_As_Scale(const Scale_Bounded::Scale& chord, Scale_Bounded::Scale& target) {
    Scale_Bounded::Copy(chord, target);
    // A chord narrower than an octave is closed with 2/1; a wider one keeps its own top as the
    // period.
    if (Pitches::Less(Scale_Bounded::Period(target), Pitches::Octave)) Scale_Bounded::Append(target, Pitches::Octave);
}

// A setting of 0 is valid and passes through; a negative one or one above the count falls back to
// 1.
int Copy_Scale_Number_Of(int setting, int scale_count) { return setting < 0 || setting > scale_count ? 1 : setting; }

// ---- Texts of the popup menu --------------------------------------------------------------------

std::string Copy_Scale_Label(int number) { return Translate("Copy to scale") + " _" + std::to_string(number); }

std::string Memory_Tooltip(int k, int32_t length) {
    std::string text = Translate("Copy to the memory played by key") + Blank_Image(k);
    // The length does not count 1/1, so a stored chord of length 2 is shown as 3 tones. An empty
    // memory shows no count.
    if (length != 0) text += ":" + Blank_Image(length + 1) + Translate(" tones");
    return text;
}

}  // namespace Chord_Play_Dialog_Pkg::Tones
