#include "model/glob_pattern.hpp"

namespace Glob_Pattern {

namespace {

// Characters that the expression syntax reads as operators.
bool Is_Operator(char c) {
    return c == '.' || c == '(' || c == ')' || c == '|' || c == '*' || c == '+' || c == '?' || c == '[' || c == ']' ||
           c == '\\' || c == '^' || c == '$';
}

class Translator {
public:
    explicit Translator(std::string_view glob) : g_(glob) {}

    std::optional<std::string> Run() {
        if (!Sequence(0) || pos_ != g_.size()) return std::nullopt;
        return std::move(out_);
    }

private:
    // Translates up to the end, or inside braces up to the "}" that closes them.
    bool Sequence(int depth) {
        while (pos_ < g_.size()) {
            const char c = g_[pos_];
            if (depth > 0 && (c == '}' || c == ',')) return true;
            ++pos_;
            switch (c) {
                case '*': out_ += ".*"; break;
                case '?': out_ += '.'; break;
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
            const char c = g_[pos_++];
            if (c == '}') break;
            out_ += '|';
        }
        out_ += ')';
        return true;
    }

    // After "[": the list copied up to its "]"; a leading "^" stays a listed character. Ranges,
    // escapes and the "]" right after "[" mean the same in both syntaxes.
    bool List() {
        out_ += '[';
        if (pos_ < g_.size() && g_[pos_] == '^') {
            out_ += "\\^";
            ++pos_;
        }
        for (bool first = true; pos_ < g_.size(); first = false) {
            const char c = g_[pos_++];
            out_ += c;
            if (c == ']' && !first) return true;
            if (c == '\\') {
                if (pos_ == g_.size()) return false;
                out_ += g_[pos_++];
            }
        }
        return false;
    }

    void Literal(char c) {
        if (Is_Operator(c)) out_ += '\\';
        out_ += c;
    }

    std::string_view g_;
    size_t pos_ = 0;
    std::string out_;
};

}  // namespace

std::optional<std::string> Expression(std::string_view glob) { return Translator(glob).Run(); }

std::optional<Catalogue_Patterns::Name_Pattern> Compile(std::string_view glob) {
    const std::optional<std::string> expression = Expression(glob);
    if (!expression) return std::nullopt;
    return Catalogue_Patterns::Compile(*expression);
}

}  // namespace Glob_Pattern
