/*
 * Takes a loaded line apart by moving a pair of 1-based indices, token_first_ and token_last_,
 * over it. Start resets the pair, the Next functions move it through Advance, and the Token
 * functions read it without changing it. Once the line is exhausted, further steps find no token
 * until Start runs again.
 */
#include "foundation/string_utilities_token_scanner.hpp"

#include "foundation/text_characters.hpp"

namespace String_Utilities {

void Start(Token_Scanner& scanner, Text_View text) {
    scanner.text_.assign(Text_Characters::First(text.Chars(), static_cast<size_t>(scanner.max_)));
    scanner.token_first_ = 1;
    scanner.token_last_ = 0;
}

// One step to the next token: Skip (rest) gives the last index of the separators that begin
// the rest of the line, Index (rest) the first separator after the token.
template <class Skip, class Index>
void Token_Scanner::Advance(Skip skip, Index index) {
    const int length = Length();
    // The exhausted state (2, 0) has a gap of 2 and stays exhausted here; the loaded state (1, 0)
    // has a gap of 1 and passes. With "ab,,cd" and a comma the steps give (1, 2), (5, 6), then
    // exhausted.
    if (token_last_ >= length || token_first_ - token_last_ > 1) return Set_Exhausted();
    if (token_last_ != 0) token_first_ = token_last_ + 1;
    const int k = skip(Line().Slice(token_first_, length));
    if (k == length) return Set_Exhausted();
    if (k != 0) token_first_ = k + 1;
    const int m = index(Line().Slice(token_first_, length));
    token_last_ = m != 0 ? m - 1 : length;
}

void Next_Token(Token_Scanner& scanner, Text_View separators) {
    scanner.Advance([&](Text_View rest) { return Skip_Set(separators, rest); },
                    [&](Text_View rest) { return Index_Set(separators, rest); });
}

void Next_Token_Char(Token_Scanner& scanner, char separator) {
    scanner.Advance([&](Text_View rest) { return Skip_Char(separator, rest); },
                    [&](Text_View rest) { return Index_Char(separator, rest); });
}

void Next_Quoted_Token(Token_Scanner& scanner, Text_View separators, char opening, char closing) {
    Next_Token(scanner, separators);
    const int length = scanner.Length();
    if (scanner.Has_Token() && scanner.token_first_ < length && scanner.Line().At(scanner.token_first_) == opening) {
        // The closing character, once found, belongs to the token and may also shorten it: with a
        // blank as separator, "a"b c first gives (1, 4), then (1, 3), and the next token is b.
        const int close = Index_Char(closing, scanner.Line().Slice(scanner.token_first_ + 1, length));
        scanner.token_last_ = close != 0 ? close : length;
    }
}

Text Token(const Token_Scanner& scanner) {
    if (!scanner.Has_Token()) return Text();
    return Text(scanner.Line().Slice(scanner.token_first_, scanner.token_last_));
}

int Token_Length(const Token_Scanner& scanner) {
    return scanner.Has_Token() ? scanner.token_last_ - scanner.token_first_ + 1 : 0;
}

int Token_Position(const Token_Scanner& scanner) { return scanner.Has_Token() ? scanner.token_first_ : 0; }

}  // namespace String_Utilities
