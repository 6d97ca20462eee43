#include "interpreter/command_registry.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "interpreter/dispatch_table.hpp"

namespace Command_Registry {

namespace {

using Dispatch_Table::Argument;
using Dispatch_Table::Routine_Kind;

// A routine as registered: a typed function with its trampoline, or a general handler.
struct Routine_Slot {
    Detail::Trampoline trampoline = nullptr;
    Detail::Plain_Function function = nullptr;
    Handler* handler = nullptr;  // in Registry::general, kept (empty when not registered) once made

    bool Registered() const { return trampoline != nullptr || (handler != nullptr && *handler); }
    void Run(const Handler_Arguments& arguments) const {
        if (trampoline != nullptr) trampoline(function, arguments);
        else (*handler)(arguments);
    }
};

struct Registry {
    // By the routine's index in the dispatch table.
    std::vector<Routine_Slot> routines;
    // The general handlers, each where the slot of its routine points (a deque's elements stay
    // where they are as it grows).
    std::deque<Handler> general;
    std::map<std::string, Setting_Reader, std::less<>> readers;
    std::map<Command_Code, Setting_Store> settings;
    std::set<Command_Code> withheld;
};

Registry*& Current() {
    // Never destroyed: the program's end need not free the handlers.
    static Registry* current = new Registry;
    return current;
}

// The failure of an argument that is not there, in the words the standard vector's checked
// access uses.
[[noreturn]] void Out_Of_Range(size_t i, size_t size) {
    throw std::out_of_range("vector::_M_range_check: __n (which is " + std::to_string(i) +
                            ") >= this->size() (which is " + std::to_string(size) + ")");
}

[[noreturn]] void Wrong_Kind(size_t i, const char* wanted) {
    throw CONSTRAINT_ERROR("argument " + std::to_string(i + 1) + " is not " + wanted);
}

// The routine named, when codes of the table reach it as Kind.
std::optional<Dispatch_Table::Routine_Shape> Routine_Of(std::string_view routine, Routine_Kind kind) {
    std::optional<Dispatch_Table::Routine_Shape> shape = Dispatch_Table::Shape_Of(routine);
    if (shape && shape->kind != kind) shape.reset();
    return shape;
}

const Routine_Slot* Slot_Of(const Registry& r, const Dispatch_Table::Entry& e) {
    if (e.routine_index >= r.routines.size() || !r.routines[e.routine_index].Registered()) return nullptr;
    return &r.routines[e.routine_index];
}

Routine_Slot& Slot_At(size_t index) {
    std::vector<Routine_Slot>& routines = Current()->routines;
    if (routines.empty()) routines.resize(Dispatch_Table::Routine_Count());
    return routines[index];
}

// Registers the general handler of the routine whose place among the routines is Index.
void Register_Handler_At(size_t index, Handler handler) {
    Routine_Slot& slot = Slot_At(index);
    slot.trampoline = nullptr;
    slot.function = nullptr;
    // An empty handler leaves the routine unregistered.
    if (slot.handler == nullptr && handler) slot.handler = &Current()->general.emplace_back();
    if (slot.handler != nullptr) *slot.handler = std::move(handler);
}

// In line in Call, which makes every handler's values with it.
[[gnu::always_inline]] inline Handler_Arguments::Value Value_Of(const Argument& a, const std::string* parameters[3],
                                                                Command_Code code) {
    switch (a.source) {
        case Argument::Source::Parameter: return *parameters[a.number - 1];
        case Argument::Source::Code: return code;
        case Argument::Source::Integer: return a.number;
        case Argument::Source::Switch: return a.number != 0;
        case Argument::Source::Text: return std::string(a.text);
    }
    return std::string(a.text);
}

// The argument values of one call: on the stack for nearly every routine, on the heap for more;
// only the values taken are ever constructed (and destroyed).
class Call_Values {
public:
    explicit Call_Values(size_t count) {
        if (count > Room) more_.reserve(count);
    }
    ~Call_Values() {
        for (size_t i = 0; i < taken_; ++i) std::destroy_at(&room_[i].value);
    }
    Call_Values(const Call_Values&) = delete;
    Call_Values& operator=(const Call_Values&) = delete;

