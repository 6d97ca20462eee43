// A line loaded once and taken apart token by token. The caller loads a line with Start, then
// calls one of the next-token operations and reads the current token until Token_Length is 0.
// Tokens are separated by runs of separator characters; a token is never empty. The quoted form
// lets a token that begins with an opening character run to the next closing character,
// separators included. Positions are 1-based indices in the loaded line. Separators compare by
// exact character code.
#pragma once

#include <string>

#include "foundation/string_utilities.hpp"
#include "foundation/text.hpp"

namespace String_Utilities {

class Token_Scanner {
public:
    // A scanner for lines of at most Max characters, in the loaded state.
    explicit Token_Scanner(int max) : max_(max < 0 ? 0 : max) {}

    int Max() const noexcept { return max_; }
    // Characters of the loaded line.
    int Length() const noexcept { return static_cast<int>(text_.size()); }

private:
    friend void Start(Token_Scanner& scanner, Text_View text);
    friend void Next_Token(Token_Scanner& scanner, Text_View separators);
    friend void Next_Token_Char(Token_Scanner& scanner, char separator);
    friend void Next_Quoted_Token(Token_Scanner& scanner, Text_View separators, char opening, char closing);
    friend Text Token(const Token_Scanner& scanner);
    friend int Token_Length(const Token_Scanner& scanner);
    friend int Token_Position(const Token_Scanner& scanner);

    template <class Skip, class Index>
    void Advance(Skip skip, Index index);
    void Set_Exhausted() noexcept { token_first_ = 2, token_last_ = 0; }
    bool Has_Token() const noexcept { return token_first_ <= token_last_; }
    Text_View Line() const noexcept { return Text_View(text_, 1); }

    int max_;
    std::string text_;
    // The current token is text_ (token_first_ .. token_last_); (1, 0) when a line is loaded and
    // no token taken yet, (2, 0) when the line is exhausted.
    int token_first_ = 1;
    int token_last_ = 0;
};

// Loads the first Max characters of Text (longer text is cut) and returns to the loaded state.
void Start(Token_Scanner& scanner, Text_View text);
// Moves to the next token delimited by any member of Separators; LEXICAL_ERROR for an empty set
// unless the line is already at its end.
void Next_Token(Token_Scanner& scanner, Text_View separators);
// The same with one separator character.
void Next_Token_Char(Token_Scanner& scanner, char separator);
// Next_Token; then, when the new token begins with Opening and is not the last character of the
// line, the token extends to the next Closing character (or the end of the line).
void Next_Quoted_Token(Token_Scanner& scanner, Text_View separators, char opening, char closing);
// The current token, its indices being its positions in the line; empty when there is none.
Text Token(const Token_Scanner& scanner);
// The length of the current token; 0 when there is none.
int Token_Length(const Token_Scanner& scanner);
// The position of the current token's first character; 0 when there is none.
int Token_Position(const Token_Scanner& scanner);

}  // namespace String_Utilities
