// Choice of key by rotation: the rotation nearest a reference scale or of the least attribute
// statistic, a random rotation, the degree at the centre of the prime-exponent lattice, and the
// middle of the chain of generators. Only the pending rotation of the scale changes.
#include <array>
#include <cmath>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/next_prime.hpp"
#include "foundation/random_numbers.hpp"
#include "model/scale_math.hpp"

namespace Scale_Manipulations {

namespace {

[[noreturn]] void Argument_Error(int line) {
    throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", line));
}

// Compares the unrotated scale and its rotations by one degree and leaves S at the first of
// least value. When Value fails, S is rotated back to where it started and the error passes.
template <typename Value>
void Best_Rotation(Scale& s, Value value) {
    const int32_t n = s.Count();
    if (n < 2) return;
    int32_t taken = 0;
    try {
        double best = value(s);
        int32_t best_rotation = 0;
        for (int32_t r = 1; r < n; ++r) {
            Scale_Bounded::Rotate(s, 1);
            taken = r;
            const double v = value(s);
            if (v < best) {
                best = v;
                best_rotation = r;
            }
        }
        Scale_Bounded::Rotate(s, best_rotation + 1);
    } catch (...) {
        Scale_Bounded::Rotate(s, n - taken);
        throw;
    }
}

constexpr int32_t Lattice_Primes = 192;

}  // namespace

void Key_Match(Scale& s, const Scale& r, bool squared) {
    if (s.Count() < 2) return;
    if (r.Count() < 2) Argument_Error(1894);
    Best_Rotation(s, [&r, squared](const Scale& t) {
        return Key_Deviation({r, t, r.Count(), t.Count(), squared});
    });
}

void Key_Attribute(Scale& s, const Scale_Statistic& statistic) { Best_Rotation(s, statistic); }

void Key_Random(Scale& s) {
    const int32_t n = s.Count();
    if (n < 2) return;
    Scale_Bounded::Rotate(s, static_cast<int32_t>(std::lround(n * Random_Numbers::Uniform())));
}

void Key_Centre(Scale& s, int32_t excluded_prime) {
    const int32_t n = s.Count();
    if (n < 2) return;
    std::array<int32_t, Lattice_Primes> primes{};
    int32_t c = 1;
    for (int32_t& p : primes) {
        c = Next_Prime(c + 1);
        if (c == excluded_prime) c = Next_Prime(excluded_prime + 1);
        p = c;
    }
    // Two passes over the degrees, factorising each twice, so that a large scale needs no table
    // of all its exponent vectors.
    std::array<int32_t, Lattice_Primes> exponents{};
    auto factorize = [&](int32_t i) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, i);
        if (!p.Is_Rational()) Argument_Error(1967);
        Scale_Math::Factorize_Over(p.Exact().Numerator, p.Exact().Denominator, primes, exponents);
    };
    std::array<double, Lattice_Primes> mean{};
    for (int32_t i = 1; i <= n; ++i) {
        factorize(i);
        for (int32_t k = 0; k < Lattice_Primes; ++k) mean[k] += exponents[k];
    }
    for (double& m : mean) m /= n;
    int32_t best = 0;
    double best_distance = 1000.0;
    for (int32_t i = n; i >= 1; --i) {
        factorize(i);
        double distance = 0.0;
        for (int32_t k = 0; k < Lattice_Primes; ++k) distance += std::fabs(exponents[k] - mean[k]);
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    Scale_Bounded::Rotate(s, best);
}

void Key_Fifths_Centre(Scale& s) {
    const int32_t n = s.Count();
    if (n < 3) return;
    const int32_t h = n / 2;
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(n) + 1);
    int32_t span = 0;
    Pitch generator = Pitches::Unison;
    for (int32_t k = 1; k <= h; ++k) {
        if (Scale_Intervals::Make_Interval_Classes(s, k, table) != 2) Argument_Error(2020);
        if (table[0].Count == n - 1 || table[1].Count == n - 1) {
            span = k;
            generator = Scale_Bounded::Pitch_Of(s, k);
        }
    }
    if (span == 0) Argument_Error(2035);
    Pitch p = Pitches::Unison;
    int64_t a = 0;
    for (int32_t j = 1;; ++j) {
        a += span;
        p = Pitches::Multiply(p, generator);
        if (!Pitches::Equal(p, Scale_Bounded::Pitch_Of(s, Checked::To_32(a))) || j == n) break;
    }
    const int64_t rotation = a - int64_t{h + 1} * span;
    Scale_Bounded::Rotate(s, static_cast<int32_t>(((rotation % n) + n) % n));
}

}  // namespace Scale_Manipulations
