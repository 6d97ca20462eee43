// The routines that serve the dispatch table, registered by name ("Scale_Callbacks.Do_Add") by
// the subsystems that build them. The dispatcher calls a code's routine with the arguments that
// the table lists for the code; a command whose routine is not registered answers
// "Command not available".
//
// A subsystem registers its routines in one function of its own, called from
// Scale_Callbacks::Register_All_Handlers (handlers/command_handlers.cpp):
//
//     Command_Registry::Register_Routine("Scale_Callbacks.Do_Add", &Scale_Callbacks::Do_Add);
//
// where Do_Add takes (std::string_view P1, int Mean) as the table lists (P1, #1). The parameter
// types are checked against the table when the routine is registered: a parameter string or a
// constant text takes std::string_view, const std::string& or std::string; a number takes int or
// long; a switch takes bool (a number 0 or 1 does too); the code takes Command_Code. A routine
// that wants the arguments as they come registers a Handler instead.
//
// Commands of SET that store their parameter straight into a setting (SET PAUSE, SET NAME,
// SET RECIPROCAL ...) are served by a reader ("Scale_Desktop.On_Off_Parameter",
// "Scale_Math.Ratio_Value") and a store registered for the command's code.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/errors.hpp"
#include "interpreter/command_codes.hpp"
#include "interpreter/dispatch_table.hpp"

namespace Command_Registry {

using Command_Codes::Command_Code;

// A routine was registered with parameters that do not match the table's arguments, or under a
// name that the table does not know.
ORVEL_ERROR(Registration_Error, "COMMAND_REGISTRY.REGISTRATION_ERROR");

// The arguments of one handler call, in the table's order, and the code being run.
class Handler_Arguments {
public:
    using Value = std::variant<std::string, long, bool, Command_Code>;

    // The values are the caller's and must outlive the object.
    Handler_Arguments(Command_Code command, std::span<const Value> values) : command_(command), values_(values) {}

    Command_Code Command() const noexcept { return command_; }
    size_t Count() const noexcept { return values_.size(); }
    const Value& operator[](size_t i) const { return At(i); }

    // Argument i as a text (a parameter string or a constant text).
    const std::string& Text(size_t i) const;
    // Argument i as a number.
    long Integer(size_t i) const;
    // Argument i as a switch: a switch, or a number 0 (False) or 1 (True).
    bool Switch(size_t i) const;
    // Argument i as a command code.
    Command_Code Code(size_t i) const;

private:
    const Value& At(size_t i) const;
    // The accessors' failures: argument i missing or of another kind.
    [[noreturn]] void Fail(size_t i, const char* wanted) const;

