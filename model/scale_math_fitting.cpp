/*
 * Finds the step sizes that best reproduce given targets, by closed least-squares formulas, by
 * linear programs, or by trying a finite list of candidate steps. The fits that take a period
 * first move their targets through Period_Reduced and measure errors against the moved values. In
 * the linear programs an entry becomes two rows that hold its weighted error between -E and E, and
 * Solve_Once then minimises E. Error figures come from a separate pass once the steps are known.
 * Nothing is kept between calls.
 */
#include "model/scale_math_fitting.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/errors.hpp"
#include "foundation/linear_programming.hpp"
#include "model/scale_math.hpp"
#include "model/scale_matrix.hpp"

namespace Scale_Math {

namespace {

[[noreturn]] void Argument_Error(int number) {
    throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_math", number));
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Every array of a fit must hold an element for each target.
bool Long_Enough(size_t count, std::initializer_list<size_t> sizes) {
    for (size_t size : sizes)
        if (size < count) return false;
    return true;
}

// The targets moved by whole periods to where their step counts put them (see the header).
std::vector<double> Period_Reduced(double period, std::span<const double> targets, std::span<const int32_t> steps) {
    std::vector<double> g(targets.size());
    // With period 1.0 and a first target of 0.585, an entry of 2 steps and target 0.17 gets
    // floor(1.17) = 1 period and becomes 1.17, near 2 * 0.585. An entry without steps goes to the
    // period multiple nearest zero instead, so 0.98 becomes -0.02.
    for (size_t i = 0; i < targets.size(); ++i) {
        const double t = targets[i];
        g[i] = steps[i] != 0 ? t + period * std::floor(steps[i] * targets[0] / period)
                             : t - period * std::round(t / period);
    }
    return g;
}

// The largest of the magnitudes passed to Add, not-a-number values passed over; NaN when none was
// a number.
class Largest_Magnitude {
public:
    void Add(double e) {
        // Comparing with NaN is false, so the isnan test on largest_ is what lets the first number
        // in.
        if (!std::isnan(e) && (std::isnan(largest_) || std::fabs(e) > largest_)) largest_ = std::fabs(e);
    }
    double Value() const { return largest_; }

private:
    double largest_ = NaN;
};

}  // namespace

Least_Squares_Result Least_Squares_Fit(double period, std::span<const double> targets,
                                       std::span<const int32_t> steps, std::span<const double> weights) {
    if (targets.empty() || !Long_Enough(targets.size(), {steps.size(), weights.size()})) Argument_Error(1103);
    try {
        const std::vector<double> g = Period_Reduced(period, targets, steps);
        double numerator = 0.0, denominator = 0.0;
        for (size_t i = 0; i < g.size(); ++i) {
            // Setting the derivative of the weighted squared error to zero gives step = sum(w2 * d
            // * g) / sum(w2 * d * d). With weights 1, steps 1 and 2 and moved targets 0.58 and
            // 1.17 that is 2.92 / 5 = 0.584, leaving errors of -0.004 and 0.002.
            const double w2 = weights[i] * weights[i];
            numerator += w2 * steps[i] * g[i];
            denominator += w2 * static_cast<double>(steps[i]) * steps[i];
        }
        // Past this test at least one entry has a nonzero weight, so counted cannot be zero in the
        // divisions below.
        if (denominator == 0.0) Argument_Error(1084);
        Least_Squares_Result result{numerator / denominator, 0.0, 0.0, 0.0};
        double squares = 0.0, weighted_squares = 0.0;
        int32_t counted = 0;
        for (size_t i = 0; i < g.size(); ++i) {
            if (weights[i] == 0.0) continue;
            const double e = g[i] - result.Step * steps[i];
            squares += e * e;
            weighted_squares += (weights[i] * e) * (weights[i] * e);
            if (std::fabs(e) > std::fabs(result.Largest_Error)) result.Largest_Error = e;
            counted = Checked::Add(counted, 1);
        }
        result.RMS_Error = Sqrt(squares / counted);
        result.Weighted_RMS_Error = Sqrt(weighted_squares / counted);
        return result;
    } catch (const CONSTRAINT_ERROR&) {
        Argument_Error(1103);
    }
}

Minimax_Step_Result Minimax_Step_Fit(double period, std::span<const double> targets,
                                     std::span<const int32_t> steps, std::span<const double> weights) {
    if (targets.empty() || !Long_Enough(targets.size(), {steps.size(), weights.size()})) throw CONSTRAINT_ERROR();
    using namespace Linear_Programming;
    const std::vector<double> g = Period_Reduced(period, targets, steps);
    const int32_t n = static_cast<int32_t>(g.size());
    const int32_t rows = Checked::Mul(2, n);
    // Variables: the step s and the error bound E; maximising -E minimises E.
    const Vector c(1, {0.0, -1.0});
    Matrix a(1, rows, 1, 2, 0.0);
    Relation_Vector r(1, rows, Relation::Equal);
    Vector b(1, rows, 0.0);
    for (int32_t i = 1; i <= n; ++i) {
        const double w = weights[i - 1];
        if (w == 0.0) continue;  // both rows 0 = 0
        const double wd = w * steps[i - 1];
        // The two rows read w*d*s - E <= w*g and w*d*s + E >= w*g, which together say |w * (d*s -
        // g)| <= E. Entry i owns rows 2i - 1 and 2i.
        a(2 * i - 1, 1) = a(2 * i, 1) = wd;
        a(2 * i - 1, 2) = -1.0;
        a(2 * i, 2) = 1.0;
        r(2 * i - 1) = Relation::Less;
        r(2 * i) = Relation::Greater;
        b(2 * i - 1) = b(2 * i) = w * g[i - 1];
    }
    Vector x(1, 2);
    double objective;
    try {
        objective = Solve_Once(c, a, r, b, x);
    } catch (const LP::NO_SOLUTION&) {
        Argument_Error(1162);
    } catch (const LP::UNBOUNDED_SIMPLEX&) {
        Argument_Error(1162);
    }
    double squares = 0.0;
    int32_t counted = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (weights[i] == 0.0) continue;
        // The program bounds weighted errors, but this figure is built from the plain ones, with
        // the weight only deciding whether an entry counts.
        const double e = g[i] - x(1) * steps[i];
        squares += e * e;
        ++counted;
    }
    return {x(1), Sqrt(squares / counted), objective};
}

Fit_Search_Result Fit_Search(std::span<const double> targets, std::span<const int32_t> steps) {
    if (targets.empty() || steps.size() < targets.size()) Argument_Error(1216);
    const size_t n = targets.size();
    auto largest_error = [&](double candidate) {
        Largest_Magnitude largest;
        for (size_t k = 0; k < n; ++k) largest.Add(candidate * steps[k] - targets[k]);
        return largest.Value();
    };
    // This start value is returned unchanged when no candidate has an error below 1.0e16.
    Fit_Search_Result best{0.0, 1.0e16};
    auto consider = [&](double candidate) {
        const double error = largest_error(candidate);
        // The comparison is strict, so of equally good candidates the one tried first stays.
        if (error < best.Largest_Error) best = {candidate, error};  // a NaN error never wins
    };
    // The step that makes the first entry exact, then for each pair of entries the step at which
    // their errors are opposite or equal, whichever fits the first of the pair better.
    consider(targets[0] / steps[0]);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const double ti = targets[i], tj = targets[j];
            // As doubles the step counts can be added without integer overflow, and a zero divisor
            // yields an infinity or NaN. For targets 0.58 and 1.17 with steps 1 and 2, s_plus =
            // 1.75 / 3 = 0.5833 gives opposite errors of 0.0033, while s_minus = 0.59 gives equal
            // errors of 0.01, so s_plus is considered.
            const double di = steps[i], dj = steps[j];
            const double s_plus = (tj + ti) / (di + dj);
            const double s_minus = (tj - ti) / (dj - di);
            // When both entries have the same step count s_minus is not finite, the comparison is
            // false and s_plus is taken.
            consider(std::fabs(di * s_plus - ti) > std::fabs(di * s_minus - ti) ? s_minus : s_plus);
        }
    }
    return best;
}

