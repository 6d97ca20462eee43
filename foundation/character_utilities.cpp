/*
 * Converts between characters and their hexadecimal or alphabet numbers, and compares characters
 * through one shared folding step. Conversions check their range first and throw instead of
 * returning a marker value.
 */
#include "foundation/character_utilities.hpp"

namespace Character_Utilities {

namespace {
// Unsigned, so codes above 127 sort after ASCII even where char is signed. Folding goes to upper
// case, which puts "_" after the letters.
unsigned char Folded(char c, bool case_sensitive) {
    return static_cast<unsigned char>(case_sensitive ? c : Upper(c));
}
}  // namespace

int32_t Hex_Value(char c) {
    if (Is_Digit(c)) return c - '0';
    char u = Upper(c);
    // For example "b" becomes "B", 1 past "A", giving 11.
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    throw LEXICAL_ERROR(Raise_Point("character_utilities", 113));
}

char Hex_Digit(int32_t n) {
    if (n < 0 || n > 15) throw CONSTRAINT_ERROR();
    return "0123456789ABCDEF"[n];
}

int32_t Letter_Number(char c) {
    if (!Is_Letter(c)) throw LEXICAL_ERROR(Raise_Point("character_utilities", 129));
    return Upper(c) - 'A' + 1;
}

char Upper_Letter(int32_t n) {
    if (n < 1 || n > 26) throw CONSTRAINT_ERROR();
    // 64 is the code just before "A", so 1 gives "A" and 26 gives "Z".
    return static_cast<char>(n + 64);
}

char Lower_Letter(int32_t n) {
    if (n < 1 || n > 26) throw CONSTRAINT_ERROR();
    return static_cast<char>(n + 96);
}

bool Equal_Char(char a, char b, bool case_sensitive) { return Folded(a, case_sensitive) == Folded(b, case_sensitive); }

bool Less_Char(char a, char b, bool case_sensitive) { return Folded(a, case_sensitive) < Folded(b, case_sensitive); }

bool Greater_Char(char a, char b, bool case_sensitive) { return Folded(a, case_sensitive) > Folded(b, case_sensitive); }

}  // namespace Character_Utilities
