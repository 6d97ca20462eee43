// The combination-tone and chord-count lines of the EQUALTEMP report (/DATA only): the interval
// class whose difference tone, and the one whose summation tone, falls closest to a degree of the
// division; the number of Myhill subsets (up to 1200 divisions); and the numbers of different
// triads and tetrads of the division.
#include <cmath>
#include <string>

#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

// Beyond this many divisions the Myhill count takes too long.
constexpr int32_t Myhill_Bound = 1200;

std::string Img(int32_t n) { return Int_Utilities::Image(n); }

struct Combination_Tone {
    int32_t Interval = 0;   // the degree i of the two tones' interval
    int32_t Degree = 0;     // the degree d nearest to the combination tone
    double Deviation = 0;   // the tone minus degree d, octaves
};

// The degree i = 1 .. n - 1 whose difference tone (2^(i s) - 1) or summation tone (2^(i s) + 1)
// lies closest to a degree of the division; the first on ties.
Combination_Tone Nearest_Combination_Tone(const Frame& f, bool summation) {
    Combination_Tone best;
    double best_size = INFINITY;
    for (int32_t i = 1; i <= f.N - 1; ++i) {
        Control_C::Check_Break_Sometimes();
        const double ratio = Scale_Math::Exp2(i * f.S);
        const double e = Scale_Math::Log2(summation ? ratio + 1.0 : ratio - 1.0);
        const int32_t d = Scale_Math::Rounded_Quotient(e, f.S);
        const double g = e - d * f.S;
        if (std::fabs(g) < best_size) {
            best_size = std::fabs(g);
            best = {i, d, g};
        }
    }
    return best;
}

void Combination_Tone_Line(Frame& f, const char* label, bool summation) {
    const Combination_Tone t = Nearest_Combination_Tone(f, summation);
    f.Output_Line(label + Img(t.Interval) + ": " + Img(t.Degree) + Diff_Steps_Image(t.Deviation / f.S, t.Deviation));
}

// The number of tetrad classes of N steps under transposition and inversion.
double Tetrads(double n, int32_t whole) {
    switch (whole % 4) {
        case 0: return (n * n - 3.0 * n + 8.0) * n / 48.0;
        case 2: return (n * n - n + 6.0) * (n - 2.0) / 48.0;
        default: return (n * n - 1.0) * (n - 3.0) / 48.0;
    }
}

}  // namespace

void Combination_Tones_And_Chord_Counts(Frame& f) {
    if (f.N <= 1) return;
    Combination_Tone_Line(f, "Nearest diff. tone is class", false);
    Combination_Tone_Line(f, "Nearest summ. tone is class", true);
    // The counts are of the division's own steps, whatever the octave count.
    const int32_t N = f.Whole_N;
    if (N <= Myhill_Bound) f.Output_Line("Number of different Myhill subsets:" + Img(Tuning_Math::Myhill_Subset_Count(N)));
    const double n = N;
    // Counted in reals and written as whole reals, so that a division too large for 32-bit
    // counts still gets its lines.
    f.Output_Line("Number of different triads:" + Scale_Math::Float_Image(std::floor(n * (n - 3.0) / 6.0) + 1.0, 0) +
                  ", with inversional equivalence:" + Scale_Math::Float_Image(std::floor((n * n + 6.0) / 12.0), 0));
    f.Output_Line("Number of different tetrads:" + Scale_Math::Float_Image(Tetrads(n, N), 0));
}

}  // namespace Scale_Callbacks::Equaltemp_Report
