// Degree-by-degree comparisons of two scales, and of a scale with its own modes.
#include "handlers/show/scale_functions_differences.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "model/modes.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;
using Scale_Callbacks::Line_Buffer;
using Scale_Callbacks::Put_At;

// A difference this small is rounding noise of the logarithms (20 times 2**-52).
constexpr double Zero_Difference = 4.440892098500626e-15;

// Image without its leading blank.
std::string Bare_Image(int32_t i) {
    std::string s = Image(i);
    // The bare form follows a hyphen in the count columns, giving "3-4" where Image alone would
    // give "3- 4".
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// The difference scale R as a listing: degrees 1 .. its count, the quotients with 4 decimals,
// their cents and interval names, whatever the user's listing settings. Only the degrees whose
// Keep flag is set are written; False when the output stopped the listing.
bool List_Differences(const Output_Procedure& output, const Scale& r, const std::vector<bool>& keep) {
    Scale_Listing listing;
    // The line counter below takes the first line as degree 1, whose flag is keep[0]. Starting the
    // listing at another degree would shift every flag.
    listing.First = 1;
    listing.Decimals = 4;
    int32_t k = 0;
    bool stopped = false;
    // A suppressed line answers true, so that Show_Scale goes on to the next degree. Only a
    // refusal by the real output sets stopped, which keeps a hidden line apart from a stop by the
    // user.
    const Output_Procedure filtered = [&](std::string_view line) {
        ++k;
        // Lines beyond the number of flags are passed on unfiltered.
        if (k >= 1 && static_cast<size_t>(k) <= keep.size() && !keep[static_cast<size_t>(k - 1)]) return true;
        if (!output(line)) {
            stopped = true;
            return false;
        }
        return true;
    };
    Show_Scale(filtered, r, listing);
    return !stopped;
}

std::string Cents(double octaves) { return Scale_Math::Cents_Image(octaves, 5, true); }

// The sums are in octaves, except in Show_Difference_Freq, which fills them in Hertz. Taken counts
// the degrees within the limit, Different those whose pitches are unequal, and Absent the pitches
// of the first scale found nowhere in the second.
struct Totals {
    int32_t Taken = 0, Different = 0, Absent = 0;
    double Sum = 0.0, Squares = 0.0, Highest = 0.0;
    // The sign of d does not matter: adding 0.1 and then -0.3 gives Sum 0.4, Squares 0.1 and
    // Highest 0.3.
    void Add(double d) {
        Sum += std::abs(d);
        Squares += d * d;
        if (std::abs(d) > Highest) Highest = std::abs(d);
    }
};

// "Numbers of notes: 7 and 12" when the counts differ, then the total, average, root mean
// square and highest difference over Divisor degrees; False when the output stopped.
bool Summary_Lines(const Output_Procedure& output, const Scale& a, const Scale& b, const Totals& t, int32_t divisor) {
    // The divisor must not be 0, which both callers check before the call. The chain of && ends at
    // the first line that the output refuses.
    const int32_t na = Scale_Bounded::Length(a), nb = Scale_Bounded::Length(b);
    if (na != nb && !output("Numbers of notes:" + Image(na) + " and" + Image(nb))) return false;
    return output("Total absolute difference  : " + Cents(t.Sum)) &&
           output("Average absolute difference: " + Cents(t.Sum / divisor)) &&
           output("Root mean square difference: " + Cents(Scale_Math::Sqrt(t.Squares / divisor))) &&
           output("Highest absolute difference: " + Cents(t.Highest));
}

// The second degree label of a row, written from Column; returns the last column it takes.
int Put_Second_Degree(Line_Buffer& line, int column, int32_t degree) {
    Text label(std::string(10, ' '));
    const int last = Scale_Format::Put_Degree(degree, label);
    Put_At(line, column, label.chars.substr(0, static_cast<size_t>(last)));
    // The label starts in column itself, hence the -1: three characters written from column 6 end
    // in column 8.
    return column + last - 1;
}

}  // namespace

