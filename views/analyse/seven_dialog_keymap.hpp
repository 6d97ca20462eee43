// The clavier's key-to-degree map: a file (conventionally ".clv") that names computer keys and the
// scale degrees each plays together, and the tables that hold it. A key code is a character key
// by its Latin-1 code (39 to 255, the letters "a" to "z" folded to "A" to "Z") or a special key
// by its GDK key symbol (16#FF61# to 16#FFD1#); other codes are never mapped.
//
// The file, one entry a line: a line of at most 160 characters (the rest of a longer line is read
// as a line of its own); an empty line or one beginning with "!" is a comment; fields are
// separated by blanks and tabs; the first names the key (one character, or the name of a special
// key below, in any letter case); each further field is a degree, a decimal integer or a note
// name of the current notation system. A key named again takes the later line's degrees; a
// one-character key below 39 ("#", "&") is read but maps nothing. At most 1320 degrees a file.
// A key line without degrees maps its key to nothing played, wherever it stands in the file.
//
// Load_Map raises PERSIST_EXCEPTIONS.OPEN_ERROR when the file cannot be opened or read and
// PERSIST_EXCEPTIONS.INVALID_FILE_DATA for a line it cannot read (Last_Line shows it); nothing
// else. No GUI: the reading and reporting routines of the clavier are Utils.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Seven_Dialog_Pkg::Callbacks::Keymap {

using Key_Code = uint32_t;

inline constexpr Key_Code First_Char = 39;
inline constexpr Key_Code Last_Char = 255;
inline constexpr Key_Code First_Keysym = 0xFF61;
inline constexpr Key_Code Last_Keysym = 0xFFD1;
inline constexpr int Pool_Size = 1320;
inline constexpr size_t Max_Line = 160;

// The special keys a file can name, by their literal texts and GDK key symbols, in position order.
struct Key_Name {
    const char* Literal;
    Key_Code Symbol;
};
std::span<const Key_Name> Keys();
// The key symbol of a literal, ignoring letter case and surrounding blanks ("KP_Subtract").
std::optional<Key_Code> Key_Of_Name(std::string_view Name);

// The entry of a key: its degrees are Degree_Pool positions First .. Last (1-based; none when
// First > Last). Mapped tells that the key has an entry.
struct Entry {
    int First = 0;
    int Last = 0;
    bool Mapped = false;
};
inline std::array<int, Pool_Size + 1> Degree_Pool{};  // positions 1 .. Pool_Count
inline int Pool_Count = 0;
inline std::array<Entry, Last_Char - First_Char + 1> Char_Degrees{};
inline std::array<Entry, Last_Keysym - First_Keysym + 1> Keysym_Degrees{};

// Reads the file at Path into the tables (emptied first).
void Load_Map(const std::string& Path);
// The degrees of Code copied into List from its start, at most List's size (a key plays at most
// 16, its first 16); 0 for a code outside the tables or without an entry.
int Degrees_Of(Key_Code Code, std::span<int> List);
bool Is_Mapped(Key_Code Code);
// The last line read (at most 160 characters).
std::string Last_Line();

}  // namespace Seven_Dialog_Pkg::Callbacks::Keymap
