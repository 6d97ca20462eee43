#include <gtest/gtest.h>

#include <vector>

#include "foundation/linear_programming.hpp"

using namespace Linear_Programming;

namespace {

constexpr Relation LE = Relation::Less;
constexpr Relation EQ = Relation::Equal;
constexpr Relation GE = Relation::Greater;

// A program in the usual numbering: variables and rows from 1.
struct Problem {
    Vector c;
    Matrix a;
    Relation_Vector r;
    Vector b;
};

Problem Make(std::vector<Real> c, std::initializer_list<std::initializer_list<Real>> a, std::vector<Relation> r,
             std::vector<Real> b) {
    return {Vector(1, std::move(c)), Matrix(a), Relation_Vector(1, std::move(r)), Vector(1, std::move(b))};
}

Program Created(const Problem& q) {
    Program p;
    Create_Program(p, q.c, q.a, q.r, q.b);
    return p;
}

struct Optimum {
    Real value;
    Vector x;
};

Optimum Solved_Once(const Problem& q) {
    Vector x(q.a.First_Column(), q.a.Last_Column());
    const Real value = Solve_Once(q.c, q.a, q.r, q.b, x);
    return {value, x};
}

void Expect_Solution(const Vector& x, std::vector<Real> expected) {
    ASSERT_EQ(x.Length(), static_cast<int32_t>(expected.size()));
    for (int32_t j = 0; j < x.Length(); ++j) EXPECT_NEAR(x(x.First() + j), expected[j], 1.0e-9) << "variable " << j + 1;
}

}  // namespace

// ---- Textbook programs through Solve_Once ------------------------------------------------------

TEST(LinearProgramming, TextbookMaximum) {
    // maximise 3 x1 + 5 x2: x1 <= 4, 2 x2 <= 12, 3 x1 + 2 x2 <= 18.
    const Optimum o = Solved_Once(Make({3, 5}, {{1, 0}, {0, 2}, {3, 2}}, {LE, LE, LE}, {4, 12, 18}));
    EXPECT_NEAR(o.value, 36.0, 1.0e-9);
    Expect_Solution(o.x, {2, 6});
}

TEST(LinearProgramming, MinimumThroughNegatedCosts) {
    // minimise 0.6 x1 + x2: 10 x1 + 4 x2 >= 20, 5 x1 + 5 x2 >= 20, 2 x1 + 6 x2 >= 12.
    const Optimum o = Solved_Once(Make({-0.6, -1}, {{10, 4}, {5, 5}, {2, 6}}, {GE, GE, GE}, {20, 20, 12}));
    EXPECT_NEAR(-o.value, 2.8, 1.0e-9);
    Expect_Solution(o.x, {3, 1});
}

TEST(LinearProgramming, MixedRelationsAndNegativeRightSides) {
    // maximise x1 + 2 x2 + x3: x1 + x2 + x3 = 4, -x1 + x2 <= -1 (x1 >= x2 + 1), x3 >= 1, x2 - x3 >= -10.
    const Optimum o =
        Solved_Once(Make({1, 2, 1}, {{1, 1, 1}, {-1, 1, 0}, {0, 0, 1}, {0, 1, -1}}, {EQ, LE, GE, GE}, {4, -1, 1, -10}));
    EXPECT_NEAR(o.value, 5.0, 1.0e-9);
    Expect_Solution(o.x, {2, 1, 1});
}

TEST(LinearProgramming, InfeasibleProgramHasNoSolution) {
    const Problem q = Make({1}, {{1}, {1}}, {GE, LE}, {2, 1});
    EXPECT_THROW(Solved_Once(q), LP::NO_SOLUTION);
    Program p = Created(q);
    Solve(p);
    EXPECT_EQ(p->State, Program_State::NOT_SOLVABLE);
    EXPECT_THROW(Objective(p), LP::NO_SOLUTION);
    EXPECT_THROW(Solution(p), LP::NO_SOLUTION);
}

TEST(LinearProgramming, UnboundedProgram) {
    const Problem q = Make({1, 0}, {{1, -1}}, {LE}, {1});
    EXPECT_THROW(Solved_Once(q), LP::UNBOUNDED_SIMPLEX);
    Program p = Created(q);
    Solve(p);
    EXPECT_EQ(p->State, Program_State::SIMPLEX_UNBOUNDED);
    EXPECT_THROW(Objective(p), LP::UNBOUNDED_SIMPLEX);
}

