// A root of a function in a bracketing interval by a safeguarded Newton-Raphson iteration: a
// Newton step where it stays inside the bracket and shrinks fast enough, a bisection otherwise.
// The function is a callable that returns its value and its derivative at x.
//
// ARGUMENT_ERROR (Math_Exceptions) when Low is not below High; Roots::ROOT_NOT_FOUND when the
// values at the two ends have the same sign; Roots::ITERATIONS_EXCEEDED after 100 iterations;
// COMPUTE_ERROR when a value is not finite or the function raises CONSTRAINT_ERROR. Other errors
// of the function pass through.
#pragma once

#include <cmath>
#include <concepts>

#include "foundation/errors.hpp"

namespace Roots {

struct Value_And_Derivative {
    double Value;
    double Derivative;
};

// The iteration limit and the step below which the iteration has converged (2**-49).
inline constexpr int Iteration_Limit = 100;
inline constexpr double Tolerance = 1.7763568394002505e-15;

template <class F>
    requires std::invocable<F&, double>
double Find(F&& f, double low, double high) {
    if (!(low < high)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("roots", 1));
    const auto evaluate = [&f](double x) {
        Value_And_Derivative v;
        try {
            v = f(x);
        } catch (const CONSTRAINT_ERROR&) {
            throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("roots", 2));
        }
        if (!std::isfinite(v.Value) || !std::isfinite(v.Derivative))
            throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("roots", 2));
        return v;
    };
    const double fl = evaluate(low).Value, fh = evaluate(high).Value;
    if ((fl < 0.0 && fh < 0.0) || (fl > 0.0 && fh > 0.0)) throw ROOT_NOT_FOUND();
    if (fl == 0.0) return low;
    if (fh == 0.0) return high;
    double xl = low, xh = high;
    if (fl > 0.0) {
        xl = high;
        xh = low;
    }
    double rts = (low + high) / 2.0;
    double dxold = std::fabs(high - low);
    double dx = dxold;
    Value_And_Derivative v = evaluate(rts);
    for (int j = 1;; ++j) {
        if (((rts - xh) * v.Derivative - v.Value) * ((rts - xl) * v.Derivative - v.Value) >= 0.0 ||
            std::fabs(2.0 * v.Value) > std::fabs(dxold * v.Derivative)) {
            dxold = dx;
            dx = (xh - xl) / 2.0;
            rts = xl + dx;
            if (xl == rts) return rts;
        } else {
            dxold = dx;
            dx = v.Value / v.Derivative;
            const double before = rts;
            rts -= dx;
            if (before == rts) return rts;
        }
        if (std::fabs(dx) < Tolerance) return rts;
        v = evaluate(rts);
        if (v.Value < 0.0)
            xl = rts;
        else
            xh = rts;
        if (j == Iteration_Limit) throw ITERATIONS_EXCEEDED();
    }
}

}  // namespace Roots
