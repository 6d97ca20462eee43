// What the fuzz targets share: a check that ends the run as a finding, the rule that a reader
// fails only by the named errors its header lists, and the lines of an input. The readers of
// files take their input through fuzz_input_file.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "foundation/errors.hpp"

namespace Fuzz_Support {

inline void Check(bool condition, std::string_view what = {}) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// A failure that the reader's header does not list is a finding.
inline void Expect_Listed(const Orvel_Error& e, std::initializer_list<std::string_view> listed) {
    for (std::string_view name : listed)
        if (e.Full_Name() == name) return;
    std::fprintf(stderr, "unlisted error: %s (%s)\n", e.Full_Name().c_str(), e.Message().c_str());
    std::abort();
}

// Runs Read; a named error it raises must be one of Listed. True when Read raised none.
template <class Read>
bool Try(Read read, std::initializer_list<std::string_view> listed) {
    try {
        read();
        return true;
    } catch (const Orvel_Error& e) {
        Expect_Listed(e, listed);
        return false;
    }
}

// Hands every line of the input (without its LF) to Read.
template <class Read>
void For_Each_Line(const uint8_t* data, size_t size, Read read) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const size_t end = input.find('\n');
        read(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
}

}  // namespace Fuzz_Support
