// Orvel's linear-programming solver. It solves
//
//     maximise c.x subject to one relation per constraint row (a.x <= b, a.x = b or a.x >= b),
//     with every variable x >= 0,
//
// by a two-phase primal simplex and a dual simplex on a condensed tableau: rows for the basic
// variables, columns for the nonbasic ones. Callers that want a minimum pass the negated costs and
// negate the result. Most callers only use Solve_Once; the incremental operations (an added row,
// a changed objective, changed right sides) continue from a solved program.
//
// Variable numbers: a structural variable keeps its column index (First_Column .. Last_Variable);
// the slack or surplus variable of constraint i is -i; artificial variables are numbered above
// Last_Variable in the order in which they are made.
//
// The module has one instance over 64-bit reals; its errors carry the instance's name, LP
// ("LP.NO_SOLUTION"), and LP is another name of this namespace.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"

namespace Linear_Programming {

using Real = double;
using Vector = Indexed_Vector<Real>;
using Matrix = Indexed_Matrix<Real>;

// The one tolerance of every comparison of the solver.
inline constexpr Real Epsilon = 1.0e-13;

// The relation of a constraint row: '<' (at most), '=' (equal), '>' (at least).
enum class Relation : uint8_t { Less = 0, Equal = 1, Greater = 2 };
using Relation_Vector = Indexed_Vector<Relation>;

// How a constraint is stored: unchanged, negated, or as an equality row with an artificial
// variable (negated when its right side was negative).
enum class Row_Kind : uint8_t { SLACK = 0, SLACK_SIGN_CHANGED = 1, ARTIFICIAL = 2 };

enum class Program_State : uint8_t {
    DO_TWO_PHASE = 0,           // phase 1 and phase 2 needed
    DO_PRIMAL = 1,              // phase 2 needed
    DO_DUAL = 2,                // the dual phase needed
    DO_DUAL_AND_TWO_PHASE = 3,  // the dual phase, then phases 1 and 2
    SOLVED = 4,
    NOT_SOLVABLE = 5,           // no feasible point
    SIMPLEX_UNBOUNDED = 6,
};

ORVEL_ERROR(BOUND_MISMATCH, "LP.BOUND_MISMATCH");
ORVEL_ERROR(PROGRAM_IS_NULL, "LP.PROGRAM_IS_NULL");
ORVEL_ERROR(PROGRAM_IN_WRONG_STATE, "LP.PROGRAM_IN_WRONG_STATE");
ORVEL_ERROR(PROGRAM_NOT_SOLVED, "LP.PROGRAM_NOT_SOLVED");
ORVEL_ERROR(NO_SOLUTION, "LP.NO_SOLUTION");
ORVEL_ERROR(UNBOUNDED_SIMPLEX, "LP.UNBOUNDED_SIMPLEX");
ORVEL_ERROR(INVALID_CHANGE_OF_BOUNDS, "LP.INVALID_CHANGE_OF_BOUNDS");
ORVEL_ERROR(INTERNAL_ERROR, "LP.INTERNAL_ERROR");

// The linear program. Constraint row i reads
//     (variable Basic (i)) + sum over j of Tableau (i, j) * (variable Nonbasic (j)) = Tableau (i, Value_Column);
// row First_Constraint - 1 is the objective row (z + sum Tableau (row, j) * x_j = current objective);
// row Top_Row, while it is First_Constraint - 2, is the same for w, the sum of the artificials.
struct Program_Record {
    // Sizes every array from the seven bounds; the tableau starts at zero.
    Program_Record(int32_t top_row, int32_t first_constraint, int32_t last_row, int32_t last_constraint,
                   int32_t value_column, int32_t first_column, int32_t last_column);

    int32_t Top_Row;           // First_Constraint - 2 while a phase-1 row exists, else First_Constraint - 1
    int32_t First_Constraint;  // the first constraint row (at least 1)
    int32_t Last_Row;          // the last constraint row now in the tableau
    int32_t Last_Constraint;   // the highest constraint number ever given
    int32_t Value_Column;      // the right-hand-side column, First_Column - 1
    int32_t First_Column;      // the first variable column (at least 1)
    int32_t Last_Column;       // the last tableau column

    Matrix Tableau;                    // Top_Row .. Last_Row x Value_Column .. Last_Column
    Indexed_Vector<int32_t> Basic;     // First_Constraint .. Last_Row
    Indexed_Vector<int32_t> Nonbasic;  // First_Column .. Last_Column
    Indexed_Vector<Row_Kind> Kind;     // First_Constraint .. Last_Constraint
    // Per constraint number: true when the constraint's slack-numbered variable is a surplus, that
    // is it has the coefficient -1 in the stored row ('>' with b > Epsilon, '<' with
    // b < -Epsilon). Change_Bounds uses it to move such rows the right way.
    Indexed_Vector<bool> Surplus;

