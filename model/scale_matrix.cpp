/*
 * Solves linear systems in two ways: exactly, in checked 32-bit integers, for two unknowns, and in
 * doubles through an LU factorisation for square matrices. The factorisation overwrites its matrix
 * and records the row exchanges; the substitution needs that same pair, because it replays the
 * exchanges on the right-hand side. The operations on integer matrices factor a real copy, so
 * their argument stays unchanged, and one set of factors serves every right-hand side. A
 * CONSTRAINT_ERROR raised inside the pair solver, the factorisation or the substitution leaves as
 * a numbered error.
 */
#include "model/scale_matrix.hpp"

#include <cmath>

#include "foundation/checked.hpp"
#include "foundation/errors.hpp"
#include "model/exchange.hpp"

namespace Scale_Matrix {

namespace {

std::string Point(int number) { return Raise_Point("scale_matrix", number); }
[[noreturn]] void Compute_Error(int number) { throw Math_Exceptions::COMPUTE_ERROR(Point(number)); }
[[noreturn]] void Argument_Error(int number) { throw Math_Exceptions::ARGUMENT_ERROR(Point(number)); }

template <class T>
bool Is_Square_From_1(const Indexed_Matrix<T>& a) {
    return a.First_Row() == 1 && a.First_Column() == 1 && a.Last_Row() == a.Last_Column();
}

// Q with N = Q * D exactly; COMPUTE_ERROR with the given message otherwise.
int32_t Exact_Quotient(int32_t n, int32_t d, int number) {
    if (Checked::Rem(n, d) != 0) Compute_Error(number);
    return Checked::Div(n, d);
}

bool Row_Is_Zero(const Integer_Matrix& m, int32_t i) { return m(i, 1) == 0 && m(i, 2) == 0; }

// Picks two rows, solves them for both unknowns, then checks the remaining non-zero rows against
// the result.
Integer_Pair Solve_Pair(const Integer_Matrix& m, const Integer_Vector& b) {
    using namespace Checked;
    const int32_t n = m.Last_Row();
    int32_t a = 1;
    while (Row_Is_Zero(m, a)) ++a;  // a zero matrix runs off its last row: a range error
    // The second row is the first one not parallel to row A, so that a matrix of rank 2 is
    // solved whatever rows come first; without one, the first other non-zero row.
    int32_t c = a + 1;
    while (c <= n && (Row_Is_Zero(m, c) || int64_t{m(a, 1)} * m(c, 2) == int64_t{m(c, 1)} * m(a, 2))) ++c;
    // Every other non-zero row is parallel to row A, so the determinant below will be 0.
    if (c > n) {
        c = a + 1;
        while (c <= n && Row_Is_Zero(m, c)) ++c;
    }
    if (c > n) c = a == 1 ? 2 : 1;
    const int32_t u = m(a, 1), o = m(a, 2), mc = m(c, 1), v = m(c, 2);
    // Cramer's rule: rows (2, 1) and (1, 1) with right-hand sides 5 and 3 give det = 1, X1 = 5 - 3
    // = 2 and X2 = 6 - 5 = 1.
    const int32_t det = Sub(Mul(u, v), Mul(mc, o));

    Integer_Pair x{0, 0};
    if (det != 0) {
        x.X1 = Exact_Quotient(Sub(Mul(v, b(a)), Mul(o, b(c))), det, 76);
        x.X2 = Exact_Quotient(Sub(Mul(u, b(c)), Mul(mc, b(a))), det, 76);
    } else {
        const bool first_used = u != 0 || mc != 0;
        const bool second_used = o != 0 || v != 0;
        // Parallel rows that use both unknowns fix no single pair: (1, 2) and (2, 4) with 3 and 6
        // end here, although integers such as 1, 1 fit.
        if (first_used && second_used) Compute_Error(68);
        // Row C is compared whenever it takes part (a non-zero coefficient) or the unknown is
        // non-zero, so that a zero unknown cannot hide an unmet row.
        if (first_used) {
            // Here o is 0 and row A is not a zero row, so u cannot be 0. The unused unknown keeps
            // its 0.
            x.X1 = Exact_Quotient(b(a), u, 60);
            if ((x.X1 != 0 || mc != 0) && Mul(mc, x.X1) != b(c)) Compute_Error(65);
        } else {
            x.X2 = Exact_Quotient(b(a), o, 50);
            if ((x.X2 != 0 || v != 0) && Mul(v, x.X2) != b(c)) Compute_Error(55);
        }
    }
    // The system may have more rows than unknowns; these took no part in the solution and can only
    // confirm or refuse it.
    for (int32_t i = 1; i <= n; ++i) {
        if (i == a || i == c || Row_Is_Zero(m, i)) continue;
        if (Add(Mul(m(i, 1), x.X1), Mul(m(i, 2), x.X2)) != b(i)) Compute_Error(86);
    }
    return x;
}

}  // namespace

Integer_Pair Solve_Integer_Pair(const Integer_Matrix& m, const Integer_Vector& b) {
    if (m.First_Row() != 1 || m.First_Column() != 1 || m.Last_Column() != 2 || !b.Has_Range(1, m.Last_Row()))
        Argument_Error(24);
    try {
        return Solve_Pair(m, b);
    } catch (const CONSTRAINT_ERROR&) {
        Argument_Error(92);
    }
}

// Works column by column, each entry being reduced by the factors already stored to its left and
// above it. A singular matrix may be noticed only in a later column, when A and the pivots are
// already partly overwritten.
double Lu_Decompose(Real_Matrix& a, Pivot_Vector& pivots) {
    const int32_t n = a.Last_Row();
    if (!Is_Square_From_1(a) || !pivots.Has_Range(1, n)) Argument_Error(158);
    try {
        Real_Vector scale(1, n);
        for (int32_t i = 1; i <= n; ++i) {
            double big = 0.0;
            for (int32_t j = 1; j <= n; ++j) big = std::fmax(big, std::fabs(a(i, j)));
            // A zero row would make its scale 1.0 / 0.0, and no pivot could come from it.
            if (big == 0.0) Compute_Error(169);
            scale(i) = 1.0 / big;
        }
        double parity = 1.0;
        for (int32_t j = 1; j <= n; ++j) {
            // Entries of U: row i needs the finished entries of this column in the rows above it,
            // so i must ascend.
            for (int32_t i = 1; i < j; ++i) {
                double sum = a(i, j);
                for (int32_t k = 1; k < i; ++k) sum -= a(i, k) * a(k, j);
                a(i, j) = sum;
            }
            double best = 0.0;
            int32_t pivot = j;
            for (int32_t i = j; i <= n; ++i) {
                double sum = a(i, j);
                for (int32_t k = 1; k < j; ++k) sum -= a(i, k) * a(k, j);
                a(i, j) = sum;
                // Pivots are compared relative to their row's size: in the rows (1, 1000) and (1,
                // 1) the figures are 0.001 and 1, so row 2 is taken although both entries are 1.
                const double figure = scale(i) * std::fabs(sum);
                if (figure >= best) {
                    pivot = i;
                    best = figure;
                }
            }
            // A pivot that is zero, or zero but for rounding, would fill the factors with
            // non-finite values: the matrix is singular.
            if (!(best > Tiny_Pivot)) Compute_Error(169);
            if (pivot != j) {
                // Whole rows are exchanged, including the multipliers of earlier columns, so that
                // L stays matched to the permuted rows.
                for (int32_t k = 1; k <= n; ++k) Swap_Reals(a(pivot, k), a(j, k));
                parity = -parity;
                // Row j is finished after this column, so its own scale need not be kept; only the
                // row moved down still needs one.
                scale(pivot) = scale(j);
            }
            // Stored even when no exchange took place, since the substitution reads an entry for
            // each row.
            pivots(j) = pivot;
            const double reciprocal = 1.0 / a(j, j);
            // The division waits until the pivot is on the diagonal; it turns the reduced entries
            // into the multipliers of L.
            for (int32_t i = j + 1; i <= n; ++i) a(i, j) *= reciprocal;
        }
        return parity;
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(212);
    }
}

Real_Vector Lu_Solve(const Real_Matrix& lu, const Pivot_Vector& pivots, const Real_Vector& b) {
    const int32_t n = b.Length();
    if (lu.Row_Count() != n || lu.Column_Count() != n || pivots.Length() != n) Argument_Error(236);
    try {
        Real_Vector x(1, n);
        // The right-hand side may start at another index; the copy starts at 1 and becomes the
        // solution in place.
        for (int32_t i = 1; i <= n; ++i) x(i) = b(b.First() + i - 1);
        int32_t first = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t p = pivots(pivots.First() + i - 1);
            // Exchange i is replayed just before row i is eliminated, in the order in which the
            // decomposition made it. L has a unit diagonal, so this pass needs no division.
            double sum = x(p);
            x(p) = x(i);
            if (first != 0) {
                for (int32_t k = first; k < i; ++k) sum -= lu(i, k) * x(k);
            } else if (sum != 0.0) {
                first = i;  // the leading zeros of the right-hand side need no substitution
            }
            x(i) = sum;
        }
        // Back substitution runs upwards, because row i needs the unknowns after it; the divisor
        // is the pivot of that row.
        for (int32_t i = n; i >= 1; --i) {
            double sum = x(i);
            for (int32_t k = i + 1; k <= n; ++k) sum -= lu(i, k) * x(k);
            x(i) = sum / lu(i, i);
        }
        return x;
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(261);
    }
}