TEST(LinearProgramming, DegenerateProgramThatCyclesUnderTheLargestCoefficientRule) {
    // Beale's program: the largest-coefficient rule with lowest-row ties returns to its starting
    // basis after six degenerate pivots. Maximise 3/4 x1 - 150 x2 + 1/50 x3 - 6 x4.
    const Problem q = Make({0.75, -150, 0.02, -6}, {{0.25, -60, -0.04, 9}, {0.5, -90, -0.02, 3}, {0, 0, 1, 0}},
                           {LE, LE, LE}, {0, 0, 1});
    const Optimum o = Solved_Once(q);
    EXPECT_NEAR(o.value, 0.05, 1.0e-12);
    Expect_Solution(o.x, {0.04, 0, 1, 0});
}

TEST(LinearProgramming, CountedSolveReportsThePivotsOfEachPhase) {
    // Maximise x1 + x2 with x1 <= 1, x2 <= 1: no artificial, two phase-2 pivots.
    const Problem q = Make({1, 1}, {{1, 0}, {0, 1}}, {LE, LE}, {1, 1});
    Vector x(1, 2);
    const Solve_Result result = Solve_Once_Counted(q.c, q.a, q.r, q.b, x);
    EXPECT_DOUBLE_EQ(result.Value, 2.0);
    EXPECT_EQ(result.Phase_1_Count, 0);
    EXPECT_EQ(result.Phase_2_Count, 2);
    Expect_Solution(x, {1, 1});
}

TEST(LinearProgramming, SolveOnceChecksTheRangeOfTheSolution) {
    const Problem q = Make({1, 1}, {{1, 0}, {0, 1}}, {LE, LE}, {1, 1});
    Vector shifted(2, 3);
    EXPECT_THROW(Solve_Once(q.c, q.a, q.r, q.b, shifted), LP::BOUND_MISMATCH);
    Vector shorter(1, 1);
    EXPECT_THROW(Solve_Once(q.c, q.a, q.r, q.b, shorter), LP::BOUND_MISMATCH);
}

TEST(LinearProgramming, ProgramsNumberedFromOtherIndices) {
    // Rows 3 .. 4 and variables 2 .. 3: the solution keeps the variable numbers.
    Matrix a(3, 4, 2, 3);
    a(3, 2) = 1;
    a(3, 3) = 1;
    a(4, 2) = 1;
    Relation_Vector r(3, {LE, LE});
    Vector b(3, {4, 1});
    Vector c(2, {1, 2});
    Vector x(2, 3);
    EXPECT_NEAR(Solve_Once(c, a, r, b, x), 8.0, 1.0e-12);
    EXPECT_NEAR(x(2), 0.0, 1.0e-12);
    EXPECT_NEAR(x(3), 4.0, 1.0e-12);
}

// ---- The tableau as built ----------------------------------------------------------------------

TEST(LinearProgrammingCreate, RowsAreStoredSoThatTheirSlackIsBasic) {
    // x1 - x2 >= 0 is stored negated with its slack basic; x1 <= -1.0e-14 is stored unchanged.
    Program p = Created(Make({1, 0}, {{1, -1}, {1, 0}}, {GE, LE}, {0, -1.0e-14}));
    const Program_Record& q = *p;
    EXPECT_EQ(q.Kind(1), Row_Kind::SLACK_SIGN_CHANGED);
    EXPECT_EQ(q.Basic(1), -1);
    EXPECT_EQ(q.Tableau(1, 1), -1.0);
    EXPECT_EQ(q.Tableau(1, 2), 1.0);
    EXPECT_EQ(q.Kind(2), Row_Kind::SLACK);
    EXPECT_EQ(q.Basic(2), -2);
    EXPECT_EQ(q.Tableau(2, 0), -1.0e-14);
    EXPECT_EQ(q.Last_Column, 2);  // no surplus column
    for (int32_t j = 0; j <= 2; ++j) EXPECT_EQ(q.Tableau(-1, j), 0.0);  // no artificial: the phase-1 row is zero
    Solve(p);
    EXPECT_EQ(p->Phase_1_Count, 0);
    EXPECT_EQ(p->State, Program_State::SOLVED);  // x1 <= 0 holds x1 at 0
    EXPECT_NEAR(Objective(p), 0.0, 1.0e-13);
}

