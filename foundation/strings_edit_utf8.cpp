#include "foundation/strings_edit_utf8.hpp"

namespace Strings_Edit::UTF8 {

namespace {

struct Lead {
    int length;               // bytes of the sequence; 0 for a byte that cannot start one
    unsigned char low, high;  // the range of the second byte
};

Lead Lead_Of(unsigned char b) {
    if (b < 0x80) return {1, 0, 0};
    if (b < 0xC2) return {0, 0, 0};
    if (b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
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

void Append(std::string& out, Code_Point code) {
    const int n = Length_Of(code);
    if (n == 1) {
        out += static_cast<char>(code);
        return;
    }
    static constexpr unsigned char marks[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(marks[n] | (code >> (6 * (n - 1))));
    for (int k = n - 2; k >= 0; --k) out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
}

}  // namespace

Sequence Sequence_At(std::string_view bytes, size_t offset) noexcept {
    const auto b0 = static_cast<unsigned char>(bytes[offset]);
    const Lead lead = Lead_Of(b0);
    if (lead.length == 0 || static_cast<size_t>(lead.length) > bytes.size() - offset) return {0, 0};
    if (lead.length == 1) return {1, b0};
    static constexpr unsigned char payload[] = {0, 0, 0x1F, 0x0F, 0x07};
    Code_Point code = b0 & payload[lead.length];
    for (int k = 1; k < lead.length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[offset + static_cast<size_t>(k)]);
        const bool valid = k == 1 ? b >= lead.low && b <= lead.high : b >= 0x80 && b <= 0xBF;
        if (!valid) return {0, 0};
        code = (code << 6) | (b & 0x3F);
    }
    return {lead.length, code};
}

Decoded Decode_Character(Text_View text, int position) {
    if (position < text.First() || position > text.Last() + 1) throw LAYOUT_ERROR();
    if (position == text.Last() + 1) throw END_ERROR();
    const Sequence sequence = Sequence_At(text.Chars(), static_cast<size_t>(position - text.First()));
    if (sequence.length == 0) throw DATA_ERROR();
    return {position + sequence.length, sequence.code};
}

int Character_Count(Text_View text) {
    int count = 0;
    for (int p = text.First(); p <= text.Last(); p = Decode_Character(text, p).next) ++count;
    return count;
}

int Encode_Character(Text& destination, int position, Code_Point code) {
    if (code > 0x10FFFF) throw CONSTRAINT_ERROR();
    if (position < destination.First() || position > destination.Last()) throw LAYOUT_ERROR();
    std::string bytes;
    Append(bytes, code);
    if (position + static_cast<int>(bytes.size()) - 1 > destination.Last()) throw LAYOUT_ERROR();
    destination.chars.replace(static_cast<size_t>(position - destination.First()), bytes.size(), bytes);
    return position + static_cast<int>(bytes.size());
}

}  // namespace Strings_Edit::UTF8

namespace Strings_Edit::UTF8::Handling {

std::string Latin1_To_UTF8(Text_View text) {
    // A character below 0x80 is its byte, any other two bytes: the text is sized once.
    const std::string_view chars = text.Chars();
    size_t size = chars.size();
    for (const char c : chars) size += static_cast<unsigned char>(c) >> 7;
    std::string out;
    out.reserve(size);
    for (const char c : chars) Append(out, static_cast<unsigned char>(c));
    return out;
}

std::string Wide_To_UTF8(std::u16string_view text) {
    std::string out;
    out.reserve(3 * text.size());
    for (char16_t unit : text) Append(out, unit);
    return out;
}

std::u16string UTF8_To_Wide(Text_View text) {
    std::u16string out;
    for (int p = text.First(); p <= text.Last();) {
        const Decoded d = Decode_Character(text, p);
        if (d.code > 0xFFFF) throw CONSTRAINT_ERROR();
        out += static_cast<char16_t>(d.code);
        p = d.next;
    }
    return out;
}

}  // namespace Strings_Edit::UTF8::Handling
