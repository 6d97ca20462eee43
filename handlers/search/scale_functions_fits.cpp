// The mode and harmonic-series approximations of a scale (FIT/MODE, FIT/HARMONIC).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "construct/make_scale.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "handlers/search/scale_functions_searches.hpp"
#include "model/modes.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;

// A sum of squares or a deviation at most this large (20 units in the last place of 1.0) is an
// exact fit.
constexpr double Exact_Fit = 4.440892098500626e-15;

// Index i holds degree i in octaves, with the 1/1 at 0 and the period at n, hence n + 1 elements.
// Both fits take this table once, so the scale must not change while they run.
std::vector<double> Sizes_Of(const Scale& s) {
    const int32_t n = Scale_Bounded::Length(s);
    std::vector<double> sizes(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i <= n; ++i) sizes[static_cast<size_t>(i)] = Scale_Bounded::Octaves_Of(s, i);
    return sizes;
}

// The step counts K (1 .. n - 1) of the degrees in the division of Step octaves, with the shift
// of the whole scale that brings the degrees nearest to the grid; K (n) is the division itself.
// Returns the sum of squares of the residuals of the chosen shift.
double Shifted_Steps(const std::vector<double>& o, int32_t n, double step, std::vector<int32_t>& k) {
    // Passes 1 to 3 try a shift to either side of zero, and passes 4 to 6 refine the better start.
    // With one degree at 0.13 octave and a step of 0.1, pass 1 leaves a residual of 0.03 and sets
    // the shift to -0.015; pass 2 moves it to 0.015, where the 1/1 and the degree are both 0.015
    // off and the squares fall from 0.0009 to 0.00045.
    std::vector<int32_t> saved;
    double shift = 0.0, q1 = 0.0, q3 = 0.0, q = 0.0;
    for (int pass = 1; pass <= 6; ++pass) {
        // The 1/1 is shifted too: its residual is -shift, so it opens the sums and the loop covers
        // only degrees 1 to n - 1. That makes n residuals, the divisor used below.
        double sum = -shift, absolute = -shift;
        q = shift * shift;
        for (int32_t i = 1; i < n; ++i) {
            const size_t u = static_cast<size_t>(i);
            k[u] = Scale_Math::Rounded_Quotient(o[u] - shift, step);
            const double r = o[u] - shift - k[u] * step;
            sum += r;
            absolute += std::fabs(r);
            q += r * r;
        }
        if (pass == 1) {
            q1 = q;
            shift += sum > 0.0 ? -absolute / n : absolute / n;
        } else if (pass <= 3) {
            shift += absolute / n;
            if (pass == 3) {
                saved = k;
                q3 = q;
                // The unshifted grid was better than the one reached in pass 3, so the refinement
                // starts again from zero.
                if (q1 < q3) shift = 0.0;
            }
        } else {
            // With the step counts held, the mean residual is the shift that makes the squares
            // least; the next pass rounds the counts again.
            shift += sum / n;
        }
    }
    // K and q are kept as a pair, so going back to pass 3 restores both.
    if (q > q3) {
        k = saved;
        q = q3;
    }
    return q;
}

}  // namespace

Mode_Fit Make_Mode_Fit(const Scale& s, int32_t lower, int32_t upper, bool all) {
    Mode_Fit fit;
    fit.Notes = Scale_Bounded::Length(s);
    fit.Sizes = Sizes_Of(s);
    fit.Lower = lower;
    fit.Upper = upper;
    fit.All = all;
    fit.Line_Length = Line_Length();
    return fit;
}

