// The beat table of just intervals on the degrees of a scale, and the search for equal-beating
// tuning tests.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_computations.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "handlers/analyse/scale_functions_beats.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Scale_Callbacks::Beat_Layout;
using Scale_Callbacks::Line_Buffer;
using Scale_Callbacks::Missing_Rate;
using Scale_Callbacks::Put_At;
using Scale_Callbacks::Put_Beat_Cell;

// An interval as its numerator and denominator; ARGUMENT_ERROR for a real pitch.
struct Just {
    Pitch Interval;
    // Held as doubles for the real arithmetic of Beat_Of: 3/2 gives P of 3 and Q of 2.
    double P = 1.0, Q = 1.0;
};

// One real pitch refuses the whole set. The reports call this before their first line, so nothing
// is written in that case.
std::vector<Just> Just_Intervals(const Scale& intervals) {
    std::vector<Just> result;
    for (int32_t k = 1; k <= Scale_Bounded::Length(intervals); ++k) {
        const Pitch i = Scale_Bounded::Pitch_Of(intervals, k);
        if (!i.Is_Rational()) throw ARGUMENT_ERROR();
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(i);
        result.push_back({i, static_cast<double>(r.Numerator), static_cast<double>(r.Denominator)});
    }
    return result;
}

Degree_Beat Beat_Of(const Scale& s, int32_t j, const Just& just) {
    Degree_Beat b;
    b.Lower_Ratio = Scale_Bounded::Linear_Of(s, j);
    // The nearest degree is sought in any period, so Upper may lie beyond the note count, and its
    // ratio is then that of the higher period.
    b.Upper = Scale_Utilities::Nearest_Degree_Any_Period(s, Pitches::Multiply(Scale_Bounded::Pitch_Of(s, j), just.Interval)).Degree;
    b.Upper_Ratio = Scale_Bounded::Linear_Of(s, b.Upper);
    // Harmonic Q of the upper note against harmonic P of the lower, in units of the base
    // frequency. A fifth of 1.498307 on degree 0 gives 2 * 1.498307 - 3 = -0.003386, or about
    // -0.85 Hertz at a base of 250. Zero means a pure interval, and a negative value one that is
    // too narrow.
    b.Beat = just.Q * b.Upper_Ratio - just.P * b.Lower_Ratio;
    return b;
}

// The label and size of a degree at the front of a row: '  4:  400.000: '.
void Put_Row_Start(Line_Buffer& line, const Scale& s, int32_t j, bool index) {
    const int label = index ? Scale_Format::Put_Degree(j, line.Line) : 0;
    // Put_Degree writes straight into the text of the line, so the end must be moved by hand.
    // Without an index the label is 0 wide and the cents begin in column 1.
    line.End = std::max(line.End, label);
    const int end = Put_At(line, label + 1, Scale_Math::Cents_Image(Scale_Bounded::Octaves_Of(s, j), 3, false));
    Put_At(line, end + 1, ": ");
}

}  // namespace

// Gives the beat of one interval on one degree by the same calculation as the tables, with the
// same refusal of a real pitch.
Degree_Beat Beat_At(const Scale& s, int32_t j, const Pitch& interval) {
    if (!interval.Is_Rational()) throw ARGUMENT_ERROR();
    const Rational_Math_Lib::Rational r = Pitches::Rational_Value(interval);
    return Beat_Of(s, j, {interval, static_cast<double>(r.Numerator), static_cast<double>(r.Denominator)});
}