    // Takes the value that make () gives, made in its place (no copy or move on the stack).
    template <class Make>
    void Take(Make make) {
        if (more_.capacity() > 0) {
            more_.push_back(make());
        } else {
            new (&room_[taken_].value) Handler_Arguments::Value(make());
            ++taken_;
        }
    }
    std::span<const Handler_Arguments::Value> Values() const {
        if (more_.capacity() > 0) return more_;
        return {&room_[0].value, taken_};
    }

private:
    static constexpr size_t Room = 8;
    // A place for one value, which is constructed in it only when taken.
    union Place {
        Place() {}
        ~Place() {}
        Handler_Arguments::Value value;
    };
    std::array<Place, Room> room_;
    size_t taken_ = 0;
    std::vector<Handler_Arguments::Value> more_;
};

}  // namespace

const Handler_Arguments::Value& Handler_Arguments::At(size_t i) const {
    if (i >= values_.size()) Out_Of_Range(i, values_.size());
    return values_[i];
}

void Handler_Arguments::Fail(size_t i, const char* wanted) const {
    At(i);  // a missing argument fails as the checked access does
    Wrong_Kind(i, wanted);
}

void Register_Handler(std::string_view routine, Handler handler) {
    const auto shape = Routine_Of(routine, Routine_Kind::Handler);
    if (!shape) throw Registration_Error("no command is served by " + std::string(routine));
    Register_Handler_At(shape->index, std::move(handler));
}

void Register_Reader(std::string_view routine, Setting_Reader reader) {
    if (!Routine_Of(routine, Routine_Kind::Setting))
        throw Registration_Error("no setting is read by " + std::string(routine));
    Current()->readers.insert_or_assign(std::string(routine), std::move(reader));
}

void Register_Setting(Command_Code code, Setting_Store store) {
    if (!Command_Codes::Is_Command(code) || Dispatch_Table::Entry_Of(code).kind != Routine_Kind::Setting)
        throw Registration_Error(std::string(Command_Codes::Image(code)) + " stores no setting");
    Current()->settings.insert_or_assign(code, std::move(store));
}

void Withhold(Command_Code code) {
    const auto& e = Dispatch_Table::Entry_Of(code);
    if (e.kind != Routine_Kind::Handler)
        throw Registration_Error(std::string(Command_Codes::Image(code)) + " has no handler to withhold");
    Current()->withheld.insert(code);
}

bool Is_Available(Command_Code code) {
    if (!Command_Codes::Is_Command(code)) return true;
    const auto& e = Dispatch_Table::Entry_Of(code);
    const Registry& r = *Current();
    if (r.withheld.count(code) != 0) return false;
    switch (e.kind) {
        case Routine_Kind::None: return true;
        case Routine_Kind::Handler: return Slot_Of(r, e) != nullptr;
        case Routine_Kind::Setting:
            return r.readers.find(e.routine) != r.readers.end() && r.settings.count(code) != 0;
    }
    return false;
}

std::vector<Command_Code> Unavailable_Commands() {
    std::vector<Command_Code> codes;
    for (const auto& e : Dispatch_Table::Entries())
        if (!Is_Available(e.code)) codes.push_back(e.code);
    return codes;
}

void Call(Command_Code code, const std::string& p1, const std::string& p2, const std::string& p3) {
    const auto& e = Dispatch_Table::Entry_Of(code);
    const std::string* parameters[3] = {&p1, &p2, &p3};
    Call_Values taken(e.arguments.size());
    for (const Argument& a : e.arguments) taken.Take([&] { return Value_Of(a, parameters, code); });
    const std::span<const Handler_Arguments::Value> values = taken.Values();
    const Registry& r = *Current();
    switch (e.kind) {
        case Routine_Kind::None: return;
        case Routine_Kind::Handler: {
            const Routine_Slot* slot = Slot_Of(r, e);
            if (slot == nullptr) throw CONSTRAINT_ERROR(std::string(e.routine) + " is not registered");
            slot->Run(Handler_Arguments(code, values));
            return;
        }
        case Routine_Kind::Setting: {
            if (values.empty()) Out_Of_Range(0, 0);
            const Setting_Reader& reader = r.readers.find(e.routine)->second;
            r.settings.find(code)->second(reader(std::get<std::string>(values[0])));
            return;
        }
    }
}

namespace Detail {

Routine_Bits Bits_Of(std::string_view routine) {
    const auto shape = Routine_Of(routine, Routine_Kind::Handler);
    if (!shape) throw Registration_Error("no command is served by " + std::string(routine));
    if (!shape->same_count)
        throw Registration_Error(std::string(routine) + ": its codes take different numbers of arguments");
    return {shape->index, shape->kinds};
}

void Fail_Count(std::string_view routine, size_t parameters, size_t passed) {
    throw Registration_Error(std::string(routine) + ": takes " + std::to_string(parameters) +
                             " parameters, the table passes " + std::to_string(passed));
}

void Fail_Parameter(std::string_view routine, size_t i) {
    throw Registration_Error(std::string(routine) + ": parameter " + std::to_string(i + 1) +
                             " does not take what the table passes");
}

void Register_Function_At(size_t index, Trampoline trampoline, Plain_Function function) {
    Routine_Slot& slot = Slot_At(index);
    if (slot.handler != nullptr) *slot.handler = nullptr;
    slot.trampoline = trampoline;
    slot.function = function;
}

}  // namespace Detail

std::vector<Argument_Kinds> Kinds_Of(std::string_view routine) {
    std::vector<Argument_Kinds> kinds;
    for (const unsigned bits : Detail::Bits_Of(routine).kinds)
        kinds.push_back({(bits & Dispatch_Table::Passes_Text) != 0, (bits & Dispatch_Table::Passes_Number) != 0,
                         (bits & Dispatch_Table::Passes_Switch) != 0, (bits & Dispatch_Table::Passes_Code) != 0,
                         (bits & Dispatch_Table::Passes_Number_Not_Switch) != 0});
    return kinds;
}

struct Scoped_Registry::Saved {
    Registry replacement;
    Registry* previous = nullptr;
};

Scoped_Registry::Scoped_Registry() : saved_(std::make_unique<Saved>()) {
    saved_->previous = Current();
    Current() = &saved_->replacement;
}

Scoped_Registry::~Scoped_Registry() { Current() = saved_->previous; }

}  // namespace Command_Registry
