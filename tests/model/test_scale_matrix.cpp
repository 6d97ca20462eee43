#include <gtest/gtest.h>

#include <cmath>

#include "model/scale_matrix.hpp"
#include "support/error_matchers.hpp"

using namespace Scale_Matrix;
using Math_Exceptions::ARGUMENT_ERROR;
using Math_Exceptions::COMPUTE_ERROR;

namespace {

std::string Point(int n) { return "scale_matrix:" + std::to_string(n); }

}  // namespace

TEST(ScaleMatrixIntegerPair, SolvesExactSystems) {
    const Integer_Matrix m{{1, 0}, {0, 1}, {1, 1}};
    const Integer_Pair x = Solve_Integer_Pair(m, Integer_Vector(1, {2, 3, 5}));
    EXPECT_EQ(x.X1, 2);
    EXPECT_EQ(x.X2, 3);
    // Rows of zeros are not compared with B; the first two non-zero rows fix the solution.
    const Integer_Pair y = Solve_Integer_Pair(Integer_Matrix{{0, 0}, {2, 1}, {1, -1}, {0, 0}}, Integer_Vector(1, {9, 7, -1, 9}));
    EXPECT_EQ(y.X1, 2);
    EXPECT_EQ(y.X2, 3);
    // Dependent rows that use one column.
    const Integer_Pair z = Solve_Integer_Pair(Integer_Matrix{{2, 0}, {4, 0}}, Integer_Vector(1, {6, 12}));
    EXPECT_EQ(z.X1, 3);
    EXPECT_EQ(z.X2, 0);
    const Integer_Pair w = Solve_Integer_Pair(Integer_Matrix{{0, 3}, {0, -6}}, Integer_Vector(1, {6, -12}));
    EXPECT_EQ(w.X1, 0);
    EXPECT_EQ(w.X2, 2);
}

TEST(ScaleMatrixIntegerPair, ParallelLeadingRowsDoNotHideARankTwoSystem) {
    // The first two non-zero rows are parallel; a later row makes the system regular. (A lattice
    // of the factors 15 and 105 over the primes 3, 5, 7 has such rows.)
    const Integer_Pair x = Solve_Integer_Pair(Integer_Matrix{{1, 1}, {2, 2}, {0, 1}}, Integer_Vector(1, {5, 10, 3}));
    EXPECT_EQ(x.X1, 2);
    EXPECT_EQ(x.X2, 3);
    const Integer_Pair y = Solve_Integer_Pair(Integer_Matrix{{0, 0}, {1, 1}, {1, 1}, {1, 0}}, Integer_Vector(1, {0, 1, 1, -2}));
    EXPECT_EQ(y.X1, -2);
    EXPECT_EQ(y.X2, 3);
    // The parallel row is still compared.
    EXPECT_ORVEL_ERROR(Solve_Integer_Pair(Integer_Matrix{{1, 1}, {2, 2}, {0, 1}}, Integer_Vector(1, {5, 11, 3})),
                       COMPUTE_ERROR, Point(86));
}

