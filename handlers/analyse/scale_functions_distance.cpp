// The distance of a pitch to the degrees of a scale, the differences of a scale from an equal
// division, and the temperings of intervals on every degree.
#include "handlers/analyse/scale_functions_distance.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "model/pitch_functions_images.hpp"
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
// Two row sums of /TOTAL temperings closer than this (octaves) are one value: the margin by which
// a highest sum must pass the lowest to be named.
constexpr double Record_Tie = 1.0e-10;

// Signed overflow is undefined in C++, so degree numbers built from a very large interval or start
// degree go through this sum and raise CONSTRAINT_ERROR instead of wrapping.
int32_t Checked_Add(int32_t a, int32_t b) {
    int32_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) throw CONSTRAINT_ERROR();
    return r;
}

int32_t Checked_Multiply(int32_t a, int32_t b) {
    int32_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) throw CONSTRAINT_ERROR();
    return r;
}

// For a ratio p/q the q-th partial of the upper note meets the p-th partial of the lower one, so
// the difference of the upper notes in Hz is multiplied by q. An upper note 0.5 Hz away from 3/2
// beats at 2 x 0.5 = 1 Hz between partials 2 and 3.
std::string Partials_Line(const Rational_Math_Lib::Rational& r, double difference) {
    return "Beat of partials" + Image(r.Denominator) + " and" + Image(r.Numerator) +
           Scale_Callbacks::Beat_Rate_Image(static_cast<double>(r.Denominator) * difference);
}

// The frequency line of one side and the beats of the partials of X and of the degree when they
// are exact ratios; False when the output stops.
bool Frequency_Lines(const Output_Procedure& output, std::string_view label, double difference, const Pitch& x,
                     const Pitch& degree) {
    if (!output(std::string(label) + Scale_Math::Float_Image(difference, 4) + " Hertz, " +
                Scale_Math::Float_Image(60.0 * difference, 4) + " cycles/min."))
        return false;
    // Either pitch may be the exact one. When both X and the degree are ratios, two lines of
    // partials follow, each with its own denominator as the factor.
    if (x.Is_Rational() && !output(Partials_Line(Pitches::Rational_Value(x), difference))) return false;
    if (degree.Is_Rational() && !output(Partials_Line(Pitches::Rational_Value(degree), difference))) return false;
    return true;
}

// The nearest candidates below and above a target: the largest quotient y <= 1 and the smallest
// y >= 1, the first candidate reaching a value keeping it.
struct Nearest_Sides {
    // The start values lie beyond any quotient expected here and double as the mark for "nothing
    // found". The pitch and number of a side have meaning only when its Found test answers True.
    double Y_Lo = -1.0e30, Y_Hi = 1.0e30;
    Pitch D_Lo, D_Hi;
    int32_t J_Lo = 0, J_Hi = 0;
    bool Lo_Found() const { return Y_Lo != -1.0e30; }
    bool Hi_Found() const { return Y_Hi != 1.0e30; }
    // A quotient of exactly 1 enters both sides, so an exact match is reported as nearest lower
    // and nearest higher alike. The strict comparisons against the stored value are what let the
    // first of equal candidates stay.
    void Offer(double y, const Pitch& d, int32_t j) {
        if (y >= 1.0 && y < Y_Hi) { Y_Hi = y; D_Hi = d; J_Hi = j; }
        if (y <= 1.0 && y > Y_Lo) { Y_Lo = y; D_Lo = d; J_Lo = j; }
    }
};

}  // namespace