Real_Vector Lu_Solve_Integer(const Real_Matrix& lu, const Pivot_Vector& pivots, const Integer_Vector& b) {
    Real_Vector real_b(b.First(), b.Last());
    for (int32_t i = b.First(); i <= b.Last(); ++i) real_b(i) = b(i);
    return Lu_Solve(lu, pivots, real_b);
}

void To_Real(const Integer_Matrix& a, Real_Matrix& r) {
    if (!a.Same_Shape(r)) Argument_Error(274);
    for (int32_t i = a.First_Row(); i <= a.Last_Row(); ++i)
        for (int32_t j = a.First_Column(); j <= a.Last_Column(); ++j) r(i, j) = a(i, j);
}

Real_Matrix Transpose(const Real_Matrix& a) {
    Real_Matrix t(a.First_Column(), a.Last_Column(), a.First_Row(), a.Last_Row());
    for (int32_t i = a.First_Row(); i <= a.Last_Row(); ++i)
        for (int32_t j = a.First_Column(); j <= a.Last_Column(); ++j) t(j, i) = a(i, j);
    return t;
}

namespace {

struct Factors {
    Real_Matrix lu;
    Pivot_Vector pivots;
    double parity = 1.0;
};

// The pivots run from 1 whatever the bounds of A; a matrix not square from 1 is refused by
// Lu_Decompose.
Factors Decomposed(const Integer_Matrix& a) {
    Factors f{Real_Matrix(a.First_Row(), a.Last_Row(), a.First_Column(), a.Last_Column()),
              Pivot_Vector(1, a.Last_Row()), 1.0};
    To_Real(a, f.lu);
    f.parity = Lu_Decompose(f.lu, f.pivots);
    return f;
}

}  // namespace