    Command_Code command_;
    std::span<const Value> values_;
};

// The accessors are inline, since every handler call reads its arguments through them.
inline const std::string& Handler_Arguments::Text(size_t i) const {
    if (i < values_.size())
        if (const auto* s = std::get_if<std::string>(&values_[i])) return *s;
    Fail(i, "a text");
}

inline long Handler_Arguments::Integer(size_t i) const {
    if (i < values_.size())
        if (const auto* n = std::get_if<long>(&values_[i])) return *n;
    Fail(i, "a number");
}

inline bool Handler_Arguments::Switch(size_t i) const {
    if (i < values_.size()) {
        if (const auto* b = std::get_if<bool>(&values_[i])) return *b;
        if (const auto* n = std::get_if<long>(&values_[i]); n && (*n == 0 || *n == 1)) return *n == 1;
    }
    Fail(i, "a switch");
}

inline Command_Code Handler_Arguments::Code(size_t i) const {
    if (i < values_.size())
        if (const auto* c = std::get_if<Command_Code>(&values_[i])) return *c;
    Fail(i, "a command code");
}

using Handler = std::function<void(const Handler_Arguments&)>;

// What a setting reader gives: an on/off switch or a real number.
using Setting_Value = std::variant<bool, double>;
using Setting_Reader = std::function<Setting_Value(const std::string& parameter)>;
using Setting_Store = std::function<void(const Setting_Value& value)>;

// Registers (or replaces) the handler of a routine that the table names.
void Register_Handler(std::string_view routine, Handler handler);
// Registers (or replaces) the reader of a setting routine.
void Register_Reader(std::string_view routine, Setting_Reader reader);
// Registers (or replaces) where a SET command stores its value.
void Register_Setting(Command_Code code, Setting_Store store);

// Keeps one code of a registered routine "not available" (the routine serves the code's
// neighbours, but the part of it that this code needs is not built yet).
void Withhold(Command_Code code);

// True when the code's command can run: its handler, or its reader and store, are registered.
// Codes without a handler in the table (and codes below 15) are never "not available".
bool Is_Available(Command_Code code);
// The commands that are not available, in code order.
std::vector<Command_Code> Unavailable_Commands();

// Runs the routine of a command with the parameter strings P1 .. P3. The command must be
// available. Exceptions of the routine pass through.
void Call(Command_Code code, const std::string& p1, const std::string& p2, const std::string& p3);

// Replaces the registry by an empty one for the life of the object (tests), then restores it.
class Scoped_Registry {
public:
    Scoped_Registry();
    ~Scoped_Registry();
    Scoped_Registry(const Scoped_Registry&) = delete;
    Scoped_Registry& operator=(const Scoped_Registry&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// The kinds of argument that the table gives a routine's parameter i, one set per parameter;
// used to check a typed registration.
struct Argument_Kinds {
    bool text = false, number = false, switch_ = false, code = false;
    bool number_not_switch = false;  // a number other than 0 and 1
};
// The arguments that every code of a routine receives; Registration_Error when the table does
// not name the routine or gives its codes different numbers of arguments.
std::vector<Argument_Kinds> Kinds_Of(std::string_view routine);

namespace Detail {

// A typed routine is kept as a plain function pointer and the trampoline that casts it back to its
// own type and calls it with the arguments read for its parameters: registering it makes no
// std::function, and a call goes through one indirect call more.
using Plain_Function = void (*)();
using Trampoline = void (*)(Plain_Function function, const Handler_Arguments& arguments);
// Registers the typed routine whose place among the routines is Index.
void Register_Function_At(size_t index, Trampoline trampoline, Plain_Function function);

template <class T>
using Bare = std::remove_cvref_t<T>;

// True when a parameter of type T takes every kind of value in K.
template <class T>
constexpr bool Accepts(const Argument_Kinds& k) {
    using B = Bare<T>;
    if constexpr (std::is_same_v<B, std::string> || std::is_same_v<B, std::string_view>) {
        return k.text && !k.number && !k.switch_ && !k.code;
    } else if constexpr (std::is_same_v<B, bool>) {
        return !k.text && !k.code && !k.number_not_switch;
    } else if constexpr (std::is_same_v<B, int> || std::is_same_v<B, long>) {
        return !k.text && !k.code && !k.switch_;
    } else if constexpr (std::is_same_v<B, Command_Code>) {
        return k.code && !k.text && !k.number && !k.switch_;
    } else {
        static_assert(sizeof(B) == 0, "a routine parameter must be a text, a number, a switch or a code");
    }
}

// Accepts for the kinds as Dispatch_Table::Argument_Kind_Bits, tested in one step.
template <class T>
constexpr bool Accepts_Bits(unsigned bits) {
    using B = Bare<T>;
    using namespace Dispatch_Table;
    if constexpr (std::is_same_v<B, std::string> || std::is_same_v<B, std::string_view>) {
        return bits == Passes_Text;
    } else if constexpr (std::is_same_v<B, bool>) {
        return (bits & (Passes_Text | Passes_Code | Passes_Number_Not_Switch)) == 0;
    } else if constexpr (std::is_same_v<B, int> || std::is_same_v<B, long>) {
        return (bits & (Passes_Text | Passes_Code | Passes_Switch)) == 0;
    } else if constexpr (std::is_same_v<B, Command_Code>) {
        return bits == Passes_Code;
    } else {
        static_assert(sizeof(B) == 0, "a routine parameter must be a text, a number, a switch or a code");
    }
}

// A typed registration's failures, out of line.
[[noreturn]] void Fail_Count(std::string_view routine, size_t parameters, size_t passed);
[[noreturn]] void Fail_Parameter(std::string_view routine, size_t i);

// A handler routine's place and the kinds its codes pass per argument, looked up once; the
// errors of Kinds_Of.
struct Routine_Bits {
    size_t index;
    std::span<const unsigned char> kinds;  // one per argument
};
Routine_Bits Bits_Of(std::string_view routine);

template <class T>
decltype(auto) Get(const Handler_Arguments& a, size_t i) {
    using B = Bare<T>;
    if constexpr (std::is_same_v<B, std::string> || std::is_same_v<B, std::string_view>) {
        return static_cast<const std::string&>(a.Text(i));
    } else if constexpr (std::is_same_v<B, bool>) {
        return a.Switch(i);
    } else if constexpr (std::is_same_v<B, int>) {
        return static_cast<int>(a.Integer(i));
    } else if constexpr (std::is_same_v<B, long>) {
        return a.Integer(i);
    } else {
        return a.Code(i);
    }
}

template <class... Params>
void Call_Typed(Plain_Function function, const Handler_Arguments& a) {
    const auto typed = reinterpret_cast<void (*)(Params...)>(function);
    [&]<size_t... I>(std::index_sequence<I...>) {
        typed(Get<Params>(a, I)...);
    }(std::index_sequence_for<Params...>{});
}

}  // namespace Detail

// Registers a routine with typed parameters, checked against the table.
template <class... Params>
void Register_Routine(std::string_view routine, void (*function)(Params...)) {
    const Detail::Routine_Bits bits = Detail::Bits_Of(routine);
    if (bits.kinds.size() != sizeof...(Params)) Detail::Fail_Count(routine, sizeof...(Params), bits.kinds.size());
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((Detail::Accepts_Bits<Params>(bits.kinds[I]) ? void() : Detail::Fail_Parameter(routine, I)), ...);
    }(std::index_sequence_for<Params...>{});
    Detail::Register_Function_At(bits.index, &Detail::Call_Typed<Params...>,
                                 reinterpret_cast<Detail::Plain_Function>(function));
}

}  // namespace Command_Registry