// X is an interval above degree K. The report first searches the degrees above K, then the
// interval classes of the whole scale, and each output that answers False ends it. An empty scale
// raises ARGUMENT_ERROR before anything is written.
void Show_Distance(const Output_Procedure& output, const Scale& s, const Pitch& x, int32_t k, double base_frequency) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0) throw ARGUMENT_ERROR();
    const double period = Scale_Bounded::Period_Octaves(s);
    const double ratio = Pitches::Ratio_Of(x);
    const double l = Scale_Math::Log2(ratio);

    int32_t c = 0;
    // Rounding and adding one period makes the search reach past X: with 12 degrees to the octave,
    // X = 3/2 (0.585 octaves) gives (1 + 1) x 12 = 24 degrees. A period near zero cannot be a
    // divisor, so two periods are searched instead.
    if (std::abs(period) > 1.0e-6)
        c = Checked_Multiply(Checked_Add(Checked::Round(l / period), 1), n);
    else
        c = Checked_Multiply(2, n);
    Nearest_Sides degrees;
    // An interval far below unison, such as -2 octaves with an octave period, makes C negative. No
    // degree is then offered, and the lines about degrees are left out.
    if (c >= 0) {
        const int32_t last = Checked_Add(k, c);
        for (int32_t j = k; j <= last; ++j) {
            const Pitch d = Scale_Bounded::Interval(s, k, j);
            degrees.Offer(Pitches::Ratio_Of(d) / ratio, d, j);
            // Leaving here rather than by the loop test keeps j from being raised past the largest
            // int32_t when Last is that value.
            if (j == last) break;
        }
    }

    if (!output("Distance to " + Pitch_Functions::Pitch_Image(x, 4))) return;
    if (degrees.Lo_Found() &&
        !output("Nearest lower degree  :" + Image(degrees.J_Lo) + " of " + Pitches::Image(degrees.D_Lo, true, 4) +
                Scale_Callbacks::Difference_Image(degrees.Y_Lo)))
        return;
    if (degrees.Hi_Found() &&
        !output("Nearest higher degree :" + Image(degrees.J_Hi) + " of " + Pitches::Image(degrees.D_Hi, true, 4) +
                Scale_Callbacks::Difference_Image(degrees.Y_Hi)))
        return;
    // The frequency of degree K turns differences of ratios into Hz. Both sides subtract the
    // smaller ratio from the larger, so the printed differences are not negative.
    const double fk = base_frequency * Scale_Bounded::Linear_Of(s, k);
    if (degrees.Lo_Found() &&
        !Frequency_Lines(output, "Difference frequency to lower degree  : ",
                         (ratio - Pitches::Ratio_Of(degrees.D_Lo)) * fk, x, degrees.D_Lo))
        return;
    if (degrees.Hi_Found() &&
        !Frequency_Lines(output, "Difference frequency to higher degree : ",
                         (Pitches::Ratio_Of(degrees.D_Hi) - ratio) * fk, x, degrees.D_Hi))
        return;

    // The table needs n x (n - 1) + 1 entries, 9901 at the limit of 100 degrees, and the period is
    // a divisor below; other scales skip this part.
    if (n >= 2 && n <= 100 && std::abs(period) > 1.0e-6) {
        std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(n * (n - 1) + 1));
        const int32_t count = Scale_Intervals::Make_Interval_Classes(s, -2, table);
        if (count > 0) {
            // The interval classes are moved by whole periods into the one that holds X. For X =
            // 3/1 and an octave period, F = floor (1.585) = 1 and T = 2/1, so a class of size 3/2
            // is compared as 3/1.
            const int32_t f = Scale_Math::Floor(l / period);
            const Pitch t = Pitches::Power(Scale_Bounded::Period(s), f);
            Nearest_Sides intervals;
            std::vector<int32_t> counts(static_cast<size_t>(count)), classes(static_cast<size_t>(count));
            for (int32_t e = 0; e < count; ++e) {
                const Scale_Intervals::Interval_Class& entry = table[static_cast<size_t>(e)];
                const Pitch z = Pitches::Multiply(entry.Size, t);
                intervals.Offer(Pitches::Ratio_Of(z) / ratio, z, e);
            }
            auto line = [&](std::string_view label, int32_t e, const Pitch& z, double y) {
                const Scale_Intervals::Interval_Class& entry = table[static_cast<size_t>(e)];
                std::string text(label);
                // The printed number counts the shifted periods too: with F = 1 and 12 degrees,
                // class 7 is shown as 12 + 7 = 19. Class 0 is printed without a number.
                if (entry.Class != 0) text += Image(Checked_Add(Checked_Multiply(f, n), entry.Class)) + " of ";
                return text + Pitches::Image(z, true, 4) + Scale_Callbacks::Difference_Image(y) + ", incid.:" +
                       Image(entry.Count);
            };
            if (intervals.Lo_Found() &&
                !output(line("Nearest lower int. :", intervals.J_Lo, intervals.D_Lo, intervals.Y_Lo)))
                return;
            if (intervals.Hi_Found() &&
                !output(line("Nearest higher int.:", intervals.J_Hi, intervals.D_Hi, intervals.Y_Hi)))
                return;
        }
    }

    // The quotient tells how many times X fits in the period, about 1.71 for 3/2 in an octave. A
    // unison or descending X would give no useful count, or a division by zero.
    if (l > 1.0e-6)
        output(Scale_Math::Width_Image(period / l, 9) + " of them in one formal octave of" +
               Scale_Math::Cents_Image(period, 4, true));
}

