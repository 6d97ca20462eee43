// The program's linear algebra: the exact integer solution of an n x 2 system (the place of a
// pitch in the lattice of two generators), Crout's LU decomposition with implicit scaling and
// partial pivoting with its forward and back substitution, and what is built on them (conversion
// of an integer matrix to reals, transpose, solutions for integer right-hand sides, inverse and
// determinant of an integer matrix).
//
// Matrices and vectors are indexed from 1 unless an operation says otherwise; a wrong shape is
// found before any entry changes. Errors are Math_Exceptions errors with the message
// "scale_matrix:N". A matrix is singular for the decomposition when a row is zero or when a
// pivot is negligible against its row (Tiny_Pivot); both are COMPUTE_ERROR "scale_matrix:169".
#pragma once

#include <cstdint>

#include "foundation/indexed_array.hpp"

namespace Scale_Matrix {

using Integer_Matrix = Indexed_Matrix<int32_t>;
using Real_Matrix = Indexed_Matrix<double>;
using Integer_Vector = Indexed_Vector<int32_t>;
using Real_Vector = Indexed_Vector<double>;
// Entry j: the row exchanged with row j at column j of the decomposition.
using Pivot_Vector = Indexed_Vector<int32_t>;

// A pivot whose size, relative to the largest entry of its row before the decomposition, is at
// most this is taken for zero.
inline constexpr double Tiny_Pivot = 1.0e-12;

struct Integer_Pair {
    int32_t X1;
    int32_t X2;
};

// Integers X1, X2 with M (i, 1) * X1 + M (i, 2) * X2 = B (i) for every row i of M (rows 1 .. n,
// columns 1 .. 2; B 1 .. n). ARGUMENT_ERROR for other shapes, a zero matrix or an overflow;
// COMPUTE_ERROR when no exact integer solution exists.
Integer_Pair Solve_Integer_Pair(const Integer_Matrix& m, const Integer_Vector& b);

// Decomposes A (1 .. n x 1 .. n) in place: the strict lower triangle holds L (unit diagonal
// implied), the upper triangle U of the row-permuted A; Pivots (1 .. n) receives the exchanges.
// Returns the parity of the exchanges, 1.0 or -1.0.
double Lu_Decompose(Real_Matrix& a, Pivot_Vector& pivots);
// Solves (L U) X = B (B of length n) with the factors and pivots of Lu_Decompose; X is 1 .. n.
Real_Vector Lu_Solve(const Real_Matrix& lu, const Pivot_Vector& pivots, const Real_Vector& b);
Real_Vector Lu_Solve_Integer(const Real_Matrix& lu, const Pivot_Vector& pivots, const Integer_Vector& b);

// Copies A into R, which must have the same index ranges.
void To_Real(const Integer_Matrix& a, Real_Matrix& r);
// T (j, i) = A (i, j), the two index ranges swapped; any index ranges.
Real_Matrix Transpose(const Real_Matrix& a);
// X with A X = B.
Real_Vector Solve(const Integer_Matrix& a, const Integer_Vector& b);
// X (1 .. n x 1 .. m) with A X = B (1 .. n x 1 .. m).
Real_Matrix Solve_Columns(const Integer_Matrix& a, const Integer_Matrix& b);
// The inverse of A; CONSTRAINT_ERROR when A's bounds are not positive.
Real_Matrix Inverse(const Integer_Matrix& a);
// The determinant of A; 0.0 for a singular matrix.
double Determinant(const Integer_Matrix& a);

}  // namespace Scale_Matrix
