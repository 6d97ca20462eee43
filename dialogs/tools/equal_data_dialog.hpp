// The "Properties of Equal Temperament" dialog: the reports and storing variants of EQUALTEMP for
// one equal division. One option of seven is chosen: the full or basic data report, the misfit
// numbers, the consistent divisions, the vals, or storing the intervals or the superparticular
// commas that vanish in the division into the current scale. One number field changes its
// meaning with the option (alternative best fifth, consistency limit or prime limit), and the
// Help subject follows the option. Beside the fields the dialog shows what it works out itself:
// the chosen fifth in cents, the division's basic fifth degree (for which twelve fifths exceed
// seven octaves by -5 .. 6 steps) and, for the vanishing option, the largest comma size (the
// setting MAXDIFF, or two steps when it is 0); a click on that line then opens the options
// window at its maximum difference. Calculate runs one line (the vanishing option then "sort",
// only after its command succeeded); the window stays open. "T_ips" opens the tips about
// EQUALTEMP/DATA. An unreadable formal octave empties the computed labels and the fields keep
// their texts, so the command itself reports it.
//
// Window registry: "Equal_Data_Dialog_Pkg", optionally one argument: "true" makes the vanishing
// option active (the periodicity-block dialog opens it so). It opens "Tip_Dialog_Pkg" with
// "-3" and "Option_Dialog_Pkg" with "23". Refresh routine: "Equal_Data_Dialog_Pkg.Callbacks.Update".
// Kept for the run: which data option was last calculated. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Equal_Data_Dialog_Pkg {

class Equal_Data_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Button* Tips_Button = nullptr;
    Gtk::Button* Show_Notations_Button = nullptr;
    Gtk::Button* Show_Button = nullptr;
    Gtk::Label* Division_Label = nullptr;
    Gtk::Label* Fifth_Label = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::SpinButton* Division_Spin = nullptr;
    Gtk::CheckButton* Fractional_Check = nullptr;
    Gtk::SpinButton* Fifth_Spin = nullptr;
    Gtk::SpinButton* Steps_Spin = nullptr;
    Gtk::Box* Fifth_Box = nullptr;
    Gtk::Label* Info_Label = nullptr;
    Gtk::Label* Fifth_Size_Label = nullptr;
    Gtk::Label* Steps_Label = nullptr;
    Gtk::EventBox* Info_Event_Box = nullptr;
    Gtk::RadioButton* Data_Radio = nullptr;
    Gtk::RadioButton* Basic_Radio = nullptr;
    Gtk::RadioButton* Misfit_Radio = nullptr;
    Gtk::RadioButton* Super_Radio = nullptr;
    Gtk::RadioButton* Val_Radio = nullptr;
    Gtk::RadioButton* Vanish_Radio = nullptr;
    Gtk::RadioButton* Consistent_Radio = nullptr;
};

// The open dialog, or nullptr.
Equal_Data_Dialog_Record* Equal_Data_Dialog();
void Show_Dialog();
// Show_Dialog; the argument "true" then makes Vanish_Radio active.
void Show_With_Option(const Window_Registry::Arguments& arguments);
void Install();

namespace Callbacks {
// True while the last data report asked for was the full one; chooses the data option of a new
// window.
inline bool Full_Data = true;
// The formal octave's text, "2" when empty.
std::string Octave_Text();
// One step in octaves; the pitch reader's and the arithmetic's errors pass.
double Step_Size();
void Update();
void Update_Fifth_Label();
void Apply();
void On_Option_Toggled();
void On_Fractional_Toggled();
void On_Show_Notations_Clicked();
void On_Tips_Clicked();
bool On_Info_Button_Press(GdkEventButton* event);
}  // namespace Callbacks

}  // namespace Equal_Data_Dialog_Pkg
