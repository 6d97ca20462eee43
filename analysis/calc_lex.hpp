// The scanner of the pitch calculator's expressions and the calculator's token set. The scanner
// never fails: a character it cannot use is skipped.
//
// Rules, at each position the longest match winning (of equal ones the rule listed first):
//  1. "(", ")", "*", "+", "-", "\", "|" and "^" give their tokens, with the blanks before them;
//     "^" switches to the linear condition.
//  2. The keywords abs bimod den div great less lin med min num phi plus round trunc (lower case
//     only, blanks before them included) give their tokens, also inside a longer word ("minus" is
//     min and two skipped letters); lin switches to the linear condition.
//  3. An operand: blanks, an operand character or a line feed, then operand characters, line
//     feeds, blanks, "$" and "%" (3/2, 700.0, C4, with the blanks after them): STRING_TOKEN.
//  4. A memory or named operand: blanks, "$" or "%", an optional "-", then operand characters,
//     keyword letters and "%" ($1, $a, %1; "$" alone too): STRING_TOKEN.
//  5. In the linear condition the operators and keywords are as above; an operand (blanks, an
//     operand character or a line feed, then operand characters, line feeds and blanks), or "-"
//     directly followed by operand characters, is LINEAR_TOKEN and ends the condition; "$" and
//     "%" are skipped.
//  6. Any other character is skipped (a keyword letter that starts no keyword: the c of 10.5c).
// Operand characters are the digits, the capital letters, the small letters f h j k q w x y z,
// the punctuation other than ( ) * + - \ ^ | $ %, the control characters other than NUL and line
// feed, and the bytes above 126; keyword letters are the other small letters. Blanks are spaces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"

namespace Calc_Parser_Tokens {

// The tokens in the order of their codes.
enum class Token : uint8_t {
    END_OF_INPUT, ERROR, STRING_TOKEN, LINEAR_TOKEN, LIN_TOKEN, NUM_TOKEN, DEN_TOKEN, Open, Close,
    SUBTRACT_TOKEN, ABS_TOKEN, MED_TOKEN, PHI_TOKEN, BIMOD_TOKEN, Plus, Minus, ADD_TOKEN, DIV_TOKEN,
    GREAT_TOKEN, LESS_TOKEN, ROUND_TOKEN, TRUNC_TOKEN, Reduce, Root, Times, Caret, DUMMY
};

// The parser met a token that the grammar does not allow there.
ORVEL_ERROR(SYNTAX_ERROR, "CALC_PARSER_TOKENS.SYNTAX_ERROR");

}  // namespace Calc_Parser_Tokens

namespace Calc_Lex {

using Calc_Parser_Tokens::Token;

// The longest expression text the calculator takes.
inline constexpr size_t Max_Input = 480;

class Scanner {
public:
    // Takes the text (CONSTRAINT_ERROR beyond 480 characters), reads from its start in the
    // normal condition.
    void Set_Input(std::string_view text);
    Token Next_Token();
    // The text of the last token matched, with the blanks the match took in.
    const std::string& Token_Text() const { return token_text_; }

private:
    size_t Match_Operator_Or_Keyword(size_t at, Token& token) const;

    std::string input_;
    size_t position_ = 0;
    bool linear_ = false;
    std::string token_text_;
};

}  // namespace Calc_Lex
