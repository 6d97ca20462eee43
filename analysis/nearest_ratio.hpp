// The nearest ratio within a prime limit, in stages: the search behind "_Best to Ratio Vector" of
// the Insert Rational Approximations dialog, which hands its result to the Ratio Vector
// Calculator.
//
// Stage K (K = 1 .. N, N primes from 2) looks at every exponent vector e(2) .. e(K) over the odd
// primes p(2) .. p(K), each e(j) from its lower bound to its upper bound in odometer order (e(2)
// turning fastest). The odd numerator (primes with e > 0) and odd denominator (e < 0) each stay
// below 2^31; the power of two 2^t that brings their quotient nearest in size to the target
// (t rounded half away from zero, abs (t) at most the upper bound of 2) completes the candidate,
// which is dropped when a product leaves 31 bits (and then, when e(K) already stands at its upper
// bound, the stage ends). A candidate strictly nearer in linear distance abs (n / d - R) than all
// before becomes the best; an exact one ends the stage. After each stage the best becomes the
// result when the maximum difference is 0 or the best lies within it, and the stage is the first
// or the best uses the stage's newest prime. The search ends after an exact hit or stage N.
//
// The bounds of prime i are its exponent limits clipped to +-floor (31 / log2 p(i)); a range
// whose lower bound lies above its upper holds no exponent (a stage that needs it has no
// candidate). Every candidate is preceded by Control_C::Check_Break_Sometimes, so a search run
// with cancellation armed ends at the Stop button (Control_C::Control_C passes, or Search_Armed
// reports it). No GUI, no program state besides the prime table and the exponent limits that
// Search_Within_Limit reads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/rational_math_lib.hpp"

namespace Nearest_Ratio {

// A prime limit below 2, a target ratio that is not above 0 (or not finite).
ORVEL_ERROR(ARGUMENT_ERROR, "NEAREST_RATIO.ARGUMENT_ERROR");

// One prime with the exponents the search may give it (Lower > Upper: none).
struct Prime_Range {
    int32_t Prime;
    int32_t Lower;
    int32_t Upper;
};

// The number of primes from 2 that a prime limit uses: up to the smallest prime not below the
// limit, all of the prime table for the largest 32-bit integer or a prime beyond the table.
// ARGUMENT_ERROR for a limit below 2.
int32_t Primes_For_Limit(int32_t limit);

// The first Count primes of the prime table with the exponent limits of the approximation
// settings (SET EXPLIMIT) as they stand; Search clips them.
std::vector<Prime_Range> Ranges_Of_Settings(int32_t count);

// The search over the primes (the first is 2) for the target ratio; nothing when no stage's best
// was accepted. ARGUMENT_ERROR for a target not above 0 or an empty prime list.
std::optional<Rational_Math_Lib::Rational> Search(double target, const std::vector<Prime_Range>& primes,
                                                  double max_diff);
// Search over Primes_For_Limit (limit) primes with the limits of the settings.
std::optional<Rational_Math_Lib::Rational> Search_Within_Limit(double target, int32_t limit, double max_diff);

// Search_Within_Limit run with cancellation armed (Control_C::Enable .. Disable): a break request
// while it runs ends it, and Stopped is then set and Ratio empty.
struct Armed_Outcome {
    bool Stopped = false;
    std::optional<Rational_Math_Lib::Rational> Ratio;
};
Armed_Outcome Search_Armed(double target, int32_t limit, double max_diff);

}  // namespace Nearest_Ratio