// Called for one division at a time, with the best values so far carried in Fit and Go_On telling
// the caller whether to continue. M is a divisor and must not be 0.
void Show_Mode_Approximations(const Output_Procedure& output, Mode_Fit& fit, int32_t m) {
    const int32_t n = fit.Notes;
    if (n == 0) return;
    const std::vector<double>& o = fit.Sizes;
    const double step = o[static_cast<size_t>(n)] / m;
    std::vector<int32_t> k(static_cast<size_t>(n) + 1, 0);
    k[static_cast<size_t>(n)] = m;
    const double q = Shifted_Steps(o, n, step, k);
    fit.Last_Squares = q;

    Modes::Step_Array steps(1, n);
    bool zero_step = false;
    for (int32_t i = 1; i <= n; ++i) {
        // K (0) stays 0 and K (n) is M, so the steps add up to M: counts 0 2 4 5 7 9 11 12 give 2
        // 2 1 2 2 2 1.
        steps(i) = k[static_cast<size_t>(i)] - k[static_cast<size_t>(i - 1)];
        zero_step = zero_step || steps(i) == 0;
    }
    // A pattern of a smaller division, or one that merges degrees, is passed over.
    if ((fit.Upper == 0 && !zero_step && Integer_Math::Gcd_Of_Array(steps.Items()) > 1) ||
        (fit.All && fit.Lower == 0 && zero_step)) {
        // The search goes on and the best values stay untouched. Steps 4 4 2 4 4 4 2 in 24, for
        // example, share the factor 2 and only repeat a pattern of 12.
        fit.Go_On = true;
        return;
    }
    // These deviations are measured from the grid with the 1/1 in place, unlike q, which belongs
    // to the shifted scale. Largest keeps its sign for the printed line; comparisons use its
    // magnitude.
    double squares = 0.0, largest = 0.0;
    for (int32_t i = 1; i < n; ++i) {
        const double d = o[static_cast<size_t>(i)] - k[static_cast<size_t>(i)] * step;
        squares += d * d;
        if (std::fabs(d) > std::fabs(largest)) largest = d;
    }
    const double rms = n == 1 ? 0.0 : std::sqrt(squares / n);
    const double x = std::fabs(largest);

    // The last case admits a division whose rms is less than 1.2 times Best_Rms when its shifted
    // squares are the least so far. A Best_Rms of 0 makes that quotient infinite or NaN, and the
    // test is then false.
    if (rms < fit.Best_Rms || x < fit.Best_Max || fit.All || (rms / fit.Best_Rms < 1.2 && q < fit.Best_Squares)) {
        const size_t ml = static_cast<size_t>(std::max(fit.Line_Length, 5));
        Text label(std::string(ml, ' '));
        const int last = Scale_Format::Put_Degree(m, label);
        std::string line = label.chars.substr(0, static_cast<size_t>(last));
        for (int32_t i = 1; i <= n && line.size() < ml; ++i) line += Image(steps(i));
        // Each further part is added only while there is room for it, and the resize below cuts
        // whatever still runs over.
        if (line.size() + 19 < ml)
            line += "  " + Modes::Step_Properties(steps) + " SD:" + Scale_Math::Cents_Image(rms, 4, false);
        if (line.size() + 15 < ml) line += " c. M:" + Scale_Math::Cents_Image(largest, 4, false) + " c. ";
        if (line.size() + 6 < ml) line += Modes::Find_Steps(steps);
        if (line.size() > ml) line.resize(ml);
        fit.Go_On = output(line);
        // Best_Rms follows the line just written, so the factor of 1.2 is measured against that
        // line.
        fit.Best_Rms = rms;
    }
    fit.Best_Squares = std::min(fit.Best_Squares, q);
    fit.Best_Rms = std::min(fit.Best_Rms, rms);
    fit.Best_Max = std::min(fit.Best_Max, x);
}

Harmonic_Fit Make_Harmonic_Fit(const Scale& s, int32_t start, bool minimax) {
    Harmonic_Fit fit;
    // Only the address is kept: the scale must outlive the fit.
    fit.S = &s;
    fit.Notes = Scale_Bounded::Length(s);
    fit.Sizes = Sizes_Of(s);
    fit.Start = start;
    fit.Minimax = minimax;
    double largest = Pitches::Ratio_Of(Scale_Utilities::Largest_Pitch(s));
    if (!(largest <= 12000.0)) largest = 12000.0;  // a NaN too
    if (largest <= 1.0) throw ARGUMENT_ERROR(Raise_Point("scale_functions", 5320));
    fit.Largest = largest;
    // Room for the longest series expected: an octave scale with start 1 gets 2 * 601 = 1202
    // notes.
    const double capacity = std::round(largest * (std::fabs(static_cast<double>(start)) + 600.0));
    fit.Work = Scale(static_cast<int32_t>(std::min(12000.0, capacity)));
    return fit;
}

// Keeps the series within the work scale. An octave scale with start 1 gives min(601, 6000) = 601;
// a largest ratio of 30 with start -10 gives min(610, 400) = 400. Largest is above 1, so its
// rounded value is at least 1 and the division is defined.
int32_t Last_Harmonic(const Harmonic_Fit& fit) {
    const int64_t by_start = std::abs(static_cast<int64_t>(fit.Start)) + 600;
    const int64_t by_size = 12000 / static_cast<int64_t>(std::round(fit.Largest));
    return static_cast<int32_t>(std::min(by_start, by_size));
}