    int32_t Last_Variable = 0;  // the highest structural variable number
    Program_State State = Program_State::DO_TWO_PHASE;
    int32_t Phase_1_Count = 0;
    int32_t Phase_2_Count = 0;
    int32_t Dual_Count = 0;
};

// A handle to one program; null means there is none. Operations that rebuild the record hand
// the new one back through the same handle.
using Program = std::unique_ptr<Program_Record>;

// Builds the program "maximise C.x, A x R B, x >= 0" in state DO_TWO_PHASE (freeing P first).
// C's range must be A's column range, R's and B's A's row range (BOUND_MISMATCH); the first row
// and first column index must be at least 1 (CONSTRAINT_ERROR).
void Create_Program(Program& p, const Vector& c, const Matrix& a, const Relation_Vector& r, const Vector& b);

// Drives P from its state to SOLVED, NOT_SOLVABLE or SIMPLEX_UNBOUNDED. The pivot rules are the
// largest-coefficient rules with lowest-index ties; after a run of degenerate pivots they switch
// to the smallest-variable-number rule (which cannot cycle) until the next pivot that makes
// progress. A phase that exceeds its pivot bound raises INTERNAL_ERROR.
void Solve(Program& p);

// The steps of Solve, each from its own entry states (PROGRAM_IN_WRONG_STATE otherwise; a final
// state is left alone).
void Primal_Phase_1(Program& p);  // DO_TWO_PHASE -> DO_PRIMAL or NOT_SOLVABLE
void Primal_Phase_2(Program& p);  // DO_PRIMAL -> SOLVED or SIMPLEX_UNBOUNDED
void Dual_Phase(Program& p);      // DO_DUAL -> SOLVED, DO_DUAL_AND_TWO_PHASE -> DO_TWO_PHASE; or NOT_SOLVABLE

// The optimal values of the structural variables (First_Column .. Last_Variable) and the optimal
// objective of a SOLVED program. PROGRAM_NOT_SOLVED before Solve, NO_SOLUTION for an infeasible
// program, UNBOUNDED_SIMPLEX for an unbounded one. Objective raises PROGRAM_IS_NULL for a null P;
// Solution CONSTRAINT_ERROR.
Vector Solution(const Program& p);
Real Objective(const Program& p);

// Creates, solves and frees a program; writes the solution into X (which must have exactly the
// column range of A, else BOUND_MISMATCH) and returns the optimal objective. NO_SOLUTION and
// UNBOUNDED_SIMPLEX pass to the caller.
Real Solve_Once(const Vector& c, const Matrix& a, const Relation_Vector& r, const Vector& b, Vector& x);

struct Solve_Result {
    Real Value;
    int32_t Phase_1_Count;
    int32_t Phase_2_Count;
};
// As Solve_Once, with the two primal pivot counts.
Solve_Result Solve_Once_Counted(const Vector& c, const Matrix& a, const Relation_Vector& r, const Vector& b,
                                Vector& x);

// Adds the row "A_Row . x R B" (A_Row over First_Column .. Last_Variable) to a program in state
// DO_DUAL, DO_DUAL_AND_TWO_PHASE, SOLVED or SIMPLEX_UNBOUNDED; the next Solve runs the dual phase
// (and phases 1 and 2 for an equality row). The new constraint is number Last_Constraint + 1 and
// its slack is numbered minus that.
void Add_Constraint(Program& p, const Vector& a_row, Relation r, Real b);
// Replaces the objective (C over First_Column .. Last_Variable); a solved program goes back to
// DO_PRIMAL.
void Change_Objective(Program& p, const Vector& c);
// Adds Delta (i) to the right side of constraint i (Delta over First_Constraint .. Last_Constraint);
// the next Solve runs the dual phase. A change of more than Epsilon to an equality row is
// INVALID_CHANGE_OF_BOUNDS.
void Change_Bounds(Program& p, const Vector& delta);

// Releases the record and sets P to null; a null P is left alone.
void Free(Program& p);
// Target := a new record equal to Source (CONSTRAINT_ERROR for a null Source).
void Copy(Program& target, const Program& source);

// The pivots of each phase since the program was made or last changed.
int32_t Phase_1_Iterations(const Program& p);
int32_t Phase_2_Iterations(const Program& p);
int32_t Dual_Iterations(const Program& p);

}  // namespace Linear_Programming

// The module's one instance over 64-bit reals.
namespace LP = Linear_Programming;
