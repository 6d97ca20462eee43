/*
 * Evaluates a pitch expression while reading it, with one stack that holds values, waiting
 * operators and open parentheses. The main loop alternates between two states: where an operand is
 * expected, tokens go to Operand; otherwise they must be an operator, a closing parenthesis or the
 * end. A new operator first reduces those on the stack that bind at least as tightly, and a
 * closing parenthesis or the end reduces the whole level. Linear numbers after ^ and lin are read
 * by recursion, but take places on the same stack, so its limit covers them too.
 */
#include "analysis/pitch_calculator.hpp"

#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "model/pitch_functions_means.hpp"
#include "model/scale_math.hpp"

namespace Pitch_Calculator {

namespace {

using Calc_Parser_Tokens::Token;
using Pitches::Pitch;

// The binding of a two-operand operator (higher binds tighter); 0 for other tokens.
int Binding(Token t) {
    // The values only need to be ordered. min, the closing parenthesis and the end of input get 0,
    // and Run handles them in branches of their own by reducing with binding 0, which takes all
    // waiting operators.
    switch (t) {
        case Token::MED_TOKEN: case Token::PHI_TOKEN: case Token::BIMOD_TOKEN: return 2;
        case Token::Plus: case Token::Minus: case Token::ADD_TOKEN: case Token::DIV_TOKEN: return 3;
        case Token::GREAT_TOKEN: case Token::LESS_TOKEN: return 4;
        case Token::ROUND_TOKEN: case Token::TRUNC_TOKEN: return 5;
        case Token::Reduce: return 6;
        case Token::Root: case Token::Times: case Token::Caret: return 7;
        default: return 0;
    }
}

using Pitch_Functions::Real_Pitch;

Pitch Binary(Token op, const Pitch& a, const Pitch& b) {
    switch (op) {
        case Token::Root:
            if (Pitches::Equal(b, Pitches::Octave)) return Pitches::Sqrt(a);
            // The b-th root is the power 1/b, so b = 3/1 gives the cube root.
            return Pitches::Power_Pitch(a, Pitches::Reciprocal(b));
        case Token::Times: return Pitches::Power_Pitch(a, b);
        case Token::Plus: return Pitches::Multiply(a, b);
        case Token::Minus: return Pitches::Divide(a, b);
        case Token::Reduce: return Pitches::Reduce_Either_Side(a, b);
        case Token::ADD_TOKEN: return Pitches::Add(a, b);
        // The quotient of the two sizes is itself taken as a frequency ratio: 4/1 div 2/1 is 2
        // octaves over 1 octave, the pitch 2.
        case Token::DIV_TOKEN: return Real_Pitch(Pitches::Log2_Of(a) / Pitches::Log2_Of(b));
        case Token::ROUND_TOKEN: return Pitches::Round_To_Multiple(a, b);
        case Token::TRUNC_TOKEN: return Pitches::Truncate_To_Multiple(a, b);
        case Token::GREAT_TOKEN: return Pitches::Max(a, b);
        case Token::LESS_TOKEN: return Pitches::Min(a, b);
        case Token::MED_TOKEN: return Pitches::Mediant(a, b);
        case Token::PHI_TOKEN: return Pitch_Functions::Golden_Mediant(a, b);
        case Token::BIMOD_TOKEN: return Pitch_Functions::Bimodular_Quotient(a, b);
        // Caret has a binding but does not arrive here, because Run applies it at once instead of
        // pushing it as a Binary entry.
        default: throw CONSTRAINT_ERROR();
    }
}

Pitch Prefix(Token op, const Pitch& a) {
    switch (op) {
        case Token::Minus: return Pitches::Reciprocal(a);
        case Token::ABS_TOKEN: return Pitches::Ascending(a);
        // A real pitch counts as its own numerator over 1, so num divided by den still gives the
        // pitch back.
        case Token::NUM_TOKEN: return a.Is_Rational() ? Pitches::From_Integer(a.Exact().Numerator) : a;
        case Token::DEN_TOKEN: return a.Is_Rational() ? Pitches::From_Integer(a.Exact().Denominator) : Pitches::Unison;
        default: throw CONSTRAINT_ERROR();
    }
}

[[noreturn]] void Syntax_Error() { throw Calc_Parser_Tokens::SYNTAX_ERROR(Raise_Point("calc_parser", 1)); }

class Parser {
public:
    Parser(Calc_Lex::Scanner& scanner, const Operand_Reader& read) : scanner_(scanner), read_(read) {}

