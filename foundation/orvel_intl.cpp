#include "foundation/orvel_intl.hpp"

#include <libintl.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "foundation/program_location.hpp"
#include "orvel_build_paths.h"

namespace Orvel_Intl {

namespace {

struct Language_State {
    bool chosen = false;                  // Set_Language named a language
    bool saved = false;                   // Original holds LANGUAGE as the process had it
    std::optional<std::string> original;  // that value, nothing when it was not set
};

Language_State& State() {
    static Language_State state;
    return state;
}

// The message category follows the user's locale environment. A language named by the setting
// is ignored by gettext under the "C" locale, so then the messages take the C locale in UTF-8,
// under which the language holds.
void Choose_Message_Locale() {
    const char* current = setlocale(LC_MESSAGES, "");
    if (State().chosen && (current == nullptr || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0))
        setlocale(LC_MESSAGES, "C.UTF-8");
}

std::string Lookup(const char* domain, std::string_view text) {
    if (text.empty()) return {};
    const std::string message(text);
    const char* translated = dgettext(domain, message.c_str());
    return translated != nullptr ? std::string(translated) : message;
}

}  // namespace

std::string Translate(std::string_view text) { return Lookup(Domain, text); }

std::string Translate_Gtk(std::string_view text) { return Lookup(Gtk_Domain, text); }

std::string Locale_Directory() {
    return Program_Location::Installed_Directory(ORVEL_BIN_TO_LOCALE_DIR, ORVEL_INSTALLED_LOCALE_DIR);
}

void Bind_Text_Domains() { Bind_Text_Domains(Locale_Directory()); }

void Bind_Text_Domains(const std::string& directory) {
    Choose_Message_Locale();
    // A failing bind leaves the texts untranslated, which is all that can be done about it.
    bindtextdomain(Domain, directory.c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
    bind_textdomain_codeset(Gtk_Domain, "UTF-8");
}

void Set_Language(std::string_view language) {
    Language_State& state = State();
    if (!state.saved) {
        if (const char* value = std::getenv("LANGUAGE")) state.original = value;
        state.saved = true;
    }
    if (language == "locale") {
        if (state.chosen) {
            if (state.original)
                setenv("LANGUAGE", state.original->c_str(), 1);
            else
                unsetenv("LANGUAGE");
        }
        state.chosen = false;
    } else {
        setenv("LANGUAGE", std::string(language).c_str(), 1);
        state.chosen = true;
    }
    Choose_Message_Locale();
}

}  // namespace Orvel_Intl
