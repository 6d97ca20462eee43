// The "Moment Of Symmetry" dialog (Tools > _Moment of symmetry...): lists or applies the MOS
// scales that one generator cuts out of an equal division (the parent) of the formal octave.
// One operation of six is chosen; with P the parent size's text and V the second value's image
// with its leading blank, "_Show" sends
//   one generator            "mos/show P V"
//   one scale size           "mos/all_show P V"
//   one maximally even size  "mos/full_show P V"
//   all maximally even       "mos/full_show P"
//   all generators and sizes "mos/all_show P"
// and Apply "mos V" (one generator), "mos/size V 1" (one scale size) or "mos/random V"
// (random), after which the parent size becomes the new scale's note count.
//
// The dialog checks only through the buttons' sensitivity and the spin ranges: "_Show" of one
// generator or one maximally even size needs gcd(P, V) = 1, Apply of one generator V < S and
// gcd(S, V) = 1 (S: the current scale's note count), of one size V < S, of random S > 2. For
// the three operations with a second value of generator or size, the second value stays below
// the parent: a new parent or operation lowers it to P - 1, a new second value raises the
// parent to V + 1. The sensitivities follow the values the spin buttons show after that.
// The help subject follows the operation. Nothing is saved.
//
// Window registry: "Mos_Dialog_Pkg", no arguments. Refresh: "Mos_Dialog_Pkg.Callbacks.Update"
// (scale group, with True). GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Mos_Dialog_Pkg {

// Apply_Button and Help_Button are the frame's.
class Mos_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Button* Show_Button = nullptr;
    Gtk::Button* Get_From_Scale_Button = nullptr;
    Gtk::Label* Value_Label = nullptr;
    Gtk::Label* Hint_Label = nullptr;
    Gtk::SpinButton* Parent_Spin = nullptr;
    Gtk::SpinButton* Value_Spin = nullptr;
    Gtk::RadioButton* One_Generator_Radio = nullptr;
    Gtk::RadioButton* One_Size_Radio = nullptr;
    Gtk::RadioButton* One_Even_Size_Radio = nullptr;
    Gtk::RadioButton* All_Even_Radio = nullptr;
    Gtk::RadioButton* Random_Radio = nullptr;
    // "Show a_ll generators and scale sizes": active when none of the five above is.
    Gtk::RadioButton* All_Radio = nullptr;
};

// The open dialog, or nullptr.
Mos_Dialog_Record* Mos_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
// Sensitivities, bounds and, with Adjust, labels and help subject of the chosen operation;
// nothing while the dialog is closed.
void Update(bool adjust);
// Composes and sends the line of "_Show" (Show) or Apply.
void Run(bool show);
void On_Get_From_Scale();
}  // namespace Callbacks

}  // namespace Mos_Dialog_Pkg
