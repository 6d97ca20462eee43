// The fits of Scale_Approximations: a scale moved towards consonant intervals by least squares,
// by minimax, by pulling each interval to its nearest consonance, and by reordering its steps.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/scale_permutation.hpp"
#include "construct/scale_approximations.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/checked.hpp"
#include "foundation/linear_programming.hpp"
#include "model/scale_math.hpp"
#include "model/scale_matrix.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Approximations {

namespace {

using Scale_Bounded::Pitch_Array;
using Scale_Matrix::Real_Matrix;
using Scale_Matrix::Real_Vector;

constexpr const char* Unit = "scale_approximations";

// Point goes into the error beside Unit and tells the raising spots apart: 361 and 404 mean that
// nothing matched, 372 and 470 that a linear system could not be solved.
[[noreturn]] void No_Solution(int point) { throw LP::NO_SOLUTION(Raise_Point(Unit, point)); }

// The sizes of degrees From .. To of S, indexed by degree.
std::vector<double> Sizes(const Scale& s, int32_t from, int32_t to) {
    // One slot more than To, so that a degree's number is its index. With From = 1, slot 0 keeps
    // 0.0 and stands for no degree that was read.
    std::vector<double> x(static_cast<size_t>(to) + 1, 0.0);
    for (int32_t i = from; i <= to; ++i) x[static_cast<size_t>(i)] = Scale_Bounded::Octaves_Of(s, i);
    return x;
}

// Solves A y = r by LU decomposition; a singular system is NO_SOLUTION.
Real_Vector Solve(Real_Matrix& a, const Real_Vector& r, int point) {
    try {
        Scale_Matrix::Pivot_Vector pivots(1, a.Last_Row());
        // The decomposition works on the caller's matrix and Lu_Solve then reads the factors from
        // it, so A no longer holds the normal equations afterwards.
        Scale_Matrix::Lu_Decompose(a, pivots);
        return Scale_Matrix::Lu_Solve(a, pivots, r);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        No_Solution(point);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        No_Solution(point);
    }
}

// The end of every fit: the degrees 1 .. n that moved take their new positions Y, then
// near-duplicates go and pitches equal to a consonance (or a product or quotient of two) become
// exact.
void Finish(Scale& s, const Scale& c, const Real_Vector& y, int32_t n) {
    // All positions are set before duplicates are removed: Y is indexed by the old degree numbers,
    // which would no longer fit once a degree had gone. Only 1 .. n are read, so Fit_Minimax can
    // pass its solution with the deviation in one further entry.
    for (int32_t i = 1; i <= n; ++i) {
        const Pitch p = Pitches::From_Octaves(y(i));
        // A pitch that has not really moved is left as it is, so an exact ratio is not replaced by
        // a float of the same size.
        if (!Pitches::Equal(p, Scale_Bounded::Pitch_Of(s, i))) Scale_Bounded::Set_Pitch(s, i, p);
    }
    Scale_Utilities::Remove_Duplicates(s, 1.0e-10);
    Scale_Manipulations::Assume_Ratios(s, c, true);
}

void Check_Consonances(const Scale& c, int point) {
    if (Scale_Bounded::Length(c) == 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, point));
}

}  // namespace

