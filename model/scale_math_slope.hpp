// The least-squares slope of a run of values against their positions 1, 2, ..., the fit held
// through the origin (position 0 has the value 0): the average step of a scale whose degree
// sizes are the values, with degree 0 at the unison by definition.
#pragma once

#include <span>

namespace Scale_Math {

// The slope D minimising the sum of (Y(i) - D * i)**2 for i = 1 .. Y.size(), Y(i) being
// y[i - 1]: sum (i * Y(i)) / sum (i * i). 0.0 for an empty run.
double Least_Squares_Slope(std::span<const double> y);

}  // namespace Scale_Math
