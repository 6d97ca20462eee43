// The characters of the program's texts, for every bound that counts them and every place that
// cuts, pads or aligns a text to a width (descriptions, names, listing columns, window labels,
// name buffers, the bounds of answers and command lines).
//
// Text inside the program is bytes in one of two forms. UTF-8: what the console reads, what a
// window gives, the names the system's file search returns, the translations, and what every
// file the program writes holds. Latin-1, one byte a character: what older files and some of the
// program's own tables hold. The form is decided for each text as the
// display decides it (Scale_Win_Interface::To_Display_Text): a text that is valid UTF-8
// throughout, without the encoded surrogates U+D800 .. U+DFFF (which the toolkit refuses), is
// UTF-8; any other is Latin-1. ASCII is the same text in both forms.
//
// The one rule: a bound of N characters counts characters in the text's form (a UTF-8 sequence,
// or a byte of a Latin-1 text), and a cut always falls between two characters, so that a UTF-8
// text cut stays valid UTF-8 and shows the characters it kept. A buffer of a fixed number of
// bytes (a name in a file) keeps the whole characters that fit. Nothing here raises. (Defined
// in strings_edit_utf8.cpp, beside the decoder it stands on.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Text_Characters {

// True when the text is UTF-8 (see above); ASCII and the empty text are.
bool Is_UTF8(std::string_view text) noexcept;

// The number of characters of the text in its form.
std::size_t Count(std::string_view text) noexcept;
// True when the text has at most Characters characters (no count is made for a text of no more
// bytes than that).
bool Fits(std::string_view text, std::size_t characters) noexcept;

// The first Characters characters of the text (all of it when it has fewer).
std::string_view First(std::string_view text, std::size_t characters) noexcept;
// The last Characters characters of the text (all of it when it has fewer).
std::string_view Last(std::string_view text, std::size_t characters) noexcept;
// The bytes of the first Characters characters of a part of a text whose form the caller decided
// on the whole text (Is_UTF8 of the whole line, once): the pieces of a long line cut in time
// linear in its length.
std::size_t Prefix_Bytes(std::string_view part, std::size_t characters, bool utf8) noexcept;
// Text cut to its first Characters characters, in place.
void Cut(std::string& text, std::size_t characters);
// The whole characters of the text that fit into Bytes bytes, from its start.
std::string_view Within_Bytes(std::string_view text, std::size_t bytes) noexcept;
// Offset moved back to the first byte of the UTF-8 character it falls in (at most three bytes
// back), for a text read in pieces before its form is known: a piece that ends there ends
// between two characters of a UTF-8 text, and only a little early in a Latin-1 one. Offset
// itself when the byte there starts a character (or Offset is the text's size).
std::size_t Character_Start(std::string_view text, std::size_t offset) noexcept;
// A piece of a text cut at a number of bytes (a line read in pieces, a buffer filled): without
// the incomplete UTF-8 sequence it ends in when it is UTF-8 but for that ending (the rest of the
// character lies beyond the cut), else as it is. (A Latin-1 piece whose last letter is a byte
// that may start a UTF-8 character, such as "é" E9, cannot be told from such a piece and loses
// that letter.)
std::string_view Whole_Characters(std::string_view piece) noexcept;

// The most bytes that N characters take (four a character in UTF-8): the room of a buffer that
// must hold a text of N characters in either form.
constexpr std::size_t Room(std::size_t characters) noexcept { return 4 * characters; }

// The text followed (Pad_Right) or preceded (Pad_Left) by blanks up to Width characters; a text of
// Width characters or more is returned as it is.
std::string Pad_Right(std::string_view text, std::size_t width);
std::string Pad_Left(std::string_view text, std::size_t width);

// The text in UTF-8: a UTF-8 text as it is, a Latin-1 text converted.
std::string To_UTF8(std::string_view text);
// A text of lines (each ended by "\n", the last one perhaps not) with each line in UTF-8 as
// To_UTF8 makes it: what a writer of a text file writes, so that the file holds UTF-8 whatever
// form each of its texts came in (a Latin-1 description read from an older file beside a typed
// UTF-8 name). A line already in UTF-8 stays as it is.
std::string Lines_To_UTF8(std::string_view text);
// The Latin-1 form of a UTF-8 text that holds characters beyond ASCII, all of them Latin-1 ones
// (U+0080 .. U+00FF): the same characters one byte each, for a lookup among texts that the
// program's tables and older files hold in Latin-1. Nothing for an ASCII text, a Latin-1 text,
// or a UTF-8 text with a character beyond Latin-1.
std::optional<std::string> Latin1_Form(std::string_view text);

// A line of a fixed number of columns, one character each, filled with blanks: the buffer of a
// listing whose texts stand in columns. A text is put from a column on, one character a column,
// and cut at the last column. The line's text is the characters of its columns in order; when
// the line holds characters beyond ASCII of both forms (a Latin-1 description beside a UTF-8
// name) the Latin-1 ones are written in UTF-8, so that the line is in one form and shows each
// text as it was.
class Column_Line {
public:
    explicit Column_Line(int columns);

    int Columns() const noexcept { return static_cast<int>(cells_.size()); }
    // Writes Text's characters from Column on, cut at the last column; the last column written
    // (Column - 1 when nothing was: an empty text or a column outside the line).
    int Put(int column, std::string_view text);
    // Every column blank again.
    void Clear() noexcept;
    // The characters of columns 1 to Last (clamped to the line).
    std::string Text(int last) const;

private:
    struct Cell {
        char bytes[4];
        std::uint8_t size;  // 1 to 4
        bool latin1;        // a byte beyond ASCII of a Latin-1 text
    };
    std::vector<Cell> cells_;
};

}  // namespace Text_Characters
