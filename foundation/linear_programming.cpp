// The linear program: building the tableau, reading the solution, and the incremental changes.
// The phases of Solve are in linear_programming_solve.cpp.
#include "foundation/linear_programming.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/checked.hpp"

namespace Linear_Programming {

namespace {

// Builds a condensed simplex tableau from a maximisation, reads the optimum back out of it, and
// applies later changes without starting again. Create_Program lays out a first basis of slacks
// and artificials, Solve pivots it, and Solution and Objective read the result once State is
// SOLVED. Add_Constraint, Change_Objective and Change_Bounds rewrite the change in terms of the
// current basis, then leave State naming the phases that the next Solve has to run. State is what
// ties these calls together, so the three changing operations check it before they alter a
// tableau.
bool Is_Structural(const Program_Record& p, int32_t v) { return v >= p.First_Column && v <= p.Last_Variable; }

// The record comes back mutable even from a const handle, because a const unique_ptr does not make
// its pointee const. Change_Objective and Change_Bounds edit the record in place through this
// reference.
Program_Record& Existing(const Program& p) {
    if (!p) throw PROGRAM_IS_NULL();
    return *p;
}

// A '>' row with a positive right side and a '<' row with a negative one get a surplus column
// and an artificial basic variable.
bool Needs_Surplus(Relation r, Real b) {
    // Within Epsilon of zero a right side counts as zero, and the slack itself can start basic.
    // Create_Program calls this once to size the tableau and once to fill it, so both passes must
    // get the same answer.
    return (r == Relation::Greater && b > Epsilon) || (r == Relation::Less && b < -Epsilon);
}

void Require_Solved(const Program_Record& p) {
    switch (p.State) {
        case Program_State::SOLVED:
            return;
        case Program_State::NOT_SOLVABLE:
            throw NO_SOLUTION();
        case Program_State::SIMPLEX_UNBOUNDED:
            throw UNBOUNDED_SIMPLEX();
        // All four DO_ states end here, so after an added row or a changed objective the old
        // optimum cannot be read until Solve has run again.
        default:
            throw PROGRAM_NOT_SOLVED();
    }
}

void Reset_Counters(Program_Record& p) { p.Phase_1_Count = p.Phase_2_Count = p.Dual_Count = 0; }

}  // namespace

// Basic is sized by rows but Kind and Surplus by constraint numbers, because a redundant row can
// be dropped while its constraint number lives on. Basic and Nonbasic start at 0, which is no
// variable's number. Last_Variable is not a parameter, so whoever builds a record must set it
// before variables are classified.
Program_Record::Program_Record(int32_t top_row, int32_t first_constraint, int32_t last_row, int32_t last_constraint,
                               int32_t value_column, int32_t first_column, int32_t last_column)
    : Top_Row(top_row), First_Constraint(first_constraint), Last_Row(last_row), Last_Constraint(last_constraint),
      Value_Column(value_column), First_Column(first_column), Last_Column(last_column),
      Tableau(top_row, last_row, value_column, last_column, 0.0), Basic(first_constraint, last_row, 0),
      Nonbasic(first_column, last_column, 0), Kind(first_constraint, last_constraint, Row_Kind::SLACK),
      Surplus(first_constraint, last_constraint, false) {}

void Create_Program(Program& p, const Vector& c, const Matrix& a, const Relation_Vector& r, const Vector& b) {
    const int32_t first_row = a.First_Row();
    const int32_t last_row = a.Last_Row();
    const int32_t first_column = a.First_Column();
    const int32_t last_column = a.Last_Column();
    if (!c.Has_Range(first_column, last_column) || !r.Has_Range(first_row, last_row) ||
        !b.Has_Range(first_row, last_row))
        throw BOUND_MISMATCH();

    int32_t surplus_count = 0;
    for (int32_t i = first_row; i <= last_row; ++i)
        if (Needs_Surplus(r(i), b(i))) surplus_count = Checked::Add(surplus_count, 1);

    // The old program is released before the index check below, so a CONSTRAINT_ERROR leaves the
    // handle null, whereas a BOUND_MISMATCH above leaves the old program in place.
    p.reset();
    // Slack numbers are minus the row numbers, so rows start at 1; the value column sits before
    // the first variable column.
    if (first_row < 1 || last_row < 0 || first_column < 1 || Checked::Add(last_column, surplus_count) < 0)
        throw CONSTRAINT_ERROR();
    // With rows from 1 and columns from 1, the phase-1 row is -1, the objective row 0 and the
    // value column 0. Surplus variables need columns at once because they start nonbasic;
    // artificials start basic and get none.
    auto n = std::make_unique<Program_Record>(first_row - 2, first_row, last_row, last_row, first_column - 1,
                                              first_column, last_column + surplus_count);
    Program_Record& q = *n;
    const int32_t top = q.Top_Row;
    const int32_t objective = first_row - 1;
    const int32_t value = q.Value_Column;

    for (int32_t j = first_column; j <= last_column; ++j) {
        // The objective row reads z - c.x = 0, so a negative entry marks a column that improves z.
        q.Tableau(objective, j) = -c(j);
        q.Nonbasic(j) = j;
    }

    int32_t surplus_column = last_column;
    int32_t artificial = last_column;
    for (int32_t i = first_row; i <= last_row; ++i) {
        const Real bi = b(i);
        const Relation ri = r(i);
        // The sign is chosen so that the starting basic value is not below -Epsilon. For example x
        // >= -4 is stored as -x + s = 4 with s basic, x >= 2 stays as x - s + t = 2 with the
        // artificial t basic, and x <= -3 becomes -x - s + t = 3.
        const bool negate = ri == Relation::Equal ? bi < 0.0 : ri == Relation::Less ? bi < -Epsilon : bi <= Epsilon;
        const Real sign = negate ? -1.0 : 1.0;
        q.Tableau(i, value) = sign * bi;
        for (int32_t j = first_column; j <= last_column; ++j) q.Tableau(i, j) = sign * a(i, j);
        q.Kind(i) = ri == Relation::Equal ? Row_Kind::ARTIFICIAL : negate ? Row_Kind::SLACK_SIGN_CHANGED : Row_Kind::SLACK;
        if (Needs_Surplus(ri, bi)) {
            surplus_column = Checked::Add(surplus_column, 1);
            q.Tableau(i, surplus_column) = -1.0;
            // The sum into the top row below stops at last_column, so the surplus entry has to be
            // put there separately.
            q.Tableau(top, surplus_column) = -1.0;
            q.Nonbasic(surplus_column) = -i;
            q.Surplus(i) = true;
            q.Basic(i) = artificial = Checked::Add(artificial, 1);
        } else if (ri == Relation::Equal) {
            q.Basic(i) = artificial = Checked::Add(artificial, 1);
        } else {
            q.Basic(i) = -i;
        }
        // An artificial's number is above last_column, so this picks the rows that have one.
        // Adding them up gives w in terms of the nonbasic variables: two such rows with values 2
        // and 5 start w at 7.
        if (q.Basic(i) > last_column)
            for (int32_t j = value; j <= last_column; ++j) q.Tableau(top, j) += q.Tableau(i, j);
    }
    if (surplus_column - last_column != surplus_count) throw INTERNAL_ERROR();

    q.Last_Variable = last_column;
    q.State = Program_State::DO_TWO_PHASE;
    Reset_Counters(q);
    p = std::move(n);
}

Vector Solution(const Program& p) {
    if (!p) throw CONSTRAINT_ERROR();
    const Program_Record& q = *p;
    Require_Solved(q);
    Vector x(q.First_Column, q.Last_Variable, 0.0);
    // Phases discard columns of artificials and rows of redundant constraints, so each structural
    // variable must still be either basic or nonbasic. The flags verify that instead of returning
    // an unnoticed 0.
    Indexed_Vector<bool> found(q.First_Column, q.Last_Variable, false);
    for (int32_t i = q.First_Constraint; i <= q.Last_Row; ++i) {
        const int32_t v = q.Basic(i);
        if (Is_Structural(q, v)) {
            x(v) = q.Tableau(i, q.Value_Column);
            found(v) = true;
        }
    }
    for (int32_t j = q.First_Column; j <= q.Last_Column; ++j) {
        const int32_t v = q.Nonbasic(j);
        if (Is_Structural(q, v)) {
            x(v) = 0.0;
            found(v) = true;
        }
    }
    for (bool f : found.Items())
        if (!f) throw INTERNAL_ERROR();
    return x;
}

Real Objective(const Program& p) {
    const Program_Record& q = Existing(p);
    Require_Solved(q);
    // Every pivot also rewrites the objective row, so its value column already holds c.x and the
    // costs are not needed again.
    return q.Tableau(q.First_Constraint - 1, q.Value_Column);
}

Solve_Result Solve_Once_Counted(const Vector& c, const Matrix& a, const Relation_Vector& r, const Vector& b,
                                Vector& x) {
    if (!x.Has_Range(a.First_Column(), a.Last_Column())) throw BOUND_MISMATCH();
    Program p;
    // The inputs are read only here, before x is written, so x may be the same vector as c. If the
    // program has no optimum, Solution throws before the copy and x keeps its contents.
    Create_Program(p, c, a, r, b);
    Solve(p);
    const Vector solution = Solution(p);
    if (solution.Length() != x.Length()) throw CONSTRAINT_ERROR();
    std::copy(solution.Items().begin(), solution.Items().end(), x.Items().begin());
    const Solve_Result result{Objective(p), p->Phase_1_Count, p->Phase_2_Count};
    Free(p);
    return result;
}

Real Solve_Once(const Vector& c, const Matrix& a, const Relation_Vector& r, const Vector& b, Vector& x) {
    return Solve_Once_Counted(c, a, r, b, x).Value;
}

void Add_Constraint(Program& p, const Vector& a_row, Relation r, Real b) {
    const Program_Record& o = Existing(p);
    if (!a_row.Has_Range(o.First_Column, o.Last_Variable)) throw BOUND_MISMATCH();
    const bool has_phase_1_row = o.Top_Row == o.First_Constraint - 2;
    switch (o.State) {
        case Program_State::DO_TWO_PHASE:
        case Program_State::DO_PRIMAL:
        case Program_State::NOT_SOLVABLE:
            throw PROGRAM_IN_WRONG_STATE();
        case Program_State::DO_DUAL_AND_TWO_PHASE:
            if (!has_phase_1_row) throw INTERNAL_ERROR();
            break;
        default:
            if (o.Top_Row != o.First_Constraint - 1) throw INTERNAL_ERROR();
            break;
    }

    // An equality needs an artificial and thus a phase-1 row. If there is none, the tableau grows
    // by one row at the top, which starts at zero.
    const int32_t top = r == Relation::Equal && !has_phase_1_row ? o.Top_Row - 1 : o.Top_Row;
    const int32_t row = Checked::Add(o.Last_Row, 1);
    // Row and constraint numbers can drift apart. If one of three rows was removed as redundant,
    // Last_Row is 2 and Last_Constraint 3, so the new row is 3 but its slack is -4.
    const int32_t constraint = Checked::Add(o.Last_Constraint, 1);
    auto n = std::make_unique<Program_Record>(top, o.First_Constraint, row, constraint, o.Value_Column,
                                              o.First_Column, o.Last_Column);
    Program_Record& q = *n;
    for (int32_t i = o.Top_Row; i <= o.Last_Row; ++i)
        for (int32_t j = o.Value_Column; j <= o.Last_Column; ++j) q.Tableau(i, j) = o.Tableau(i, j);
    for (int32_t i = o.First_Constraint; i <= o.Last_Row; ++i) q.Basic(i) = o.Basic(i);
    for (int32_t j = o.First_Column; j <= o.Last_Column; ++j) q.Nonbasic(j) = o.Nonbasic(j);
    for (int32_t k = o.First_Constraint; k <= o.Last_Constraint; ++k) {
        q.Kind(k) = o.Kind(k);
        q.Surplus(k) = o.Surplus(k);
    }
    q.Last_Variable = o.Last_Variable;

    // The row as stored: a '>' row negated so that its slack has the coefficient +1.
    const Real sign = r == Relation::Greater ? -1.0 : 1.0;
    auto coefficient = [&](int32_t v) { return sign * a_row(v); };
    q.Kind(constraint) = r == Relation::Greater ? Row_Kind::SLACK_SIGN_CHANGED
                         : r == Relation::Less  ? Row_Kind::SLACK
                                                : Row_Kind::ARTIFICIAL;
    if (r == Relation::Equal) {
        // Artificials of earlier equality rows may still be in the basis, so the new number must
        // exceed every number in use, not just Last_Variable.
        int32_t largest = o.Last_Variable;
        for (int32_t v : o.Basic.Items()) largest = std::max(largest, v);
        for (int32_t v : o.Nonbasic.Items()) largest = std::max(largest, v);
        q.Basic(row) = Checked::Add(largest, 1);
    } else {
        q.Basic(row) = -constraint;
    }

    // Expressed in the current nonbasic variables: every structural basic variable is replaced by
    // its row.
    q.Tableau(row, q.Value_Column) = sign * b;
    for (int32_t j = q.First_Column; j <= q.Last_Column; ++j) {
        const int32_t v = q.Nonbasic(j);
        q.Tableau(row, j) = Is_Structural(q, v) ? coefficient(v) : 0.0;
    }
    // Example: adding x <= 3 while x is basic in x + 0.5 s = 4 gives the value 3 - 4 = -1 and the
    // entry -0.5 for s. Basic slacks and artificials do not occur in a_row and are skipped.
    for (int32_t i = o.First_Constraint; i <= o.Last_Row; ++i) {
        const int32_t u = o.Basic(i);
        if (!Is_Structural(o, u)) continue;
        const Real cu = coefficient(u);
        for (int32_t j = q.Value_Column; j <= q.Last_Column; ++j) q.Tableau(row, j) -= cu * o.Tableau(i, j);
    }
    if (r == Relation::Equal)
        for (int32_t j = q.Value_Column; j <= q.Last_Column; ++j)
            q.Tableau(q.First_Constraint - 2, j) += q.Tableau(row, j);

    // An inequality added while an earlier equality still waits for phase 1 must not lower the
    // state to DO_DUAL.
    q.State = o.State == Program_State::DO_DUAL_AND_TWO_PHASE || r == Relation::Equal
                  ? Program_State::DO_DUAL_AND_TWO_PHASE
                  : Program_State::DO_DUAL;
    Reset_Counters(q);
    // The old record is destroyed here and o dangles afterwards. Until this point p is unchanged,
    // so an exception leaves the caller's program as it was.
    p = std::move(n);
}

void Change_Objective(Program& p, const Vector& c) {
    Program_Record& q = Existing(p);
    if (!c.Has_Range(q.First_Column, q.Last_Variable)) throw BOUND_MISMATCH();
    switch (q.State) {
        case Program_State::DO_DUAL:
        case Program_State::DO_DUAL_AND_TWO_PHASE:
        case Program_State::NOT_SOLVABLE:
            throw PROGRAM_IN_WRONG_STATE();
        case Program_State::SOLVED:
        case Program_State::SIMPLEX_UNBOUNDED:
            q.State = Program_State::DO_PRIMAL;
            Reset_Counters(q);
            break;
        default:
            break;
    }
    const int32_t objective = q.First_Constraint - 1;
    q.Tableau(objective, q.Value_Column) = 0.0;
    for (int32_t j = q.First_Column; j <= q.Last_Column; ++j) {
        const int32_t v = q.Nonbasic(j);
        q.Tableau(objective, j) = Is_Structural(q, v) ? -c(v) : 0.0;
    }
    // Each basic structural variable is replaced by its row, which brings the reduced costs and
    // the current value back. With cost 3 and the row x + 0.5 s = 2, the value gains 6 and the
    // entry of s 1.5.
    for (int32_t i = q.First_Constraint; i <= q.Last_Row; ++i) {
        const int32_t u = q.Basic(i);
        if (!Is_Structural(q, u)) continue;
        for (int32_t j = q.Value_Column; j <= q.Last_Column; ++j) q.Tableau(objective, j) += c(u) * q.Tableau(i, j);
    }
}

void Change_Bounds(Program& p, const Vector& delta) {
    Program_Record& q = Existing(p);
    if (delta.First() < 1) throw CONSTRAINT_ERROR();
    if (!delta.Has_Range(q.First_Constraint, q.Last_Constraint)) throw BOUND_MISMATCH();

    // Each change in the sign of the stored row, and turned round for a surplus (whose
    // coefficient is -1).
    Vector stored(q.First_Constraint, q.Last_Constraint, 0.0);
    for (int32_t i = q.First_Constraint; i <= q.Last_Constraint; ++i) {
        const Real d = delta(i);
        switch (q.Kind(i)) {
            case Row_Kind::SLACK:
                stored(i) = d;
                break;
            case Row_Kind::SLACK_SIGN_CHANGED:
                stored(i) = -d;
                break;
            case Row_Kind::ARTIFICIAL:
                // The column of an artificial is dropped once it leaves the basis, so the tableau
                // no longer shows how such a change would spread. Changes within Epsilon are
                // ignored.
                if (std::fabs(d) > Epsilon) throw INVALID_CHANGE_OF_BOUNDS();
                break;
        }
        // The net effect is +d for a '<' row and -d for a '>' row, however it was stored. For x <=
        // -3, stored negated with a surplus, the two sign changes cancel.
        if (q.Surplus(i)) stored(i) = -stored(i);
    }

    switch (q.State) {
        case Program_State::DO_TWO_PHASE:
        case Program_State::DO_PRIMAL:
            throw PROGRAM_IN_WRONG_STATE();
        case Program_State::SOLVED:
        case Program_State::NOT_SOLVABLE:
        case Program_State::SIMPLEX_UNBOUNDED:
            q.State = Program_State::DO_DUAL;
            Reset_Counters(q);
            break;
        default:
            break;
    }

    auto slack_change = [&](int32_t v) { return v < 0 && stored.Contains(-int64_t{v}) ? stored(-int64_t{v}) : 0.0; };
    // A basic slack takes its own change directly; a nonbasic one passes it on through its column.
    // Raising a '<' row by 4 when its slack has the entry 0.5 in row i adds 2 to that row's value.
    // The rows above First_Constraint are included so that the objective value, and w if present,
    // stay in step.
    for (int32_t i = q.Top_Row; i <= q.Last_Row; ++i) {
        Real& value = q.Tableau(i, q.Value_Column);
        if (i >= q.First_Constraint) value += slack_change(q.Basic(i));
        for (int32_t j = q.First_Column; j <= q.Last_Column; ++j) {
            const Real d = slack_change(q.Nonbasic(j));
            if (d != 0.0) value += d * q.Tableau(i, j);
        }
    }
}

void Free(Program& p) { p.reset(); }

void Copy(Program& target, const Program& source) {
    if (!source) throw CONSTRAINT_ERROR();
    // The new record is complete before the old target is released, so copying a program onto
    // itself works.
    target = std::make_unique<Program_Record>(*source);
}

int32_t Phase_1_Iterations(const Program& p) { return Existing(p).Phase_1_Count; }
int32_t Phase_2_Iterations(const Program& p) { return Existing(p).Phase_2_Count; }
int32_t Dual_Iterations(const Program& p) { return Existing(p).Dual_Count; }

}  // namespace Linear_Programming
