// The division search listing.
#include "analysis/pitch_functions_divisions.hpp"

#include <cmath>
#include <string>

#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"

namespace Pitch_Functions {

namespace {

using Int_Utilities::Image;

// An error of at most this fraction of a step is an exact division: the search ends there. (Measured
// in octaves, 3/2 would count as exact in 31867 divisions, whose error is 0.0000105 of a step.)
constexpr double Exact_Error = 5.0e-10;

// The line of division N with K steps of Step octaves for the interval of X octaves.
std::string Division_Line(int32_t n, int32_t k, double step, double x, int32_t octave_parts) {
    const double a = k * step;
    // A difference that the search takes for exact is rounding noise: it shows as 0, not "-0".
    const double d = std::fabs(a - x) <= Exact_Error * std::fabs(step) ? 0.0 : a - x;
    std::string line;
    if (octave_parts != 1) {
        const int64_t parts = static_cast<int64_t>(n) * octave_parts;
        line += "(" + std::to_string(parts) + ")";
    }
    line += Image(n) + " :" + Image(k) + "," + Scale_Math::Cents_Image(a, 4, true) + ", diff. " +
            Scale_Math::Trimmed_Float_Image(d / step, 9) + " steps, " + Scale_Math::Cents_Image(d, 4, false) + "c.";
    const int32_t g = Integer_Math::Gcd(n, k);
    if (g > 1) line += " =" + Image(n / g);
    return line;
}

}  // namespace

void Show_Divisions(const Division_Output& output, const Pitches::Pitch& interval, double period, double tolerance,
                    bool all, bool relative) {
    const double x = Pitches::Log2_Of(interval);
    if (x == 0.0) {
        output(" any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents");
        return;
    }
    const double p = std::log2(period);
    if (p == 0.0 || !std::isfinite(p)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 2501));
    if (!output("Exact are multiples of" + Scale_Math::Float_Image(p / x, 6) + " steps")) return;
    if (!output("division : steps, approximation, difference")) return;

    double tol = tolerance > 0.0 ? tolerance : std::fabs(x) * 0.5;
    // A period that divides the octave into whole parts shows the division of the octave too.
    int32_t octave_parts = 1;
    if (p >= 9.314e-05) {
        const double parts = std::round(1.0 / p);
        if (std::fabs(parts * p - 1.0) <= 0.001 && parts <= INT32_MAX) octave_parts = static_cast<int32_t>(parts);
    }

    double best = 1.0e9;
    int32_t previous_n = -1, previous_k = 0;
    bool in_run = false;
    std::string held;  // the newest line of a shortened run; empty when none waits
    auto write_held = [&] {
        if (held.empty()) return true;
        const bool go_on = output(held);
        held.clear();
        return go_on;
    };

    for (int32_t n = 1; n <= Max_Division; ++n) {
        Control_C::Check_Break_Sometimes();
        const double step = p / n;
        int32_t k = Scale_Math::Rounded_Quotient(std::fabs(x), step);
        if (x < 0.0) k = -k;
        if (k == 0) continue;
        if (relative) tol = tolerance * 0.01 * step + 8.881784197001252e-16;
        const double e = std::fabs(k * step - x);
        if (all) {
            if (!output(Division_Line(n, k, step, x, octave_parts))) return;
            continue;
        }
        const bool qualifies = e <= tol && (e < best || tolerance != 0.0);
        if (!qualifies) {
            if (!held.empty() && e > best) {
                in_run = false;
                if (!write_held()) return;
            }
            continue;
        }
        std::string line = Division_Line(n, k, step, x, octave_parts);
        if (tolerance == 0.0 && previous_n == n - 1 && previous_k == k) {
            // The run goes on: its first line stands, "..." once, and the newest line waits.
            if (!in_run) {
                in_run = true;
                if (!output("...")) return;
            }
            held = std::move(line);
        } else {
            in_run = false;
            if (!write_held()) return;
            if (!output(line)) return;
        }
        best = e;
        previous_n = n;
        previous_k = k;
        if (best <= Exact_Error * std::fabs(step)) {
            write_held();
            return;
        }
    }
    write_held();
}

}  // namespace Pitch_Functions
