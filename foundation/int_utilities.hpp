// 32-bit integers as text in bases 2 to 16, and integer predicates.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Int_Utilities {

ORVEL_ERROR(LEXICAL_ERROR, "INT_UTILITIES.LEXICAL_ERROR");

// " 255" and "-FF": a blank or "-", then the digits of abs I, most significant first; indexed
// from 1. CONSTRAINT_ERROR for -2147483648.
std::string Image(int32_t i, int base = 10);

// The integer at the start of Text, read leniently:
//  - it is negative when its first character after leading white space is "-";
//  - every character before the first letter or digit is skipped ("." or "," among them is an
//    error);
//  - B#digits# is a based literal (B a decimal base from 2 to 16, Base then plays no part);
//  - otherwise digits of Base, single "_" between them, up to the first character that is not a
//    letter or digit: "12 cents" is 12, "1,000" is 1.
// Every failure is LEXICAL_ERROR with the message of the rule broken, overflow included.
int32_t Value(Text_View text, int base = 10);
// The integer that Value reads; nothing where Value raises LEXICAL_ERROR.
std::optional<int32_t> Try_Value(Text_View text, int base = 10);

inline int32_t Sign(int32_t i) { return i > 0 ? 1 : i < 0 ? -1 : 0; }
inline bool Same_Sign(int32_t i, int32_t j) { return Sign(i) == Sign(j); }
inline bool Is_Positive(int32_t i) { return i > 0; }
inline bool Is_Non_Negative(int32_t i) { return i >= 0; }
inline bool Is_Negative(int32_t i) { return i < 0; }
inline bool Is_Odd(int32_t i) { return (i & 1) != 0; }
inline bool Is_Even(int32_t i) { return (i & 1) == 0; }
// Smallest and largest element; CONSTRAINT_ERROR for an empty array.
int32_t Minimum(std::span<const int32_t> v);
int32_t Maximum(std::span<const int32_t> v);

}  // namespace Int_Utilities
