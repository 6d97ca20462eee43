// The minimax projection: a linear program over the new prime sizes x (1 .. n) and the largest
// error t (column n + 1) that tempers every comma out, keeps one ratio just and minimises t.
#include <array>
#include <span>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "construct/scale_manipulations_primes.hpp"
#include "foundation/control_c.hpp"
#include "foundation/linear_programming.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

constexpr const char* Unit = "scale_manipulations-project_top";

void Solve_Top(Scale& s, const Pitch_Array& commas, const Pitch& kept, Top_Mode mode) {
    const int32_t m = commas.Length();
    Indexed_Vector<int32_t> primes(1, Max_Primes);
    const int32_t n = Harmonicity::Collect_Primes(commas, primes);
    Prime_Exponents exponents(primes, n);

    const int32_t rows = m + 2 * n + 1;
    const int32_t t = n + 1;
    LP::Matrix a(1, rows, 1, t, 0.0);
    LP::Relation_Vector relation(1, rows, LP::Relation::Greater);
    LP::Vector b(1, rows, 0.0);

    // Every comma maps to 0.
    for (int32_t r = 1; r <= m; ++r) {
        exponents.Factorize(commas(commas.First() + r - 1));
        for (int32_t k = 1; k <= n; ++k) a(r, k) = exponents(k);
        relation(r) = LP::Relation::Equal;
    }
    // Two rows per prime: t >= the error of Mode and t >= its negation.
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t row_a = m + 2 * k - 1;
        const int32_t row_b = m + 2 * k;
        a(row_a, t) = 1.0;
        a(row_b, t) = 1.0;
        const double l = exponents.Just_Size(k);
        switch (mode) {
            case Top_Mode::Top:
                a(row_b, k) = 1.0 / l;
                b(row_b) = 1.0;
                a(row_a, k) = -1.0 / l;
                b(row_a) = -1.0;
                break;
            case Top_Mode::Minimax:
                a(row_b, k) = 1.0;
                b(row_b) = l;
                a(row_a, k) = -1.0;
                b(row_a) = -l;
                break;
            case Top_Mode::Msr: {
                // The superparticular ratio p / (p - 1), factors outside the primes dropped.
                exponents.Factorize(Pitches::From_Fraction(primes(k), primes(k) - 1));
                double just = 0.0;
                for (int32_t j = 1; j <= n; ++j) {
                    a(row_b, j) = exponents(j);
                    a(row_a, j) = -exponents(j);
                    just += exponents(j) * exponents.Just_Size(j);
                }
                b(row_b) = just;
                b(row_a) = -just;
                break;
            }
        }
    }
    // The kept ratio keeps its size (a row of zeros for the unison).
    exponents.Factorize(kept);
    for (int32_t k = 1; k <= n; ++k) a(rows, k) = exponents(k);
    relation(rows) = LP::Relation::Equal;
    b(rows) = Pitches::Log2_Of(kept);

    LP::Vector c(1, t, 0.0);
    c(t) = -1.0;
    LP::Vector x(1, t, 0.0);
    LP::Solve_Once(c, a, relation, b, x);

    Indexed_Vector<double> sizes(1, n);
    for (int32_t k = 1; k <= n; ++k) sizes(k) = x(k);
    Apply_Prime_Sizes(s, exponents.Primes(), sizes);
}

}  // namespace

void Project_Top(Scale& s, const Pitch_Array& commas, const Pitch& kept, Top_Mode mode) {
    if (commas.Is_Empty()) return;
    try {
        Solve_Top(s, commas, kept, mode);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, 94));
    } catch (const LP::NO_SOLUTION&) {
        throw NO_SOLUTION(Raise_Point(Unit, 96));
    } catch (const LP::UNBOUNDED_SIMPLEX&) {
        throw UNBOUNDED_SIMPLEX(Raise_Point(Unit, 98));
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 100));
    }
}

}  // namespace Scale_Manipulations