// Builds the normal equations directly: a match of degree i with size k adds the term (y(i) -
// k)**2, a match of the pair p < q the term (y(q) - y(p) - k)**2, and setting the derivatives to
// zero gives the entries of A and R. The period is not among the unknowns, hence n = Length - 1.
// Once Normalize has run, S changes only in Finish, so a failed fit leaves it normalised but not
// moved.
void Fit_Least_Squares(Scale& s, const Scale& c, double t) {
    Check_Consonances(c, 330);
    Scale_Bounded::Normalize(s);
    const int32_t n = Scale_Bounded::Length(s) - 1;
    if (n < 1) return;
    const int32_t m = Scale_Bounded::Length(c);
    const std::vector<double> x = Sizes(s, 1, n), k = Sizes(c, 1, m);

    Real_Matrix a(1, n, 1, n, 0.0);
    Real_Vector r(1, n, 0.0);
    std::vector<bool> involved(static_cast<size_t>(n) + 1, false);
    bool any = false;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= m; ++j) {
            if (std::fabs(x[static_cast<size_t>(i)] - k[static_cast<size_t>(j)]) > t) continue;
            // A degree within T of two consonances is drawn to their mean: sizes 0.32 and 0.34
            // give 2 y = 0.66, so y = 0.33.
            a(i, i) += 1.0;
            r(i) += k[static_cast<size_t>(j)];
            involved[static_cast<size_t>(i)] = any = true;
        }
    }
    for (int32_t p = 1; p < n; ++p) {
        for (int32_t q = p + 1; q <= n; ++q) {
            const double d = x[static_cast<size_t>(q)] - x[static_cast<size_t>(p)];
            int32_t h = 0;
            for (int32_t j = 1; j <= m; ++j) {
                if (std::fabs(d - k[static_cast<size_t>(j)]) > t) continue;
                // The derivative has opposite signs for the two ends: the lower degree is pushed
                // down by the wanted size, the upper one up.
                r(p) -= k[static_cast<size_t>(j)];
                r(q) += k[static_cast<size_t>(j)];
                ++h;
            }
            if (h == 0) continue;
            involved[static_cast<size_t>(p)] = involved[static_cast<size_t>(q)] = any = true;
            // All h matches of the pair share the same coefficients, so these are added once with
            // weight h; only the right side depends on the consonance sizes.
            a(p, p) += h;
            a(q, q) += h;
            a(p, q) -= h;
            a(q, p) -= h;
        }
    }
    if (!any) No_Solution(361);
    // A degree that matches nothing stays where it is.
    for (int32_t i = 1; i <= n; ++i) {
        if (involved[static_cast<size_t>(i)]) continue;
        // Such a row is still all zeros and would make the system singular. The equation y(i) =
        // x(i) takes its place, and no other row refers to y(i), since every pair that couples two
        // degrees marks both as involved.
        for (int32_t j = 1; j <= n; ++j) a(i, j) = 0.0;
        a(i, i) = 1.0;
        r(i) = x[static_cast<size_t>(i)];
    }
    Finish(s, c, Solve(a, r, 372), n);
}

void Fit_Minimax(Scale& s, const Scale& c, double t) {
    Check_Consonances(c, 380);
    Scale_Bounded::Normalize(s);
    const int32_t count = Scale_Bounded::Length(s);
    const int32_t n = count - 1;
    if (n < 1) return;
    const int32_t m = Scale_Bounded::Length(c);
    const std::vector<double> x = Sizes(s, 1, n), k = Sizes(c, 1, m);
    const auto unison = [&](int32_t i, int32_t j) {
        return std::fabs(x[static_cast<size_t>(i)] - k[static_cast<size_t>(j)]) <= t;
    };
    const auto pair = [&](int32_t p, int32_t q, int32_t j) {
        return std::fabs(x[static_cast<size_t>(q)] - x[static_cast<size_t>(p)] - k[static_cast<size_t>(j)]) <= t;
    };

    // Count the matches first: the program's size is known before anything is allocated.
    int64_t matches = 0;
    std::vector<bool> involved(static_cast<size_t>(n) + 1, false);
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= m; ++j) {
            if (!unison(i, j)) continue;
            ++matches;
            involved[static_cast<size_t>(i)] = true;
        }
    }
    for (int32_t p = 1; p < n; ++p) {
        for (int32_t q = p + 1; q <= n; ++q) {
            for (int32_t j = 1; j <= m; ++j) {
                if (!pair(p, q, j)) continue;
                ++matches;
                involved[static_cast<size_t>(p)] = involved[static_cast<size_t>(q)] = true;
            }
        }
    }
    if (matches == 0) No_Solution(404);
    // Two inequalities for each match, plus one equation for each degree left out of all matches.
    int64_t rows = 2 * matches;
    for (int32_t i = 1; i <= n; ++i) rows += involved[static_cast<size_t>(i)] ? 0 : 1;
    // The product is formed in 64 bits. Passing this test also makes the later narrowing of rows
    // to 32 bits lossless: count is at least 2, so at most 5,000,000 rows remain.
    if (rows * count > Minimax_Entry_Limit) {
        throw Scale_Utilities::ARGUMENT_ERROR("Minimax fit too large: " + std::to_string(rows) + " rows of " +
                                              std::to_string(count) + " columns exceed " +
                                              std::to_string(Minimax_Entry_Limit) + " coefficients");
    }

    // Columns 1 .. n: the new positions; column Count: the largest deviation, minimised.
    const int32_t last_row = static_cast<int32_t>(rows);
    LP::Matrix a(1, last_row, 1, count, 0.0);
    LP::Relation_Vector relation(1, last_row, LP::Relation::Equal);
    LP::Vector b(1, last_row, 0.0), objective(1, count, 0.0);
    // The solver maximises, so the deviation enters with -1 to be made as small as possible; the
    // positions themselves carry no weight.
    objective(count) = -1.0;
    int32_t row = 0;
    // Writes y(q) - y(p) - z <= target and y(q) - y(p) + z >= target, which together bound the
    // absolute deviation by z. P = 0 stands for 1/1, whose position is fixed at 0 and has no
    // column.
    const auto deviation_rows = [&](int32_t p, int32_t q, double target) {
        for (const LP::Relation rel : {LP::Relation::Less, LP::Relation::Greater}) {
            ++row;
            if (p != 0) a(row, p) = -1.0;
            a(row, q) = 1.0;
            a(row, count) = rel == LP::Relation::Less ? -1.0 : 1.0;
            relation(row) = rel;
            b(row) = target;
        }
    };
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= m; ++j) {
            if (unison(i, j)) deviation_rows(0, i, k[static_cast<size_t>(j)]);
        }
    }
    for (int32_t p = 1; p < n; ++p) {
        for (int32_t q = p + 1; q <= n; ++q) {
            for (int32_t j = 1; j <= m; ++j) {
                if (pair(p, q, j)) deviation_rows(p, q, k[static_cast<size_t>(j)]);
            }
        }
    }
    for (int32_t i = 1; i <= n; ++i) {
        if (involved[static_cast<size_t>(i)]) continue;
        ++row;
        // Holds the unmatched degree at its present size; without this row nothing would bind its
        // column and the solver could put it anywhere.
        a(row, i) = 1.0;
        relation(row) = LP::Relation::Equal;
        b(row) = x[static_cast<size_t>(i)];
    }
    LP::Vector solution(1, count, 0.0);
    LP::Solve_Once(objective, a, relation, b, solution);
    Finish(s, c, solution, n);
}

