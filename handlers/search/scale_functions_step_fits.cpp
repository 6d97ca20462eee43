// FIT, FIT/MINIMAX, FIT/ARITHMETIC and FIT/LINEAR: equal steps, arithmetic sequences and
// harmonics of a fundamental that approximate a scale.
#include "handlers/search/scale_functions_step_fits.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/modes.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fitting.hpp"
#include "model/scale_utilities.hpp"
#include "analysis/scale_intervals_structure.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;
using Scale_Callbacks::Put_Output_Line;

// Twenty units in the last place of 1.0: a sum of squares or a deviation this small is exact.
constexpr double Exact = 4.440892098500626e-15;

// The number only tells the raise points apart: 2410 and 2411 come from In_Output_Unit, 2460 and
// 2461 from the arithmetic sequence search.
[[noreturn]] void Compute_Error(int line) { throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_functions", line)); }

// X rounded, halves away from zero; COMPUTE_ERROR when it does not fit 32 bits.
int32_t Rounded(double x) { return Scale_Math::Rounded_Quotient(x, 1.0); }

// Runs Step inside one output unit; a range failure or exhausted memory becomes a computation
// error (the unit is closed on every way out).
template <class Step>
void In_Output_Unit(Step step) {
    // The unit is opened before Closer exists, so End_Output runs only for a unit whose opening
    // succeeded.
    Scale_Win_Interface::Begin_Output(true);
    struct Closer {
        // Closer outlives the try block, so the unit is also closed while a COMPUTE_ERROR raised
        // in one of the handlers below unwinds.
        ~Closer() { Scale_Win_Interface::End_Output(); }
    } closer;
    try {
        // A return inside Step leaves only the lambda. The searches use this to stop early when
        // the output answers False, and the unit is still closed.
        step();
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(2410);
    } catch (const std::bad_alloc&) {
        Compute_Error(2411);
    }
}

// The tolerance of the first parameter in octaves; a negative value when it is empty.
double Tolerance_Of(std::string_view text) {
    // The result of fabs is never negative, so the sign alone tells "no tolerance given" from a
    // tolerance of zero. Callers test for this with tolerance >= 0.0.
    if (text.empty()) return -1.0;
    double t = 0.0;
    // The absolute value makes a pitch and its inverse the same tolerance: 3/2 and 2/3 both give
    // about 0.585 octaves.
    Scale_Callbacks::Checked([&] { t = std::fabs(Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(text))); });
    return t;
}

// Checked runs the conversion as a callable, so the slot number comes back through the captured
// variable, as in Tolerance_Of.
int32_t Slot_Of(std::string_view text) {
    int32_t slot = 0;
    Scale_Callbacks::Checked([&] { slot = Scale_Desktop::Checked_Scale_Number(text); });
    return slot;
}

// ---- Equal steps ------------------------------------------------------------------------------

struct Step_Fit {
    double Step = 0.0;     // octaves
    double Squares = 0.0;  // E
    double Rms = 0.0;
};

// The least-squares step through the origin of the mapping C of the sizes X.
Step_Fit Least_Squares(const std::vector<double>& x, const std::vector<int32_t>& c) {
    // Minimising the sum of (x - c * step) squared gives step = sum (c x) / sum (c c). For sizes
    // 0.5 and 1.0 mapped to 1 and 2 steps that is 2.5 / 5 = 0.5, with no error left. C must be as
    // long as X and hold at least one nonzero count, or the quotient is 0 / 0.
    double cx = 0.0, cc = 0.0;
    for (size_t k = 0; k < x.size(); ++k) {
        cx += c[k] * x[k];
        // The cast comes before the product, so large step counts are multiplied as doubles and
        // cannot overflow 32 bits.
        cc += static_cast<double>(c[k]) * c[k];
    }
    Step_Fit f;
    f.Step = cx / cc;
    for (size_t k = 0; k < x.size(); ++k) {
        const double e = x[k] - c[k] * f.Step;
        f.Squares += e * e;
    }
    f.Rms = std::sqrt(f.Squares / static_cast<double>(x.size()));
    return f;
}

