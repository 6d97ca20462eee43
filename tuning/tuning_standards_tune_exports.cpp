// The formats of the tuning dump files that are no MIDI file: the one dispatch point by model,
// and the images, line texts, XML texts and little-endian items the writers share.
#include "tuning/tuning_standards_tune_exports.hpp"

#include <bit>
#include <cstring>

#include "foundation/text_characters.hpp"
#include "foundation/checked.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "model/midi.hpp"
#include "model/scale_math.hpp"

namespace Tuning_Standards::Tune {

namespace Exports {

// ---- Images -------------------------------------------------------------------------------------

std::string Integer_Image(int64_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string Trimmed_Integer(int64_t n) { return std::to_string(n); }

std::string Fixed_Image(double x, int decimals) { return Scale_Math::Float_Image(x, decimals); }

std::string Trimmed_Fixed(double x, int decimals) { return Trim(Fixed_Image(x, decimals)); }

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

namespace {
std::string Without_Blanks(std::string text) {
    std::erase(text, ' ');
    return text;
}
Midi::Key Checked_Key(int key) {
    if (key < 0 || key > 127) throw CONSTRAINT_ERROR();
    return static_cast<Midi::Key>(key);
}
}  // namespace

std::string Compact_Key_Name(int key) { return Without_Blanks(Midi::Key_Name(Checked_Key(key))); }

std::string Note_Letter(int key) { return Without_Blanks(Midi::Sharp_Note_Name(Checked_Key(key))); }

int Limited_Key(double s) {
    const int32_t k = Checked::Round(s);
    return k < 0 ? 0 : k > 127 ? 127 : k;
}

// ---- Fields -------------------------------------------------------------------------------------

void Field::Put(size_t column, std::string_view text) {
    const size_t at = column - 1;
    if (at >= chars_.size()) return;
    const size_t count = std::min(text.size(), chars_.size() - at);
    chars_.replace(at, count, text.substr(0, count));
    last_ = std::max(last_, at + count);
}

// ---- XML texts ----------------------------------------------------------------------------------

namespace {
// Whether every character decodes and none is a surrogate code point, which UTF-8 files may not
// hold.
bool Is_Utf8(std::string_view text) {
    if (text.empty()) return true;
    const Text_View view(text);
    try {
        for (int at = view.First(); at <= view.Last();) {
            const Strings_Edit::UTF8::Decoded d = Strings_Edit::UTF8::Decode_Character(view, at);
            if (d.code >= 0xD800 && d.code <= 0xDFFF) return false;
            at = d.next;
        }
    } catch (const DATA_ERROR&) {
        return false;
    }
    return true;
}
}  // namespace

std::string As_Utf8(std::string_view text) {
    std::string utf8 = Is_Utf8(text) ? std::string(text) : Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Text_View(text));
    for (char& c : utf8)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = ' ';
    // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are no XML characters either.
    for (size_t at = utf8.find("\xEF\xBF"); at != std::string::npos; at = utf8.find("\xEF\xBF", at + 1))
        if (at + 2 < utf8.size() && (utf8[at + 2] == '\xBE' || utf8[at + 2] == '\xBF')) utf8.replace(at, 3, " ");
    return utf8;
}

std::string First_Characters(std::string_view utf8, int count) {
    size_t at = 0;
    for (int n = 0; n < count && at < utf8.size(); ++n) {
        ++at;
        // Continuation bytes belong to the character before them.
        while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
    }
    return std::string(utf8.substr(0, at));
}

std::string Escape_Text(std::string_view utf8) {
    std::string out;
    for (const char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '>': out += "&gt;"; break;
            case '<': out += "&lt;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Escape_Attribute(std::string_view utf8) {
    std::string out;
    for (const char c : Escape_Text(utf8)) {
        if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// ---- Little-endian items ------------------------------------------------------------------------

void Items::Put_32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Items::Integer(int32_t v) { Put_32(static_cast<uint32_t>(v)); }

void Items::Single(float v) { Put_32(std::bit_cast<uint32_t>(v)); }

void Items::Double(double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    Put_32(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
    Put_32(static_cast<uint32_t>(bits >> 32));
}

void Items::Characters(std::string_view four) {
    for (size_t i = 0; i < 4; ++i) bytes_ += i < four.size() ? four[i] : ' ';
}

}  // namespace Exports

void Write_Export_File(const Frame& frame, const std::string& given_description) {
    using namespace Exports;
    // The description in UTF-8, as every text the program writes (a Latin-1 one of an older scale
    // file too), and so every line of a text format (the file's own name among them); the binary
    // formats hold no text.
    const std::string description = Text_Characters::To_UTF8(given_description);
    std::string contents;
    bool binary = false;
    try {
        switch (frame.Model) {
            case 112: contents = Anamark_Tun(frame, description); break;
            case 114:
            case 129:
            case 130: contents = Script_File(frame, description); break;
            case 115:
            case 117:
            case 118:
            case 119:
            case 120:
            case 121:
            case 135: contents = Table_File(frame, description); break;
            case 110:
            case 111:
            case 140:
            case 144: contents = Note_List_File(frame, description); break;
            case 133:
            case 138:
            case 139: contents = Xml_File(frame, description); break;
            case 124:
            case 126:
                contents = Binary_File(frame);
                binary = true;
                break;
            default: throw FORMAT_NOT_AVAILABLE(Raise_Point("tuning_standards-tune_exports", 1));
        }
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("tuning_standards-tune_exports", 2));
    }
    Write_Text_File(frame.Name, binary ? contents : Text_Characters::Lines_To_UTF8(contents));
}

}  // namespace Tuning_Standards::Tune
