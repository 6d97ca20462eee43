#include "interpreter/dispatch_table.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "interpreter/dispatch_table_data.hpp"

namespace Dispatch_Table {

namespace {

using Command_Codes::Position;

constexpr int First_Position = Position(Command_Codes::First_Command);
constexpr int Last_Position = Command_Codes::Count - 1;
constexpr size_t Entry_Count = static_cast<size_t>(Last_Position - First_Position + 1);

// The literals' names, for the switch words and the verbs, readable while compiling.
constexpr std::string_view Literals[] = {
#define ORVEL_COMMAND_CODE(Name) #Name,
#include "interpreter/command_codes.def"
#undef ORVEL_COMMAND_CODE
};
static_assert(std::size(Literals) == Command_Codes::Count);

constexpr std::string_view Literal(Command_Code code) { return Literals[static_cast<size_t>(Position(code))]; }

// The table is expanded while the program is compiled: an inconsistency (a code missing or twice,
// a code outside its family, an argument that cannot be read) stops the build, the compiler's
// message naming the reason and the line's values.
constexpr void Check(bool consistent, const char* reason) {
    if (!consistent) throw reason;
}

// The routines whose result the dispatcher stores in the setting that the command names.
constexpr std::string_view Setting_Readers[] = {"Scale_Desktop.On_Off_Parameter", "Scale_Math.Ratio_Value"};

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The comma-separated items of a list, trimmed, into Items (emptied first); none for an empty list.
constexpr void Split(std::string_view list, std::vector<std::string_view>& items) {
    items.clear();
    if (Trim(list).empty()) return;
    for (;;) {
        size_t comma = list.find(',');
        items.push_back(Trim(list.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
}

// True when the literal holds the switch's words, one after the other: the switch stands in the
// literal between underscores or at either end ("FACTOR" in "APPEND_LINE_FACTOR").
constexpr bool Holds_Words(std::string_view literal, std::string_view switch_word) {
    for (size_t at = literal.find(switch_word); at != std::string_view::npos; at = literal.find(switch_word, at + 1)) {
        const size_t end = at + switch_word.size();
        if ((at == 0 || literal[at - 1] == '_') && (end == literal.size() || literal[end] == '_')) return true;
    }
    return false;
}

constexpr bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

constexpr bool Is_Number(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), Is_Digit);
}

// The value of a text that Is_Number accepts.
constexpr long Number_Of(std::string_view s) {
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    long value = 0;
    for (char c : s) value = 10 * value + (c - '0');
    return negative ? -value : value;
}

constexpr bool Is_Switch_Word(std::string_view s) {
    return !s.empty() && s.front() >= 'A' && s.front() <= 'Z' &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'A' && c <= 'Z') || Is_Digit(c) || c == '_'; });
}

// P1 .. P3, a number or a quoted text: an argument or a value after a literal.
constexpr bool Read_Simple(std::string_view item, Argument& argument) {
    if (item.size() == 2 && item[0] == 'P' && item[1] >= '1' && item[1] <= '3') {
        argument = {Argument::Source::Parameter, item[1] - '0', {}};
    } else if (Is_Number(item)) {
        argument = {Argument::Source::Integer, Number_Of(item), {}};
    } else if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
        argument = {Argument::Source::Text, 0, item.substr(1, item.size() - 2)};
    } else {
        return false;
    }
    return true;
}

constexpr Routine_Kind Kind_Of(std::string_view routine) {
    if (routine.empty()) return Routine_Kind::None;
    for (std::string_view reader : Setting_Readers)
        if (routine == reader) return Routine_Kind::Setting;
    return Routine_Kind::Handler;
}

constexpr bool Belongs_To(Command_Code code, std::string_view verb) {
    std::string_view literal = Literal(code);
    return literal == verb || (literal.size() > verb.size() && literal.substr(0, verb.size()) == verb &&
                               literal[verb.size()] == '_');
}

// An entry as laid out while compiling: its arguments by place in the flat list.
struct Entry_Layout {
    Command_Code code{};
    std::string_view verb;
    Pre_Action pre_action{};
    Routine_Kind kind{};
    std::string_view routine;
    size_t routine_index = 0;
    size_t first_argument = 0;
    size_t argument_count = 0;
};

// The expanded table with room for Room arguments: the entries in code order, the arguments they
// all point into and the distinct routines in name order (a routine's index is its place there).
template <size_t Room>
struct Expanded {
    std::array<Entry_Layout, Entry_Count> entries{};
    std::array<Argument, Room> arguments{};
    size_t argument_count = 0;
    std::array<std::string_view, Entry_Count> routines{};
    size_t routine_count = 0;
};

// Scratch lists that Expand reuses for every line and code.
struct Scratch {
    std::vector<std::string_view> tokens, items;
    std::vector<Argument> values;
};

