// The best ratio near a pitch whose numerator and denominator are products of the primes up to a
// prime limit, each exponent within limits: the search behind RATIO and RATIO/LIMITED.
//
// A candidate is an exponent vector e(2) .. e(q) over the odd primes p(2) .. p(q), each e(i) in
// Lower (i) .. Upper (i); its odd numerator A (the primes with e > 0) and odd denominator C (the
// primes with e < 0) must each stay below 2^31. The power of two 2^k that brings A / C nearest
// to the target in size is added (k rounded half away from zero; |k| above the limit of 2 or
// 31 and more, or a product leaving 32 bits, drops the candidate). The best candidate is the one
// nearest in linear distance abs (a / c - r); among equally near ones, the first in the order in
// which an odometer over the vector (e(2) turning fastest, each digit from its lower limit
// upwards) would reach it.
//
// Rather than turning that odometer (some 10^11 vectors at the 29-limit), the search lists the
// odd smooth numbers below 2^31 once, sorts the denominators by their size, and for every
// numerator and every admissible k looks only at the denominators whose size lies near the one
// that would make the ratio exact, widening outwards while a nearer candidate is still possible.
// It calls Control_C::Check_Break_Sometimes for each number listed and each candidate looked at;
// the stop passes.
#pragma once

#include <cstdint>
#include <vector>

namespace Prime_Limit_Ratios {

// The exponent limits of one prime: every exponent from Lower to Upper is allowed.
struct Exponent_Range {
    int32_t Prime;
    int32_t Lower;
    int32_t Upper;
};

struct Best_Ratio {
    bool Found = false;         // False when every candidate was dropped
    int32_t Numerator = 0;      // a, with its power of two
    int32_t Denominator = 1;    // c, with its power of two
    double Distance = 0.0;      // abs (a / c - r)
    int32_t Limit_Exponent = 0; // the exponent of the last prime of Odd_Primes in the ratio
    int64_t Visited = 0;        // the numerators placed and the candidates looked at
};

// The best ratio near the target of size T octaves and ratio R, over the odd primes listed (in
// ascending order, each with its limits), the power of two limited to abs (k) <= Two_Limit.
// With no odd prime the candidates are the powers of two alone.
Best_Ratio Search(double t, double r, const std::vector<Exponent_Range>& odd_primes, int32_t two_limit);

}  // namespace Prime_Limit_Ratios
