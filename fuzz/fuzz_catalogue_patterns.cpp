// Catalogue name patterns as a user types them: the first line of the input is the pattern, the
// rest a name it is matched against, in each of the three catalogues' forms.
// Fuzz seeds: fuzz/seeds/catalogue_patterns
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/catalogue_patterns.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t line_end = input.find('\n');
    const std::string_view pattern = input.substr(0, line_end);
    const std::string_view name = line_end == std::string_view::npos ? std::string_view() : input.substr(line_end + 1);
    using Catalogue_Patterns::Catalogue;
    for (const Catalogue catalogue : {Catalogue::Chords, Catalogue::Modes, Catalogue::Linear_Temperaments}) {
        if (const auto compiled = Catalogue_Patterns::Translate(catalogue, pattern)) (void)compiled->Matches(name);
    }
    if (const auto compiled = Catalogue_Patterns::Compile(pattern)) (void)compiled->Matches(name);
    return 0;
}
