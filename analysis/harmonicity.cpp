#include "analysis/harmonicity.hpp"

#include "foundation/integer_math.hpp"

namespace Harmonicity {

bool Ratio_Within_Limit(int32_t Numerator, int32_t Denominator, int32_t Limit) {
    return Integer_Math::Is_Within_Prime_Limit(Numerator, Limit) &&
           Integer_Math::Is_Within_Prime_Limit(Denominator, Limit);
}

}  // namespace Harmonicity
