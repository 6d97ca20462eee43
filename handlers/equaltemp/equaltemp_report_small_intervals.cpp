// The small intervals of the EQUALTEMP report (/DATA only): for the prime limits 3 to 13 the
// simplest ratio that the division maps to one step, to no step (a vanishing interval) and to
// minus one step (a reversed interval), and the largest superparticular ratios (j + 1)/j that it
// maps to 1, 0 and -1 steps, each with its interval name.
#include <string>

#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_searches.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/intervals.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

std::string Img(int32_t n) { return Int_Utilities::Image(n); }

// The ratio & its name.
std::string Named(Rational_Math_Lib::Rational r) {
    return Rational_Math_Lib::Image(r) + " " + Intervals::Name_Of_Ratio(r);
}

// Label (18 characters) & the limit & the simplest ratio of that limit that maps to Steps steps,
// for the limits 3, 5, 7, 11 and 13; no line for a limit without such a ratio.
void Shortest(Frame& f, const char* label, int32_t steps) {
    int32_t p = 3;
    for (int k = 0; k < 5; ++k, p = Harmonicity::Next_Prime(p + 1)) {
        const Rational_Math_Lib::Rational r = Pitch_Functions::Simplest_Mapped_Ratio(f.N_Real, p, f.I, steps);
        if (r.Denominator == 1) continue;
        f.Put(std::string(label) + (p <= 9 ? " " : "") + Img(p) + "-limit interval     :" + Named(r));
        f.Flush_Line();
    }
}

// The largest superparticular ratio of each of the step counts 1, 0 and -1, in the order in
// which the ratios shrink. COMPUTE_ERROR when j reaches the 32-bit bound first.
void Largest_Superparticulars(Frame& f) {
    bool found[3] = {false, false, false};  // -1, 0, 1 steps
    int left = 3;
    for (int32_t j = 2; left > 0; ++j) {
        Control_C::Check_Break_Sometimes();
        if (j == INT32_MAX) throw CONSTRAINT_ERROR();
        const int32_t k = Scale_Math::Equal_Steps_Of_Ratio(j + 1, j, f.S);
        if (k < -1 || k > 1 || found[k + 1]) continue;
        found[k + 1] = true;
        --left;
        f.Output_Line("Largest superparticular " + Img(k) +
                      "-step interval :" + Named(Rational_Math_Lib::Make(j + 1, j)));
    }
}

}  // namespace

void Small_Intervals(Frame& f) {
    Shortest(f, "Shortest one-step ", 1);
    Shortest(f, "Shortest vanishing", 0);
    Shortest(f, "Shortest reversed ", -1);
    Largest_Superparticulars(f);
}

}  // namespace Scale_Callbacks::Equaltemp_Report
