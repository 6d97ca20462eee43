// The ratios that an equal division maps to a given number of steps, and the exponent box that
// the searches for them walk.
//
// A ratio is 2**e1 times the odd primes 3 .. P (the smallest prime >= the limit in the prime
// table, or the whole table) to exponents e2 .. em. Each odd exponent runs within its bound
// (|e| at most Floor (31 / log2 p)), and the odd parts of numerator and denominator stay below
// 31 octaves; e1 is the exponent that brings the ratio nearest the target size, at most 30 in
// magnitude. A ratio qualifies when its size lies in the window [lower, lower + 2 w] (lower =
// max (0, target - w)), when the division maps it (each prime to its nearest number of steps) to
// exactly the target number of steps, when its exponents are coprime, and when numerator and
// denominator fit 32 bits.
//
// The walk goes through the box in odometer order (the exponent of 3 fastest, each exponent from
// -bound up) but skips whole sub-boxes whose numerator or denominator already reaches 31 octaves
// (neither running sum can come back), and of the vectors of 3 and 5 for the other exponents
// chosen it looks only at those that can bring the ratio's size into the window. It checks for a
// stop once per vector looked at (Control_C::Check_Break_Sometimes); the stop passes to the
// caller.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/rational_math_lib.hpp"

namespace Mapped_Ratios {

using Rational_Math_Lib::Rational;

// How many primes of the prime table (2 first) reach the smallest prime >= Limit: all of them
// when that prime lies beyond the table. Math_Exceptions::ARGUMENT_ERROR "mapped_ratios:15"
// for a Limit below 2.
int32_t Prime_Count_For(int32_t limit);

struct Odd_Prime {
    int32_t Prime;
    double Size;    // log2 of the prime
    int32_t Steps;  // its nearest number of steps
    int32_t Bound;  // the largest exponent magnitude whose power stays below 2**31
};

class Box {
public:
    // The box of the primes 2 .. P (Count) for divisions of Step octaves, Steps the target
    // number of steps and Width the half width of the window (both in octaves).
    // COMPUTE_ERROR when a prime's steps do not fit 32 bits.
    Box(double step, int32_t count, int32_t steps, double width);

    const std::vector<Odd_Prime>& Primes() const { return primes_; }
    // The odd exponents of the vector being visited, 3 first.
    std::span<const int32_t> Exponents() const { return exponents_; }

    // Visits, in odometer order, every vector within the bounds whose size can be brought into
    // the window by a power of 2 (and a few just outside it, which Two_Exponent refuses): Leaf
    // (pos, neg, mapping, complexity) with the sizes of the odd parts of numerator (pos) and
    // denominator (neg, not above 0), the steps of the odd part and the sum of the exponents'
    // magnitudes. A vector whose complexity passes Most (which Leaf may lower as it goes) is
    // skipped with every vector that can only be more complex.
    template <class Leaf>
    void Walk(Leaf&& leaf, const int64_t& most) {
        exponents_.assign(primes_.size(), 0);
        Visit(static_cast<int>(primes_.size()) - 1, 0.0, 0.0, 0, 0, leaf, most);
    }
    template <class Leaf>
    void Walk(Leaf&& leaf) {
        const int64_t unlimited = INT64_MAX;
        Walk(leaf, unlimited);
    }

    // The literal walk: every vector of the box in odometer order, the bounds tested on each one
    // with its sums formed from the exponent of 3 up, Leaf called as by Walk for those within
    // them. The reference that the tests and the benchmark hold Walk to; returns the number of
    // vectors visited.
    template <class Leaf>
    int64_t Walk_Every_Vector(Leaf&& leaf) {
        exponents_.resize(primes_.size());
        for (size_t k = 0; k < primes_.size(); ++k) exponents_[k] = -primes_[k].Bound;
        int64_t visited = 0;
        for (;;) {
            Control_C::Check_Break_Sometimes();
            ++visited;
            double pos = 0.0, neg = 0.0;
            int64_t mapping = 0, complexity = 0;
            for (size_t k = 0; k < primes_.size(); ++k) {
                const int32_t e = exponents_[k];
                (e > 0 ? pos : neg) += e * primes_[k].Size;
                mapping += int64_t{e} * primes_[k].Steps;
                complexity += std::abs(e);
            }
            if (pos < 31.0 && neg > -31.0) leaf(pos, neg, mapping, complexity);
            size_t k = 0;
            while (k < exponents_.size() && exponents_[k] == primes_[k].Bound) exponents_[k] = -primes_[k].Bound, ++k;
            if (k == exponents_.size()) break;
            ++exponents_[k];
        }
        exponents_.assign(primes_.size(), 0);
        return visited;
    }

