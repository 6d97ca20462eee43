#include "foundation/orvel_intl.hpp"

#include <libintl.h>

namespace Orvel_Intl {

namespace {
constexpr const char* Domain = "orvel";
}

std::string Translate(std::string_view text) {
    if (text.empty()) return {};
    const std::string message(text);
    const char* translated = dgettext(Domain, message.c_str());
    return translated != nullptr ? std::string(translated) : message;
}

}  // namespace Orvel_Intl