// The arguments of one code of a handler line whose argument list is split into tokens, appended
// to the table's flat list.
template <size_t Room>
constexpr void Resolve(Scratch& scratch, const Data::Code_Item& item, Expanded<Room>& table) {
    const std::string_view literal = Literal(item.code);
    std::vector<Argument>& values = scratch.values;
    values.clear();
    Split(item.values, scratch.items);
    for (std::string_view v : scratch.items) {
        Argument a{};
        Check(Read_Simple(v, a), "unreadable value");
        values.push_back(a);
    }
    size_t used = 0;
    for (std::string_view token : scratch.tokens) {
        Argument a{};
        if (Read_Simple(token, a)) {
            // a parameter or a constant
        } else if (token == "code") {
            a = {Argument::Source::Code, Position(item.code), {}};
        } else if (token.size() >= 2 && token[0] == '#' && Is_Number(token.substr(1))) {
            const long k = Number_Of(token.substr(1));
            Check(k >= 1 && static_cast<size_t>(k) <= values.size(), "missing value #k");
            a = values[static_cast<size_t>(k - 1)];
            used = std::max(used, static_cast<size_t>(k));
        } else {
            Check(Is_Switch_Word(token), "unreadable argument");
            a = {Argument::Source::Switch, Holds_Words(literal, token) ? 1 : 0, {}};
        }
        Check(table.argument_count < Room, "more arguments than room");
        table.arguments[table.argument_count++] = a;
    }
    Check(used == values.size(), "values that no argument takes");
}

// Numbers the distinct routines in name order.
template <size_t Room>
constexpr void Number_Routines(Expanded<Room>& table) {
    std::vector<std::string_view> names;
    for (const Entry_Layout& e : table.entries) names.push_back(e.routine);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::copy(names.begin(), names.end(), table.routines.begin());
    table.routine_count = names.size();
    for (Entry_Layout& e : table.entries)
        e.routine_index = static_cast<size_t>(std::lower_bound(names.begin(), names.end(), e.routine) - names.begin());
}

template <size_t Room>
constexpr Expanded<Room> Expand() {
    // The families cover the commands one after the other, and each code carries its verb.
    std::array<const Data::Family_Line*, Command_Codes::Count> family_of{};
    int next = First_Position;
    for (const auto& f : Data::Families()) {
        Check(f.first == next && f.last >= f.first && f.last <= Last_Position, "family out of order");
        for (int p = f.first; p <= f.last; ++p) {
            Check(Belongs_To(static_cast<Command_Code>(p), f.verb), "code outside its verb");
            family_of[static_cast<size_t>(p)] = &f;
        }
        next = f.last + 1;
    }
    Check(next == Last_Position + 1, "the families end before the last code");

    Expanded<Room> table{};
    std::array<bool, Entry_Count> seen{};
    Data::With_Handlers([&](std::span<const Data::Handler_Line> lines) {
        Scratch scratch;
        for (const Data::Handler_Line& line : lines) {
            Check(line.codes.size() != 0, "handler line without codes");
            const Data::Family_Line* family = family_of[static_cast<size_t>(Position(line.codes.begin()->code))];
            size_t count = 0;
            Split(line.arguments, scratch.tokens);
            for (const Data::Code_Item& item : line.codes) {
                const int p = Position(item.code);
                Check(p >= First_Position, "not a command");
                Check(family_of[static_cast<size_t>(p)] == family, "code outside the family of its line");
                const size_t i = static_cast<size_t>(p - First_Position);
                Check(!seen[i], "code listed twice");
                seen[i] = true;
                Entry_Layout& e = table.entries[i];
                e.code = item.code;
                e.verb = family->verb;
                e.pre_action = item.own.value_or(family->usual);
                e.kind = Kind_Of(line.routine);
                e.routine = line.routine;
                e.first_argument = table.argument_count;
                Resolve(scratch, item, table);
                e.argument_count = table.argument_count - e.first_argument;
                Check(count == 0 || e.argument_count == count, "argument count differs within its line");
                count = e.argument_count;
            }
        }
    });
    for (bool s : seen) Check(s, "code without an entry");
    Number_Routines(table);
    return table;
}

// The table is expanded once to count its arguments and routines, then again for the arguments'
// list that the program keeps; the other lists are made from the first expansion, which is not
// kept itself.
constexpr auto Counted = Expand<4 * Entry_Count>();
constexpr size_t Argument_Count = Counted.argument_count;
constexpr size_t Routine_Total = Counted.routine_count;

constexpr std::array<Argument, Argument_Count> Arguments = Expand<Argument_Count>().arguments;

// The bytes At .. At + 7 of a text as one number, its first byte the lowest.
constexpr uint64_t Word_At(std::string_view text, size_t at) noexcept {
    if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
        uint64_t word = 0;
        for (size_t i = 0; i < 8; ++i) word |= uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
        return word;
    }
    uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    return word;
}

