/*
 * Decodes UTF-8 through one strict reader, Sequence_At, and builds conversions, character counts,
 * cuts, padding and column lines around it. Decode_Character turns its zero length into exceptions
 * for the functions that walk by position, while the Text_Characters functions test the length
 * themselves. Most of those settle the form of the whole text with Is_UTF8 first and then find
 * characters by skipping continuation bytes, which is correct only in text already known to be
 * valid. Column_Line alone keeps state between calls, one character in a cell.
 */
#include "foundation/strings_edit_utf8.hpp"

#include <algorithm>
#include <cstring>

#include "foundation/text_characters.hpp"

namespace Strings_Edit::UTF8 {

namespace {

struct Lead {
    int length;               // bytes of the sequence; 0 for a byte that cannot start one
    unsigned char low, high;  // the range of the second byte
};

// The second-byte range depends on the lead so that each code point has one form: E0 80 and F0 80
// would begin overlong forms, and F4 90 would pass U+10FFFF. C0 and C1 could only encode values
// below 0x80, so they are refused with the continuation bytes.
Lead Lead_Of(unsigned char b) {
    if (b < 0x80) return {1, 0, 0};
    if (b < 0xC2) return {0, 0, 0};
    if (b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    // ED keeps the full range, so ED A0 80 decodes as the surrogate U+D800; Is_UTF8 has to refuse
    // it separately.
    if (b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// The number of bytes that encode Code.
int Length_Of(Code_Point code) {
    if (code < 0x80) return 1;
    if (code < 0x800) return 2;
    if (code < 0x10000) return 3;
    return 4;
}

// Does not check the range: Code must be at most 0x10FFFF, which Encode_Character tests and 8-bit
// or 16-bit callers meet by their type.
void Append(std::string& out, Code_Point code) {
    const int n = Length_Of(code);
    if (n == 1) {
        out += static_cast<char>(code);
        return;
    }
    static constexpr unsigned char marks[] = {0, 0, 0xC0, 0xE0, 0xF0};
    // The lead takes the bits left above the 6-bit groups: for U+00E9, n is 2, the lead is C0 | 3
    // = C3 and the one following byte is 80 | 29 = A9.
    out += static_cast<char>(marks[n] | (code >> (6 * (n - 1))));
    for (int k = n - 2; k >= 0; --k) out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
}

}  // namespace

Sequence Sequence_At(std::string_view bytes, size_t offset) noexcept {
    const auto b0 = static_cast<unsigned char>(bytes[offset]);
    const Lead lead = Lead_Of(b0);
    // This test keeps the reads below inside Bytes. Subtracting the offset, which is below the
    // size, cannot wrap.
    if (lead.length == 0 || static_cast<size_t>(lead.length) > bytes.size() - offset) return {0, 0};
    if (lead.length == 1) return {1, b0};
    static constexpr unsigned char payload[] = {0, 0, 0x1F, 0x0F, 0x07};
    Code_Point code = b0 & payload[lead.length];
    for (int k = 1; k < lead.length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[offset + static_cast<size_t>(k)]);
        const bool valid = k == 1 ? b >= lead.low && b <= lead.high : b >= 0x80 && b <= 0xBF;
        if (!valid) return {0, 0};
        // E2 82 AC starts as 2, becomes 0x82 and then 0x20AC.
        code = (code << 6) | (b & 0x3F);
    }
    return {lead.length, code};
}

Decoded Decode_Character(Text_View text, int position) {
    if (position < text.First() || position > text.Last() + 1) throw LAYOUT_ERROR();
    // An empty text at its first index ends up here, since its last index is one less.
    if (position == text.Last() + 1) throw END_ERROR();
    const Sequence sequence = Sequence_At(text.Chars(), static_cast<size_t>(position - text.First()));
    if (sequence.length == 0) throw DATA_ERROR();
    return {position + sequence.length, sequence.code};
}

int Character_Count(Text_View text) {
    int count = 0;
    // A decoded character is at least one byte long and a bad one throws, so the loop always
    // advances.
    for (int p = text.First(); p <= text.Last(); p = Decode_Character(text, p).next) ++count;
    return count;
}

int Encode_Character(Text& destination, int position, Code_Point code) {
    if (code > 0x10FFFF) throw CONSTRAINT_ERROR();
    if (position < destination.First() || position > destination.Last()) throw LAYOUT_ERROR();
    std::string bytes;
    Append(bytes, code);
    // Both bounds are tested before the write, so Destination is unchanged when an error is
    // thrown.
    if (position + static_cast<int>(bytes.size()) - 1 > destination.Last()) throw LAYOUT_ERROR();
    // Overwrites as many bytes as it writes, so the length of Destination stays the same; the
    // bytes replaced are not checked for being a whole character.
    destination.chars.replace(static_cast<size_t>(position - destination.First()), bytes.size(), bytes);
    return position + static_cast<int>(bytes.size());
}

}  // namespace Strings_Edit::UTF8

namespace Strings_Edit::UTF8::Handling {

std::string Latin1_To_UTF8(Text_View text) {
    // A character below 0x80 is its byte, any other two bytes: the text is sized once.
    const std::string_view chars = text.Chars();
    size_t size = chars.size();
    // The shift gives 1 for a byte from 0x80 up, the extra byte it needs, and 0 for ASCII.
    for (const char c : chars) size += static_cast<unsigned char>(c) >> 7;
    std::string out;
    out.reserve(size);
    for (const char c : chars) Append(out, static_cast<unsigned char>(c));
    return out;
}

std::string Wide_To_UTF8(std::u16string_view text) {
    std::string out;
    // A 16-bit unit takes at most three bytes, so this room is enough.
    out.reserve(3 * text.size());
    for (char16_t unit : text) Append(out, unit);
    return out;
}

std::u16string UTF8_To_Wide(Text_View text) {
    std::u16string out;
    for (int p = text.First(); p <= text.Last();) {
        const Decoded d = Decode_Character(text, p);
        // Surrogates pass this test, so the output of Wide_To_UTF8 converts back to the same
        // units.
        if (d.code > 0xFFFF) throw CONSTRAINT_ERROR();
        out += static_cast<char16_t>(d.code);
        p = d.next;
    }
    return out;
}

}  // namespace Strings_Edit::UTF8::Handling

// ---- Text_Characters (foundation/text_characters.hpp): the characters of texts in either form ----

namespace Text_Characters {

namespace {

bool Is_Continuation(char c) noexcept { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// True when no byte of the text is beyond ASCII; eight bytes at a time.
bool All_Ascii(std::string_view text) noexcept {
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, as the data may be unaligned. Byte order
        // does not matter because the mask is the same in each byte.
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & Highs) != 0) return false;
    }
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0x80) != 0) return false;
    return true;
}

