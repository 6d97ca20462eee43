// What the notation selector's building and its handlers share: the one dialog of the running
// call and the state its handlers read and write. Only the selector's own files include this.
#pragma once

#include "dialogs/edit/sel_not_dialog.hpp"

namespace Sel_Not_Dialog_Pkg {

struct Selector_State {
    // The row of the system that was current when the list was filled; empty when not listed.
    Gtk::TreeModel::iterator Current_Row;
    // The result that OK leaves for Select_Notation_System, cleared before the loop runs.
    bool Selected = false;
    Pitch_Notations::Notation_Code Selected_Code = Pitch_Notations::Notation_Code::LT;
};

Dialog_Base::Instance<Sel_Not_Dialog_Record>& The_Dialog();
Selector_State& State();

}  // namespace Sel_Not_Dialog_Pkg
