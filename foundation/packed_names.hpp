// A list of names kept as one text of NUL-ended names and the places where each begins. A table
// of string views would hold a pointer per name, each of which the loader writes when the program
// starts; this holds places, made when the program is compiled.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

template <std::size_t Count, std::size_t Bytes>
class Packed_Names {
public:
    // Text: the names one after the other, each ended by a NUL (as "A\0" "B\0" writes them), in a
    // character array that lives as long as the program. A text that does not hold Count names,
    // or is too long for the places, does not compile where the list is made while compiling.
    constexpr explicit Packed_Names(const char (&text)[Bytes]) : text_(text) {
        static_assert(Bytes <= UINT16_MAX, "the places are 16 bits");
        std::size_t name = 0;
        for (std::size_t i = 0; i + 1 < Bytes; ++i)
            if (text[i] == '\0') {
                if (name == Count) throw "more names than the list holds";
                starts_[++name] = static_cast<std::uint16_t>(i + 1);
            }
        if (name != Count) throw "fewer names than the list holds";
    }

    // Name I, 0 .. Count - 1.
    constexpr std::string_view operator[](std::size_t i) const {
        return {text_ + starts_[i], static_cast<std::size_t>(starts_[i + 1] - starts_[i] - 1)};
    }

private:
    const char* text_;
    std::array<std::uint16_t, Count + 1> starts_{};  // where each name begins; last, the end
};
