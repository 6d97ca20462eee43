// Generator-step approximations of a pitch and the search of the next count within a difference.
#include "analysis/generator_steps.hpp"

#include <cmath>

#include "foundation/checked.hpp"

namespace Generator_Steps {

Result Compute(double target, int32_t steps, double generator, double period) {
    const double reach = static_cast<double>(steps) * generator;
    const int32_t periods = Checked::Round((target - reach) / period);
    Result result;
    result.Approximation = static_cast<double>(periods) * period + reach;
    result.Periods = periods;
    result.Difference = result.Approximation - target;
    return result;
}

int32_t Search(double target, int32_t steps, double generator, double period, double max_diff, int direction,
               int32_t lowest, int32_t highest) {
    const int32_t step = direction < 0 ? -1 : 1;
    if (steps < lowest || steps > highest || (step < 0 ? steps == lowest : steps == highest)) return steps;
    if (max_diff == 0.0) return steps + step;
    const double limit = std::fabs(max_diff);
    // The same arithmetic as Compute, without raising for a count whose periods do not fit: such
    // a count is passed by, so a period of 0 ends the walk at the bound.
    for (int32_t n = steps + step;; n += step) {
        const double reach = static_cast<double>(n) * generator;
        const double quotient = (target - reach) / period;
        if (Checked::Fits_Integer(quotient)) {
            const double approximation = std::round(quotient) * period + reach;
            if (std::fabs(approximation - target) <= limit) return n;
        }
        if (n == (step < 0 ? lowest : highest)) return steps;
    }
}

}  // namespace Generator_Steps