TEST(ScaleMatrixIntegerPair, Failures) {
    struct Case {
        Integer_Matrix m;
        Integer_Vector b;
        bool compute;  // COMPUTE_ERROR, else ARGUMENT_ERROR
        int point;
    };
    const Case cases[] = {
        {Integer_Matrix{{1, 0}, {0, 1}, {1, 1}}, Integer_Vector(1, {2, 3, 6}), true, 86},
        {Integer_Matrix{{2, 0}, {4, 0}}, Integer_Vector(1, {3, 6}), true, 60},
        {Integer_Matrix{{2, 0}, {4, 0}}, Integer_Vector(1, {6, 10}), true, 65},
        {Integer_Matrix{{2, 0}, {4, 0}}, Integer_Vector(1, {0, 12}), true, 65},  // a zero X1 must not hide row 2
        {Integer_Matrix{{0, 2}, {0, 4}}, Integer_Vector(1, {3, 6}), true, 50},
        {Integer_Matrix{{0, 2}, {0, 4}}, Integer_Vector(1, {6, 10}), true, 55},
        {Integer_Matrix{{1, 2}, {2, 4}}, Integer_Vector(1, {1, 2}), true, 68},
        {Integer_Matrix{{2, 0}, {0, 2}}, Integer_Vector(1, {1, 2}), true, 76},
        {Integer_Matrix{{0, 0}, {0, 0}}, Integer_Vector(1, {0, 0}), false, 92},
        {Integer_Matrix{{65536, 1}, {1, 65536}}, Integer_Vector(1, {1, 1}), false, 92},
        {Integer_Matrix{{1, 0, 0}, {0, 1, 0}}, Integer_Vector(1, {1, 1}), false, 24},
        {Integer_Matrix{{1, 0}, {0, 1}}, Integer_Vector(1, {1, 1, 1}), false, 24},
    };
    for (const Case& c : cases) {
        if (c.compute)
            EXPECT_ORVEL_ERROR(Solve_Integer_Pair(c.m, c.b), COMPUTE_ERROR, Point(c.point));
        else
            EXPECT_ORVEL_ERROR(Solve_Integer_Pair(c.m, c.b), ARGUMENT_ERROR, Point(c.point));
    }
}

TEST(ScaleMatrixLu, DecompositionAndPivots) {
    Real_Matrix identity{{1, 0}, {0, 1}};
    Pivot_Vector pivots(1, 2);
    EXPECT_EQ(Lu_Decompose(identity, pivots), 1.0);
    EXPECT_EQ(pivots, Pivot_Vector(1, {1, 2}));

    Real_Matrix swap{{0, 1}, {1, 0}};
    EXPECT_EQ(Lu_Decompose(swap, pivots), -1.0);
    EXPECT_EQ(pivots, Pivot_Vector(1, {2, 2}));

    Real_Matrix empty;
    Pivot_Vector none;
    EXPECT_EQ(Lu_Decompose(empty, none), 1.0);
}

TEST(ScaleMatrixLu, SingularAndMisshapenMatrices) {
    Pivot_Vector pivots(1, 2);
    Real_Matrix zero_row{{1, 2}, {0, 0}};
    EXPECT_ORVEL_ERROR(Lu_Decompose(zero_row, pivots), COMPUTE_ERROR, Point(169));
    EXPECT_EQ(zero_row, (Real_Matrix{{1, 2}, {0, 0}}));  // found before anything changed
    // Dependent rows give a zero pivot: singular, not a matrix of non-finite factors.
    Real_Matrix dependent{{1, 2}, {2, 4}};
    EXPECT_ORVEL_ERROR(Lu_Decompose(dependent, pivots), COMPUTE_ERROR, Point(169));
    Pivot_Vector three(1, 3);
    Real_Matrix rounded{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};  // its last pivot is zero but for rounding
    EXPECT_ORVEL_ERROR(Lu_Decompose(rounded, three), COMPUTE_ERROR, Point(169));

    Real_Matrix wide(1, 2, 1, 3);
    EXPECT_ORVEL_ERROR(Lu_Decompose(wide, pivots), ARGUMENT_ERROR, Point(158));
    Real_Matrix shifted(0, 1, 0, 1, 1.0);
    EXPECT_ORVEL_ERROR(Lu_Decompose(shifted, pivots), ARGUMENT_ERROR, Point(158));
    Real_Matrix square{{1, 0}, {0, 1}};
    EXPECT_ORVEL_ERROR(Lu_Decompose(square, three), ARGUMENT_ERROR, Point(158));
}

