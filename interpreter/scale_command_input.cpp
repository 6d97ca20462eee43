/*
 * Finds and matches the keywords of a command line, keeping no state between calls. Match_Keyword
 * takes the end of the word from Word_End, then compares its significant characters with the table
 * rows through the folding helpers. A negative result is meant for one of the two error-code
 * functions, depending on whether a qualifier or a parameter was sought. Is_Integer stands apart:
 * it scans a whole text and gives only a yes or no.
 */
#include "interpreter/scale_command_input.hpp"

#include <cstdint>

namespace Scale_Command_Input {

using Command_Codes::Command_Code;

namespace {

constexpr char Fold(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Equal_Folded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

bool Begins_Folded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Equal_Folded(text.substr(0, prefix.size()), prefix);
}

}  // namespace

int Word_End(Text_View line, int pos) {
    int last = pos - 1;
    while (last < line.Last() && Is_Keyword_Char(line.At(last + 1))) ++last;
    return last;
}

Match_Result Match_Keyword(Text_View line, int pos, const Keyword_Table& table) {
    const int last = Word_End(line, pos);
    if (pos > line.Last() || Is_Blank(line.At(pos))) return {-3, last};
    if (last < pos) return {-1, last};
    // Only the comparison is cut: a 14-character word at 5 is compared over 5 to 15, yet Last is
    // 18, so the caller resumes after the whole word.
    const int significant_last = last < pos + Name_Width - 1 ? last : pos + Name_Width - 1;
    const std::string_view word = line.Slice(pos, significant_last).Chars();
    int count = 0;
    int found = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const Keyword_Row& row = table[i];
        if (row.Is_Filler() || row.Length == 0) continue;
        const std::string_view keyword = row.Keyword();
        // Returning at once lets an exact row win over longer rows already counted as
        // abbreviations.
        if (Equal_Folded(keyword, word)) return {static_cast<int>(i) + 1, last};
        if (Begins_Folded(keyword, word)) {
            ++count;
            found = static_cast<int>(i) + 1;
        }
    }
    if (count == 0) return {-1, last};
    if (count > 1) return {-2, last};
    return {found, last};
}

bool Is_Integer(std::string_view text) {
    size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Digits with single underscores between them.
    auto numeral = [&](std::int64_t& value) {
        const size_t start = i;
        value = 0;
        bool digit_before = false;
        while (i < n) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                // Growth stops once the value reaches 2^40, so long numerals cannot overflow, and
                // the value stays too large for the final range test.
                if (value < (std::int64_t{1} << 40)) value = value * 10 + (c - '0');
                digit_before = true;
            } else if (c == '_' && digit_before && i + 1 < n && text[i + 1] >= '0' && text[i + 1] <= '9') {
                // Clearing the flag refuses a second underscore: "1_000" passes, "1__0" does not.
                digit_before = false;
            } else {
                break;
            }
            ++i;
        }
        return i > start && digit_before;
    };
    std::int64_t value = 0;
    if (!numeral(value)) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && text[i] == '+') ++i;
        std::int64_t exponent = 0;
        if (!numeral(exponent)) return false;
        // For "12e3" this gives 12000. The zero test spares "0e999999" a long useless loop.
        for (std::int64_t k = 0; k < exponent && value != 0; ++k) {
            value *= 10;
            if (value > (std::int64_t{1} << 40)) break;
        }
    }
    if (i != n) return false;
    // Negating before the range test lets -2147483648 pass while 2147483648 fails.
    if (negative) value = -value;
    return value >= INT32_MIN && value <= INT32_MAX;
}

Command_Code Qualifier_Error_Code(int value) {
    switch (value) {
        case -3: return Command_Code::MISSING_QUALIFIER;
        case -2: return Command_Code::AMBIGUOUS_QUALIFIER;
        default: return Command_Code::ILLEGAL_QUALIFIER;
    }
}

Command_Code Parameter_Error_Code(int value) {
    switch (value) {
        case -3: return Command_Code::MISSING_PARAMETER;
        case -2: return Command_Code::AMBIGUOUS_PARAMETER;
        default: return Command_Code::ILLEGAL_OPTION;
    }
}

}  // namespace Scale_Command_Input
