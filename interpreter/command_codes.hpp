// The command codes: the result of parsing one command line and the key by which the
// dispatcher chooses the work to do. A parsed command is one code plus three parameter strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Command_Codes {

enum class Command_Code : std::uint16_t {
#define ORVEL_COMMAND_CODE(Name) Name,
#include "interpreter/command_codes.def"
#undef ORVEL_COMMAND_CODE
};

// The number of codes (positions 0 .. Count - 1).
inline constexpr int Count = 879;
// The first code that is a command; the positions below it are parse failures and CANCELLED.
inline constexpr Command_Code First_Command = Command_Code::ADD;
inline constexpr Command_Code Last_Code = Command_Code::VARY_LINEAR_GAUSSIAN;

static_assert(static_cast<int>(Last_Code) == Count - 1, "the code list has 879 entries");
static_assert(static_cast<int>(First_Command) == 15, "the commands start at position 15");

constexpr int Position(Command_Code code) noexcept { return static_cast<int>(code); }

// The code at a position 0 .. 878; CONSTRAINT_ERROR outside.
Command_Code Val(int position);

// The literal's name in capitals ("SHOW_SCALE").
std::string_view Image(Command_Code code) noexcept;

// The code whose name is Name (exact, capitals); none when no code has that name.
std::optional<Command_Code> Value(std::string_view name) noexcept;

// True for the codes of accepted commands (positions 15 and above).
constexpr bool Is_Command(Command_Code code) noexcept { return code >= First_Command; }

// True for the ITERATE family (ITERATE .. ITERATE_WHILE).
constexpr bool Is_Iterate(Command_Code code) noexcept {
    return code >= Command_Code::ITERATE && code <= Command_Code::ITERATE_WHILE;
}

}  // namespace Command_Codes
