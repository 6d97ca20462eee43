/*
 * Approximates a size by generators and periods, and derives scale sizes from a continued
 * fraction. Search lets Nearest pick the period count for each generator count and hands the
 * combinations that pass to the caller's callback, which ends the walk by returning false.
 * Well_Formed_Sizes forwards numerators from Scale_Math in the same way. No state is kept between
 * calls.
 */
#include "analysis/generator_chains.hpp"

#include <cmath>
#include <cstdlib>

#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "model/scale_math_fractions.hpp"

namespace Generator_Chains {

namespace {

// The integer nearest to X, halves away from zero; COMPUTE_ERROR outside the 32-bit range.
int32_t Nearest(double x) {
    const double r = std::round(x);
    // The negated test also catches a NaN, for which both comparisons are false.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("generator_chains", 60));
    return static_cast<int32_t>(r);
}

}  // namespace

void Search(double given, double generator, double period, double tolerance,
            const std::function<bool(const Combination& c)>& action) {
    double best_up = 1.0e9, best_down = 1.0e9;
    // A positive k becomes -k, any other becomes 1 - k: 0, 1, -1, 2. After -9999 comes 10000,
    // which ends the loop.
    for (int32_t k = 0; k <= Max_Generators; k = k > 0 ? -k : 1 - k) {
        Control_C::Check_Break();
        const int32_t m = Nearest((given - k * generator) / period);
        const double size = k * generator + m * period;
        const double error = size - given;
        const double d = std::fabs(error);
        bool good;
        if (tolerance != 0.0)
            good = d < tolerance;
        else
            good = k != 0 && d < std::fabs(generator) && d < (k > 0 ? best_up : best_down);
        if (!good) continue;
        // k = 0 updates neither side, so an exact hit without generators does not end the search.
        if (k > 0) best_up = d;
        if (k < 0) best_down = d;
        if (!action({k, m, size, error})) return;
        if (best_up <= Exact_Error || best_down <= Exact_Error) return;
    }
}

double Adjusted_Generator(const Combination& c, double generator) { return generator - c.Error / c.Generators; }

void Well_Formed_Sizes(double r, const std::function<bool(int32_t size)>& action) {
    const long double fraction = r;
    // Either branch gives x from 1 to 2: 0.625 gives 1.6, 0.25 gives 1.333.
    const long double x = fraction >= 0.5L ? 1.0L / fraction : 1.0L / (1.0L - fraction);
    try {
        Scale_Math::Walk_Chain_Fractions(x, true, [&](const Scale_Math::Chain_Fraction& f) { return action(f.Numerator); });
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("generator_chains", 110));
    }
}

}  // namespace Generator_Chains