// One loop fills the quotient scale, the flags and the totals; the listing and the summary follow
// from these. The loop runs to the longer of the two lengths, so the shorter scale is also read
// past its last note. A limit of 0 octaves means no limit.
void Show_Difference(const Output_Procedure& output, const Scale& a, const Scale& b, const Pitch& limit) {
    const int32_t na = Scale_Bounded::Length(a), nb = Scale_Bounded::Length(b);
    const int32_t n = std::max(na, nb);
    const double lp = Pitches::Log2_Of(limit);
    // The small addition keeps a difference that equals the limit from being dropped because of
    // rounding in the logarithms.
    const double tolerance = lp + Zero_Difference;
    Scale r(n);
    Scale_Bounded::Set_Length(r, n);
    std::vector<bool> keep(static_cast<size_t>(n), false);
    Totals t;
    for (int32_t k = 1; k <= n; ++k) {
        const Pitch pa = Scale_Bounded::Pitch_Of(a, k), pb = Scale_Bounded::Pitch_Of(b, k);
        // Set for degrees outside the limit too: r needs a pitch at every position, and the flags
        // only hide lines, so the listed degrees keep their own numbers.
        Scale_Bounded::Set_Pitch(r, k, Pitches::Divide(pa, pb));
        // The sign is opposite to that of the listed quotient, which is a over b. This has no
        // effect, as d is used only by its size.
        const double d = Pitches::Log2_Of(pb) - Pitches::Log2_Of(pa);
        if (!(lp == 0.0 || std::abs(d) <= tolerance)) continue;
        keep[static_cast<size_t>(k - 1)] = true;
        ++t.Taken;
        // Equal is tolerant, so rounding noise does not enter the sums. The average still divides
        // by all degrees taken: two differences of 6 cents among 12 degrees give 1 cent.
        if (!Pitches::Equal(pa, pb)) {
            ++t.Different;
            t.Add(d);
        }
        // The order of the notes plays no part here: a pitch that b has at another degree counts
        // as different but not as absent.
        if (!Scale_Bounded::Contains(pa, b)) ++t.Absent;
    }
    if (!List_Differences(output, r, keep)) return;
    // The listing stands without a summary when a scale is empty or no degree lies within the
    // limit; in the latter case the average would divide by 0.
    if (na == 0 || nb == 0 || t.Taken == 0) return;
    if (!Summary_Lines(output, a, b, t, t.Taken)) return;
    // This distance and the next one are computed from the two whole scales, so the limit does not
    // narrow them as it does the lines above.
    if (!output("Minkowski order 3 distance : " + Cents(Scale_Utilities::Cubic_Deviation(a, b)))) return;
    if (!output("Canberra distance          : " +
                Scale_Math::Float_Image(Scale_Utilities::Total_Relative_Deviation(a, b), 6)))
        return;
    if (!output("Number of notes different in order :" + Image(t.Different))) return;
    output("Number of notes different any order:" + Image(t.Absent));
}

// Compares the interval from each degree k to degree k + steps in both scales. There is no limit
// here, so every degree is listed.
void Show_Difference_Interval(const Output_Procedure& output, const Scale& a, const Scale& b, int32_t steps) {
    const int32_t na = Scale_Bounded::Length(a), nb = Scale_Bounded::Length(b);
    const int32_t n = std::max(na, nb);
    Scale r(n);
    Scale_Bounded::Set_Length(r, n);
    Totals t;
    for (int32_t k = 1; k <= n; ++k) {
        int32_t to = 0;
        // A step count near the end of the 32-bit range raises an error instead of wrapping round
        // to a wrong degree.
        if (__builtin_add_overflow(k, steps, &to)) throw CONSTRAINT_ERROR();
        const Pitch ia = Scale_Bounded::Interval(a, k, to), ib = Scale_Bounded::Interval(b, k, to);
        // For a negative step count the quotient is turned over, which reverses the sign of the
        // listed difference. The totals use its absolute size and stay the same.
        const Pitch q = steps >= 0 ? Pitches::Divide(ia, ib) : Pitches::Divide(ib, ia);
        Scale_Bounded::Set_Pitch(r, k, q);
        const double d = std::abs(Pitches::Log2_Of(q));
        if (!Pitches::Equal(ia, ib)) {
            ++t.Different;
            t.Sum += d;
            t.Squares += d * d;
        }
        // Taken over all degrees, including those that count as equal, while Sum and Squares take
        // the unequal ones only.
        if (d > t.Highest) t.Highest = d;
    }
    if (!List_Differences(output, r, std::vector<bool>(static_cast<size_t>(n), true))) return;
    // The summary divides by the number of unequal intervals and not by all degrees as
    // Show_Difference does, so it is left out when there are none.
    if (na == 0 || nb == 0 || t.Different == 0) return;
    Summary_Lines(output, a, b, t, t.Different);
}