// Works on the scale as a cycle: intervals may run past the period, and their upper end is then
// folded back to a degree of the first period. Counts is filled while the equations are built, so
// it has already been changed when the system turns out singular.
void Fit_Nearest_Intervals(Scale& s, const Scale& c, double t, Indexed_Vector<int32_t>& counts) {
    Scale_Bounded::Normalize(s);
    const int32_t count = Scale_Bounded::Length(s);
    const int32_t n = count - 1;
    if (n < 1) return;
    const int32_t m = Scale_Bounded::Length(c);
    Real_Matrix a(1, n, 1, n, 0.0);
    Real_Vector r(1, n, 0.0);
    std::vector<double> x;
    try {
        // The highest upper end is q = n + n = 2 * count - 2, so the sizes run on into the second
        // period.
        x = Sizes(s, 0, 2 * count - 2);
        const Pitch period = Scale_Bounded::Period(s);
        const double p_size = Pitches::Log2_Of(period);
        std::vector<double> k;
        // The consonances are reduced by the scale's own period, because the intervals compared
        // with them span fewer than count steps. K counts from 0, the degrees of C and Counts from
        // 1.
        for (int32_t j = 1; j <= m; ++j) k.push_back(Pitches::Log2_Of(Pitches::Reduce(Scale_Bounded::Pitch_Of(c, j), period)));
        for (int32_t p = 0; p <= n; ++p) {
            for (int32_t q = p + 1; q <= p + n; ++q) {
                const double d = x[static_cast<size_t>(q)] - x[static_cast<size_t>(p)];
                if (m == 0) continue;  // every distance is 1.0e10: nothing to pull
                const int32_t j = Scale_Math::Nearest_Index(k, d);
                const double target_size = k[static_cast<size_t>(j)];
                // Written as a negated comparison so that a distance that is not a number is
                // skipped as well.
                if (!(std::fabs(d - target_size) < t + 1.0e-6)) continue;
                counts(j + 1) = Checked::Add(counts(j + 1), 1);
                // The upper end lies at most one period up, so y(q) = y(e) + p_size and the period
                // moves to the target's side. With an octave period and count = 4, the interval
                // from degree 2 to q = 4 with consonance 0.415 has e = 0 and target -0.585, which
                // asks for y(2) = 0.585.
                const int32_t e = q % count;
                const double target = q >= count ? target_size - p_size : target_size;
                // Degree 0 is 1/1 and stays fixed, so it has neither row nor column; an interval
                // that touches it binds its other end alone. P and e never coincide, as q stays
                // below p + count.
                if (p != 0) {
                    a(p, p) += 1.0;
                    r(p) -= target;
                }
                if (e != 0) {
                    a(e, e) += 1.0;
                    r(e) += target;
                }
                if (p != 0 && e != 0) {
                    a(p, e) -= 1.0;
                    a(e, p) -= 1.0;
                }
            }
        }
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 455));
    } catch (const Scale_Bounded::OVERFLOW&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 455));
    }
    for (int32_t i = 1; i <= n; ++i) {
        bool zero = true;
        // Each pull adds 1 to the diagonal of the degrees it touches and nothing lowers a
        // diagonal, so an all-zero row means exactly a degree that no interval pulled. It is held
        // at its present size to keep the system solvable.
        for (int32_t j = 1; j <= n && zero; ++j) zero = a(i, j) == 0.0;
        if (!zero) continue;
        a(i, i) = 1.0;
        r(i) = x[static_cast<size_t>(i)];
    }
    Finish(s, c, Solve(a, r, 470), n);
}

