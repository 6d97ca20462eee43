#include "model/scale_substitution.hpp"

#include <cctype>
#include <string_view>

#include "foundation/os_command.hpp"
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

std::string Spawn_Argument_Form(const std::string& token, bool output_file) {
    // Every double quote of a token is a grouping mark: its value is the rest.
    std::string value;
    for (char c : token)
        if (c != '"') value += c;
    if (!value.empty() && value.find_first_of(" \t>\\") == std::string::npos) return value;
    // The output file's name loses one enclosing pair of quotes and nothing else.
    if (output_file) return '"' + value + '"';
    // Quoted, the value is one argument whatever it holds; a backslash before the closing quote
    // would make that quote a quote character, so the value's trailing backslashes follow the
    // closing quote (outside quotes a backslash not before a quote is itself).
    size_t body = value.size();
    while (body > 0 && value[body - 1] == '\\') --body;
    return '"' + value.substr(0, body) + '"' + value.substr(body);
}

bool Is_Spawn_Line(Text_View line) {
    std::string_view text = line.Chars();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (text.size() < 5) return false;
    for (size_t i = 0; i < 5; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != "spawn"[i]) return false;
    return text.size() == 5 || text[5] == ' ' || text[5] == '\t' || text[5] == '/';
}

Text Substitute(Text_View line, Text_View params) {
    const std::vector<std::string> parameters = Parameters_Of(params);
    const bool spawn = Is_Spawn_Line(line);
    std::string result;
    result.reserve(static_cast<size_t>(line.Length()));
    int from = line.First();
    while (from <= line.Last()) {
        const int apostrophe = String_Utilities::Index_Char('\'', line.From(from));
        if (apostrophe == 0 || !Is_Placeholder(line, apostrophe)) break;
        result.append(line.Slice(from, apostrophe - 1).Chars());
        const size_t n = static_cast<size_t>(line.At(apostrophe + 2) - '0');
        if (n > parameters.size()) throw PARAMETER_NOT_FOUND(Raise_Point("scale_substitution", 54));
        if (spawn)
            result.append(Spawn_Argument_Form(parameters[n - 1],
                                              Os_Command::Unquoted_Redirection(result) != std::string::npos));
        else
            result.append(Inserted_Form(parameters[n - 1]));
        from = apostrophe + 4;
    }
    if (from <= line.Last()) result.append(line.From(from).Chars());

    if (result.size() >= 2 && result.front() == '"' && result.back() == '"')
        return Text(result.substr(1, result.size() - 2), 2);
    return Text(std::move(result), 1);
}

}  // namespace Scale_Substitution
