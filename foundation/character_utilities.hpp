// Single 8-bit characters: classes, hexadecimal digit values, letter numbers and comparison
// with or without case. Only A to Z and a to z have a case.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"

namespace Character_Utilities {

ORVEL_ERROR(LEXICAL_ERROR, "CHARACTER_UTILITIES.LEXICAL_ERROR");

constexpr bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool Is_Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool Is_Alphanumeric(char c) { return Is_Digit(c) || Is_Letter(c); }
constexpr bool Is_Hex_Digit(char c) { return Is_Digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// 0 to 9 for "0" to "9", 10 to 15 for "A" to "F" and "a" to "f"; LEXICAL_ERROR otherwise.
int32_t Hex_Value(char c);
// "0" to "9", then "A" to "F", for N in 0 .. 15; CONSTRAINT_ERROR for another N.
char Hex_Digit(int32_t n);
// 1 to 26 for a letter of either case; LEXICAL_ERROR otherwise.
int32_t Letter_Number(char c);
// The letter with number N in 1 .. 26: "A" (or "a") for 1; CONSTRAINT_ERROR for another N.
char Upper_Letter(int32_t n);
char Lower_Letter(int32_t n);
// Comparisons by unsigned code; without case sensitivity a to z are upper-cased first.
bool Equal_Char(char a, char b, bool case_sensitive);
bool Less_Char(char a, char b, bool case_sensitive);
bool Greater_Char(char a, char b, bool case_sensitive);

}  // namespace Character_Utilities
