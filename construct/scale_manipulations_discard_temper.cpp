// Discarding the smallest step size by tempering. The columns of the linear program are the new
// sizes x (1 .. K - 1) of the step classes 2 .. K and the largest deviation t (column K); the
// kept intervals give equality rows over the class counts (the smallest class dropped), and two
// rows per class bound |x - old size| by t, which the solver minimises. The scale is rebuilt from
// its steps on a copy that replaces it only at the end.
#include <span>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_patterns.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "foundation/linear_programming.hpp"

namespace Scale_Manipulations {

namespace {

constexpr const char* Unit = "scale_manipulations-discard_temper";

void Temper(Scale& s, const Scale& kept) {
    const int32_t n = s.Count();
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(n) + 1);
    const int32_t k = Scale_Intervals::Make_Interval_Classes(s, 1, table);
    const std::span<const Scale_Intervals::Interval_Class> classes(table.data(), static_cast<size_t>(k));
    std::vector<double> old_size(static_cast<size_t>(k));
    for (int32_t j = 0; j < k; ++j) old_size[static_cast<size_t>(j)] = Pitches::Log2_Of(classes[static_cast<size_t>(j)].Size);

    // The counts of the step classes that make up each kept interval.
    const int32_t r_count = kept.Count();
    std::vector<std::vector<int32_t>> counts(static_cast<size_t>(r_count), std::vector<int32_t>(static_cast<size_t>(k)));
    for (int32_t r = 1; r <= r_count; ++r) {
        if (!Scale_Intervals::Find_Combination(Scale_Bounded::Pitch_Of(kept, r), s, classes,
                                               counts[static_cast<size_t>(r - 1)]))
            throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, 36));
    }
    // One step size: discarding it leaves no step at all.
    if (k < 2) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, 31));

    const int32_t rows = r_count + 2 * (k - 1);
    LP::Matrix a(1, rows, 1, k, 0.0);
    LP::Relation_Vector relation(1, rows, LP::Relation::Greater);
    LP::Vector b(1, rows, 0.0);
    for (int32_t r = 1; r <= r_count; ++r) {
        for (int32_t j = 1; j <= k - 1; ++j) a(r, j) = counts[static_cast<size_t>(r - 1)][static_cast<size_t>(j)];
        relation(r) = LP::Relation::Equal;
        b(r) = Pitches::Log2_Of(Scale_Bounded::Pitch_Of(kept, r));
    }
    for (int32_t j = 1; j <= k - 1; ++j) {
        const int32_t below = r_count + 2 * j - 1;
        const int32_t above = r_count + 2 * j;
        const double l = old_size[static_cast<size_t>(j)];
        a(below, j) = -1.0;
        a(below, k) = 1.0;
        b(below) = -l;
        a(above, j) = 1.0;
        a(above, k) = 1.0;
        b(above) = l;
    }
    LP::Vector c(1, k, 0.0);
    c(k) = -1.0;
    LP::Vector x(1, k, 0.0);
    LP::Solve_Once(c, a, relation, b, x);

    // The rebuild: a step of the smallest class multiplies nothing.
    std::vector<Pitch> new_size(static_cast<size_t>(k));
    for (int32_t j = 1; j <= k - 1; ++j) new_size[static_cast<size_t>(j)] = Pitches::From_Octaves(x(j));
    const Pitch_Array steps = Scale_Utilities::Step_Intervals(s, -1);
    Scale result = s;
    Pitch running = Pitches::Unison;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= k - 1; ++j) {
            if (Pitches::Equal(classes[static_cast<size_t>(j)].Size, steps(i))) {
                running = Pitches::Multiply(running, new_size[static_cast<size_t>(j)]);
                break;
            }
        }
        Scale_Bounded::Set_Pitch(result, i, running);
    }
    Assume_Ratios(result, s, false);
    s = result;
}

}  // namespace

void Discard_Temper(Scale& s, const Scale& kept) {
    if (s.Count() < 2) return;
    try {
        Temper(s, kept);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        throw;
    } catch (const LP::NO_SOLUTION&) {
        throw NO_SOLUTION(Raise_Point(Unit, 83));
    } catch (const LP::UNBOUNDED_SIMPLEX&) {
        throw UNBOUNDED_SIMPLEX(Raise_Point(Unit, 85));
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 87));
    }
}

}  // namespace Scale_Manipulations
