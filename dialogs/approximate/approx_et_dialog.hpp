// The "Approximate by Equal Temperament" dialog (Approximate > E_T approximation...): a division
// and a formal octave, and a panel of buttons that each submit one command about that equal
// temperament at once (div the division as shown, oct the formal octave as typed):
//   "fit/mode div", "iterate/inv_key \"fit/mode div\"" (the division set back after it),
//   "fit/all_mode 1 div", "mode/all_show div", "show et_diff div oct" (or show/consistent),
//   "show/et_diff scale", "show/interval/et_diff scale", "show/et_diff intervals div",
//   "show generators div oct" and "show/best generators div oct" (or their /consistent forms),
//   "push/attribute", "set notation X", "show scale", "pop/attribute" for the E and SA systems of
//   the division, and "set notation X" of the chosen one (the setting "ET_Notation_Prefix": "E"
//   chooses the E system, anything else the SA system). 13 steps of 3/1 use BP and KL.
// The labels follow the division (" 12-tET") and its notation systems; a division of 1 greys the
// two generator buttons. "_Get From Scale" sets the division of an equal division the current
// scale is a mode of (up to "Max_ET_Mode"), and is greyed for an empty scale.
//
// Window registry: "Approx_Et_Dialog_Pkg", no arguments. Refresh: the scale group. Kept for the
// run: the three notation systems last shown. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"
#include "gui/calc_button.hpp"
#include "notation/pitch_notations.hpp"

namespace Approx_Et_Dialog_Pkg {

class Approx_Et_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Division_Spin = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::CheckButton* Consistent_Check = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Get_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Fit_Mode_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Fit_Keys_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Fit_All_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Modes_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Difference_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Generators_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Best_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Show_E_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Show_SA_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Notation_Button = nullptr;
    // Not kept by the handlers; reachable for the tests.
    Calc_Button_Pkg::Calc_Button_Record* Deviations_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Interval_Deviations_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Interval_Differences_Button = nullptr;
};

Approx_Et_Dialog_Record* Approx_Et_Dialog();

void Show_Dialog();
void Install();

namespace Callbacks {
inline Pitch_Notations::Notation_Code E_Notation = Pitch_Notations::Notation_Code::E12;
inline Pitch_Notations::Notation_Code SA_Notation = Pitch_Notations::Notation_Code::E12;
inline Pitch_Notations::Notation_Code Chosen_Notation = Pitch_Notations::Notation_Code::E12;
void Update();
void Update_Labels();
std::string Division_And_Octave();
void On_Get_From_Scale();
void On_Fit_All_Keys();
void On_Show_Scale(bool sa);
void Submit_Division(std::string_view command);
void Submit_Consistent(std::string_view plain, std::string_view consistent);
}  // namespace Callbacks

}  // namespace Approx_Et_Dialog_Pkg
