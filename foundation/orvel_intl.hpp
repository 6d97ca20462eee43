// Translation of user-visible texts through the program's message catalogue (gettext domain
// "orvel"). The program's texts are the message identifiers; a text without a translation is
// shown unchanged.
#pragma once

#include <string>
#include <string_view>

namespace Orvel_Intl {

// The translation of text in the domain "orvel", or text itself when the catalogue has none.
// The empty text stays empty (it would give the catalogue's header entry).
std::string Translate(std::string_view text);

}  // namespace Orvel_Intl
