// Lookup of the values of an enumeration by their keywords: the image of a value in three letter
// cases, the value of an exact keyword, and the value named by a unique prefix of a keyword. An
// instance is made over the keywords in position order and two error types of its own; every
// search runs in position order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text.hpp"

namespace Discrete_Utilities {

// Enum's values are 0 .. Keywords.size() - 1 in the order of Keywords. Lexical_Error and
// Multiple_Match are the instance's errors; their messages name the raising point and the
// instance (Instance_Unit:Instance_Line).
template <class Enum, class Lexical_Error, class Multiple_Match>
class Utilities {
public:
    constexpr Utilities(std::span<const std::string_view> keywords, const char* instance_unit, int instance_line)
        : keywords_(keywords), instance_unit_(instance_unit), instance_line_(instance_line) {}

    // The keyword of A: Mode 0 as stored, 1 capitalised word by word ("Pitch_Bend"), 2 in lower
    // case; indexed from 1. A Mode above 2 is CONSTRAINT_ERROR.
    std::string Image(Enum a, int mode) const {
        if (mode < 0 || mode > 2) throw CONSTRAINT_ERROR();
        std::string word(Keyword(a));
        if (mode == 0) return word;
        String_Utilities::To_Lower_In_Place(word);
        if (mode == 1) String_Utilities::Capitalize_Words_In_Place(word);
        return word;
    }

    // The value whose keyword is Text, letter case and surrounding white space ignored.
    Enum Value(Text_View text) const {
        const std::string_view word = Trimmed(text.Chars());
        for (size_t k = 0; k < keywords_.size(); ++k) {
            if (String_Utilities::Equal(word, keywords_[k], false)) return static_cast<Enum>(k);
        }
        throw Lexical_Error(Point(76));
    }

    // The value named by the first word of Text (up to a character of code 32 or less), either
    // its whole keyword or a prefix that only one keyword has; letter case ignored. An empty or
    // blank Text is CONSTRAINT_ERROR.
    Enum Value_Abbreviated(Text_View text) const {
        const std::string_view s = text.Chars();
        size_t start = 0;
        while (start < s.size() && Is_Separator(s[start])) ++start;
        if (start == s.size()) throw CONSTRAINT_ERROR();
        size_t end = start;
        while (end < s.size() && !Is_Separator(s[end])) ++end;
        const std::string_view word = s.substr(start, end - start);

        int matches = 0;
        size_t found = 0;
        for (size_t k = 0; k < keywords_.size(); ++k) {
            const std::string_view keyword = keywords_[k];
            if (String_Utilities::Equal(word, keyword, false)) return static_cast<Enum>(k);
            if (word.size() < keyword.size() &&
                String_Utilities::Equal(word, keyword.substr(0, word.size()), false)) {
                ++matches;
                found = k;
            }
        }
        if (matches == 0) throw Lexical_Error(Point(114));
        if (matches > 1) throw Multiple_Match(Point(116));
        return static_cast<Enum>(found);
    }

    std::string_view Keyword(Enum a) const {
        const auto k = static_cast<size_t>(a);
        if (k >= keywords_.size()) throw CONSTRAINT_ERROR();
        return keywords_[k];
    }

private:
    static bool Is_Separator(char c) { return static_cast<unsigned char>(c) <= 32; }
    static bool Is_White(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trimmed(std::string_view s) {
        while (!s.empty() && Is_White(s.front())) s.remove_prefix(1);
        while (!s.empty() && Is_White(s.back())) s.remove_suffix(1);
        return s;
    }
    std::string Point(int number) const {
        return Raise_Point("discrete_utilities", number, instance_unit_, instance_line_);
    }

    std::span<const std::string_view> keywords_;
    const char* instance_unit_;
    int instance_line_;
};

}  // namespace Discrete_Utilities
