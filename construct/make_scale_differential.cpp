// Divisions of an interval whose difference tones fall on their own degrees: one linear system
// in the frequencies of the degrees, solved by LU decomposition.
#include <cmath>

#include "construct/make_scale.hpp"
#include "foundation/checked.hpp"
#include "model/scale_matrix.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

// Returned in place of an error measure when the solved degrees do not ascend. It lies below the
// search's starting value of 1.0e21, so such a scale is still kept until a better one turns up.
constexpr double Not_Ascending = 1.0e20;

// Degree k as a multiple of period powers: x (k) = P ** q * x (r), q = floor (k / n), r = k mod n.
struct Term {
    int32_t degree;  // r, 0 .. n - 1
    double factor;   // P ** q
};

// Integer division truncates toward zero, so a negative k is rounded down by hand. With n = 5 and
// k = -1, q = -((1 + 4) / 5) = -1 and r = 4: degree 4 divided by the period.
Term Term_Of(int64_t k, int32_t n, double period) {
    const int64_t q = k >= 0 ? k / n : -((-k + n - 1) / n);
    return {static_cast<int32_t>(k - q * n), std::pow(period, static_cast<double>(q))};
}

}  // namespace

// Degrees 0 and n are fixed at 1 and P, leaving x (1) .. x (n - 1) unknown. Each row demands x (g
// - target_class + class_k) - x (g - target_class) = x (t), where t is g unless redirected. One of
// the n possible rows is dropped: g = target, or g = 0 when target >= n. The result is how far
// that dropped row misses the nearest pitch, in signed octaves.
double Solve_Differential(Scale& s, int32_t n, const Pitch& period, int32_t class_k, int32_t target_class,
                          int32_t target) {
    const double p = period.Ratio();
    Scale_Matrix::Real_Matrix a(1, n - 1, 1, n - 1, 0.0);
    Scale_Matrix::Real_Vector b(1, n - 1, 0.0);
    int32_t row = 0;
    for (int32_t g = target < n ? 0 : 1; g <= n - 1; ++g) {
        if (target < n && g == target) continue;
        ++row;
        int32_t t = g;
        // With n = 5, target 7 points row g = 2 at degree 3, and target 12 points it at degree 1.
        // A multiple of n redirects no row.
        if (target >= n && g == target % n) {
            t = target < 2 * n ? Checked::Mod(g + 1, n - 1) : Checked::Mod(g - 1, n - 1);
        }
        if (t == 0)
            b(row) = 1.0;
        else
            a(row, t) = -1.0;
        // A term on degree 0 is a constant, so it goes to the right side with its sign reversed.
        // Terms accumulate because several of one row can share a degree.
        auto add = [&](int64_t k, double sign) {
            const Term term = Term_Of(k, n, p);
            if (term.degree == 0)
                b(row) -= sign * term.factor;
            else
                a(row, term.degree) += sign * term.factor;
        };
        add(int64_t{g} - target_class + class_k, 1.0);
        add(int64_t{g} - target_class, -1.0);
    }
    Scale_Matrix::Real_Vector x;
    try {
        Scale_Matrix::Pivot_Vector pivots(1, n - 1, 0);
        Scale_Matrix::Lu_Decompose(a, pivots);
        x = Scale_Matrix::Lu_Solve(a, pivots, b);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("make_scale", 1470));
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("make_scale", 1472));
    }
    Scale_Bounded::Clear(s);
    for (int32_t k = 1; k <= n - 1; ++k) {
        // The negated comparison rejects NaN as well as negative frequencies.
        if (!(x(k) >= 0.0) || !std::isfinite(x(k))) throw CONSTRAINT_ERROR();
        Scale_Bounded::Append(s, Pitches::From_Float(x(k)));
    }
    Scale_Bounded::Append(s, period);
    if (!Scale_Utilities::Is_Ascending(s)) return Not_Ascending;
    const int32_t g = target >= n ? 0 : target;
    const Pitch d = Pitches::Absolute_Difference(Scale_Bounded::Pitch_Of(s, g - target_class + class_k),
                                                 Scale_Bounded::Pitch_Of(s, g - target_class));
    return Pitches::Log2_Of(d / Scale_Utilities::Nearest_Pitch(s, d));
}

// A target of 0 or more solves one system, while -1 searches for the smallest error. The work
// happens in a local scale, so a failed solution leaves s as it was.
double Differential_Equal_Temperament(Scale& s, int32_t n, const Pitch& period, int32_t class_k,
                                      int32_t target_class, int32_t target) {
    if (n > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point("make_scale", 1490));
    if (n < 2 || target < -1 || Pitches::Is_Unison(period)) throw ARGUMENT_ERROR(Raise_Point("make_scale", 1491));
    Scale local(n);
    if (target >= 0) {
        double error;
        try {
            error = Solve_Differential(local, n, period, class_k, target_class, target);
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
            throw ARGUMENT_ERROR(Raise_Point("make_scale", 1498));
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            throw NO_SOLUTION(Raise_Point("make_scale", 1500));
        } catch (const CONSTRAINT_ERROR&) {
            throw NO_SOLUTION(Raise_Point("make_scale", 1502));
        }
        Scale_Bounded::Copy(local, s);
        return error;
    }
    // The loop counter climbs to 3 * n, and this is the largest n for which that fits in 32 bits.
    if (n > 715827882) throw CONSTRAINT_ERROR();
    double kept_measure = 1.0e21, kept_error = 0.0;
    bool kept = false;
    for (int32_t t = n - 1; t <= 3 * n - 1; ++t) {
        double error;
        try {
            error = Solve_Differential(local, n, period, class_k, target_class, t);
        } catch (const Orvel_Error&) {
            // A system that cannot be solved is no candidate.
            continue;
        }
        Scale_Utilities::Remove_Duplicates(local, 1.0e-10);
        // A solution that lost degrees as duplicates ranks with the non-ascending ones. On equal
        // measures the earlier t stays, since the comparison below is strict.
        const double measure = Scale_Bounded::Length(local) == n ? std::fabs(error) : Not_Ascending;
        if (kept_measure > measure) {
            kept_measure = measure;
            kept_error = error;
            kept = true;
            Scale_Bounded::Copy(local, s);
        }
    }
    if (!kept) throw NO_SOLUTION(Raise_Point("make_scale", 1525));
    return kept_error;
}

}  // namespace Make_Scale
