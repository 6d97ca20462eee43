// The "New Periodicity Block" window: the periodicity block of a set of unison intervals, one
// prime (usually 2) ignored as the interval of equivalence. OK and Apply put the unison text into
// the history and apply; "_2D Play" applies without the history and opens the 2D lattice
// player on the two lattice factors of the live check. Applying queues the answers of PIPEDUM
// (the number of intervals with its leading blank, each interval, the ignored prime or "1" for
// none; for the normal kind also "y"/"n" for the other configuration and one empty answer per
// dimension for the shifts) and submits "pipedum", "pipedum/tetra" or "pipedum/vertices". With
// "_Save unison intervals to scale nr. 1" the whole unison text is first stored by
// "input/line 1". Only after a command that failed nothing do the next lines run: "normalize"
// as chosen, then "show scale"; after a failure the scale the user had stays as it was.
//
// The live check (handlers/create/periodicity_check.hpp) runs at build, on every change of the
// two entries and of the kind: the status line (red markup for its messages), the wedgie line,
// and OK, Apply and "_2D Play" insensitive while the text is empty or does not read as pitches.
//
// Window registry: "Pb_Dialog_Pkg", no arguments. The service "Pb_Dialog_Pkg.Selected_Rows"
// takes the pitches of the rows selected in the scale editor, one per argument: while the dialog
// is open and "Select unison intervals from Edit _dialog" is ticked they replace the unison text
// (joined by blanks) and the check runs; otherwise nothing happens. It opens
// "Equal_Data_Dialog_Pkg" with "true" (its radio button for storing the vanishing intervals
// active), "Edit2_Dialog_Pkg" with "true" (then
// "Edit2_Dialog_Pkg.Selection_Options" with "true" for multiple selection and "false" for
// applying changes immediately) and "Lat_Play_Dialog_Pkg" with the two lattice factors as
// ratios ("3/1", "5/1"). Kept for the run: the unison history, the three option checks as last
// applied and the lattice factors. GUI thread only.
#pragma once

#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include <string>

#include "dialogs/dialog_base.hpp"
#include "model/pitches.hpp"

namespace Pb_Dialog_Pkg {

class Pb_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Unison_Combo = nullptr;
    Gtk::Entry* Unison_Entry = nullptr;
    Gtk::Entry* Prime_Entry = nullptr;
    Gtk::RadioButton* Normal_Radio = nullptr;
    Gtk::RadioButton* Tetra_Radio = nullptr;
    Gtk::RadioButton* Vertices_Radio = nullptr;
    Gtk::Label* Status_Label = nullptr;
    Gtk::Label* Wedgie_Label = nullptr;
    Gtk::Box* Other_Box = nullptr;
    Gtk::CheckButton* Save_Check = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    Gtk::CheckButton* Other_Check = nullptr;
    Gtk::CheckButton* Select_Check = nullptr;
    Gtk::Button* Vanishing_Button = nullptr;
    Gtk::Button* Play_Button = nullptr;
};

// The open dialog, or nullptr.
Pb_Dialog_Record* Pb_Dialog();
inline Hist_Combo_Pkg::History Unison_History;
inline bool Normalize_Result = true;
inline bool Other_Configuration = false;
inline bool Save_Unison_Intervals = false;
// The two primes on which the 2D lattice player lays out the block, as the last check found them.
inline Pitches::Pitch First_Factor = Pitches::Unison;
inline Pitches::Pitch Second_Factor = Pitches::Unison;

void Show_Dialog();
void Install();

namespace Callbacks {
// OK and Apply (the history entry first), and the application itself.
void On_Ok_Apply();
void Apply();
void Preview();
void Check_Block();
void On_Kind_Toggled();
void On_Select_From_Edit();
void On_Vanishing_Commas();
void On_2D_Play();
// The scale editor's service: the pitches of its selected rows.
void Selected_Rows(const Window_Registry::Arguments& pitches);
}  // namespace Callbacks

}  // namespace Pb_Dialog_Pkg