// A degree and a harmonic match only when each is the other's nearest, so two different pitches
// cannot both claim one harmonic.
void Show_Harm_Approximations(const Output_Procedure& output, Harmonic_Fit& fit, int32_t h) {
    const Scale& s = *fit.S;
    const int32_t n = fit.Notes;
    if (n == 0 || h < 1) return;
    const double top_value = std::round(fit.Largest * h);
    if (top_value > INT32_MAX) throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_functions", 5350));
    int32_t top = static_cast<int32_t>(top_value);
    // A small range can round back to H: 1.04 * 5 gives 5, and the series would have no step
    // without the raise to 6.
    if (top == h) ++top;
    Scale& work = fit.Work;
    try {
        Make_Scale::Harmonic_Division(work, Pitches::From_Integer(top), Pitches::Unison, Pitches::From_Integer(h),
                                      false, false);
    } catch (const Scale_Bounded::OVERFLOW&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_functions", 5358));
    }
    const int32_t harmonics = Scale_Bounded::Length(work);
    // The degree of the scale nearest to each harmonic of the series.
    std::vector<int32_t> nearest(static_cast<size_t>(harmonics) + 1, 0);
    for (int32_t k = 1; k <= harmonics; ++k)
        nearest[static_cast<size_t>(k)] = Scale_Utilities::Nearest_Degree(s, Scale_Bounded::Pitch_Of(work, k));

    std::string line = Image(h);
    int32_t matched = 0, previous = h;
    double squares = 0.0, largest = 0.0;
    bool superparticular = true, consecutive = true, unmatched = false;
    for (int32_t i = 1; i <= n; ++i) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, i);
        const int32_t k = Scale_Utilities::Nearest_Degree(work, p);
        // Pitches are compared, not degree numbers, so a degree that repeats the pitch of another
        // still matches.
        if (!Pitches::Equal(p, Scale_Bounded::Pitch_Of(s, nearest[static_cast<size_t>(k)]))) {
            unmatched = true;
            consecutive = false;
            if (n <= 15) line += " x";
            continue;
        }
        ++matched;
        const double d = fit.Sizes[static_cast<size_t>(i)] - Scale_Bounded::Octaves_Of(work, k);
        squares += d * d;
        largest = std::max(largest, std::fabs(d));
        // Degree k of the series on H is harmonic H + k: on 8, a 3/2 is degree 4 and harmonic 12.
        const int32_t harmonic = h + k;
        if (n <= 15) {
            std::string image = Image(harmonic);
            // The image begins with a blank, which becomes the colon; after an "x" it stays a
            // blank, as in " 8:9:10 x 12".
            if (line.back() != 'x') image[0] = ':';
            line += image;
        }
        if (superparticular) {
            // The step is tested in lowest terms: 12/10 is 6/5 and passes, 10/7 does not. Previous
            // is the last matched harmonic, so unmatched degrees are skipped over.
            const int32_t g = Integer_Math::Gcd(harmonic, previous);
            superparticular = harmonic / g == previous / g + 1;
        }
        consecutive = consecutive && harmonic - previous == 1;
        previous = harmonic;
    }
    if (n > 15) line = Image(h) + " .." + Image(top) + "  match:" + Image(matched);

    const double value = fit.Minimax ? largest : (matched == 0 ? 0.0 : std::sqrt(squares) / matched);
    // A negative start writes every series and an incomplete match is written whatever its value.
    // Otherwise the value must improve on the best; the minimax form also lets ties through.
    const bool written = fit.Start < 0 || unmatched ||
                         (fit.Minimax ? value <= fit.Best_Max + Exact_Fit : value < fit.Best_Squares);
    if (!written) return;
    line += superparticular && consecutive ? "  H" : superparticular ? "  S" : "   ";
    line += (fit.Minimax ? " MD:" : " SD:") + Scale_Math::Cents_Image(value, 4, true);
    fit.Go_On = output(line);
    // An incomplete match has a value from its matched degrees only, so it neither becomes the
    // best nor ends the search.
    if (unmatched) return;
    // An exact fit ends the search even when the output asked for more.
    if (value <= Exact_Fit) fit.Go_On = false;
    else if (fit.Minimax) fit.Best_Max = value;
    else fit.Best_Squares = value;
}

}  // namespace Scale_Functions