// The score goes through the intervals from every degree around the cycle, so turning the order of
// steps round the period does not change it. One step can therefore stay fixed without losing any
// distinct result: 12 steps need at most 11! = 39,916,800 orders instead of 12! = 479,001,600. S
// is written only at the end, so a stop during the search leaves it unchanged.
void Best_Interval_Permutation(Scale& s, const Scale& c, double t) {
    const int32_t count = Scale_Bounded::Length(s);
    if (count < 3) return;
    Check_Consonances(c, 480);
    const int32_t m = Scale_Bounded::Length(c);
    std::vector<double> k;
    for (int32_t j = 1; j <= m; ++j) k.push_back(Scale_Bounded::Octaves_Of(c, j));

    Pitch_Array steps = Scale_Utilities::Step_Intervals(s, -1);
    // Sorting brings the smallest step to the front and also gives the permutation walk its
    // starting order.
    Scale_Bounded::Sort_Pitches(steps);
    // Step 1, the smallest, stays first; the others go through their orders.
    Pitch_Array rest(1, count - 1);
    for (int32_t i = 2; i <= count; ++i) rest(i - 1) = steps(i);
    Pitch_Array best = rest;
    int64_t best_matches = 0;
    double best_sum = 2.5711008708143833e61;
    std::vector<double> size(static_cast<size_t>(count), 0.0);
    size[0] = Pitches::Log2_Of(steps(1));
    for (;;) {
        Control_C::Check_Break_Sometimes();
        for (int32_t i = 1; i < count; ++i) size[static_cast<size_t>(i)] = Pitches::Log2_Of(rest(i));
        int64_t matches = 0;
        double sum = 0.0;
        for (int32_t i = 0; i < count; ++i) {
            double v = 0.0;
            for (int32_t span = 1; span < count; ++span) {
                // V grows by one step for each span and wraps past the last step: with count = 7,
                // i = 5 and span = 3 the step added is size[0]. The full period, span = count, is
                // left out because it is the same in every order.
                v += size[static_cast<size_t>((i + span - 1) % count)];
                const double deviation = k[static_cast<size_t>(Scale_Math::Nearest_Index(k, v))] - v;
                if (std::fabs(deviation) > t) continue;
                ++matches;
                sum += deviation * deviation;
            }
        }
        // The number of matches goes first and the sum only breaks ties, so 30 matches with some
        // deviation beat 29 exact ones. Both comparisons are strict, which keeps the earliest of
        // equal orders.
        if (matches > best_matches || (matches == best_matches && sum < best_sum)) {
            best = rest;
            best_matches = matches;
            best_sum = sum;
            // Only an order whose every interval matches without deviation cannot be bettered (one
            // that matches nothing, or fewer, has no deviation either).
            if (sum == 0.0 && matches == int64_t{count} * (count - 1)) break;
        }
        try {
            Scale_Permutation::Next_Permutation(rest);
        } catch (const Scale_Permutation::NO_MORE_PERMUTATIONS&) {
            break;
        }
    }
    // The degrees are the running products of the steps: the first is the smallest step, and the
    // last is the product of them all, the period.
    Scale result(s.Max());
    Pitch degree = steps(1);
    Scale_Bounded::Append(result, degree);
    for (int32_t i = 1; i < count; ++i) {
        degree = Pitches::Multiply(degree, best(i));
        Scale_Bounded::Append(result, degree);
    }
    Scale_Bounded::Copy(result, s);
}

}  // namespace Scale_Approximations
