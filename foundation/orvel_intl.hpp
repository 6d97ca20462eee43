// Translation of user-visible texts through the message catalogues of gettext: the program's
// own domain "orvel" and the GUI toolkit's domain "gtk30". The program's texts are the message
// identifiers; a text without a translation is shown unchanged, and so is every text when no
// catalogue is installed or binding failed. Translations come back in UTF-8.
//
// The message language follows the system's locale unless the setting Language names one:
// Set_Language runs once at start-up, after the settings have been read, and Bind_Text_Domains
// before the GUI toolkit starts. Nothing here fails.
#pragma once

#include <string>
#include <string_view>

namespace Orvel_Intl {

// The program's text domain and the toolkit's.
constexpr const char* Domain = "orvel";
constexpr const char* Gtk_Domain = "gtk30";

// The translation of text in the domain "orvel", or text itself when the catalogue has none.
// The empty text stays empty (it would give the catalogue's header entry).
std::string Translate(std::string_view text);
// The translation of text in the toolkit's domain (its stock texts, such as "_Help").
std::string Translate_Gtk(std::string_view text);

// The directory of the program's catalogues: the locale directory of the program's share
// directory (<prefix>/share/locale).
std::string Locale_Directory();
// Binds the domain "orvel" to Locale_Directory, or to Directory when one is given (tests, and
// catalogues kept elsewhere), and takes the message language from the user's locale
// environment. The toolkit's domain stays bound to the toolkit's own catalogues.
void Bind_Text_Domains();
void Bind_Text_Domains(const std::string& directory);

// Language is the value of the setting Language (default "locale"). Exactly "locale" leaves the
// message language to the system's locale; any other text is the language code for the
// messages (LANGUAGE), which then holds whatever the locale is.
void Set_Language(std::string_view language);

}  // namespace Orvel_Intl
