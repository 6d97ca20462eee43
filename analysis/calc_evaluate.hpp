// The pitch calculator's entry point: an expression text such as "3/2 + 5/4 * 2" becomes one
// pitch (the grammar is in pitch_calculator.hpp). CALCULATE, the EXPRESSION attribute, the ECHO
// pitch codes, the calculator window and every dialog field that takes a pitch expression
// evaluate through it.
//
// Operands are read by the pitch-parameter readers of the scale memories, which install
// themselves here when the scale desktop is initialised: the scale-file syntax with the memory
// and degree references ("$1", "%3"), or with the alternative syntax in which a decimal number
// is an exact ratio. Until then the plain readers of Pitches serve (no references).
//
// Every failure becomes one of three errors: PITCH_CALCULATOR.SYNTAX_ERROR for a text the grammar
// refuses (and a text too deep for the parse stack); MATH_EXCEPTIONS.ARGUMENT_ERROR for an
// argument an operation refuses (a linear number that is no number, a mediant of a real pitch,
// round, trunc or bimod by 1/1); MATH_EXCEPTIONS.COMPUTE_ERROR for a failed computation (an
// overflow, a negative lin or div value, a text longer than 480 characters). The errors of the
// operand readers (SCALE_DESKTOP.PARAMETER_ERROR, SCALE_DESKTOP.PITCH_NO_ERROR) pass as they are.
// GUI thread only.
#pragma once

#include <functional>

#include "analysis/pitch_calculator.hpp"

#include "foundation/text.hpp"
#include "model/pitches.hpp"

namespace Calc_Evaluate {

using Operand_Reader = std::function<Pitches::Pitch(Text_View text)>;

// Installs the readers of operand texts: Plain for the normal syntax, Alternative for the
// alternative one. An empty reader stands for the plain reader of Pitches.
void Set_Operand_Readers(Operand_Reader plain, Operand_Reader alternative);

// Evaluates Text and stores the pitch in Result; True when the expression had the top-level form
// a min b (the result then being the absolute difference of the linear ratios). Result is left
// alone on failure.
bool Evaluate(Text_View text, bool alternative_syntax, Pitches::Pitch& result);

}  // namespace Calc_Evaluate
