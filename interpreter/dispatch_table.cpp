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

// The comma-separated items of a list, trimmed; none for an empty list.
std::vector<std::string_view> Split(std::string_view list) {
    std::vector<std::string_view> items;
    if (Trim(list).empty()) return items;
    for (;;) {
        size_t comma = list.find(',');
        items.push_back(Trim(list.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return items;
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
        argument = {Argument::Source::Text, 0, std::string(item.substr(1, item.size() - 2))};
    } else {
        return false;
    }
    return true;
}

// The arguments of one code of a handler line whose argument list is split into tokens.
std::vector<Argument> Resolve(const std::vector<std::string_view>& tokens, const Data::Code_Item& item) {
    std::string_view literal = Command_Codes::Image(item.code);
    std::vector<Argument> values;
    for (std::string_view v : Split(item.values)) {
        Argument a{};
        if (!Read_Simple(v, a)) Fail("unreadable value", item.code);
        values.push_back(a);
    }
    std::vector<Argument> arguments;
    arguments.reserve(tokens.size());
    size_t used = 0;
    for (std::string_view token : tokens) {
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
        arguments.push_back(std::move(a));
    }
    if (used != values.size()) Fail("values that no argument takes", item.code);
    return arguments;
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

std::vector<Entry> Build() {
    const auto& families = Data::Families();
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

    std::vector<Entry> entries(static_cast<size_t>(Last_Position - First_Position + 1));
    std::vector<bool> seen(entries.size(), false);
    for (const auto& line : Data::Handlers()) {
        if (line.codes.empty()) throw Table_Error("handler line without codes: " + std::string(line.routine));
        const Data::Family_Line* family = family_of[static_cast<size_t>(Command_Codes::Position(line.codes.front().code))];
        size_t count = 0;
        const std::vector<std::string_view> tokens = Split(line.arguments);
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
            e.arguments = Resolve(tokens, item);
            if (count != 0 && e.arguments.size() != count) Fail("argument count differs within its line", item.code);
            count = e.arguments.size();
        }
    }
    for (size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) Fail("code without an entry", Command_Codes::Val(static_cast<int>(i) + First_Position));
    return entries;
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
        case Argument::Source::Text: return "\"" + argument.text + "\"";
    }
    return {};
}

const std::vector<Entry>& Entries() {
    // Never destroyed, as the tables it is built from: the program's end need not free it.
    static const std::vector<Entry>& entries = *new std::vector<Entry>(Build());
    return entries;
}

const std::vector<const Entry*>& Entries_Of(std::string_view routine) {
    // The entries grouped by routine, in code order within each group; never destroyed.
    using Groups = std::unordered_map<std::string_view, std::vector<const Entry*>>;
    static const Groups& by_routine = *[] {
        auto* groups = new Groups;
        groups->reserve(Entries().size());
        for (const Entry& e : Entries()) (*groups)[e.routine].push_back(&e);
        return groups;
    }();
    static const std::vector<const Entry*> none;
    const auto found = by_routine.find(routine);
    return found != by_routine.end() ? found->second : none;
}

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
