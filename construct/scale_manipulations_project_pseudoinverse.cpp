// The projections by a square linear system over the new prime sizes: the equal-error projection
// (commas tempered out, one ratio just, the errors of the other primes tied to one reference
// prime) and the pseudoinverse projection (commas tempered out, the sizes nearest to the just ones
// in the least-squares sense, plain or relative to the primes' sizes).
#include <cmath>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "construct/scale_manipulations_primes.hpp"
#include "foundation/control_c.hpp"
#include "model/scale_matrix.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

using Scale_Matrix::Real_Matrix;
using Scale_Matrix::Real_Vector;

// X with A X = B by LU decomposition; COMPUTE_ERROR for a singular A.
Real_Vector Solve_System(Real_Matrix a, const Real_Vector& b) {
    Scale_Matrix::Pivot_Vector pivots(1, a.Last_Row());
    Scale_Matrix::Lu_Decompose(a, pivots);
    return Scale_Matrix::Lu_Solve(a, pivots, b);
}

// 101**2: the kept ratio of the equal-error projection when none is given. Its prime lies beyond
// every ordinary scale, and its row fixes that prime at its just size.
constexpr int32_t Neutral_Kept = 10201;

void Solve_Equal_Errors(Scale& s, const Pitch_Array& commas, const Pitch& kept, bool weighted, bool logarithmic) {
    const int32_t m = commas.Length();
    const int32_t a_count = m + 1;
    Pitch_Array objects(1, a_count);
    for (int32_t o = 1; o <= m; ++o) objects(o) = commas(commas.First() + o - 1);
    objects(a_count) = Pitches::Is_Unison(kept) ? Pitches::From_Integer(Neutral_Kept) : kept;

    Indexed_Vector<int32_t> list(1, Max_Primes);
    const int32_t n = Harmonicity::Collect_Primes(objects, list);
    Prime_Exponents primes(list, n);
    if (a_count > n) throw CONSTRAINT_ERROR();

    // Sign flags: 0 for a prime that some ratio has in its denominator.
    Indexed_Vector<int32_t> sign(1, n, 1);
    Real_Matrix a(1, n, 1, n, 0.0);
    Real_Vector b(1, n, 0.0);
    for (int32_t o = 1; o <= a_count; ++o) {
        primes.Factorize(objects(o));
        for (int32_t k = 1; k <= n; ++k) {
            a(o, k) = primes(k);
            if (primes(k) < 0) sign(k) = 0;
        }
    }
    b(a_count) = Pitches::Log2_Of(objects(a_count));

    // The reference prime: the first that the kept ratio leaves out (the last factorised).
    int32_t r = 1;
    for (int32_t k = 1; k <= n; ++k)
        if (primes(k) == 0) {
            r = k;
            break;
        }
    auto weight = [&](int32_t k) {
        if (logarithmic) return 1.0 / primes.Just_Size(k);
        if (weighted) return Harmonicity::Harmonicity_Coefficient(Harmonicity::Prime_Index(primes.Primes()(k)));
        return 1.0;
    };
    // One row per further prime g = 2, 3 ... (r skipped): the weighted errors of p(r) and p(g)
    // are equal, or opposite when their sign flags differ.
    int32_t g = 1;
    for (int32_t o = a_count + 1; o <= n; ++o) {
        ++g;
        if (g == r) ++g;
        a(o, r) = weight(r);
        a(o, g) = weight(g);
        if (sign(r) == sign(g)) a(o, g) = -a(o, g);
        b(o) = primes.Just_Size(g) * a(o, g) + primes.Just_Size(r) * a(o, r);
    }
    const Real_Vector x = Solve_System(std::move(a), b);
    Apply_Prime_Sizes(s, primes.Primes(), x);
}

