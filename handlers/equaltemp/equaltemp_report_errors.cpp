// The first lines of the EQUALTEMP report: the header that names the division, the octave
// divisions with a step close to it (when the division is not one of the octave), the nearest
// approximations of 5/4, 3/2, 7/4, 11/8, 13/8 and 2/1, and the figures that rate how well the
// division approximates the harmonics 3 to 13. With /MISFIT the report is these figures alone.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

using Scale_Math::Cents_Image;
using Scale_Math::Float_Image;

// A short local name for the integer image that the string expressions below use repeatedly.
std::string Img(int32_t n) { return Int_Utilities::Image(n); }

// The last step count the close-octave search tries.
constexpr int32_t Last_Close_Step = 50000;

// The header line, and the close octave divisions of the second form (N becomes the octave
// division nearest to the step there).
void Header(Frame& f) {
    // Built before f.N is overwritten below, so the count shown here is still that of the divided
    // interval itself.
    std::string line = "  " + Cents_Image(f.N * f.S, 4, true) + " divided by" + Img(f.N) + ", step =" +
                       Cents_Image(f.S, 4, true);
    if (!f.Octave_Division) line += "," + Float_Image(f.N_Real / f.L, 5) + " per octave";
    f.Output_Line(line);
    if (f.Octave_Division || f.Misfit) return;

    // From here f.N counts steps to the octave, and the later range test of the fifth and the 2/1
    // line rely on that. With /MISFIT the function has returned and f.N is unchanged.
    const int32_t octave_count = Scale_Math::Rounded_Quotient(1.0, f.S);
    f.N = octave_count;
    // The error to beat is that of the plain octave division. A step too large for that (quotient
    // 0) is compared with the nearest whole number of octaves instead, which also avoids dividing
    // by zero.
    double best = octave_count != 0 ? std::fabs(1.0 / octave_count - f.S)
                                    : std::fabs(Scale_Math::Rounded_Quotient(f.S, 1.0) - f.S);
    int32_t previous = INT32_MAX;
    int count = 0;
    // Each k octaves are split into the m steps that come nearest to S, and a result counts only
    // if it beats the best so far. For 3/1 in 13, S is 0.12192 and the start is 1/8, off by
    // 0.00308. Then 3/25, 4/33 and 5/41 each come closer, which makes the three lines.
    for (int32_t k = 2; k <= Last_Close_Step; ++k) {
        Control_C::Check_Break_Sometimes();
        const int32_t m = Scale_Math::Rounded_Quotient(k, f.S);
        if (m == 0) throw CONSTRAINT_ERROR();
        const double d = static_cast<double>(k) / m - f.S;
        // An exact hit passes even when best is already 0. With S = 1/12, k = 2 gives m = 24 and d
        // = 0, shown as every 1 from 12.
        if (!(std::fabs(d) < best || d == 0.0)) continue;
        // k steps of an m-division; reduced when k divides m.
        const bool divides = m % k == 0;
        const int32_t k1 = divides ? 1 : k;
        const int32_t m1 = divides ? m / k : m;
        // A multiple of the division last printed is not printed again. The initial INT32_MAX lets
        // the first smaller m1 through.
        if (m1 % previous != 0) {
            f.Output_Line("Close 2/1 division: every" + Img(k1) + " from" + Img(m1) + ", step diff. " +
                          Cents_Image(d, 4, true));
            previous = m1;
            if (++count == 3) break;
        }
        if (Long_Float_Utilities::Is_Zero(d)) break;
        // Lowered also when the line was suppressed, so later candidates must beat this one too.
        best = std::fabs(d);
    }
}

// A nearest-approximation line: Steps steps for the ratio of the given size.
std::string Approximation(const Frame& f, const char* label, int32_t steps, double size) {
    // The differences are rounded minus exact, first in steps, then in octaves. For 3/2 in 12
    // steps to the octave they are 7 - 7.01955 = -0.01955 steps and about -1.955 cents.
    return label + Img(steps) + "," + Cents_Image(steps * f.S, 4, true) +
           Diff_Steps_Image(steps - size / f.S, steps * f.S - size);
}

void Nearest_Approximations(Frame& f) {
    const Frame::Sizes& r = f.Log2;
    f.Output_Line(Approximation(f, "Nearest to 5/4    :", f.Steps(r.R5_4), r.R5_4));
    f.Output_Line(Approximation(f, "Nearest to 3/2    :", f.Steps(r.R3_2), r.R3_2));
    // A fifth of 0 means none was given. Otherwise it must lie in N/2 .. N - 1 and differ from the
    // nearest one: with N = 12 that is 6 to 11 without 7.
    if (f.Fifth > 0 && f.Fifth >= f.N / 2 && f.Fifth < f.N && f.Fifth != f.Steps(r.R3_2)) {
        f.Output_Line(Approximation(f, "Used 3/2 as best  :", f.Fifth, r.R3_2));
        // These two fields carry the chosen fifth onward: the generator and triad lines read
        // Best_Fifth, the weighted triad dissonance reads Fifth_Error.
        f.Best_Fifth = f.Fifth;
        f.Fifth_Error = f.Fifth * f.S - r.R3_2;
    }
    f.Output_Line(Approximation(f, "Nearest to 7/4    :", f.Steps(r.R7_4), r.R7_4));
    f.Output_Line(Approximation(f, "Nearest to 11/8   :", f.Steps(r.R11_8), r.R11_8));
    if (f.C > 12) f.Output_Line(Approximation(f, "Nearest to 13/8   :", f.Steps(r.R13_8), r.R13_8));
    if (!f.Octave_Division) f.Output_Line(Approximation(f, "Nearest to 2/1    :", f.N, 1.0));
}

