// Integers as text in any base from 2 to 16, for any signed integer type: the image with its
// sign character, and the lenient reader that nearly every parser uses. Int_Utilities is the
// 32-bit instance; the real reader reads its fields with the 64-bit one.
#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/character_utilities.hpp"
#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Integer_Utilities {

// "-" and the digits of abs I for I < 0, a blank and the digits otherwise (" 255", "-FF").
// CONSTRAINT_ERROR for the lowest value of the type.
template <typename Int>
std::string Image(Int i, int base) {
    if (i == std::numeric_limits<Int>::min()) throw CONSTRAINT_ERROR();
    Int magnitude = i < 0 ? -i : i;
    if (base == 10) {  // the common case, by the library's conversion
        char text[4 * sizeof(Int) + 2] = {i < 0 ? '-' : ' '};
        return std::string(text, std::to_chars(text + 1, text + sizeof text, magnitude).ptr);
    }
    std::string digits;
    do {
        digits.insert(digits.begin(), Character_Utilities::Hex_Digit(static_cast<int32_t>(magnitude % base)));
        magnitude /= base;
    } while (magnitude != 0);
    return (i < 0 ? "-" : " ") + digits;
}

// Reads an integer from Text in Base (see Int_Utilities::Value) into Value without raising: 0
// when it reads, else the number of the rule broken (Value is then unspecified).
template <typename Int>
int Read(Text_View text, int base, Int& value) {
    using Character_Utilities::Hex_Value;
    using Character_Utilities::Is_Alphanumeric;
    using Character_Utilities::Is_Hex_Digit;
    constexpr int overflow = 168;
    // N * Base + Digit into N; false on overflow.
    auto accumulate = [](Int& n, int in_base, int digit) {
        return !__builtin_mul_overflow(n, static_cast<Int>(in_base), &n) && !__builtin_add_overflow(n, static_cast<Int>(digit), &n);
    };
    auto is_white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };

    const std::string_view s = text.Chars();
    const size_t size = s.size();
    if (size == 0) return 168;

    // A minus sign counts only as the first character after leading white space.
    size_t p = 0;
    while (p < size && is_white(s[p])) ++p;
    const bool negative = p < size && s[p] == '-';

    // Leading text up to the first letter or digit.
    size_t start = 0;
    while (start < size && !Is_Alphanumeric(s[start])) ++start;
    if (start == size) return 168;
    if (s.substr(0, start).find_first_of(".,") != std::string_view::npos) return 155;

    value = 0;
    const std::string_view rest = s.substr(start);
    const size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        // A based literal B#digits#, B a decimal base from 2 to 16.
        const size_t closing = rest.find('#', hash + 1);
        if (closing == std::string_view::npos) return 109;
        // Digits of a base with single "_" between them into N; 0 or the rule broken.
        auto numeral = [&](std::string_view digits, int in_base, Int& n) -> int {
            n = 0;
            bool after_digit = false;
            for (char c : digits) {
                if (c == '_' && after_digit) {
                    after_digit = false;
                } else if (Is_Hex_Digit(c) && Hex_Value(c) < in_base) {
                    if (!accumulate(n, in_base, Hex_Value(c))) return overflow;
                    after_digit = true;
                } else {
                    return 168;
                }
            }
            if (!after_digit) return 168;  // empty, or ends with "_"
            return 0;
        };
        Int literal_base = 0;
        if (const int failure = numeral(rest.substr(0, hash), 10, literal_base)) return failure;
        if (literal_base < 2 || literal_base > 16) return 168;
        if (const int failure = numeral(rest.substr(hash + 1, closing - hash - 1), static_cast<int>(literal_base), value))
            return failure;
    } else {
        if (!Is_Hex_Digit(rest[0])) return 142;
        if (Hex_Value(rest[0]) >= base) return 120;
        value = Hex_Value(rest[0]);
        for (size_t i = 1; i < rest.size(); ++i) {
            char c = rest[i];
            if (c == '.') return 125;
            if (c == '_') {
                if (++i == rest.size()) return 129;
                c = rest[i];
            }
            if (!Is_Alphanumeric(c)) break;  // the number ends; the rest is ignored
            if (!Is_Hex_Digit(c)) return 142;
            if (Hex_Value(c) >= base) return 135;
            if (!accumulate(value, base, Hex_Value(c))) return overflow;
        }
    }
    if (negative) value = -value;
    return 0;
}

// Reads an integer from Text in Base (see Int_Utilities::Value). Errors are Error with the
// message "integer_utilities:N instantiated at <Instance>:3".
template <typename Int, typename Error>
Int Value(Text_View text, int base, const char* instance) {
    Int value;
    if (const int failure = Read(text, base, value)) throw Error(Raise_Point("integer_utilities", failure, instance, 3));
    return value;
}

// The integer that Value reads from Text in Base; nothing where Value raises.
template <typename Int>
std::optional<Int> Try_Value(Text_View text, int base) {
    Int value;
    if (Read(text, base, value) != 0) return std::nullopt;
    return value;
}

}  // namespace Integer_Utilities
