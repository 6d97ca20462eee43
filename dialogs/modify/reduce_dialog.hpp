// The "Reduce Pitches" dialog (Modify > _Reduce...): "reduce <value>", or "normalize <value>"
// (sort and reduce) with "Also _normalize". An empty value sends nothing. Also_Normalize keeps the
// check box for the run, written by every Apply (an empty value too) and shown by every opening.
//
// Window registry: "Reduce_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include "dialogs/dialog_base.hpp"

namespace Reduce_Dialog_Pkg {

class Reduce_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Value_Entry = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
};

// The open dialog, or nullptr.
Reduce_Dialog_Record* Reduce_Dialog();
inline bool Also_Normalize = false;

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
}

}  // namespace Reduce_Dialog_Pkg
