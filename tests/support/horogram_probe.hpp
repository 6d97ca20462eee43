// What the horogram window shows, for the tests of the windows that drive it through the registry
// (the temperament by sliders window): tests/dialogs/ may not include views/, tests/support/ may.
#pragma once

#include <gtkmm/window.h>

#include "views/analyse/hora_dialog.hpp"

namespace Horogram_Probe {

struct Seen {
    Gtk::Window* Window = nullptr;  // nullptr while it is closed
    int Steps_Down = 0;             // the "Steps _down:" spin's value (0 while closed)
    double Generator = 0.0;         // in octaves, as the window keeps them
    double Period = 0.0;
    int Drawings = 0;               // pictures drawn since the start of the run
};

inline Seen Now() {
    const Hora_Dialog_Pkg::Horogram_State_Record& state = Hora_Dialog_Pkg::Horogram_State;
    Seen seen{nullptr, 0, state.Generator, state.Period, state.Drawings};
    if (Hora_Dialog_Pkg::Hora_Dialog_Record* window = Hora_Dialog_Pkg::Instance()) {
        seen.Window = window;
        seen.Steps_Down = window->Steps_Spin->get_value_as_int();
    }
    return seen;
}

inline void Close() { Hora_Dialog_Pkg::Destroy_Window(); }

}  // namespace Horogram_Probe