Real_Vector Solve(const Integer_Matrix& a, const Integer_Vector& b) {
    const Factors f = Decomposed(a);
    return Lu_Solve_Integer(f.lu, f.pivots, b);
}

Real_Matrix Solve_Columns(const Integer_Matrix& a, const Integer_Matrix& b) {
    const Factors f = Decomposed(a);
    const int32_t n = a.Last_Row();
    const int32_t m = b.Column_Count();
    Real_Matrix x(1, n, 1, m);
    for (int32_t k = 1; k <= m; ++k) {
        Integer_Vector column(1, b.Row_Count());
        // The columns of B are read relative to its own first row and column, while X is always
        // numbered from 1.
        for (int32_t i = 1; i <= b.Row_Count(); ++i) column(i) = b(b.First_Row() + i - 1, b.First_Column() + k - 1);
        const Real_Vector xk = Lu_Solve_Integer(f.lu, f.pivots, column);
        for (int32_t i = 1; i <= n; ++i) x(i, k) = xk(i);
    }
    return x;
}

Real_Matrix Inverse(const Integer_Matrix& a) {
    if (a.First_Row() < 1 || a.First_Column() < 1) throw CONSTRAINT_ERROR();
    Integer_Matrix identity(a.First_Row(), a.Last_Row(), a.First_Column(), a.Last_Column(), 0);
    for (int32_t i = a.First_Row(); i <= a.Last_Row(); ++i) {
        const int32_t j = a.First_Column() + (i - a.First_Row());
        // In a matrix with more rows than columns the diagonal ends early; the guard lets the
        // decomposition report the shape instead of an index failing here.
        if (j <= a.Last_Column()) identity(i, j) = 1;
    }
    return Solve_Columns(a, identity);
}

double Determinant(const Integer_Matrix& a) {
    // Declared outside the try block because the factors are needed after it.
    Factors f;
    try {
        f = Decomposed(a);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        return 0.0;  // singular
    }
    // Each exchange flips the sign: (0, 1), (1, 0) becomes the identity after one exchange, so the
    // parity -1.0 gives -1.0.
    double product = f.parity;
    for (int32_t i = 1; i <= a.Last_Row(); ++i) {
        product *= f.lu(i, i);
        // Tested after each factor, so an overflow is reported rather than returned as infinity.
        if (!std::isfinite(product)) Compute_Error(338);
    }
    return product;
}

}  // namespace Scale_Matrix
