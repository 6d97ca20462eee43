// Fuzz target of the masks of the directory walks (Os_Command::Name_Mask): the input up to its
// first NUL byte is a mask as a user types it, in either form, the rest a name as a directory
// holds it. Matching must answer for any bytes; a mask that matches a name is matched by "*",
// the mask and "*" too, and a mask without wildcards, brackets or escapes matches the name it
// reads as, character for character.
// Fuzz seeds: fuzz/seeds/name_mask
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/os_command.hpp"
#include "foundation/text_characters.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t nul = input.find('\0');
    if (nul == std::string_view::npos) return 0;
    const std::string mask(input.substr(0, nul));
    const std::string name(input.substr(nul + 1));
    if (name.find('\0') != std::string::npos) return 0;
    const bool matches = Os_Command::Name_Mask(mask).Matches(name.c_str());
    // A trailing "\" escapes the star added after it: the property holds for the others.
    if (matches && (mask.empty() || mask.back() != '\\') && !Os_Command::Name_Mask("*" + mask + "*").Matches(name.c_str()))
        abort();
    if (mask.find_first_of("*?[\\") == std::string::npos &&
        Text_Characters::To_UTF8(mask) == Text_Characters::To_UTF8(name) && !matches)
        abort();
    return 0;
}
