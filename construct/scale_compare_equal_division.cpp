/*
 * Finds the smallest equal division of a scale's period by trying each n upward and stopping at
 * the first whose steps meet all the inner degrees.
 */
#include "construct/scale_compare.hpp"

#include <cmath>
#include <vector>

#include "model/scale_math.hpp"

namespace Scale_Compare {

Equal_Division Equal_Division_Of(const Scale_Bounded::Scale& s, int32_t limit) {
    const int32_t count = Scale_Bounded::Length(s);
    if (count < 1) return {};
    // The two branches meet at 10000, where 0.05 / limit is also 5.0e-6.
    const double tolerance = limit < 10000 ? 5.0e-6 : 0.05 / limit;
    const double period = Scale_Bounded::Octaves_Of(s, count);
    if (std::abs(period) < 0.02) return {};
    std::vector<double> x(static_cast<size_t>(count - 1));
    for (int32_t i = 1; i < count; ++i) x[static_cast<size_t>(i - 1)] = Scale_Bounded::Octaves_Of(s, i);
    for (int32_t n = 1; n <= limit; ++n) {
        const double step = period / n;
        bool contains = true;
        for (const double size : x) {
            const int32_t k = Scale_Math::Rounded_Quotient(size, step);
            // With period 1.0 and one degree at 0.25, n = 1 to 3 miss by more than the tolerance;
            // n = 4 gives k = 1 and fits.
            if (int64_t{k} > 2 * int64_t{n} || std::abs(k * step - size) > tolerance) {
                contains = false;
                break;
            }
        }
        if (contains) return {true, n};
    }
    return {};
}

}  // namespace Scale_Compare
