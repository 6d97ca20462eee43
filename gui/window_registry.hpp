// The windows of the layers above the GUI's (dialogs/, views/): the main window and the shared
// widgets open them by name, and each registers its show routine here at start-up. A name that
// nothing registered answers "Window not available".
//
// A window that opens in one of several ways takes its arguments as texts, in the order its show
// routine names them ("true", "0", a file name); a window that takes none ignores them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Window_Registry {

using Arguments = std::vector<std::string>;

// Registers the show routine of the window of that name ("Dir_Dialog_Pkg"), replacing an
// earlier one.
void Register(std::string_view name, std::function<void()> show);
void Register(std::string_view name, std::function<void(const Arguments&)> show);
// A routine that closes a window of the upper layers (tests close every window between them).
void Register_Closer(std::function<void()> close);
// Runs every registered closer once and forgets them.
void Close_All();
// Forgets every registered window (tests, between their windows).
void Clear();
// True when a window of that name is registered.
bool Is_Registered(std::string_view name);
// The registered names, in their order (a sweep over every window walks them).
std::vector<std::string> Names();
// Opens the window of that name with the arguments, or answers "Window not available".
void Show(std::string_view name, const Arguments& arguments = {});

// Registers every window and service of the dialogs' layer (the file chooser among them).
// Declared here, defined by the dialogs' layer; the main procedure calls it once before the main
// window is made.
void Register_All_Windows();
// The same for the graphical views' layer (views/): declared here, defined there; the main
// procedure calls it once beside Register_All_Windows.
void Register_All_Views();

}  // namespace Window_Registry
