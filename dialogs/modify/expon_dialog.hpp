// The "Exponentiate" dialog (Modify > _Exponentiate...): raises the base-logarithms of the pitches
// of the current scale to a power, "exponentiate <power> <base>", both as typed. An empty power
// sends nothing. Nothing is kept between openings.
//
// Window registry: "Expon_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include "dialogs/dialog_base.hpp"

namespace Expon_Dialog_Pkg {

class Expon_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Power_Entry = nullptr;
    Gtk::Entry* Base_Entry = nullptr;
};

// The open dialog, or nullptr.
Expon_Dialog_Record* Expon_Dialog();

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
}

}  // namespace Expon_Dialog_Pkg
