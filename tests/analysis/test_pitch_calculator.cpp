/*
 * Evaluates short interval formulas through Calc_Evaluate::Evaluate and checks the resulting
 * pitch, the difference flag it returns and the errors it throws. Expected pitches are built from
 * text with Pitches::Value, so a formula's result is compared with a plainly read ratio. The
 * scanner is also run alone, because several results depend on how it splits blanks, signs and
 * keyword letters. The operand readers are shared state set through Set_Operand_Readers; the
 * fixture resets them before each of its tests, while the scanner test installs none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/calc_evaluate.hpp"
#include "analysis/calc_lex.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"

using Calc_Parser_Tokens::Token;
using Pitches::Pitch;

namespace {

// Keeps the pitch and drops the returned flag; Difference below does the reverse. An error thrown
// by Evaluate passes through to the caller, which the EXPECT_THROW tests rely on.
Pitch Eval(const std::string& text, bool alternative = false) {
    Pitch result;
    Calc_Evaluate::Evaluate(Text_View(text), alternative, result);
    return result;
}

bool Difference(const std::string& text) {
    Pitch result;
    return Calc_Evaluate::Evaluate(Text_View(text), false, result);
}

Pitch P(const std::string& text) { return Pitches::Value(text); }

// The tokens of a text with their texts, "END" last.
std::vector<std::pair<Token, std::string>> Tokens(const std::string& text) {
    Calc_Lex::Scanner scanner;
    scanner.Set_Input(text);
    std::vector<std::pair<Token, std::string>> tokens;
    for (;;) {
        // The text is copied before the next call moves the scanner on. The end token is stored
        // before the loop returns, so even an empty input gives one entry.
        const Token t = scanner.Next_Token();
        tokens.emplace_back(t, scanner.Token_Text());
        if (t == Token::END_OF_INPUT) return tokens;
    }
}

// These tests read operands with the plain readers of Pitches.
class Calculator : public ::testing::Test {
protected:
    void SetUp() override { Calc_Evaluate::Set_Operand_Readers(nullptr, nullptr); }
};

}  // namespace

TEST_F(Calculator, Operators) {
    const std::pair<const char*, const char*> exact[] = {
        {"3/2 + 5/4", "15/8"},   {"3/2 - 5/4", "6/5"},      {"3/2 * 2", "9/4"},       {"9/4 \\ 2", "3/2"},
        {"3/2 + 5/4 * 2", "75/32"}, {"9/4 | 2", "9/8"},    {"abs 2/3", "3/2"},       {"- 3/2", "2/3"},
        {"num 3/2", "3/1"},      {"den 3/2", "2/1"},        {"den 700.0", "1/1"},     {"3/2 plus 5/4", "11/4"},
        {"5/4 great 3/2", "3/2"}, {"5/4 less 3/2", "5/4"},  {"3/2 med 5/4", "8/6"},   {"(3/2 + 5/4) * 2", "225/64"},
        {"abs 2/3 * 2", "9/4"},  {"7/2 round 2", "4/1"},    {"7/2 trunc 2", "2/1"},   {"3/2 bimod 5/4", "9/5"},
        {"- - 3/2", "3/2"},      {"3/2 - 5/4 + 2", "12/5"}, {"((3/2))", "3/2"},
    };
    for (const auto& [text, value] : exact) {
        const Pitch p = Eval(text);
        EXPECT_TRUE(Pitches::Identical(p, P(value))) << text << " gives " << testing::PrintToString(p);
    }
    // The twelfth root of 2 has no exact ratio, so the result turns real and is compared within a
    // tolerance.
    EXPECT_FALSE(Eval("2 \\ 12").Is_Rational());
    EXPECT_NEAR(Eval("2 \\ 12").Ratio(), std::exp2(1.0 / 12.0), 1e-15);
    EXPECT_FALSE(Eval("2^1.5").Is_Rational());
    // Inside the parentheses after ^ the text 3/2 is the number 1.5, not a fifth, so both
    // spellings give the same exponent.
    EXPECT_EQ(Eval("2^1.5").Ratio(), Eval("2^(3/2)").Ratio());
    EXPECT_EQ(Eval("2^lin 1.5").Ratio(), Eval("2^1.5").Ratio());
    EXPECT_NEAR(Eval("2^-1").Ratio(), 0.5, 1e-15);
    // A tolerance of 0.0 demands equality: the number is taken as the ratio itself and not as
    // cents.
    EXPECT_NEAR(Eval("lin 1.5").Ratio(), 1.5, 0.0);
    EXPECT_NEAR(Eval("abs lin 0.5").Ratio(), 2.0, 0.0);
    // div gives the size of one interval measured in another: a fifth is log2(1.5), about 0.585,
    // octaves.
    EXPECT_NEAR(Eval("3/2 div 2").Ratio(), std::log2(1.5), 1e-15);
    EXPECT_NEAR(Eval("1/1 phi 2/1").Ratio(), 1.618033988749895, 1e-15);
    // After ^ a memory operand is no operand: the $ is skipped.
    EXPECT_EQ(Eval("2^$3").Ratio(), 8.0);
}

// The flag is true when min stands at the outermost level. min subtracts the ratios as numbers,
// 3/2 - 5/4 = 1/4, where the sign - would give 6/5. Parentheses keep the value but clear the flag,
// so a caller must read both results to know which form it got.
TEST_F(Calculator, TheDifferenceForm) {
    EXPECT_TRUE(Pitches::Identical(Eval("3/2 min 5/4"), P("1/4")));
    EXPECT_TRUE(Difference("3/2 min 5/4"));
    EXPECT_TRUE(Pitches::Identical(Eval("(3/2 min 5/4)"), P("1/4")));
    EXPECT_FALSE(Difference("(3/2 min 5/4)"));
    EXPECT_TRUE(Difference("3/2 min 5/4 * 2"));
    EXPECT_TRUE(Pitches::Identical(Eval("3/2 min 5/4 * 2"), P("1/16")));
    // "minus" is min with two letters that start no keyword.
    EXPECT_TRUE(Difference("3/2 minus 5/4"));
    EXPECT_FALSE(Difference("3/2 + 5/4"));
}

// min takes no second min, neither bare nor in parentheses. In 2^(1 + 1) the second 1 comes from
// the scanner as an ordinary operand, not as a linear number, and the sum is refused.
TEST_F(Calculator, SyntaxErrors) {
    for (const char* text : {"3/2 min 5/4 min 1/1", "", "2^(1 + 1)", "3/2 +", "(3/2", "3/2)", "()", "(3/2 min 5/4 min 1)",
                             "2^", "+ 3/2", "lin", "3/2 abs 5/4"}) {
        // Starts as an octave so that a write made before the throw would show: a failed
        // evaluation must leave the caller's pitch as it was.
        Pitch result = Pitches::Octave;
        EXPECT_THROW(Calc_Evaluate::Evaluate(Text_View(text), false, result), Pitch_Calculator::SYNTAX_ERROR) << text;
        EXPECT_TRUE(Pitches::Identical(result, Pitches::Octave)) << text;
    }
}

TEST_F(Calculator, ParseStackHoldsOneHundredSymbols) {
    // Depth 99 is the deepest nesting that still parses; one more parenthesis overflows the
    // parser's stack.
    const auto nested = [](int depth) { return std::string(static_cast<size_t>(depth), '(') + "3/2" + std::string(static_cast<size_t>(depth), ')'); };
    EXPECT_TRUE(Pitches::Identical(Eval(nested(99)), P("3/2")));
    // The overflow is also reported on standard output, so capturing starts just before the
    // failing call and ends right after it.
    testing::internal::CaptureStdout();
    EXPECT_THROW(Eval(nested(100)), Pitch_Calculator::SYNTAX_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Stack size exceeded on state_stack\n");
}

// These formulas are well formed and fail only when computed, hence other error types than
// SYNTAX_ERROR. med needs numerators and denominators, which 700.0 lacks; round and bimod refuse a
// unison as their unit.
TEST_F(Calculator, FailuresOfTheOperations) {
    EXPECT_THROW(Eval("700.0 med 3/2"), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(Eval("3/2 round 1/1"), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(Eval("3/2 bimod 1/1"), Math_Exceptions::ARGUMENT_ERROR);
    // A linear number that is no number.
    EXPECT_THROW(Eval("2^(ABC)"), Math_Exceptions::ARGUMENT_ERROR);
    // Operands that the plain reader refuses.
    EXPECT_THROW(Eval("PLUS"), Math_Exceptions::ARGUMENT_ERROR);
    // A negative div value, an overflow and a text beyond 480 characters.
    EXPECT_THROW(Eval("1/2 div 2"), Math_Exceptions::COMPUTE_ERROR);
    // The exponent lies far beyond the range of a double, which ends just below 2^1024.
    EXPECT_THROW(Eval("2^100000"), Math_Exceptions::COMPUTE_ERROR);
    // Three characters and 478 blanks make 481, one too many; with 477 blanks the text has exactly
    // 480 and passes. Blanks count towards the length.
    EXPECT_THROW(Eval("3/2" + std::string(478, ' ')), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_NO_THROW(Eval("3/2" + std::string(477, ' ')));
}

TEST_F(Calculator, AlternativeSyntaxReadsDecimalsExactly) {
    // Here 1.25 is the exact ratio 5/4, and adding the interval 1, a unison, leaves it unchanged.
    // Without the alternative syntax the same decimal becomes a real pitch.
    EXPECT_TRUE(Pitches::Identical(Eval("1.25 + 1", true), P("5/4")));
    EXPECT_FALSE(Eval("1.25 + 1", false).Is_Rational());
}

TEST_F(Calculator, InstalledReadersReadTheOperands) {
    std::vector<std::string> seen;
    Calc_Evaluate::Set_Operand_Readers(
        [&seen](Text_View t) {
            seen.push_back(t.Str());
            return Pitches::Octave;
        },
        nullptr);
    // The reader answers an octave for both operands, so the sum is 2/1 times 2/1, whatever the
    // operand texts say.
    EXPECT_TRUE(Pitches::Identical(Eval("$1 + %3"), P("4/1")));
    // The blanks and line feeds of the tokens are not the readers'.
    EXPECT_EQ(seen, (std::vector<std::string>{"$1", "%3"}));
    seen.clear();
    Eval(" 3/2 \n+\n5/4 ");
    EXPECT_EQ(seen, (std::vector<std::string>{"3/2", "5/4"}));
    // The installed reader holds a reference to the local vector seen, so it must be removed
    // before the test returns.
    Calc_Evaluate::Set_Operand_Readers(nullptr, nullptr);
}

TEST(CalcLex, ScannerRules) {
    using T = Token;
    // Blanks before an operator or keyword are its own; blanks after an operand are the operand's.
    EXPECT_EQ(Tokens("3/2 + 5/4"),
              (std::vector<std::pair<T, std::string>>{{T::STRING_TOKEN, "3/2 "}, {T::Plus, "+"}, {T::STRING_TOKEN, " 5/4"}, {T::END_OF_INPUT, ""}}));
    // After min the letters u and s are dropped without a token, which is why minus works as min.
    EXPECT_EQ(Tokens("3/2 minus $1"),
              (std::vector<std::pair<T, std::string>>{{T::STRING_TOKEN, "3/2 "}, {T::SUBTRACT_TOKEN, "min"},
                                                      {T::STRING_TOKEN, " $1"}, {T::END_OF_INPUT, ""}}));
    // Linear numbers after ^: "-" directly before digits is part of them; $ is skipped.
    EXPECT_EQ(Tokens("2^-1.5"), (std::vector<std::pair<T, std::string>>{
                                    {T::STRING_TOKEN, "2"}, {T::Caret, "^"}, {T::LINEAR_TOKEN, "-1.5"}, {T::END_OF_INPUT, ""}}));
    EXPECT_EQ(Tokens("2^$1"), (std::vector<std::pair<T, std::string>>{
                                  {T::STRING_TOKEN, "2"}, {T::Caret, "^"}, {T::LINEAR_TOKEN, "1"}, {T::END_OF_INPUT, ""}}));
    // Only the first number after the opening parenthesis is linear; after the + the scanner is
    // back to ordinary operands.
    EXPECT_EQ(Tokens("2^(1 + 1)"),
              (std::vector<std::pair<T, std::string>>{{T::STRING_TOKEN, "2"}, {T::Caret, "^"}, {T::Open, "("},
                                                      {T::LINEAR_TOKEN, "1 "}, {T::Plus, "+"}, {T::STRING_TOKEN, " 1"},
                                                      {T::Close, ")"}, {T::END_OF_INPUT, ""}}));
    // Keyword letters that start no keyword are skipped; capitals are operand characters.
    EXPECT_EQ(Tokens("10.5c"), (std::vector<std::pair<T, std::string>>{{T::STRING_TOKEN, "10.5"}, {T::END_OF_INPUT, ""}}));
    EXPECT_EQ(Tokens("PLUS"), (std::vector<std::pair<T, std::string>>{{T::STRING_TOKEN, "PLUS"}, {T::END_OF_INPUT, ""}}));
    // The blank after %3%5 goes to the operator, unlike the one after 3/2 above, and the - after $
    // stays within the operand.
    EXPECT_EQ(Tokens("%3%5 | $-a"),
              (std::vector<std::pair<T, std::string>>{{T::STRING_TOKEN, "%3%5"}, {T::Reduce, " |"}, {T::STRING_TOKEN, " $-a"}, {T::END_OF_INPUT, ""}}));
    // The linear reading started by lin lasts across the opening parenthesis, just as after ^.
    EXPECT_EQ(Tokens("lin(3/2)"), (std::vector<std::pair<T, std::string>>{
                                      {T::LIN_TOKEN, "lin"}, {T::Open, "("}, {T::LINEAR_TOKEN, "3/2"}, {T::Close, ")"}, {T::END_OF_INPUT, ""}}));
    // A line feed starts an operand and belongs to it.
    EXPECT_EQ(Tokens("\n3\n"), (std::vector<std::pair<T, std::string>>{{T::STRING_TOKEN, "\n3\n"}, {T::END_OF_INPUT, ""}}));
}
