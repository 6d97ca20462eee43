#include "interpreter/command_codes.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/packed_names.hpp"

namespace Command_Codes {

namespace {

// The names one after the other, each ended by a NUL.
constexpr char Name_Text[] =
#define ORVEL_COMMAND_CODE(Name) #Name "\0"
#include "interpreter/command_codes.def"
#undef ORVEL_COMMAND_CODE
    ;

constexpr Packed_Names<Count, sizeof Name_Text> Names(Name_Text);

// Positions sorted by name, for the lookup of a name; sorted when first wanted.
struct Name_Index {
    std::array<std::uint16_t, Count> order{};
    Name_Index() {
        for (int i = 0; i < Count; ++i) order[static_cast<size_t>(i)] = static_cast<std::uint16_t>(i);
        std::sort(order.begin(), order.end(), [](std::uint16_t a, std::uint16_t b) { return Names[a] < Names[b]; });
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

std::string_view Image(Command_Code code) noexcept { return Names[static_cast<size_t>(code)]; }

std::optional<Command_Code> Value(std::string_view name) noexcept {
    const auto& order = Index().order;
    auto it = std::lower_bound(order.begin(), order.end(), name,
                               [](std::uint16_t pos, std::string_view n) { return Names[pos] < n; });
    if (it == order.end() || Names[*it] != name) return std::nullopt;
    return static_cast<Command_Code>(*it);
}

}  // namespace Command_Codes
