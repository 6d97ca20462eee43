/*
 * Keeps two process-wide stores: a table from window names to show routines, and a list of
 * closers. Both Register forms put the same kind of callable into the table, one that takes
 * arguments, so Show looks a name up and calls it without asking which form was used. Registering
 * an empty routine removes the name. Close_All empties only the closers and Clear only the names,
 * so neither does the work of the other.
 */
#include "gui/window_registry.hpp"

#include <map>
#include <string>
#include <vector>

#include "gui/callback_support.hpp"

namespace Window_Registry {

namespace {

// The table is built on the first call, so registrations made during static initialisation find it
// ready. The transparent comparison lets find take a string_view without building a string.
std::map<std::string, std::function<void(const Arguments&)>, std::less<>>& Windows() {
    static std::map<std::string, std::function<void(const Arguments&)>, std::less<>> windows;
    return windows;
}

}  // namespace

void Register(std::string_view name, std::function<void()> show) {
    if (!show) {
        Windows().erase(std::string(name));
        return;
    }
    // The wrapper drops the arguments, so the window opens the same way whatever texts the caller
    // passes.
    Windows()[std::string(name)] = [show = std::move(show)](const Arguments&) { show(); };
}

void Register(std::string_view name, std::function<void(const Arguments&)> show) {
    if (!show) {
        Windows().erase(std::string(name));
        return;
    }
    Windows()[std::string(name)] = std::move(show);
}

std::vector<std::function<void()>>& Closers() {
    static std::vector<std::function<void()>> closers;
    return closers;
}

void Register_Closer(std::function<void()> close) {
    if (close) Closers().push_back(std::move(close));
}

void Close_All() {
    std::vector<std::function<void()>> closers;
    // The list is emptied before any closer runs: one that registers another closer adds to the
    // new list, without disturbing the loop, and that one waits for the next Close_All.
    closers.swap(Closers());
    for (const std::function<void()>& close : closers) close();
}

void Clear() { Windows().clear(); }

bool Is_Registered(std::string_view name) { return Windows().find(name) != Windows().end(); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    names.reserve(Windows().size());
    for (const auto& [name, show] : Windows()) names.push_back(name);
    return names;
}

void Show(std::string_view name, const Arguments& arguments) {
    const auto found = Windows().find(name);
    if (found == Windows().end()) {
        Callback_Support::Window_Not_Available();
        return;
    }
    // A copy: the show routine may register again under its own name.
    const std::function<void(const Arguments&)> show = found->second;
    show(arguments);
}

}  // namespace Window_Registry
