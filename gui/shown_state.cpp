#include "gui/shown_state.hpp"

#include <cmath>
#include <functional>
#include <list>
#include <optional>
#include <memory>

#include "foundation/errors.hpp"

namespace Shown_State {

namespace {

// One followed widget: Refresh sets it from its source where it follows; Take records the value it
// holds now as the one given (not typed). The widget is nullptr once destroyed.
struct Record {
    GtkWidget* widget = nullptr;
    std::function<void()> refresh;
    std::function<void()> take;
};

struct Registry {
    std::list<Record> records;
    int refreshing = 0;  // Refresh under way (a widget's handler may refresh again inside it)
};

Registry& The_Registry() {
    static Registry registry;
    return registry;
}

void Forget_Destroyed() {
    Registry& registry = The_Registry();
    if (registry.refreshing > 0) return;
    registry.records.remove_if([](const Record& record) { return record.widget == nullptr; });
}

// Keeps the record until the widget goes; sets it from its source once now.
void Add(Gtk::Widget& widget, std::function<void()> refresh, std::function<void()> take) {
    Forget_Destroyed();
    Registry& registry = The_Registry();
    registry.records.push_back({widget.gobj(), std::move(refresh), std::move(take)});
    Record* record = &registry.records.back();
    g_object_weak_ref(
        G_OBJECT(widget.gobj()), [](gpointer data, GObject*) { static_cast<Record*>(data)->widget = nullptr; }, record);
    record->refresh();
}

// The source's value, or nothing when it fails.
template <typename T>
std::optional<T> Value_Of(const std::function<T()>& source) {
    try {
        return source();
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

// Whether two values of a spin button are the same as it shows them.
bool Same_Shown(double a, double b, unsigned digits) { return std::fabs(a - b) <= 0.5 * std::pow(10.0, -static_cast<double>(digits)); }

}  // namespace

// What a field follows by: the value last given to it, and the value its source gave at the last
// refresh (the program's value then). A field holding either is not typed.
template <typename T>
struct Followed {
    std::optional<T> given, seen;
    template <typename Same>
    bool Typed(const T& now, Same same) const {
        return given && !same(*given, now) && !(seen && same(*seen, now));
    }
};

void Follow(Gtk::Entry& entry, std::function<std::string()> source) {
    auto state = std::make_shared<Followed<std::string>>();
    Gtk::Entry* field = &entry;
    const auto same = [](const std::string& a, const std::string& b) { return a == b; };
    Add(
        entry,
        [field, state, same, source = std::move(source)] {
            const std::string now = field->get_text().raw();
            const std::optional<std::string> value = Value_Of(source);
            if (!value) return;
            const bool typed = state->Typed(now, same);
            state->seen = *value;
            if (typed) return;
            state->given = *value;
            if (*value != now) field->set_text(*value);
        },
        [field, state] { state->given = field->get_text().raw(); });
}

void Follow(Gtk::SpinButton& spin, std::function<double()> source) {
    auto state = std::make_shared<Followed<double>>();
    Gtk::SpinButton* field = &spin;
    Add(
        spin,
        [field, state, source = std::move(source)] {
            const double now = field->get_value();
            const unsigned digits = field->get_digits();
            const auto same = [digits](double a, double b) { return Same_Shown(a, b, digits); };
            const std::optional<double> value = Value_Of(source);
            if (!value) return;
            const bool typed = state->Typed(now, same);
            state->seen = *value;
            if (typed) return;
            if (!Same_Shown(*value, now, digits)) field->set_value(*value);
            // What the field took (its range and steps may have moved the value).
            state->given = field->get_value();
        },
        [field, state] { state->given = field->get_value(); });
}

void Follow(Gtk::Label& label, std::function<std::string()> source) {
    Gtk::Label* shown = &label;
    Add(
        label,
        [shown, source = std::move(source)] {
            const std::optional<std::string> value = Value_Of(source);
            if (value && *value != shown->get_text().raw()) shown->set_text(*value);
        },
        [] {});
}

void Follow(Gtk::ToggleButton& toggle, std::function<bool()> source) {
    auto state = std::make_shared<Followed<bool>>();
    Gtk::ToggleButton* field = &toggle;
    Add(
        toggle,
        [field, state, source = std::move(source)] {
            const bool now = field->get_active();
            const std::optional<bool> value = Value_Of(source);
            if (!value) return;
            const bool chosen = state->Typed(now, std::equal_to<bool>());
            state->seen = *value;
            if (chosen) return;
            state->given = *value;
            if (*value != now) field->set_active(*value);
        },
        [field, state] { state->given = field->get_active(); });
}

void Follow(Gtk::ComboBox& combo, std::function<int()> source) {
    auto state = std::make_shared<Followed<int>>();
    Gtk::ComboBox* field = &combo;
    Add(
        combo,
        [field, state, source = std::move(source)] {
            const int now = field->get_active_row_number();
            const std::optional<int> value = Value_Of(source);
            if (!value) return;
            const bool chosen = state->Typed(now, std::equal_to<int>());
            state->seen = *value;
            if (chosen) return;
            state->given = *value;
            if (*value != now) field->set_active(*value);
        },
        [field, state] { state->given = field->get_active_row_number(); });
}

void Follow(std::vector<Gtk::RadioButton*> buttons, std::function<int()> source) {
    if (buttons.empty()) return;
    auto state = std::make_shared<Followed<int>>();
    const auto active = [buttons] {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->get_active()) return static_cast<int>(i);
        return -1;
    };
    Add(
        *buttons.front(),
        [buttons, active, state, source = std::move(source)] {
            const int now = active();
            const std::optional<int> value = Value_Of(source);
            if (!value || *value < 0 || *value >= static_cast<int>(buttons.size())) return;
            const bool chosen = state->Typed(now, std::equal_to<int>());
            state->seen = *value;
            if (chosen) return;
            state->given = *value;
            if (*value != now) buttons[static_cast<std::size_t>(*value)]->set_active(true);
        },
        [active, state] { state->given = active(); });
}

void Set_By_Window(Gtk::Widget& widget) {
    for (Record& record : The_Registry().records)
        if (record.widget == widget.gobj()) record.take();
}

void Refresh() {
    Registry& registry = The_Registry();
    ++registry.refreshing;
    try {
        // A widget's handler may follow new widgets (appended: reached in this pass too) or
        // destroy some (marked: passed over).
        for (Record& record : registry.records)
            if (record.widget != nullptr) record.refresh();
    } catch (...) {
        --registry.refreshing;
        throw;
    }
    --registry.refreshing;
    Forget_Destroyed();
}

std::size_t Followed_Count() {
    std::size_t count = 0;
    for (const Record& record : The_Registry().records) count += record.widget != nullptr;
    return count;
}

bool Is_Followed(const Gtk::Widget& widget) {
    for (const Record& record : The_Registry().records)
        if (record.widget == widget.gobj()) return true;
    return false;
}

}  // namespace Shown_State
