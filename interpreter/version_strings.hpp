// The program's version texts, shown by the start-up banner, the about box, the internal-error
// boxes and the command that prints the version.
#pragma once

#include <string_view>

namespace Version_Strings {

inline constexpr std::string_view Version = "1.0.0";
inline constexpr std::string_view Command_Language_Version = "1.0";
inline constexpr std::string_view Copyright_Years = "2026";

}  // namespace Version_Strings
