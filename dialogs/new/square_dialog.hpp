// The "New Square Tonality Diamond" dialog: a list of factors, each multiplied by the others'
// reciprocals, as the whole square or its part above or below the diagonal. OK and Apply queue
// the answers of SQUARE (the number of factors with its leading blank, then each factor) and
// submit "square", or "square/upper" (for the lower part followed by "reverse" and "invert").
// Only after commands that reported nothing: the factors go into the history (shared with the
// combination product set window), then "normalize" when chosen and "show scale". "Show
// _Diagram" applies and then lists "lattice/diamond"; "Open _Play dialog" applies and opens the
// Tonality Diamond window ("Diamond_Dialog_Pkg") whatever came of it.
//
// Window registry: "Square_Dialog_Pkg", no arguments. Kept for the run: the normalize check as
// last applied. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Square_Dialog_Pkg {

class Square_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Factors_Combo = nullptr;
    Gtk::Entry* Factors_Entry = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    Gtk::RadioButton* Upper_Radio = nullptr;
    Gtk::RadioButton* Lower_Radio = nullptr;
    Gtk::Button* Get_Scale_Button = nullptr;
    Gtk::Button* Show_Diagram_Button = nullptr;
    Gtk::Button* Open_Play_Button = nullptr;
};

// The open dialog, or nullptr.
Square_Dialog_Record* Square_Dialog();
inline bool Square_Normalize = true;

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void On_Get_Scale();
void On_Show_Diagram();
void On_Open_Play();
}  // namespace Callbacks

}  // namespace Square_Dialog_Pkg
