// The C library's locale of the window program (and of the test programs, which start as it
// does; orvel-console sets none and runs in "C"). Every category comes from the environment (the
// user's characters, texts, dates and sort order) but the numbers: LC_NUMERIC stays "C", so that
// everything the program writes and reads itself (printf and strtod, std::to_string, the
// toolkit's spin buttons and style sheets) has a "." under any locale, byte for byte as in the
// C locale. Where a file for other programs takes the user's decimal separator (CSV files and
// cents lists), it comes from Os_Command::Decimal_Separator, which reads the environment itself.
// Set once at start-up, before any thread runs; the C++ global locale stays the classic one.
#pragma once

#include <clocale>

namespace Program_Locale {

// Takes the locale from the environment, the numbers kept in "C". False when the environment
// names a locale that is not installed: then every category stays "C".
inline bool Set_From_Environment() {
    const bool installed = std::setlocale(LC_ALL, "") != nullptr;
    std::setlocale(LC_NUMERIC, "C");
    return installed;
}

}  // namespace Program_Locale