    // The exponent of 2 for an odd part of Odd_Size octaves when the ratio's size then lies in
    // the window and the power of 2 fits 2**30.
    std::optional<int32_t> Two_Exponent(double odd_size) const;
    // The division maps the ratio (odd part Mapping steps, exponent E1 of 2) to the target.
    bool Maps_To_Target(int64_t mapping, int32_t e1) const { return mapping + int64_t{e1} * two_steps_ == steps_; }
    // The exponents E1 and those of the vector visited have no common divisor above 1.
    bool Primitive(int32_t e1) const;
    // The ratio of the vector visited with 2**E1; none beyond 32 bits.
    std::optional<Rational> Ratio(int32_t e1) const;

private:
    // The smallest primes (3 and 5) form the inner block: its vectors are tabled once, sorted
    // by the fractional part of their size, so that for each vector of the outer primes only
    // the block's vectors that bring the whole into the window (modulo octaves) are looked at.
    // A window of an octave or more takes every vector: the walk then goes down to the last
    // prime as for the outer ones.
    static constexpr size_t Inner_Most = 2;
    struct Inner_Vector {
        int32_t E[Inner_Most];
    };
    struct Inner_Key {
        double Fraction;  // of the size of the block's part, in octaves
        int32_t Index;    // of the vector in Inner, which is in odometer order
    };

    // Chooses the exponent of outer prime J (and, below it, of the smaller ones).
    template <class Leaf>
    void Visit(int j, double pos, double neg, int64_t mapping, int64_t complexity, Leaf& leaf, const int64_t& most) {
        if (narrow_ && j < static_cast<int>(inner_count_)) {
            Visit_Inner(pos, neg, mapping, complexity, leaf, most);
            return;
        }
        if (j < 0) {
            leaf(pos, neg, mapping, complexity);
            return;
        }
        const Odd_Prime& p = primes_[static_cast<size_t>(j)];
        int32_t& e = exponents_[static_cast<size_t>(j)];
        for (e = -p.Bound; e <= p.Bound; ++e) {
            Control_C::Check_Break_Sometimes();
            const double part = e * p.Size;
            if (e < 0 && neg + part <= -31.0) continue;  // the denominator already too large
            if (e > 0 && pos + part >= 31.0) break;     // and the numerator from here on
            const int64_t c = complexity + std::abs(e);
            if (c > most) {
                if (e >= 0) break;
                continue;
            }
            Visit(j - 1, e > 0 ? pos + part : pos, e < 0 ? neg + part : neg, mapping + int64_t{e} * p.Steps, c, leaf,
                  most);
        }
        e = 0;
    }

    // The inner block's vectors for the outer part given, in odometer order; their sums are
    // formed as the outer ones, from the larger prime down.
    template <class Leaf>
    void Visit_Inner(double pos, double neg, int64_t mapping, int64_t complexity, Leaf& leaf, const int64_t& most) {
        Control_C::Check_Break_Sometimes();
        Select_Inner(pos + neg);
        for (int32_t index : hits_) {
            Control_C::Check_Break_Sometimes();
            const Inner_Vector& v = inner_[static_cast<size_t>(index)];
            double p = pos, n = neg;
            int64_t m = mapping, c = complexity;
            bool inside = true;
            for (size_t k = inner_count_; k-- > 0;) {
                const int32_t e = v.E[k];
                exponents_[k] = e;
                const double part = e * primes_[k].Size;
                if (e < 0) {
                    inside = inside && n + part > -31.0;
                    n += part;
                } else if (e > 0) {
                    inside = inside && p + part < 31.0;
                    p += part;
                }
                m += int64_t{e} * primes_[k].Steps;
                c += std::abs(e);
            }
            if (inside && c <= most) leaf(p, n, m, c);
        }
        for (size_t k = 0; k < inner_count_; ++k) exponents_[k] = 0;
    }

    // Hits: the inner vectors, in odometer order, whose size added to Outer_Size can lie in the
    // (narrow) window after a whole number of octaves.
    void Select_Inner(double outer_size);

    int32_t steps_;
    double target_, lower_, upper_;
    int32_t two_steps_;
    std::vector<Odd_Prime> primes_;   // the odd primes, 3 first
    std::vector<int32_t> exponents_;  // their exponents in the vector being visited
    bool narrow_ = false;             // the window is narrower than an octave
    size_t inner_count_ = 0;          // the primes of the inner block
    std::vector<Inner_Vector> inner_;
    std::vector<Inner_Key> keys_;  // by Fraction
    std::vector<int32_t> hits_;
};

// Every ratio of the box that qualifies, in the walk's order; Found takes each (and may end the
// search by raising).
void For_Each_Ratio(Box& box, const std::function<void(Rational)>& found);
// The same through the literal walk; returns the number of vectors visited.
int64_t For_Each_Ratio_Literally(Box& box, const std::function<void(Rational)>& found);

}  // namespace Mapped_Ratios