// The bytes of the first Characters characters of a UTF-8 text.
std::size_t UTF8_Prefix(std::string_view text, std::size_t characters) noexcept {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Is_Continuation(text[i])) continue;
        // Tested at the start of the next character, so the continuation bytes of the last one
        // kept are included: for C3 A9 61 and one character the result is 2.
        if (seen == characters) return i;
        ++seen;
    }
    return text.size();
}

}  // namespace

bool Is_UTF8(std::string_view text) noexcept {
    if (All_Ascii(text)) return true;
    for (std::size_t offset = 0; offset < text.size();) {
        const Strings_Edit::UTF8::Sequence sequence = Strings_Edit::UTF8::Sequence_At(text, offset);
        if (sequence.length == 0 || (sequence.code >= 0xD800 && sequence.code <= 0xDFFF)) return false;
        offset += static_cast<std::size_t>(sequence.length);
    }
    return true;
}

std::size_t Count(std::string_view text) noexcept {
    if (All_Ascii(text) || !Is_UTF8(text)) return text.size();
    // In valid UTF-8 each character has exactly one byte that is not a continuation byte.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !Is_Continuation(c); }));
}

bool Fits(std::string_view text, std::size_t characters) noexcept {
    // A text never has more characters than bytes, so the short test can accept without reading
    // it.
    return text.size() <= characters || Count(text) <= characters;
}

std::string_view First(std::string_view text, std::size_t characters) noexcept {
    if (text.size() <= characters) return text;
    // The form is decided on the whole text, not on the part kept, so an invalid byte after the
    // cut makes this a cut by bytes.
    if (!Is_UTF8(text)) return text.substr(0, characters);
    return text.substr(0, UTF8_Prefix(text, characters));
}

