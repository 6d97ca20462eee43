// libFuzzer target: the file picker's title search on any first bytes of a file. The title must
// come from the bytes given, within the buffer's size, and never from beyond them.
// Fuzz seeds: fuzz/seeds/tembrix_picker_title
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "player/picker_rules.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tembrix;
    // A copy of exactly Size bytes, so that the sanitizer sees a read past them.
    const std::vector<uint8_t> bytes(data, data + size);
    for (size_t buffer : {size_t(1), size_t(8), Title_Buffer_Size}) {
        const std::optional<std::string> title = Picker_Title_From_Bytes(bytes.data(), bytes.size(), buffer);
        if (!title) continue;
        if (title->size() > buffer - 1 || title->size() >= 128) {
            std::fprintf(stderr, "fuzz check failed: a title of %zu characters for a buffer of %zu\n", title->size(), buffer);
            std::abort();
        }
    }
    return 0;
}
