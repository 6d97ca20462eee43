// The "Uncycle" dialog (Modify > _Uncycle...): puts the current scale in cycle-of-generator order
// with "uncycle <degree> <down>", the degree that generates the scale ("formal fifth") and the
// number of generators below 1/1, both as their spin buttons show them.
//
// A degree d generates an n-tone scale when n > 0, d > 0 and d and n have no common divisor. While
// the degree does not, OK and Apply are greyed and the label says "(not a generator)" in red
// (widget name "red_text"); an empty scale says "(scale is empty)" in the normal colour. A
// generator shows the pitch of its degree. Both spin buttons reach up to n - 1, and never below 1
// (a scale of at most one note).
//
// Starting values, from the linear-temperament notation's generator degree G, division D and down
// count C: G reduced into 0 .. D - 1 and |C| when the reduced G generates the current scale and is
// not 0, else degree 1 and down 0.
//
// Refresh: "Uncycle_Dialog_Pkg.Callbacks.Update" (scale group) keeps bounds, label and buttons
// current. Window registry: "Uncycle_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Uncycle_Dialog_Pkg {

class Uncycle_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Generator_Label = nullptr;
    Gtk::SpinButton* Degree_Spin = nullptr;
    Gtk::SpinButton* Down_Spin = nullptr;
};

// The open dialog, or nullptr.
Uncycle_Dialog_Record* Uncycle_Dialog();

void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

// True when degree d generates a scale of n notes (see the header comment).
bool Is_Generator(int d, int n);

namespace Callbacks {
void Apply();
void Update();
}  // namespace Callbacks

}  // namespace Uncycle_Dialog_Pkg
