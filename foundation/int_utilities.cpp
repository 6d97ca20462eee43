/*
 * Gives the shared integer conversions their 32-bit form and finds the extremes of a span.
 */
#include "foundation/int_utilities.hpp"

#include <algorithm>

#include "foundation/integer_utilities.hpp"

namespace Int_Utilities {

std::string Image(int32_t i, int base) { return Integer_Utilities::Image(i, base); }

int32_t Value(Text_View text, int base) {
    // The error type is passed along so that callers can catch this namespace's own LEXICAL_ERROR.
    return Integer_Utilities::Value<int32_t, LEXICAL_ERROR>(text, base, "int_utilities");
}

std::optional<int32_t> Try_Value(Text_View text, int base) { return Integer_Utilities::Try_Value<int32_t>(text, base); }

int32_t Minimum(std::span<const int32_t> v) {
    // For an empty span min_element returns the end, which must not be dereferenced.
    if (v.empty()) throw CONSTRAINT_ERROR();
    return *std::min_element(v.begin(), v.end());
}

int32_t Maximum(std::span<const int32_t> v) {
    if (v.empty()) throw CONSTRAINT_ERROR();
    return *std::max_element(v.begin(), v.end());
}

}  // namespace Int_Utilities