    Result Run() {
        Token t = scanner_.Next_Token();
        for (;;) {
            // This state also tells the two meanings of Minus apart: a reciprocal where an operand
            // is expected, a division after one.
            if (expect_operand_) {
                t = Operand(t);
                continue;
            }
            if (Binding(t) > 0 && t != Token::Caret) {
                // Reducing equal bindings before the push makes operators left-associative: in a -
                // b - c the second minus finds the first with 3 >= 3 and divides a by b. In a + b
                // * c the times brings 7, so the plus with 3 keeps waiting.
                Reduce_Binaries(Binding(t));
                Push(Kind::Binary, t);
                expect_operand_ = true;
                t = scanner_.Next_Token();
            } else if (t == Token::Caret) {
                Reduce_Binaries(Binding(t));
                Push(Kind::Caret, t);
                // The right side is a number, not a pitch, so the power is taken immediately and
                // an operator is expected next. Linear leaves the token after the number in t,
                // which the next round uses.
                const double x = Linear(scanner_.Next_Token(), t);
                Pop();
                Top().value = Pitches::Power_Float(Top().value, x);
            } else if (t == Token::SUBTRACT_TOKEN) {
                Reduce_Binaries(0);
                // After the reduction, a Min directly below the top value is an earlier min of the
                // same level, so a min b min c fails, while (a min b) min c passes.
                if (stack_.size() >= 2 && stack_[stack_.size() - 2].kind == Kind::Min) Syntax_Error();
                Push(Kind::Min, t);
                expect_operand_ = true;
                t = scanner_.Next_Token();
            } else if (t == Token::Close) {
                Pitch v = Close_Level();
                if (stack_.empty() || Top().kind != Kind::Open) Syntax_Error();
                // The value replaces the parenthesis in its own stack place; prefixes that stood
                // before the parenthesis can then act on the whole group.
                Top() = Entry{Kind::Value, Token::DUMMY, v};
                Apply_Prefixes();
                t = scanner_.Next_Token();
            } else if (t == Token::END_OF_INPUT) {
                Reduce_Binaries(0);
                Result result;
                // Must be read before Close_Level, which takes the Min entry off the stack. A min
                // inside closed parentheses has already become a plain value and does not set the
                // flag.
                result.Difference = stack_.size() >= 3 && stack_[stack_.size() - 2].kind == Kind::Min;
                result.Value = Close_Level();
                if (!stack_.empty()) Syntax_Error();  // a parenthesis left open
                return result;
            } else {
                Syntax_Error();
            }
        }
    }

private:
    // Lin, Caret and Linear entries carry no data that is read later; they hold a stack place
    // while their number is being read.
    enum class Kind : uint8_t { Open, Prefix, Value, Binary, Min, Lin, Caret, Linear };
    struct Entry {
        Kind kind;
        Token op;
        Pitch value;
    };

    // The vector may move its entries here, so a reference obtained from Top must not be kept
    // across a push.
    void Push(Kind kind, Token op, Pitch value = {}) {
        if (static_cast<int>(stack_.size()) >= Stack_Positions) {
            std::cout << "Stack size exceeded on state_stack" << std::endl;
            Syntax_Error();
        }
        stack_.push_back({kind, op, value});
    }
    void Pop() { stack_.pop_back(); }
    Entry& Top() { return stack_.back(); }

