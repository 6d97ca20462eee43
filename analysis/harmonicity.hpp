// Harmonicity of ratios: prime limits.
#pragma once

#include <cstdint>

namespace Harmonicity {

// True when numerator and denominator are both products of primes not above Limit.
bool Ratio_Within_Limit(int32_t Numerator, int32_t Denominator, int32_t Limit);

}  // namespace Harmonicity