// Gives the step twice, in cents and as the number of such steps in an octave: 1/12 octave becomes
// 100 cents and 12. The step must not be zero.
std::string Step_Text(double step) {
    return Scale_Math::Cents_Image(step, 6, true) + "," + Scale_Math::Float_Image(1.0 / step, 6);
}

// The mapping line: each degree's label and its step count, cut to the line length.
std::string Mapping_Line(const std::vector<int32_t>& c) {
    const size_t length = static_cast<size_t>(std::max(Line_Length(), 5));
    std::string line;
    for (size_t k = 0; k < c.size() && line.size() < length; ++k) {
        // A fresh blank label for each degree keeps characters of a longer earlier label from
        // showing through.
        Text label(std::string(12, ' '));
        const int last = Scale_Format::Put_Degree(static_cast<int32_t>(k + 1), label);
        line += label.chars.substr(0, static_cast<size_t>(last));
        line += Image(c[k]);
    }
    // The loop tests the length only before adding a degree, so the last one added can overshoot
    // and is cut here.
    if (line.size() > length) line.resize(length);
    return line;
}

// The catalogue's name of the step pattern of C (a blank and the name, or empty).
std::string Pattern_Name(const std::vector<int32_t>& c) {
    Modes::Step_Array steps(1, static_cast<int32_t>(c.size()));
    // C counts steps from 1/1, so neighbouring differences give the pattern: 2 4 5 7 9 11 12
    // becomes 2 2 1 2 2 2 1. The first entry is its own difference, as 1/1 is not in C.
    for (size_t k = 0; k < c.size(); ++k) steps(static_cast<int32_t>(k + 1)) = c[k] - (k == 0 ? 0 : c[k - 1]);
    return Modes::Find_Steps(steps);
}