std::string Aligned(const std::array<double, 5>& values, int decimals) {
    std::string text;
    for (double v : values) text += Aligned_Float_Image(v, decimals);
    return text;
}

// The sum of the squared errors of the odd harmonics 3 .. 2 (C / 2 - 1) + 1, each reduced into
// the octave.
double Odd_Harmonic_Squares(const Frame& f) {
    double sum = 0.0;
    // An f.C of 9 gives the bound 7, so the harmonics 3, 5 and 7. Below 4 the loop is empty and
    // the sum 0.
    for (int32_t h = 3; h <= 2 * (f.C / 2 - 1) + 1; h += 2) {
        double y = Scale_Math::Log2(h);
        while (y > 1.0) y -= 1.0;
        const double e = f.S * Scale_Math::Rounded_Quotient(y, f.S) - y;
        sum += e * e;
    }
    return sum;
}

// All figures are cumulative: entry j covers the first j + 1 targets, so the five columns stand
// for the limits 3, 5, 7, 11 and 13.
void Error_Figures(Frame& f) {
    const Frame::Sizes& r = f.Log2;
    const std::array<double, 5> targets{r.R3_2, r.R5_4, r.R7_4, r.R11_8, r.R13_8};
    const std::array<int32_t, 5> limits{3, 5, 7, 11, 13};
    // Starts with the size of 2/1, so the prime that belongs to target j is at j + 1.
    const std::array<double, 6> primes{1.0, Scale_Math::Log2(3.0), r.P5, r.P7, r.P11, r.P13};

    std::array<double, 5> misfit{}, relative{}, highest{}, pepper{}, top{}, top_rms{};
    double squares = 0.0, relative_sum = 0.0;
    double largest_deviation = 0.0, deviation_squares = 0.0;
    {
        // The prime 2 enters the TOP figures before the loop. Its deviation is 0 when the steps
        // divide the octave exactly, but it still counts in the mean below.
        const double d = 1.0 - Scale_Math::Nearest_Multiple(primes[0], f.S) / primes[0];
        largest_deviation = std::fabs(d);
        deviation_squares = d * d;
    }
    for (size_t j = 0; j < 5; ++j) {
        const double x = std::fabs(f.Steps(targets[j]) - targets[j] / f.S);
        const double e = 1200.0 * f.Error(targets[j]);
        squares += e * e;
        relative_sum += x;
        misfit[j] = squares;
        // An error x lies between 0 and half a step, so its average is a quarter step, and the
        // factor 400 turns 0.25 into 100 %.
        relative[j] = 400.0 * relative_sum / static_cast<double>(j + 1);
        const Tuning_Math::Approximation_Summary worst = Tuning_Math::Worst_Approximation(f.S, limits[j]);
        highest[j] = j == 0 ? 200.0 * x : 200.0 * std::fabs(worst.Worst_Error) / f.S;
        pepper[j] = worst.Max_Error_Ratio;
        const double d = 1.0 - Scale_Math::Nearest_Multiple(primes[j + 1], f.S) / primes[j + 1];
        largest_deviation = std::max(largest_deviation, std::fabs(d));
        deviation_squares += d * d;
        top[j] = 1200.0 * largest_deviation;
        // Divides by j + 2 because the prime 2 is included. In 12 steps to the octave the prime 3
        // deviates by 0.001028, which gives 1.23 cents for TOP and 0.87 for TOP-RMS.
        top_rms[j] = 1200.0 * std::sqrt(deviation_squares / static_cast<double>(j + 2));
    }
    f.Output_Line("Misfit numbers M1-M5  :" + Aligned(misfit, 5));
    f.Output_Line("Relative errors R1-R5 :" + Aligned(relative, 4) + " % of average");
    f.Output_Line("Highest errors H1-H5  :" + Aligned(highest, 4) + " % of half step size");
    f.Output_Line("Pepper ambiguities 1-5:" + Aligned(pepper, 5));
    f.Output_Line("TOP errors T1-T5      :" + Aligned(top, 4) + " cents");
    f.Output_Line("TOP-RMS errors 1-5    :" + Aligned(top_rms, 4) + " cents");
    f.Output_Line("Combined error factor :" + Float_Image(misfit[2] / (600.0 * f.S), 4) + " (3 - 7)");
    // Both factors have the same scale, as 1200 * 1200 / 600 = 2400. An f.C of 8 would sum the
    // harmonics 3, 5 and 7 again and repeat the line above.
    if (!f.Misfit && f.C > 3 && f.C != 8)
        f.Output_Line("Combined error factor :" + Float_Image(2400.0 * Odd_Harmonic_Squares(f) / f.S, 4) + " (3 -" +
                      Img(f.C - 1) + ")");
    if (f.S < 1.0 / 12.0) {
        const int32_t second = Scale_Math::Second_Nearest_Quotient(r.R3_2, f.S);
        if (second < 0) throw CONSTRAINT_ERROR();
        f.Output_Line(Approximation(f, "Second best 3/2   :", second, r.R3_2));
    }
    // Uses the error of the adopted fifth, not always the nearest. For 12 steps to the octave: 0.6
    // * 1.955 + 0.4 * 13.686 = 6.65 cents, or 0.0665 steps.
    const double w = 0.6 * std::fabs(f.Fifth_Error) + 0.4 * std::fabs(f.Error(r.R5_4));
    f.Output_Line("Weighted triad dissonance :" + Cents_Image(w, 4, true) + "," + Float_Image(w / f.S, 6) + " steps");
}

}  // namespace

// The order matters: Header may change f.N, which Nearest_Approximations reads, and that in turn
// may replace the fifth error that Error_Figures weighs.
void Header_And_Errors(Frame& f) {
    Header(f);
    if (!f.Misfit) Nearest_Approximations(f);
    Error_Figures(f);
}

}  // namespace Scale_Callbacks::Equaltemp_Report