// The hash by which a routine's name is found, the same while compiling and at run time: its
// length and its words multiplied in one after the other, the last word ending with the name.
// Its highest bits choose the slot.
constexpr uint64_t Hash_Of(std::string_view name) noexcept {
    constexpr uint64_t Mix = 0x9E3779B97F4A7C15u;
    uint64_t hash = name.size();
    size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) hash = (hash ^ Word_At(name, at)) * Mix;
    if (at == name.size()) return hash;
    if (name.size() >= 8) return (hash ^ Word_At(name, name.size() - 8)) * Mix;
    uint64_t word = 0;
    for (size_t i = 0; i < name.size(); ++i) word |= uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    return (hash ^ word) * Mix;
}

constexpr unsigned Kind_Bits(const Argument& a) {
    switch (a.source) {
        case Argument::Source::Parameter:
        case Argument::Source::Text: return Passes_Text;
        case Argument::Source::Code: return Passes_Code;
        case Argument::Source::Switch: return Passes_Switch;
        case Argument::Source::Integer:
            return a.number == 0 || a.number == 1 ? Passes_Number : Passes_Number | Passes_Number_Not_Switch;
    }
    return 0;
}

// The number of arguments that the first code of each routine receives.
constexpr std::array<size_t, Routine_Total> First_Counts = [] {
    std::array<size_t, Routine_Total> counts{};
    std::array<bool, Routine_Total> seen{};
    for (const Entry_Layout& e : Counted.entries)
        if (!seen[e.routine_index]) {
            seen[e.routine_index] = true;
            counts[e.routine_index] = e.argument_count;
        }
    return counts;
}();

constexpr size_t Name_Bytes = [] {
    size_t bytes = 0;
    for (size_t g = 0; g < Routine_Total; ++g) bytes += Counted.routines[g].size();
    return bytes;
}();

constexpr size_t Kind_Count = [] {
    size_t count = 0;
    for (size_t c : First_Counts) count += c;
    return count;
}();

// At most half the slots are taken, so that a probe ends soon at an empty slot.
constexpr int Slot_Bits = [] {
    int bits = 1;
    while ((size_t{1} << bits) < 2 * Routine_Total) ++bits;
    return bits;
}();
constexpr size_t Slot_Count = size_t{1} << Slot_Bits;

constexpr size_t Slot_Of(std::string_view name) noexcept { return static_cast<size_t>(Hash_Of(name) >> (64 - Slot_Bits)); }

// One routine: its name, its kind and the kinds of its arguments, by places in the tables below.
struct Routine_Row {
    uint16_t name_start;  // its name is Text[Name_Start .. Name_Start + Name_Size - 1]
    uint8_t name_size;
    uint8_t count;
    Routine_Kind kind;
    bool same_count;
    uint16_t first_kind;  // its arguments' kinds are Kinds[First_Kind .. First_Kind + Count - 1]
};

// The routines in name order, their names in one text, their arguments' kinds in one list, and a
// table of open addressing by the names' hashes (a routine's index + 1; 0 for an empty slot).
// The tables hold places, not pointers, so that the loader has nothing in them to relocate.
struct Routine_Tables {
    std::array<char, Name_Bytes> text{};
    std::array<Routine_Row, Routine_Total> rows{};
    std::array<unsigned char, Kind_Count> kinds{};
    std::array<uint16_t, Slot_Count> slots{};
};

constexpr Routine_Tables Routines = [] {
    Routine_Tables tables{};
    size_t text_size = 0, kind_count = 0;
    for (size_t g = 0; g < Routine_Total; ++g) {
        const std::string_view name = Counted.routines[g];
        Check(name.size() <= 255 && text_size <= 65535 && First_Counts[g] <= 255 && kind_count <= 65535,
              "routine tables out of range");
        tables.rows[g] = {static_cast<uint16_t>(text_size), static_cast<uint8_t>(name.size()),
                          static_cast<uint8_t>(First_Counts[g]), Kind_Of(name), true,
                          static_cast<uint16_t>(kind_count)};
        for (char c : name) tables.text[text_size++] = c;
        kind_count += First_Counts[g];
        size_t slot = Slot_Of(name);
        while (tables.slots[slot] != 0) slot = (slot + 1) & (Slot_Count - 1);
        tables.slots[slot] = static_cast<uint16_t>(g + 1);
    }
    for (const Entry_Layout& e : Counted.entries) {
        Routine_Row& row = tables.rows[e.routine_index];
        if (e.argument_count != row.count) row.same_count = false;
        for (size_t i = 0; i < row.count && i < e.argument_count; ++i)
            tables.kinds[row.first_kind + i] |= static_cast<unsigned char>(Kind_Bits(Counted.arguments[e.first_argument + i]));
    }
    return tables;
}();

