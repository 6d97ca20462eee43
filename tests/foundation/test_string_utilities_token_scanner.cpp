/*
 * Splits lines into tokens with the scanner and checks the text and position of each one. A
 * scanner is created with a capacity and loaded with Start, after which each Next call moves to
 * the following token; a length of 0 says that none is left. Small adapters wrap the three Next
 * operations so that one helper can collect all tokens of a line for the table of cases. The
 * remaining tests drive a scanner step by step through reuse, mixed separators, an empty separator
 * set and zero capacity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/string_utilities_token_scanner.hpp"

using namespace String_Utilities;

namespace {

// First and last are inclusive indices in the line, counted from 1. The defaulted comparison lets
// whole vectors of tokens be compared at once.
struct Tok {
    std::string text;
    int first;
    int last;
    bool operator==(const Tok&) const = default;
};

// GoogleTest finds this operator through the namespace of Tok and uses it to print readable tokens
// when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Tok& t) {
    return os << '"' << t.text << "\" " << t.first << ".." << t.last;
}

// Every token of Line taken with Next (scanner) until Token_Length is 0; checks that Token,
// Token_Length and Token_Position agree.
template <class Next>
std::vector<Tok> Tokens(Text_View line, Next next, int capacity = 0) {
    // Without a given capacity the scanner gets one place more than the line needs, so nothing is
    // cut and an empty line still gets a capacity of 1.
    Token_Scanner scanner(capacity > 0 ? capacity : line.Length() + 1);
    Start(scanner, line);
    std::vector<Tok> tokens;
    for (;;) {
        next(scanner);
        if (Token_Length(scanner) == 0) {
            EXPECT_EQ(Token_Position(scanner), 0);
            EXPECT_TRUE(Token(scanner).Is_Empty());
            return tokens;
        }
        const Text t = Token(scanner);
        EXPECT_EQ(t.First(), Token_Position(scanner));
        EXPECT_EQ(t.Length(), Token_Length(scanner));
        tokens.push_back({t.chars, t.First(), t.Last()});
    }
}

auto By_Set(const char* separators) {
    // The lambda copies the pointer, not the characters, so the separators must outlive it. The
    // callers pass literals, which do.
    return [=](Token_Scanner& s) { Next_Token(s, separators); };
}

auto By_Char(char separator) {
    return [=](Token_Scanner& s) { Next_Token_Char(s, separator); };
}

auto Quoted(const char* separators, char opening, char closing) {
    return [=](Token_Scanner& s) { Next_Quoted_Token(s, separators, opening, closing); };
}

}  // namespace

TEST(TokenScanner, TokensAndPositions) {
    struct Case { const char* what; std::vector<Tok> got; std::vector<Tok> expected; };
    // Adjacent separators give no empty token. With capacity 5 only "abc d" of "abc defgh" is
    // kept, hence the token "d". A quoted token includes both its marks and ends right after the
    // closing one, so in "(a b)c d" the c at 6 starts a new token without a separator; an unclosed
    // quote runs to the end of the line.
    const Case cases[] = {
        {"double separator", Tokens("a,,b", By_Set(",")), {{"a", 1, 1}, {"b", 4, 4}}},
        {"leading and trailing", Tokens(" , a b ,", By_Set(" ,")), {{"a", 4, 4}, {"b", 6, 6}}},
        {"empty line", Tokens("", By_Set(" ")), {}},
        {"separators only", Tokens(" ,, ", By_Set(" ,")), {}},
        {"one character", Tokens("x", By_Set(" ")), {{"x", 1, 1}}},
        {"words", Tokens("ab  cd e", By_Set(" ")), {{"ab", 1, 2}, {"cd", 5, 6}, {"e", 8, 8}}},
        {"by char", Tokens("a;;bc;", By_Char(';')), {{"a", 1, 1}, {"bc", 4, 5}}},
        {"by char other separators kept", Tokens(" a b", By_Char(';')), {{" a b", 1, 4}}},
        {"cut at capacity", Tokens("abc defgh", By_Set(" "), 5), {{"abc", 1, 3}, {"d", 5, 5}}},
        {"cut at capacity no separator", Tokens("abcdefgh", By_Set(" "), 5), {{"abcde", 1, 5}}},
        {"brackets", Tokens("set (a b) c", Quoted(" ", '(', ')')),
         {{"set", 1, 3}, {"(a b)", 5, 9}, {"c", 11, 11}}},
        {"quotes", Tokens("set \"a b\" c", Quoted(" ", '"', '"')),
         {{"set", 1, 3}, {"\"a b\"", 5, 9}, {"c", 11, 11}}},
        {"unclosed quote", Tokens("x \"a b", Quoted(" ", '"', '"')), {{"x", 1, 1}, {"\"a b", 3, 6}}},
        {"text after closing", Tokens("(a b)c d", Quoted(" ", '(', ')')), {{"(a b)", 1, 5}, {"c", 6, 6}, {"d", 8, 8}}},
        {"opening at end not extended", Tokens("a (", Quoted(" ", '(', ')')), {{"a", 1, 1}, {"(", 3, 3}}},
        {"quote only token", Tokens("\"\" x", Quoted(" ", '"', '"')), {{"\"\"", 1, 2}, {"x", 4, 4}}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(TokenScanner, LoadedAndExhaustedStates) {
    Token_Scanner scanner(10);
    EXPECT_EQ(Token_Length(scanner), 0);
    EXPECT_EQ(Token_Position(scanner), 0);
    Start(scanner, "ab cd");
    EXPECT_EQ(scanner.Length(), 5);
    EXPECT_EQ(Token_Length(scanner), 0);
    Next_Token(scanner, " ");
    Next_Token(scanner, " ");
    EXPECT_EQ(Token(scanner).chars, "cd");
    // Asking again after the last token must keep reporting none, not wrap round to the start of
    // the line.
    for (int i = 0; i < 3; ++i) {
        Next_Token(scanner, " ");
        EXPECT_EQ(Token_Length(scanner), 0);
        EXPECT_EQ(Token_Position(scanner), 0);
    }
    // Exhausted or at the end of the line, an empty separator set is not looked at.
    EXPECT_NO_THROW(Next_Token(scanner, ""));

    // Start again returns to the loaded state with the new line.
    Start(scanner, "  z");
    Next_Token(scanner, " ");
    EXPECT_EQ(Token(scanner).chars, "z");
    EXPECT_EQ(Token_Position(scanner), 3);
}

TEST(TokenScanner, MixedOperationsContinueAfterTheCurrentToken) {
    Token_Scanner scanner(40);
    Start(scanner, "key=va lue;next");
    Next_Token_Char(scanner, '=');
    EXPECT_EQ(Token(scanner).chars, "key");
    // The scanner stands after "key", so the equals sign at 4 has to be in this set to be skipped.
    // The blank is not in it, which keeps "va lue" in one piece.
    Next_Token(scanner, "=;");
    EXPECT_EQ(Token(scanner).chars, "va lue");
    // Any two characters can serve as marks: n at 12 opens and x at 14 closes, leaving only the t
    // for the next call.
    Next_Quoted_Token(scanner, ";", 'n', 'x');
    EXPECT_EQ(Token(scanner).chars, "nex");
    EXPECT_EQ(Token_Position(scanner), 12);
    Next_Token(scanner, ";");
    EXPECT_EQ(Token(scanner).chars, "t");
}

TEST(TokenScanner, EmptySeparatorSetIsRefused) {
    Token_Scanner scanner(10);
    // Characters must remain unread for the empty set to be noticed. The message is the one that
    // Skip_Set gives for an empty set.
    Start(scanner, "abc");
    try {
        Next_Token(scanner, "");
        FAIL() << "no error";
    } catch (const LEXICAL_ERROR& e) {
        EXPECT_EQ(e.Message(), "string_utilities:658");
    }
}

TEST(TokenScanner, ZeroCapacityHoldsNothing) {
    Token_Scanner scanner(0);
    // Start cuts the line to the capacity without an error, so here the scanner is at its end from
    // the beginning.
    Start(scanner, "abc");
    EXPECT_EQ(scanner.Length(), 0);
    Next_Token(scanner, " ");
    EXPECT_EQ(Token_Length(scanner), 0);
}