// Writes the header fits of the mapping 1, 2, ... n, then walks through the candidate mappings
// like an odometer, with the count of degree 1 turning slowest. The empty scale and the unusable
// degree are dealt with before the output unit is opened.
void Fit_Steps(const Scale& chosen, double tolerance, bool minimax) {
    Scale work(Scale_Desktop::Max_Scale_Size());
    Scale_Bounded::Copy(chosen, work);
    // The sorted work copy leaves the chosen scale as it was. The order matters below: the last
    // size must be the largest, and the bounds of successive degrees must not fall, or mappings
    // would not stay non-decreasing.
    Scale_Bounded::Sort(work);
    const int32_t n = Scale_Bounded::Length(work);
    if (n == 0) return;
    const size_t un = static_cast<size_t>(n);
    std::vector<double> x(un);
    for (int32_t k = 1; k <= n; ++k) {
        x[static_cast<size_t>(k - 1)] = Scale_Bounded::Octaves_Of(work, k);
        // Written as a negation so that a NaN is refused too. The later divisions by x[0] and by
        // the smallest step rely on sizes above zero.
        if (!(x[static_cast<size_t>(k - 1)] > 0.0)) throw ARGUMENT_ERROR(Raise_Point("scale_functions", 2380));
    }
    std::vector<int32_t> c(un);
    for (size_t k = 0; k < un; ++k) c[k] = static_cast<int32_t>(k + 1);

    In_Output_Unit([&] {
        const Step_Fit header = Least_Squares(x, c);
        // A single degree mapped to one step is met exactly, so the deviation is written as a
        // constant and there is nothing to search.
        if (n == 1) {
            Put_Output_Line("linear approximation:" + Step_Text(header.Step) + "/oct.  Dev: 0.0 cents");
            return;
        }
        if (!Put_Output_Line("linear LS approximation:" + Step_Text(header.Step) + "/oct. RMS diff:" +
                             Scale_Math::Cents_Image(header.Rms, 5, true)))
            return;
        if (minimax) {
            const Scale_Math::Fit_Search_Result mm = Scale_Math::Fit_Search(x, c);
            if (!Put_Output_Line("linear MM approximation:" + Step_Text(mm.Step) + "/oct. Max. dev:" +
                                 Scale_Math::Cents_Image(mm.Largest_Error, 5, true)))
                return;
        }
        // This is a sum in squared octaves: 1e-9 corresponds to a total deviation of about 0.038
        // cents over all degrees together.
        if (header.Squares < 1.0e-9) {
            Put_Output_Line("scale is equal tempered");
            return;
        }

        // The smallest step bounds every candidate's deviation.
        double smallest = x[0];
        for (size_t k = 1; k < un; ++k) {
            const double d = x[k] - x[k - 1];
            // Differences below Exact come from duplicate degrees. Taking one as the smallest step
            // would blow up the limit and reject nearly every mapping.
            if (d >= Exact && d < smallest) smallest = d;
        }
        // The two branches meet at the ratio 100, so the limit is the lesser of 30 / smallest and
        // 3000 / largest size, in steps per octave. With a smallest step of 16/15 (0.0931) in a
        // one-octave scale it is about 322.
        const double limit = x[un - 1] / smallest < 100.0 ? 30.0 / smallest : 3000.0 / x[un - 1];
        std::vector<int32_t> lo(un, 1), hi(un);
        // The limit turned into a count for degree 1: 322.2 steps per octave and a first degree of
        // 9/8 (0.1699) allow up to 55 steps.
        hi[0] = Scale_Math::Ceiling(limit * x[0]);
        // These bounds belong to c[0] = 1, where one step is as large as degree 1. They are
        // replaced whenever c[0] grows.
        for (size_t k = 1; k < un; ++k) hi[k] = Rounded(x[k] / x[0]) + 1;
        std::fill(c.begin(), c.end(), 1);

        const bool with_tolerance = tolerance >= 0.0;
        // A sum of squares below n * tolerance^2 is the same as an RMS deviation below the
        // tolerance, so one comparison serves both uses.
        double best_squares = with_tolerance ? n * tolerance * tolerance : 1.0e10;
        double best_max = with_tolerance ? tolerance : 1.0e10;

        for (;;) {
            // Counts with a common factor repeat a coarser mapping: 2 4 6 fits exactly as 1 2 3
            // does, with half the step.
            if (Integer_Math::Gcd_Of_Array(c) == 1) {
                Control_C::Check_Break_Sometimes();
                const Step_Fit f = Least_Squares(x, c);
                bool admissible = true;
                for (size_t k = 0; k < un && admissible; ++k) admissible = std::fabs(x[k] - c[k] * f.Step) <= smallest;
                if (admissible) {
                    Scale_Math::Fit_Search_Result mm{0.0, 0.0};
                    if (minimax) mm = Scale_Math::Fit_Search(x, c);
                    // With Minimax either criterion is enough, and both lines are then written.
                    // The line of the other criterion may therefore be no improvement, which is
                    // why the best values are updated with min.
                    if (f.Squares < best_squares || (minimax && std::fabs(mm.Largest_Error) < best_max)) {
                        if (!Put_Output_Line(Mapping_Line(c))) return;
                        if (!Put_Output_Line("LS " + Step_Text(f.Step) + "/oct.  RMS diff:" +
                                             Scale_Math::Cents_Image(f.Rms, 5, true)))
                            return;
                        if (minimax) {
                            if (!Put_Output_Line("MM " + Step_Text(mm.Step) + "/oct.  Max. dev:" +
                                                 Scale_Math::Cents_Image(mm.Largest_Error, 5, true)))
                                return;
                            if (!with_tolerance) best_max = std::min(best_max, std::fabs(mm.Largest_Error));
                        }
                        if (!Put_Output_Line(Pattern_Name(c))) return;
                        // With a tolerance the thresholds stay fixed, so each mapping within it is
                        // listed. Without one they shrink, and an exact fit ends the search
                        // because nothing can improve on it.
                        if (!with_tolerance) {
                            best_squares = std::min(best_squares, f.Squares);
                            if (f.Squares <= Exact &&
                                (!minimax || mm.Largest_Error * mm.Largest_Error <= Exact))
                                return;
                        }
                    }
                }
            }
            // The odometer: the last position that can still grow, the later ones reset.
            size_t j = un;
            while (j > 0 && c[j - 1] >= hi[j - 1]) --j;
            // Each position stands at its upper bound, so the mappings are exhausted.
            if (j == 0) return;
            --j;
            ++c[j];
            // Starting no lower than c[j] keeps the mapping non-decreasing, so Pattern_Name meets
            // no negative step.
            for (size_t i = j + 1; i < un; ++i) c[i] = std::max(c[j], lo[i]);
            // A new count for degree 1 implies a new step size, so the windows of the other
            // degrees are recentred. The reset just above still used the previous lower bounds;
            // these are not higher than the new ones, so no mapping is skipped.
            if (j == 0 && un > 1) {
                for (size_t k = 1; k < un; ++k) {
                    // The count degree k would have if degree 1 were exact. With sizes 0.170 and
                    // 0.585 and c[0] = 2 it is 6.88, rounded to 7, which gives the window 5 .. 8.
                    const int32_t q = Rounded(x[k] * c[0] / x[0]);
                    lo[k] = q - 2;
                    hi[k] = q + 1;
                }
            }
        }
    });
}

