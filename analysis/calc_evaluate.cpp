/*
 * Evaluates an expression by giving the parser a scanner and a callback that reads operands. The
 * callback trims the token, then uses the reader installed for the chosen syntax, or the built-in
 * one while that slot is empty. Errors of the stages are rethrown under the calculator's own error
 * names.
 */
#include "analysis/calc_evaluate.hpp"

#include "analysis/calc_lex.hpp"
#include "analysis/pitch_calculator.hpp"

namespace Calc_Evaluate {

namespace {

// One slot per syntax, kept for the whole run; the reference lets Set_Operand_Readers write the
// slot that Evaluate reads.
Operand_Reader& Reader(bool alternative) {
    static Operand_Reader plain, alt;
    return alternative ? alt : plain;
}

// An operand's token holds the blanks and line feeds around it; the readers get the text alone.
Text_View Trimmed(Text_View t) {
    int first = t.First(), last = t.Last();
    while (first <= last && (t.At(first) == ' ' || t.At(first) == '\n')) ++first;
    while (last >= first && (t.At(last) == ' ' || t.At(last) == '\n')) --last;
    return t.Slice(first, last);
}

Pitches::Pitch Default_Reader(Text_View text, bool alternative) {
    return alternative ? Pitches::Value_Exact_Decimal(text) : Pitches::Value(text);
}

}  // namespace

void Set_Operand_Readers(Operand_Reader plain, Operand_Reader alternative) {
    Reader(false) = std::move(plain);
    Reader(true) = std::move(alternative);
}

bool Evaluate(Text_View text, bool alternative_syntax, Pitches::Pitch& result) {
    const Operand_Reader& installed = Reader(alternative_syntax);
    const Pitch_Calculator::Operand_Reader read = [&installed, alternative_syntax](Text_View token) {
        const Text_View t = Trimmed(token);
        return installed ? installed(t) : Default_Reader(t, alternative_syntax);
    };
    // Set_Input stands inside the try so that its CONSTRAINT_ERROR for an overlong text leaves as
    // COMPUTE_ERROR.
    try {
        Calc_Lex::Scanner scanner;
        scanner.Set_Input(text.Chars());
        const Pitch_Calculator::Result r = Pitch_Calculator::Parse(scanner, read);
        // Reached only after a complete parse, so a throw leaves the caller's pitch unchanged.
        result = r.Value;
        return r.Difference;
    } catch (const Calc_Parser_Tokens::SYNTAX_ERROR& e) {
        throw Pitch_Calculator::SYNTAX_ERROR(e.Message());
    } catch (const Math_Exceptions::LEXICAL_ERROR& e) {
        throw Math_Exceptions::ARGUMENT_ERROR(e.Message());
    } catch (const Numerics::ARGUMENT_ERROR& e) {
        throw Math_Exceptions::ARGUMENT_ERROR(e.Message());
    } catch (const CONSTRAINT_ERROR& e) {
        throw Math_Exceptions::COMPUTE_ERROR(e.Message());
    }
}

}  // namespace Calc_Evaluate
