// Generator chains that approximate a pitch: the combinations of k generators and m periods
// whose size comes closest to a given size, tried in the order k = 0, 1, -1, 2, -2, ... up to
// 9999, and the sizes of the well-formed scales that a generator makes within its period. Sizes
// are in octaves. DIVIDE/GENERATOR and DIVIDE/FIRST_GEN print what the search finds; the
// continued-fraction commands share the walk under the well-formed sizes
// (Scale_Math::Walk_Chain_Fractions).
//
// Every try runs the full cancellation check (Control_C::Check_Break), whose stop passes to the
// caller. COMPUTE_ERROR "generator_chains:60" when m leaves the 32-bit range,
// "generator_chains:110" when a well-formed size overflows.
#pragma once

#include <cstdint>
#include <functional>

namespace Generator_Chains {

// One combination: K generators and M periods, its size and its error against the given size.
struct Combination {
    int32_t Generators;  // k
    int32_t Periods;     // m, the integer nearest to (given - k generator) / period
    double Size;         // k generator + m period
    double Error;        // Size - given
};

// The largest number of generators tried on either side.
inline constexpr int32_t Max_Generators = 9999;
// The search ends once the best error of either side is at most this.
inline constexpr double Exact_Error = 5.0e-10;

// Offers the good combinations of Generator and Period (Period /= 0) near Given to Action, which
// answers whether to go on. With a Tolerance /= 0 every combination whose error is below it is
// good; with 0 a combination with k /= 0 whose error is below the generator's size and below
// the best error so far of its side (k > 0, k < 0). Each good combination becomes the best of
// its side. The search ends after 9999 and -9999, when Action declines, or when the best error
// of a side is at most Exact_Error.
void Search(double given, double generator, double period, double tolerance,
            const std::function<bool(const Combination& c)>& action);

// The generator that makes combination C exact: generator - error / k (k /= 0).
double Adjusted_Generator(const Combination& c, double generator);

// Offers Action, in increasing order, the sizes of the well-formed scales of a generator that is
// the fraction R (0 <= R < 1) of its period: every intermediate and convergent numerator of the
// continued fraction of 1/R (R >= 1/2) or 1/(1 - R) (R < 1/2). Ends when Action declines or the
// expansion ends (exact, or a partial quotient above 20000000).
void Well_Formed_Sizes(double r, const std::function<bool(int32_t size)>& action);

}  // namespace Generator_Chains
