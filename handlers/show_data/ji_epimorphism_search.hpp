// The val search of SHOW DATA's JI-epimorphism block. A val maps each prime of the scale to a
// number of steps; it is accepted when it maps the N degrees onto the N step classes one to one
// (a degree whose step number is a multiple of N must map to N itself), and exact when it maps
// every degree j to j steps.
//
// The vals tried are those of an odometer over a box around the patent val: the last prime
// counts fastest; when a position has reached its upper bound it restarts at the larger of its
// own lower bound and its left neighbour's value plus 1 (its left neighbour's lower bound plus 1
// when that one restarts too), and the position on its left moves on. Each val is tried once and
// they come in ascending lexicographic order, so the walk is a tree: a position's run of values
// under one prefix of the val.
//
// Walk_Every_Val tries every val of the walk. Walk_Pruned reports the same vals in the same
// order without trying them all. The acceptance test is one condition per pair of degrees (their
// step numbers differ modulo N) and one per degree (its step number is no multiple of N, or N
// itself); a condition depends only on the primes where the pair's exponents differ (where the
// degree's are not 0). Once all but one of those primes of a condition are set, the values of
// the last one that break it are struck out; and before the walk enters the vals that share a
// prefix, a search in an order of its own (the prime with the fewest values left first) tells
// whether any val can complete that prefix at all. Every val the walk then reaches at its last
// prime is tested as Walk_Every_Val tests it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/scale_bounded.hpp"

namespace Scale_Functions::Ji_Epimorphisms {

struct Box {
    int32_t N = 0;                                // the degrees 1 .. N
    std::vector<int32_t> Primes;                  // P(1 .. L), ascending
    std::vector<std::vector<int32_t>> Exponent;  // Exponent[j - 1][k]: of Primes[k] in degree j
    std::vector<int64_t> Patent, Low, High;       // per prime
};

// The box of the degrees A(1 .. N) (exact ratios, N of them, the last the period). False when a
// degree is the unison, which ends the block without a line. The errors of the prime spans and
// of the rounding pass on (HARMONICITY.PRIME_ERROR, MATH_EXCEPTIONS.COMPUTE_ERROR, ...).
bool Make_Box(const Scale_Bounded::Pitch_Array& a, int32_t n, Box& box);

// Called for every accepted val in the walk's order, with whether it is exact.
using Found = std::function<void(const std::vector<int64_t>& val, bool exact)>;

// The walk over every val, each one tested; the cheap stop check runs once per val.
void Walk_Every_Val(const Box& box, const Found& found);

// The same vals in the same order, the vals of a prefix that no val can complete skipped; the
// cheap stop check runs once per value tried in either order. A box whose every position has one
// value in its bounds (whose walk is one val), or of a scale of more than 64 degrees, is walked
// val by val.
void Walk_Pruned(const Box& box, const Found& found);

}  // namespace Scale_Functions::Ji_Epimorphisms
