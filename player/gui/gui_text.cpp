/*
 * Turns arbitrary bytes into UTF-8 that the toolkit can show.
 */
#include "player/gui/gui_text.hpp"

#include <glib.h>

namespace Tembrix {

std::string Gui_Text(const std::string& bytes) {
    std::string text;
    if (g_utf8_validate(bytes.data(), gssize(bytes.size()), nullptr)) text = bytes;
    else
        for (unsigned char c : bytes) {
            if (c < 0x80) text += char(c);
            else {
                // Two bytes for 0x80 to 0xFF: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
                text += char(0xC0 | c >> 6);
                text += char(0x80 | (c & 0x3F));
            }
        }
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return text;
}

}  // namespace Tembrix
