// Fokker periodicity blocks: the lattice points inside the parallelepiped that a set of unison
// vectors spans, one prime (usually 2) left out.
#include <algorithm>
#include <cmath>
#include <vector>

#include "construct/make_scale.hpp"
#include "construct/make_scale_box.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"
#include "model/scale_matrix.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

using Scale_Matrix::Integer_Matrix;
using Scale_Matrix::Integer_Vector;
using Scale_Matrix::Real_Matrix;

constexpr const char* Unit = "make_scale-blocks";

// How far a coordinate may miss a face of the block and still count as on it: the coordinates
// are fractions of the determinant, solved in reals.
constexpr double Face_Tolerance = 1.0e-5;

// The exponent matrix of the unison vectors (one row per vector, one column per prime) with the
// ascending list of those primes.
struct Lattice {
    Integer_Matrix exponents;
    std::vector<int32_t> primes;
};

Lattice Lattice_Of(const Pitch_Array& vectors) {
    const int32_t k = vectors.Length();
    Pitch_Array rows(1, k);
    for (int32_t i = 1; i <= k; ++i) rows(i) = vectors(vectors.First() + i - 1);
    std::vector<Scale_Utilities::Lattice_Row> table(static_cast<size_t>(k));
    Scale_Utilities::Prime_List primes{};
    Scale_Utilities::Lattice_Result result{};
    try {
        result = Scale_Utilities::Lattice_Table(rows, table, primes);
    } catch (const Control_C::Control_C&) {
        throw;  // a stop stays a stop, not a failure of the computation
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 47));
    }
    if (!result.All_Rational) throw NO_SOLUTION(Raise_Point(Unit, 49));
    Lattice lattice{Integer_Matrix(1, k, 1, result.Prime_Count, 0),
                    std::vector<int32_t>(primes.begin(), primes.begin() + result.Prime_Count)};
    for (int32_t i = 1; i <= k; ++i)
        for (int32_t c = 1; c <= result.Prime_Count; ++c)
            lattice.exponents(i, c) = table[static_cast<size_t>(i - 1)][static_cast<size_t>(c - 1)];
    return lattice;
}

// The maximal minors: for each column, the determinant of the matrix without it, rounded.
std::vector<int32_t> Maximal_Minors(const Integer_Matrix& m) {
    const int32_t k = m.Row_Count(), p = m.Column_Count();
    std::vector<int32_t> minors;
    for (int32_t left_out = 1; left_out <= p; ++left_out) {
        Integer_Matrix square(1, k, 1, k, 0);
        for (int32_t i = 1; i <= k; ++i)
            for (int32_t c = 1, j = 1; c <= p; ++c)
                if (c != left_out) square(i, j++) = m(i, c);
        try {
            minors.push_back(Checked::Round(Scale_Matrix::Determinant(square)));
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            throw NO_SOLUTION(Raise_Point(Unit, 70));
        }
    }
    return minors;
}

// The matrix without column C.
Integer_Matrix Without_Column(const Integer_Matrix& m, int32_t column) {
    Integer_Matrix result(1, m.Row_Count(), 1, m.Column_Count() - 1, 0);
    for (int32_t i = 1; i <= m.Row_Count(); ++i)
        for (int32_t c = 1, j = 1; c <= m.Column_Count(); ++c)
            if (c != column) result(i, j++) = m(i, c);
    return result;
}

}  // namespace

