#include "interpreter/command_codes.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/errors.hpp"

namespace Command_Codes {

namespace {

// The names one after the other, each ended by a NUL, and where each begins: the tables hold
// places, not pointers, so that the loader has nothing in them to relocate.
constexpr char Name_Text[] =
#define ORVEL_COMMAND_CODE(Name) #Name "\0"
#include "interpreter/command_codes.def"
#undef ORVEL_COMMAND_CODE
    ;

// Name I is Name_Text[Starts[I] .. Starts[I + 1] - 2].
constexpr std::array<std::uint16_t, Count + 1> Starts = [] {
    std::array<std::uint16_t, Count + 1> starts{};
    size_t code = 0;
    for (size_t i = 0; i + 1 < sizeof Name_Text; ++i)
        if (Name_Text[i] == '\0') starts[++code] = static_cast<std::uint16_t>(i + 1);
    if (code != static_cast<size_t>(Count) || sizeof Name_Text > 65535) throw "the code list has 879 entries";
    return starts;
}();

constexpr std::string_view Name(size_t position) {
    return std::string_view(Name_Text + Starts[position], Starts[position + 1] - Starts[position] - 1u);
}

// Positions sorted by name, for the lookup of a name; sorted when first wanted.
struct Name_Index {
    std::array<std::uint16_t, Count> order{};
    Name_Index() {
        for (int i = 0; i < Count; ++i) order[static_cast<size_t>(i)] = static_cast<std::uint16_t>(i);
        std::sort(order.begin(), order.end(), [](std::uint16_t a, std::uint16_t b) { return Name(a) < Name(b); });
    }
};

const Name_Index& Index() {
    static const Name_Index index;
    return index;
}

}  // namespace

Command_Code Val(int position) {
    if (position < 0 || position >= Count) throw CONSTRAINT_ERROR(Raise_Point("command_codes", 1));
    return static_cast<Command_Code>(position);
}

std::string_view Image(Command_Code code) noexcept { return Name(static_cast<size_t>(code)); }

std::optional<Command_Code> Value(std::string_view name) noexcept {
    const auto& order = Index().order;
    auto it = std::lower_bound(order.begin(), order.end(), name,
                               [](std::uint16_t pos, std::string_view n) { return Name(pos) < n; });
    if (it == order.end() || Name(*it) != name) return std::nullopt;
    return static_cast<Command_Code>(*it);
}

}  // namespace Command_Codes
