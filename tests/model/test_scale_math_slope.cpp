// The least-squares slope held through the origin.
#include <gtest/gtest.h>

#include <vector>

#include "model/scale_math_slope.hpp"

TEST(LeastSquaresSlope, FitsTheLineThroughTheOrigin) {
    struct Case {
        std::vector<double> y;
        double slope;
    };
    const std::vector<Case> cases = {
        {{}, 0.0},
        {{0.5}, 0.5},
        {{1.0, 2.0, 3.0}, 1.0},  // on the line
        // sum i*y = 1 + 2*1 + 3*4 = 15 over sum i*i = 14: not the free line's slope 1.5
        {{1.0, 1.0, 4.0}, 15.0 / 14.0},
        {{-1.0, -2.0}, -1.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Scale_Math::Least_Squares_Slope(c.y), c.slope);
}
