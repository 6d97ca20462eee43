#include "gui/window_registry.hpp"

#include <map>
#include <string>

#include "gui/callback_support.hpp"

namespace Window_Registry {

namespace {

std::map<std::string, std::function<void()>, std::less<>>& Windows() {
    static std::map<std::string, std::function<void()>, std::less<>> windows;
    return windows;
}

}  // namespace

void Register(std::string_view name, std::function<void()> show) { Windows()[std::string(name)] = std::move(show); }

bool Is_Registered(std::string_view name) { return Windows().find(name) != Windows().end(); }

void Show(std::string_view name) {
    const auto found = Windows().find(name);
    if (found == Windows().end() || !found->second) {
        Callback_Support::Window_Not_Available();
        return;
    }
    found->second();
}

}  // namespace Window_Registry