Minimax_Fit_Result Minimax_Fit(std::span<const double> targets, std::span<const int32_t> d1,
                               std::span<const int32_t> d2, std::span<const double> weights) {
    const size_t count = targets.size();
    if (!Long_Enough(count, {d1.size(), d2.size(), weights.size()})) throw CONSTRAINT_ERROR();
    using namespace Linear_Programming;
    const int32_t n = static_cast<int32_t>(count);
    const int32_t rows = Checked::Mul(2, n);
    // Variables x1, x2 and the error bound E.
    const Vector c(1, {0.0, 0.0, -1.0});
    Matrix a(1, rows, 1, 3, 0.0);
    Relation_Vector r(1, rows, Relation::Equal);
    Vector b(1, rows, 0.0);
    auto w = [&](int32_t i) { return weights[i - 1]; };
    auto wd1 = [&](int32_t i) { return w(i) * d1[i - 1]; };
    auto wd2 = [&](int32_t i) { return w(i) * d2[i - 1]; };
    auto wt = [&](int32_t i) { return w(i) * targets[i - 1]; };
    // Entry i fills rows 2i - 3 and 2i - 2, so the last two rows stay 0 = 0 in the first solve and
    // are free for the balancing further down. With n = 3 the entries use rows 1 to 4, and 5 and 6
    // are spare.
    for (int32_t i = 2; i <= n; ++i) {
        a(2 * i - 3, 1) = a(2 * i - 2, 1) = wd1(i);
        a(2 * i - 3, 2) = a(2 * i - 2, 2) = wd2(i);
        a(2 * i - 3, 3) = -1.0;
        a(2 * i - 2, 3) = 1.0;
        r(2 * i - 3) = Relation::Less;
        r(2 * i - 2) = Relation::Greater;
        b(2 * i - 3) = b(2 * i - 2) = wt(i);
    }
    // The first two entries after the first that count steps of the first size.
    std::vector<int32_t> counting;
    // All such entries are gathered because their number decides what follows: a single one is met
    // exactly, two are balanced against each other, and otherwise the first solution is returned
    // as it is.
    for (int32_t i = 2; i <= n; ++i)
        if (d1[i - 1] != 0) counting.push_back(i);
    if (counting.size() == 1) {
        const int32_t g = counting[0];  // met exactly
        // The first step occurs in no other entry's rows, so it can absorb whatever the second
        // leaves over here. Dropping E from both rows and making them equalities demands a zero
        // error.
        r(2 * g - 3) = r(2 * g - 2) = Relation::Equal;
        a(2 * g - 3, 3) = a(2 * g - 2, 3) = 0.0;
    }

    Vector x(1, 3);
    Minimax_Fit_Result result;
    try {
        result.Objective = Solve_Once(c, a, r, b, x);
    } catch (const LP::NO_SOLUTION&) {
        Argument_Error(1311);
    } catch (const LP::UNBOUNDED_SIMPLEX&) {
        Argument_Error(1311);
    }
    result.First = x(1);
    result.Second = x(2);
    if (counting.size() != 2) return result;

    // Of the equally good solutions take one that balances the errors of g and h: first with
    // their weighted errors cancelling, else equal.
    const int32_t g = counting[0], h = counting[1];
    const double f = result.Objective;
    a(rows, 3) = 1.0;
    b(rows) = f;
    r(rows) = f > 0.0 ? Relation::Less : Relation::Greater;
    for (const double sign : {1.0, -1.0}) {
        // The row states error(g) + sign * error(h) = 0 in weighted errors, with the targets moved
        // to the right-hand side. It is overwritten for the second sign.
        a(rows - 1, 1) = wd1(g) + sign * wd1(h);
        a(rows - 1, 2) = wd2(g) + sign * wd2(h);
        r(rows - 1) = Relation::Equal;
        b(rows - 1) = wt(g) + sign * wt(h);
        try {
            Vector balanced(1, 3);
            // An extra condition cannot improve the optimum, so an objective within 1.0e-11 of f
            // shows that the balanced steps are as good as the first ones. If neither sign passes,
            // or the solver throws for both, the first solution stands.
            if (std::fabs(Solve_Once(c, a, r, b, balanced) - f) < 1.0e-11) {
                result.First = balanced(1);
                result.Second = balanced(2);
                break;
            }
        } catch (const LP::NO_SOLUTION&) {
        } catch (const LP::UNBOUNDED_SIMPLEX&) {
        }
    }
    return result;
}