std::string_view Last(std::string_view text, std::size_t characters) noexcept {
    if (text.size() <= characters) return text;
    if (!Is_UTF8(text)) return text.substr(text.size() - characters);
    // Without this case the count below would never equal 0 and the whole text would be returned.
    if (characters == 0) return text.substr(text.size());
    std::size_t seen = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (Is_Continuation(text[i])) continue;
        if (++seen == characters) return text.substr(i);
    }
    // Reached when the text has more bytes than Characters but fewer characters.
    return text;
}

std::size_t Prefix_Bytes(std::string_view part, std::size_t characters, bool utf8) noexcept {
    if (part.size() <= characters) return part.size();
    return utf8 ? UTF8_Prefix(part, characters) : characters;
}

void Cut(std::string& text, std::size_t characters) {
    // First returns a prefix of this same text, so its size alone is enough to shorten it in
    // place.
    if (text.size() > characters) text.resize(First(text, characters).size());
}

std::string_view Within_Bytes(std::string_view text, std::size_t bytes) noexcept {
    if (text.size() <= bytes) return text;
    if (!Is_UTF8(text)) return text.substr(0, bytes);
    // text[end] is the first byte left out; if it is a continuation byte the cut splits a
    // character, and stepping back to the lead drops it whole. For 61 C3 A9 and two bytes, end
    // goes from 2 to 1.
    std::size_t end = bytes;
    while (end > 0 && Is_Continuation(text[end])) --end;
    return text.substr(0, end);
}

std::size_t Character_Start(std::string_view text, std::size_t offset) noexcept {
    if (offset >= text.size()) return offset;
    std::size_t start = offset;
    while (start > 0 && offset - start < 3 && Is_Continuation(text[start])) --start;
    const auto lead = static_cast<unsigned char>(text[start]);
    // Only a lead byte whose sequence reaches Offset counts; else the cut stays where it was.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // In C3 A9 offset 1 moves to 0, as the lead covers two bytes. In 61 A9 it stays at 1, because
    // 61 is a character by itself.
    return start < offset && start + length > offset ? start : offset;
}

// For 61 E2 82 the tail E2 82 is completed to E2 82 80, which decodes, so 61 is returned. When a
// test fails the piece comes back uncut.
std::string_view Whole_Characters(std::string_view piece) noexcept {
    if (Is_UTF8(piece)) return piece;
    // The last lead byte, at most three bytes from the end.
    std::size_t lead = piece.size();
    for (std::size_t back = 1; back <= 3 && back <= piece.size(); ++back) {
        if (!Is_Continuation(piece[piece.size() - back])) {
            lead = piece.size() - back;
            break;
        }
    }
    // An incomplete sequence has at most three bytes, so with no lead among the last three the
    // piece does not end in one.
    if (lead == piece.size()) return piece;
    const std::string_view tail = piece.substr(lead);
    // The tail must be the start of a sequence longer than itself: complete it with the smallest
    // continuation bytes its lead allows and it must decode.
    std::string completed(tail);
    const auto first = static_cast<unsigned char>(tail[0]);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length <= tail.size()) return piece;
    while (completed.size() < length) {
        // The second byte of E0 and F0 starts above the usual range.
        const bool second = completed.size() == 1;
        completed += static_cast<char>(second && first == 0xE0 ? 0xA0 : second && first == 0xF0 ? 0x90 : 0x80);
    }
    // Also refuses leads from F5 up, which were given length 4 above but cannot start a sequence.
    if (Strings_Edit::UTF8::Sequence_At(completed, 0).length != static_cast<int>(length)) return piece;
    const std::string_view before = piece.substr(0, lead);
    return Is_UTF8(before) ? before : piece;
}

std::string Pad_Right(std::string_view text, std::size_t width) {
    std::string padded(text);
    const std::size_t count = Count(text);
    // The blanks make up missing characters, not bytes: C3 A9 padded to width 3 gets two blanks
    // and is four bytes long.
    if (count < width) padded.append(width - count, ' ');
    return padded;
}