// An entry without pointers: its verb is the beginning of its code's name, its routine's name is
// in the routine tables and its arguments are Arguments[First_Argument ..].
struct Entry_Row {
    Pre_Action pre_action;
    Routine_Kind kind;
    uint16_t routine_index;
    uint16_t first_argument;
    uint8_t verb_size;
    uint8_t argument_count;
};

constexpr std::array<Entry_Row, Entry_Count> Entry_Rows = [] {
    std::array<Entry_Row, Entry_Count> rows{};
    for (size_t i = 0; i < Entry_Count; ++i) {
        const Entry_Layout& e = Counted.entries[i];
        Check(e.verb.size() <= 255 && e.argument_count <= 255 && e.first_argument <= 65535 && e.routine_index <= 65535,
              "entry rows out of range");
        Check(Literal(e.code).substr(0, e.verb.size()) == e.verb, "verb not at the beginning of its code's name");
        rows[i] = {e.pre_action, e.kind, static_cast<uint16_t>(e.routine_index), static_cast<uint16_t>(e.first_argument),
                   static_cast<uint8_t>(e.verb.size()), static_cast<uint8_t>(e.argument_count)};
    }
    return rows;
}();

// The entries, each made from its row when it is first asked for: a start that runs a few
// commands writes the pages of their entries only, where a table of entries made while compiling
// holds pointers on every page, each of which the loader writes at every start.
struct Made_Entries {
    std::array<Entry, Entry_Count> entries{};
    std::array<bool, Entry_Count> made{};
    bool all_made = false;
};
constinit Made_Entries made_entries{};

const Entry& Entry_At(size_t i) {
    if (!made_entries.made[i]) {
        const Entry_Row& row = Entry_Rows[i];
        const Routine_Row& routine = Routines.rows[row.routine_index];
        const Command_Code code = static_cast<Command_Code>(First_Position + static_cast<int>(i));
        made_entries.entries[i] = {code,
                                   Command_Codes::Image(code).substr(0, row.verb_size),
                                   row.pre_action,
                                   row.kind,
                                   std::string_view(Routines.text.data() + routine.name_start, routine.name_size),
                                   row.routine_index,
                                   std::span<const Argument>(Arguments.data() + row.first_argument, row.argument_count)};
        made_entries.made[i] = true;
    }
    return made_entries.entries[i];
}

}  // namespace

std::string_view Image(Pre_Action action) noexcept {
    switch (action) {
        case Pre_Action::U: return "U";
        case Pre_Action::S: return "S";
        case Pre_Action::M: return "M";
        case Pre_Action::N: return "N";
        case Pre_Action::NF: return "NF";
        case Pre_Action::UNF: return "UNF";
        case Pre_Action::C: return "C";
        case Pre_Action::None: return "none";
    }
    return "none";
}

std::string Image(const Argument& argument) {
    switch (argument.source) {
        case Argument::Source::Parameter: return "P" + std::to_string(argument.number);
        case Argument::Source::Code: return "code";
        case Argument::Source::Integer: return std::to_string(argument.number);
        case Argument::Source::Switch: return argument.number != 0 ? "True" : "False";
        case Argument::Source::Text: return "\"" + std::string(argument.text) + "\"";
    }
    return {};
}

std::span<const Entry> Entries() {
    if (!made_entries.all_made) {
        for (size_t i = 0; i < Entry_Count; ++i) Entry_At(i);
        made_entries.all_made = true;
    }
    return made_entries.entries;
}

std::optional<Routine_Shape> Shape_Of(std::string_view routine) noexcept {
    constexpr size_t Mask = Slot_Count - 1;
    for (size_t slot = Slot_Of(routine);; slot = (slot + 1) & Mask) {
        const size_t taken = Routines.slots[slot];
        if (taken == 0) return std::nullopt;
        const Routine_Row& row = Routines.rows[taken - 1];
        if (std::string_view(Routines.text.data() + row.name_start, row.name_size) == routine)
            return Routine_Shape{taken - 1, row.kind, row.count, row.same_count,
                                 std::span(Routines.kinds).subspan(row.first_kind, row.count)};
    }
}

size_t Routine_Count() { return Routine_Total; }

const Entry& Entry_Of(Command_Code code) {
    int p = Command_Codes::Position(code);
    if (p < First_Position) throw CONSTRAINT_ERROR(Raise_Point("dispatch_table", 1));
    return Entry_At(static_cast<size_t>(p - First_Position));
}

std::string Call_Image(const Entry& entry) {
    std::string image(entry.routine.empty() ? "no handler" : entry.routine);
    image += " (";
    for (size_t i = 0; i < entry.arguments.size(); ++i) {
        if (i > 0) image += ", ";
        image += Image(entry.arguments[i]);
    }
    image += ")";
    return image;
}

}  // namespace Dispatch_Table
