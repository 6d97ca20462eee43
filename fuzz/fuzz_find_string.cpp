// Fuzz target of the per-file search of DIRECTORY/FINDSTRING: the input's first line is the
// search text, the rest the file searched. The search must end without a named error for any
// bytes, and a plain text (no glob characters) is found only in a file that holds it in some
// letter case.
// Fuzz seeds: tests/data/scales tests/data/chords
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "handlers/show/scale_callbacks_lookups.hpp"
#include "model/glob_pattern.hpp"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    if (end == std::string_view::npos) return 0;
    const std::string text(input.substr(0, end));
    const std::string_view content = input.substr(end + 1);
    const auto search = Glob_Pattern::Compile("*" + text + "*");
    if (!search) return 0;
    const std::string name =
        Fuzz_Input_File::Write(reinterpret_cast<const uint8_t*>(content.data()), content.size());
    if (name.empty()) return 0;
    bool found = false;
    Fuzz_Support::Try([&] { Scale_Dir::Find_String(name, *search, 80, found); }, {});
    const bool plain = text.find_first_of("*?[]{}\\,") == std::string::npos;
    if (plain && found) Fuzz_Support::Check(Lower(content).find(Lower(text)) != std::string::npos, "found text is there");
    return 0;
}