std::string Pad_Left(std::string_view text, std::size_t width) {
    const std::size_t count = Count(text);
    if (count >= width) return std::string(text);
    return std::string(width - count, ' ') + std::string(text);
}

std::string To_UTF8(std::string_view text) {
    if (Is_UTF8(text)) return std::string(text);
    return Strings_Edit::UTF8::Handling::Latin1_To_UTF8(text);
}

std::string Lines_To_UTF8(std::string_view text) {
    if (All_Ascii(text)) return std::string(text);
    std::string utf8;
    utf8.reserve(text.size() + text.size() / 8);
    for (std::size_t start = 0; start < text.size();) {
        // A newline byte never occurs inside a multi-byte sequence, so splitting here cannot
        // divide a character. Each line's form is then decided separately.
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(start, end - start);
        if (Is_UTF8(line))
            utf8.append(line);
        else
            utf8 += Strings_Edit::UTF8::Handling::Latin1_To_UTF8(line);
        start = end;
    }
    return utf8;
}

std::optional<std::string> Latin1_Form(std::string_view text) {
    if (All_Ascii(text)) return std::nullopt;
    std::string latin1;
    latin1.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const Strings_Edit::UTF8::Sequence sequence = Strings_Edit::UTF8::Sequence_At(text, offset);
        // A Latin-1 text normally stops here at a byte that does not decode, and the part already
        // converted is dropped. C3 A9 gives the single byte E9.
        if (sequence.length == 0 || sequence.code > 0xFF) return std::nullopt;
        latin1.push_back(static_cast<char>(sequence.code));
        offset += static_cast<std::size_t>(sequence.length);
    }
    return latin1;
}

// A negative number of columns gives a line without columns.
Column_Line::Column_Line(int columns) : cells_(static_cast<std::size_t>(std::max(columns, 0)), Cell{{' '}, 1, false}) {}

int Column_Line::Put(int column, std::string_view text) {
    if (column < 1 || column > Columns() || text.empty()) return column - 1;
    // Decided before the text is cut at the last column, so the cut cannot change how its bytes
    // are read.
    const bool utf8 = Is_UTF8(text);
    std::size_t at = static_cast<std::size_t>(column - 1);
    for (std::size_t i = 0; i < text.size() && at < cells_.size(); ++at) {
        Cell& cell = cells_[at];
        std::size_t size = 1;
        if (utf8)
            while (i + size < text.size() && Is_Continuation(text[i + size])) ++size;
        // Valid UTF-8 has at most four bytes a character and a Latin-1 character is one byte, so
        // Size fits the cell. Older bytes beyond it remain, and cell.size keeps them from being
        // read.
        std::memcpy(cell.bytes, text.data() + i, size);
        cell.size = static_cast<std::uint8_t>(size);
        cell.latin1 = !utf8 && (static_cast<unsigned char>(text[i]) & 0x80) != 0;
        i += size;
    }
    // The 0-based index after the last cell written equals its 1-based column: two characters put
    // at column 3 move at from 2 to 4.
    return static_cast<int>(at);
}

void Column_Line::Clear() noexcept { std::fill(cells_.begin(), cells_.end(), Cell{{' '}, 1, false}); }

std::string Column_Line::Text(int last) const {
    const std::size_t end = static_cast<std::size_t>(std::clamp(last, 0, Columns()));
    bool latin1 = false, utf8 = false;
    // Only the columns returned decide whether the forms are mixed, so the same cell may give one
    // byte for a small Last and two for a larger one.
    for (std::size_t k = 0; k < end; ++k) {
        latin1 = latin1 || cells_[k].latin1;
        utf8 = utf8 || cells_[k].size > 1;
    }
    std::string text;
    text.reserve(end);
    for (std::size_t k = 0; k < end; ++k) {
        const Cell& cell = cells_[k];
        if (latin1 && utf8 && cell.latin1) {
            const auto code = static_cast<unsigned char>(cell.bytes[0]);
            // A flagged cell holds a code from 0x80 to 0xFF, which takes two bytes: E9 becomes C3
            // A9.
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text.append(cell.bytes, cell.size);
        }
    }
    return text;
}

}  // namespace Text_Characters