void Show_Beats(const Output_Procedure& output, const Scale& s, const Scale& intervals, const Beat_Listing& listing) {
    const std::vector<Just> just = Just_Intervals(intervals);
    const int32_t n = Scale_Bounded::Length(s);
    const auto m = static_cast<int32_t>(just.size());
    const double f0 = listing.Base_Frequency;

    // Decimals and widths by mode and by one interval or more; the first interval's column
    // begins right after the title.
    Beat_Layout layout;
    const char* title = "Beat frequencies of";
    if (listing.Pbp) {
        title = "Percentual beat freq. of";
        layout.Decimals = m == 1 ? 7 : 4;
        layout.Width = m == 1 ? 14 : 13;
        // Columns count from 1 and start at Offset plus column times Width, so the width is taken
        // off: column 1 lands on 25, just behind the 24 characters of the title.
        layout.Offset = 25 - layout.Width;
        layout.Relative = true;
    } else if (listing.Relative) {
        title = "Relative beat freq. of";
        layout.Decimals = m == 1 ? 9 : 6;
        layout.Width = m == 1 ? 15 : 14;
        layout.Offset = 23 - layout.Width;
    } else if (listing.Metronome) {
        layout.Decimals = m == 1 ? 6 : 3;
        layout.Width = m == 1 ? 13 : 11;
        // The columns of this form count from 0, so no width is taken off: 22 follows the 21
        // characters of "Cycles per minute for" in the second heading line.
        layout.Offset = 22;
    } else {
        layout.Decimals = m == 1 ? 8 : 5;
        layout.Width = m == 1 ? 15 : 13;
        layout.Offset = 20 - layout.Width;
    }
    // The metronome form gives each interval five columns, for 1 to 5 beats. With two intervals
    // the second starts at column 5, which is position 22 + 5 * 11 = 77.
    const auto first_column = [&](int32_t k) { return listing.Metronome ? 5 * (k - 1) : k; };
    const auto column_start = [&](int column) { return layout.Offset + column * layout.Width; };
    const bool ratios = listing.Relative && m == 2;

    Line_Buffer line(Line_Length());
    if ((listing.Metronome || (!listing.Pbp && !listing.Relative)) &&
        !output("Base frequency :" + Scale_Math::Float_Image(f0, 4) + " Hertz"))
        return;
    Put_At(line, 1, title);
    for (int32_t k = 1; k <= m; ++k)
        Put_At(line, column_start(first_column(k)), Pitches::Image(just[static_cast<size_t>(k - 1)].Interval, true, 3));
    if (ratios) {
        // The three ratios fill columns 3 to 5, which with a width of 14 start at 42, 56 and 70
        // past the offset; each heading stands one position further.
        Put_At(line, layout.Offset + 43, "ratio");
        Put_At(line, layout.Offset + 57, "ratio 2");
        Put_At(line, layout.Offset + 71, "ratio 3");
    }
    if (!output(line.Written())) return;
    if (listing.Metronome) {
        static constexpr std::array<const char*, 5> Counts = {" 1 beat", " 2 beats", " 3 beats", " 4 beats", " 5 beats"};
        line.Clear();
        Put_At(line, 1, "Cycles per minute for");
        for (int32_t k = 1; k <= m; ++k)
            for (int c = 0; c < 5; ++c) Put_At(line, column_start(first_column(k) + c), Counts[static_cast<size_t>(c)]);
        if (!output(line.Written())) return;
    }

    std::vector<double> sums(static_cast<size_t>(m), 0.0), highest(static_cast<size_t>(m), 0.0);
    // A positive First still starts at degree 0; a negative one adds rows below it. Row n, the
    // period, is always the last.
    for (int32_t j = std::min(listing.First, 0); j <= n; ++j) {
        line.Clear();
        Put_Row_Start(line, s, j, listing.Index);
        std::vector<Degree_Beat> row;
        for (int32_t k = 1; k <= m; ++k) {
            const Degree_Beat b = Beat_Of(s, j, just[static_cast<size_t>(k - 1)]);
            row.push_back(b);
            double value;
            if (listing.Metronome) {
                value = 60.0 * std::abs(b.Beat * f0);
                // A rate this close to zero gets only its first cell. Otherwise the rate is
                // divided by 1 to 5: a beat of 0.85 Hertz gives 51 cycles per minute for one beat
                // and 25.5 for two.
                const int parts = value > 1.0e-5 ? 5 : 1;
                for (int c = 0; c < parts; ++c) Put_Beat_Cell(line, first_column(k) + c, value / (c + 1), layout);
            } else {
                value = listing.Relative ? b.Beat : listing.Pbp ? 100.0 * b.Beat / b.Lower_Ratio : b.Beat * f0;
                Put_Beat_Cell(line, k, value, layout);
            }
            // Row n repeats degree 0 one period higher and is left out. Starting from degree 0
            // this adds up exactly n rows, which is the divisor of the average below.
            if (j < n) {
                const size_t i = static_cast<size_t>(k - 1);
                sums[i] += std::abs(value);
                highest[i] = std::max(highest[i], std::abs(value));
            }
        }
        if (ratios) {
            // The beat between the two upper notes against each interval's own beat.
            const Pitch r = Pitches::Divide(just[1].Interval, just[0].Interval);
            const Rational_Math_Lib::Rational nd = Pitches::Rational_Value(r);
            // For 5/4 and 3/2 the quotient is 6/5, so d is 5 times the upper note of 3/2 less 6
            // times that of 5/4, and becomes 0 when both are pure.
            double d = nd.Denominator * row[1].Upper_Ratio - nd.Numerator * row[0].Upper_Ratio;
            // With the larger interval given first the quotient is below 1; turning the sign keeps
            // d measured from the lower of the two upper notes to the higher.
            if (Pitches::Less(just[1].Interval, just[0].Interval)) d = -d;
            // A divisor that is practically zero, from an interval that hardly beats, yields the
            // Missing_Rate marker instead of a huge or infinite ratio.
            const auto quotient = [](double x, double y) { return std::abs(y) < 1.0e-6 ? Missing_Rate : x / y; };
            Put_Beat_Cell(line, 3, quotient(row[0].Beat, row[1].Beat), layout);
            Put_Beat_Cell(line, 4, quotient(d, row[0].Beat), layout);
            Put_Beat_Cell(line, 5, quotient(d, row[1].Beat), layout);
        }
        if (!output(line.Written())) return;
    }

    // Extra rows below degree 0 have gone into the sums, so no totals are printed for them. The
    // test on n also keeps the average from dividing by 0.
    if (listing.First < 0 || listing.Metronome || n == 0) return;
    const auto totals = [&](const char* label, const std::vector<double>& values, double divisor) {
        line.Clear();
        Put_At(line, 1, label);
        for (int32_t k = 1; k <= m; ++k) Put_Beat_Cell(line, k, values[static_cast<size_t>(k - 1)] / divisor, layout);
        return output(line.Written());
    };
    // Each totals line returns the answer of the output procedure, so a refusal here drops the
    // lines that would follow.
    if (!totals("Total abs. beats  :", sums, 1.0)) return;
    if (!totals("Average abs. beats:", sums, n)) return;
    totals("Highest abs. beats:", highest, 1.0);
}