void Solve_Pseudoinverse(Scale& s, const Pitch_Array& commas, const Pitch& kept, bool logarithmic) {
    const int32_t m = commas.Length();
    Indexed_Vector<int32_t> list(1, Max_Primes);
    const int32_t n = Harmonicity::Collect_Primes(commas, list);
    Prime_Exponents primes(list, n);
    if (n < 1 || n < m) throw CONSTRAINT_ERROR();
    const int32_t generators = n - m;

    Indexed_Vector<int32_t> kept_exponents(1, n, 0);
    bool kept_pending = !Pitches::Is_Unison(kept);
    if (kept_pending) {
        primes.Factorize(kept);
        for (int32_t k = 1; k <= n; ++k) kept_exponents(k) = primes(k);
    }

    // M: unit rows of the smallest primes, then the commas.
    Scale_Matrix::Integer_Matrix mm(1, n, 1, n, 0);
    for (int32_t i = 1; i <= generators; ++i) mm(i, i) = 1;
    for (int32_t c = 1; c <= m; ++c) {
        primes.Factorize(commas(commas.First() + c - 1));
        for (int32_t k = 1; k <= n; ++k) mm(generators + c, k) = primes(k);
    }
    if (std::round(Scale_Matrix::Determinant(mm)) == 0.0) throw CONSTRAINT_ERROR();

    // The generator rows are the first columns of M's inverse: M times the inverse is the
    // identity, so each of those columns is orthogonal to every comma, and together they span
    // the tunings in which the commas vanish. (The rows of the inverse would be unit rows again
    // and keep all but the largest primes just.)
    const Real_Matrix inverse = Scale_Matrix::Inverse(mm);
    Real_Matrix a(1, n, 1, n, 0.0);
    Real_Vector b(1, n, 0.0);
    for (int32_t i = 1; i <= generators; ++i)
        for (int32_t k = 1; k <= n; ++k) a(i, k) = inverse(k, i);
    for (int32_t i = generators + 1; i <= n; ++i)
        for (int32_t k = 1; k <= n; ++k) a(i, k) = mm(i, k);

    for (int32_t i = 1; i <= generators; ++i) {
        for (int32_t k = 1; k <= n; ++k) {
            const double w = primes.Just_Size(k);
            if (logarithmic) {
                b(i) += a(i, k) / w;
                a(i, k) = a(i, k) / (w * w);
            } else {
                b(i) += w * a(i, k);
            }
        }
        if (!kept_pending) continue;
        // The kept ratio replaces the first generator row that involves one of its primes.
        bool involves = false;
        for (int32_t k = 1; k <= n && !involves; ++k) involves = a(i, k) != 0.0 && kept_exponents(k) != 0;
        if (!involves) continue;
        b(i) = 0.0;
        for (int32_t k = 1; k <= n; ++k) {
            a(i, k) = kept_exponents(k);
            b(i) += kept_exponents(k) * primes.Just_Size(k);
        }
        kept_pending = false;
    }
    const Real_Vector x = Solve_System(std::move(a), b);
    Apply_Prime_Sizes(s, primes.Primes(), x);
}

}  // namespace

void Project_Equal_Errors(Scale& s, const Pitch_Array& commas, const Pitch& kept, bool weighted, bool logarithmic) {
    try {
        Solve_Equal_Errors(s, commas, kept, weighted, logarithmic);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 860));
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        throw NO_SOLUTION(Raise_Point("scale_manipulations", 862));
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        throw NO_SOLUTION(Raise_Point("scale_manipulations", 862));
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 864));
    }
}

void Project_Pseudoinverse(Scale& s, const Pitch_Array& commas, const Pitch& kept, bool logarithmic) {
    if (commas.Is_Empty()) return;
    constexpr const char* unit = "scale_manipulations-project_pseudoinverse";
    try {
        Solve_Pseudoinverse(s, commas, kept, logarithmic);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(unit, 87));
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        throw NO_SOLUTION(Raise_Point(unit, 89));
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(unit, 91));
    }
}

}  // namespace Scale_Manipulations
