// The simplex phases: primal phase 1 (drive the artificial variables to zero), primal phase 2
// (optimise the objective) and the dual phase (restore feasibility after rows were added or right
// sides changed), with the compression that drops the rows and columns a phase removed.
//
// Pivot rules. Each phase chooses by the largest coefficient with lowest-index ties. A run of
// degenerate pivots (pivots that leave the objective where it is) can cycle under that rule, so
// after Bland_After such pivots in a row the phase chooses by the smallest variable number
// (Bland's rule, which cannot cycle) until a pivot makes progress again. A phase that still needs
// more than its pivot bound raises INTERNAL_ERROR instead of running on.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "foundation/checked.hpp"
#include "foundation/linear_programming.hpp"

namespace Linear_Programming {

namespace {

using Mask = Indexed_Vector<bool>;

// Consecutive degenerate pivots after which the smallest-variable-number rule takes over.
constexpr int32_t Bland_After = 10;

bool Is_Artificial(const Program_Record& p, int32_t v) { return v > p.Last_Variable; }

// Counts the pivots of one phase, watches for runs of degenerate pivots and enforces the bound.
class Pivot_Rule {
public:
    explicit Pivot_Rule(const Program_Record& p) {
        const int64_t rows = int64_t{p.Last_Row} - p.Top_Row + 1;
        const int64_t columns = int64_t{p.Last_Column} - p.Value_Column + 1;
        limit_ = 1000 + 100 * (rows + columns);
    }
    // True when the smallest-variable-number rule is to choose the next pivot.
    bool Smallest_Number() const { return degenerate_run_ >= Bland_After; }
    // Records one pivot; Degenerate when it leaves the objective unchanged.
    void Record(bool degenerate) {
        if (++pivots_ > limit_) throw INTERNAL_ERROR();
        degenerate_run_ = degenerate ? degenerate_run_ + 1 : 0;
    }

private:
    int64_t limit_ = 0;
    int64_t pivots_ = 0;
    int32_t degenerate_run_ = 0;
};

// Ratios within this distance of the best count as equal for the smallest-number rule.
bool Ratio_Tie(Real a, Real b) { return std::fabs(a - b) <= Epsilon * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// Exchanges the basic variable of row R with the nonbasic variable of column C and rewrites the
// tableau over the value column and the active columns. A column that has just been deactivated
// (it now holds a leaving artificial) is not rewritten.
void Pivot(Program_Record& p, int32_t r, int32_t c, const Mask& active) {
    std::swap(p.Basic(r), p.Nonbasic(c));
    Matrix& t = p.Tableau;
    const Real pivot = t(r, c);
    auto rewritten = [&](int32_t j) { return j != c && (j == p.Value_Column || active(j)); };
    for (int32_t j = p.Value_Column; j <= p.Last_Column; ++j)
        if (rewritten(j)) t(r, j) /= pivot;
    for (int32_t i = p.Top_Row; i <= p.Last_Row; ++i) {
        if (i == r) continue;
        const Real factor = t(i, c);
        if (factor == 0.0) continue;
        for (int32_t j = p.Value_Column; j <= p.Last_Column; ++j)
            if (rewritten(j)) t(i, j) -= factor * t(r, j);
    }
    if (active(c)) {
        for (int32_t i = p.Top_Row; i <= p.Last_Row; ++i)
            if (i != r) t(i, c) = -t(i, c) / pivot;
        t(r, c) = 1.0 / pivot;
    }
}

// Rebuilds the record with the kept rows and columns packed from New_Top_Row and Value_Column.
void Compress(Program& p, int32_t new_top_row, const Mask& row_mask, int32_t new_last_row, const Mask& column_mask,
              int32_t new_last_column) {
    const Program_Record& o = *p;
    auto n = std::make_unique<Program_Record>(new_top_row, o.First_Constraint, new_last_row, o.Last_Constraint,
                                              o.Value_Column, o.First_Column, new_last_column);
    Program_Record& q = *n;
    int32_t to_row = new_top_row - 1;
    for (int32_t i = o.Top_Row; i <= o.Last_Row; ++i) {
        if (!row_mask(i)) continue;
        if (++to_row > new_last_row) throw INTERNAL_ERROR();
        int32_t to_column = o.Value_Column - 1;
        for (int32_t j = o.Value_Column; j <= o.Last_Column; ++j) {
            if (!column_mask(j)) continue;
            if (++to_column > new_last_column) throw INTERNAL_ERROR();
            q.Tableau(to_row, to_column) = o.Tableau(i, j);
        }
        if (to_column != new_last_column) throw INTERNAL_ERROR();
        if (i >= o.First_Constraint) {
            if (to_row < q.First_Constraint) throw INTERNAL_ERROR();
            q.Basic(to_row) = o.Basic(i);
        }
    }
    if (to_row != new_last_row) throw INTERNAL_ERROR();
    int32_t to_column = o.First_Column - 1;
    for (int32_t j = o.First_Column; j <= o.Last_Column; ++j)
        if (column_mask(j)) q.Nonbasic(++to_column) = o.Nonbasic(j);
    q.Kind = o.Kind;
    q.Surplus = o.Surplus;
    q.Last_Variable = o.Last_Variable;
    q.State = o.State;
    q.Phase_1_Count = o.Phase_1_Count;
    q.Phase_2_Count = o.Phase_2_Count;
    q.Dual_Count = o.Dual_Count;
    p = std::move(n);
}

int32_t Count_Set(const Mask& mask) {
    int32_t n = 0;
    for (bool f : mask.Items()) n += f ? 1 : 0;
    return n;
}

void Compress_Columns(Program& p, const Mask& columns) {
    const Program_Record& q = *p;
    const int32_t cleared = q.Last_Column - q.Value_Column + 1 - Count_Set(columns);
    if (cleared == 0) return;
    const Mask rows(q.Top_Row, q.Last_Row, true);
    Compress(p, q.Top_Row, rows, q.Last_Row, columns, q.Last_Column - cleared);
}

// The leaving row of a primal phase for entering column C: the smallest ratio of value to
// positive column entry. Under the largest-coefficient rule a later row replaces the best one
// when Adjust (best, row, ratio) is strictly smaller than the best ratio; under the
// smallest-number rule equal ratios go to the smaller basic variable. None (First_Constraint - 1)
// when no entry is positive.
template <class Adjust>
int32_t Primal_Leaving_Row(const Program_Record& p, int32_t c, bool smallest_number, Adjust adjust) {
    const Matrix& t = p.Tableau;
    int32_t best = p.First_Constraint - 1;
    Real best_ratio = 0.0;
    for (int32_t i = p.First_Constraint; i <= p.Last_Row; ++i) {
        if (t(i, c) <= Epsilon) continue;
        const Real ratio = t(i, p.Value_Column) / t(i, c);
        if (best < p.First_Constraint) {
            best = i;
            best_ratio = ratio;
        } else if (smallest_number) {
            if (Ratio_Tie(ratio, best_ratio) ? p.Basic(i) < p.Basic(best) : ratio < best_ratio) {
                best = i;
                best_ratio = ratio;
            }
        } else {
            const Real candidate = adjust(best, i, ratio);
            if (candidate < best_ratio) {
                best = i;
                best_ratio = candidate;
            }
        }
    }
    return best;
}

// The entering column of a primal phase from the entries of Row: the largest Sign * entry above
// Epsilon (lowest column on ties), or the one with the smallest variable number. None
// (Value_Column) when no entry qualifies.
int32_t Primal_Entering_Column(const Program_Record& p, int32_t row, Real sign, const Mask& active,
                               bool smallest_number) {
    int32_t best = p.Value_Column;
    Real best_entry = Epsilon;
    for (int32_t j = p.First_Column; j <= p.Last_Column; ++j) {
        if (!active(j)) continue;
        const Real entry = sign * p.Tableau(row, j);
        if (entry <= Epsilon) continue;
        if (smallest_number ? best == p.Value_Column || p.Nonbasic(j) < p.Nonbasic(best) : entry > best_entry) {
            best = j;
            best_entry = entry;
        }
    }
    return best;
}

bool Degenerate_Primal(const Program_Record& p, int32_t r) {
    return std::fabs(p.Tableau(r, p.Value_Column)) <= Epsilon;
}

// What rounding leaves of a zero after phase 1: Epsilon relative to the largest magnitude of the
// tableau. The sum of the artificials, made up of products of entries as large as that, keeps
// such a remainder where it is zero in exact arithmetic (entries of some hundreds leave some
// 1e-13); a program is feasible when the sum is not above it.
Real Phase_1_Remainder(const Program_Record& p) {
    Real largest = 1.0;
    for (int32_t i = p.Top_Row; i <= p.Last_Row; ++i)
        for (int32_t j = p.Value_Column; j <= p.Last_Column; ++j)
            largest = std::max(largest, std::fabs(p.Tableau(i, j)));
    return Epsilon * largest;
}

// An artificial still basic at zero (within Remainder) after a feasible phase 1 is pivoted out on
// the largest entry of its row, so that the equality it stands for is kept; only a row without
// such an entry (a redundant constraint) is left to be removed.
void Pivot_Out_Zero_Artificials(Program_Record& p, Mask& active, Real remainder) {
    for (int32_t i = p.First_Constraint; i <= p.Last_Row; ++i) {
        if (!Is_Artificial(p, p.Basic(i))) continue;
        if (std::fabs(p.Tableau(i, p.Value_Column)) > remainder) throw INTERNAL_ERROR();
        int32_t c = p.Value_Column;
        Real largest = Epsilon;
        for (int32_t j = p.First_Column; j <= p.Last_Column; ++j) {
            if (active(j) && std::fabs(p.Tableau(i, j)) > largest) {
                c = j;
                largest = std::fabs(p.Tableau(i, j));
            }
        }
        if (c == p.Value_Column) continue;
        p.Tableau(i, p.Value_Column) = 0.0;
        active(c) = false;
        p.Phase_1_Count = Checked::Add(p.Phase_1_Count, 1);
        Pivot(p, i, c, active);
    }
}

// Whether a phase that serves the states Accepted is to run on P: true in one of them; false
// once P needs no further phase (solved, not solvable, unbounded); PROGRAM_IN_WRONG_STATE while
// P waits for another phase, PROGRAM_IS_NULL for no program.
bool Phase_Applies(const Program& p, std::initializer_list<Program_State> accepted) {
    if (!p) throw PROGRAM_IS_NULL();
    for (Program_State s : accepted)
        if (p->State == s) return true;
    switch (p->State) {
        case Program_State::DO_TWO_PHASE:
        case Program_State::DO_PRIMAL:
        case Program_State::DO_DUAL:
        case Program_State::DO_DUAL_AND_TWO_PHASE:
            throw PROGRAM_IN_WRONG_STATE();
        default:
            return false;
    }
}

}  // namespace

void Primal_Phase_1(Program& p) {
    if (!Phase_Applies(p, {Program_State::DO_TWO_PHASE})) return;
    Program_Record& q = *p;
    if (q.Top_Row != q.First_Constraint - 2) throw INTERNAL_ERROR();
    const int32_t top = q.Top_Row;
    Mask active(q.Value_Column, q.Last_Column, true);
    Pivot_Rule rule(q);

    // The leaving row under the largest-coefficient rule: an artificial row wins at an equal
    // ratio over a row whose basic variable is not artificial.
    auto prefer_artificial = [&q](int32_t best, int32_t i, Real ratio) {
        if (!Is_Artificial(q, q.Basic(best)) && Is_Artificial(q, q.Basic(i))) return ratio * 0.9999999999999;
        return ratio;
    };
    // The columns that may enter: the active ones but those passed over since the last pivot.
    Mask candidates = active;
    for (;;) {
        const int32_t c = Primal_Entering_Column(q, top, 1.0, candidates, rule.Smallest_Number());
        if (c == q.Value_Column) break;
        const int32_t r = Primal_Leaving_Row(q, c, rule.Smallest_Number(), prefer_artificial);
        if (r < q.First_Constraint) {
            // w is bounded below, so in exact arithmetic a column that lowers it always meets a
            // row that limits it. Without one its cost is rounding noise (a value just above
            // Epsilon among entries of hundreds): the column is passed over until the next pivot.
            candidates(c) = false;
            continue;
        }
        if (Is_Artificial(q, q.Basic(r))) active(c) = false;
        rule.Record(Degenerate_Primal(q, r));
        q.Phase_1_Count = Checked::Add(q.Phase_1_Count, 1);
        Pivot(q, r, c, active);
        candidates = active;
    }

    Mask rows(q.Top_Row, q.Last_Row, true);
    int32_t new_top = q.Top_Row;
    int32_t new_last_row = q.Last_Row;
    const Real remainder = Phase_1_Remainder(q);
    if (q.Tableau(top, q.Value_Column) <= remainder) {
        Pivot_Out_Zero_Artificials(q, active, remainder);
        rows(top) = false;
        new_top = q.First_Constraint - 1;
        for (int32_t i = q.First_Constraint; i <= q.Last_Row; ++i) {
            if (!Is_Artificial(q, q.Basic(i))) continue;
            rows(i) = false;
            --new_last_row;
        }
        q.State = Program_State::DO_PRIMAL;
    } else {
        q.State = Program_State::NOT_SOLVABLE;
    }
    const int32_t cleared = q.Last_Column - q.Value_Column + 1 - Count_Set(active);
    Compress(p, new_top, rows, new_last_row, active, q.Last_Column - cleared);
}

void Primal_Phase_2(Program& p) {
    if (!Phase_Applies(p, {Program_State::DO_PRIMAL})) return;
    Program_Record& q = *p;
    const int32_t objective = q.First_Constraint - 1;
    const Mask active(q.Value_Column, q.Last_Column, true);
    Pivot_Rule rule(q);
    auto lowest_row = [](int32_t, int32_t, Real ratio) { return ratio; };
    for (;;) {
        const int32_t c = Primal_Entering_Column(q, objective, -1.0, active, rule.Smallest_Number());
        if (c == q.Value_Column) {
            q.State = Program_State::SOLVED;
            return;
        }
        const int32_t r = Primal_Leaving_Row(q, c, rule.Smallest_Number(), lowest_row);
        if (r < q.First_Constraint) {
            q.State = Program_State::SIMPLEX_UNBOUNDED;
            return;
        }
        rule.Record(Degenerate_Primal(q, r));
        q.Phase_2_Count = Checked::Add(q.Phase_2_Count, 1);
        Pivot(q, r, c, active);
    }
}

void Dual_Phase(Program& p) {
    if (!Phase_Applies(p, {Program_State::DO_DUAL, Program_State::DO_DUAL_AND_TWO_PHASE})) return;
    Program_Record& q = *p;
    const Matrix& t = q.Tableau;
    const int32_t objective = q.First_Constraint - 1;
    Mask active(q.Value_Column, q.Last_Column, true);
    Pivot_Rule rule(q);
    for (;;) {
        // Leaving row: the most negative value (lowest row on ties), or under the smallest-number
        // rule the negative row with the smallest basic variable.
        int32_t r = objective;
        Real most_negative = -Epsilon;
        for (int32_t i = q.First_Constraint; i <= q.Last_Row; ++i) {
            const Real value = t(i, q.Value_Column);
            if (value >= -Epsilon) continue;
            if (rule.Smallest_Number() ? r == objective || q.Basic(i) < q.Basic(r) : value < most_negative) {
                r = i;
                most_negative = value;
            }
        }
        if (r == objective) {
            if (q.State == Program_State::DO_DUAL)
                q.State = Program_State::SOLVED;
            else if (q.State == Program_State::DO_DUAL_AND_TWO_PHASE)
                q.State = Program_State::DO_TWO_PHASE;
            else
                throw INTERNAL_ERROR();
            break;
        }
        // Entering column: the ratio of reduced cost to negative row entry nearest zero.
        int32_t c = q.Value_Column;
        Real best_ratio = -std::numeric_limits<Real>::max();
        for (int32_t j = q.First_Column; j <= q.Last_Column; ++j) {
            if (!active(j) || t(r, j) >= -Epsilon) continue;
            const Real ratio = t(objective, j) / t(r, j);
            const bool better = rule.Smallest_Number() && c != q.Value_Column && Ratio_Tie(ratio, best_ratio)
                                    ? q.Nonbasic(j) < q.Nonbasic(c)
                                    : ratio > best_ratio;
            if (better) {
                c = j;
                best_ratio = ratio;
            }
        }
        if (c == q.Value_Column) {
            q.State = Program_State::NOT_SOLVABLE;
            break;
        }
        if (Is_Artificial(q, q.Basic(r))) active(c) = false;
        rule.Record(std::fabs(t(objective, c)) <= Epsilon);
        q.Dual_Count = Checked::Add(q.Dual_Count, 1);
        Pivot(q, r, c, active);
    }
    Compress_Columns(p, active);
}

void Solve(Program& p) {
    if (!p) throw PROGRAM_IS_NULL();
    switch (p->State) {
        case Program_State::DO_TWO_PHASE:
            Primal_Phase_1(p);
            Primal_Phase_2(p);
            break;
        case Program_State::DO_PRIMAL:
            Primal_Phase_2(p);
            break;
        case Program_State::DO_DUAL:
            Dual_Phase(p);
            break;
        case Program_State::DO_DUAL_AND_TWO_PHASE:
            Dual_Phase(p);
            Primal_Phase_1(p);
            Primal_Phase_2(p);
            break;
        default:
            break;
    }
}

}  // namespace Linear_Programming
