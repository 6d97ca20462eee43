// The "Interval Approximation" dialog (Approximate > I_nterval approximation...): adjusts the
// current scale towards the intervals of a consonance scale (a scale memory). With A the
// consonance scale number after a blank, a blank and the maximum-difference text as typed:
//   "A_pply Single Iteration"  "approximate/leastsquare A" (or minimax, intervals by the method)
//   OK and Apply               "iterate/while \"approximate/leastsquare A\"" likewise
//   the permutation method     "permute/intervals A", always once.
// An empty maximum difference sends nothing; one that does not read gives the pitch reader's box
// and sends nothing (the method is stored all the same). The text is remembered after its line
// whatever the outcome. "Show _Locations" lists where the consonant intervals lie in the current
// scale under a temporary tolerance of the difference in halves of the scale's mean step:
// "push/tolerance", "set tolerance X", "show/subset/scale locations N", "pop/tolerance". "_Input"
// opens the scale input window ("Input_Dialog_Pkg" with the scale number and "true"). An empty
// consonance scale greys OK, Apply and "A_pply Single Iteration".
//
// Window registry: "Approx_Ls_Dialog_Pkg", no arguments. Refresh: the scale group. Kept for the
// run: the method, the last maximum difference and its history. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Approx_Ls_Dialog_Pkg {

class Approx_Ls_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Box* Scale_Selector = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Max_Diff_Combo = nullptr;
    Gtk::Entry* Max_Diff_Entry = nullptr;
    Gtk::RadioButton* Least_Squares_Radio = nullptr;
    Gtk::RadioButton* Octave_Radio = nullptr;
    Gtk::RadioButton* Minimax_Radio = nullptr;
    Gtk::RadioButton* Permutation_Radio = nullptr;
    Gtk::Button* Single_Button = nullptr;
    Gtk::Button* Input_Button = nullptr;
    Gtk::Button* Locations_Button = nullptr;
};

Approx_Ls_Dialog_Record* Approx_Ls_Dialog();
inline bool Permutation = false;
inline bool Minimax = false;
inline bool Octave_Extension = false;
inline double Max_Diff = 1.0 / 120.0;  // octaves
inline Hist_Combo_Pkg::History Max_Diff_History;

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply(bool single_iteration);
void Update();
void On_Input();
void On_Show_Locations();
}  // namespace Callbacks

}  // namespace Approx_Ls_Dialog_Pkg