// Works on linear frequency ratios times base, so its differences are in Hertz. With largest, the
// first pass only finds the highest difference and the second writes the degrees that reach it;
// the limit and the summary then play no part.
void Show_Difference_Freq(const Output_Procedure& output, const Scale& a, const Scale& b, bool largest, double base,
                          double limit) {
    const int32_t n = std::max(Scale_Bounded::Length(a), Scale_Bounded::Length(b));
    if (n == 0) return;
    const double tolerance = limit + Zero_Difference;
    Totals t;
    double first_highest = 0.0;
    for (int pass = 1; pass <= (largest ? 2 : 1); ++pass) {
        if (pass == 2) first_highest = t.Highest;
        for (int32_t k = 1; k <= n; ++k) {
            const double fa = Scale_Bounded::Linear_Of(a, k), fb = Scale_Bounded::Linear_Of(b, k);
            const double diff = (fa - fb) * base;
            if (!(limit == 0.0 || largest || std::abs(diff) <= tolerance)) continue;
            ++t.Taken;
            if (std::abs(diff) > t.Highest) t.Highest = std::abs(diff);
            // The comparison allows for rounding, so degrees that tie for the highest difference
            // are all written.
            if (!largest || (pass == 2 && std::abs(std::abs(diff) - first_highest) < 1.0e-8)) {
                Line_Buffer line(Line_Length());
                const int c = Scale_Format::Put_Degree(k, line.Line);
                // The percentage is relative to the frequency in a. With base 200, fa 1.5 and fb
                // 1.4 the row gives 20 Hertz, 1200 cycles/min. and 6.6667 %.
                Put_At(line, c + 2,
                       Scale_Math::Float_Image(diff, 5) + " Hertz, " + Scale_Math::Float_Image(diff * 60.0, 4) +
                           " cycles/min., " + Scale_Math::Float_Image(100.0 * diff / (fa * base), 4) + " %");
                if (!output(line.Written())) return;
            }
            // Summing in the first pass only keeps the second from counting each degree twice.
            // Taken does grow in both, but it is used only when there is a single pass.
            if (pass == 1) {
                t.Sum += std::abs(diff);
                t.Squares += diff * diff;
            }
        }
    }
    if (largest || t.Taken == 0) return;
    const auto hertz = [](double x) { return Scale_Math::Float_Image(x, 5) + " Hertz"; };
    if (!output("Total absolute difference  :" + hertz(t.Sum))) return;
    if (!output("Average absolute difference:" + hertz(t.Sum / t.Taken))) return;
    if (!output("Root mean square difference:" + hertz(Scale_Math::Sqrt(t.Squares / t.Taken)))) return;
    output("Highest absolute difference:" + hertz(t.Highest));
}

// Pairs each degree of a with the nearest degree of b, wherever that stands, so one degree of b
// may serve several of a. The passes for largest work as in Show_Difference_Freq, here on
// differences in octaves.
void Show_Difference_Nearest(const Output_Procedure& output, const Scale& a, const Scale& b, const Pitch& limit,
                             double base, bool largest) {
    const int32_t n = Scale_Bounded::Length(a);
    if (n == 0) return;
    const double lp = Pitches::Log2_Of(limit);
    const double tolerance = lp + Zero_Difference;
    Modes::Step_Array nearest(1, n, 0);
    Totals t;
    double first_highest = 0.0;
    for (int pass = 1; pass <= (largest ? 2 : 1); ++pass) {
        if (pass == 2) first_highest = t.Highest;
        for (int32_t k = 1; k <= n; ++k) {
            const Pitch pa = Scale_Bounded::Pitch_Of(a, k);
            const int32_t j = Scale_Utilities::Nearest_Degree(b, pa);
            // Kept before the limit is tested, because the mode line at the end needs the nearest
            // degree of every k and not only of the listed ones.
            nearest(k) = j;
            const Pitch pb = Scale_Bounded::Pitch_Of(b, j);
            const Pitch q = Pitches::Divide(pa, pb);
            const double d = Pitches::Log2_Of(q);
            if (!(lp == 0.0 || largest || std::abs(d) <= tolerance)) continue;
            ++t.Taken;
            if (!largest || (pass == 2 && std::abs(std::abs(d) - first_highest) < 1.0e-9)) {
                Line_Buffer line(Line_Length());
                const int c1 = Scale_Format::Put_Degree(k, line.Line);
                const int c2 = Put_Second_Degree(line, c1 + 1, j);
                Scale_Format::Put_Aligned(Text_View(Pitches::Image(q, true, 6)), line.Line, c2);
                const int c3 = Put_At(line, 36, Scale_Math::Trimmed_Float_Image(d * 1200.0, 9));
                const double hz = std::abs(Pitches::Ratio_Of(pa) - Pitches::Ratio_Of(pb)) * base;
                Put_At(line, c3 + 3,
                       Scale_Math::Float_Image(hz, 4) + " Hertz," + Scale_Math::Float_Image(hz * 60.0, 4) +
                           " cycles/min.");
                if (!output(line.Written())) return;
            }
            // Unlike in Show_Difference, pairs that count as equal are added to the sums too.
            if (pass == 1) {
                if (!Pitches::Equal(pa, pb)) ++t.Different;
                t.Add(d);
            }
        }
    }
    if (largest || t.Taken == 0) return;
    // Turns degrees into steps in place. It has to run downwards, so that nearest(i - 1) is still
    // a degree when it is subtracted: 2, 4, 5, 7 become 2, 2, 1, 2, while running upwards would
    // give 2, 2, 3, 4.
    for (int32_t i = n; i >= 2; --i) nearest(i) = nearest(i) - nearest(i - 1);
    std::string mode = "Mode:";
    for (int32_t i = 1; i <= n; ++i) mode += Image(nearest(i));
    mode += "  " + Modes::Find_Steps(nearest);
    if (!output(mode)) return;
    if (!output("Total absolute difference  : " + Cents(t.Sum))) return;
    if (!output("Average absolute difference: " + Cents(t.Sum / t.Taken))) return;
    if (!output("Root mean square difference: " + Cents(Scale_Math::Sqrt(t.Squares / t.Taken)))) return;
    if (!output("Highest absolute difference: " + Cents(t.Highest))) return;
    output("Number of notes different:" + Image(t.Different));
}