// ---- Differences from an equal division ----------------------------------------------------

namespace {

// The step number of an equal-division line from column 19: small numbers right-aligned in three
// columns with ": ", others as their image and ":"; the last column written.
int Put_Step_Number(Line_Buffer& line, int32_t m) {
    // The padding count is unsigned and would wrap for an image of more than three characters, so
    // only one-digit numbers come here. They fill columns 19 to 23, the last of which is returned.
    if (m >= -9 && m <= 9) {
        std::string text = Image(m);
        text.insert(0, 3 - text.size(), ' ');
        Put_At(line, 19, text + ": ");
        return 23;
    }
    return Put_At(line, 19, Image(m) + ":");
}

// Both arguments are in octaves: with a step of 1/12, a value of 0.01 is 0.12 steps or 12 cents.
std::string Steps_And_Cents(double v, double step) {
    return Scale_Math::Width_Image(v / step, 9) + " steps, " + Scale_Math::Cents_Image(v, 5, true);
}

}  // namespace

// Each degree is set against a whole number of equal steps, and the differences are gathered for
// the four closing lines. Steps need not be a whole number. An empty scale returns quietly, before
// the arguments are tested.
void Show_Et_Diff(const Output_Procedure& output, const Scale& s, double steps, const Pitch& period, bool consistent,
                  bool index) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0) return;
    const double l = Pitches::Log2_Of(period);
    // The comparisons are written in the negative so that a NaN, for which every comparison is
    // false, is refused as well.
    if (!(l > 0.0) || !(steps >= 1.0)) throw ARGUMENT_ERROR("Invalid argument for operation");
    const double step = l / steps;
    if (!output("Step size is" + Scale_Math::Cents_Image(step, 5, true))) return;

    double sum = 0.0, squares = 0.0, highest = 0.0;
    Line_Buffer line(Line_Length());
    for (int32_t k = 1; k <= n; ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, k);
        const double size = Pitches::Log2_Of(p);
        int32_t m = 0;
        // Only exact ratios can take this way, because it counts the steps from the numerator and
        // denominator; a pitch in cents is rounded even when Consistent is set.
        if (consistent && p.Is_Rational()) {
            const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
            m = Scale_Math::Equal_Steps_Of_Ratio(r.Numerator, r.Denominator, step);
        } else {
            m = Scale_Math::Rounded_Quotient(size, step);
        }
        const double e = m * step;
        // Positive means that the equal division lies above the degree. For 3/2 in 12 steps to the
        // octave, 7 steps are 0.58333 against 0.58496 octaves, a difference of -0.0016 octaves or
        // -1.955 cents.
        double d = e - size;
        // Clearing the noise before use keeps it out of the printed row and out of the sums.
        if (std::abs(d) <= Zero_Difference) d = 0.0;

        line.Clear();
        int pos = 0;
        if (index) {
            Scale_Format::Put_Degree(k, line.Line);
            pos = 5;
        }
        std::string label;
        if (consistent && p.Is_Rational()) {
            label = Pitches::Image(p, false, 3);
            // The image may carry leading blanks for use in columns; here it must follow directly
            // on the degree label.
            label.erase(0, label.find_first_not_of(' '));
        } else {
            label = Scale_Math::Cents_Image(size, 3, false);
        }
        Put_At(line, pos + 1, label + ": ");
        const int after = Put_Step_Number(line, m);
        Put_At(line, after + 1, Scale_Math::Cents_Image(e, 4, true));
        Put_At(line, 42, "diff. " + Steps_And_Cents(d, step));
        if (!output(line.Written())) return;

        // The sums take in degrees 1 .. n, the period included, which is why the averages below
        // divide by n.
        sum += std::abs(d);
        squares += d * d;
        highest = std::max(highest, std::abs(d));
    }
    if (!output("Total absolute difference  : " + Steps_And_Cents(sum, step))) return;
    if (!output("Average absolute difference: " + Steps_And_Cents(sum / n, step))) return;
    if (!output("Root mean square difference: " + Steps_And_Cents(Scale_Math::Sqrt(squares / n), step))) return;
    output("Highest absolute difference: " + Steps_And_Cents(highest, step));
}

