/*
 * One pass gathers both sums, weighting later positions more; the values 2, 4 give (2 + 8) / (1 +
 * 4) = 2.0.
 */
#include "model/scale_math_slope.hpp"

#include <cstddef>

namespace Scale_Math {

double Least_Squares_Slope(std::span<const double> y) {
    double products = 0.0;
    double squares = 0.0;
    for (std::size_t k = 0; k < y.size(); ++k) {
        const double i = static_cast<double>(k + 1);
        products += i * y[k];
        squares += i * i;
    }
    return squares > 0.0 ? products / squares : 0.0;
}

}  // namespace Scale_Math
