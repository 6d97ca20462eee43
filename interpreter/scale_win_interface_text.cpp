// The conversion between the internal 8-bit text (Latin-1) and the front end's UTF-8.

#include "foundation/string_utilities.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "foundation/text_characters.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Win_Interface {

namespace {

// The code points of a UTF-8 text, or false when it is not valid UTF-8 or holds a character
// beyond limit. The decoder takes the sequences of the surrogates (U+D800 .. U+DFFF) too; they
// are no characters, and the toolkit refuses a text that holds one, so such a text is no UTF-8
// here.
bool Decode_All(std::string_view text, Strings_Edit::UTF8::Code_Point limit, std::string* latin1) {
    // The sequences are read without Decode_Character's error: a text that is not UTF-8 (Latin-1
    // text of the files, one byte at a time) is common and costs no exception.
    for (size_t offset = 0; offset < text.size();) {
        const Strings_Edit::UTF8::Sequence sequence = Strings_Edit::UTF8::Sequence_At(text, offset);
        if (sequence.length == 0) return false;
        if (sequence.code > limit || (sequence.code >= 0xD800 && sequence.code <= 0xDFFF)) return false;
        if (latin1 != nullptr) latin1->push_back(static_cast<char>(sequence.code));
        offset += static_cast<size_t>(sequence.length);
    }
    return true;
}

}  // namespace

bool Is_Ascii(std::string_view text) { return String_Utilities::Is_Ascii(text); }

// The whole text is checked: a text that is valid UTF-8 throughout passes unchanged; any other
// is taken as Latin-1, so that the view never receives invalid UTF-8.
// The same rule as every bound that counts characters (Text_Characters::Is_UTF8).
std::string To_Display_Text(std::string_view text) {
    if (Is_Ascii(text)) return std::string(text);
    return Text_Characters::To_UTF8(text);
}

std::string From_Display_Text(std::string_view text) {
    std::string latin1;
    if (!Decode_All(text, 0xFF, &latin1)) return {};
    return latin1;
}

// A typed text keeps the front end's UTF-8: a window's line, a typed line and an answer are then
// in one form, whatever their characters, and a file written from them holds UTF-8.
std::string To_Program_Text(std::string_view text) { return std::string(text); }

}  // namespace Scale_Win_Interface
