// The "New Equal Temperament" dialog: the current scale becomes an equal division of a formal
// octave. OK and Apply run "equaltemp" with the division, the octave and, when it differs from
// the division, the number of tones; with "Set corresponding _notation system:" active they then
// set the notation system that names the division's steps (E<n>, LT with its parameters, or
// SA<n>), and list the scale. The label beside the check shows that system's code, its title as
// tooltip; where no system can be named for the division the check is greyed and nothing is set.
// "Eq_ual Temperament Data" runs "equaltemp/data" for the division and changes no scale.
//
// The kind of notation (En, LT, SAn) is chosen once per run from the setting
// "ET_Notation_Prefix" ("LT" and "SA" exactly; anything else En) and afterwards only by the radio
// buttons; the check's state is the setting "Eq_Set_Notation", written at each Apply.
//
// Window registry: "Equal_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"
#include "notation/pitch_notations.hpp"

namespace Equal_Dialog_Pkg {

class Equal_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Division_Spin = nullptr;
    Gtk::SpinButton* Tones_Spin = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::CheckButton* Fractional_Check = nullptr;
    Gtk::CheckButton* Set_Notation_Check = nullptr;
    Gtk::EventBox* Notation_Event_Box = nullptr;
    Gtk::Label* Notation_Label = nullptr;
    Gtk::Box* Notation_Box = nullptr;
    Gtk::RadioButton* En_Radio = nullptr;
    Gtk::RadioButton* LT_Radio = nullptr;
    Gtk::RadioButton* SA_Radio = nullptr;
    Gtk::Button* Data_Button = nullptr;
};

enum class Notation_Kind_Type { Unset, En, LT, SA };

// Kept for the run: the kind of notation (Unset until the first window is built) and the
// check's state.
inline Notation_Kind_Type Notation_Kind = Notation_Kind_Type::Unset;
inline bool Set_Notation = false;

// The open dialog, or nullptr.
Equal_Dialog_Record* Equal_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
// The system of the kind for the division's nearest whole number (a half goes up).
Pitch_Notations::Notation_Code Notation_For_Division();
void Update_Notation_Label();
void Apply();
void On_Division_Value_Changed();
void On_Fractional_Toggled();
void On_Set_Notation_Toggled();
void On_Notation_Toggled(Gtk::RadioButton& radio);
void On_Data_Clicked();
}  // namespace Callbacks

}  // namespace Equal_Dialog_Pkg