// ---- Arithmetic sequences ---------------------------------------------------------------------

// The whole number nearest to X, halves up, for the search's starting values.
int32_t Half_Up(double x) {
    // Unlike Rounded, halves go up for negative values too: -2.5 becomes -2, not -3.
    const double r = std::floor(x + 0.5);
    // The negated range test also catches NaN and infinity. A degree equal to 1/1 divides by zero
    // in Fit_Series and ends here as a computation error.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) Compute_Error(2460);
    return static_cast<int32_t>(r);
}

// The text " a+d" of the sequence (a + k d) / a.
std::string Sequence_Text(int32_t a, int32_t d) {
    std::string dt = Image(d);
    // The sign blank of a positive number becomes the plus sign, so 4 and 1 give " 4+1".
    if (!dt.empty() && dt[0] == ' ') dt[0] = '+';
    return Image(a) + dt;
}

// For each difference d, finds the range of first terms a worth trying, picks the best a by sum of
// squares and separately by largest deviation, and writes whichever improves on the smaller
// differences.
void Fit_Series(const Scale& s) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0) return;
    if (!(Pitches::Ratio_Of(Scale_Utilities::Largest_Pitch(s)) > 1.0))
        throw ARGUMENT_ERROR(Raise_Point("scale_functions", 2450));
    // Indexed by degree; element 0 is left unused.
    std::vector<double> y(static_cast<size_t>(n) + 1);
    for (int32_t k = 1; k <= n; ++k) y[static_cast<size_t>(k)] = Scale_Bounded::Linear_Of(s, k);

    In_Output_Unit([&] {
        // A single degree always forms a sequence. For more degrees this flag also lets small
        // gains end the search; a true sequence is left to run on to its exact fit.
        const bool irregular = n > 1 && !Scale_Intervals::Is_Arithmetic_Sequence(s);
        if (irregular && !Put_Output_Line("Scale is not an arithmetic sequence")) return;
        double best_rms = 1.0e10, best_max = 1.0e10, gain_rms = 1.0e10, gain_max = 1.0e10;
        for (int32_t d = 1; d <= 40000; ++d) {
            int32_t r_min = INT32_MAX, r_max = 1;
            for (int32_t k = 1; k <= n; ++k) {
                // Solving y = (a + k d) / a for a gives k d / (y - 1). For 5/4 and 3/2 with d = 1
                // both degrees ask for a = 4. A degree below 1/1 gives a negative value, raised to
                // 1.
                const int32_t r = std::max(Half_Up(double(k) * d / (y[static_cast<size_t>(k)] - 1.0)), 1);
                r_min = std::min(r_min, r);
                r_max = std::max(r_max, r);
            }
            const int32_t lo = std::max(r_min - 1, 1);
            // Must precede the next line, where adding 1 to the largest 32-bit value would
            // overflow.
            if (r_max == INT32_MAX) Compute_Error(2461);
            const int32_t hi = r_max + 1;
            double s_best = 1.0e300, m_best = 1.0e300;
            int32_t a_s = 0, a_m = 0;
            for (int32_t a = lo; a <= hi; ++a) {
                // A degree near 1/1 makes this range long: it stays stoppable.
                if (((a - lo) & 4095) == 4095) Control_C::Check_Break_Sometimes();
                // If a and d share a factor, the reduced pair describes the same sequence and
                // belongs to a smaller d already tried.
                if (Integer_Math::Gcd(a, d) != 1) continue;
                double sum = 0.0, largest = 0.0;
                for (int32_t k = 1; k <= n; ++k) {
                    const double e = y[static_cast<size_t>(k)] - (a + double(k) * d) / a;
                    sum += e * e;
                    largest = std::max(largest, std::fabs(e));
                }
                // Zero marks "none yet", so the first admissible a is taken whatever its sum.
                // Valid first terms start at 1.
                if (a_s == 0 || sum < s_best) {
                    s_best = sum;
                    a_s = a;
                }
                if (a_m == 0 || largest < m_best) {
                    m_best = largest;
                    a_m = a;
                }
                // Both bests are recorded before this break, so an exact fit is also offered as
                // the best by largest deviation.
                if (s_best < Exact) break;
                // Stops before ++a could overflow when hi is the largest 32-bit value. The
                // continue above cannot bypass this, as 2147483647 is prime and d stays below it.
                if (a == INT32_MAX) break;
            }
            bool stop = false;
            if (a_s != 0) {
                const double rms = std::sqrt(s_best) / n;
                if (rms < best_rms) {
                    if (!Put_Output_Line(Sequence_Text(a_s, d) + "*n  RMS diff:" + Scale_Math::Float_Image(rms, 8)))
                        return;
                    // The gain has to be taken before best_rms is overwritten. The first one is
                    // near 1e10, so it never counts as small.
                    gain_rms = best_rms - rms;
                    stop = rms > 1000.0 || rms < Exact ||
                           (irregular && (gain_rms < 2.0e-7 || gain_max < 2.0e-7) && gain_rms != 0.0);
                    best_rms = rms;
                }
            }
            if (a_m != 0 && m_best < best_max) {
                if (!Put_Output_Line(Sequence_Text(a_m, d) + "*n  Max. dev:" + Scale_Math::Float_Image(m_best, 8)))
                    return;
                gain_max = best_max - m_best;
                stop = m_best > 1000.0 || m_best < Exact ||
                       (irregular && (gain_max < 2.0e-7 || gain_rms < 2.0e-7) && gain_max != 0.0);
                best_max = m_best;
            }
            // Tested only after both criteria have had their turn, so the last d can still write
            // its two lines.
            if (stop) return;
            Control_C::Check_Break_Sometimes();
        }
    });
}

