// The lexical layer of the command-line reader: keyword tables and their matching, the ends of
// keyword words, the integer test and the error codes of failed matches.
//
// Positions are indices in the line as passed (Text_View keeps the line's first index).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/text.hpp"
#include "interpreter/command_codes.hpp"

namespace Scale_Command_Input {

// The number of significant characters of a keyword.
inline constexpr int Name_Width = 11;

// Tab, line feed, vertical tab, form feed, carriage return and space.
constexpr bool Is_Blank(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Letters, digits, "_" and "?".
constexpr bool Is_Keyword_Char(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '?';
}

// One row of a keyword table: the keyword in lower case padded with blanks to 11 characters, a
// NUL, and the number of significant characters. A row whose Length exceeds its visible word
// holds the word padded with blanks to Length; it never matches exactly, only by abbreviation.
// A filler row (the escape character and "######") reserves its value and never matches.
struct Keyword_Row {
    std::array<char, Name_Width + 1> Name{};
    std::int32_t Length = 0;

    // The row of Word (at most 11 characters, lower case; trailing blanks count into Length).
    static constexpr Keyword_Row Word(std::string_view word) {
        Keyword_Row row;
        row.Name.fill(' ');
        row.Name[Name_Width] = '\0';
        const size_t n = word.size() < static_cast<size_t>(Name_Width) ? word.size() : Name_Width;
        for (size_t i = 0; i < n; ++i) row.Name[i] = word[i];
        row.Length = static_cast<std::int32_t>(n);
        return row;
    }
    static constexpr Keyword_Row Filler() { return Word("\x1b######    "); }

    // The significant characters, Name (1 .. Length).
    constexpr std::string_view Keyword() const { return std::string_view(Name.data(), static_cast<size_t>(Length)); }
    constexpr bool Is_Filler() const { return Name[0] == '\x1b'; }
};

// A keyword table: the value of a row is its position from 1.
using Keyword_Table = std::vector<Keyword_Row>;

// The result of Match_Keyword: the row's value, or -3 (missing), -2 (ambiguous), -1 (illegal);
// and the last index of the word.
struct Match_Result {
    int Value;
    int Last;
};

// The last index of the run of keyword characters that starts at Pos; Pos - 1 when the character
// at Pos is none (or Pos is beyond the line).
int Word_End(Text_View line, int pos);

// Matches the word at Pos against Table: an exact match (on at most the first 11 characters, the
// case of ASCII letters ignored) wins wherever it stands; otherwise a unique row that begins with
// the word; two or more such rows are ambiguous.
Match_Result Match_Keyword(Text_View line, int pos, const Keyword_Table& table);

// True when Text is a decimal integer literal that fits a 32-bit integer: blanks around it, an
// optional sign, digits with single underscores between them, an optional exponent ("E" or "e",
// an optional "+", digits).
bool Is_Integer(std::string_view text);

// -3 gives MISSING_QUALIFIER, -2 AMBIGUOUS_QUALIFIER, -1 ILLEGAL_QUALIFIER.
Command_Codes::Command_Code Qualifier_Error_Code(int value);
// -3 gives MISSING_PARAMETER, -2 AMBIGUOUS_PARAMETER, -1 ILLEGAL_OPTION.
Command_Codes::Command_Code Parameter_Error_Code(int value);

}  // namespace Scale_Command_Input
