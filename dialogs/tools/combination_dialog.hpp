// The "Find Interval Combinations" dialog (Tools > Find _interval combinations...): the front of
// the SHOW COMBINATION family. Calculate sends one line, for the interval typed in:
//   "show combination <interval> [<scale file or memory>]"   combinations of the given interval
//   "show/smaller combination <interval>"                    of simpler intervals
//   "show/bridge combination <interval>"                     of bridge intervals
//   "show/interval combination <interval>"                   sums of one-step intervals
//   "show/subset combination <interval>"                     subsets of one-step intervals
// or, for all pitches of the current scale (all its floats), the same line with "$1" for the
// interval wrapped in ITERATE: "iterate/scale", "iterate/rational" for simpler and bridge
// intervals, "iterate/floats_only" for the floats, the inner line in double quotes. The scale
// file is quoted when it holds "/", a blank or a tab; since a quote cannot stand inside ITERATE's
// quoted line, the dialog then runs "show combination $1 "<file>"" itself for each pitch (each
// float) of the current scale, with "$1" and "%I" set as ITERATE sets them. A blank interval sends nothing; a line that
// passes without an error or warning remembers its interval.
//
// Window registry: "Combination_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"
#include "gui/hist_combo.hpp"

namespace Combination_Dialog_Pkg {

// Calculate_Button and Close_Button are the frame's.
class Combination_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Interval_Label = nullptr;
    Gtk::Label* File_Label = nullptr;
    Gtk::Entry* Interval_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Interval_Combo = nullptr;
    Gtk::Entry* File_Entry = nullptr;
    Gtk::RadioButton* Given_Choice = nullptr;
    Gtk::RadioButton* Bridge_Choice = nullptr;
    Gtk::RadioButton* Simpler_Choice = nullptr;
    Gtk::RadioButton* Sums_Choice = nullptr;
    Gtk::RadioButton* Subsets_Choice = nullptr;
    Gtk::RadioButton* Given_Interval_Choice = nullptr;
    Gtk::RadioButton* All_Pitches_Choice = nullptr;
    Gtk::RadioButton* Floats_Choice = nullptr;
    Gtk::Button* Paste_Button = nullptr;
    Gtk::Button* Clear_Button = nullptr;
};

// The intervals of the run; they outlive the window.
inline Hist_Combo_Pkg::History Interval_History;

// The open dialog, or nullptr.
Combination_Dialog_Record* Combination_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
void On_Calculate_Clicked();
// After a change of the method: the scale-file row, the interval's tooltip, the floats scope.
void On_Method_Toggled(Gtk::RadioButton& button);
// After a change of the scope: the interval row.
void On_Scope_Toggled();
}  // namespace Callbacks

}  // namespace Combination_Dialog_Pkg
