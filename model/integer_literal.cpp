#include "model/integer_literal.hpp"

#include <algorithm>
#include <string_view>

#include "foundation/errors.hpp"

namespace Integer_Literal {

namespace {

constexpr int64_t Limit = int64_t{1} << 32;  // beyond the magnitude of every 32-bit value

bool Is_White(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 16;
}

// Reads digits of Base with single "_" between them from Text at Position, leaving Position after
// them; the value saturates at Limit, which no valid literal reaches.
int64_t Numeral(std::string_view text, size_t& position, int base) {
    int64_t value = 0;
    bool digits = false;
    while (position < text.size()) {
        const char c = text[position];
        if (c == '_') {
            if (!digits || position + 1 >= text.size() || Digit_Value(text[position + 1]) >= base)
                throw CONSTRAINT_ERROR();
            ++position;
            continue;
        }
        const int digit = Digit_Value(c);
        if (digit >= base) break;
        value = std::min(value * base + digit, Limit);
        digits = true;
        ++position;
    }
    if (!digits) throw CONSTRAINT_ERROR();
    return value;
}

}  // namespace

int32_t Value(Text_View text) {
    std::string_view s = text.Chars();

    // The common literal, one to nine decimal digits with nothing but white space around them, is
    // the value of its digits (below 2**31): what the general reading below gives it. One scan
    // from the front reads it.
    {
        const char* p = s.data();
        const char* const end = p + s.size();
        while (p < end && Is_White(*p)) ++p;
        const char* const first = p;
        int32_t value = 0;
        for (; p < end && p - first < 9 && *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
        if (p != first) {
            while (p < end && Is_White(*p)) ++p;
            if (p == end) return value;
        }
    }

    while (!s.empty() && Is_White(s.front())) s.remove_prefix(1);
    while (!s.empty() && Is_White(s.back())) s.remove_suffix(1);

    size_t position = 0;
    bool negative = false;
    if (position < s.size() && (s[position] == '+' || s[position] == '-')) negative = s[position++] == '-';

    int base = 10;
    int64_t mantissa = Numeral(s, position, 10);
    if (position < s.size() && s[position] == '#') {
        if (mantissa < 2 || mantissa > 16) throw CONSTRAINT_ERROR();
        base = static_cast<int>(mantissa);
        ++position;
        mantissa = Numeral(s, position, base);
        if (position >= s.size() || s[position] != '#') throw CONSTRAINT_ERROR();
        ++position;
    }
    int64_t exponent = 0;
    if (position < s.size() && (s[position] == 'E' || s[position] == 'e')) {
        ++position;
        if (position < s.size() && s[position] == '+') ++position;
        exponent = Numeral(s, position, 10);
    }
    if (position != s.size()) throw CONSTRAINT_ERROR();

    int64_t value = mantissa;
    for (int64_t k = 0; k < exponent && value != 0; ++k) {
        value *= base;
        if (value > Limit) throw CONSTRAINT_ERROR();
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) throw CONSTRAINT_ERROR();
    return static_cast<int32_t>(value);
}

}  // namespace Integer_Literal