// Tries each interval on the lower degrees from one period below the scale to two periods above
// degree 0, and keeps the pairs that beat at a usable rate. Entries keep the sign of the beat and
// the number of the interval, counted from 1.
std::vector<Test_Beat> Collect_Test_Beats(const Scale& s, const Scale& intervals, double base_frequency) {
    const std::vector<Just> just = Just_Intervals(intervals);
    const int32_t n = Scale_Bounded::Length(s);
    std::vector<Test_Beat> table;
    if (n == 0) return table;
    // Room for every candidate: (3n + 1) lower degrees for each interval.
    const auto m = static_cast<int64_t>(just.size());
    // The count is formed in 64 bits before the conversion. Twelve notes and two intervals give
    // (36 + 1) * 2 = 74 places, so count cannot run past the end.
    table.resize(static_cast<size_t>((3 * int64_t{n} + 1) * m));
    size_t count = 0;
    for (int32_t j = -n; j <= 2 * n; ++j) {
        for (int32_t k = 1; k <= static_cast<int32_t>(m); ++k) {
            Control_C::Check_Break_Sometimes();
            const Degree_Beat b = Beat_Of(s, j, just[static_cast<size_t>(k - 1)]);
            // Keeps the upper note within the same top limit as the lower one, two periods above
            // degree 0.
            if (b.Upper > 2 * n) continue;
            const double beat = b.Beat * base_frequency;
            // The limits apply to the size of the beat in Hertz, both included. The lower one also
            // guarantees that no rate in the table is zero, which the division in the
            // equal-beating search relies on.
            if (std::abs(beat) >= 0.1 && std::abs(beat) <= 16.0) table.at(count++) = {j, b.Upper, k, beat};
        }
    }
    // Cuts off the unused places, which would otherwise be read as beats of rate 0.
    table.resize(count);
    return table;
}