    // An operand where one is expected: opening parentheses and prefixes are pushed, an operand
    // text or a lin number becomes a value. Returns the next token.
    Token Operand(Token t) {
        switch (t) {
            case Token::Open:
                Push(Kind::Open, t);
                return scanner_.Next_Token();
            case Token::Minus: case Token::ABS_TOKEN: case Token::NUM_TOKEN: case Token::DEN_TOKEN:
                Push(Kind::Prefix, t);
                return scanner_.Next_Token();
            case Token::STRING_TOKEN:
                // The place is taken before the text is read, so a full stack is reported without
                // calling the operand reader.
                Push(Kind::Value, t);
                Top().value = read_(Text_View(scanner_.Token_Text()));
                break;
            case Token::LIN_TOKEN: {
                Push(Kind::Lin, t);
                Token next;
                const double x = Linear(scanner_.Next_Token(), next);
                Top() = Entry{Kind::Value, Token::DUMMY, Real_Pitch(x)};
                Apply_Prefixes();
                expect_operand_ = false;
                // Linear has already fetched the following token; reading another one here would
                // lose it.
                return next;
            }
            default: Syntax_Error();
        }
        Apply_Prefixes();
        expect_operand_ = false;
        return scanner_.Next_Token();
    }

    // The linear number that starts with T (after ^ or lin): a linear text, "(" linear ")" or
    // lin linear. Leaves the token after it in Next, returns its value.
    double Linear(Token t, Token& next) {
        switch (t) {
            case Token::LINEAR_TOKEN: {
                Push(Kind::Linear, t);
                // Read whole: the calculator's linear numbers take a comma as their point too.
                std::string text(scanner_.Token_Text());
                for (char& c : text)
                    if (c == ',') c = '.';
                const double x = Scale_Math::Whole_Ratio_Value(Text_View(text));
                Pop();
                next = scanner_.Next_Token();
                return x;
            }
            case Token::Open: {
                Push(Kind::Open, t);
                Token close;
                const double x = Linear(scanner_.Next_Token(), close);
                if (close != Token::Close) Syntax_Error();
                Pop();
                next = scanner_.Next_Token();
                return x;
            }
            case Token::LIN_TOKEN: {
                Push(Kind::Lin, t);
                const double x = Linear(scanner_.Next_Token(), next);
                Pop();
                return x;
            }
            default: Syntax_Error();
        }
    }

    void Apply_Prefixes() {
        // Works from the operand outwards: num - 3/2 first becomes num 2/3, then 2/1. Since this
        // happens before an operator is looked at, num 3/2 + 5/4 is 3/1 times 5/4, or 15/4.
        while (stack_.size() >= 2 && stack_[stack_.size() - 2].kind == Kind::Prefix) {
            const Pitch v = Prefix(stack_[stack_.size() - 2].op, Top().value);
            Pop();
            Top() = Entry{Kind::Value, Token::DUMMY, v};
        }
    }

    // Reduces a op b on the top while op binds at least as tightly as Binding.
    void Reduce_Binaries(int binding) {
        while (stack_.size() >= 3 && stack_[stack_.size() - 2].kind == Kind::Binary &&
               Binding(stack_[stack_.size() - 2].op) >= binding) {
            const Pitch b = Top().value;
            Pop();
            const Token op = Top().op;
            Pop();
            // The left operand's entry is reused for the result, so the loop can go on with the
            // operator below it.
            Top().value = Binary(op, Top().value, b);
        }
    }

    // Ends the innermost level (parentheses or the whole text): every operator reduced, a min
    // taken; returns its value, which is removed from the stack.
    Pitch Close_Level() {
        Reduce_Binaries(0);
        if (stack_.empty() || Top().kind != Kind::Value) Syntax_Error();
        Pitch v = Top().value;
        Pop();
        // Only the right side has been removed so far; the left one still lies under the Min
        // entry, as 3/2 does in 3/2 min 5/4, which gives 1/4.
        if (!stack_.empty() && Top().kind == Kind::Min) {
            Pop();
            v = Pitches::Absolute_Difference(Top().value, v);
            Pop();
        }
        return v;
    }

    Calc_Lex::Scanner& scanner_;
    const Operand_Reader& read_;
    std::vector<Entry> stack_;
    // Starting with true makes an empty text a syntax error, since Operand does not accept the end
    // of input.
    bool expect_operand_ = true;
};

}  // namespace

Result Parse(Calc_Lex::Scanner& scanner, const Operand_Reader& read) { return Parser(scanner, read).Run(); }

}  // namespace Pitch_Calculator