TEST(LinearProgrammingCreate, SurplusAndArtificialVariables) {
    // x1 + x2 >= 2 needs a surplus column and an artificial; x1 = 1 an artificial.
    Program p = Created(Make({1, 1}, {{1, 1}, {1, 0}}, {GE, EQ}, {2, 1}));
    const Program_Record& q = *p;
    EXPECT_EQ(q.Top_Row, -1);
    EXPECT_EQ(q.Value_Column, 0);
    EXPECT_EQ(q.Last_Column, 3);
    EXPECT_EQ(q.Nonbasic(3), -1);
    EXPECT_EQ(q.Tableau(1, 3), -1.0);
    EXPECT_EQ(q.Basic(1), 3);
    EXPECT_EQ(q.Basic(2), 4);
    EXPECT_EQ(q.Kind(1), Row_Kind::SLACK);
    EXPECT_EQ(q.Kind(2), Row_Kind::ARTIFICIAL);
    // The phase-1 row is the sum of the artificial rows.
    EXPECT_EQ(q.Tableau(-1, 0), 3.0);
    EXPECT_EQ(q.Tableau(-1, 1), 2.0);
    EXPECT_EQ(q.Tableau(-1, 2), 1.0);
    EXPECT_EQ(q.Tableau(-1, 3), -1.0);
    EXPECT_EQ(q.Tableau(0, 1), -1.0);
    EXPECT_EQ(q.State, Program_State::DO_TWO_PHASE);
}

TEST(LinearProgrammingCreate, ChecksRangesAndBounds) {
    const Problem q = Make({1, 1}, {{1, 0}}, {LE}, {1});
    Program p;
    EXPECT_THROW(Create_Program(p, Vector(1, {1.0}), q.a, q.r, q.b), LP::BOUND_MISMATCH);
    EXPECT_THROW(Create_Program(p, q.c, q.a, Relation_Vector(2, {LE}), q.b), LP::BOUND_MISMATCH);
    EXPECT_THROW(Create_Program(p, q.c, q.a, q.r, Vector(1, {1.0, 2.0})), LP::BOUND_MISMATCH);
    // A first row index of 0 would give a slack the number 0.
    Matrix a0(0, 0, 1, 1, 1.0);
    EXPECT_THROW(Create_Program(p, Vector(1, {1.0}), a0, Relation_Vector(0, {LE}), Vector(0, {1.0})),
                 CONSTRAINT_ERROR);
    EXPECT_EQ(p, nullptr);
}

// ---- Phases ------------------------------------------------------------------------------------

TEST(LinearProgrammingSolve, EqualityRowPivotsItsArtificialOut) {
    Program p = Created(Make({1, 0}, {{1, 1}}, {EQ}, {1}));
    Primal_Phase_1(p);
    EXPECT_EQ(p->State, Program_State::DO_PRIMAL);
    EXPECT_EQ(p->Phase_1_Count, 1);
    EXPECT_EQ(p->Top_Row, 0);        // the phase-1 row is gone
    EXPECT_EQ(p->Last_Column, 1);    // and the column of the artificial
    Primal_Phase_2(p);
    EXPECT_DOUBLE_EQ(Objective(p), 1.0);
    Expect_Solution(Solution(p), {1, 0});
}

TEST(LinearProgrammingSolve, ArtificialRowWinsAnEqualRatio) {
    // x1 <= 2 and x1 = 2 give the same ratio; the artificial row leaves.
    Program p = Created(Make({1}, {{1}, {1}}, {LE, EQ}, {2, 2}));
    Primal_Phase_1(p);
    EXPECT_EQ(p->Basic(1), -1);
    EXPECT_EQ(p->Basic(2), 1);
    EXPECT_EQ(p->Last_Column, 0);
    Solve(p);
    EXPECT_DOUBLE_EQ(Objective(p), 2.0);
}

