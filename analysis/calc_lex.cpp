/*
 * Cuts an expression into tokens by trying the token forms at the current position and keeping the
 * longest match. One flag carries context between calls: after a caret or lin the next operand is
 * read as a linear number, which clears the flag again. Set_Input resets the state; Next_Token
 * then moves forward until it reaches the end, where it keeps returning END_OF_INPUT.
 */
#include "analysis/calc_lex.hpp"

#include <array>
#include <cstring>

namespace Calc_Lex {

namespace {

// Keyword letters are refused so that an operand ends where a keyword can begin: in "3/2 min 5/4"
// the first operand is "3/2 " and stops at the m.
bool Is_Operand_Character(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u == 0 || u == '\n' || u == ' ') return false;
    if (u < 32 || u > 126) return true;
    if (u >= '0' && u <= '9') return true;
    if (u >= 'A' && u <= 'Z') return true;
    if (u >= 'a' && u <= 'z') return std::strchr("fhjkqwxyz", c) != nullptr;
    return std::strchr("()*+-\\^|$%", c) == nullptr;
}

bool Is_Keyword_Letter(char c) { return c >= 'a' && c <= 'z' && !Is_Operand_Character(c); }

struct Word {
    std::string_view text;
    Token token;
};

constexpr std::array<Word, 22> Words = {{
    {"(", Token::Open},
    {")", Token::Close},
    {"*", Token::Times},
    {"+", Token::Plus},
    {"-", Token::Minus},
    {"\\", Token::Root},
    {"|", Token::Reduce},
    {"^", Token::Caret},
    {"abs", Token::ABS_TOKEN},
    {"bimod", Token::BIMOD_TOKEN},
    {"den", Token::DEN_TOKEN},
    {"div", Token::DIV_TOKEN},
    {"great", Token::GREAT_TOKEN},
    {"less", Token::LESS_TOKEN},
    {"lin", Token::LIN_TOKEN},
    {"med", Token::MED_TOKEN},
    {"min", Token::SUBTRACT_TOKEN},
    {"num", Token::NUM_TOKEN},
    {"phi", Token::PHI_TOKEN},
    {"plus", Token::ADD_TOKEN},
    {"round", Token::ROUND_TOKEN},
    {"trunc", Token::TRUNC_TOKEN},
}};

}  // namespace

void Scanner::Set_Input(std::string_view text) {
    // Checked before any member changes, so a refused text leaves the previous input in place. The
    // length counts characters after a NUL too.
    if (text.size() > Max_Input) throw CONSTRAINT_ERROR();
    // The text ends at its first NUL, as the buffer it was copied into does.
    input_ = std::string(text.substr(0, text.find('\0')));
    position_ = 0;
    linear_ = false;
    token_text_.clear();
}

size_t Scanner::Match_Operator_Or_Keyword(size_t at, Token& token) const {
    size_t longest = 0;
    for (const Word& w : Words)
        if (w.text.size() > longest && input_.compare(at, w.text.size(), w.text) == 0) {
            longest = w.text.size();
            token = w.token;
        }
    return longest;
}

Token Scanner::Next_Token() {
    const size_t size = input_.size();
    for (;;) {
        if (position_ >= size) {
            token_text_.clear();
            return Token::END_OF_INPUT;
        }
        const size_t at = position_;
        size_t b = at;
        while (b < size && input_[b] == ' ') ++b;
        size_t best = 0;  // the end of the longest match
        Token token = Token::ERROR;
        // The strict comparison lets the earlier offer win a tie. In the linear condition "-5" is
        // offered as Minus with one character, then as LINEAR_TOKEN with two, which wins.
        const auto offer = [&](size_t end, Token t) {
            if (end > best) {
                best = end;
                token = t;
            }
        };
        // The tail of an operand: operand characters, line feeds and blanks, in the normal
        // condition also "$" and "%".
        const auto operand_tail = [&](size_t e) {
            while (e < size && (Is_Operand_Character(input_[e]) || input_[e] == '\n' || input_[e] == ' ' ||
                                (!linear_ && (input_[e] == '$' || input_[e] == '%'))))
                ++e;
            return e;
        };
        if (b < size) {
            Token t;
            if (const size_t n = Match_Operator_Or_Keyword(b, t)) offer(b + n, t);
            const Token operand = linear_ ? Token::LINEAR_TOKEN : Token::STRING_TOKEN;
            if (Is_Operand_Character(input_[b]) || input_[b] == '\n') offer(operand_tail(b + 1), operand);
            if (!linear_ && (input_[b] == '$' || input_[b] == '%')) {
                size_t e = b + 1;
                // A minus belongs to the name only here: "$-3" is one token, but "$1-2" gives
                // "$1", Minus and "2".
                if (e < size && input_[e] == '-') ++e;
                while (e < size && (Is_Operand_Character(input_[e]) || Is_Keyword_Letter(input_[e]) || input_[e] == '%'))
                    ++e;
                offer(e, Token::STRING_TOKEN);
            }
            if (linear_ && input_[b] == '-' && b + 1 < size && Is_Operand_Character(input_[b + 1]))
                offer(operand_tail(b + 2), Token::LINEAR_TOKEN);
        }
        if (best == 0) {
            // Skips one character from the old position, which may be a leading blank, and tries
            // again; trailing blanks are used up this way.
            ++position_;  // a character that starts no token
            continue;
        }
        token_text_ = input_.substr(at, best - at);
        position_ = best;
        // Other tokens leave the flag alone, so in "2^(1/2)" it survives the parenthesis and "1/2"
        // becomes a LINEAR_TOKEN.
        if (token == Token::Caret || token == Token::LIN_TOKEN) linear_ = true;
        if (token == Token::LINEAR_TOKEN) linear_ = false;
        return token;
    }
}

}  // namespace Calc_Lex
