// Checked 32-bit integer arithmetic: an overflow, a division by zero or a real that cannot be
// rounded to a 32-bit integer raises CONSTRAINT_ERROR, as every integer computation of Orvel
// expects. Mod has the sign of the divisor (a non-negative result for a positive divisor), Rem
// the sign of the dividend.
#pragma once

#include <cmath>
#include <cstdint>

#include "foundation/errors.hpp"

namespace Checked {

inline int32_t Add(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r)) throw CONSTRAINT_ERROR();
    return r;
}

inline int32_t Sub(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) throw CONSTRAINT_ERROR();
    return r;
}

inline int32_t Mul(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw CONSTRAINT_ERROR();
    return r;
}

inline int32_t Neg(int32_t a) {
    if (a == INT32_MIN) throw CONSTRAINT_ERROR();
    return -a;
}

inline int32_t Abs(int32_t a) { return a < 0 ? Neg(a) : a; }

// Truncating division.
inline int32_t Div(int32_t a, int32_t b) {
    if (b == 0 || (a == INT32_MIN && b == -1)) throw CONSTRAINT_ERROR();
    return a / b;
}

// Remainder with the sign of the dividend.
inline int32_t Rem(int32_t a, int32_t b) {
    if (b == 0) throw CONSTRAINT_ERROR();
    if (b == -1) return 0;
    return a % b;
}

// Modulus with the sign of the divisor.
inline int32_t Mod(int32_t a, int32_t b) {
    int32_t r = Rem(a, b);
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

// A 64-bit value narrowed to 32 bits; CONSTRAINT_ERROR when it does not fit.
inline int32_t To_32(int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) throw CONSTRAINT_ERROR();
    return static_cast<int32_t>(v);
}

// True when x rounds to a 32-bit integer: strictly between -2147483648.5 and 2147483647.5.
inline bool Fits_Integer(double x) { return x > -2147483648.5 && x < 2147483647.5; }

// A real rounded to the nearest integer, halves away from zero; CONSTRAINT_ERROR for a NaN or a
// value that does not fit.
inline int32_t Round(double x) {
    if (!Fits_Integer(x)) throw CONSTRAINT_ERROR();
    return static_cast<int32_t>(std::round(x));
}

}  // namespace Checked