TEST(LinearProgrammingSolve, IdenticalEqualityRowsLeaveOneRedundantRow) {
    Program p = Created(Make({1, 2}, {{1, 1}, {1, 1}}, {EQ, EQ}, {1, 1}));
    Solve(p);
    EXPECT_EQ(p->Last_Row, 1);  // the second row was redundant
    EXPECT_DOUBLE_EQ(Objective(p), 2.0);
    Expect_Solution(Solution(p), {0, 1});
}

TEST(LinearProgrammingSolve, EqualityWithAZeroArtificialIsKept) {
    // x1 - x2 = 0 twice (once negated): phase 1 ends at once with both artificials basic at zero;
    // the equality must still hold in the optimum of x1 subject to x1 + x2 <= 2.
    const Optimum o = Solved_Once(Make({1, 0}, {{1, -1}, {-1, 1}, {1, 1}}, {EQ, EQ, LE}, {0, 0, 2}));
    EXPECT_NEAR(o.value, 1.0, 1.0e-12);
    Expect_Solution(o.x, {1, 1});
}

TEST(LinearProgrammingSolve, StatesAndNullPrograms) {
    Program p;
    EXPECT_THROW(Solve(p), LP::PROGRAM_IS_NULL);
    EXPECT_THROW(Objective(p), LP::PROGRAM_IS_NULL);
    EXPECT_THROW(Phase_1_Iterations(p), LP::PROGRAM_IS_NULL);
    EXPECT_THROW(Solution(p), CONSTRAINT_ERROR);

    p = Created(Make({1}, {{1}}, {LE}, {1}));
    EXPECT_THROW(Objective(p), LP::PROGRAM_NOT_SOLVED);
    EXPECT_THROW(Solution(p), LP::PROGRAM_NOT_SOLVED);
    EXPECT_THROW(Primal_Phase_2(p), LP::PROGRAM_IN_WRONG_STATE);
    EXPECT_THROW(Dual_Phase(p), LP::PROGRAM_IN_WRONG_STATE);
    EXPECT_THROW(Add_Constraint(p, Vector(1, {1.0}), LE, 1.0), LP::PROGRAM_IN_WRONG_STATE);
    Primal_Phase_1(p);
    EXPECT_THROW(Primal_Phase_1(p), LP::PROGRAM_IN_WRONG_STATE);
    Solve(p);
    EXPECT_EQ(p->State, Program_State::SOLVED);
    Solve(p);  // a final state stays
    EXPECT_DOUBLE_EQ(Objective(p), 1.0);
    Free(p);
    EXPECT_EQ(p, nullptr);
    Free(p);
}

// ---- Incremental changes -----------------------------------------------------------------------

TEST(LinearProgrammingChanges, AddedRowsAreSolvedByTheDualPhase) {
    Program p = Created(Make({1, 1}, {{1, 0}, {0, 1}}, {LE, LE}, {1, 1}));
    Solve(p);
    EXPECT_THROW(Add_Constraint(p, Vector(1, {1.0}), LE, 1.5), LP::BOUND_MISMATCH);

    Add_Constraint(p, Vector(1, {1.0, 1.0}), LE, 1.5);
    EXPECT_EQ(p->State, Program_State::DO_DUAL);
    EXPECT_EQ(p->Last_Constraint, 3);
    Solve(p);
    EXPECT_EQ(p->State, Program_State::SOLVED);
    EXPECT_EQ(p->Dual_Count, 1);
    EXPECT_NEAR(Objective(p), 1.5, 1.0e-12);

    // x1 >= 0.75 moves the optimum along x1 + x2 = 1.5.
    Add_Constraint(p, Vector(1, {1.0, 0.0}), GE, 0.75);
    EXPECT_EQ(p->Kind(4), Row_Kind::SLACK_SIGN_CHANGED);
    Solve(p);
    EXPECT_NEAR(Objective(p), 1.5, 1.0e-12);
    EXPECT_GE(Solution(p)(1), 0.75 - 1.0e-12);

    // An equality row goes through the dual phase and both primal phases.
    Add_Constraint(p, Vector(1, {1.0, 0.0}), EQ, 0.9);
    EXPECT_EQ(p->State, Program_State::DO_DUAL_AND_TWO_PHASE);
    EXPECT_EQ(p->Top_Row, -1);
    Solve(p);
    EXPECT_EQ(p->State, Program_State::SOLVED);
    EXPECT_NEAR(Objective(p), 1.5, 1.0e-12);
    Expect_Solution(Solution(p), {0.9, 0.6});

    // A row that cannot be met.
    Add_Constraint(p, Vector(1, {1.0, 1.0}), GE, 3.0);
    Solve(p);
    EXPECT_EQ(p->State, Program_State::NOT_SOLVABLE);
}