Periodicity_Block_Result Periodicity_Block(Scale& s, const Pitch_Array& unison_vectors, std::span<const double> shifts,
                                           int32_t ignored_prime, bool tetra, bool vertices,
                                           bool other_configuration) {
    const int32_t k = unison_vectors.Length();
    if (k < 2) throw ARGUMENT_ERROR(Raise_Point(Unit, 91));
    Lattice lattice = Lattice_Of(unison_vectors);
    const auto p = static_cast<int32_t>(lattice.primes.size());
    const auto ignored = std::find(lattice.primes.begin(), lattice.primes.end(), ignored_prime);
    if (ignored_prime != 1 && ignored == lattice.primes.end()) throw ARGUMENT_ERROR(Raise_Point(Unit, 95));
    const int32_t n = ignored_prime != 1 ? p - 1 : p;
    if (k < n) throw ARGUMENT_ERROR(Raise_Point(Unit, 97));
    if (k > n) throw TOO_MANY_UNITS(Raise_Point(Unit, 98));

    Periodicity_Block_Result result{0, false, {}};
    Integer_Matrix m = lattice.exponents;
    std::vector<int32_t> primes = lattice.primes;
    try {
        if (ignored_prime != 1) {
            result.Minors = Maximal_Minors(m);
            result.Common_Divisor = Integer_Math::Gcd_Of_Array(result.Minors) > 1;
            const auto column = static_cast<int32_t>(ignored - lattice.primes.begin());
            m = Without_Column(m, column + 1);
            primes.erase(primes.begin() + column);
        }

        // The coordinates X of a point E in the basis of the unison vectors solve M' X = E, M'
        // the transpose: E is the sum of X (i) times row i of M.
        Real_Matrix a(1, n, 1, n, 0.0);
        for (int32_t i = 1; i <= n; ++i)
            for (int32_t j = 1; j <= n; ++j) a(i, j) = m(j, i);
        Scale_Matrix::Pivot_Vector pivots(1, n, 0);
        double d;
        try {
            d = Scale_Matrix::Lu_Decompose(a, pivots);
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            throw NO_SOLUTION(Raise_Point(Unit, 122));
        }
        for (int32_t i = 1; i <= n; ++i) d *= a(i, i);
        if (std::fabs(d) < 0.5) throw NO_SOLUTION(Raise_Point(Unit, 125));
        if (std::fabs(d) > 2147483647.0) {
            result.N = INT32_MAX;
            other_configuration = false;
        } else {
            result.N = Checked::Round(std::fabs(d));
        }
        const bool even = result.N % 2 == 0 && other_configuration;

        // The box that holds the block: for prime c the least and the greatest sum of X (i) M (i, c)
        // over the coordinates' ranges [-Shift (i), 1 - Shift (i)].
        const auto size = static_cast<size_t>(n);
        std::vector<double> shift(size, 0.0);
        for (size_t i = 0; i < size && i < shifts.size(); ++i) shift[i] = shifts[i];
        std::vector<int32_t> low(size), high(size), e(size);
        for (int32_t c = 1; c <= n; ++c) {
            double least = 0.0, greatest = 0.0;
            for (int32_t i = 1; i <= n; ++i) {
                const double from = -shift[static_cast<size_t>(i - 1)] * m(i, c);
                const double to = (1.0 - shift[static_cast<size_t>(i - 1)]) * m(i, c);
                least += std::min(from, to);
                greatest += std::max(from, to);
            }
            low[static_cast<size_t>(c - 1)] = Scale_Math::Floor(least + Face_Tolerance);
            high[static_cast<size_t>(c - 1)] = Scale_Math::Ceiling(greatest - Face_Tolerance);
        }

        Scale block(s.Max());
        Integer_Vector point(1, n, 0);
        Box::First(e, low, high);
        do {
            Control_C::Check_Break_Sometimes();
            for (int32_t c = 1; c <= n; ++c) point(c) = e[static_cast<size_t>(c - 1)];
            const Scale_Matrix::Real_Vector x = Scale_Matrix::Lu_Solve_Integer(a, pivots, point);
            bool accepted = true;
            if (vertices) {
                for (int32_t i = 1; i <= n && accepted; ++i)
                    accepted = x(i) >= -Face_Tolerance && x(i) <= 1.0 + Face_Tolerance;
            } else {
                bool far_corner = even;
                for (int32_t i = 1; i <= n && far_corner; ++i) far_corner = std::fabs(x(i) - 1.0) <= Face_Tolerance;
                if (!far_corner) {
                    double sum = 0.0;
                    for (int32_t i = 1; i <= n && accepted; ++i) {
                        const double moved = x(i) + shift[static_cast<size_t>(i - 1)];
                        accepted = moved >= -Face_Tolerance && moved <= 1.0 - Face_Tolerance;
                        sum += x(i);
                    }
                    if (tetra && sum >= 1.0 - Face_Tolerance) accepted = false;
                }
            }
            if (!accepted) continue;
            Pitch tone = Pitches::Unison;
            for (int32_t c = 1; c <= n; ++c)
                tone = tone * Pitches::Power(Pitches::From_Integer(primes[static_cast<size_t>(c - 1)]),
                                             e[static_cast<size_t>(c - 1)]);
            if (!Pitches::Identical(tone, Pitches::Unison)) Scale_Bounded::Append(block, tone);
        } while (Box::Next(e, low, high));

        Scale_Bounded::Sort(block);
        // The far corner stands in for 1/1.
        if (even) Scale_Bounded::Delete(block, 0);
        Scale_Bounded::Copy(block, s);
    } catch (const NO_SOLUTION&) {
        throw;
    } catch (const Scale_Bounded::OVERFLOW&) {
        throw;
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 195));
    }
    return result;
}

}  // namespace Make_Scale