// ---- Harmonics of a fundamental ---------------------------------------------------------------

struct Multiplier_Fit {
    double Largest = 0.0;  // D, octaves
    size_t First = 0;      // the degrees of the two largest absolute deviations
    size_t Second = 0;
    bool Opposite = false; // their deviations have opposite signs
    bool Common = false;   // every b_k / y_k is the same: the multiplier of an exact fit exists
    double Ratio = 0.0;    // that common b_k / y_k
    std::vector<double> Whole;  // b_k
};

// Rounds each g * y to a whole number b and measures the error log2 (b / (g y)) in octaves. A
// product below 0.5 rounds to 0 and makes the deviation infinite, so such a g cannot become a best
// value.
Multiplier_Fit Evaluate(const std::vector<double>& y, double g) {
    Multiplier_Fit f;
    f.Whole.resize(y.size());
    std::vector<double> dev(y.size());
    for (size_t k = 0; k < y.size(); ++k) {
        const double b = std::round(g * y[k]);
        f.Whole[k] = b;
        dev[k] = std::log2(b / (g * y[k]));
    }
    // The largest and the second largest |d_k|, the earlier degree first on ties.
    size_t i = 0;
    for (size_t k = 1; k < y.size(); ++k)
        if (std::fabs(dev[k]) > std::fabs(dev[i])) i = k;
    // Starts the runner-up on an index other than i. Fit_Multipliers passes at least two values,
    // 1/1 and one degree, so index 1 exists.
    size_t j = i == 0 ? 1 : 0;
    for (size_t k = 0; k < y.size(); ++k)
        if (k != i && std::fabs(dev[k]) > std::fabs(dev[j])) j = k;
    f.Largest = std::fabs(dev[i]);
    f.First = std::min(i, j);
    f.Second = std::max(i, j);
    // A deviation of zero has no sign, so an exactly met degree does not count as opposite.
    f.Opposite = y.size() > 1 && ((dev[i] < 0.0) != (dev[j] < 0.0)) && dev[i] != 0.0 && dev[j] != 0.0;
    double low = f.Whole[0] / y[0], high = low;
    for (size_t k = 1; k < y.size(); ++k) {
        low = std::min(low, f.Whole[k] / y[k]);
        high = std::max(high, f.Whole[k] / y[k]);
    }
    f.Ratio = std::sqrt(low * high);
    // For 1, 5/4, 3/2 at g = 3.9 the whole numbers are 4, 5, 6 and every b / y is 4: g misses all
    // degrees equally and the exact multiplier is 4. The spread is compared relative to high
    // because the ratios grow with g; low > 0 excludes a degree rounded to 0.
    f.Common = low > 0.0 && high - low <= Exact * high;
    return f;
}

