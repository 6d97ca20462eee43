// The conversion between the internal 8-bit text (Latin-1) and the front end's UTF-8.
#include <cstdint>
#include <cstring>

#include "foundation/strings_edit_utf8.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Win_Interface {

namespace {

// The code points of a UTF-8 text, or false when it is not valid UTF-8 or holds a character
// beyond limit.
bool Decode_All(std::string_view text, Strings_Edit::UTF8::Code_Point limit, std::string* latin1) {
    const Text_View view(text, 1);
    int position = view.First();
    while (position <= view.Last()) {
        Strings_Edit::UTF8::Decoded decoded{};
        try {
            decoded = Strings_Edit::UTF8::Decode_Character(view, position);
        } catch (const DATA_ERROR&) {
            return false;
        }
        if (decoded.code > limit) return false;
        if (latin1 != nullptr) latin1->push_back(static_cast<char>(decoded.code));
        position = decoded.next;
    }
    return true;
}

}  // namespace

bool Is_Ascii(std::string_view text) {
    // The bytes are or-ed together eight at a time; one test per text.
    uint64_t all = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        all |= word;
    }
    for (; i < text.size(); ++i) all |= static_cast<unsigned char>(text[i]);
    return (all & 0x8080808080808080u) == 0;
}

bool Is_Plain_Line(std::string_view text) {
    // Sixteen bytes at a time (eight, then one, for short texts): a byte with its high bit set is
    // not ASCII, and a line end is marked by the all-ones byte that comparing with "\n" gives.
    // The high bits of all bytes are or-ed together and tested once.
    using Bytes = unsigned char __attribute__((vector_size(16)));
    constexpr uint64_t Highs = 0x8080808080808080u;
    const char* data = text.data();
    const size_t size = text.size();
    if (size >= 16) {
        const Bytes line_ends = Bytes{} + static_cast<unsigned char>('\n');
        Bytes found{};
        auto check = [&](const char* at) {
            Bytes bytes;
            std::memcpy(&bytes, at, sizeof bytes);
            found |= bytes | reinterpret_cast<Bytes>(bytes == line_ends);
        };
        size_t i = 0;
        for (; i + 16 <= size; i += 16) check(data + i);
        if (i < size) check(data + size - 16);  // the last sixteen bytes, overlapping those checked
        uint64_t halves[2];
        std::memcpy(halves, &found, sizeof halves);
        return ((halves[0] | halves[1]) & Highs) == 0;
    }
    // The usual test for a zero byte (its high bit survives subtracting one and masking with the
    // inverse), on the exclusive or with a word of line ends.
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t Line_Ends = Ones * static_cast<unsigned char>('\n');
    uint64_t found = 0;
    auto check = [&](const char* at) {
        uint64_t word;
        std::memcpy(&word, at, 8);
        const uint64_t ends = word ^ Line_Ends;
        found |= word | ((ends - Ones) & ~ends);
    };
    if (size >= 8) {
        check(data);
        check(data + size - 8);
    } else {
        for (size_t i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            found |= c == '\n' ? 0x80u : c;
        }
    }
    return (found & Highs) == 0;
}

// The whole text is checked: a text that is valid UTF-8 throughout passes unchanged; any other
// is taken as Latin-1, so that the view never receives invalid UTF-8.
std::string To_Display_Text(std::string_view text) {
    if (Is_Ascii(text) || Decode_All(text, 0x10FFFF, nullptr)) return std::string(text);
    return Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Text_View(text, 1));
}

std::string From_Display_Text(std::string_view text) {
    std::string latin1;
    if (!Decode_All(text, 0xFF, &latin1)) return {};
    return latin1;
}

}  // namespace Scale_Win_Interface
