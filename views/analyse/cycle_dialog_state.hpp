// What the Show Cycle window's building and its handlers share: the closing of the window and the
// count of its handlers that are running a command.
#pragma once

#include "views/analyse/cycle_dialog.hpp"

namespace Cycle_Dialog_Pkg::State {

// The handlers of the window that are running a command now (a command lets events run).
inline int Busy = 0;

// Hides the window and destroys it from the main loop once no handler of it runs.
void Close();

// Counts a handler as running while it lives; a window closed meanwhile goes when the last ends.
class Busy_Scope {
public:
    Busy_Scope() { ++Busy; }
    ~Busy_Scope() {
        if (--Busy == 0)
            if (Cycle_Dialog_Record* window = Instance(); window != nullptr && !window->get_visible()) Close();
    }
    Busy_Scope(const Busy_Scope&) = delete;
    Busy_Scope& operator=(const Busy_Scope&) = delete;
};

}  // namespace Cycle_Dialog_Pkg::State
