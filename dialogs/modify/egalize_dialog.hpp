// The "Egalize" dialog (Modify > _Egalize...): makes the current scale more or less even,
// "egalize <factor>" with the factor as the spin shows it, a decimal comma of the user's locale
// turned into a point ("0,5000" sends "egalize 0.5000"). Nothing is kept between openings.
//
// Window registry: "Egalize_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Egalize_Dialog_Pkg {

class Egalize_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Factor_Spin = nullptr;
};

// The open dialog, or nullptr.
Egalize_Dialog_Record* Egalize_Dialog();

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
}

}  // namespace Egalize_Dialog_Pkg