Least_Squares_Two_Result Least_Squares_Fit_Two(std::span<const double> targets, std::span<const int32_t> d1,
                                               std::span<const int32_t> d2, std::span<const double> weights) {
    const size_t count = targets.size();
    if (!Long_Enough(count, {d1.size(), d2.size(), weights.size()})) Argument_Error(1362);
    Scale_Matrix::Real_Matrix normal(1, 2, 1, 2, 0.0);
    Scale_Matrix::Real_Vector right(1, 2, 0.0);
    for (size_t i = 0; i < count; ++i) {
        const double w2 = weights[i] * weights[i];
        // These sums form the normal equations of the two unknown steps. The matrix is symmetric,
        // so just the upper triangle is summed and the remaining element is copied after the loop.
        normal(1, 1) += w2 * d1[i] * d1[i];
        normal(1, 2) += w2 * d1[i] * d2[i];
        normal(2, 2) += w2 * d2[i] * d2[i];
        right(1) += w2 * d1[i] * targets[i];
        right(2) += w2 * d2[i] * targets[i];
    }
    normal(2, 1) = normal(1, 2);
    Scale_Matrix::Real_Vector x;
    try {
        Scale_Matrix::Pivot_Vector pivots(1, 2);
        // The solve works with the matrix and pivots that the decomposition was given, so it has
        // to come second.
        Scale_Matrix::Lu_Decompose(normal, pivots);
        x = Scale_Matrix::Lu_Solve(normal, pivots, right);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Argument_Error(1362);
    } catch (const CONSTRAINT_ERROR&) {
        Argument_Error(1362);
    }
    Least_Squares_Two_Result result{x(1), x(2), 0.0, 0.0};
    Largest_Magnitude largest;
    double weighted_squares = 0.0;
    int32_t counted = 0;
    for (size_t i = 0; i < count; ++i) {
        if (weights[i] == 0.0) continue;
        const double e = std::fabs(d1[i] * result.First + d2[i] * result.Second - targets[i]);
        largest.Add(e);
        weighted_squares += (weights[i] * e) * (weights[i] * e);
        ++counted;
    }
    // When no weighted entry produced a numeric error, the result reports 0.0 instead of the NaN
    // that marks an empty maximum.
    result.Largest_Error = std::isnan(largest.Value()) ? 0.0 : largest.Value();
    result.Weighted_RMS_Error = Sqrt(weighted_squares / counted);
    return result;
}

Equal_Step_Result Equal_Step_Fit(const Indexed_Vector<double>& values) {
    double moments = 0.0, squares = 0.0;
    try {
        for (int32_t k = values.First(); k <= values.Last(); ++k) {
            moments += k * values(k);
            // The product is checked in 32 bits: 46340 squared is 2147395600 and fits, 46341
            // squared does not.
            squares += Checked::Mul(k, k);
        }
    } catch (const CONSTRAINT_ERROR&) {
        Argument_Error(1381);
    }
    // Sizes 0.09 and 0.17 at degrees 1 and 2 give (0.09 + 0.34) / (1 + 4) = 0.086. An empty range,
    // or one holding degree 0 alone, divides 0 by 0 and gives NaN.
    const double step = moments / squares;
    double residuals = 0.0;
    for (int32_t k = values.First(); k <= values.Last(); ++k) {
        const double e = values(k) - k * step;
        residuals += e * e;
    }
    return {step, Sqrt(residuals / values.Length())};
}

}  // namespace Scale_Math