// Compares the scale with itself moved to each of the keys 1 to n - 1, one record per key, then
// sorts the records if asked and writes them with overall totals. A scale of fewer than two notes
// has no other key and gives no output.
void Show_Transpositions(const Output_Procedure& output, const Scale& s, bool sorted, bool difference,
                         double tolerance, bool with_names, Pitch_Notations::Notation_Code notation,
                         const Pitch& offset) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n <= 1) return;
    // The steps 0 .. n in octaves; step 0 (from degree n-1 one period lower) equals step n.
    std::vector<double> steps(static_cast<size_t>(n) + 1);
    double norm = 0.0;
    for (int32_t i = 0; i <= n; ++i) {
        steps[static_cast<size_t>(i)] = Scale_Bounded::Octaves_Of(s, i) - Scale_Bounded::Octaves_Of(s, i - 1);
        // The sum runs over the same n + 1 entries as the correlation below, so step n counts
        // twice in both, and a key that repeats the steps exactly comes out as 1.
        norm += steps[static_cast<size_t>(i)] * steps[static_cast<size_t>(i)];
    }
    // Sets the width of the count columns: 7 notes give 1 and 12 notes give 2.
    const int digits = static_cast<int>(Scale_Math::Ceiling(Scale_Math::Log10(static_cast<double>(n))));
    // Degrees 1 .. n by size: whether a pitch is a degree is a search among the few of equal
    // size, not a walk through all of them.
    std::vector<std::pair<double, int32_t>> by_size;
    by_size.reserve(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) by_size.emplace_back(Scale_Bounded::Octaves_Of(s, i), i);
    std::sort(by_size.begin(), by_size.end());
    // Wider than the tolerant equality of pitches (a relative difference below 1.0e-7).
    constexpr double Window = 1.0e-6;
    const auto is_degree = [&](const Pitch& q, double size) {
        // Degrees start at 1, so the 0 in the pair sorts before any of them, and the search begins
        // at the first degree of a size inside the window. The window only selects candidates;
        // Pitches::Equal decides.
        auto it = std::lower_bound(by_size.begin(), by_size.end(), std::make_pair(size - Window, int32_t{0}));
        for (; it != by_size.end() && it->first <= size + Window; ++it)
            if (Pitches::Equal(q, Scale_Bounded::Pitch_Of(s, it->second))) return true;
        return false;
    };

    struct Record {
        int32_t Key = 0, Differ = 0, Absent = 0;
        double Sum = 0.0, Max = 0.0, Correlation = 0.0;
    };
    std::vector<Record> records;
    records.reserve(static_cast<size_t>(n - 1));
    Scale r(s.Max());
    Scale_Bounded::Copy(s, r);
    int64_t total_differ = 0, total_absent = 0;
    for (int32_t t = 1; t <= n - 1; ++t) {
        // The rotation builds up: r is turned one degree further on each pass, so pass t compares
        // key t. A pass that skipped this line would shift all the keys after it.
        Scale_Bounded::Rotate(r, 1);
        Record rec;
        rec.Key = t;
        // Degree n is not compared, yet the printed count of equal degrees, n - Differ, takes it
        // in as equal.
        for (int32_t i = 1; i <= n - 1; ++i) {
            Control_C::Check_Break_Sometimes();
            const Pitch p = Scale_Bounded::Pitch_Of(s, i), q = Scale_Bounded::Pitch_Of(r, i);
            const double size_q = Scale_Bounded::Octaves_Of(r, i);
            if (!Pitches::Equal(q, p)) {
                ++rec.Differ;
                const double x = std::abs(size_q - Scale_Bounded::Octaves_Of(s, i));
                if (x > rec.Max) rec.Max = x;
                rec.Sum += x;
            }
            if (!is_degree(q, size_q)) ++rec.Absent;
        }
        // The index wraps into 1 .. n: with n = 7, t = 3 and j = 6 it is 8 % 7 + 1 = 2.
        for (int32_t j = 0; j <= n; ++j)
            rec.Correlation += steps[static_cast<size_t>(j)] * steps[static_cast<size_t>((t + j - 1) % n + 1)];
        total_differ += rec.Differ;
        total_absent += rec.Absent;
        records.push_back(rec);
    }
    // Sums are compared in whole micro-cents, so that sums equal but for rounding count as a
    // tie, which the key then orders.
    const auto order_value = [difference](const Record& x) {
        // The factor turns octaves into millionths of a cent: a sum of 0.01 octave is 12 cents and
        // becomes 12000000.
        return difference ? std::llround(x.Sum * 1200.0e6) : static_cast<long long>(x.Differ);
    };
    if (sorted)
        std::sort(records.begin(), records.end(), [&](const Record& x, const Record& y) {
            const long long vx = order_value(x), vy = order_value(y);
            return vx != vy ? vx < vy : x.Key < y.Key;
        });

    if (!output("Key: Counts diff-same: Max deviation:  Average deviations:         Autocorrelation:")) return;
    const auto trimmed = [](double x) { return Scale_Math::Trimmed_Float_Image(x, 9); };
    for (const Record& rec : records) {
        Line_Buffer line(Line_Length());
        const int c = Scale_Format::Put_Degree(rec.Key, line.Line);
        int last = c;
        // Remembers the rightmost column written, which decides where the note name goes and where
        // the row is cut.
        const auto put = [&](int column, const std::string& text) {
            const int e = Put_At(line, column, text);
            last = std::max(last, e);
            return e;
        };
        if (rec.Differ > 0) {
            put(c + 1, Image(rec.Differ) + "-" + Bare_Image(n - rec.Differ) + ",  ");
            put(c + 4 + 2 * digits, Image(rec.Absent) + "-" + Bare_Image(n - rec.Absent) + ",  ");
            // Two averages follow the maximum, first over the differing degrees and then over all
            // n: a sum of 60 cents with 3 of 12 degrees differing gives 20 and 5 cents.
            const int e = put(c + 7 + 4 * digits,
                              trimmed(rec.Max * 1200.0) + " cents " + trimmed(rec.Sum * 1200.0 / rec.Differ));
            put(e + 2, trimmed(rec.Sum * 1200.0 / n) + " cents");
            put(67, trimmed(norm != 0.0 ? rec.Correlation / norm : 0.0));
        } else {
            // A key whose degrees all match has no deviations to show and no differing degrees to
            // divide by, so the row holds fixed entries only.
            put(c + 1, " 0-" + Bare_Image(n));
            put(68, "1.0");
        }
        if (with_names)
            put(last + 2, Pitch_Notations::Note_Name_Image(Scale_Bounded::Pitch_Of(s, rec.Key), notation, offset,
                                                           tolerance));
        // The note name may end beyond the line's width, so the cut is held to the line's length.
        std::string text = line.Line.chars.substr(0, static_cast<size_t>(std::min(last, line.Length())));
        // A pitch without a note name leaves only the blank before it.
        if (with_names) text.erase(text.find_last_not_of(' ') + 1);
        if (!output(text)) return;
    }
    // There are n - 1 keys with n - 1 compared degrees each, so 12 notes make 121 comparisons and
    // 30 differences are 24.79 %. Multiplying as double keeps the product from overflowing 32
    // bits.
    const double comparisons = static_cast<double>(n - 1) * static_cast<double>(n - 1);
    const auto total = [&](const char* label, int64_t count) {
        return std::string(label) + Image(static_cast<int32_t>(count)) + " =" +
               Scale_Math::Float_Image(100.0 * static_cast<double>(count) / comparisons, 2) + " %";
    };
    if (!output(total("Total different in order :", total_differ))) return;
    output(total("Total different any order:", total_absent));
}

}  // namespace Scale_Functions
