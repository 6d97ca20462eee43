// The parser of the pitch calculator: the grammar of pitch expressions with one action per rule,
// evaluated as the rules are recognised, from the tokens of Calc_Lex. Calc_Evaluate::Evaluate is
// the entry point that the program calls; this module is its engine.
//
// Grammar, loosest binding first, every two-operand operator left-associative:
//  1. a min b, the absolute difference of the linear ratios: once at the top level (the result
//     then carries the difference flag) or once directly inside parentheses;
//  2. med (mediant), phi (golden mediant), bimod (bimodular quotient);
//  3. + (multiply), - (divide), plus (sum of the ratios), div (quotient of the sizes);
//  4. great, less (the larger, the smaller);
//  5. round, trunc (b to the rounded or truncated quotient of the sizes);
//  6. | (a reduced by the period b);
//  7. \ (root: the square root for b = 2/1), * (a to the ratio of b), ^ (a to a linear number);
//  8. the prefixes - (reciprocal), abs (taken upward), num and den (numerator and denominator of
//     an exact pitch; den of a real pitch is 1/1), which apply to the operand that follows
//     directly; and lin, the pitch of a linear number.
// After ^ and lin comes a linear number, never a pitch expression: a ratio or decimal text, in
// parentheses or after lin any number of times (2^(3/2) is 2**1.5, 2^(1 + 1) a syntax error).
//
// The parse stack holds at most 100 symbols after its start: a push beyond writes "Stack size
// exceeded on state_stack" to the standard output and is a syntax error (100 opening
// parentheses before the first operand are one, 99 are not). A closing parenthesis reduces at
// once and takes no place.
#pragma once

#include <functional>

#include "analysis/calc_lex.hpp"
#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"

namespace Pitch_Calculator {

// The error that the command interpreter reports as "Syntax error in expression".
ORVEL_ERROR(SYNTAX_ERROR, "PITCH_CALCULATOR.SYNTAX_ERROR");

inline constexpr int Stack_Positions = 100;

struct Result {
    Pitches::Pitch Value;
    bool Difference = false;  // the expression had the top-level form a min b
};

// Reads the pitch of an operand text (with the blanks and line feeds of its token).
using Operand_Reader = std::function<Pitches::Pitch(Text_View text)>;

// Parses and evaluates the tokens of Scanner up to its end. CALC_PARSER_TOKENS.SYNTAX_ERROR for
// a token the grammar does not allow and for a full stack; every error of an action (the pitch
// operations, the reading of linear numbers) and of the operand reader passes as it is.
Result Parse(Calc_Lex::Scanner& scanner, const Operand_Reader& read);

}  // namespace Pitch_Calculator