TEST(LinearProgrammingChanges, ChangedObjective) {
    // Changed on a program just made: the phase-1 row stays as it was.
    Program p = Created(Make({1, 1}, {{1, 1}, {1, 0}}, {GE, LE}, {1, 3}));
    const Real w = p->Tableau(-1, 0);
    Change_Objective(p, Vector(1, {-1.0, -2.0}));
    EXPECT_EQ(p->Tableau(-1, 0), w);
    EXPECT_EQ(p->State, Program_State::DO_TWO_PHASE);
    Solve(p);
    EXPECT_NEAR(Objective(p), -1.0, 1.0e-12);  // the least of x1 + 2 x2 with x1 + x2 >= 1
    Expect_Solution(Solution(p), {1, 0});

    Change_Objective(p, Vector(1, {0.0, 1.0}));
    EXPECT_EQ(p->State, Program_State::DO_PRIMAL);
    Solve(p);
    EXPECT_EQ(p->State, Program_State::SIMPLEX_UNBOUNDED);
    Change_Objective(p, Vector(1, {1.0, -1.0}));
    Solve(p);
    EXPECT_NEAR(Objective(p), 3.0, 1.0e-12);
    EXPECT_THROW(Change_Objective(p, Vector(0, {1.0, 1.0})), LP::BOUND_MISMATCH);
}

TEST(LinearProgrammingChanges, ChangedBounds) {
    // Maximise x1 + x2 with x1 <= 1, x2 <= 1 and x1 + x2 >= 0.5 (a surplus row), x1 - x2 = 0.
    Program p = Created(Make({1, 1}, {{1, 0}, {0, 1}, {1, 1}, {1, -1}}, {LE, LE, GE, EQ}, {1, 1, 0.5, 0}));
    EXPECT_THROW(Change_Bounds(p, Vector(1, 4, 0.0)), LP::PROGRAM_IN_WRONG_STATE);
    Solve(p);
    EXPECT_NEAR(Objective(p), 2.0, 1.0e-12);

    EXPECT_THROW(Change_Bounds(p, Vector(1, 3, 0.0)), LP::BOUND_MISMATCH);
    EXPECT_THROW(Change_Bounds(p, Vector(1, {0.0, 0.0, 0.0, 0.5})), LP::INVALID_CHANGE_OF_BOUNDS);
    Change_Bounds(p, Vector(1, {-0.5, 0.0, 0.0, 1.0e-14}));  // x1 <= 0.5; a tiny change of the equality is ignored
    EXPECT_EQ(p->State, Program_State::DO_DUAL);
    Solve(p);
    EXPECT_NEAR(Objective(p), 1.0, 1.0e-12);
    Expect_Solution(Solution(p), {0.5, 0.5});

    // Minimise x1 + x2 instead, then raise the surplus row's bound: x1 + x2 >= 0.8.
    Change_Objective(p, Vector(1, {-1.0, -1.0}));
    Solve(p);
    EXPECT_NEAR(Objective(p), -0.5, 1.0e-12);
    Change_Bounds(p, Vector(1, {0.0, 0.0, 0.3, 0.0}));
    Solve(p);
    EXPECT_NEAR(Objective(p), -0.8, 1.0e-12);
    Expect_Solution(Solution(p), {0.4, 0.4});
}

TEST(LinearProgrammingChanges, CopyIsIndependent) {
    Program p = Created(Make({1, 1}, {{1, 0}, {0, 1}}, {LE, LE}, {1, 1}));
    Program copy;
    Copy(copy, p);
    Solve(p);
    EXPECT_EQ(copy->State, Program_State::DO_TWO_PHASE);
    Solve(copy);
    EXPECT_DOUBLE_EQ(Objective(copy), Objective(p));
    Program none;
    EXPECT_THROW(Copy(copy, none), CONSTRAINT_ERROR);
}
