#include "model/scale_substitution.hpp"

#include <string_view>

#include "foundation/string_utilities.hpp"

namespace Scale_Substitution {

bool Is_Placeholder(Text_View text, int i) {
    if (i < text.First() || i + 3 > text.Last()) return false;
    const char p = text.At(i + 1);
    const char digit = text.At(i + 2);
    return text.At(i) == '\'' && (p == 'p' || p == 'P') && digit >= '1' && digit <= '9' && text.At(i + 3) == '\'';
}

std::vector<std::string> Parameters_Of(Text_View params) {
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false;
    for (char c : params.Chars()) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == ' ' || c == '\t')) {
            if (!token.empty()) tokens.push_back(std::move(token));
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty()) tokens.push_back(std::move(token));
    return tokens;
}

std::string Inserted_Form(const std::string& token) {
    const size_t first_quote = token.find('"');
    // A ">" would start an output redirection on a SPAWN line: such a value is quoted, so that a
    // file name given to a command file stays one argument.
    if (first_quote == std::string::npos) return token.find('>') == std::string::npos ? token : '"' + token + '"';
    const bool enclosing_pair = token.size() >= 2 && first_quote == 0 && token.back() == '"' &&
                                token.find('"', 1) == token.size() - 1;
    if (enclosing_pair) return token;
    std::string value;
    for (char c : token) {
        if (c != '"') value += c;
    }
    if (value.empty() || value.find_first_of(" \t>") != std::string::npos) return '"' + value + '"';
    return value;
}

Text Substitute(Text_View line, Text_View params) {
    const std::vector<std::string> parameters = Parameters_Of(params);
    std::string result;
    result.reserve(static_cast<size_t>(line.Length()));
    int from = line.First();
    while (from <= line.Last()) {
        const int apostrophe = String_Utilities::Index_Char('\'', line.From(from));
        if (apostrophe == 0 || !Is_Placeholder(line, apostrophe)) break;
        result.append(line.Slice(from, apostrophe - 1).Chars());
        const size_t n = static_cast<size_t>(line.At(apostrophe + 2) - '0');
        if (n > parameters.size()) throw PARAMETER_NOT_FOUND(Raise_Point("scale_substitution", 54));
        result.append(Inserted_Form(parameters[n - 1]));
        from = apostrophe + 4;
    }
    if (from <= line.Last()) result.append(line.From(from).Chars());

    if (result.size() >= 2 && result.front() == '"' && result.back() == '"')
        return Text(result.substr(1, result.size() - 2), 2);
    return Text(std::move(result), 1);
}

}  // namespace Scale_Substitution
