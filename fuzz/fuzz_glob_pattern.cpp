// Fuzz target of the glob patterns of the text searches: the first half of the input is a
// pattern as a user types it, the rest a text to match. Compiling must answer a pattern or
// nothing, and matching must answer, for any bytes; "*" followed by a pattern and "*" must match
// whatever the pattern itself matches.
// Fuzz seeds: fuzz/seeds/glob_pattern
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/glob_pattern.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view glob = input.substr(0, size / 2);
    const std::string_view text = input.substr(size / 2);
    const auto pattern = Glob_Pattern::Compile(glob);
    if (!pattern) return 0;
    const auto around = Glob_Pattern::Compile("*" + std::string(glob) + "*");
    if (!around) abort();
    if (pattern->Matches(text) && !around->Matches(text)) abort();
    return 0;
}