// ---- Temperings ------------------------------------------------------------------------------

void Show_Tempering(const Output_Procedure& output, const Scale& s, const Scale& intervals, const Tempering_Listing& listing) {
    // Each row plays all the intervals from one degree and measures how far the nearest scale
    // pitch lies from the just upper note. Without Total the columns are the intervals; with it
    // each row is reduced to sum, average and RMS.
    const int32_t n = Scale_Bounded::Length(s);
    const int32_t m = Scale_Bounded::Length(intervals);
    if (n == 0 || m == 0) return;
    const Scale_Callbacks::Tempering_Switches switches{listing.Units, listing.Comma_Parts};
    auto size_text = [&](double x, int decimals) { return Scale_Callbacks::Tempering_Image_No_Unit(x, decimals, switches); };
    const int decimals = m == 1 ? 8 : 5;
    const int step = listing.Units ? 9 : 13;
    // Columns count from 1. The average and RMS columns below coincide with those of the second
    // and third interval: 20 + 9 = 29 and 20 + 18 = 38 with units, 33 and 46 without.
    auto column = [&](int first, int32_t j) { return first + (j - 1) * step; };
    const int avg_column = listing.Units ? 29 : 33;
    const int rms_column = listing.Units ? 38 : 46;

    std::vector<Pitch> w;
    std::vector<double> w_size;
    for (int32_t j = 1; j <= m; ++j) {
        w.push_back(Scale_Bounded::Pitch_Of(intervals, j));
        w_size.push_back(Pitches::Log2_Of(w.back()));
    }
    // The deviation that the equal division into n average steps gives a single interval.
    double equal = 0.0;
    // This becomes the dividing line between narrow and wide: for 3/2 on a scale of 12 degrees to
    // the octave it is about -1.955 cents, not zero.
    if (m == 1) {
        const double average_step = Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, n)) / n;
        equal = Scale_Math::Nearest_Multiple(w_size[0], average_step) - w_size[0];
    }

    Line_Buffer line(Line_Length());
    if (!listing.Total) {
        Put_At(line, 1, "Temperings of");
        for (int32_t j = 1; j <= m && column(20, j) <= line.Length(); ++j)
            Put_At(line, column(20, j), Pitches::Image(w[static_cast<size_t>(j - 1)], false, 3));
        if (!output(line.Written())) return;
    } else {
        std::string heading = "Deviations per degree for      ";
        // Here the resize shortens the text, leaving one blank after "for" before the first
        // interval.
        heading.resize(26, ' ');
        for (const Pitch& p : w) heading += Pitches::Image(p, false, 3);
        if (static_cast<int>(heading.size()) > line.Length()) heading.resize(static_cast<size_t>(line.Length()));
        if (!output(heading)) return;
        Put_At(line, 21, "abs. sum");
        if (m > 1) {
            Put_At(line, avg_column + 1, "abs. avg");
            Put_At(line, rms_column + 1, "RMS");
        }
        if (!output(line.Written())) return;
    }

    // A positive First counts as 0, so the table never starts above degree 0; a negative one also
    // suppresses the closing lines.
    const int32_t first = std::min(listing.First, int32_t{0});
    std::vector<double> col_sum(static_cast<size_t>(m), 0.0), col_max(static_cast<size_t>(m), 0.0);
    double minimum = 1.0e26;
    int32_t narrow_count = 0, wide_count = 0;
    double narrow_sum = 0.0, narrow_abs = 0.0, wide_abs = 0.0;
    double total_sum = 0.0, total_rms = 0.0;
    double lowest_sum = 1.0e26, highest_sum = 0.0, lowest_rms = 1.0e26, highest_rms = 0.0;
    int32_t lowest_sum_at = 0, highest_sum_at = 0, lowest_rms_at = 0, highest_rms_at = 0;

    for (int32_t k = first; k <= n; ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, k);
        line.Clear();
        const int label = listing.Index ? Scale_Format::Put_Degree(k, line.Line) : 0;
        // The degree label was written straight into the text and not through Put_At, so the end
        // of the written part is raised by hand.
        line.End = std::max(line.End, label);
        const int cents_end = Put_At(line, label + 1, Scale_Math::Cents_Image(Pitches::Log2_Of(p), 3, false));
        Put_At(line, cents_end + 1, ": ");
        double row_sum = 0.0, row_squares = 0.0;
        bool room = true;
        for (int32_t j = 1; j <= m; ++j) {
            const size_t i = static_cast<size_t>(j - 1);
            const Pitch t = Pitches::Multiply(p, w[i]);
            const Pitch q = Scale_Utilities::Nearest_Pitch(s, t);
            // The deviation is in octaves, positive when the tempered interval is wider than the
            // just one.
            const double d = Pitches::Log2_Of(q) - Pitches::Log2_Of(t);
            const double a = std::abs(d);
            // Degree n repeats degree 0 a period higher, so its row is shown but kept out of the
            // column figures, which would otherwise count it twice.
            if (k < n) {
                col_sum[i] += a;
                col_max[i] = std::max(col_max[i], a);
                if (m == 1) {
                    minimum = std::min(minimum, a);
                    // Two measures are kept: the sum takes the distance from Equal, the average
                    // the distance from just. With Equal at -1.955 cents, a fifth of -5.4 cents
                    // adds about 3.4 to the first and 5.4 to the second.
                    if (d < equal) {
                        ++narrow_count;
                        narrow_sum += equal - d;
                        narrow_abs += a;
                    } else if (d > equal + Zero_Difference) {
                        ++wide_count;
                        wide_abs += a;
                    }
                }
            }
            if (listing.Total) {
                row_sum += a;
                row_squares += d * d;
            } else if (room) {
                // A full line ends the writing but not the loop, because the column sums still
                // need the remaining intervals.
                room = Put_At(line, column(20, j), size_text(d, decimals)) < line.Length();
            }
        }
        if (listing.Total) {
            const double rms = Scale_Math::Sqrt(row_squares / m);
            Put_At(line, 20, size_text(row_sum, decimals));
            if (m > 1) {
                Put_At(line, avg_column, size_text(row_sum / m, decimals));
                Put_At(line, rms_column, size_text(rms, decimals));
            }
            if (k < n) {
                total_sum += row_sum;
                total_rms += rms;
            }
            // Row n takes part here, unlike in the totals, but as it repeats row 0 within rounding
            // the margin keeps degree 0 as the named one.
            if (first == 0) {
                // Rows equal but for rounding noise are a tie, which the first degree wins.
                if (row_sum < lowest_sum - Record_Tie) { lowest_sum = row_sum; lowest_sum_at = k; }
                if (row_sum > highest_sum + Record_Tie) { highest_sum = row_sum; highest_sum_at = k; }
                if (rms < lowest_rms - Record_Tie) { lowest_rms = rms; lowest_rms_at = k; }
                if (rms > highest_rms + Record_Tie) { highest_rms = rms; highest_rms_at = k; }
            }
        }
        if (!output(line.Written())) return;
    }
    if (first != 0) return;

    auto values_line = [&](std::string_view label, const std::vector<double>& values, double divisor, int decimals_used) {
        line.Clear();
        Put_At(line, 1, label);
        for (int32_t j = 1; j <= m; ++j) {
            // Values start one column further right than in the rows, since the labels passed in
            // fill the first 20 columns.
            if (column(21, j) > line.Length()) break;
            if (Put_At(line, column(21, j), size_text(values[static_cast<size_t>(j - 1)] / divisor, decimals_used)) >=
                line.Length())
                break;
        }
        return output(line.Written());
    };
    auto with_unit = [&](double x) { return Scale_Callbacks::Tempering_Image(x, decimals, true, switches); };

    if (!listing.Total) {
        if (!values_line("Total abs. diff.   :", col_sum, 1.0, decimals)) return;
        if (!values_line("Average abs. diff. :", col_sum, n, decimals)) return;
        if (m > 1) {
            values_line("Highest abs. diff. :", col_max, 1.0, decimals);
            return;
        }
        // With a single interval the column maximum is also the upper end of the range; both ends
        // cover degrees 0 .. n - 1.
        if (!output("Range of abs. diff.:" + size_text(minimum, 5) + " .." + size_text(col_max[0], 5))) return;
        if (!output("Sum of narrow dev. :" + size_text(narrow_sum, 8))) return;
        // Both counts are divisors, so the averages appear only when there are narrow and wide
        // intervals to compare.
        if (narrow_count > 0 && wide_count > 0) {
            const double narrow_average = narrow_abs / narrow_count;
            const double wide_average = wide_abs / wide_count;
            output("Avg. narrow dev.   :" + size_text(narrow_average, 5) + ", avg. wide dev.:" +
                   size_text(wide_average, 5) + ", diff.:" + size_text(wide_average - narrow_average, 5));
        }
        return;
    }
    if (n <= 1) return;
    line.Clear();
    Put_At(line, 1, "Average:");
    Put_At(line, 20, size_text(total_sum / n, decimals));
    if (m > 1) {
        // Dividing by the degrees and then by the intervals gives the mean of a single deviation:
        // a total of 0.048 over 12 degrees and 2 intervals is 0.002. The RMS column below is the
        // mean of the row values, not an RMS over the whole table.
        Put_At(line, avg_column, size_text(total_sum / n / m, decimals));
        Put_At(line, rms_column, size_text(total_rms / n, decimals));
    }
    if (!output(line.Written())) return;
    auto record = [&](std::string_view label, int32_t degree, double value) {
        return output(std::string(label) + Image(degree) + ":" + with_unit(value));
    };
    if (!record("Lowest  abs. diff. is", lowest_sum_at, lowest_sum)) return;
    // When the rows agree within the margin, naming a highest degree would say nothing, so only
    // the lowest is written. The RMS figures follow the same rule.
    if (highest_sum != 0.0 && highest_sum - lowest_sum > Record_Tie &&
        !record("Highest abs. diff. is", highest_sum_at, highest_sum))
        return;
    if (!record("Lowest  RMS  diff. is", lowest_rms_at, lowest_rms)) return;
    if (highest_rms != 0.0 && highest_rms - lowest_rms > Record_Tie) record("Highest RMS  diff. is", highest_rms_at, highest_rms);
}

}  // namespace Scale_Functions
