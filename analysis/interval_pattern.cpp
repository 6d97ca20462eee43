// Interval patterns: analysis, presets, sums, the derived size and the parallel rewrite.
#include "analysis/interval_pattern.hpp"

#include <algorithm>
#include <array>

#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "model/modes.hpp"

namespace Interval_Pattern {

namespace {

bool Is_Separator(char c) { return c == ' ' || c == ':' || c == ',' || c == '\n' || c == '\t'; }

// The cast through unsigned char gives 0 to 255 even where char is signed, so the result is a
// valid index into the 256-entry table in Analyse.
int Code(char c) { return static_cast<unsigned char>(c); }

// The step codes of the property tests: (code - 48) a step, indexed from 1.
Modes::Step_Array Step_Codes(std::string_view pattern, std::size_t from, std::size_t count) {
    Modes::Step_Array steps(1, static_cast<int32_t>(count));
    for (std::size_t i = 0; i < count; ++i) steps(static_cast<int32_t>(i) + 1) = Code(pattern[from + i]) - 48;
    return steps;
}

// The pieces of a find or replace text: blanks and commas removed, split at colons, empty pieces
// skipped.
std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == ' ' || c == ',') continue;
        if (c == ':') {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before the next piece
            // is collected.
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no colon after it and is stored here: "ab: c,d::e" gives "ab", "cd" and
    // "e".
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

}  // namespace

std::string Strip_Separators(std::string_view text) {
    std::string pattern;
    pattern.reserve(text.size());
    for (char c : text)
        if (!Is_Separator(c)) pattern += c;
    return pattern;
}

// Rows are numbered in order of first appearance: "LsLLs" gives Symbols "Ls", Rows 0 1 0 0 1 and
// Counts 3 2. The derived-size functions and Rows_By_Code rely on this numbering.
Shape Analyse(std::string_view text, int max_symbols) {
    Shape shape;
    shape.Pattern = Strip_Separators(text);
    const std::string& p = shape.Pattern;
    // The row of each code met so far, -1 for none.
    std::array<int, 256> row_of;
    row_of.fill(-1);
    shape.Rows.reserve(p.size());
    for (char c : p) {
        int& row = row_of[static_cast<std::size_t>(Code(c))];
        if (row < 0) {
            // The test comes before a new symbol is added, so exactly max_symbols different
            // symbols still pass. On the early return Pattern and the symbols found so far stay
            // filled, while Rows and Counts are empty.
            if (static_cast<int>(shape.Symbols.size()) >= max_symbols) {
                shape.Too_Many = true;
                shape.Rows.clear();
                shape.Counts.clear();
                return shape;
            }
            row = static_cast<int>(shape.Symbols.size());
            shape.Symbols += c;
            shape.Counts.push_back(0);
        }
        shape.Rows.push_back(row);
        ++shape.Counts[static_cast<std::size_t>(row)];
    }
    // The comparison is signed, so bytes from 128 up rank below all ASCII symbols here, whereas
    // Rows_By_Code ranks them above.
    for (int i = 0; i < static_cast<int>(shape.Symbols.size()); ++i)
        if (shape.Highest < 0 || static_cast<signed char>(shape.Symbols[static_cast<std::size_t>(i)]) >
                                     static_cast<signed char>(shape.Symbols[static_cast<std::size_t>(shape.Highest)]))
            shape.Highest = i;
    if (p.empty()) return shape;

    const Modes::Step_Array steps = Step_Codes(p, 0, p.size());
    if (Modes::Has_Class_Sizes(steps, 2, true)) {
        shape.Block = Blocks::Myhill;
    } else {
        // Repeats is computed only when the whole pattern fails the Myhill test.
        shape.Repeats = Modes::Period_Count(steps);
        if (shape.Repeats > 1) {
            // Only the first block is tested: 10 symbols with 2 repeats give a block of 5.
            const std::size_t block = p.size() / static_cast<std::size_t>(shape.Repeats);
            shape.Block = Modes::Has_Class_Sizes(Step_Codes(p, 0, block), 2, true) ? Blocks::Repeating_Myhill : Blocks::Repeating;
        }
    }
    // The palindrome test comes first, so a pattern that passes both tests is reported as
    // self-inverse.
    if (Modes::Is_Palindrome(steps))
        shape.Symmetric = Symmetry::Self_Inverse;
    else if (Modes::Has_Symmetric_Rotation(steps))
        shape.Symmetric = Symmetry::Symmetrical;
    return shape;
}

std::string Blocks_Text(const Shape& shape) {
    switch (shape.Block) {
        case Blocks::None:
            break;
        case Blocks::Myhill:
            return Orvel_Intl::Translate("Myhill's property");
        case Blocks::Repeating_Myhill:
            return Int_Utilities::Image(shape.Repeats) + Orvel_Intl::Translate(" repeating Myhill blocks");
        case Blocks::Repeating:
            return Int_Utilities::Image(shape.Repeats) + Orvel_Intl::Translate(" repeating blocks");
    }
    return {};
}

std::string Symmetry_Text(const Shape& shape) {
    switch (shape.Symmetric) {
        case Symmetry::None:
            break;
        case Symmetry::Self_Inverse:
            return Orvel_Intl::Translate("self-inverse");
        case Symmetry::Symmetrical:
            return Orvel_Intl::Translate("symmetrical");
    }
    return {};
}

// The symbols '<' to '?' continue the digits with 10 to 13, so these sizes are not code minus 48
// as in Step_Codes: '<' has code 60 but size 10. Symbols not listed get size 1 and no text.
Preset Preset_Of(char symbol) {
    if (symbol >= '1' && symbol <= '9') return {static_cast<double>(symbol - '0'), {}};
    switch (symbol) {
        case '0':
        case '@':
            return {0.0, "1/1"};
        case '<':
            return {10.0, {}};
        case '=':
            return {11.0, {}};
        case '>':
            return {12.0, {}};
        case '?':
            return {13.0, {}};
        case 'e':
            return {2.718281828459045, "$e"};
        case 'f':
            return {1.618033988749895, "$f"};
        case 'i':
            return {2.414213562373095, "$i"};
        case 'p':
            return {3.141592653589793, "$z"};
        case 'r':
            return {1.4142135623730951, "600.0"};
        case 'z':
            return {3.302775637731995, {}};
        case 'W':
            return {2.0, "2/1"};
        default:
            return {1.0, {}};
    }
}

std::string Step_List(std::string_view pattern) {
    std::string list;
    list.reserve(pattern.size() * 4);
    // The offset is 32 here, not the 48 of Step_Codes, so '1' (code 49) is listed as 17. No
    // separator is added between the numbers.
    for (char c : pattern) list += Int_Utilities::Image(Code(c) - 32);
    return list;
}

std::vector<int> Rows_By_Code(const Shape& shape) {
    std::vector<int> rows(static_cast<std::size_t>(shape.Symbol_Count()));
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
    // The symbols are distinct, so the order is unambiguous. For Symbols "sL" the result is 1, 0,
    // because 'L' (76) comes before 's' (115).
    std::ranges::sort(rows, [&](int a, int b) {
        return Code(shape.Symbols[static_cast<std::size_t>(a)]) < Code(shape.Symbols[static_cast<std::size_t>(b)]);
    });
    return rows;
}

double Relative_Sum(const Shape& shape, std::span<const double> sizes) {
    double sum = 0.0;
    for (int row : shape.Rows) sum += sizes[static_cast<std::size_t>(row)];
    return sum;
}

// Solves for the size of the highest symbol that makes the whole pattern fill the octave; its own
// entry in sizes is not read. For "2212221" with '1' at 100 cents and one octave, the others sum
// to 200 and each '2' becomes (1200 - 200) / 5 = 200. The result is negative when the others
// exceed the octave.
std::optional<double> Derived_Cents(const Shape& shape, std::span<const double> sizes, double octave_octaves) {
    if (shape.Highest < 0 || shape.Too_Many) return std::nullopt;
    double others = 0.0;
    for (int row : shape.Rows)
        if (row != shape.Highest) others += sizes[static_cast<std::size_t>(row)];
    // At least 1, since a symbol gets its row only when it occurs, so the division is defined.
    const int k = shape.Counts[static_cast<std::size_t>(shape.Highest)];
    return (1200.0 * octave_octaves - others) / k;
}

std::optional<Pitches::Pitch> Derived_Value(const Shape& shape, std::span<const std::optional<Pitches::Pitch>> values,
                                            const Pitches::Pitch& octave) {
    // Too_Many must be refused because Analyse has then emptied Counts, which is indexed below.
    if (shape.Highest < 0 || shape.Too_Many) return std::nullopt;
    Pitches::Pitch product = Pitches::Unison;
    for (int row : shape.Rows)
        if (row != shape.Highest)
            if (const std::optional<Pitches::Pitch>& value = values[static_cast<std::size_t>(row)]) product = product * *value;
    const int32_t k = shape.Counts[static_cast<std::size_t>(shape.Highest)];
    // The k-th root shares the remainder equally among the k occurrences of the highest symbol.
    return Pitches::Power_Pitch(octave / product, Pitches::From_Fraction(1, k));
}

// All replacements are made in one pass from left to right, and inserted text is not searched
// again: "ab" with find "a:b" and replace "b:a" gives "ba". Nothing is returned when the pattern
// or the find text is empty after stripping; the stripped pattern comes back unchanged when the
// result would exceed the limit.
std::optional<std::string> Rewrite(std::string_view pattern, std::string_view find, std::string_view replace) {
    const std::string p = Strip_Separators(pattern);
    if (p.empty()) return std::nullopt;
    const std::vector<std::string> finds = Pieces(find);
    if (finds.empty()) return std::nullopt;
    std::vector<std::string> replaces = Pieces(replace);
    // Find strings without a partner get an empty replacement and are deleted; surplus
    // replacements are dropped.
    replaces.resize(finds.size());
    const std::size_t limit = Rewrite_Limit(p.size());
    // The next occurrence of each find string at or after the scan's position (npos: none left);
    // an occurrence before the position is searched again.
    std::vector<std::size_t> next(finds.size(), 0);
    for (std::size_t f = 0; f < finds.size(); ++f) next[f] = p.find(finds[f]);
    std::string result;
    std::size_t position = 0;
    while (position < p.size()) {
        std::size_t best = std::string::npos;
        std::size_t chosen = 0;
        for (std::size_t f = 0; f < finds.size(); ++f) {
            if (next[f] != std::string::npos && next[f] < position) next[f] = p.find(finds[f], position);
            // npos is the largest value, so an absent string never wins. The strict comparison
            // lets the string listed first win a tie: with "a:ab", the text "ab" matches "a".
            if (next[f] < best) {
                best = next[f];
                chosen = f;
            }
        }
        if (best == std::string::npos) break;
        result.append(p, position, best - position);
        result += replaces[chosen];
        if (result.size() > limit) return p;
        // Pieces yields no empty strings, so the position advances each time and the loop ends.
        position = best + finds[chosen].size();
    }
    if (position < p.size()) result.append(p, position);
    // The tail can still push the result over the limit after the last check in the loop.
    if (result.size() > limit) return p;
    return result;
}

}  // namespace Interval_Pattern
