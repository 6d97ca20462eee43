// The "Find Linear Temperament Approximation" dialog (Approximate > Pitch with _linear
// temperament...): approximates a pitch by generator steps plus whole periods (formal octaves).
//   "C_alculate"          "divide/generator P G O", or "divide/first_gen P G O" with "Show _first
//                         result only" (P, G, O the pitch, generator and formal octave as typed);
//                         nothing for an empty pitch; the pitch is remembered on success.
//   "Near Generat_or"     "lineartemp/nearest G O" once G reads as a pitch expression.
//   "Sho_w Convergents"   "convergents/semi" + |G/P| with 16 decimals (its leading blank) +
//                         " 2/1 1.0E-10"; nothing for a formal octave of 1/1.
//   "Ho_rogram"           the window "Hora_Dialog_Pkg.Show_Horogram" with the sizes in octaves of
//                         G and O (16 decimals) and the step count when negative, else "0".
//   "Chan_ge"             the options window at the maximum difference (Max_Diff_Box).
// The result line follows every edit: "[k n] A, diff. D" in cents (Generator_Steps::Compute);
// inputs that do not read (a formal octave of 1/1, periods beyond 32 bits among them) empty it
// and grey the try box. "Pre_vious" and "_Next" move the step count to the previous or next
// count within the program's maximum difference (Generator_Steps::Search; by one with none), and
// leave it where it was when no count up to the spin's bound qualifies. "Set Gen. E_xact" makes
// the generator exact for the count (6 decimals of cents).
//
// Window registry: "Div_Gen_Dialog_Pkg", no arguments. Refresh: the notation group (the
// maximum-difference label). Kept for the run: the pitch history and the first-only choice.
// GUI thread only.
#pragma once

#include <gtkmm/buttonbox.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"
#include "gui/fifth_entry.hpp"

namespace Div_Gen_Dialog_Pkg {

class Div_Gen_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Pitch_Combo = nullptr;
    Gtk::Entry* Pitch_Entry = nullptr;
    Fifth_Entry_Pkg::Fifth_Combo_Record* Generator_Combo = nullptr;
    Gtk::Entry* Generator_Entry = nullptr;
    Glib::RefPtr<Gtk::EntryCompletion> Generator_Completion;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::SpinButton* Steps_Spin = nullptr;
    Gtk::Button* Exact_Button = nullptr;
    Gtk::Label* Result_Label = nullptr;
    Gtk::Label* Max_Diff_Label = nullptr;
    Gtk::ButtonBox* Try_Box = nullptr;
    Gtk::CheckButton* First_Check = nullptr;
    Gtk::Button* Previous_Button = nullptr;
    Gtk::Button* Next_Button = nullptr;
    Gtk::Button* Zero_Button = nullptr;
    Gtk::Button* Change_Button = nullptr;
    Gtk::Button* Near_Button = nullptr;
    Gtk::Button* Horogram_Button = nullptr;
    Gtk::Button* Convergents_Button = nullptr;
};

// The open dialog, or nullptr.
Div_Gen_Dialog_Record* Div_Gen_Dialog();
inline Hist_Combo_Pkg::History Pitch_History;
inline bool First_Only = false;

void Show_Dialog();
void Install();

namespace Callbacks {
void On_Calculate();
void Show_Result();
void On_Generator_Selected();
void On_Previous();
void On_Next();
void On_Set_Zero();
void On_Set_Exact();
void On_Near_Generator();
void On_Horogram();
void On_Show_Convergents();
void Update();
}  // namespace Callbacks

}  // namespace Div_Gen_Dialog_Pkg
