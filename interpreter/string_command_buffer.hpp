// The command history: the last 50 command lines the user entered, for the command entry to walk
// back and forth through (Ctrl+Up, Ctrl+Down). The lines sit in a ring in order of entry; a
// browsing cursor walks a cycle of Count + 1 positions: the new-line position (showing the empty
// text), the newest line, the next newest, ..., the oldest, and back to the new-line position.
#pragma once

#include <string>

#include "foundation/errors.hpp"
#include "foundation/ring_nonsimple_sequential_bounded_managed_noniterator.hpp"
#include "foundation/text.hpp"

namespace String_Command_Buffer {

inline constexpr int Line_Capacity = 1024;
inline constexpr int History_Capacity = 50;

namespace Commands::Commands {
ORVEL_ERROR(OVERFLOW, "STRING_COMMAND_BUFFER.COMMANDS.COMMANDS.OVERFLOW");
ORVEL_ERROR(UNDERFLOW, "STRING_COMMAND_BUFFER.COMMANDS.COMMANDS.UNDERFLOW");
ORVEL_ERROR(ROTATE_ERROR, "STRING_COMMAND_BUFFER.COMMANDS.COMMANDS.ROTATE_ERROR");

struct Instance {
    using OVERFLOW = Commands::OVERFLOW;
    using UNDERFLOW = Commands::UNDERFLOW;
    using ROTATE_ERROR = Commands::ROTATE_ERROR;
    static constexpr const char* Unit = "string_command_buffer";
    static constexpr int Line = 27;
};

using Ring = Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator<std::string, Instance>;
}  // namespace Commands::Commands

// One history; the program has one (the operations below).
class History {
public:
    // Stores a line cut to its first 1024 characters. An empty line changes nothing, not even
    // the cursor. A line equal to the newest is not stored again; a full history first drops
    // its oldest line. The cursor returns to the new-line position.
    void Add(Text_View line);
    // One step toward older lines: new line, newest, ..., oldest, new line.
    void Older();
    // One step toward newer lines: new line, oldest, ..., newest, new line.
    void Newer();
    // The line under the cursor; the empty text at the new-line position.
    std::string Current_Text() const;
    bool Is_Empty() const noexcept { return ring_.Is_Empty(); }
    int Count() const noexcept { return ring_.Extent(); }
    void Clear() noexcept;

private:
    // The ring's top is the cursor; its anchor marks the newest line.
    Commands::Commands::Ring ring_{History_Capacity};
    bool at_new_ = true;
};

// The program-wide history, used from the GUI thread.
void Add(Text_View line);
void Older();
void Newer();
std::string Current_Text();
bool Is_Empty();
void Clear();

}  // namespace String_Command_Buffer