TEST(ScaleMatrixLu, SolveWithLeadingZerosAndPivoting) {
    const Real_Matrix a{{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}};
    Real_Matrix lu = a;
    Pivot_Vector pivots(1, 3);
    Lu_Decompose(lu, pivots);
    for (const Real_Vector& b : {Real_Vector(1, {5.0, -2.0, 9.0}), Real_Vector(1, {0.0, 0.0, 1.0}),
                                 Real_Vector(1, {0.0, 3.0, 0.0})}) {
        const Real_Vector x = Lu_Solve(lu, pivots, b);
        for (int32_t i = 1; i <= 3; ++i) {
            double row = 0.0;
            for (int32_t j = 1; j <= 3; ++j) row += a(i, j) * x(j);
            EXPECT_NEAR(row, b(i), 1.0e-12);
        }
    }
    const Real_Vector x = Lu_Solve(lu, pivots, Real_Vector(1, {5.0, -2.0, 9.0}));
    EXPECT_NEAR(x(1), 1.0, 1.0e-12);
    EXPECT_NEAR(x(2), 1.0, 1.0e-12);
    EXPECT_NEAR(x(3), 2.0, 1.0e-12);
    EXPECT_ORVEL_ERROR(Lu_Solve(lu, pivots, Real_Vector(1, {1.0, 2.0})), ARGUMENT_ERROR, Point(236));
    EXPECT_ORVEL_ERROR(Lu_Solve(lu, Pivot_Vector(1, {1, 5, 3}), Real_Vector(1, {1.0, 2.0, 3.0})), COMPUTE_ERROR,
                       Point(261));
}

TEST(ScaleMatrixOperations, SolveInverseDeterminantTranspose) {
    const Real_Vector x = Solve(Integer_Matrix{{1, 1}, {1, -1}}, Integer_Vector(1, {3, 1}));
    EXPECT_NEAR(x(1), 2.0, 1.0e-12);
    EXPECT_NEAR(x(2), 1.0, 1.0e-12);

    const Real_Matrix columns = Solve_Columns(Integer_Matrix{{2, 0}, {0, 4}}, Integer_Matrix{{2, 4, 6}, {4, 8, 12}});
    EXPECT_EQ(columns, (Real_Matrix{{1, 2, 3}, {1, 2, 3}}));

    EXPECT_EQ(Inverse(Integer_Matrix{{2, 0}, {0, 4}}), (Real_Matrix{{0.5, 0}, {0, 0.25}}));
    EXPECT_THROW(Inverse(Integer_Matrix(0, 1, 0, 1, 1)), CONSTRAINT_ERROR);
    EXPECT_ORVEL_ERROR(Inverse(Integer_Matrix{{1, 2}, {2, 4}}), COMPUTE_ERROR, Point(169));

    EXPECT_NEAR(Determinant(Integer_Matrix{{1, 2}, {3, 4}}), -2.0, 1.0e-12);
    EXPECT_NEAR(Determinant(Integer_Matrix{{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}), 6.0, 1.0e-12);
    EXPECT_EQ(Determinant(Integer_Matrix{{2, 0, 1}, {1, 3, 2}, {1, 1, 1}}), 0.0);
    EXPECT_EQ(Determinant(Integer_Matrix{{1, 2}, {0, 0}}), 0.0);
    EXPECT_EQ(Determinant(Integer_Matrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 0.0);
    EXPECT_ORVEL_ERROR(Determinant(Integer_Matrix(1, 2, 1, 3, 1)), ARGUMENT_ERROR, Point(158));

    Real_Matrix r(1, 2, 1, 2);
    To_Real(Integer_Matrix{{1, -2}, {3, 4}}, r);
    EXPECT_EQ(r, (Real_Matrix{{1, -2}, {3, 4}}));
    Real_Matrix other(1, 2, 1, 3);
    EXPECT_ORVEL_ERROR(To_Real(Integer_Matrix{{1, -2}, {3, 4}}, other), ARGUMENT_ERROR, Point(274));

    Real_Matrix a(2, 3, 5, 7);
    a(2, 5) = 1;
    a(3, 7) = 2;
    const Real_Matrix t = Transpose(a);
    EXPECT_EQ(t.First_Row(), 5);
    EXPECT_EQ(t.Last_Row(), 7);
    EXPECT_EQ(t.First_Column(), 2);
    EXPECT_EQ(t.Last_Column(), 3);
    EXPECT_EQ(t(5, 2), 1.0);
    EXPECT_EQ(t(7, 3), 2.0);
}
