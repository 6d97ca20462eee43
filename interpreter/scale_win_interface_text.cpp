// The conversion between the internal 8-bit text (Latin-1) and the front end's UTF-8.

#include "foundation/string_utilities.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Win_Interface {

namespace {

// The code points of a UTF-8 text, or false when it is not valid UTF-8 or holds a character
// beyond limit. The decoder takes the sequences of the surrogates (U+D800 .. U+DFFF) too; they
// are no characters, and the toolkit refuses a text that holds one, so such a text is no UTF-8
// here.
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
        if (decoded.code > limit || (decoded.code >= 0xD800 && decoded.code <= 0xDFFF)) return false;
        if (latin1 != nullptr) latin1->push_back(static_cast<char>(decoded.code));
        position = decoded.next;
    }
    return true;
}

}  // namespace

bool Is_Ascii(std::string_view text) { return String_Utilities::Is_Ascii(text); }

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