void Fit_Multipliers(const Scale& chosen, double tolerance) {
    Scale work(Scale_Desktop::Max_Scale_Size());
    Scale_Bounded::Copy(chosen, work);
    Scale_Utilities::Remove_Duplicates(work, 1.0e-10);
    const int32_t n = Scale_Bounded::Length(work);
    if (n == 0) return;
    std::vector<double> y(static_cast<size_t>(n) + 1);
    // 1/1 takes part as a degree, so g itself must also lie near a whole number.
    y[0] = 1.0;
    for (int32_t k = 1; k <= n; ++k) y[static_cast<size_t>(k)] = Scale_Bounded::Linear_Of(work, k);

    bool reported = false;
    double first_reported = 0.0;
    {
        // Store is built before the output unit and destroyed after it has closed, on each way
        // out, cancellation included. It holds references because the values are set only during
        // the search.
        struct Store {
            const bool& reported;
            const double& g;
            bool active;
            ~Store() {
                // From 0.5 upward g rounds to at least 1, so the denominator is never zero; the
                // upper bound keeps it within 32 bits.
                if (active && reported && g >= 0.5 && g < 2147483647.0)
                    Scale_Desktop::Pitch_Memory(0) = Pitches::From_Fraction(1, static_cast<int32_t>(std::lround(g)));
            }
        } store{reported, first_reported, tolerance >= 0.0};

        In_Output_Unit([&] {
            double best = 1.0e10, previous = 1.0e10, last_reported = -1.0;
            // Writes the report of G; False when the output was stopped.
            auto report = [&](double g, double largest) {
                if (!reported) {
                    // Called only for its exception, before anything is recorded or written.
                    Rounded(g);  // a multiplier beyond 32 bits is a computation error
                    reported = true;
                    first_reported = g;
                }
                last_reported = g;
                return Put_Output_Line("1 /" + Scale_Math::Float_Image(g, 8) + "  Max. dev:" +
                                       Scale_Math::Cents_Image(largest, 5, true));
            };
            std::vector<double> points;
            for (int32_t G = 1; G + 1 <= 15000; ++G) {
                points.clear();
                // The points cut G .. G + 1 into pieces in which no product g * y changes its
                // nearest whole number. For y = 1.5 and G = 4 the cut is at 6.5 / 1.5 = 4.333:
                // below it the product rounds to 6, above it to 7.
                points.push_back(G);
                points.push_back(G + 1.0);
                for (double yk : y) {
                    // The breakpoints (m + 0.5) / y_k inside (G, G + 1).
                    for (double m = std::ceil(G * yk - 0.5); (m + 0.5) / yk < G + 1.0; m += 1.0)
                        if ((m + 0.5) / yk > G) points.push_back((m + 0.5) / yk);
                }
                std::sort(points.begin(), points.end());
                // Degrees can share a breakpoint; removing repeats, which sorting has made
                // adjacent, avoids pieces of zero width.
                points.erase(std::unique(points.begin(), points.end()), points.end());
                // The distance between samples as a fraction of the piece. Below G = 48 it exceeds
                // one half, so only the midpoint is sampled. At 199 it is about 0.0016, giving
                // hundreds of samples; from 200 the larger numerator brings it back to about 0.39.
                const double advance = (G >= 200 ? 2500000.0 * 250.0 : 2500000.0) / std::pow(double(G), 4);
                for (size_t p = 0; p + 1 < points.size(); ++p) {
                    const double start = points[p], end = points[p + 1], width = end - start;
                    for (double g = start + width / 2.0; g < end - 8.881784197001252e-15; g += width * advance) {
                        Control_C::Check_Break_Sometimes();
                        const Multiplier_Fit f = Evaluate(y, g);
                        // Keeps the deviation of the evaluation before this one, needed below to
                        // see whether it is falling.
                        const double before = previous;
                        previous = f.Largest;
                        if (f.Largest < best - Exact) {
                            if (f.Largest <= Exact) {
                                report(g, f.Largest);
                                return;
                            }
                            best = f.Largest;
                            // Every deviation the same: the degrees are harmonics of 1 / Ratio,
                            // which no sample inside the piece hits exactly.
                            if (!f.Opposite && f.Common) {
                                // The deviation is evaluated again at the exact multiplier, since
                                // f describes the sample g.
                                report(f.Ratio, Evaluate(y, f.Ratio).Largest);
                                return;
                            }
                            if (f.Largest < before && f.Opposite) {
                                // Here the two largest deviations become equal and opposite. For
                                // degrees 1 and 1.4 with whole numbers 2 and 3 it is sqrt (6 /
                                // 1.4) = 2.0702, where both are off by about 59.7 cents, one flat
                                // and one sharp.
                                const double star = std::sqrt(f.Whole[f.First] * f.Whole[f.Second] /
                                                              (y[f.First] * y[f.Second]));
                                // A degree rounded to no harmonic at all (b = 0) gives no multiplier.
                                if (star >= 1.0 && std::isfinite(star) && std::fabs(star - last_reported) > Exact) {
                                    // Star can fall outside the current piece, where other whole
                                    // numbers are nearest, so its deviation is measured afresh.
                                    const Multiplier_Fit fs = Evaluate(y, star);
                                    previous = fs.Largest;
                                    const bool shown = tolerance < 0.0 || fs.Largest < tolerance;
                                    if (shown && !report(star, fs.Largest)) return;
                                    // An exact equal-deviation multiplier cannot be improved on:
                                    // the search ends there as it does at an exact sample.
                                    if (fs.Largest <= Exact) return;
                                    // The best value falls even when the tolerance kept the line
                                    // from being shown, so later lines must still improve on it.
                                    best = std::min(best, fs.Largest);
                                }
                            }
                        }
                        // A zero advance would leave g where it is and the loop would not end.
                        if (width * advance <= 0.0) break;
                    }
                }
            }
        });
    }
}

}  // namespace

void Show_Fit_Approximations(std::string_view P1, std::string_view P2, bool Minimax) {
    // Both parameters are converted before any fitting starts, so a bad one fails before an output
    // unit is opened.
    const double tolerance = Tolerance_Of(P1);
    const int32_t slot = Slot_Of(P2);
    Fit_Steps(Scale_Desktop::Slot(slot), tolerance, Minimax);
}

void Show_Series_Approximations(std::string_view P1) { Fit_Series(Scale_Desktop::Slot(Slot_Of(P1))); }

void Show_Fit_Lin_Approximations(std::string_view P1, std::string_view P2) {
    const double tolerance = Tolerance_Of(P1);
    const int32_t slot = Slot_Of(P2);
    Fit_Multipliers(Scale_Desktop::Slot(slot), tolerance);
}

}  // namespace Scale_Functions