void Show_Beats_Test(const Output_Procedure& output, const Scale& s, const Scale& intervals, double base_frequency,
                     Pitch_Notations::Notation_Code notation, const Pitch& offset) {
    const std::vector<Just> just = Just_Intervals(intervals);
    const int32_t n = Scale_Bounded::Length(s);
    if (!output("Base frequency :" + Scale_Math::Float_Image(base_frequency, 4) + " Hertz")) return;
    std::string header = "Equal beating tests of";
    for (const Just& i : just) header += Pitches::Image(i.Interval, true, 3);
    Line_Buffer line(Line_Length());
    Put_At(line, 1, header);
    if (!output(line.Written())) return;

    const std::vector<Test_Beat> found = Collect_Test_Beats(s, intervals, base_frequency);
    std::vector<Scale_Callbacks::Beat_Entry> table;
    for (const Test_Beat& t : found) table.push_back({t.Lower, t.Upper, t.Interval, t.Beat});
    // The search below depends on this order: it compares entries with close neighbours only, and
    // equal beats stand next to each other once sorted by size.
    Scale_Callbacks::Sort_By_Absolute_Rate(table);

    const Pitch period = Scale_Bounded::Period(s);
    const auto names = [&](const Scale_Callbacks::Beat_Entry& e) {
        return Pitch_Notations::Pitch_Name(Scale_Bounded::Pitch_Of(s, e.First), notation, offset, 1.0) + " " +
               Pitch_Notations::Pitch_Name(Scale_Bounded::Pitch_Of(s, e.Second), notation, offset, 1.0);
    };
    const auto degrees = [](const Scale_Callbacks::Beat_Entry& e) {
        return Int_Utilities::Image(e.First) + " " + Int_Utilities::Image(e.Second);
    };
    bool none_found = true;
    // One test line for the entries A and B (indices into the table); False when cancelled.
    const auto put_test = [&](size_t a, size_t b) {
        // Pointers let the swap below exchange the left and right side of the printed line without
        // disturbing the order of the table.
        const Scale_Callbacks::Beat_Entry* x = &table.at(a);
        const Scale_Callbacks::Beat_Entry* y = &table.at(b);
        const auto in_first_period = [n](int32_t d) { return d >= 0 && d <= n; };
        // When only one of the two tests has its lower note in the first period, that one is
        // printed on the left.
        if (in_first_period(y->First) && !in_first_period(x->First)) std::swap(x, y);
        line.Clear();
        Put_At(line, 1, degrees(*x));
        Put_At(line, 9, names(*x));
        Put_At(line, 23, Scale_Math::Float_Image(x->Rate, 4) + " Hz.");
        Put_At(line, 35, "=  " + degrees(*y));
        Put_At(line, 47, names(*y));
        Put_At(line, 61, Scale_Math::Float_Image(y->Rate, 4) + " Hz.");
        none_found = false;
        return output(line.Written());
    };
    const auto close = [&](size_t a, size_t b) {
        // Compares sizes and ignores the sign: 4.00 and -4.05 give 1.0125 and count as equal,
        // within two percent either way.
        const double q = std::abs(table.at(b).Rate / table.at(a).Rate);
        return q >= 0.98 && q <= 1.02;
    };
    const size_t count = table.size();
    // Written as i + 1 < count because count - 1 would wrap round to a huge number for an empty
    // table.
    for (size_t i = 0; i + 1 < count; ++i) {
        if (!close(i, i + 1)) continue;
        // Third counts intervals from 1, hence the subtraction for the vector index.
        const Pitch product = Pitches::Multiply(just[static_cast<size_t>(table[i].Third - 1)].Interval,
                                                just[static_cast<size_t>(table[i + 1].Third - 1)].Interval);
        if (Pitches::Equal(product, period)) {
            // Two intervals that make the period beat alike on the same notes: no test.
            if (i > 0 && close(i - 1, i + 1) && !put_test(i - 1, i + 1)) return;
            // In place of the skipped pair its entries are matched across one another, each
            // combination only if it is itself close enough. For a period of 2/1 the intervals 3/2
            // and 4/3 are such a pair.
            if (i + 2 < count && close(i, i + 2) && !put_test(i, i + 2)) return;
        } else if (!put_test(i, i + 1)) {
            return;
        }
    }
    // The flag is cleared by put_test before it writes, so this line appears only when no pair was
    // printed.
    if (none_found) output("No tests found");
}

}  // namespace Scale_Functions
