// The windows of the layers above the GUI's (dialogs/, views/): the main window and the shared
// widgets open them by name, and each registers its show routine here at start-up. A name that
// nothing registered answers "Window not available".
#pragma once

#include <functional>
#include <string_view>

namespace Window_Registry {

// Registers the show routine of the window of that name ("Dir_Dialog_Pkg"), replacing an
// earlier one.
void Register(std::string_view name, std::function<void()> show);
// True when a window of that name is registered.
bool Is_Registered(std::string_view name);
// Opens the window of that name, or answers "Window not available".
void Show(std::string_view name);

// Registers every window and service of the dialogs' layer (the file chooser among them).
// Declared here, defined by the dialogs' layer; the main procedure calls it once before the main
// window is made.
void Register_All_Windows();

}  // namespace Window_Registry
