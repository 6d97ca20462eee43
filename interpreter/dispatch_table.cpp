#include "interpreter/dispatch_table.hpp"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "interpreter/dispatch_table_data.hpp"

namespace Dispatch_Table {

namespace {

constexpr int First_Position = Command_Codes::Position(Command_Codes::First_Command);
constexpr int Last_Position = Command_Codes::Count - 1;

// The routines whose result the dispatcher stores in the setting that the command names.
constexpr std::string_view Setting_Readers[] = {"Scale_Desktop.On_Off_Parameter",
                                                "Scale_Math.Ratio_Value"};

[[noreturn]] void Fail(std::string_view what, Command_Code code) {
    throw Table_Error(std::string(what) + ": " + std::string(Command_Codes::Image(code)));
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The comma-separated items of a list, trimmed, into Items (emptied first; its storage is reused
// from line to line); none for an empty list.
void Split(std::string_view list, std::vector<std::string_view>& items) {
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
bool Holds_Words(std::string_view literal, std::string_view switch_word) {
    for (size_t at = literal.find(switch_word); at != std::string_view::npos; at = literal.find(switch_word, at + 1)) {
        const size_t end = at + switch_word.size();
        if ((at == 0 || literal[at - 1] == '_') && (end == literal.size() || literal[end] == '_')) return true;
    }
    return false;
}

bool Is_Number(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Is_Switch_Word(std::string_view s) {
    return !s.empty() && s.front() >= 'A' && s.front() <= 'Z' &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

// P1 .. P3, a number or a quoted text: an argument or a value after a literal.
bool Read_Simple(std::string_view item, Argument& argument) {
    if (item.size() == 2 && item[0] == 'P' && item[1] >= '1' && item[1] <= '3') {
        argument = {Argument::Source::Parameter, item[1] - '0', {}};
    } else if (Is_Number(item)) {
        long number = 0;
        std::from_chars(item.data(), item.data() + item.size(), number);
        argument = {Argument::Source::Integer, number, {}};
    } else if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
        argument = {Argument::Source::Text, 0, item.substr(1, item.size() - 2)};
    } else {
        return false;
    }
    return true;
}

// Scratch lists that Build reuses for every line and code.
struct Scratch {
    std::vector<std::string_view> tokens, items;
    std::vector<Argument> values;
};

// The arguments of one code of a handler line whose argument list is split into tokens, appended
// to Arguments.
void Resolve(Scratch& scratch, const Data::Code_Item& item, std::vector<Argument>& arguments) {
    std::string_view literal = Command_Codes::Image(item.code);
    std::vector<Argument>& values = scratch.values;
    values.clear();
    Split(item.values, scratch.items);
    for (std::string_view v : scratch.items) {
        Argument a{};
        if (!Read_Simple(v, a)) Fail("unreadable value", item.code);
        values.push_back(a);
    }
    size_t used = 0;
    for (std::string_view token : scratch.tokens) {
        Argument a{};
        if (Read_Simple(token, a)) {
            // a parameter or a constant
        } else if (token == "code") {
            a = {Argument::Source::Code, Command_Codes::Position(item.code), {}};
        } else if (token.size() >= 2 && token[0] == '#' && Is_Number(token.substr(1))) {
            size_t k = 0;
            std::from_chars(token.data() + 1, token.data() + token.size(), k);
            if (k < 1 || k > values.size()) Fail("missing value #" + std::string(token.substr(1)), item.code);
            a = values[k - 1];
            used = std::max(used, k);
        } else if (Is_Switch_Word(token)) {
            a = {Argument::Source::Switch, Holds_Words(literal, token) ? 1 : 0, {}};
        } else {
            Fail("unreadable argument " + std::string(token), item.code);
        }
        arguments.push_back(a);
    }
    if (used != values.size()) Fail("values that no argument takes", item.code);
}

Routine_Kind Kind_Of(std::string_view routine) {
    if (routine.empty()) return Routine_Kind::None;
    for (std::string_view reader : Setting_Readers)
        if (routine == reader) return Routine_Kind::Setting;
    return Routine_Kind::Handler;
}

bool Belongs_To(Command_Code code, std::string_view verb) {
    std::string_view literal = Command_Codes::Image(code);
    return literal == verb || (literal.size() > verb.size() && literal.substr(0, verb.size()) == verb &&
                               literal[verb.size()] == '_');
}

// The expanded table: the entries in code order, the arguments they all point into, and the
// entries grouped by routine (in code order within a group), with each routine's group index.
struct Table {
    std::vector<Entry> entries;
    std::vector<Argument> arguments;
    std::vector<const Entry*> by_routine;
    std::vector<std::span<const Entry* const>> groups;  // by routine index
    std::unordered_map<std::string_view, size_t> index_of;
};

// Numbers the distinct routines in order of first appearance and lays the entries out group by
// group, in code order within each group (a counting sort: no string is compared).
void Group_By_Routine(Table& table) {
    std::vector<Entry>& entries = table.entries;
    table.index_of.reserve(entries.size());
    std::vector<size_t> sizes;
    for (Entry& e : entries) {
        const auto [at, added] = table.index_of.try_emplace(e.routine, sizes.size());
        if (added) sizes.push_back(0);
        e.routine_index = at->second;
        ++sizes[e.routine_index];
    }
    std::vector<size_t> next(sizes.size(), 0);
    for (size_t g = 1; g < sizes.size(); ++g) next[g] = next[g - 1] + sizes[g - 1];
    table.by_routine.resize(entries.size());
    for (const Entry& e : entries) table.by_routine[next[e.routine_index]++] = &e;
    table.groups.reserve(sizes.size());
    for (size_t g = 0, first = 0; g < sizes.size(); first += sizes[g], ++g)
        table.groups.emplace_back(table.by_routine.data() + first, sizes[g]);
}

Table Build() {
    const auto families = Data::Families();
    // The families cover the commands one after the other, and each code carries its verb.
    std::vector<const Data::Family_Line*> family_of(Command_Codes::Count, nullptr);
    int next = First_Position;
    for (const auto& f : families) {
        if (f.first != next || f.last < f.first || f.last > Last_Position)
            throw Table_Error("family out of order: " + std::string(f.verb));
        for (int p = f.first; p <= f.last; ++p) {
            if (!Belongs_To(Command_Codes::Val(p), f.verb)) Fail("code outside its verb " + std::string(f.verb), Command_Codes::Val(p));
            family_of[static_cast<size_t>(p)] = &f;
        }
        next = f.last + 1;
    }
    if (next != Last_Position + 1) throw Table_Error("the families end before the last code");

    Table table;
    std::vector<Entry>& entries = table.entries;
    entries.resize(static_cast<size_t>(Last_Position - First_Position + 1));
    // Where each entry's arguments start in the flat list; the spans are set once it is complete.
    std::vector<size_t> first_argument(entries.size(), 0);
    std::vector<bool> seen(entries.size(), false);
    Scratch scratch;
    table.arguments.reserve(4 * entries.size());
    for (const auto& line : Data::Handlers()) {
        if (line.codes.size() == 0) throw Table_Error("handler line without codes: " + std::string(line.routine));
        const Data::Family_Line* family = family_of[static_cast<size_t>(Command_Codes::Position(line.codes.begin()->code))];
        size_t count = 0;
        Split(line.arguments, scratch.tokens);
        for (const auto& item : line.codes) {
            int p = Command_Codes::Position(item.code);
            if (p < First_Position) Fail("not a command", item.code);
            if (family_of[static_cast<size_t>(p)] != family) Fail("code outside the family of its line", item.code);
            size_t i = static_cast<size_t>(p - First_Position);
            if (seen[i]) Fail("code listed twice", item.code);
            seen[i] = true;
            Entry& e = entries[i];
            e.code = item.code;
            e.verb = family->verb;
            e.pre_action = item.own.value_or(family->usual);
            e.kind = Kind_Of(line.routine);
            e.routine = line.routine;
            first_argument[i] = table.arguments.size();
            Resolve(scratch, item, table.arguments);
            const size_t taken = table.arguments.size() - first_argument[i];
            if (count != 0 && taken != count) Fail("argument count differs within its line", item.code);
            count = taken;
            e.arguments = std::span<const Argument>(static_cast<const Argument*>(nullptr), taken);
        }
    }
    for (size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) Fail("code without an entry", Command_Codes::Val(static_cast<int>(i) + First_Position));
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].arguments = std::span<const Argument>(table.arguments.data() + first_argument[i], entries[i].arguments.size());
    Group_By_Routine(table);
    return table;
}

const Table& The_Table() {
    // Never destroyed, as the tables it is built from: the program's end need not free it.
    static const Table& table = *new Table(Build());
    return table;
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

const std::vector<Entry>& Entries() { return The_Table().entries; }

std::span<const Entry* const> Entries_Of(std::string_view routine) {
    const Table& table = The_Table();
    const auto found = table.index_of.find(routine);
    if (found == table.index_of.end()) return {};
    return table.groups[found->second];
}

size_t Routine_Count() { return The_Table().groups.size(); }

const Entry& Entry_Of(Command_Code code) {
    int p = Command_Codes::Position(code);
    if (p < First_Position) throw CONSTRAINT_ERROR(Raise_Point("dispatch_table", 1));
    return Entries()[static_cast<size_t>(p - First_Position)];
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
