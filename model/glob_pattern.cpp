#include "model/glob_pattern.hpp"

#include <cstdint>
#include <vector>

#include "foundation/strings_edit_utf8.hpp"
#include "foundation/text_characters.hpp"

namespace Glob_Pattern {

namespace {

using Code = std::uint32_t;

// The characters of a text in its form.
std::vector<Code> Characters_Of(std::string_view text) {
    std::vector<Code> codes;
    codes.reserve(text.size());
    if (!Text_Characters::Is_UTF8(text)) {
        for (const char c : text) codes.push_back(static_cast<unsigned char>(c));
        return codes;
    }
    for (std::size_t at = 0; at < text.size();) {
        const Strings_Edit::UTF8::Sequence sequence = Strings_Edit::UTF8::Sequence_At(text, at);
        codes.push_back(sequence.code);
        at += static_cast<std::size_t>(sequence.length);
    }
    return codes;
}

// The UTF-8 bytes of a code point.
std::string UTF8_Of(Code code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Characters that the expression syntax reads as operators.
bool Is_Operator(Code c) {
    return c == '.' || c == '(' || c == ')' || c == '|' || c == '*' || c == '+' || c == '?' || c == '[' || c == ']' ||
           c == '\\' || c == '^' || c == '$' || c == '-';
}

// An element that matches no character: the expression's empty list.
const std::string Nothing = std::string("[^") + '\0' + "-\xFF]";

// One character of a UTF-8 text (the text being UTF-8 throughout, each alternative is a whole
// sequence).
const std::string Any_UTF8_Character = std::string("([") + '\0' +
                                       "-\x7F]|[\xC2-\xDF][\x80-\xBF]|[\xE0-\xEF][\x80-\xBF][\x80-\xBF]|"
                                       "[\xF0-\xF4][\x80-\xBF][\x80-\xBF][\x80-\xBF])";

// A list holds this many characters beyond ASCII at most (a range of them is written out).
constexpr Code Most_Listed = 4096;

class Translator {
public:
    Translator(const std::vector<Code>& glob, bool utf8) : g_(glob), utf8_(utf8) {}

    std::optional<std::string> Run() {
        if (!Sequence(0) || pos_ != g_.size()) return std::nullopt;
        return std::move(out_);
    }

private:
    // Translates up to the end, or inside braces up to the "}" that closes them.
    bool Sequence(int depth) {
        while (pos_ < g_.size()) {
            const Code c = g_[pos_];
            if (depth > 0 && (c == '}' || c == ',')) return true;
            ++pos_;
            switch (c) {
                case '*': out_ += ".*"; break;
                case '?': out_ += utf8_ ? Any_UTF8_Character : std::string("."); break;
                case '[':
                    if (!List()) return false;
                    break;
                case '{':
                    if (!Alternatives(depth + 1)) return false;
                    break;
                case '}': return false;
                case '\\':
                    if (pos_ == g_.size()) return false;
                    Literal(g_[pos_++]);
                    break;
                default: Literal(c); break;
            }
        }
        return depth == 0;
    }

    // After "{": alternatives separated by "," up to the closing "}".
    bool Alternatives(int depth) {
        out_ += '(';
        for (;;) {
            if (!Sequence(depth) || pos_ == g_.size()) return false;
            const Code c = g_[pos_++];
            if (c == '}') break;
            out_ += '|';
        }
        out_ += ')';
        return true;
    }

    // The list's next character, an escaped one too; false at the glob's end.
    bool List_Character(Code& c) {
        if (pos_ == g_.size()) return false;
        c = g_[pos_++];
        if (c == '\\') {
            if (pos_ == g_.size()) return false;
            c = g_[pos_++];
        }
        return true;
    }

    // After "[": the list up to its "]" ("]" right after "[" is listed, "^" is a listed
    // character). Its single bytes go into one bracket list of the expression; in UTF-8 a
    // character beyond ASCII is an alternative of its own.
    bool List() {
        std::string bytes;       // bracket members, each escaped
        std::vector<Code> wide;  // UTF-8 characters beyond ASCII
        const auto add = [&](Code c) {
            if (utf8_ ? c < 0x80 : c <= 0xFF) {
                bytes += '\\';
                bytes += static_cast<char>(c);
            } else if (utf8_) {
                wide.push_back(c);
            }  // beyond Latin-1: no character of a Latin-1 text
        };
        for (bool first = true;; first = false) {
            if (pos_ == g_.size()) return false;
            if (g_[pos_] == ']' && !first) {
                ++pos_;
                break;
            }
            Code low = 0;
            if (!List_Character(low)) return false;
            if (pos_ + 1 < g_.size() && g_[pos_] == '-' && g_[pos_ + 1] != ']') {
                ++pos_;
                Code high = 0;
                if (!List_Character(high) || high < low) return false;
                if (high >= 0x80 && high - low >= Most_Listed) return false;
                for (Code x = low; x <= high; ++x) add(x);
            } else {
                add(low);
            }
        }
        std::vector<std::string> alternatives;
        if (!bytes.empty()) alternatives.push_back("[" + bytes + "]");
        for (const Code c : wide) alternatives.push_back(Escaped(UTF8_Of(c)));
        if (alternatives.empty()) {
            out_ += Nothing;
        } else if (alternatives.size() == 1) {
            out_ += alternatives[0];
        } else {
            out_ += '(';
            for (std::size_t k = 0; k < alternatives.size(); ++k) {
                if (k > 0) out_ += '|';
                out_ += alternatives[k];
            }
            out_ += ')';
        }
        return true;
    }

    // Bytes as literals of the expression.
    static std::string Escaped(std::string_view bytes) {
        std::string out;
        for (const char b : bytes) {
            if (Is_Operator(static_cast<unsigned char>(b))) out += '\\';
            out += b;
        }
        return out;
    }

    void Literal(Code c) {
        if (utf8_) {
            out_ += c < 0x80 ? Escaped(std::string(1, static_cast<char>(c))) : "(" + Escaped(UTF8_Of(c)) + ")";
        } else if (c <= 0xFF) {
            out_ += Escaped(std::string(1, static_cast<char>(c)));
        } else {
            out_ += Nothing;
        }
    }

    const std::vector<Code>& g_;
    bool utf8_;
    std::size_t pos_ = 0;
    std::string out_;
};

}  // namespace

bool Pattern::Matches(std::string_view text) const {
    return Text_Characters::Is_UTF8(text) ? utf8_.Matches(text) : latin1_.Matches(text);
}

std::optional<std::string> Expression(std::string_view glob, bool utf8) {
    const std::vector<Code> codes = Characters_Of(glob);
    return Translator(codes, utf8).Run();
}

std::optional<Pattern> Compile(std::string_view glob) {
    const std::optional<std::string> utf8 = Expression(glob, true);
    const std::optional<std::string> latin1 = Expression(glob, false);
    if (!utf8 || !latin1) return std::nullopt;
    std::optional<Catalogue_Patterns::Name_Pattern> utf8_pattern = Catalogue_Patterns::Compile(*utf8);
    std::optional<Catalogue_Patterns::Name_Pattern> latin1_pattern = Catalogue_Patterns::Compile(*latin1);
    if (!utf8_pattern || !latin1_pattern) return std::nullopt;
    Pattern pattern;
    pattern.utf8_ = std::move(*utf8_pattern);
    pattern.latin1_ = std::move(*latin1_pattern);
    return pattern;
}

}  // namespace Glob_Pattern
